// The after-move engine on this board: the shared rules' run (engine.h) with
// the board's own steps (port.h), the completion flash at the positions where
// a box's edges are drawn now, and the edge finder.
#include "boards/fourd/Form2.h"
#include "boards/fourd/port.h"
#include "boards/rules/engine.h"
#include "platform/runtime.h"

namespace game::fourd {

void Form2::checkwins() { rules::checkwins(*port_); }

void Form2::clearHints() {
  if (!shared_.cheat->checked()) quecheat();
}

// ---------------------------------------------------------------- the flash

void Form2::flashBox(int k) {
  const int mode = port_->mode();
  const rules::SlotTable& boxes = fourdProfile().boxesFor(mode);
  // Where the box's edges are drawn now: always through the finder, so
  // that a turned view and the half level flash the right overlays.
  for (int i = 1; i <= boxes.boxsize(); ++i) game_.flashlines[static_cast<std::size_t>(i)] = drawnAt(boxes.line(i, k));
  for (int i = 1; i <= boxes.boxsize(); ++i) {
    const int p = game_.flashlines[static_cast<std::size_t>(i)];
    game_.flashcolors[static_cast<std::size_t>(i)] = p ? ui_.pow[p].borderColor() : 0;
  }
  rules::blink(runtime(), fourdProfile().flashFor(mode), [&] { flashon(k); }, [&] { flashoff(k); });
  if (ui_.accurate->checked()) losefour();
}

// A slot whose edge was found nowhere (no turn leaves one) blinks nothing.
void Form2::flashon(int k) {
  const rules::SlotTable& boxes = fourdProfile().boxesFor(port_->mode());
  for (int i = 1; i <= boxes.boxsize(); ++i)
    if (const int p = game_.flashlines[static_cast<std::size_t>(i)]) {
      ui_.pow[p].setBorderColor(rules::kGreen);
      ui_.slam[p].setBorderColor(rules::kGreen);
    }
  // Under Cheat the hint lines of the box's edges blink too; in Dovrel the
  // twelve of the cube.
  if (!shared_.cheat->checked()) return;
  for (int i = 1; i <= boxes.boxsize(); ++i) {
    const int e = boxes.line(i, k);
    hintLine(e).setBorderColor(hintFlashColourOf(e));
  }
}

void Form2::flashoff(int k) {
  const rules::SlotTable& boxes = fourdProfile().boxesFor(port_->mode());
  for (int i = 1; i <= boxes.boxsize(); ++i)
    if (const int p = game_.flashlines[static_cast<std::size_t>(i)]) {
      ui_.pow[p].setBorderColor(game_.flashcolors[static_cast<std::size_t>(i)]);
      ui_.slam[p].setBorderColor(game_.flashcolors[static_cast<std::size_t>(i)]);
    }
  if (!shared_.cheat->checked()) return;
  for (int i = 1; i <= boxes.boxsize(); ++i) {
    const int e = boxes.line(i, k);
    hintLine(e).setBorderColor(hintColourOf(e));
  }
}

// ---------------------------------------------------------------- the edge finder

ShownColours Form2::shownAt(int position) const {
  const auto colour = [this](const CubeLine& l) {
    return ui_.L[static_cast<std::size_t>(l.cube)][static_cast<std::size_t>(l.index)]->borderColor();
  };
  const auto& lines = edgelines[static_cast<std::size_t>(position)];
  return {colour(lines[0]), colour(lines[1]), colour(lines[2])};
}

int Form2::edgeAt(int position) const { return edgeShownBy(shownAt(position)); }

bool Form2::halfLevel() const { return ui_.halfLevel->checked(); }

void Form2::findclik(int fdc, int adc, int bdc, int cdc) {
  ShownView view;
  for (int p = 1; p <= kPositions; ++p) view[static_cast<std::size_t>(p)] = shownAt(p);
  const FoundPositions found = findPositions(view, {fdc, adc, bdc, cdc});
  if (board_.posonly == 0 && found.count == 1) {
    goclick(found.slot[1]);
    return;
  }
  board_.foundpos = found.last();
}

int Form2::drawnAt(int edge) {
  board_.posonly = 1;
  findclik(edge);
  board_.posonly = 0;
  return board_.foundpos;
}

}  // namespace game::fourd
