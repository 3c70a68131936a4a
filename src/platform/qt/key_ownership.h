#pragma once
// Each window answers only keys pressed while it had the keyboard.  A key
// still held when the window that took its press closes goes on sending
// events: its release, and the auto-repeat of the display server (a release
// and a press again, at the same instant, several times a second).  Without a
// guard they reach whatever window has the keyboard next: a player holding
// Return a moment too long after answering a box would also answer the box
// that opens next, and enter an empty name.
//
// The application-wide filter below remembers, for each physical key, the
// window its last fresh press reached.  A release, and a press that is an
// auto-repeat, reach only that window; elsewhere they are dropped.  A press
// is an auto-repeat when Qt says so, and also when it carries the same time
// as the key's last release: the X server stamps the two halves of a repeat
// alike, and Qt, looking for the press only among the events already read,
// often misses the first repeat's.  A fresh press always goes through and
// gives the key to the window it reached.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <unordered_map>

class QKeyEvent;

namespace plat::qt {

class KeyOwnership : public QObject {
 public:
  // Installs itself on the application; removed with the object.
  KeyOwnership();
  ~KeyOwnership() override;

  // Whether the key event may reach the window (the top-level widget) it is
  // delivered in.  Judging the same event again, as it propagates from a
  // widget to its parents, gives the same answer.
  bool admits(const QKeyEvent& e, QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Key {
    QPointer<QWidget> window;    // where its last fresh press went; null once that window is gone
    unsigned long released = 0;  // the time of its last release (0: none known)
  };
  static std::uint64_t idOf(const QKeyEvent& e);
  std::unordered_map<std::uint64_t, Key> keys_;
};

}  // namespace plat::qt
