#pragma once
// The start-up window: it fixes the program directory, shows the splash for
// three seconds, then the launcher panel, from which every board opens.  It
// closes for good when a board opens; Enter opens the Squared board.
#include "platform/form.h"
#include "platform/units.h"
#include "shell/switching.h"

namespace game {

class title : public plat::Form {
 public:
  static constexpr const char* kName = "title";
  explicit title(plat::Runtime& rt) : Form(rt, kName) {}

  static constexpr plat::Colour kBackColour = 0x00C0C0C0;
  static constexpr plat::Colour kHighlight = 0x0000C000;
  // The folder the program names as its own when started with "?".
  static constexpr const char* kDefaultFolder = "C:\\Program Files\\Dovrel 2006 - 2D 3D 4D";
  static constexpr plat::Twips kWidth = 7320;
  static constexpr plat::Twips kSplashHeight = 3855;
  static constexpr plat::Twips kLauncherHeight = 5310;

  // Closes this window and opens the Squared board (the Enter key).
  void gosquared();

 protected:
  void build() override;
  void onLoad() override;

 private:
  void buildSplash();
  void buildLauncher();
  void endSplash();
  void quicklaunch(int index);
  void hoverEntry(int index);
  void hoverBackground();
  void pressButton(int index);
  void offerBook();

  // The hover highlight: the entry last made green, and its own colour while
  // it shows green (the back colour when nothing is saved).
  int hoverlevel = -1;
  plat::Colour hovercolor = kBackColour;
};

}  // namespace game
