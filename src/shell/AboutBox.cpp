/*
 * Builds the about window's controls, wires their mouse and click handlers, and animates a star
 * field behind the text. build creates everything and starts the timer, onLoad reveals the title
 * and places the stars, and from then on each timer tick runs starTick. The form's own pixels are
 * shared state: a star is drawn only where the surface reads black, and starhidden remembers which
 * stars were really drawn so that only those are erased. Hover colours are kept by handlers on the
 * neighbouring labels, which reset one another through hoverLine.
 */
#include "shell/AboutBox.h"

#include "platform/colours.h"
#include "platform/runtime.h"
#include "shell/about_settings.h"

namespace game {

using namespace plat::colours;

namespace {

using plat::Colour;
constexpr Colour kLink = 0x00FF8080;
constexpr Colour kLinkHover = 0x00FFC0C0;
constexpr Colour kWebLine = 0x00C0C000;
constexpr Colour kWebLineHover = 0x00FFFF00;
// Hover and click handling find the web site line by this index, while build adds that label with
// a literal 7, so the two must change together.
constexpr int kWebLineIndex = 7;

const plat::Font kTitleFont = plat::sansBold(13.5);
const plat::Font kLineFont = plat::sansBold(8.25);
const plat::Font kItalic{"Times New Roman", 9.75, false, true, false};
const plat::Font kItalicUnderlined{"Times New Roman", 9.75, false, true, true};

}  // namespace

// Controls have to be added before the handlers at the end are attached, because get looks them up
// by name and index.
void AboutBox::build() {
  setBorderStyle(plat::BorderStyle::FixedDialog);
  // Black is part of the star logic as well as the look: starTick erases with black and takes a
  // black pixel as free sky.
  setBackColor(kBlack);
  // The design's 5925 x 2700 is the client area: the web site line at 2400
  // would not fit inside the frame otherwise.
  setClientSize(5925, 2700);

  // Bottom of the stacking order first.
  const plat::Colour frameLight = 0x00E0E0E0, frameDark = 0x00808080;
  // Light lines at the top and left with dark ones at the bottom and right give the frame a raised
  // look. The uprights run from 1560 to 120, which is 30 twips or two pixels above the top line at
  // 150.
  auto frame = [&](int i, plat::Twips x1, plat::Twips y1, plat::Twips x2, plat::Twips y2, Colour c) {
    add<plat::Line>(plat::Name("lin_HorizontalLine1", i), {.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = c});
  };
  frame(0, 960, 150, 5040, 150, frameLight);
  frame(1, 960, 1560, 960, 120, frameLight);
  frame(2, 960, 1560, 5040, 1560, frameDark);
  frame(3, 5040, 1560, 5040, 120, frameDark);

  using about_settings::kMakerPage;
  add<plat::Label>(plat::Name("label7", 7), {.rect = {600, 2400, 3975, 375},
                                             .caption = std::string("web site: ") + kMakerPage,
                                             .foreColor = kWebLine,
                                             .transparent = true,
                                             .font = plat::Font{"MS Sans Serif", 9.75, true, false, true}});
  // The lines placed with this helper share everything but index, height, text and colour. The
  // indices do not follow the order on screen: from the top down they are 8, 5, 6.
  auto contact = [&](int i, plat::Twips top, const char* text, Colour c) {
    add<plat::Label>(plat::Name("label7", i), {.rect = {120, top, 4335, 240},
                                               .caption = text,
                                               .foreColor = c,
                                               .transparent = true,
                                               .font = kLineFont,
                                               .autoSize = true});
  };
  contact(6, 2190, about_settings::kMakerEmail, 0x00C000C0);
  contact(5, 1965, about_settings::kMakerAddress, 0x00808080);
  contact(8, 1755, about_settings::kMakerNotice, 0x00808080);
  add<plat::Label>(plat::Name("label7", 4), {.rect = {960, 1095, 4095, 240},
                                             .caption = about_settings::kDesignerCredit,
                                             .foreColor = 0x0000C000,
                                             .transparent = true,
                                             .font = kItalic,
                                             .align = plat::Align::Centre});
  add<plat::Label>(plat::Name("label7", 3), {.rect = {2505, 855, 915, 195},
                                             .caption = "Version 5.0",
                                             .foreColor = kWebLine,
                                             .transparent = true,
                                             .font = kLineFont,
                                             .align = plat::Align::Centre,
                                             .autoSize = true});
  add<plat::Label>("able", {.rect = {3000, 1320, 1935, 225},
                            .caption = std::string("(") + about_settings::kDesignerPage + ")",
                            .foreColor = kLink,
                            .transparent = true,
                            .font = kItalicUnderlined,
                            .align = plat::Align::Centre,
                            .autoSize = true});
  // The title is two labels with the same text. This cyan one lies one pixel right of and below
  // the blue one (1440 against 1425, 350 against 330, at 15 twips a pixel) and shows through the
  // blue label's transparent background as a shadow. It must be added first to stay underneath,
  // and both stay hidden until onLoad.
  add<plat::Label>(plat::Name("Label15", 0), {.rect = {1440, 350, 3255, 495},
                                              .caption = "Dovrel 2006 - 2D 3D 4D",
                                              .foreColor = 0x00FFFF00,
                                              .backColor = kBlack,
                                              .font = kTitleFont,
                                              .visible = false});
  add<plat::Label>(plat::Name("Label15", 1), {.rect = {1425, 330, 3270, 495},
                                              .caption = "Dovrel 2006 - 2D 3D 4D",
                                              .foreColor = 0x00FF0000,
                                              .transparent = true,
                                              .font = kTitleFont,
                                              .visible = false});
  add<plat::CommandButton>("Cmd_OK", {.rect = {4920, 2160, 855, 315}, .caption = "OK", .font = kLineFont});
  add<plat::CommandButton>("Command1", {.rect = {4560, 1740, 1335, 315}, .caption = "View help", .font = kLineFont});
  // The handler reads the star positions, so it counts on onLoad having placed them before the
  // first tick.
  addTimer("Timer1", {.interval = 1, .enabled = true}).onTimer = [this] { starTick(); };

  auto& able = get<plat::Label>("able");
  // The handler keeps a reference to the label, so the label must live as long as its handler
  // does.
  able.onMouseMove = [&able](const plat::MouseArgs&) { able.setForeColor(kLinkHover); };
  // The page is opened from the setting itself, since the caption has parentheses around it.
  able.onMouseDown = [this](const plat::MouseArgs&) { runtime().openDocument(about_settings::kDesignerPage); };
  // These are all the label7 indices added above. Each line needs the move handler, even those
  // that do nothing on a click, because moving onto one of them is what takes the hover colour off
  // the web site line and the link.
  for (int i : {3, 4, 5, 6, 7, 8}) {
    auto& line = get<plat::Label>("label7", i);
    line.onMouseMove = [this, i](const plat::MouseArgs&) { hoverLine(i); };
    line.onMouseDown = [this, i](const plat::MouseArgs&) {
      if (i == kWebLineIndex) runtime().openDocument(kMakerPage);
    };
  }
  // The about box reports nothing when the viewer cannot be started.
  get<plat::CommandButton>("Command1").onClick = [this] { startHelpViewer(runtime()); };
  get<plat::CommandButton>("Cmd_OK").onClick = [this] { unload(); };
}

void AboutBox::onLoad() {
  centreOnScreen();
  get<plat::Label>("Label15", 0).setVisible(true);
  get<plat::Label>("Label15", 1).setVisible(true);
  stars_.placeAll(runtime().random());
  // Nothing has been drawn yet, so the first tick has nothing to erase: an
  // erase at a place never drawn would blot out a pixel of the text.
  stars_.starhidden.fill(1);
}

void AboutBox::onPaint() { setFocus(get<plat::CommandButton>("Command1")); }

void AboutBox::hoverLine(int index) {
  get<plat::Label>("able").setForeColor(kLink);
  get<plat::Label>("label7", kWebLineIndex).setForeColor(index == kWebLineIndex ? kWebLineHover : kWebLine);
}

// All old strokes are erased before any star is tested, or a star could find another's old stroke
// in its way and be hidden for no reason. The erase must also come before the two step calls,
// while starx and stary still hold the places where the strokes were drawn. The star arrays are
// used from index 1.
void AboutBox::starTick() {
  StarField& s = stars_;
  plat::Random& random = runtime().random();
  setDrawWidth(1);
  for (int i = 1; i <= StarField::kStars; ++i)
    if (s.starhidden[i] == 0) drawLine(s.starx[i], s.stary[i], s.starx[i], s.stary[i] + StarField::kStrokeLength, kBlack);
  s.stepRows(random);
  s.stepColumns(random);
  for (int i = 1; i <= StarField::kStars; ++i) {
    // Only the stroke's first pixel is tested. A star that starts on text, on a star already drawn
    // in this tick, or outside the drawing area, where the reading is not black, is skipped and
    // marked hidden, so the next tick does not erase what lies there.
    if (point(s.starx[i], s.stary[i]) == kBlack) {
      drawLine(s.starx[i], s.stary[i], s.starx[i], s.stary[i] + StarField::kStrokeLength, kWhite);
      s.starhidden[i] = 0;
    } else {
      s.starhidden[i] = 1;
    }
  }
}

}  // namespace game
