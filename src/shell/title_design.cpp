// The controls of the start-up window: the raised frame, the launcher panel
// beneath the splash panel, and the hidden default button.
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/artwork.h"
#include "shell/level_list.h"
#include "shell/title.h"
#include "shell/title_drawing.h"

namespace game {

using namespace plat::colours;

namespace {

using plat::Name;
using plat::Rect;

// The look shared by the three launcher buttons and the hidden Option2, kept in one place so that
// they cannot drift apart.
constexpr plat::Colour kButtonText = kMediumBlue;
constexpr plat::Colour kButtonFace = kWhite;
constexpr plat::Colour kEmblemBlue = kBlue;
// The emblem's letter: the D of Dovrel.
constexpr const char* kEmblemLetter = "D";

// The design is laid out in twips, but the art routines take their width and height in pixels.
int pixels(plat::Twips t) { return plat::toPixels(t); }

// Adds one line control per table entry, in table order, so a later entry lies over an earlier one
// where they cross. The size N is deduced from the array itself; a pointer to the first entry
// would not do.
template <std::size_t N>
void drawLines(plat::Form& f, plat::Container& parent, const title_drawing::DrawnLine (&lines)[N]) {
  for (const auto& l : lines) f.add<plat::Line>(parent, Name(l.name, l.index), plat::lineProps(l.at, l.colour, {.width = l.width}));
}

// Draws the picture at the pixel size of its own rectangle, so stretching has at most rounding to
// make up. The drawing happens during this call, hence again at every build.
plat::Image& addPicture(plat::Form& f, plat::Container& parent, Name name, Rect r,
                        plat::Picture (*draw)(int width, int height)) {
  return f.add<plat::Image>(parent, std::move(name),
                            {.rect = r, .picture = draw(pixels(r.width), pixels(r.height)), .stretch = true});
}

}  // namespace

// Creates every control that onLoad and the handlers later reach through the member pointers, so
// it has to run before them. The order of the calls is the stacking order: background, frame,
// launcher, splash.
void title::build() {
  setCaption(plat::kAppTitle);
  setBorderStyle(plat::BorderStyle::None);
  setBackColor(kBackColour);
  // The full launcher height, 5310, is only the starting size: onLoad cuts it to 3855 for the
  // splash, and endSplash brings 5310 back.
  setBounds(0, 0, kWidth, kLauncherHeight);

  // Bottom of the stacking order first.
  background_ = &addPicture(*this, *this, "Image3", {0, 0, 7335, 5295}, art::background);
  // With no system border the window draws its own edge. The bottom line at 5280 falls outside
  // while the window is 3855 high, so the splash brings a frame of its own with its lower edge at
  // 3840.
  drawLines(*this, *this, title_drawing::kWindowFrame);
  // Below the window's lower edge, so never seen; Enter presses it.
  add<plat::CommandButton>("Command1", {.rect = {240, 6240, 615, 375}, .caption = "Command1", .isDefault = true})
      .onClick = [this] { gosquared(); };
  // Enabled from the start, and repeating until endSplash switches it off; left on, it would
  // centre the window again every three seconds.
  splashTimer_ = &addTimer("Timer2", {.interval = 3000, .enabled = true});
  splashTimer_->onTimer = [this] { endSplash(); };
  buildLauncher();
  // Built last so that it covers the launcher, which onLoad makes visible while the splash still
  // shows. Ending the splash then takes no more than hiding this panel.
  buildSplash();
}

// One index ties each label to its kLevelList entry, and quicklaunch and hoverEntry use it for
// both the list and entries_, so the two must keep the same order and length. Option2 starts at
// 7080 in a panel 7095 wide, which leaves at most 15 twips of it inside.
void title::buildLauncher() {
  launcher_ = &add<plat::PictureBox>("Picture1", {.rect = {120, 120, 7095, 5055}, .backColor = kBackColour, .visible = false});
  auto& panel = *launcher_;
  // Given no picture here: onLoad hands it the one already drawn for background_.
  launcherBackground_ = &add<plat::Image>(panel, "Image4", {.rect = {0, 0, 7095, 5055}, .stretch = true});
  // The entries lie over this image, so a mouse move that reaches it has left them, and the
  // highlighted entry gets its own colour back.
  launcherBackground_->onMouseMove = [this](const plat::MouseArgs&) { hoverBackground(); };

  // A new array at every build, so that no label of an earlier load stays in it.
  entries_ = plat::ControlArray<plat::Label>("Label11");
  for (int i = 0; i < kLevelCount; ++i) {
    const LevelEntry& e = kLevelList[i];
    auto& label = add<plat::Label>(panel, Name("Label11", i),
                                   {.rect = e.place,
                                    .caption = e.caption,
                                    .foreColor = e.colour,
                                    .transparent = true,
                                    .font = plat::Font{"MS Sans Serif", e.points, true, false, e.underline},
                                    .align = e.centred ? plat::Align::Centre : plat::Align::Left,
                                    .autoSize = e.fitted});
    // The index is captured by value, because the loop variable is gone by the time of a click.
    label.onClick = [this, i] { quicklaunch(i); };
    label.onMouseMove = [this, i](const plat::MouseArgs&) { hoverEntry(i); };
    entries_.add(i, label);
  }

  struct Button {
    const char* caption;
    Rect place;
  };
  // The order is the meaning: pressButton receives the position here, 0 for the notes, 1 for the
  // demos and 2 for the book offer.
  const Button buttons[] = {
      {"Programming notes", {120, 0, 2055, 255}},
      {"5D version", {2120, 0, 1575, 255}},
      {"Tarvenoth", {3480, 0, 3495, 255}},
  };
  for (int i = 0; i < 3; ++i)
    add<plat::OptionButton>(panel, Name("Option1", i),
                            {.rect = buttons[i].place,
                             .caption = buttons[i].caption,
                             .graphical = true,
                             .font = plat::sansBold(8.25),
                             .foreColor = kButtonText,
                             .backColor = kButtonFace})
        .onClick = [this, i] { pressButton(i); };
  // Takes the selection after every press, so each button can be pressed again.
  idleOption_ = &add<plat::OptionButton>(panel, "Option2",
                                         {.rect = {7080, 960, 615, 4155},
                                          .caption = "Option2",
                                          .font = plat::sansBold(8.25),
                                          .foreColor = kButtonText,
                                          .backColor = kButtonFace});
}

// Pictures go in first, then the lines, then the emblem's letters. The letters start at 1630,
// inside the halo that spans 1580 to 1985, and would be hidden beneath it if they were added
// before it.
void title::buildSplash() {
  splash_ = &add<plat::PictureBox>("Picture2", {.rect = {0, 0, 7605, 3855}, .backColor = kBackColour, .border = false});
  auto& splash = *splash_;
  addPicture(*this, splash, "Image1", {2280, 760, 2685, 2130}, art::splashLattice);
  addPicture(*this, splash, Name("Image5", 0), {2545, 240, 2160, 360}, art::nameBanner);
  addPicture(*this, splash, Name("Image5", 1), {2620, 3060, 2130, 360}, art::dimensionsBanner);
  addPicture(*this, splash, Name("Image5", 2), {1580, 1580, 405, 435}, art::emblemHalo);
  addPicture(*this, splash, Name("Image5", 3), {5280, 1560, 450, 450}, art::boxBadge);
  drawLines(*this, splash, title_drawing::kSplashFrame);
  drawLines(*this, splash, title_drawing::kHexagon);
  drawLines(*this, splash, title_drawing::kCornerCuts);
  drawLines(*this, splash, title_drawing::kLeftTriangle);
  drawLines(*this, splash, title_drawing::kRightTriangle);
  const plat::Font emblem{"Times New Roman", 24, true, false, false};
  auto letter = [&](int i, plat::Twips top, plat::Colour colour) {
    add<plat::Label>(splash, Name("emblem", i), {.rect = {1630, top, 450, 555},
                                                 .caption = kEmblemLetter,
                                                 .foreColor = colour,
                                                 .transparent = true,
                                                 .font = emblem,
                                                 .autoSize = true});
  };
  // The letter twice, the blue one a pixel above the white.
  letter(0, 1560, kWhite);
  // Added second, so the blue letter covers the white one except along the 15 twips (1560 - 1545)
  // by which they are offset.
  letter(1, 1545, kEmblemBlue);
}

}  // namespace game
