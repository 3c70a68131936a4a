#pragma once
// What forms, frames and picture boxes share: child controls in stacking
// order, a background, a drawing surface and cheap reads of composed pixels.
#include <vector>

#include "platform/image.h"
#include "platform/surface.h"
#include "platform/units.h"

namespace plat {

class Control;
class Form;

class Container {
 public:
  virtual ~Container() = default;

  virtual Form& ownerForm() = 0;
  // The container this one lies in, or null for a form.
  virtual Container* outer() = 0;
  // The control this container is, or null for a form.
  virtual Control* asControl() { return nullptr; }
  // Size of the client area, in the container's own twips.
  virtual Size clientSize() const = 0;
  // Where the client area starts, relative to the container's own top left
  // in its parent (a border or a frame's caption moves it).
  virtual Point clientOrigin() const { return {0, 0}; }
  virtual bool shownOnScreen() const = 0;

  // Children, bottom of the stacking order first.
  const std::vector<Control*>& children() const { return children_; }

  Colour backColor() const { return backColor_; }
  void setBackColor(Colour c);
  Colour foreColor() const { return foreColor_; }
  void setForeColor(Colour c);
  const Picture& picture() const { return picture_; }
  void setPicture(Picture p);

  // Drawing: lines and points with the current drawing width, kept until
  // cleared.  When autoRedraw is on, the drawing lies beneath the graphical
  // controls; otherwise it lies over them (never over windowed controls).
  bool autoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool v);
  int drawWidth() const { return surface_.drawWidth(); }
  void setDrawWidth(int px) { surface_.setDrawWidth(px); }
  void drawLine(Twips x1, Twips y1, Twips x2, Twips y2, Colour c);
  void drawLine(Twips x1, Twips y1, Twips x2, Twips y2) { drawLine(x1, y1, x2, y2, foreColor_); }
  void drawLine(const Segment& ends, Colour c) { drawLine(ends.from.x, ends.from.y, ends.to.x, ends.to.y, c); }
  void drawPoint(Twips x, Twips y, Colour c);
  void cls();
  const Surface& surface() const { return surface_; }

  // The colour the player sees at a point of the client area: the drawing,
  // labels and controls included.  Outside the client area: kPointOutside.
  Colour point(Twips x, Twips y);

  // The composed layers behind point(); rebuilt only after a change.  The
  // window on screen is these layers with the drawing between them.
  struct Layers {
    PixelImage under;  // background, and graphical controls when drawing lies over them
    PixelImage over;   // controls that lie over the drawing
    bool dirty = true;
    unsigned serial = 0;   // counts the compositions, so that a copy can tell it is stale
    PixelRect overBounds;  // where over holds anything
  };
  const Layers& composedLayers();
  Surface& surface() { return surface_; }
  // Counts the changes of what the container shows besides its own drawing,
  // so that a copy of its picture can tell it is stale.
  unsigned contentSerial() const { return contentSerial_; }

  // Internal: bookkeeping that controls and the runtime use.
  void addChild(Control* c);
  void removeChild(Control* c);
  void raiseChild(Control* c);
  void lowerChild(Control* c);
  void clearChildren() { children_.clear(); }
  // Something inside this container changed how it looks.
  void contentChanged();
  // The drawing of this container changed: only the containers around it
  // need to compose again.
  void drawingChanged();
  void resizeSurface();

 protected:
  Container();

 private:
  void refreshLayers();

  std::vector<Control*> children_;
  Colour backColor_ = kSysButtonFace;
  Colour foreColor_ = kSysWindowText;
  Picture picture_;
  bool autoRedraw_ = false;
  Surface surface_;
  Layers layers_;
  unsigned contentSerial_ = 0;
};

}  // namespace plat
