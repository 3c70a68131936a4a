#pragma once
// The Qt window of one form: a menu bar built from the form's menus and a
// canvas that paints the form's model and turns mouse and keys into input.
// Text boxes and list boxes are real Qt widgets over their painted place.
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <map>

#include "platform/form.h"

class QMenuBar;
class QMenu;

namespace plat::qt {

class QtHost;
class Canvas;

class FormWindow : public QWidget {
 public:
  FormWindow(QtHost& host, Form& form);
  ~FormWindow() override;

  Form& form() { return form_; }
  void sync();
  void markMenusDirty() { menusDirty_ = true; }
  // The form's look changed: the next sync repaints it.
  void markDirty() { dirty_ = true; }
  void repaintNow();
  void dropWidgets();
  void applyFocus();
  int menuBarHeight() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Paints the canvas at most once a frame: a window that changes every
  // millisecond (the about box's stars) is shown at the display's pace.
  void requestPaint();
  void rebuildMenus();
  void addItems(QMenu* menu, MenuItem& parent);
  void syncGeometry();
  void syncWidgets();
  QWidget* makeRealWidget(Control& c);
  void placeRealWidget(Control& c, QWidget* w);
  QRect visibleRectOf(Control& c, QRect full) const;

  QtHost& host_;
  Form& form_;
  QMenuBar* menuBar_;
  Canvas* canvas_;
  bool menusDirty_ = true;
  bool dirty_ = true;
  bool flagsAsked_ = false;
  Qt::WindowFlags askedFlags_;
  QElapsedTimer sincePaint_;
  QTimer paintTimer_;
  bool syncingGeometry_ = false;
  bool posApplied_ = false;
  QPoint appliedPos_;
  int widgetsGeneration_ = -1;
  std::map<Control*, QWidget*> real_;
};

}  // namespace plat::qt
