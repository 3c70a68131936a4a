// The design of the inversion demo: the window's lines and frame, the middle
// picture with its rays, and the square view within it.
#include <array>
#include <string>
#include <utility>

#include "demos/drawn_line.h"
#include "demos/invers.h"
#include "platform/colours.h"

namespace game::demos {

namespace colour = plat::colours;
using plat::lineProps;
using plat::Name;

namespace {

constexpr plat::Colour kBackground = colour::kGrey;

using Ray = std::pair<plat::Segment, plat::Colour>;

// Four rays of a picture, lines "Line<first>" to "Line<first + 3>".
std::array<plat::Line*, 4> addRays(plat::Form& f, plat::Container& picture, int first, const std::array<Ray, 4>& rays) {
  std::array<plat::Line*, 4> lines{};
  for (std::size_t i = 0; i < rays.size(); ++i)
    lines[i] = &f.add<plat::Line>(picture, "Line" + std::to_string(first + static_cast<int>(i)), lineProps(rays[i].first, rays[i].second));
  return lines;
}

}  // namespace

// The order of the three steps matters: buildSquare() adds its controls to middle_, which
// buildMiddle() sets. The move handler is set on the form itself, so it receives positions in
// window twips, unlike the handlers of the two pictures.
void invers::build() {
  setCaption("");
  setBackColor(kBackground);
  setClientSize(kClientWidth, kClientHeight);
  onMouseMove = [this](const plat::MouseArgs& a) { pointerOnWindow(a.x, a.y); };
  buildWindow();
  buildMiddle();
  buildSquare();
}

void invers::buildWindow() {
  add<plat::Line>("Line1", lineProps({{6720, 2520}, {6720, 8280}}));
  upper_ = &add<plat::Line>("Line2", lineProps({{3360, 4800}, {6720, 2520}}, colour::kBlue));
  lower_ = &add<plat::Line>("Line3", lineProps({{3360, 4800}, {6720, 8280}}, colour::kRed));
  const plat::Segment frame[] = {{{13320, 120}, {120, 120}}, {{120, 120}, {120, 11040}}, {{13320, 120}, {13320, 11040}}, {{13320, 11040}, {120, 11040}}};
  for (int i = 0; i < 4; ++i) add<plat::Line>(Name("Line24", i), lineProps(frame[i], plat::kSysWindowText, {.width = 2}));
  // Outside the window until "2D single >" aims them.  Drawn from x 13560
  // they would still show as two short stubs at the right edge (the client
  // area is 13665 wide): they lie 120 twips further right, a pixel clear of
  // it, in the same shape.
  topRight_ = &add<plat::Line>("Line25", lineProps({{kHiddenRayStart, 3240}, {kHiddenRayStart + 720, 600}}, colour::kMagenta));
  bottomRight_ = &add<plat::Line>("Line26", lineProps({{kHiddenRayStart, 3480}, {kHiddenRayStart + 2520, 5280}}, colour::kRed));

  singleButton_ = &add<plat::CommandButton>(Name("Command1", 0), {.rect = {120, 120, 1215, 375}, .caption = "2D single >"});
  singleButton_->onClick = [this] { single(); };
  // Over the first button once shown.
  chainedButton_ = &add<plat::CommandButton>(Name("Command1", 1), {.rect = {120, 120, 1215, 375}, .caption = "2D chained >", .visible = false});
  chainedButton_->onClick = [this] { chained(); };
}

void invers::buildMiddle() {
  // The load routine moves it down to 2160.
  middle_ = &add<plat::PictureBox>("Picture1", {.rect = {3000, 1680, 7575, 6855}, .backColor = kBackground, .border = false, .visible = false});
  middle_->onMouseMove = [this](const plat::MouseArgs& a) { pointerOnMiddle(a.x, a.y); };
  add<plat::Image>(*middle_, "Image1", {.rect = {480, 960, 1215, 135}});
  middleRays_ = addRays(*this, *middle_, 8,
                        {{
                            {{{600, 3120}, {2280, 2040}}, colour::kBlue},
                            {{{600, 3120}, {5040, 2040}}, colour::kMagenta},
                            {{{600, 3120}, {5040, 4680}}, colour::kRed},
                            {{{600, 3120}, {2280, 4680}}, colour::kYellow},
                        }});
  const plat::Segment frame[] = {{{0, 0}, {0, 7200}}, {{0, 0}, {7560, 0}}, {{7560, 0}, {7560, 7200}}, {{0, 6840}, {7560, 6840}}};
  for (int i = 0; i < 4; ++i)
    chainedFrame_[static_cast<std::size_t>(i)] = &add<plat::Line>(*middle_, "Line" + std::to_string(16 + i), lineProps(frame[i], colour::kWhite, {.visible = false}));
}

void invers::buildSquare() {
  square_ = &add<plat::PictureBox>(*middle_, "Picture2", {.rect = {2280, 2040, 2775, 2655}, .backColor = kBackground, .border = false});
  square_->onMouseMove = [this](const plat::MouseArgs& a) { pointerOnSquare(a.x, a.y); };
  add<plat::Line>(*square_, "Line4", lineProps({{0, 0}, {0, 2640}}, plat::kSysWindowText, {.width = 2}));
  add<plat::Line>(*square_, "Line5", lineProps({{0, 0}, {2760, 0}}, plat::kSysWindowText, {.width = 2}));
  add<plat::Line>(*square_, "Line6", lineProps({{0, 2640}, {2760, 2640}}));
  add<plat::Line>(*square_, "Line7", lineProps({{2760, 0}, {2760, 2640}}));
  // Each corner reached from inside in the colour of the opposite corner's ray.
  squareRays_ = addRays(*this, *square_, 12,
                        {{
                            {{{840, 840}, {0, 0}}, colour::kRed},
                            {{{1800, 840}, {2760, 0}}, colour::kYellow},
                            {{{1800, 1680}, {2760, 2640}}, colour::kBlue},
                            {{{840, 1680}, {0, 2640}}, colour::kMagenta},
                        }});
  inner_ = &add<plat::PictureBox>(*square_, "Picture3", {.rect = {840, 840, 975, 855}, .backColor = kBackground, .border = false, .visible = false});
  const plat::Segment sides[] = {{{0, 0}, {0, 840}}, {{960, 0}, {960, 840}}, {{0, 0}, {960, 0}}, {{960, 840}, {0, 840}}};
  for (int i = 0; i < 4; ++i) add<plat::Line>(*inner_, Name("Line22", i), lineProps(sides[i], colour::kWhite));
}

}  // namespace game::demos
