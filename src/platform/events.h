#pragma once
// The handlers that a window attaches to its controls and to itself.
#include <functional>

#include "platform/units.h"

namespace plat {

enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftState { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

struct MouseArgs {
  int button = kLeftButton;
  int shift = 0;
  Twips x = 0;  // in the control's own twips
  Twips y = 0;
};

// Key codes the runtime knows by name.  Letters and digits use their upper
// case character code.
enum Key : int {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyDelete = 46,
  kKeyF1 = 112,
  kKeyF2, kKeyF3, kKeyF4, kKeyF5, kKeyF6, kKeyF7, kKeyF8, kKeyF9, kKeyF10, kKeyF11, kKeyF12,
};

// What a control or a window can answer.  Unset handlers do nothing.
struct EventHandlers {
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(const MouseArgs&)> onMouseDown;
  std::function<void(const MouseArgs&)> onMouseMove;
  std::function<void(const MouseArgs&)> onMouseUp;
  std::function<void(int key, int shift)> onKeyDown;
  std::function<void(int& ascii)> onKeyPress;
  std::function<void()> onChange;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
};

}  // namespace plat
