#pragma once
// The about box: the title, the credit and contact lines, two links, a field
// of flying stars, "View help" and "OK".  Every board shows it with its own
// caption (showabout); it stays open beside the boards until closed.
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
  void hoverLine(int index);

  StarField stars_;
};

}  // namespace game
