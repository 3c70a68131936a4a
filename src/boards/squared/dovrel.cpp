#include "boards/squared/dovrel.h"

#include "boards/rules/engine.h"
#include "boards/squared/board_tables.h"
#include "boards/squared/squared_port.h"
#include "boards/squared/squared_profile.h"
#include "boards/squared/window_design.h"
#include "platform/paths.h"
#include "platform/runtime.h"

namespace game::squared {

dovrel::dovrel(plat::Runtime& rt)
    : Form(rt, "dovrel"), game_(squaredProfile()), port_(std::make_unique<SquaredPort>(*this)) {}

dovrel::~dovrel() = default;

void dovrel::onLoad() {
  setWidth(kWidth);
  setHeight(kHeight);
  centreOnScreen();
  get<plat::Label>("Label8").setCaption("      ");
  get<plat::ListBox>("List4").addItem("");
  for (int i = 1; i <= 90; ++i) {
    get<plat::Line>("bN", i).setVisible(false);
    get<plat::Line>("aN", i).setVisible(false);
  }
  game_.resetAtLoad(1000);
  for (int zone = 0; zone < 90; ++zone) get<plat::Label>("Label22", zone).setTransparent(true);
  start();
  for (int zone = 0; zone < 90; ++zone) {
    const plat::Rect& r = clickZones[static_cast<std::size_t>(zone)].rect;
    get<plat::Label>("Label22", zone).move(r.left, r.top);
  }
}

void dovrel::start() {
  // The slot tables are constant data of the board (board_tables.cpp).
  const std::string file = runtime().currentDirectory() + "\\" + rules::kScoreFileName;
  if (rules::readScoreFile(plat::nativePath(file), hiscores_) > 0) return;
  const char* names[] = {"MasterCube", "Supersonic", "Lister's curry", "Tempest", "Shinandoah"};
  const char* scores[] = {"62,000", "51,000", "46,000", "22,000", "19,000"};
  for (int i = 1; i <= rules::kScoreEntries; ++i) {
    hiscores_.hinames[static_cast<std::size_t>(i)] = names[i - 1];
    hiscores_.hiscores[static_cast<std::size_t>(i)] = scores[i - 1];
  }
}

void dovrel::checkwins() { rules::checkwins(*port_); }

void dovrel::nameMove(int line) {
  const BoardLine& l = linedots[static_cast<std::size_t>(line)];
  get<plat::Label>("Label8").setCaption(l.from);
  get<plat::Label>("Label10").setCaption(l.to);
  get<plat::TextBox>("Text2").setText(movecode(line));
}

void dovrel::markmov(int mrk) {
  auto& code = get<plat::TextBox>("Text2");
  code.setText("");
  nameMove(mrk);
  if (!menu("ip", 1).checked()) return;
  if (!runtime().clipboardClear()) return;
  runtime().clipboardSetText(code.text());
}

}  // namespace game::squared
