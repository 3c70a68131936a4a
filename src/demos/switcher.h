#pragma once
// The demos menu "5D bits and pieces": four buttons that open the cube-net
// demo, the 4D board, the 4D level viewer and the inversion demo beside it.
// Only the launcher's "5D version" opens it; closing it ends the program.
#include "platform/form.h"

namespace game::demos {

class switcher : public plat::Form {
 public:
  static constexpr const char* kName = "switcher";
  explicit switcher(plat::Runtime& rt) : Form(rt, kName) {}

  // The design's client area: the buttons fill it.
  static constexpr plat::Twips kClientWidth = 6630;
  static constexpr plat::Twips kClientHeight = 3870;

  static constexpr const char* kBeforeFourD = "    This originally pointed to what became the 4D level.";

 protected:
  void build() override;
  void onLoad() override;
  // However the menu is closed, the whole program ends at once.
  bool onQueryClose() override;

 private:
  void open(int index);
  void openFourD();
  void openInversion();
};

}  // namespace game::demos
