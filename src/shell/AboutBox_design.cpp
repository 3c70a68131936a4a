// The design of the about box: its frame, lines, links, title and buttons,
// and the star field's timer.
#include <utility>

#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "shell/AboutBox.h"
#include "shell/about_settings.h"

namespace game {

using namespace plat::colours;

namespace {

using plat::Colour;
using plat::Name;

const plat::Font kTitleFont = plat::sansBold(13.5);
const plat::Font kLineFont = plat::sansBold(8.25);
const plat::Font kItalic{"Times New Roman", 9.75, false, true, false};
const plat::Font kItalicUnderlined{"Times New Roman", 9.75, false, true, true};

constexpr const char* kTitle = "Dovrel 2006 - 2D 3D 4D";

}  // namespace

void AboutBox::build() {
  setBorderStyle(plat::BorderStyle::FixedDialog);
  setBackColor(kBlack);
  // The design's 5925 x 2700 is the client area: the web site line at 2400
  // would not fit inside the frame otherwise.
  setClientSize(5925, 2700);

  // Bottom of the stacking order first: the raised frame round the title,
  // light above and left, dark below and right.
  const std::pair<plat::Segment, Colour> frame[] = {
      {{{960, 150}, {5040, 150}}, kPaleGrey},
      {{{960, 1560}, {960, 120}}, kPaleGrey},
      {{{960, 1560}, {5040, 1560}}, kGrey},
      {{{5040, 1560}, {5040, 120}}, kGrey},
  };
  for (int i = 0; i < 4; ++i) add<plat::Line>(Name("lin_HorizontalLine1", i), plat::lineProps(frame[i].first, frame[i].second));

  // The lines label7(3..8): the pointer on any of them puts the links back
  // to their colours; only the web site line opens anything.
  using about_settings::kMakerPage;
  webSite_ = &add<plat::Label>(Name("label7", 7), {.rect = {600, 2400, 3975, 375},
                                                   .caption = std::string("web site: ") + kMakerPage,
                                                   .foreColor = kWebLine,
                                                   .transparent = true,
                                                   .font = plat::Font{"MS Sans Serif", 9.75, true, false, true}});
  webSite_->onMouseMove = [this](const plat::MouseArgs&) { hoverLine(true); };
  webSite_->onMouseDown = [this](const plat::MouseArgs&) { runtime().openDocument(kMakerPage); };
  auto line = [&](int i, plat::Label::Props props) {
    add<plat::Label>(Name("label7", i), std::move(props)).onMouseMove = [this](const plat::MouseArgs&) { hoverLine(false); };
  };
  auto contact = [&](int i, plat::Twips top, const char* text, Colour c) {
    line(i, {.rect = {120, top, 4335, 240}, .caption = text, .foreColor = c, .transparent = true, .font = kLineFont, .autoSize = true});
  };
  contact(6, 2190, about_settings::kMakerEmail, kPurple);
  contact(5, 1965, about_settings::kMakerAddress, kGrey);
  contact(8, 1755, about_settings::kMakerNotice, kGrey);
  line(4, {.rect = {960, 1095, 4095, 240},
           .caption = about_settings::kDesignerCredit,
           .foreColor = kDarkGreen,
           .transparent = true,
           .font = kItalic,
           .align = plat::Align::Centre});
  line(3, {.rect = {2505, 855, 915, 195},
           .caption = "Version 5.0",
           .foreColor = kWebLine,
           .transparent = true,
           .font = kLineFont,
           .align = plat::Align::Centre,
           .autoSize = true});

  designerPage_ = &add<plat::Label>("able", {.rect = {3000, 1320, 1935, 225},
                                             .caption = std::string("(") + about_settings::kDesignerPage + ")",
                                             .foreColor = kLink,
                                             .transparent = true,
                                             .font = kItalicUnderlined,
                                             .align = plat::Align::Centre,
                                             .autoSize = true});
  designerPage_->onMouseMove = [this](const plat::MouseArgs&) { designerPage_->setForeColor(kLinkHover); };
  designerPage_->onMouseDown = [this](const plat::MouseArgs&) { runtime().openDocument(about_settings::kDesignerPage); };

  // The title twice, the second a little up and to the left over the first;
  // the load routine shows them.
  title_[0] = &add<plat::Label>(Name("Label15", 0), {.rect = {1440, 350, 3255, 495},
                                                     .caption = kTitle,
                                                     .foreColor = kCyan,
                                                     .backColor = kBlack,
                                                     .font = kTitleFont,
                                                     .visible = false});
  title_[1] = &add<plat::Label>(Name("Label15", 1), {.rect = {1425, 330, 3270, 495},
                                                     .caption = kTitle,
                                                     .foreColor = kBlue,
                                                     .transparent = true,
                                                     .font = kTitleFont,
                                                     .visible = false});

  add<plat::CommandButton>("Cmd_OK", {.rect = {4920, 2160, 855, 315}, .caption = "OK", .font = kLineFont}).onClick = [this] {
    unload();
  };
  helpButton_ = &add<plat::CommandButton>("Command1", {.rect = {4560, 1740, 1335, 315}, .caption = "View help", .font = kLineFont});
  // The about box reports nothing when the viewer cannot be started.
  helpButton_->onClick = [this] { startHelpViewer(runtime()); };
  addTimer("Timer1", {.interval = 1, .enabled = true}).onTimer = [this] { starTick(); };
}

}  // namespace game
