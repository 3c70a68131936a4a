#pragma once
// The 4D board's constant tables.
//
// Two numberings live here and are never mixed:
//   logical edges 1..32, faces 1..24 and cubes 1..8 of the tesseract: what is
//   owned, scored and chosen;
//   screen edge positions 1..32 and screen cubes 1..8: where the lines, the
//   overlays and the click zones are.
// A logical edge is known on the screen only by the colours of its three
// cubes; at the home orientation logical edge e is drawn at position e.
#include <array>
#include <initializer_list>

#include "platform/colours.h"
#include "platform/units.h"
#include "turns/ring_turn.h"

namespace game::fourd {

inline constexpr int kEdges = 32;
inline constexpr int kFaces = 24;
inline constexpr int kCubes = 8;
inline constexpr int kPositions = 32;
inline constexpr int kScreenCubes = 8;
inline constexpr int kCubeLines = 12;  // lines of one screen cube in one view
inline constexpr int kCorners = 16;
inline constexpr int kZones = 51;  // Label2(0..50)
inline constexpr int kPlayerTwoZone = 41;

// ---------------------------------------------------------------- colours

// The eight cube colours as the lines store them.  Black is the window-text
// system colour itself, compared as that value and resolved only when painted.
namespace hues {
inline constexpr plat::Colour kYellow = plat::colours::kYellow;
inline constexpr plat::Colour kRed = plat::colours::kRed;
inline constexpr plat::Colour kMagenta = plat::colours::kMagenta;
inline constexpr plat::Colour kBlue = plat::colours::kBlue;
inline constexpr plat::Colour kGreen = plat::colours::kGreen;
inline constexpr plat::Colour kWhite = plat::colours::kWhite;
inline constexpr plat::Colour kLightBlue = plat::colours::kCyan;
inline constexpr plat::Colour kBlack = plat::kSysWindowText;
// The design's own darker shades of two cubes in the inverse view and the
// hint diagrams.
inline constexpr plat::Colour kDarkRed = plat::colours::kDarkRed;
inline constexpr plat::Colour kPureBlack = plat::colours::kBlack;
}  // namespace hues

// ---------------------------------------------------------------- logical board

// The fixed colour of each cube, 1..8 (entry 0 unused).
extern const std::array<plat::Colour, kCubes + 1> cubeColours;

// `faceedges`: the four logical edges of each face, by slot.
extern const std::array<std::array<int, 4>, kFaces> faceedges;
// `cubeedges`: the twelve logical edges of each cube, by slot.
extern const std::array<std::array<int, 12>, kCubes> cubeedges;

// `edgecolors`: the colours of the three cubes of each logical edge, 1..32, in
// the order in which the edge finder takes them.
extern const std::array<std::array<plat::Colour, 3>, kEdges + 1> edgecolors;

// ---------------------------------------------------------------- screen model

// `homecolors` as the design gives it: the colour of every line of screen
// cube k in the normal view at the home orientation.
extern const std::array<plat::Colour, kScreenCubes + 1> homeColours;

// The screen cube that draws a colour at home; 0 for no cube colour.
int homeCubeOf(plat::Colour c);

// A line of a screen cube: Lk(index) in the normal view, mk(index) in the
// inverse view.
struct CubeLine {
  int cube;   // 1..8
  int index;  // 1..12
  friend bool operator==(const CubeLine&, const CubeLine&) = default;
};

// `edgelines`: the three cube lines that draw each position, 1..32, in both
// views (the inverse view uses the same cube and index).
extern const std::array<std::array<CubeLine, 3>, kPositions + 1> edgelines;

// `testline`: the one normal-view line of each position whose width tells
// that the position shows a claim; one of its three `edgelines`.
extern const std::array<CubeLine, kPositions + 1> testlines;
// The width of a claimed position's cube lines, by which its `testline`
// tells the claim; position 1's inverse-view lines are a little thinner.
inline constexpr int kClaimedLineWidth = 4;
inline constexpr int kClaimedLineWidthAtOne = 3;

// Whether one of a position's three lines belongs to the screen cube.
bool drawnBy(int position, int screenCube);

// The position a cube line draws.
int positionOf(CubeLine line);

// The design colour of an inverse-view line: the home colour, but for the
// darker red and the pure black of a few lines.
plat::Colour inverseDesignColour(CubeLine line);

// ---------------------------------------------------------------- corners

enum class View { Normal, Inverse };

// A corner of the drawing, named by the four positions that meet there, with
// its place in each view (twips of the window's client area).  Position p
// runs between the two corners whose lists hold it.
struct Corner {
  std::array<int, 4> positions;
  plat::Point normal;
  plat::Point inverse;
  plat::Point at(View v) const { return v == View::Normal ? normal : inverse; }
};
extern const std::array<Corner, kCorners> corners;

// The two corners (indexes into `corners`) of a position.
std::array<int, 2> cornersOf(int position);

// Whether all three screen cubes of a position lie among the given ones.
bool positionWithin(int position, std::initializer_list<int> screenCubes);

// The far side that the accurate 4D view hides: the positions whose three
// screen cubes all lie among 3, 4, 5 and 8 (normal view) or among 1, 2, 6 and
// 7 (inverse view).
extern const std::array<int, 4> farSideNormal;
extern const std::array<int, 4> farSideInverse;

// ---------------------------------------------------------------- hint diagrams

// A line of the hint diagrams: triangle k's line 1..3 (`a`k in the left
// diagram, `b`k in the right one), or line 1..4 of `Line1` or `Line2`.
enum class HintFigure { Triangle, Line1, Line2 };
struct HintLine {
  HintFigure figure;
  int number;  // the triangle 1..8; 0 for Line1 and Line2
  int index;
  friend bool operator==(const HintLine&, const HintLine&) = default;
};

// The lines of a triangle and of a figure.
inline constexpr int kTriangleLines = 3;
inline constexpr int kFigureLines = 4;

// The colour boxes Check1(1..10): one for each screen cube, then "Mysterious
// 2" and "Mysterious 1", which show the figures `Line1` and `Line2`.
inline constexpr int kColourBoxes = 10;
inline constexpr int kMysterious2 = 9;
inline constexpr int kMysterious1 = 10;

// The position each hint line stands for, and its own colour.
extern const std::array<std::array<int, 3>, kScreenCubes + 1> trianglePositions;  // a1..a8, lines 1..3
extern const std::array<int, 5> line1Positions;                                 // Line1(1..4)
extern const std::array<int, 5> line2Positions;                                 // Line2(1..4)
plat::Colour triangleColour(int triangle);
extern const std::array<plat::Colour, 5> line1Colours;
extern const std::array<plat::Colour, 5> line2Colours;

// `hintlines`: the hint line of each position.
HintLine hintLineOf(int position);
// The own colour of a position's hint line, and the colour it takes in a
// completion flash: green, or yellow for the lines that are green already.
plat::Colour hintColourOf(int position);
plat::Colour hintFlashColourOf(int position);

// ---------------------------------------------------------------- view turns

// The two frames of turn buttons: "External" turns within 3D, "Internal" in 4D.
enum class TurnFrame { External, Internal };

// A ring of four screen cubes that a pair of turn buttons turns a quarter at
// a time.  Slots 1 and 3, and 2 and 4, hold opposite cubes, so each quarter
// turn is one of the tesseract itself.  The ring's counter is `exturn`n or
// `inturn`n of its frame, 0..3, 0 at home.
struct Ring {
  TurnFrame frame;
  int counter;  // n of `exturn`n / `inturn`n, 1..3
  std::array<int, 4> cubes;
};
inline constexpr int kRingCount = 6;
extern const std::array<Ring, kRingCount> turnRings;  // exturn1..3, inturn1..3

// A button of the two frames: the ring it turns (-1: none, the two clipped
// buttons of the "In 4D" column) and its step, +1 or -1.
struct TurnButton {
  TurnFrame frame;
  int index;  // Command1(index) External, Command2(index) Internal
  int ring;   // index into turnRings, or -1
  int step;
};
inline constexpr int kExternalButtons = 8;  // Command1(0..7)
inline constexpr int kTurningExternalButtons = 6;  // Command1(0..5): all but the two clipped ones
inline constexpr int kInternalButtons = 6;  // Command2(0..5)
extern const std::array<TurnButton, kExternalButtons + kInternalButtons> turnButtons;
// The button by frame and index; null for an index the frame lacks.
const TurnButton* turnButtonOf(TurnFrame frame, int index);

// The rings turn as the demos' rings do (turns/ring_turn.h), a step of +1
// forward and -1 backward, the ring's slots 0..3 its positions 1 to 4.
turns::Turn turnOf(int step);
// A counter after a step, as the value 1..4 that picks the colours (4 is
// home again and is kept as 0).
int steppedCounter(int counter, int step);
// The screen cube whose home colour ring slot k (0..3) shows with the counter
// at c: slot k shows the home colour of slot (k + c) mod 4.
int cubeShownAt(const Ring& ring, int slot, int counter);
// The screen cube whose line 1 gives the visibility that the ring's last
// slot in the step's direction takes (slot 1 on +1, slot 4 on -1).
int savedVisibilityCube(const Ring& ring, int step);

// ---------------------------------------------------------------- half level

// "1/2 Level" hides screen cubes 1, 2, 7 and 8.  The positions drawn by
// those cubes alone take no click, and the logical edges of the yellow, red,
// light-blue and black cubes alone are out of play: at home they are the
// same four numbers.
inline constexpr std::array<int, 4> kHalfLevelCubes = {1, 2, 7, 8};
inline constexpr std::array<int, 4> kDeadPositions = {1, 4, 6, 26};
inline constexpr std::array<int, 4> kDeadEdges = {1, 4, 6, 26};
bool deadPosition(int position);
bool deadEdge(int edge);

// ---------------------------------------------------------------- click zones

// The click zones `Label2`(0..50) as the load routine leaves them, each over
// the lines of the position it claims (`zonepos`); zone 41 is the " Player 2:"
// caption and claims nothing.
struct Zone {
  plat::Rect rect;
  int position;  // 0 for zone 41
};
extern const std::array<Zone, kZones> zones;

// The zones whose places the load routine sets; the others keep the design's.
bool placedByLoad(int zone);

// The stacking order of the zones, topmost first.
extern const std::array<int, kZones> zoneStacking;

}  // namespace game::fourd
