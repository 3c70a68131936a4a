// The design of the cube-net demo: the three renderings with their copies,
// guides and drawings, the click zones over the edges, the two frames of
// turn buttons, the colour boxes and the overlapping view.
#include "demos/corner_picture.h"
#include "demos/funone.h"
#include "demos/funone_drawings.h"
#include "platform/colours.h"

namespace game::demos {

using namespace cube_net;
using turns::Turn;
namespace colour = plat::colours;
using plat::Name;

namespace {

constexpr plat::Colour kBackground = colour::kGrey;

// "L3" -> the large rendering's face 3; other names are no face array.
bool faceArrayOf(const std::string& array, Rendering& r, int& face) {
  // The digit test keeps face within 1..6, the used slots of each faces_ row. N11 has three
  // characters and fails here, so that line of the oblique wire is drawn but belongs to no face
  // array.
  if (array.size() != 2 || array[1] < '1' || array[1] > '6') return false;
  switch (array[0]) {
    case 'L': r = Rendering::Large; break;
    case 'M': r = Rendering::Triangle; break;
    case 'N': r = Rendering::Oblique; break;
    default: return false;
  }
  // The character's distance from '0' is the face number: "L3" gives '3' - '0' = 3.
  face = array[1] - '0';
  return true;
}

std::size_t at(Rendering r) { return static_cast<std::size_t>(r); }

}  // namespace

// The order matters twice. The arrays must have their names before buildLines, because addLine
// files every line it can match into them; and controls added later lie above earlier ones. onLoad
// then relies on the face lines, guides and boxes made here.
void funone::build() {
  setCaption("Understanding Cubical renderings from within a 2D plane and similarites to 3D limitations of visualizing Tesseracts");
  setBackColor(kBackground);
  setPicture(cornerPicture());
  // The design's size is its client area: the diamond at the lower left
  // reaches down to 10200.
  setClientSize(kClientWidth, kClientHeight);

  for (Rendering r : kRenderings)
    for (int face = 1; face <= kFaces; ++face)
      faces_[at(r)][static_cast<std::size_t>(face)] = plat::ControlArray<plat::Line>(arrayName(r, face));
  guides_ = plat::ControlArray<plat::Line>("Line1");
  doubled_ = plat::ControlArray<plat::Line>("f");
  colourBoxes_ = plat::ControlArray<plat::CheckBox>("Check1");
  externalButtons_ = plat::ControlArray<plat::CommandButton>("Command1");
  internalButtons_ = plat::ControlArray<plat::CommandButton>("Command2");

  // Lines and captions go in before the zones, so that the transparent zones lie on top of them
  // and receive the clicks.
  buildLines();
  buildLabels();
  buildZones();
  buildFrames();
  buildBoxes();
  buildOverlappingView();
  // Above the overlapping view, which reaches under its lower right corner.
  dashesBox_ = &add<plat::CheckBox>("Check3", {.rect = {5160, 5880, 1455, 255},
                                               .caption = "Show dashes",
                                               .value = plat::CheckBox::Checked,
                                               .backColor = kBackground});
  // The box covers x 5160..6615 and y 5880..6135 while the view starts at 6000,6000, so added any
  // earlier it would lose its lower right part beneath the view.
  dashesBox_->onClick = [this] { showDashes(); };
}

// Creates one line in the given container and files it under its array and item, whichever
// container that is. Items must therefore be unique within an array across all the drawings, those
// in the overlapping view included.
plat::Line& funone::addLine(plat::Container& parent, const DrawnLine& d) {
  plat::Line& l = add<plat::Line>(parent, Name(d.array, d.index), plat::lineProps(d.at, d.colour, {d.width, d.style, d.visible}));
  Rendering r{};
  int face = 0;
  // r and face hold a result only when this succeeds. Lines named Line2, Line3 or Line4 match no
  // branch: they are drawn, but the form keeps no handle to change them later.
  if (faceArrayOf(d.array, r, face))
    faces_[at(r)][static_cast<std::size_t>(face)].add(d.index, l);
  else if (d.array == "Line1")
    guides_.add(d.index, l);
  else if (d.array == "f")
    doubled_.add(d.index, l);
  return l;
}

void funone::buildLines() {
  for (Rendering r : kRenderings)
    for (int face = 1; face <= kFaces; ++face)
      for (int line = 1; line <= kOutlineLines; ++line)
        addLine(*this, {arrayName(r, face), line, outline(r, face, line), outlineColour(r, face, line), outlineWidth(r, face, line)});
  // The copies sit in the face arrays under their own items, because doubleIt and
  // thickenWithCopies find them there by rendering, face and index.
  for (const LightBlueEdge& e : lightBlueEdges())
    for (const EdgeCopy& c : e.copies) addLine(*this, {arrayName(c.rendering, c.face), c.index, c.at, c.colour});
  // showDashes switches just these items. The diamond's dashes are Line1(0) and Line1(13) upwards,
  // so they stay visible when the box is cleared.
  for (int item = 1; item <= kGuides; ++item)
    addLine(*this, {"Line1", item, guide(item).at, guide(item).colour, 1, plat::LineStyle::Dash});
  // overlappingView is left out because its lines need the picture box as parent, which does not
  // exist yet.
  for (auto drawing : {diamond, lowerTriangle, lowerRightTriangles, triangleGuides, planeGuides, obliqueWire, doubledLines})
    for (const DrawnLine& d : drawing()) addLine(*this, d);
}

void funone::buildLabels() {
  struct Text {
    const char* caption;
    plat::Rect rect;
    plat::Colour colour;
  };
  // A row's position is its Label4 index and also picks its alignment: rows 0 to 2 are
  // left-aligned, 3 to 5 centred. The loop below counts to a fixed 6, so a new row needs that
  // bound changed too.
  const Text texts[] = {
      {"Vertical plane", {6720, 360, 1215, 255}, colour::kOchre},
      {"Horizontal plane", {6360, 2280, 975, 615}, colour::kTeal},
      {"Front to back plane", {9720, 480, 1575, 495}, colour::kDarkGreen},
      {"The 3 right triangles describing the relationship between the 3rd's ( left lower diamond square folded twice)",
       {10440, 8880, 4455, 495}, colour::kSilver},
      {"Intentionally left blank to ", {9965, 2880, 1095, 495}, colour::kCyan},
      {"show 4D on a 2D plane later, seemingly between two sides of the same wall", {9600, 3285, 1935, 615}, colour::kCyan},
  };
  // In the plain small face, in which the longer texts fit their labels.
  for (int i = 0; i < 6; ++i)
    add<plat::Label>(Name("Label4", i), {.rect = texts[i].rect,
                                         .caption = texts[i].caption,
                                         .foreColor = texts[i].colour,
                                         .transparent = true,
                                         .font = plat::Font{},
                                         .align = i >= 3 ? plat::Align::Centre : plat::Align::Left});
}

void funone::buildZones() {
  // e is captured by value, as the handler runs long after the loop has ended. The zone's index is
  // the edge number that edgeClicked expects.
  for (int e = 0; e < kEdges; ++e)
    add<plat::Label>(Name("Label3", e), {.rect = cubeEdges()[static_cast<std::size_t>(e)].largeZone, .transparent = true})
        .onClick = [this, e] { edgeClicked(e); };
  for (const TriangleZone& z : triangleZones()) {
    auto& zone = add<plat::Label>(Name("Label2", z.index), {.rect = z.rect, .transparent = true});
    // A zone without an edge gets no handler; otherwise edgeClicked would fall to its default case
    // and use kNoEdge as an index into cubeEdges.
    if (z.edge != kNoEdge) zone.onClick = [this, e = z.edge] { edgeClicked(e); };
  }
}

void funone::buildFrames() {
  auto& internal = add<plat::Frame>(Name("Frame1", 1), {.rect = {4800, 240, 1455, 1455}, .caption = "Internal", .backColor = kBackground});
  struct Button {
    int index;
    const char* caption;
    plat::Rect rect;
    const Ring* ring;
    int* counter;
    Turn turn;
  };
  // Opposite buttons share a ring and a counter and differ only in direction, so ">" followed by
  // "<" works on inturn1_ both times. Positions are relative to the frame.
  const Button internalButtons[] = {
      {1, "^", {480, 240, 375, 375}, &kInternalUpRing, &inturn2_, Turn::Forward},
      {0, "<", {120, 600, 375, 375}, &kInternalSideRing, &inturn1_, Turn::Backward},
      {2, ">", {840, 600, 375, 375}, &kInternalSideRing, &inturn1_, Turn::Forward},
      {3, "\\/", {480, 960, 375, 375}, &kInternalUpRing, &inturn2_, Turn::Backward},
  };
  for (const Button& b : internalButtons) {
    auto& button = add<plat::CommandButton>(internal, Name("Command2", b.index), {.rect = b.rect, .caption = b.caption});
    // The pointers are copied out of the row, since the table is gone when buildFrames returns;
    // the counters they point to are members of this form.
    button.onClick = [this, ring = b.ring, counter = b.counter, t = b.turn] { internalTurn(*ring, *counter, t); };
    internalButtons_.add(b.index, button);
  }

  auto& external = add<plat::Frame>(Name("Frame1", 0), {.rect = {4800, 1800, 1455, 1455}, .caption = "External", .backColor = kBackground});
  auto& back = add<plat::CommandButton>(external, Name("Command1", 4), {.rect = {120, 240, 375, 375}, .caption = "\\-"});
  back.onClick = [this] { externalTurn(Turn::Backward); };
  externalButtons_.add(4, back);
  auto& forward = add<plat::CommandButton>(external, Name("Command1", 5), {.rect = {480, 600, 375, 375}, .caption = "_/"});
  forward.onClick = [this] { externalTurn(Turn::Forward); };
  externalButtons_.add(5, forward);
  // Wider than its frame, which cuts it off.
  add<plat::Label>(external, "Label1", {.rect = {60, 1080, 2055, 255}, .caption = "Within a 2D plane     In 4D", .transparent = true});
}

void funone::buildBoxes() {
  // Reset restores widths only: colours, hidden faces and turns stay as they are.
  add<plat::CommandButton>("Command3", {.rect = {4800, 3480, 1455, 495}, .caption = "Reset"}).onClick = [this] { resetWidths(); };
  for (int face = 1; face <= kFaces; ++face) {
    // Boxes step down by 240 from 4320, so face 6 is at 4320 + 240 * 5 = 5520. The index must
    // equal the face, because showFace looks its box up by that number.
    auto& box = add<plat::CheckBox>(Name("Check1", face), {.rect = {4560, 4320 + 240 * (face - 1), 1455, 255},
                                                           .caption = faceDesign(face).box,
                                                           .value = plat::CheckBox::Checked,
                                                           .backColor = kBackground});
    box.onClick = [this, face] { showFace(face); };
    colourBoxes_.add(face, box);
  }
  doubleBox_ = &add<plat::CheckBox>("Check4", {.rect = {6000, 4800, 1455, 615}, .caption = "Double it", .backColor = kBackground});
  doubleBox_->onClick = [this] { doubleIt(); };
  add<plat::CommandButton>("Command5", {.rect = {360, 5160, 1095, 615}, .caption = "Command5"}).onClick = [this] { nudge(); };
}

void funone::buildOverlappingView() {
  // Reaches past the window's lower edge.
  overlappingView_ = &add<plat::PictureBox>("picture2", {.rect = {6000, 6000, 8895, 4935}, .backColor = kBackground});
  // These copies join the large face arrays with items from 8 up, so showFace and resetWidths,
  // which stop at kOutlineLines, leave the view unchanged.
  for (const DrawnLine& d : overlappingView()) addLine(*overlappingView_, d);
  // The button is a child of the view and disappears together with it.
  add<plat::CommandButton>(*overlappingView_, "Command4", {.rect = {7440, 240, 1095, 855}, .caption = "Hide this overlapping view"})
      .onClick = [this] { hideOverlappingView(); };
}

}  // namespace game::demos
