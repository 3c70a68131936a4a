#include "game_registry.h"

#include "boards/dazuridu/form1.h"
#include "boards/duderi/Duderi.h"
#include "boards/fourd/Form2.h"
#include "boards/ourhouse/Form1c.h"
#include "boards/squared/Form3.h"
#include "boards/squared/dovrel.h"
#include "boards/wall/thewall.h"
#include "boards/wheel/Form1b.h"
#include "demos/form5d.h"
#include "demos/funone.h"
#include "demos/invers.h"
#include "demos/switcher.h"
#include "shell/AboutBox.h"
#include "shell/title.h"

namespace game {

void registerWindows(plat::Runtime& rt) {
  rt.registerForm<title>(windows::kTitle);
  rt.registerForm<AboutBox>(windows::kAboutBox);
  rt.registerForm<squared::dovrel>(windows::kSquared);
  rt.registerForm<squared::Form3>("Form3");
  rt.registerForm<dazuridu::Form1>(windows::kDazuridu);
  rt.registerForm<duderi::Duderi>(duderi::Duderi::kName);
  rt.registerForm<ourhouse::Form1c>(ourhouse::Form1c::kName);
  rt.registerForm<wheel::Form1b>(wheel::Form1b::kName);
  rt.registerForm<wall::thewall>(wall::thewall::kName);
  rt.registerForm<fourd::Form2>(fourd::Form2::kName);
  rt.registerForm<demos::switcher>(demos::switcher::kName);
  rt.registerForm<demos::funone>(demos::funone::kName);
  rt.registerForm<demos::form5d>(demos::form5d::kName);
  rt.registerForm<demos::invers>(demos::invers::kName);
}

}  // namespace game
