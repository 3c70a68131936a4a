#pragma once
// Which control takes the mouse at a point of a window.
#include "platform/units.h"

namespace plat {

class Container;
class Control;
class Form;

struct Hit {
  Control* control = nullptr;      // null: the container itself, or nothing
  Container* container = nullptr;  // the container hit when control is null
  Point local;                     // the point in the control's (or container's) own twips
  bool absorbed = false;           // a disabled windowed control swallowed it
};

// Windowed controls lie above graphical ones; within each, the higher in the
// stacking order wins.  Hidden controls, focus holders, lines and shapes take
// nothing, and a container's children are clipped to its client area.
Hit hitTest(Form& form, Point clientPoint);

// The place of a control's top left in its form's client twips.
Point formPointOf(const Control& c);
Point formPointOf(Container& c);

}  // namespace plat
