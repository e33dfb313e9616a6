#pragma once
// The panorama viewer: the current result taken as an equirectangular
// 360-degree picture, shown through a perspective view that the user turns
// by dragging, zooms with the wheel or lets turn by itself (the tour).
// Frames come from MP_UI_DrawPanoramaView into the engine's scratch buffer;
// a timer, alive only while the viewer is shown and there is an image,
// redraws at an interval measured from the frame time and draws nothing
// while the view is still. The invert flags of the drag are kept per user
// in "panorama.ini" in the data folder.

#include <QtCore/QPoint>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include "kit/dock_dialog_base.h"
#include "modules/viewers/panorama_motion.h"

class QPushButton;
class QTimer;
namespace GUI {
class CPushButton;
}

// The view area: a drag emits the distance from the press point, a wheel
// step its delta (not while the left button is held).
class panoviewQScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit panoviewQScrollArea(QWidget *parent) : QScrollArea(parent) {}

 signals:
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

 private:
  QPoint m_Press;
};

// The picture: the frame replaces what lies under it, scaled to the label.
class panoviewQLabel : public QLabel {
  Q_OBJECT
 public:
  explicit panoviewQLabel(QWidget *parent) : QLabel(parent) {}
  float frameTime = 1000.0f;  // ms the last drawn frame took

 protected:
  void paintEvent(QPaintEvent *event) override;
};

class HDRPanoramaView : public HDRInfoDialog {
  Q_OBJECT
 public:
  explicit HDRPanoramaView(QWidget *parent);

  QSize viewSize() const { return QSize(m_iViewW, m_iViewH); }
  const PanoramaMotion &motion() const { return m_Motion; }
  // The refresh timer; null while the viewer is hidden or has no image.
  QTimer *timer() const { return m_pTimer; }
  float timerInterval() const { return m_fInterval; }
  bool invertVertical() const { return m_bInvertVertical; }
  bool invertHorizontal() const { return m_bInvertHorizontal; }
  panoviewQScrollArea *viewArea() const { return m_pArea; }
  panoviewQLabel *picture() const { return m_pPicture; }
  QPushButton *tourButton() const { return m_pTourButton; }
  GUI::CPushButton *invertVerticalButton() const { return m_pInvertVertical; }
  GUI::CPushButton *invertHorizontalButton() const { return m_pInvertHorizontal; }

 public slots:
  // One frame tick; true when a frame was drawn.
  bool calcView();
  void resetClicked();
  void mouseVertikalInvertClicked();
  void mouseHorizontalInvertClicked();
  void autoClicked();
  void exitClicked() { close(); }
  void wheelZoom(qint32 delta);
  void cursorDrag(qint32 dx, qint32 dy);
  void done(int result) override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QString settingsPath() const;
  void readMouseSettings();
  void writeMouseSettings();
  void stopTimer();

  panoviewQScrollArea *m_pArea = nullptr;
  panoviewQLabel *m_pPicture = nullptr;
  QPushButton *m_pResetButton = nullptr;
  GUI::CPushButton *m_pInvertVertical = nullptr;
  GUI::CPushButton *m_pInvertHorizontal = nullptr;
  QPushButton *m_pTourButton = nullptr;
  QPushButton *m_pExitButton = nullptr;
  QTimer *m_pTimer = nullptr;
  int m_iViewW = 64, m_iViewH = 32;
  PanoramaMotion m_Motion;
  bool m_bInvertVertical = false, m_bInvertHorizontal = false;
  float m_fInterval = 1.0f;
};
