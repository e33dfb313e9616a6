#pragma once
// The interface style colour window: the user picks the colour the whole
// interface style is derived from in a colour field (dark or bright
// palette) and the rounded-design flag. Only "Übernehmen" commits the picked
// values; discarding, Escape or closing leave what setStyle gave.

#include <QtWidgets/QLabel>

#include "kit/dock_dialog_base.h"

class QCheckBox;
class QPushButton;

// A label that reports presses and drags as fractions of its size, held to
// 0.001 .. 0.999.
class HDRStyleColorLabel : public QLabel {
  Q_OBJECT
 public:
  explicit HDRStyleColorLabel(QWidget *parent) : QLabel(parent) {}

 signals:
  void valueSelected(float x, float y);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

 private:
  void report(const QPointF &at);
};

class HDRStyleSelectWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  explicit HDRStyleSelectWindow(QWidget *parent);

  // The values a run starts from (committed and picked alike).
  void setStyle(int colour, bool border);
  // The committed values, read by the caller after the run.
  int styleColor() const { return m_iStyleColor; }
  bool styleBorder() const { return m_bStyleBorder; }

  int pickedColor() const { return m_iPickedColor; }
  bool pickedBorder() const { return m_bPickedBorder; }
  float markerX() const { return m_fMarkerX; }
  float markerY() const { return m_fMarkerY; }
  HDRStyleColorLabel *colorField() const { return m_pField; }
  HDRStyleColorLabel *swatch() const { return m_pSwatch; }
  QCheckBox *brightBox() const { return m_pBright; }
  QCheckBox *roundedBox() const { return m_pRounded; }

  // Whether a colour shows the bright palette: R + G + B of at least 384.
  static bool UsesBrightPalette(int colour);

 public slots:
  void styleColorSelected(float x, float y);
  void brightCheckBoxClicked();
  void borderCheckBoxClicked();
  void discardClicked() { close(); }
  void confirmClicked();
  void done(int result) override { QDialog::done(result); }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void updatePreview(float x, float y);

  int m_iStyleColor = 0x5F5F5F;
  bool m_bStyleBorder = false;
  int m_iPickedColor = 0x5F5F5F;
  bool m_bPickedBorder = false;
  float m_fMarkerX = 0.5f, m_fMarkerY = 0.5f;
  HDRStyleColorLabel *m_pField = nullptr;
  HDRStyleColorLabel *m_pSwatch = nullptr;
  QCheckBox *m_pRounded = nullptr;
  QCheckBox *m_pBright = nullptr;
  QPushButton *m_pDiscard = nullptr;
  QPushButton *m_pAccept = nullptr;
  QSize m_FieldSize, m_SwatchSize;
};
