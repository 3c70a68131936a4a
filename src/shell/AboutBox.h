#pragma once
// The about box: the title, the credit and contact lines, two links, a field
// of flying stars, "View help" and "OK".  Every board shows it with its own
// caption (showabout); it stays open beside the boards until closed.
//
//   AboutBox_design.cpp  the controls of the design, each with its handlers
//   AboutBox.cpp         the load routine, the links' hover and the star field
//   about_settings.h     the credit and contact lines and the two web pages
//   star_field.h         the stars' places and steps
#include <array>

#include "platform/colours.h"
#include "platform/form.h"
#include "shell/star_field.h"
#include "shell/switching.h"

namespace game {

class AboutBox : public plat::Form {
 public:
  static constexpr const char* kName = "AboutBox";
  explicit AboutBox(plat::Runtime& rt) : Form(rt, kName) {}

  // One tick of the star field: erase, move, and draw where the sky is black.
  void starTick();
  StarField& stars() { return stars_; }

 protected:
  void build() override;
  void onLoad() override;
  void onPaint() override;

 private:
  // The two links' colours, and the web site line's while the pointer is on it.
  static constexpr plat::Colour kLink = plat::colours::kPeriwinkle;
  static constexpr plat::Colour kLinkHover = plat::colours::kPaleBlue;
  static constexpr plat::Colour kWebLine = plat::colours::kTeal;
  static constexpr plat::Colour kWebLineHover = plat::colours::kCyan;

  // The pointer on one of the lines label7(3..8): the designers' link goes
  // back to its colour, the web site line lights up while the pointer is on it.
  void hoverLine(bool onWebSite);

  StarField stars_;

  // ---- controls, filled by build() at every load
  plat::Label* webSite_ = nullptr;             // label7(7), the makers' web site
  plat::Label* designerPage_ = nullptr;        // able, the designers' page
  std::array<plat::Label*, 2> title_{};        // Label15(0..1), hidden by the design
  plat::CommandButton* helpButton_ = nullptr;  // Command1 "View help"
};

}  // namespace game
