#pragma once
// The parameter picker of the operator pages and the point of interest: one
// position, a line, three points, a curve of six points, a colour on the
// colour wheel, or the 32 hidden quadrilaterals of the geometry painter, set
// on a small preview by mouse, by spin boxes in full-size pixels, or picked
// on the central image view (pipette and position buttons, through
// CGlobalState). A user change emits valueUpdated(); the owner copies the
// points into its operator.
//
// Points are (x, y) fractions 0..1 of the preview, y downwards, except the
// curve kind, whose y counts upwards. In the colour kind the first five
// values are (wheel x, wheel y, red, green, blue), the components whole
// multiples of 1/255. Geometry set n is points 4n..4n+3.
//
// The curve kind's presets, mirrors, clipboard file "spline.ini" and curve
// files live in position_picker_curves.cpp.

#include <QtCore/QString>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "services/global_state.h"

class CPostProcessing;
class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CPushButton;
class CSpinBox;
}  // namespace GUI

enum EPickerKind {
  ePickerPosition = 0,
  ePickerLine = 1,
  ePickerTriangle = 2,
  ePickerSpline = 3,
  ePickerColor = 4,
  ePickerGeometry = 5,
};

// The pick on the central image view: 4 while a pipette pick runs, 0 for a
// position pick, -1 otherwise. The image view shows its colour loupe while
// it is 4 and an override cursor is set.
extern int g_PositionPickerMode;

// The preview label: mouse events as fractions of its size.
class HDRPositionPickerLabel : public QLabel {
  Q_OBJECT
 public:
  explicit HDRPositionPickerLabel(QWidget *parent);

 signals:
  void mouseMove(float x, float y);
  void mouseDrag(float x, float y);
  void mousePress(float x, float y);
  void mouseRelease(float x, float y);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

 private:
  void fractions(const QPointF &position, float *x, float *y) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver {
  Q_OBJECT
 public:
  static constexpr int kPoints = 128;
  static constexpr int kValues = 2 * kPoints;
  static constexpr int kCurvePoints = 6;
  static constexpr int kCurvePresets = 11;
  // The smallest x distance between neighbouring curve points and between
  // the points of a line or triangle.
  static constexpr float kMinimumGap = 0.05f;

  HDRPositionPicker(int kind, const QString &caption, QWidget *parent, int curveCategory = 0);
  ~HDRPositionPicker() override;

  void setKind(int kind);
  int kind() const { return m_iKind; }
  void setPositionType(int type) { m_iPositionType = type; }
  int positionType() const { return m_iPositionType; }
  void setCurveColor(int colour) { m_iCurveColor = colour; }
  int curveColor() const { return m_iCurveColor; }
  int curveCategory() const { return m_iCurveCategory; }
  int presetIndex() const { return m_iPresetIndex; }

  void setDefaultPosition(float x, float y, unsigned n);
  // Colour kind only; components 0..1 (truncated to 0..255) or 0..255.
  void setDefaultColor(float r, float g, float b);
  void setDefaultColorRGB(int r, int g, int b);
  // Point n (the wheel position in the colour kind, whatever n); never emits.
  void setPosition(float x, float y, unsigned n);
  // Point n into the given places; null places are skipped, a point beyond
  // the table leaves them as they are.
  void getPosition(float *x, float *y, unsigned n) const;
  void setColor(float r, float g, float b);
  void setColorRGB(int r, int g, int b);
  // Geometry set n (corners 4n..4n+3); a set beyond the table is ignored.
  void getQuad(float *x1, float *y1, float *x2, float *y2, float *x3, float *y3, float *x4, float *y4,
               unsigned n) const;
  void setQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, unsigned n);
  // All 128 current / default points (256 floats).
  void copyPoints(float *target) const;
  void copyDefaultCurve(float *target) const;
  // The current points from the defaults (a curve from its preset).
  void refreshControls(bool redraw);
  void updatePreview();
  void emitValueUpdated() { emit valueUpdated(); }
  // Position and colour kinds: the coordinate labels and spin boxes.
  void setCoordinatesVisible(bool visible);
  // Spin box ranges and preview height from the current series' full size;
  // nothing without a series.
  void adaptToImage();
  void setPostProcessing(CPostProcessing *stack) { m_pPostProcessing = stack; }
  CPostProcessing *postProcessing() const { return m_pPostProcessing; }

  // ---- Curves (position_picker_curves.cpp) ----
  // Preset `index` (1..11) of a category (0 gradation, 1 effect): 128 points;
  // null for any other index.
  static const float *curvePreset(int category, int index);
  // The combo entry of the category to `index` (applying that preset), then
  // the curve's category, preset index and default points from it.
  void setCurvePreset(int category, int index);
  // The combo entry of the first preset within 0.05 of every current point,
  // else entry 0; nothing applied, drawn or emitted.
  void matchCurvePreset();
  // The outcome of reading a curve file.
  enum ECurveFile {
    eCURVE_TAKEN,        // every pair read as it was
    eCURVE_ADJUSTED,     // values refused, clamped or kept apart to keep the curve ordered
    eCURVE_UNREADABLE,   // missing, too large or not a curve file: nothing changed
  };
  ECurveFile loadCurveFile(const QString &path);
  // False when the file could not be written; an existing file then stays.
  bool saveCurveFile(const QString &path) const;
  // The clipboard file "spline.ini" in the per-user data folder.
  static QString curveClipboardPath();

  // Widgets, for the owners' layouts and the tests.
  QLabel *m_pCaption = nullptr;
  QStackedWidget *m_pStack = nullptr;
  GUI::CPushButton *m_pPipetteButton = nullptr;
  GUI::CPushButton *m_pPositionButton = nullptr;
  QLabel *m_pCoordinateLabels[3] = {};
  GUI::CSpinBox *m_pSpinBoxes[3] = {};
  HDRPositionPickerLabel *m_pPreview = nullptr;
  GUI::CComboBox *m_pCurveComboBox = nullptr;
  // To clipboard, from clipboard, horizontal and vertical mirror, save, load.
  GUI::CPushButton *m_pCurveButtons[6] = {};

 signals:
  void valueUpdated();

 public slots:
  void spinboxEditingFinished();
  void comboBoxIndexChanged(int index);
  void mouseMove(float x, float y);
  void mouseDrag(float x, float y);
  void mousePress(float x, float y);
  void mouseRelease(float x, float y);
  void pipetteButtonClicked();
  void OnPositionButtonClicked();
  void toClipboardButtonClicked();
  void fromClipboardButtonClicked();
  void horMirrorButtonClicked();
  void verMirrorButtonClicked();
  void saveButtonClicked();
  void loadButtonClicked();

 public:
  void OnGlobalStateBegin() override;
  void OnGlobalStateEnd() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void buildCurveControls(QVBoxLayout *outer, int curveCategory);
  void constrainPoint(float &x, float &y, unsigned n) const;
  void movePoint(float x, float y, unsigned n);
  void applyPreset(int index);
  void setComboEntrySilently(int index);
  int hoverLimit() const;
  int previewSide() const;

  int m_iKind = -1;
  float m_Points[kPoints][2] = {};
  float m_DefaultPoints[kPoints][2] = {};
  int m_iCurveCategory = 0;
  int m_iPresetIndex = 1;
  int m_iCurveColor = 0;
  int m_iPositionType = 0;
  int m_iHoveredPoint = -1;
  CPostProcessing *m_pPostProcessing = nullptr;
  bool m_bPressHandled = false;
  bool m_bPipetteUnderMouse = false;
  bool m_bPositionUnderMouse = false;
  bool m_bAdjusted = false;
  // A hidden picker draws its preview when it is shown.
  bool m_bPreviewStale = false;
};
