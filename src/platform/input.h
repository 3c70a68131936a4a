#pragma once
// Input as the runtime queues it: what the player did, and where.
#include <string>

#include "platform/units.h"

namespace plat {

class Control;
class Form;
class MenuItem;

struct InputEvent {
  enum class Type {
    MouseDown,
    MouseUp,
    MouseMove,
    Key,       // key with its character, if it types one
    Menu,      // a menu item chosen
    Close,     // the close box
    Text,      // the player edited a text box
    ListPick,  // the player picked a list box item
    Activate,  // the player turned to this window
    Paint,     // the window was exposed
    Resize,    // the player resized the window (outer size in size)
    Wheel,     // the mouse wheel at a point: index notches, positive towards the player
  };
  Type type = Type::MouseMove;
  Form* form = nullptr;
  int generation = 0;
  Point at;  // client twips for mouse input
  int button = 0;
  int shift = 0;
  int key = 0;
  int ascii = 0;
  MenuItem* menu = nullptr;
  Control* control = nullptr;
  std::string text;
  int index = -1;
  Size size;
};

// The key that types a character on the classic keyboard, and the shift it
// needs: a letter is its upper-case key ("x" is key 88, never F9), a digit
// its own, punctuation its key of the US layout (";" 186 ... "'" 222, "(" is
// 9 with shift).  Key 0 for a character that no key types.
struct KeyStroke {
  int key = 0;
  int shift = 0;
};
KeyStroke keyOfCharacter(char c);

// An input event for a window as it is loaded now, or for one load of it.
InputEvent inputFor(Form& f, InputEvent::Type type);
InputEvent inputFor(Form& f, int generation, InputEvent::Type type);

}  // namespace plat
