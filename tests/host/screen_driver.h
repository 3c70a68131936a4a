#pragma once
// Drives the game's real host on the virtual X server the way a player
// would: clicks and keys go to the real Qt widgets, menus are chosen as the
// menu bar chooses them.  It also grabs a window from the X server and gives
// the harness's composition of the same window, for the screen tests.
#include <QImage>
#include <memory>
#include <string>

#include "platform/qt/qt_host.h"

namespace game::testing {

class ScreenDriver {
 public:
  ScreenDriver();
  ~ScreenDriver();

  plat::Runtime& rt() { return host_->runtime(); }
  plat::qt::QtHost& host() { return *host_; }

  // Opens a registered window as the program would (load, then show).
  plat::Form& open(const std::string& name);
  // Runs code as an event handler.
  void run(const std::function<void()>& action);
  // Runs a timer's tick now, as if it fell due (the splash's three seconds).
  void tick(plat::Form& f, const std::string& timer);

  // The player's input, through the real widgets.
  void click(plat::Control& c);
  void clickAt(plat::Form& f, plat::Twips x, plat::Twips y);
  void hover(plat::Control& c);
  void wheel(plat::Control& c, int notches);
  // False when the item, or a menu above it, is disabled or hidden.
  bool menu(plat::Form& f, const std::string& name, int index = -1);
  void key(plat::Form& f, Qt::Key key);
  void type(plat::TextBox& box, const std::string& text);

  // Lets the host handle everything queued and paint (real time: pauses of
  // the game take as long as they do for a player).
  void settle(int ms = 120);
  // Stops every timer of every open window, so that nothing moves while a
  // window is grabbed (the about box's stars).
  void holdStill();

  // The window's client area as the X server shows it, and as the harness
  // composes it.
  QImage screen(plat::Form& f);
  QImage composed(plat::Form& f);

 private:
  QWidget* canvasOf(plat::Form& f);
  int argc_ = 1;
  char name_[8] = "dovrel";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<plat::qt::QtHost> host_;
};

}  // namespace game::testing
