#pragma once
// The inversion demo (no caption): lines that follow the pointer.  First two
// lines run from the pointer to the ends of a vertical line, and crossing a
// narrow band beside it swaps their colours.  "2D single >" then shows a
// square view in a middle picture, with four rays from the pointer to the
// square's corners that carry on across the pictures' edges; inside the
// square the rays take the colours of the opposite corners.  "2D chained >"
// is unfinished, and says so.
#include <array>

#include "platform/form.h"

namespace game::demos {

class invers : public plat::Form {
 public:
  static constexpr const char* kName = "invers";
  explicit invers(plat::Runtime& rt) : Form(rt, kName) {}

  // The design's client area: the frame's lower line lies at 11040.
  static constexpr plat::Twips kClientWidth = 13665;
  static constexpr plat::Twips kClientHeight = 11190;
  // Where Line25 and Line26 start until the second stage aims them: beyond
  // the client area's right edge, so that neither shows.
  static constexpr plat::Twips kHiddenRayStart = kClientWidth + plat::kTwipsPerPixel;

  // The band just right of the vertical line, strictly inside these bounds.
  static constexpr plat::Twips kBandLeft = 7000;
  static constexpr plat::Twips kBandRight = 7100;
  static constexpr plat::Twips kBandTop = 1920;
  static constexpr plat::Twips kBandBottom = 7680;

  static constexpr const char* kUnfinished = "did not have time to finish this one";

  // 1 while the pointer stays in the band after a swap.
  int crossed() const { return crossed_; }

 protected:
  void build() override;
  void onLoad() override;

 private:
  // invers_design.cpp
  void buildWindow();
  void buildMiddle();
  void buildSquare();

  // invers.cpp
  void pointerOnWindow(plat::Twips x, plat::Twips y);
  void pointerOnMiddle(plat::Twips x, plat::Twips y);
  void pointerOnSquare(plat::Twips x, plat::Twips y);
  void crossBand(plat::Twips x, plat::Twips y);
  void single();
  void chained();

  int crossed_ = 0;

  // Controls, filled at every load.
  plat::CommandButton* singleButton_ = nullptr;   // Command1(0) "2D single >"
  plat::CommandButton* chainedButton_ = nullptr;  // Command1(1) "2D chained >"
  plat::PictureBox* middle_ = nullptr;            // Picture1
  plat::PictureBox* square_ = nullptr;            // Picture2
  plat::PictureBox* inner_ = nullptr;             // Picture3
  plat::Line* upper_ = nullptr;                   // Line2: to the vertical line's upper end
  plat::Line* lower_ = nullptr;                   // Line3: to its lower end
  plat::Line* topRight_ = nullptr;                // Line25
  plat::Line* bottomRight_ = nullptr;             // Line26
  // The rays of the middle picture to the square's corners, top-left first
  // and round (Line8..Line11), and those inside the square (Line12..Line15).
  std::array<plat::Line*, 4> middleRays_{};
  std::array<plat::Line*, 4> squareRays_{};
  std::array<plat::Line*, 4> chainedFrame_{};  // Line16..Line19
};

}  // namespace game::demos
