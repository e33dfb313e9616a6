#pragma once
// The clickable exposure thumbnail. The exposure boxes, the presets and
// timeline docks and the batch window's series rows use it and set its
// public flags directly.

#include <QtWidgets/QLabel>

class HDRExposureLabel : public QLabel {
  Q_OBJECT

 public:
  explicit HDRExposureLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
  ~HDRExposureLabel() override = default;

  // With highlighting enabled: applies the style for `on` and keeps it.
  void setHighlighted(bool on);
  // Only the style sheet; m_bHighlighted stays.
  void applyHighlightStyle(bool on);

  // Fixed thumbnail size for the engine's screen width: 144 x 90 below
  // 2560, 179 x 116 below 3840, 229 x 153 from 3840.
  static QSize thumbnailSize(int screenWidth);

  bool m_bHighlighted = false;
  bool m_bHighlightEnabled = true;
  // A press on a highlighted label leaves it highlighted.
  bool m_bKeepHighlight = false;
  // Presses reach the base class only: no signal, no highlight change.
  bool m_bIgnoreClicks = false;
  // The highlighted border is this plus 2 pixels wide.
  int m_iBorderWidth = 2;

 signals:
  void clicked();
  void doubleClicked();
  void entered();
  void left();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
};
