#include "shell/switching.h"

#include "platform/runtime.h"
#include "shell/module.h"

namespace game {

void openWindow(plat::Runtime& rt, const std::string& target) {
  if (plat::Form* f = rt.findForm(target)) f->show();
}

void switchto(plat::Form& caller, const std::string& target) {
  plat::Runtime& rt = caller.runtime();
  // A board that is not part of the game yet opens nothing, and the caller
  // stays: closing it would leave the player with nothing open.
  if (!rt.knowsForm(target)) return;
  caller.unload();
  openWindow(rt, target);
}

void showabout(plat::Runtime& rt, const std::string& caption) {
  plat::Form* box = rt.findForm(windows::kAboutBox);
  if (!box) return;
  box->load();
  box->setCaption(caption);
  box->show();
}

bool startHelpViewer(plat::Runtime& rt) {
  const std::string helpFile = module(rt).progdir + "\\dovrel.hlp";
  return rt.startProgram("winhlp32", {rt.nativePath(helpFile)});
}

void showhelp(plat::Runtime& rt) {
  if (startHelpViewer(rt)) return;
  rt.msgBox(rt.currentDirectory());
  rt.msgBox("   " + module(rt).progdir + "\\dovrel.hlp was not found in current directory.", 0, "No help");
}

void exitProgram(plat::Runtime& rt) { rt.endProgram(); }

}  // namespace game
