// The claims of the board: the human move (a click on a zone) and the
// computer's claim.  Both go from the screen position to the logical edge
// through the colours that the position's normal-view lines show now; the
// owner tables take the logical edge, the drawing stays at the position.
#include "boards/fourd/Form2.h"
#include "boards/fourd/port.h"
#include "boards/rules/engine.h"
#include "platform/runtime.h"

namespace game::fourd {

namespace {

// The claim's overlays, and their width while the computer's claim shows green.
constexpr int kPowWidth = 7;
constexpr int kSlamWidth = 6;
constexpr int kShowingPowWidth = 20;
constexpr int kShowingSlamWidth = 10;
// A claim's mark in the hint diagram.
constexpr int kHintMarkWidth = 2;

}  // namespace

void Form2::zoneClick(int zone) {
  // Every click hides the running totals, also one that claims nothing.
  ui_.totals->setVisible(false);
  if (zone < 0 || zone >= kZones) return;
  const int p = zones[static_cast<std::size_t>(zone)].position;
  if (p == 0) return;  // " Player 2:"
  if (halfLevel() && deadPosition(p)) return;
  // A thick line tells that the position is taken; the owner test below
  // refuses the claim after the player has read why.
  if (cubeLine(View::Normal, testlines[static_cast<std::size_t>(p)]).borderWidth() == kClaimedLineWidth)
    runtime().msgBox(fourdProfile().invalidMoveText);
  thickenLines(p);
  const int e = edgeAt(p);
  if (e == 0) return;  // colours that no turn makes
  markHint(e);
  if (game_.lineowner[static_cast<std::size_t>(e)] != rules::kFree) return;
  const rules::Side claimer = rules::flipTurn(*port_);
  showOverlays(p, rules::lineColourOf(claimer), kPowWidth, kSlamWidth);
  backoff();
  gridbang(e);
  game_.lineowner[static_cast<std::size_t>(e)] = game_.mover;
  checkwins();
}

void Form2::thickenLines(int position) {
  for (View v : {View::Normal, View::Inverse}) {
    const int width = v == View::Inverse && position == 1 ? kClaimedLineWidthAtOne : kClaimedLineWidth;
    for (const CubeLine& l : edgelines[static_cast<std::size_t>(position)]) cubeLine(v, l).setBorderWidth(width);
  }
}

void Form2::markClaim(int position, plat::Colour colour) {
  showOverlays(position, colour, kPowWidth, kSlamWidth);
  thickenLines(position);
}

void Form2::wipeClaimMarks() {
  for (int p = 1; p <= kPositions; ++p) {
    ui_.pow[p].setVisible(false);
    ui_.slam[p].setVisible(false);
  }
  for (View v : {View::Normal, View::Inverse})
    for (int k = 1; k <= kScreenCubes; ++k)
      for (int i = 1; i <= kCubeLines; ++i) cubeLine(v, {k, i}).setBorderWidth(1);
}

void Form2::showOverlays(int position, plat::Colour colour, int normalWidth, int inverseWidth) {
  for (View v : {View::Normal, View::Inverse}) {
    plat::Line& o = overlay(v, position);
    o.setVisible(true);
    o.setBorderColor(colour);
    o.setBorderWidth(v == View::Normal ? normalWidth : inverseWidth);
  }
}

void Form2::markHint(int edge) {
  if (edge < 1 || edge > kEdges) return;
  plat::Line& h = hintLine(edge);
  h.setBorderStyle(plat::LineStyle::Solid);
  h.setBorderWidth(kHintMarkWidth);
}

void Form2::goclick(int fdc) {
  if (fdc < 1 || fdc > kPositions) return;
  const int p = fdc;
  showOverlays(p, rules::kGreen, kShowingPowWidth, kShowingSlamWidth);
  runtime().pause(fourdProfile().computer.previewMs);
  showOverlays(p, rules::kRedLine, kPowWidth, kSlamWidth);
  // A position that shows a claim already keeps its lines as they are.
  if (cubeLine(View::Normal, testlines[static_cast<std::size_t>(p)]).borderWidth() == kClaimedLineWidth) return;
  thickenLines(p);
  markHint(edgeAt(p));
  backoff();
  if (ui_.accurate->checked()) losefour();
}

void Form2::showComputerLine(int edge, bool capture) {
  board_.posonly = 0;
  findclik(edge);
  if (!capture || port_->mode() != rules::kDovrel) return;
  // A captured cube: its last line shows green once more.
  const int p = drawnAt(edge);
  if (p == 0) return;
  plat::Line& o = ui_.pow[p];
  o.setBorderColor(rules::kGreen);
  runtime().pause(fourdProfile().computer.previewMs);
  o.setBorderColor(rules::kRedLine);
  o.setBorderWidth(kPowWidth);
}

}  // namespace game::fourd
