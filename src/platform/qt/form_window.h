#pragma once
// The Qt window of one form: a menu bar built from the form's menus and a
// canvas that shows the form as the runtime composes it (the layers behind
// its pixel reads, with its drawing between them) and turns mouse and keys
// into input.  Text boxes are also real line edits over their painted place,
// for typing; each is masked to the part of it that the runtime's stacking
// and containers leave visible.  List boxes are painted and scrolled by the
// runtime like every other control.
#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <map>

#include "platform/form.h"

class QMenuBar;
class QMenu;

namespace plat::qt {

class QtHost;
class Canvas;
class TextBoxEdit;

class FormWindow : public QWidget {
 public:
  FormWindow(QtHost& host, Form& form);
  ~FormWindow() override;

  Form& form() { return form_; }
  // Brings the window up to date with the form (only what changed).
  void sync();
  void markMenusDirty() { menusDirty_ = true; }
  // The form's look changed: the next sync places the widgets again and
  // repaints the window.
  void markDirty() { dirty_ = true; }
  // Only the form's drawing changed: its damage is repainted at the next
  // frame, nothing else; a run of ticks that draws is one frame.
  void markDrawn();
  void repaintNow();
  void dropWidgets();
  void applyFocus();
  int menuBarHeight() const;
  QWidget* canvas() const;

  // The part of a control that shows on screen, in the canvas's pixels:
  // its rectangle, clipped by every container around it, less every
  // windowed control that lies above it.
  static QRegion visibleRegionOf(Control& c);

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Paints at most once a frame: a window that changes every millisecond
  // (the about box's stars) is shown at the display's pace.
  void scheduleFrame();
  void paintFrame();
  void rebuildMenus();
  void addItems(QMenu* menu, MenuItem& parent);
  void syncGeometry();
  void syncWidgets();

  QtHost& host_;
  Form& form_;
  QMenuBar* menuBar_;
  Canvas* canvas_;
  bool menusDirty_ = true;
  bool dirty_ = true;
  bool fullPaint_ = true;
  bool drawnPending_ = false;
  bool flagsAsked_ = false;
  Qt::WindowFlags askedFlags_;
  QElapsedTimer sincePaint_;
  QTimer frameTimer_;
  bool syncingGeometry_ = false;
  bool posApplied_ = false;
  QPoint appliedPos_;
  int widgetsGeneration_ = -1;
  std::map<Control*, TextBoxEdit*> edits_;
  Damage damage_;  // taken from the form's drawing at each frame
};

}  // namespace plat::qt
