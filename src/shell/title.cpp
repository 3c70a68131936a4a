#include "shell/title.h"

#include "platform/runtime.h"
#include "shell/launcher_texts.h"
#include "shell/level_list.h"
#include "shell/module.h"

namespace game {

void title::onLoad() {
  // Every step goes on whatever the one before it did.
  launcherBackground_->setPicture(background_->picture());
  launcherBackground_->move(0, 0);
  launcher_->move(120, 120);

  Module& m = module(runtime());
  m.progdir = runtime().currentDirectory();
  if (runtime().commandLine() == "?") m.progdir = kDefaultFolder;

  setHeight(kSplashHeight);
  setWidth(kWidth);
  centreOnScreen();
  splash_->move(0, 0);
  // Beneath the splash until the splash ends.
  launcher_->setVisible(true);

  hoverlevel = -1;
  hovercolor = kBackColour;
}

void title::endSplash() {
  splash_->setVisible(false);
  setHeight(kLauncherHeight);
  centreOnScreen();
  splashTimer_->setEnabled(false);
}

void title::gosquared() { switchto(*this, windows::kSquared); }

void title::quicklaunch(int index) {
  const LevelEntry& e = kLevelList[index];
  switch (e.role) {
    case EntryRole::Heading: return;
    case EntryRole::NotOffered: runtime().msgBox(launcher_texts::kNotAtHome); return;
    case EntryRole::Launch: break;
  }
  // A board that is not part of the game yet opens nothing, and this window
  // stays: closing it would leave nothing open.
  if (!runtime().knowsForm(e.target)) return;
  // These settings must be in place before switchto, which unloads this window and runs the
  // target's load routine. An entry with wallboard 0 keeps the earlier value.
  Module& m = module(runtime());
  if (e.wallboard > 0) m.wallboard = e.wallboard;
  if (e.veziduzodo) m.bubbleflag = 1;
  switchto(*this, e.target);
}

void title::hoverEntry(int index) {
  if (kLevelList[index].role == EntryRole::Heading) return;
  const bool saved = hovercolor != kBackColour;
  if (saved && hoverlevel == index) return;
  if (saved) entries_[hoverlevel].setForeColor(hovercolor);
  hovercolor = entries_[index].foreColor();
  hoverlevel = index;
  entries_[index].setForeColor(kHighlight);
}

void title::hoverBackground() {
  if (hovercolor == kBackColour) return;
  entries_[hoverlevel].setForeColor(hovercolor);
  hovercolor = kBackColour;
}

void title::pressButton(int index) {
  plat::Runtime& rt = runtime();
  switch (index) {
    case 0:
      for (const char* note : launcher_texts::kProgrammingNotes) rt.msgBox(note);
      break;
    case 1:
      if (rt.knowsForm(windows::kDemos)) {
        // The demos menu opens first; this window then closes and is not
        // touched again.
        openWindow(rt, windows::kDemos);
        unload();
        return;
      }
      break;
    case 2: offerBook(); break;
  }
  idleOption_->setValue(true);
}

void title::offerBook() {
  plat::Runtime& rt = runtime();
  rt.msgBox(launcher_texts::kBookCredit, 0, launcher_texts::kBookCreditTitle);
  if (rt.msgBox(launcher_texts::kBookQuestion, 292, launcher_texts::kBookQuestionTitle) == plat::Answer::Yes)
    rt.openDocument(rt.nativePath(module(rt).progdir + launcher_texts::kBookFile));
}

}  // namespace game
