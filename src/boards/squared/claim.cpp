// Claiming a line: by a click on its zone, by a typed move code with
// "Enter", or by a code pasted from the clipboard; and the explanation of
// play between two machines.
#include "boards/rules/claim.h"
#include "boards/squared/dovrel.h"
#include "boards/squared/layout.h"
#include "boards/squared/tables.h"
#include "platform/runtime.h"

namespace game::squared {

void dovrel::zoneClick(int zone) {
  closeSidePanels();
  const int line = clickZones[static_cast<std::size_t>(zone)].line;
  if (line == 0) return;
  claim(line, true);
}

// The claim of the side to move.  A clicked claim names its move and, in
// two-player play, puts its code on the clipboard; a typed or pasted one
// leaves the name holders and the clipboard alone.
void dovrel::claim(int line, bool clicked) {
  rules::claimLine(port_, line, [&](rules::Side) {
    anpaint(line);
    if (clicked) markmov(line);
    shared_.moveEntry.fromName->setCaption("");
  });
}

void dovrel::enterMove() {
  // Only an exact code counts: same length, same characters, same case.
  const std::string typed = shared_.moveEntry.box->text();
  for (int line = 1; line <= kLines; ++line)
    if (typed == movecode(line)) {
      claim(line, false);
      return;
    }
}

void dovrel::pasteMove() {
  plat::TextBox& box = *shared_.moveEntry.box;
  box.setText("");
  box.setText(runtime().clipboardText().value_or(""));
  enterMove();
}

void dovrel::explainPlay() {
  runtime().msgBox(
      "   This is not a network version, but you can still play against anyone anywhere in the world: over the "
      "Internet through chat and instant messaging services, or just over the phone. Each player writes or tells "
      "the other their last move and, with the help of the grid, enters the other player's moves.");
  runtime().msgBox(
      "   When in two player mode, the program automatically copies your last move to the clipboard, all you need "
      "to do is paste the move into your instant messaging program and click 'Send'. For the other player's moves "
      "when you recieve them, all you need to do is type it as you see it or copy it to the clipboard (select the "
      "text, right click it, and then select 'Copy') and now you can use the new single click 'paste and make move' "
      "button from within this program to add their moves.");
}

}  // namespace game::squared
