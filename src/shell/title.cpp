#include "shell/title.h"

namespace dovrel {

void title::build() {
  setCaption("Dovrel 2006 - 2D 3D 4D");
  setBorderStyle(plat::BorderStyle::FixedSingle);
  setBackColor(0x00C0C0C0);
  setBounds(0, 0, 7320, 3855);
  centreOnScreen();
  add<plat::Label>("Label1", {.rect = {240, 240, 6000, 495},
                               .caption = "Dovrel 2006 - 2D 3D 4D",
                               .foreColor = 0x00FF0000,
                               .transparent = true,
                               .font = plat::sansBold(13.5)});
}

}  // namespace dovrel
