// The demos menu's four full-width buttons, their captions wrapping inside.
#include "demos/switcher.h"

namespace game::demos {

using plat::Name;

void switcher::build() {
  setCaption("5D bits and pieces");
  setClientSize(kClientWidth, kClientHeight);
  struct Entry {
    const char* caption;
    plat::Twips top, height;
  };
  // The position in this table is the index handed to open(), so reordering the entries changes
  // what each button opens. Each button starts 15 twips above the end of the one before, so their
  // edges overlap: the first ends at 1095 and the second starts at 1080.
  const Entry entries[] = {
      {"  Seeing 3D cubes as 2D Triangles (helpful in understanding stacked Tesseract relationships using Tetraherons "
       "as models) and rotational demo",
       0, 1095},
      {"      Simplified 4D Single Tesseract Playable Level (with external and internal rotational properties demo)  "
       "(playing it, you cannot help but see it as inverted. Both views, normal and inverted, you learn to combine and "
       "see as the same thing)",
       1080, 1095},
      {"  Multiple Stacked Tesseract Level Editor (to show visually the representation of stacked Tesseracts to each "
       "other in how they line up)  (originally was to play on up to 10 overlapping interlocking tesseracts with one "
       "cube of each overlapping another's)",
       2160, 1215},
  };
  // The index is captured by value because the loop variable is gone by the time a button is
  // clicked.
  for (int i = 0; i < 3; ++i)
    add<plat::CommandButton>(Name("Command1", i), {.rect = {0, entries[i].top, 6615, entries[i].height}, .caption = entries[i].caption})
        .onClick = [this, i] { open(i); };
  // Outside the table, since open() has no case for it.
  add<plat::CommandButton>("Command2", {.rect = {0, 3360, 6615, 495}, .caption = "Inversion"}).onClick = [this] {
    openInversion();
  };
}

}  // namespace game::demos
