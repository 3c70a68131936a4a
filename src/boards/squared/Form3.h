#pragma once
// The diagram window of the Squared board: the lines that invert in place,
// as the inverse view shows them at load.
#include "platform/form.h"

namespace game::squared {

class Form3 : public plat::Form {
 public:
  static constexpr const char* kName = "Form3";
  explicit Form3(plat::Runtime& rt) : Form(rt, kName) {}

  static constexpr plat::Twips kClientWidth = 6750;
  static constexpr plat::Twips kClientHeight = 5610;

 protected:
  void build() override;
  void onLoad() override;
};

}  // namespace game::squared
