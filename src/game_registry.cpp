/*
 * Ties each window class to the name it is opened by. The checks run while compiling and compare
 * the names that other windows use with each class's own kName, so a renamed window stops the
 * build instead of failing when it is opened. registerWindows() then hands every class and name to
 * the runtime, and has to run before a window is asked for by name, as main does.
 */
#include "game_registry.h"

#include <string_view>

#include "boards/dazuridu/Form1.h"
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

namespace {

// Compares the characters. Comparing two const char* directly would compare addresses, which says
// nothing about the text.
constexpr bool same(std::string_view a, std::string_view b) { return a == b; }

// The names other windows switch to are the windows' own.
static_assert(same(windows::kTitle, title::kName));
static_assert(same(windows::kAboutBox, AboutBox::kName));
static_assert(same(windows::kSquared, squared::dovrel::kName));
static_assert(same(windows::kDazuridu, dazuridu::Form1::kName));
static_assert(same(windows::kOurHouse, ourhouse::Form1c::kName));
static_assert(same(windows::kBeyondVeziduzodo, wheel::Form1b::kName));
static_assert(same(windows::kWall, wall::thewall::kName));
static_assert(same(windows::kDuderi, duderi::Duderi::kName));
static_assert(same(windows::kFourD, fourd::Form2::kName));
static_assert(same(windows::kDemos, demos::switcher::kName));
static_assert(same(kFirstWindow, title::kName));

}  // namespace

// The template argument picks the class and the string is its key. A new window needs a line here,
// and a check above as well if it gets a constant in windows.
void registerWindows(plat::Runtime& rt) {
  rt.registerForm<title>(title::kName);
  rt.registerForm<AboutBox>(AboutBox::kName);
  rt.registerForm<squared::dovrel>(squared::dovrel::kName);
  rt.registerForm<squared::Form3>(squared::Form3::kName);
  rt.registerForm<dazuridu::Form1>(dazuridu::Form1::kName);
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
