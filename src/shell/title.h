#pragma once
// The start-up window: it fixes the program directory, shows the splash for
// three seconds, then the launcher panel, from which every board opens.  It
// closes for good when a board opens; Enter opens the Squared board.
//
//   title_design.cpp  the controls of the design, each with its handlers
//   title.cpp         the load routine, the splash's end, the launcher's
//                     entries and buttons
//   level_list.h      the launcher's entries and what each opens
//   launcher_texts.h  the boxes the launcher shows
//   title_drawing.h   the lines of the frame and the splash
//   artwork.h         the pictures, drawn at every load
#include "platform/colours.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/units.h"
#include "shell/switching.h"

namespace game {

class title : public plat::Form {
 public:
  static constexpr const char* kName = "title";
  explicit title(plat::Runtime& rt) : Form(rt, kName) {}

  static constexpr plat::Colour kBackColour = plat::colours::kSilver;
  static constexpr plat::Colour kHighlight = plat::colours::kDarkGreen;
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
  // title_design.cpp
  void buildSplash();
  void buildLauncher();

  // title.cpp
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

  // ---- controls, filled by build() at every load
  plat::Image* background_ = nullptr;          // Image3, the window's picture
  plat::PictureBox* launcher_ = nullptr;       // Picture1, beneath the splash
  plat::Image* launcherBackground_ = nullptr;  // Image4, the launcher's copy of the picture
  plat::ControlArray<plat::Label> entries_;    // Label11(0..18), the level list
  plat::OptionButton* idleOption_ = nullptr;   // Option2, selected after every press
  plat::PictureBox* splash_ = nullptr;         // Picture2
  plat::Timer* splashTimer_ = nullptr;         // Timer2, the splash's three seconds
};

}  // namespace game
