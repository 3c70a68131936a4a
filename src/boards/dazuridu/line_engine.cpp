// The after-move engine of the line games, the Sudden Death items and the
// clock's tick.
#include "boards/dazuridu/form1.h"

namespace dovrel::dazuridu {

namespace {

constexpr int kSuddenDeathMs[] = {0, 0, 120000, 90000, 60000, 30000, 20000, 15000, 10000, 6000, 4000, 3000, 2000};

}  // namespace

void Form1::checkwins() {
  lockMenus();
  clock_->setRunning(false);
}

void Form1::suddenDeathItem(int index) {
  for (int i = 1; i <= 12; ++i) menu("sd", i).setChecked(i == index);
  if (index == 1) {
    // No limit: the time stays, and a clock that runs stops.
    clock_->setRunning(false);
    return;
  }
  game_.sdtime = kSuddenDeathMs[index];
}

void Form1::armClock() {
  if (menu("sd", 1).checked() || !onePlayer()) return;
  game_.sdleft = game_.sdtime;
  clock_->setRunning(false);
  clock_->setRunning(true);
}

void Form1::clockTick() {
  game_.sdleft -= 100;
  timeBar_->setLeft(timeFrame_->width() * game_.sdleft / game_.sdtime);
  if (game_.sdleft < 0) {
    clock_->setRunning(false);
    runtime().msgBox("You lose.");
    runtime().endProgram();
  }
}

}  // namespace dovrel::dazuridu
