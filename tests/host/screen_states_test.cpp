// The screen shows what the harness composes: for every state below, the
// window as the X server shows it is compared, pixel by pixel, with the
// harness's composition of the same window (qt::renderForm), allowing for
// antialiasing.  A failure names the first differing region and the controls
// drawn there.
//
// Adding a board's states: append rows to kStates (or to a table of your own
// joined into it) with
//   {"name_in_snake_case", windows::kYourWindow, [](ScreenDriver& d) { ... }},
// where the function brings the window to the state through the driver as a
// player would: d.open(name), d.click(control), d.menu(form, "item", index),
// d.type(textBox, "text"), d.key(form, Qt::Key_F5), d.wheel(list, notches),
// d.tick(form, "Timer1").  Reach controls by their design names
// (f.get<plat::Label>("Label22", 5)); fill a list with many entries through
// d.run(...) rather than by playing a long game, since the host's pauses take
// real time.  Show what the board layers: panels over lists and text boxes,
// clipped children, views that make the window fill the screen (1600 x 1200
// here), focus holders at far-off places.  The window compared is the
// second field; it is raised before the grab, and every timer is stopped
// first so that nothing moves.  Run one state with
//   build-tests/tests/host_tests --gtest_filter='*squared_moves_panel*'
// and set DOVREL_SCREEN_DUMP to a folder to keep the two images of each state.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <functional>

#include "boards/duderi/layout.h"
#include "boards/wall/layout.h"
#include "platform/qt/painter.h"
#include "screen_compare.h"
#include "screen_driver.h"
#include "shell/switching.h"
#include "virtual_display.h"

namespace game::testing {
namespace {

using plat::Form;

struct ScreenState {
  const char* name;
  const char* window;  // the window compared
  std::function<void(ScreenDriver&)> reach;
};

void PrintTo(const ScreenState& s, std::ostream* os) { *os << s.name; }

// A few claims on the Squared board by clicks on their zones, two players
// so that the computer does not answer.
void squaredClaims(ScreenDriver& d, Form& f, std::initializer_list<int> zones) {
  d.menu(f, "ip", 1);
  for (int zone : zones) d.click(f.get<plat::Label>("Label22", zone));
}

void fillRounds(ScreenDriver& d, Form& f, const char* list, int rounds) {
  auto& l = f.get<plat::ListBox>(list);
  d.run([&] {
    for (int r = 1; r <= rounds; ++r) {
      l.addItem("Round " + std::to_string(r) + " -" + (r % 2 ? " Blue" : " Red") + "\t\t" + std::to_string(20 + r) +
                "\t" + std::to_string(30 - r));
      if (r % 3 == 0) l.addItem("Blue " + std::to_string(7 * r) + "\tRed " + std::to_string(5 * r));
    }
  });
}

plat::OptionButton& wallDot(Form& f, int dot) {
  const wall::DotButton& b = wall::kDotButtons[static_cast<std::size_t>(dot)];
  return f.get<plat::OptionButton>(b.control, b.index);
}

// Lines claimed on the Wall by clicks on their two dots, two players so that
// the computer does not answer.
void wallClaims(ScreenDriver& d, Form& f, std::initializer_list<int> lines) {
  d.menu(f, "ip", 1);
  for (int line : lines) {
    d.click(wallDot(f, wall::lineEnds(line).from));
    d.click(wallDot(f, wall::lineEnds(line).to));
  }
}

const ScreenState kStates[] = {
    // ---- start-up window and launcher
    {"title_splash", windows::kTitle, [](ScreenDriver& d) { d.open(windows::kTitle); }},
    {"title_launcher", windows::kTitle,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kTitle);
       d.tick(f, "Timer2");
     }},
    {"title_launcher_entry_lit", windows::kTitle,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kTitle);
       d.tick(f, "Timer2");
       d.hover(f.get<plat::Label>("Label11", 2));
     }},
    // ---- about box, opened from a board's About item
    {"about_box", windows::kAboutBox,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       d.key(f, Qt::Key_F2);
       d.settle(300);  // the stars fly meanwhile
     }},
    // ---- Squared board
    {"squared_fresh", windows::kSquared, [](ScreenDriver& d) { d.open(windows::kSquared); }},
    {"squared_grid", windows::kSquared,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       d.menu(f, "grid");
     }},
    {"squared_claims", windows::kSquared,
     [](ScreenDriver& d) { squaredClaims(d, d.open(windows::kSquared), {0, 1, 14, 21, 44, 62}); }},
    {"squared_moves_panel", windows::kSquared,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       squaredClaims(d, f, {0, 1, 14, 21, 44, 62});
       d.menu(f, "mvs");
     }},
    {"squared_moves_panel_scrolled", windows::kSquared,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       squaredClaims(d, f, {0, 1});
       d.menu(f, "mvs");
       auto& moves = f.get<plat::ListBox>("List1");
       d.run([&] {
         for (int i = 3; i <= 40; ++i) moves.addItem(std::to_string(i) + "   F-L-3 to M-L-3  --Blue--");
       });
       d.wheel(moves, 2);
     }},
    {"squared_cumulative_scores", windows::kSquared,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       fillRounds(d, f, "List4", 5);
       d.menu(f, "cuscore");
     }},
    {"squared_moves_over_cumulative_scores", windows::kSquared,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       fillRounds(d, f, "List4", 12);
       d.menu(f, "cuscore");
       squaredClaims(d, f, {0});
       d.menu(f, "cuscore");
       d.menu(f, "mvs");
     }},
    {"squared_inverse_view", windows::kSquared,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       d.click(f.control("Check1"));
     }},
    {"squared_reverse_view", windows::kSquared,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       d.click(f.control("Check2"));
     }},
    {"squared_both_views_claims_and_moves_panel", windows::kSquared,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       d.click(f.control("Check1"));
       d.click(f.control("Check2"));
       // After a claim the focus holder far to the right, inside the
       // full-screen window, holds the focus and is selected.
       squaredClaims(d, f, {0, 1, 14});
       d.menu(f, "mvs");
     }},
    {"squared_move_entry", windows::kSquared,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       d.menu(f, "ip", 1);
       d.type(f.get<plat::TextBox>("Text1"), "mc3mc2");
     }},
    {"squared_diagram_window", "Form3",
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kSquared);
       d.click(f.control("Check1"));
       d.click(f.control("Command3"));
     }},
    // ---- 2D board
    {"dazuridu_fresh", windows::kDazuridu, [](ScreenDriver& d) { d.open(windows::kDazuridu); }},
    {"dazuridu_grid", windows::kDazuridu,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kDazuridu);
       d.menu(f, "dm", 1);
     }},
    {"dazuridu_rounds_list", windows::kDazuridu,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kDazuridu);
       fillRounds(d, f, "List2", 30);
       d.wheel(f.get<plat::ListBox>("List2"), 3);
     }},
    {"dazuridu_last_moves_over_filled_rounds_list", windows::kDazuridu,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kDazuridu);
       fillRounds(d, f, "List2", 30);
       d.menu(f, "ip", 1);
       for (int line : {1, 31, 8, 45}) d.click(f.get<plat::Label>("Label1", line));
       d.menu(f, "dm", 4);
     }},
    {"dazuridu_square_game", windows::kDazuridu,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kDazuridu);
       d.menu(f, "game", 2);
       d.menu(f, "dm", 2);
     }},
    // ---- the other boards and the demos as they open; their own states follow
    {"fourd_fresh", windows::kFourD, [](ScreenDriver& d) { d.open(windows::kFourD); }},
    {"wall_fresh", windows::kWall, [](ScreenDriver& d) { d.open(windows::kWall); }},
    {"wall_tesseractal_wrapped_claims_cheat_and_half_move", windows::kWall,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kWall);
       d.menu(f, "bd", 7);
       d.menu(f, "dwp");
       d.menu(f, "ch");
       wallClaims(d, f, {5, 38, 54, 20, 50});
       d.click(wallDot(f, 7));  // "From.." with a dot chosen
     }},
    {"wall_grid_on_snowflake", windows::kWall,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kWall);
       d.menu(f, "bd", 2);
       d.menu(f, "grid");
     }},
    {"wall_moves_panel", windows::kWall,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kWall);
       wallClaims(d, f, {13, 2, 49, 41});
       d.menu(f, "mvs");
     }},
    {"wall_high_scores_panel", windows::kWall,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kWall);
       d.menu(f, "high");
     }},
    {"duderi_fresh", windows::kDuderi, [](ScreenDriver& d) { d.open(windows::kDuderi); }},
    {"duderi_claims_and_half_move", windows::kDuderi,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kDuderi);
       d.menu(f, "ip", 1);
       auto dot = [&](int n) -> plat::OptionButton& { return f.get<plat::OptionButton>(duderi::dotPlace(n).control); };
       for (int line : {1, 2, 9, 17}) {
         d.click(dot(duderi::lineDots(line).low));
         d.click(dot(duderi::lineDots(line).high));
       }
       d.click(dot(7));  // "From.." with a dot chosen
     }},
    {"fourd_claims", windows::kFourD,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kFourD);
       d.menu(f, "ip", 1);
       for (int zone : {0, 5, 12, 20, 33, 40}) d.click(f.get<plat::Label>("Label2", zone));
     }},
    // Both "Mysterious" figures shown, then the running totals over them.
    {"fourd_totals_over_figures", windows::kFourD,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kFourD);
       d.click(f.get<plat::CheckBox>("Check1", 9));
       d.click(f.get<plat::CheckBox>("Check1", 10));
       d.menu(f, "cuscore");
     }},
    {"ourhouse_fresh", windows::kOurHouse, [](ScreenDriver& d) { d.open(windows::kOurHouse); }},
    {"ourhouse_claims_and_rounds", windows::kOurHouse,
     [](ScreenDriver& d) {
       Form& f = d.open(windows::kOurHouse);
       d.menu(f, "ip", 1);
       // Red's line 3, through its second zone, closes the roof face.
       for (int zone : {1, 2, 4, 35, 43, 12}) d.click(f.get<plat::Label>("Label1", zone));
       fillRounds(d, f, "List2", 4);
     }},
    {"beyond_veziduzodo_fresh", windows::kBeyondVeziduzodo, [](ScreenDriver& d) { d.open(windows::kBeyondVeziduzodo); }},
    {"demos_menu", windows::kDemos, [](ScreenDriver& d) { d.open(windows::kDemos); }},
    {"demo_funone", "funone", [](ScreenDriver& d) { d.open("funone"); }},
    {"demo_form5d", "form5d", [](ScreenDriver& d) { d.open("form5d"); }},
    {"demo_invers", "invers", [](ScreenDriver& d) { d.open("invers"); }},
};

struct ScreenMatchesHarness : ::testing::TestWithParam<ScreenState> {
  void SetUp() override {
    if (!display().running()) GTEST_SKIP() << "no X server could be started (" << display().reason() << ")";
  }
};

TEST_P(ScreenMatchesHarness, TheWindowOnScreenIsTheComposedOne) {
  const ScreenState& state = GetParam();
  ScreenDriver d;
  state.reach(d);
  Form* f = d.rt().findForm(state.window);
  ASSERT_TRUE(f && f->visible()) << state.window << " is not open";
  d.holdStill();
  const QImage screen = d.screen(*f);
  const QImage composed = d.composed(*f);
  const auto diff = firstDifference(screen, composed);
  if (std::getenv("DOVREL_SCREEN_DUMP")) {
    const QDir dir(QString::fromLocal8Bit(std::getenv("DOVREL_SCREEN_DUMP")));
    screen.save(dir.filePath(QString(state.name) + "-screen.png"));
    composed.save(dir.filePath(QString(state.name) + "-composed.png"));
  }
  if (!diff) return;
  if (!diff->what.empty()) FAIL() << state.window << " in state " << state.name << ": " << diff->what;
  FAIL() << state.window << " in state " << state.name << ": the screen differs at " << diff->region.x() << ","
         << diff->region.y() << " (" << diff->region.width() << " x " << diff->region.height() << " pixels, "
         << diff->pixels << " of them off) over " << controlsAt(*f, diff->region.center());
}

// The Squared board's focus holder lies at 20000 twips, inside the window
// once a view makes it fill this 1600-pixel screen: a claim gives it the
// focus, which selects it, and it still never shows.
TEST(FocusHolderOnScreen, TheSquaredBoardsOption1NeverShowsOnAFullScreenWindow) {
  if (!display().running()) GTEST_SKIP() << "no X server could be started (" << display().reason() << ")";
  ScreenDriver d;
  Form& f = d.open(windows::kSquared);
  d.click(f.control("Check1"));
  squaredClaims(d, f, {0});
  auto& holder = f.get<plat::OptionButton>("Option1");
  ASSERT_TRUE(holder.value());
  const QRect place = plat::qt::formPixelRect(holder);
  const QImage screen = d.screen(f);
  ASSERT_TRUE(screen.rect().contains(place)) << "the window does not reach the holder";
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int x = place.left(); x <= place.right(); ++x)
      ASSERT_EQ(screen.pixel(x, y), qRgb(0x80, 0x80, 0x80)) << "the holder shows at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(States, ScreenMatchesHarness, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<ScreenState>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
