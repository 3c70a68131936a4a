#pragma once
// A window whose design and handlers a test writes in place, for tests of
// the runtime itself.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace game::testing {

class ScriptedForm : public plat::Form {
 public:
  using Step = std::function<void(ScriptedForm&)>;
  ScriptedForm(plat::Runtime& rt, std::string name, Step design) : Form(rt, std::move(name)), design_(std::move(design)) {}

  Step whenLoaded, whenUnloaded, whenActivated, whenResized, whenPainted;
  // What happened, kept across loads like any window variable.
  std::vector<std::string> log;

  static void registerAs(plat::Runtime& rt, const std::string& name, Step design) {
    rt.registerForm(name, [name, design](plat::Runtime& r) { return std::make_unique<ScriptedForm>(r, name, design); });
  }

 protected:
  void build() override {
    if (design_) design_(*this);
  }
  void onLoad() override {
    if (whenLoaded) whenLoaded(*this);
  }
  void onUnload() override {
    if (whenUnloaded) whenUnloaded(*this);
  }
  void onActivate() override {
    if (whenActivated) whenActivated(*this);
  }
  void onResize() override {
    if (whenResized) whenResized(*this);
  }
  void onPaint() override {
    if (whenPainted) whenPainted(*this);
  }

 private:
  Step design_;
};

}  // namespace game::testing
