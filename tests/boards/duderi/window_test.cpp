// The Duderi window as it loads: its place, every control of the design,
// the menu bar, the frames round the labels, and the Games Menu, Options,
// Grid and Pyramids items.
#include <algorithm>

#include "boards/duderi/layout.h"
#include "fixture.h"
#include "platform/colours.h"

namespace game::duderi::testing {

using namespace plat::colours;
namespace {

using Window = DuderiTest;
using Captions = std::vector<std::string>;

// Compares the freshly loaded window with literal design values. Nothing is clicked first, so
// these are the values that loading alone leaves behind.
TEST_F(Window, OpensCentredWithItsDesignSizeAsTheClientArea) {
  EXPECT_EQ(w->caption(), "Dovrel 2006 - 2D, 3D, 4D - Duderi");
  EXPECT_EQ(w->borderStyle(), plat::BorderStyle::FixedDialog);
  EXPECT_EQ(w->clientSize(), (plat::Size{8430, 7155}));
  // Centring goes by width() and height(), not by the client size checked above, so the two sizes
  // must not be swapped. The halves are integer divisions: an odd remainder is cut off, and the
  // window's position has to be rounded the same way.
  EXPECT_EQ(w->left(), (h.screen.width - w->width()) / 2);
  EXPECT_EQ(w->top(), (h.screen.height - w->height()) / 2);
  EXPECT_EQ(w->backColor(), kGrey);
  EXPECT_TRUE(w->autoRedraw());
  EXPECT_TRUE(w->visible());
}

TEST_F(Window, OpensOnAnEmptyGameWithBlueToMoveAndNoHalfMadeMove) {
  // Dots are numbered from 1, so 0 cannot name a dot and stands for no first dot chosen.
  EXPECT_EQ(w->game().fromdot, 0);
  // Six spaces, not an empty string as in the two labels below; the comparison is exact.
  EXPECT_EQ(caption("Label8"), "      ");
  EXPECT_EQ(caption("Label10"), "");
  EXPECT_EQ(caption("Label21"), "");
  const rules::GameState& g = w->game();
  EXPECT_EQ(g.lines(), kLines);
  EXPECT_EQ(g.facegrid.boxsize(), kBoxSize);
  EXPECT_EQ(g.facegrid.boxes(), kTriangles);
  EXPECT_EQ(g.tomove, 0);
  // Lines, triangles and slots all count from 1 up to and including their maximum, so element 0 of
  // lineowner and boxdone is not looked at.
  for (int l = 1; l <= kLines; ++l) EXPECT_EQ(g.lineowner[static_cast<std::size_t>(l)], rules::kFree);
  for (int t = 1; t <= kTriangles; ++t) {
    EXPECT_EQ(g.boxdone[static_cast<std::size_t>(t)], 0);
    // The slot comes first and the triangle second, the same argument order as in
    // faceedges().line(s, t) and faceEdge(s, t) below.
    for (int s = 1; s <= kBoxSize; ++s) EXPECT_EQ(g.facegrid(s, t), rules::kFree);
  }
  // The triangle table the window scores with.
  ASSERT_EQ(w->faceedges().boxes(), kTriangles);
  // The box count is asserted before this loop, so a table of the wrong size ends the test instead
  // of being asked for triangles it lacks.
  for (int t = 1; t <= kTriangles; ++t)
    for (int s = 1; s <= kBoxSize; ++s) EXPECT_EQ(w->faceedges().line(s, t), faceEdge(s, t));
  // The menu tests further down start from this pair, Nurel with one player: it is what makes the
  // first choice of Tworel a refused one.
  EXPECT_EQ(w->mode(), rules::kNurel);
  EXPECT_TRUE(w->onePlayer());
}

// Checks the drawn controls against the layout tables, and a few of them against literal numbers
// as well, so that a changed table entry does not pass unnoticed there.
TEST_F(Window, TheLinesDotsAndBorderStandAsDesigned) {
  for (int l = 1; l <= kLines; ++l) {
    SCOPED_TRACE("LN(" + std::to_string(l) + ")");
    const plat::Segment s = lineEnds(l);
    EXPECT_EQ(ln(l).x1(), s.from.x);
    EXPECT_EQ(ln(l).y1(), s.from.y);
    EXPECT_EQ(ln(l).x2(), s.to.x);
    EXPECT_EQ(ln(l).y2(), s.to.y);
    EXPECT_EQ(ln(l).borderWidth(), 1);
    EXPECT_EQ(ln(l).borderColor(), designColour(l));
    EXPECT_TRUE(ln(l).visible());
  }
  for (const BorderLine& b : kBorderLines) {
    const auto& line = w->get<plat::Line>("Line1", b.index);
    EXPECT_EQ(line.x1(), b.ends.from.x);
    EXPECT_EQ(line.y2(), b.ends.to.y);
    EXPECT_EQ(line.borderColor(), b.colour);
    EXPECT_EQ(line.borderWidth(), b.width);
  }
  // The loop above compares with whatever width the table holds; this pins one width to a literal
  // 2.
  EXPECT_EQ(w->get<plat::Line>("Line1", 2).borderWidth(), 2);
  // A dot's button is found by the control name in its table entry, not by an index made from the
  // dot number.
  for (int d = 1; d <= kDots; ++d) {
    const DotPlace& p = dotPlace(d);
    const auto& dot = w->get<plat::OptionButton>(p.control);
    EXPECT_EQ(dot.rect(), (plat::Rect{p.button.x, p.button.y, 200, 200})) << d;
    EXPECT_EQ(dot.backColor(), kGrey);
    EXPECT_FALSE(dot.value());
    EXPECT_TRUE(dot.shownOnForm());
  }
  // This button's left edge, 35100, lies far beyond the client width of 8430, so it is outside the
  // visible part of the window. It must start unselected like the dots.
  const auto& holder = w->get<plat::OptionButton>("Option1");
  EXPECT_EQ(holder.left(), 35100);
  EXPECT_EQ(holder.top(), 140);
  EXPECT_EQ(holder.backColor(), kSilver);
  EXPECT_FALSE(holder.value());
  const auto& clear = w->get<plat::CommandButton>("Command1");
  EXPECT_EQ(clear.caption(), "Clear");
  EXPECT_EQ(clear.rect(), (plat::Rect{7320, 480, 735, 375}));
  // index picks the label and dot is the number it shows; they are separate fields and must not be
  // used for each other. The labels start hidden until the Grid item shows them.
  for (const DotNumber& n : kDotNumbers) {
    const plat::Label& number = label("lt", n.index);
    EXPECT_EQ(number.caption(), std::to_string(n.dot));
    EXPECT_EQ(number.left(), n.at.x);
    EXPECT_EQ(number.top(), n.at.y);
    EXPECT_EQ(number.foreColor(), kCyan);
    EXPECT_TRUE(number.transparent());
    EXPECT_TRUE(number.autoSize());
    EXPECT_FALSE(number.visible());
  }
}

TEST_F(Window, TheLabelsStandAsDesigned) {
  // One label's expected state. rect is left, top, width, height; back counts only when
  // transparent is false; points is a double because most labels use 8.25.
  struct Row {
    const char* name;
    plat::Rect rect;
    const char* caption;
    plat::Colour fore, back;
    bool transparent, border, shown;
    plat::Align align;
    double points;
  };
  using plat::Align;
  // Both turn labels carry the same caption, and which of them is visible tells whose turn it is.
  // Label3 is the one row with shown false, since Blue opens.
  const Row rows[] = {
      {"Label1", {360, 240, 855, 255}, " Player 1:", kWhite, kBlue, false, false, true, Align::Left, 8.25},
      {"Label5", {1440, 240, 735, 495}, "0", kBlue, kPaleGrey, false, true, true, Align::Right, 18},
      {"Label4", {360, 600, 855, 255}, "Your turn", kMagenta, kPaleGrey, false, true, true, Align::Centre, 8.25},
      {"Label2", {5280, 240, 855, 255}, " Player 2:", kWhite, kRed, false, false, true, Align::Left, 8.25},
      {"Label6", {6360, 240, 735, 495}, "0", kRed, kPaleGrey, false, true, true, Align::Right, 18},
      {"Label3", {5280, 600, 855, 255}, "Your turn", kMagenta, kPaleGrey, false, true, false, Align::Centre, 8.25},
      {"Label7", {6000, 1200, 615, 255}, "From..", kWhite, 0, true, false, true, Align::Left, 8.25},
      {"Label8", {6720, 1200, 375, 255}, "      ", kWhite, 0, true, false, true, Align::Left, 8.25},
      {"Label9", {7200, 1200, 375, 255}, "to..", kWhite, 0, true, false, true, Align::Left, 8.25},
      {"Label10", {7680, 1200, 495, 255}, "", kWhite, 0, true, false, true, Align::Left, 8.25},
      {"Label20", {6840, 2040, 1095, 225}, "Last Move:", kWhite, 0, true, false, true, Align::Centre, 8.25},
      {"Label21", {6600, 2520, 1455, 225}, "", kWhite, 0, true, false, true, Align::Centre, 8.25},
      {"Label36", {240, 6120, 1695, 260}, "Game = Nurel", kBlue, kMagenta, false, true, true, Align::Centre, 8.25},
      {"Label32", {120, 6720, 2055, 255}, "BLUE:", 0x00008000, kPaleGrey, false, true, true, Align::Left, 8.25},
      {"Label29", {720, 6740, 1425, 210}, "0", kBlue, kPaleGrey, false, false, true, Align::Left, 8.25},
      {"Label33", {2400, 6720, 3495, 255}, "Click a corner dot to begin playing", kBlue, kSilver, false, true, true,
       Align::Centre, 8.25},
      {"Label31", {6120, 6720, 2100, 255}, "RED:", 0x00800080, kPaleGrey, false, true, true, Align::Left, 8.25},
      {"Label30", {6720, 6740, 1425, 210}, "0", kRust, kPaleGrey, false, false, true, Align::Left, 8.25},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const plat::Label& l = label(r.name);
    EXPECT_EQ(l.rect(), r.rect);
    EXPECT_EQ(l.caption(), r.caption);
    EXPECT_EQ(l.foreColor(), r.fore);
    // Transparent rows hold 0 as a filler for back, so comparing it would test a colour the design
    // does not state.
    if (!r.transparent) {
      EXPECT_EQ(l.backColor(), r.back);
    }
    EXPECT_EQ(l.transparent(), r.transparent);
    EXPECT_EQ(l.border(), r.border);
    EXPECT_EQ(l.visible(), r.shown);
    EXPECT_EQ(l.align(), r.align);
    EXPECT_EQ(l.font(), plat::sansBold(r.points));
  }
  // The points lie inside their boxes, and over them.
  for (auto [inner, box] : {std::pair{"Label29", "Label32"}, std::pair{"Label30", "Label31"}}) {
    // For Label29 the centre is about (1432, 6845), and Label32 spans 120 to 2175 across and 6720
    // to 6975 down, so the point is inside.
    const plat::Point c = label(inner).rect().centre();
    EXPECT_TRUE(label(box).rect().contains(c));
    const auto& order = w->children();
    // A later place in children() means nearer the front. Were the order reversed, the opaque box
    // would cover the points.
    EXPECT_GT(std::find(order.begin(), order.end(), &label(inner)), std::find(order.begin(), order.end(), &label(box)));
  }
}

// Captions are compared as whole lists, so a missing, extra or swapped item fails, separators
// ("-") included.
TEST_F(Window, TheMenuBarIsAsDesigned) {
  Captions tops;
  for (plat::MenuItem* m : w->topMenus()) {
    tops.push_back(m->caption());
    EXPECT_TRUE(m->enabled()) << m->caption();
  }
  EXPECT_EQ(tops, (Captions{"&Game", "Programs", "Games Menu", "Options", "&Display", "&Rules and Help"}));
  EXPECT_EQ(captionsOf("gg"), (Captions{"&New", "E&xit", "-", "&Pyramids", "-", "&About..."}));
  EXPECT_EQ(captionsOf("opt"), (Captions{"2D Dovrel- Dazuridu and Veziduzodo", "3D Dovrel- Squared", "3D Dovrel- The Wall",
                                         "3D Dovrel- Duderi", "4D Dovrel- Basic"}));
  EXPECT_EQ(captionsOf("zw"), (Captions{"Nurel", "Tworel"}));
  EXPECT_EQ(captionsOf("kkj"), (Captions{"&1 player", "&2 player", "&Sound"}));
  EXPECT_EQ(captionsOf("dis"), (Captions{"&Grid"}));
  EXPECT_EQ(captionsOf("hel"), (Captions{"&Rules and Help", "-", "About..."}));

  struct Key {
    const char* item;
    int fkey;
  };
  for (const Key k : {Key{"new", 5}, Key{"quit", 9}, Key{"abt", 2}, Key{"rul", 1}})
    EXPECT_EQ(item(k.item).shortcut(), plat::fkey(k.fkey)) << k.item;
  // ga and ip are item arrays and need an index, here 0; the other names pass -1 for no index. So
  // "ga" looks up item("ga", 0) and "grid" item("grid", -1).
  for (const char* none : {"howmany", "abb", "grid", "ga", "ip"}) {
    const bool array = std::string(none) == "ga" || std::string(none) == "ip";
    EXPECT_TRUE(item(none, array ? 0 : -1).shortcut().none()) << none;
  }

  // cbm counts from 1, while ga and ip below count from 0.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(item("cbm", i).checked(), i == 4) << i;
  EXPECT_TRUE(item("ga", 0).checked());
  EXPECT_FALSE(item("ga", 1).checked());
  EXPECT_TRUE(item("ip", 0).checked());
  EXPECT_FALSE(item("ip", 1).checked());
  // The check mark does not depend on visibility: this item starts checked although it is hidden.
  EXPECT_TRUE(item("snd").checked());
  EXPECT_FALSE(item("snd").visible());
  EXPECT_FALSE(item("grid").checked());
}

// ---------------------------------------------------------------- frames

// The label frames lie on the window's drawing, beneath the labels: a dark
// side left of and above a label, a light one right of and below it, each
// seen in the first pixel outside the label; the thick light pen reaches a
// pixel further.
struct Frame {
  plat::Colour left, top, right, bottom, beyondRight;
};

// Samples the middle of each side, away from the corners where dark and light meet. One pixel is
// 15 units. right() and bottom() already lie just outside the label, so they need no offset, while
// left and top step back by 15. Label1 (360, 240, 855, 255) is read at x 345, 1215 and 1230, and
// at y 225 and 495.
Frame frameRound(plat::Form& w, const plat::Label& l) {
  const plat::Rect r = l.rect();
  const plat::Point c = r.centre();
  return {w.point(r.left - 15, c.y), w.point(c.x, r.top - 15), w.point(r.right(), c.y), w.point(c.x, r.bottom()),
          w.point(r.right() + 15, c.y)};
}

TEST_F(Window, FramesRoundTheCaptionsPointsBoxesAndLastMoveLabels) {
  struct Case {
    const char* label;
    bool thick;
  };
  for (const Case c : {Case{"Label1", true}, Case{"Label2", true}, Case{"Label31", true}, Case{"Label32", true},
                       Case{"Label20", false}, Case{"Label21", false}}) {
    SCOPED_TRACE(c.label);
    const Frame f = frameRound(*w, label(c.label));
    EXPECT_EQ(f.left, kBlack);
    EXPECT_EQ(f.top, kBlack);
    EXPECT_EQ(f.right, kWhite);
    EXPECT_EQ(f.bottom, kWhite);
    // This sample tells the two pens apart: with the thin one, the second pixel out is already the
    // grey of the form.
    EXPECT_EQ(f.beyondRight, c.thick ? kWhite : kGrey);
  }
  // Nothing frames the status line, the mode or the scores.
  for (const char* name : {"Label33", "Label36", "Label5", "Label6"}) {
    SCOPED_TRACE(name);
    const Frame f = frameRound(*w, label(name));
    EXPECT_EQ(f.left, kGrey);
    EXPECT_EQ(f.right, kGrey);
    EXPECT_EQ(f.bottom, kGrey);
  }
}

// The sizes are compared first, so std::equal cannot run past the end of b. Widening the width
// before multiplying keeps the pixel count from overflowing an int.
bool same(const plat::PixelImage& a, const plat::PixelImage& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + static_cast<std::ptrdiff_t>(a.width()) * a.height(), b.data());
}

TEST_F(Window, TheFramesComeBackWhenThePlayerReturnsFromAnotherWindow) {
  // Taken before the drawing is wiped; both comparisons below use it as the reference.
  const plat::PixelImage drawn = w->surface().image();
  ASSERT_TRUE(choose("abt"));
  h.run([&] { w->cls(); });
  // Proves that the wipe took effect. Without it, the next comparison could pass on the old
  // drawing even if activation redrew nothing.
  EXPECT_FALSE(w->surface().hasDrawing());
  h.rt().post(plat::inputFor(*w, plat::InputEvent::Type::Activate));
  EXPECT_TRUE(same(w->surface().image(), drawn));
  // Drawing them again changes nothing.
  h.run([&] { w->bevels(); });
  EXPECT_TRUE(same(w->surface().image(), drawn));
}

// ---------------------------------------------------------------- menu items

TEST_F(Window, TworelIsRefusedWhileOnePlayerIsChosenFromEitherMenu) {
  h.expectBox("   Tworel is a two player game only.");
  // choose() succeeds here although the mode is refused, so its result says nothing about the
  // change; the checks, caption and mode below do.
  ASSERT_TRUE(choose("ga", 1));
  EXPECT_TRUE(item("ga", 0).checked());
  EXPECT_FALSE(item("ga", 1).checked());
  EXPECT_EQ(caption("Label36"), "Game = Nurel");
  EXPECT_EQ(w->mode(), rules::kNurel);
  // Asserted, not just expected, because the next lines index the first box.
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, plat::kAppTitle);
  EXPECT_EQ(h.boxes()[0].request.buttons, plat::Buttons::Ok);

  twoPlayers();
  EXPECT_FALSE(item("ip", 0).checked());
  ASSERT_TRUE(choose("ga", 1));
  EXPECT_TRUE(item("ga", 1).checked());
  EXPECT_FALSE(item("ga", 0).checked());
  EXPECT_EQ(caption("Label36"), "Game = Tworel");
  EXPECT_EQ(w->mode(), rules::kTworel);

  // The same rule from the other side: with Tworel running, it is the switch to one player that is
  // refused, and both ip checks stay as they were.
  h.expectBox("   Tworel is a two player game only.");
  ASSERT_TRUE(choose("ip", 0));
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_FALSE(item("ip", 0).checked());
  EXPECT_FALSE(w->onePlayer());

  // Nurel has to come back first; only then is one player accepted.
  ASSERT_TRUE(choose("ga", 0));
  EXPECT_EQ(caption("Label36"), "Game = Nurel");
  EXPECT_FALSE(item("ga", 1).checked());
  EXPECT_EQ(w->mode(), rules::kNurel);
  ASSERT_TRUE(choose("ip", 0));
  EXPECT_TRUE(w->onePlayer());
  EXPECT_FALSE(item("ip", 1).checked());
  // Still two boxes, one for each refusal: the accepted choices opened none.
  EXPECT_EQ(h.boxes().size(), 2u);
}

// One item works as a toggle, so it is chosen twice, and its check mark must agree with the labels
// after each choice.
TEST_F(Window, GridShowsTheDotNumbersAndHidesThemAgain) {
  ASSERT_TRUE(choose("grid"));
  EXPECT_TRUE(item("grid").checked());
  for (const DotNumber& n : kDotNumbers) EXPECT_TRUE(label("lt", n.index).shownOnForm()) << n.index;
  ASSERT_TRUE(choose("grid"));
  EXPECT_FALSE(item("grid").checked());
  for (const DotNumber& n : kDotNumbers) EXPECT_FALSE(label("lt", n.index).visible()) << n.index;
}

TEST_F(Window, PyramidsAsksItsQuestionAndChangesNothing) {
  h.expectBox("   There are pyramids in the center of the Tetrahedron. How many are there?");
  ASSERT_TRUE(choose("howmany"));
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, "Well?");
  EXPECT_EQ(h.boxes()[0].request.buttons, plat::Buttons::Ok);
  // Still the opening text, and Blue still to move: the question has only an Ok button and leaves
  // the game as it was.
  EXPECT_EQ(status().caption(), "Click a corner dot to begin playing");
  EXPECT_TRUE(blueTurnShown());
}

}  // namespace
}  // namespace game::duderi::testing
