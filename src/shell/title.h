#pragma once
// The start-up window (a first stand-in until the splash and launcher exist).
#include "platform/form.h"

namespace dovrel {

class title : public plat::Form {
 public:
  explicit title(plat::Runtime& rt) : Form(rt, "title") {}

 protected:
  void build() override;
};

}  // namespace dovrel
