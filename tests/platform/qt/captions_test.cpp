// Every caption fits its control, on every window of the game: each label,
// check box, option button and command button whose caption box holds one
// line of its font shows its caption on that one line and within the box,
// measured with the screen's own text layout (the host's font mapping and
// the painter's caption boxes, as qt::captionPlace gives them).  The windows
// are opened through the harness in the states a player sees them in: as
// they open, with their panels, views and grids shown, and after a few
// moves.  (The Squared board's diagram window has no captions.)  A control
// that shows nothing of itself (hidden, a focus holder, or wholly outside
// the part of the window that shows it) is not looked at.
//
// The captions that a window's own design makes wrap or run over are listed
// as exceptions, each with its reason; an exception that no longer
// overflows is reported too, so that the list stays as short as the designs
// allow.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boards/duderi/layout.h"
#include "boards/wall/layout.h"
#include "platform/qt/painter.h"
#include "shell/switching.h"
#include "support/game_harness.h"

namespace game::testing {
namespace {

using plat::Form;

// Captions that their window's design gives more than their boxes hold.
struct Exceptions {
  const char* window;
  std::vector<std::string> controls;  // full names, "Option3" or "Label7(1)"
  const char* reason;
};

const Exceptions kExceptions[] = {
    // Each dot is an option button 200 twips wide, and its caption is hidden
    // by that size: its caption box beside the indicator has no width.
    {windows::kDuderi,
     {"Option0", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8", "Option9", "Option10"},
     "a dot, whose caption its size hides"},
};

struct State {
  const char* name;
  const char* window;  // the window surveyed
  std::function<void(GameHarness&)> reach;
};

void PrintTo(const State& s, std::ostream* os) { *os << s.name; }

// A menu choice as the player makes it; the state is not reached without it.
void choose(GameHarness& h, Form& f, const char* item, int index = -1) {
  EXPECT_TRUE(h.menu(f, item, index)) << "the menu item " << item << " is refused";
}

// Two players, so that no computer move answers and no box appears.
void claimByZones(GameHarness& h, Form& f, const char* zones, std::initializer_list<int> indexes) {
  choose(h, f, "ip", 1);
  for (int i : indexes) h.click(f.get<plat::Label>(zones, i));
}

void fillRounds(GameHarness& h, Form& f, const char* list, int rounds) {
  auto& l = f.get<plat::ListBox>(list);
  h.run([&] {
    for (int r = 1; r <= rounds; ++r) l.addItem("Round " + std::to_string(r) + "\t\t" + std::to_string(20 + r));
  });
}

plat::OptionButton& wallDot(Form& f, int dot) {
  const wall::DotButton& b = wall::kDotButtons[static_cast<std::size_t>(dot)];
  return f.get<plat::OptionButton>(b.control, b.index);
}

const State kStates[] = {
    // ---- start-up window, launcher, about box
    {"title_splash", windows::kTitle, [](GameHarness& h) { h.open(windows::kTitle); }},
    {"title_launcher", windows::kTitle,
     [](GameHarness& h) {
       h.open(windows::kTitle);
       h.advance(3000);
     }},
    {"about_box", windows::kAboutBox, [](GameHarness& h) { h.run([&] { showabout(h.rt(), about::kOurHouse); }); }},
    // ---- Squared board
    {"squared_fresh", windows::kSquared, [](GameHarness& h) { h.open(windows::kSquared); }},
    {"squared_grid_and_cheat", windows::kSquared,
     [](GameHarness& h) {
       Form& f = h.open(windows::kSquared);
       choose(h, f, "grid");
       choose(h, f, "ch");
     }},
    {"squared_claims_and_move_entry", windows::kSquared,
     [](GameHarness& h) { claimByZones(h, h.open(windows::kSquared), "Label22", {0, 1, 14, 21}); }},
    {"squared_moves_panel", windows::kSquared,
     [](GameHarness& h) {
       Form& f = h.open(windows::kSquared);
       claimByZones(h, f, "Label22", {0, 1});
       choose(h, f, "mvs");
     }},
    {"squared_cumulative_scores", windows::kSquared,
     [](GameHarness& h) {
       Form& f = h.open(windows::kSquared);
       fillRounds(h, f, "List4", 3);
       choose(h, f, "cuscore");
     }},
    {"squared_both_views", windows::kSquared,
     [](GameHarness& h) {
       Form& f = h.open(windows::kSquared);
       h.click(f.control("Check1"));
       h.click(f.control("Check2"));
     }},
    // ---- Dazuridu board
    {"dazuridu_fresh", windows::kDazuridu, [](GameHarness& h) { h.open(windows::kDazuridu); }},
    {"dazuridu_grid_and_claims", windows::kDazuridu,
     [](GameHarness& h) {
       Form& f = h.open(windows::kDazuridu);
       choose(h, f, "dm", 1);
       claimByZones(h, f, "Label1", {1, 31, 8});
     }},
    {"dazuridu_last_moves", windows::kDazuridu,
     [](GameHarness& h) {
       Form& f = h.open(windows::kDazuridu);
       claimByZones(h, f, "Label1", {1, 31});
       choose(h, f, "dm", 4);
     }},
    {"dazuridu_square_game_grid_2", windows::kDazuridu,
     [](GameHarness& h) {
       Form& f = h.open(windows::kDazuridu);
       choose(h, f, "game", 2);
       choose(h, f, "dm", 2);
     }},
    // ---- Our House and Beyond Veziduzodo
    {"ourhouse_fresh", windows::kOurHouse, [](GameHarness& h) { h.open(windows::kOurHouse); }},
    {"ourhouse_claims_and_rounds", windows::kOurHouse,
     [](GameHarness& h) {
       Form& f = h.open(windows::kOurHouse);
       claimByZones(h, f, "Label1", {1, 2, 4, 35});
       fillRounds(h, f, "List2", 4);
     }},
    {"beyond_veziduzodo_fresh", windows::kBeyondVeziduzodo, [](GameHarness& h) { h.open(windows::kBeyondVeziduzodo); }},
    {"beyond_veziduzodo_circle_game", windows::kBeyondVeziduzodo,
     [](GameHarness& h) {
       Form& f = h.open(windows::kBeyondVeziduzodo);
       choose(h, f, "game", 2);
     }},
    // ---- The Wall
    {"wall_fresh", windows::kWall, [](GameHarness& h) { h.open(windows::kWall); }},
    {"wall_tesseractal_grid_cheat_and_claims", windows::kWall,
     [](GameHarness& h) {
       Form& f = h.open(windows::kWall);
       choose(h, f, "bd", 7);
       choose(h, f, "grid");
       choose(h, f, "ch");
       choose(h, f, "ip", 1);
       for (int line : {5, 38}) {
         h.click(wallDot(f, wall::lineEnds(line).from));
         h.click(wallDot(f, wall::lineEnds(line).to));
       }
       h.click(wallDot(f, 7));  // "From.." with a dot chosen
     }},
    {"wall_moves_panel", windows::kWall,
     [](GameHarness& h) {
       Form& f = h.open(windows::kWall);
       choose(h, f, "mvs");
     }},
    {"wall_high_scores_panel", windows::kWall,
     [](GameHarness& h) {
       Form& f = h.open(windows::kWall);
       choose(h, f, "high");
     }},
    // ---- Duderi
    {"duderi_fresh", windows::kDuderi, [](GameHarness& h) { h.open(windows::kDuderi); }},
    {"duderi_grid_and_claims", windows::kDuderi,
     [](GameHarness& h) {
       Form& f = h.open(windows::kDuderi);
       choose(h, f, "grid");
       choose(h, f, "ip", 1);
       auto dot = [&](int n) -> plat::OptionButton& { return f.get<plat::OptionButton>(duderi::dotPlace(n).control); };
       for (int line : {1, 2}) {
         h.click(dot(duderi::lineDots(line).low));
         h.click(dot(duderi::lineDots(line).high));
       }
       h.click(dot(7));
     }},
    // ---- 4D board
    {"fourd_fresh", windows::kFourD, [](GameHarness& h) { h.open(windows::kFourD); }},
    {"fourd_claims_cheat_and_totals", windows::kFourD,
     [](GameHarness& h) {
       Form& f = h.open(windows::kFourD);
       choose(h, f, "cht");
       claimByZones(h, f, "Label2", {0, 5, 12});
       choose(h, f, "cuscore");
     }},
    // ---- demos
    {"demos_menu", windows::kDemos, [](GameHarness& h) { h.open(windows::kDemos); }},
    {"demo_funone", "funone", [](GameHarness& h) { h.open("funone"); }},
    {"demo_form5d", "form5d", [](GameHarness& h) { h.open("form5d"); }},
    {"demo_invers", "invers", [](GameHarness& h) { h.open("invers"); }},
    {"demo_invers_second_stage", "invers",
     [](GameHarness& h) {
       Form& f = h.open("invers");
       h.click(f.get<plat::CommandButton>("Command1", 0));
     }},
};

// Shows something of itself: drawn, on a shown container, and not wholly
// outside the part of the window that its containers leave visible.
bool showsOnWindow(plat::Control& c) {
  if (!c.drawn() || !c.shownOnForm()) return false;
  const QRect clip = c.parent() ? plat::qt::contentClip(*c.parent()) : QRect();
  return plat::qt::formPixelRect(c).intersects(clip);
}

const Exceptions* exceptionFor(const Form& f, const plat::Control& c) {
  for (const Exceptions& e : kExceptions)
    if (f.name() == e.window && std::find(e.controls.begin(), e.controls.end(), c.fullName()) != e.controls.end())
      return &e;
  return nullptr;
}

// What is wrong with a control's caption as the screen lays it out; empty
// when it shows on one line within its box, or when its box holds more than
// one line.
std::string captionFault(const plat::Control& c) {
  const auto place = plat::qt::captionPlace(c);
  if (!place || place->text.isEmpty()) return {};
  const QFontMetrics fm(place->font);
  if (place->box.height() >= 2 * fm.lineSpacing()) return {};
  constexpr int kRoomy = 1 << 20;
  const QRect line = fm.boundingRect(QRect(0, 0, kRoomy, kRoomy), place->flags & ~Qt::TextWordWrap, place->text);
  const QRect laidOut = fm.boundingRect(place->box, place->flags, place->text);
  std::ostringstream fault;
  if (laidOut.height() > line.height()) fault << "wraps onto " << laidOut.height() / fm.lineSpacing() << " lines; ";
  if (line.width() > place->box.width())
    fault << "is " << line.width() << " pixels wide in a caption box " << place->box.width() << " wide";
  return fault.str();
}

struct CaptionsFit : ::testing::TestWithParam<State> {};

TEST_P(CaptionsFit, EveryOneLineCaptionShowsOnItsLineWithinItsBox) {
  const State& state = GetParam();
  GameHarness h;
  state.reach(h);
  Form* f = h.rt().findForm(state.window);
  ASSERT_TRUE(f && f->visible()) << state.window << " is not open in " << state.name;
  int surveyed = 0;
  for (const auto& owned : f->controls()) {
    plat::Control& c = *owned;
    if (!plat::qt::captionPlace(c) || !showsOnWindow(c)) continue;
    ++surveyed;
    if (exceptionFor(*f, c)) continue;
    const std::string fault = captionFault(c);
    EXPECT_TRUE(fault.empty()) << state.name << ": " << f->name() << " " << c.fullName() << " \""
                               << plat::qt::captionPlace(c)->text.toStdString() << "\" " << fault;
  }
  EXPECT_GT(surveyed, 0) << "no caption shows in " << state.name;
}

// Each exception is a caption that shows, and overflows, where its window
// opens.
TEST(CaptionExceptions, EachShowsAndOverflowsInItsFreshWindow) {
  for (const Exceptions& e : kExceptions) {
    for (const std::string& name : e.controls) {
      GameHarness h;
      Form& f = h.open(e.window);
      const auto found = std::find_if(f.controls().begin(), f.controls().end(),
                                      [&](const auto& c) { return c->fullName() == name; });
      ASSERT_NE(found, f.controls().end()) << e.window << " has no " << name;
      EXPECT_TRUE(showsOnWindow(**found)) << e.window << " " << name << " does not show";
      EXPECT_FALSE(captionFault(**found).empty())
          << e.window << " " << name << " fits, so it is no exception (" << e.reason << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, CaptionsFit, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
