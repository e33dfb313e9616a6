#pragma once
// Stand-in for the parameter picker of the finishing assistants until that
// subsystem exists: it keeps the picker's 256 current and 256 default values
// (128 points) and shows the leading values of its kind as spin boxes, so a
// parameter page can be used: a position as x, y; a line as its two points;
// a colour as red, green, blue; a curve as the heights of its six support
// points. A user change emits valueUpdated(). The geometry kind shows
// nothing of its own (its sets are edited by the geometry painter).

#include <QtCore/QString>
#include <QtWidgets/QGroupBox>

#include <array>

class CExposureSeries;
class CPostProcessing;
class QDoubleSpinBox;

class HDRPositionPicker : public QGroupBox {
  Q_OBJECT
 public:
  enum EKind { ePosition = 0, eLine = 1, eCurve = 3, eColor = 4, eGeometry = 5 };
  static constexpr int kValues = 256;
  // Pipette mode of the pickers: 4 while a pipette pick runs (with the
  // pipette override cursor), 0 for a position pick, -1 otherwise. This
  // stand-in has no pipette, so it stays -1 unless set.
  static inline int s_iPipetteMode = -1;

  HDRPositionPicker(int kind, const QString &caption, QWidget *parent, int flags = 0);

  int kind() const { return m_iKind; }
  // Default point n as fractions (default values 2n and 2n + 1).
  void setDefaultPosition(float x, float y, int n);
  void setPositionType(unsigned type) { m_uPositionType = type; }
  unsigned positionType() const { return m_uPositionType; }
  // Curve category (0 gradation, 1 effect curves) and preset index; the
  // preset's curve becomes the default curve. Until the preset lists exist a
  // gradation preset is the straight line and an effect preset flat at 1.
  void setCurveCategory(unsigned category, unsigned preset);
  unsigned curveCategory() const { return m_uCurveCategory; }
  unsigned curvePreset() const { return m_uCurvePreset; }
  void setCurveColor(unsigned colour) { m_uCurveColour = colour; }
  unsigned curveColor() const { return m_uCurveColour; }
  // Colour kind: each fraction truncated to 0..255; default values 0, 1 the
  // colour-wheel position, 2..4 the components / 255.
  void setDefaultColor(float r, float g, float b);
  // Current values from the defaults (all 128 points); the preview is only
  // redrawn when asked.
  void refreshControls(bool redraw);
  void copyDefaultCurve(float *buffer) const;
  void copyCurrentValues(float *buffer) const;
  const std::array<float, kValues> &currentValues() const { return m_Current; }
  const std::array<float, kValues> &defaultValues() const { return m_Default; }
  void emitValueUpdated() { emit valueUpdated(); }
  // Current point n as fractions (current values 2n and 2n + 1); shown on
  // the next updatePreview().
  void setPosition(float x, float y, int n);
  // Current point n as fractions; (0, 0) for a point outside the table.
  void getPosition(float &x, float &y, int n) const;
  // Shows or hides the numeric rows of a position or colour picker. The
  // stand-in has no other controls, so its rows stay to keep it usable.
  void setNumericRowsVisible(bool) {}
  // Geometry set n (points 4n..4n+3): its 8 current values; a set outside
  // the table reads as zeros and is not written.
  void getQuad(int n, float *values) const;
  void setQuad(int n, const float *values);
  // Current colour components as fractions (current values 2..4).
  void setColor(float r, float g, float b);
  // Shows the current values.
  void updatePreview() { showValues(); }
  // Picks the preset the current curve matches; the stand-in has only its
  // default curve, so the selection stays.
  void matchCurvePreset() {}
  // The series and the stack the picker works for; neither is owned.
  void adaptToSeries(CExposureSeries *series) { m_pSeries = series; }
  void setPostProcessing(CPostProcessing *stack) { m_pPostProcessing = stack; }
  CExposureSeries *series() const { return m_pSeries; }
  CPostProcessing *postProcessing() const { return m_pPostProcessing; }

 signals:
  void valueUpdated();

 private:
  void buildControls();
  void showValues();

  int m_iKind;
  CExposureSeries *m_pSeries = nullptr;
  CPostProcessing *m_pPostProcessing = nullptr;
  unsigned m_uPositionType = 0;
  unsigned m_uCurveCategory = 0;
  unsigned m_uCurvePreset = 0;
  unsigned m_uCurveColour = 0;
  std::array<float, kValues> m_Current{};
  std::array<float, kValues> m_Default{};
  struct SEditor {
    QDoubleSpinBox *box;
    int index;
  };
  QList<SEditor> m_Editors;
};
