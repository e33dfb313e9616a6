#pragma once
// The slider control of the panels: a top row with a low text, the name with a
// value box and a unit, and a high text; below it a thin slider with an
// optional colour gradient on its groove. It keeps one integer value (its own
// QAbstractSlider value), offers it as a fraction of the range, snaps it to a
// step, resets it to a default on a double click and reports whether a change
// is still under way (controlUpdated) or finished (controlFinished).

#include <QtCore/QString>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <climits>

class QLabel;
class QSpacerItem;

// The value box; the kit's GUI::CSpinBox takes this place once it exists.
using HDRSliderSpinBox = QSpinBox;

// Receiver of the radius caption: the image view paints it with its radius
// display. The image view installs itself once it exists.
class RadiusCaptionTarget {
 public:
  virtual ~RadiusCaptionTarget() = default;
  virtual void setRadiusCaption(const QString &text) = 0;
};
void SetRadiusCaptionTarget(RadiusCaptionTarget *target);

// The visible slider of the bottom row.
class _QSlider : public QSlider {
  Q_OBJECT
 public:
  explicit _QSlider(QWidget *parent);

  double keyInterval = 100.0;  // ms between two key presses that are passed on
  double lastKeyTime = 0.0;

  // Time stamp (ms) of the latest mouse press on this slider.
  double lastMousePressTime() const { return m_dMousePressTime; }

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  double m_dMousePressTime = 0.0;
};

class HDRSlider : public QAbstractSlider {
  Q_OBJECT
 public:
  // Full form.
  HDRSlider(QWidget *parent, const QString &name, const QString &lowText, const QString &highText,
            const QString &unit, int min, int max, int step, int snapStep, bool tracking,
            const QString &gradientStops, bool compact, int divisor);
  // Range form: automatic step, no snapping, no tracking, no gradient.
  HDRSlider(QWidget *parent, const QString &name, const QString &lowText, const QString &highText,
            const QString &unit, int min, int max, bool compact);
  // Percent form: 0 to 100 with the unit "%".
  HDRSlider(QWidget *parent, const QString &name, const QString &lowText, const QString &highText,
            bool compact);
  // Plain form: only the low and high texts above the slider.
  HDRSlider(QWidget *parent, const QString &lowText, const QString &highText);

  // Step a range gets when the step is given as 5.
  static int automaticStep(int min, int max);

  void setValueSilently(int v);
  float valueRel() const;
  void setValueRel(float x);
  void setValueRelAsBaseline(float x);
  void setValueRelRounded(float x);
  float valueRelClamped() const;
  void setDefaultValue(int v);
  int defaultValue() const { return m_iDefaultValue; }
  float defaultValueRel() const;
  void setDefaultValueRel(float x);
  void setDefaultValueRelRounded(float x);
  void resetToDefault();
  void setEnabledSilently(bool on);
  void setSpinBoxVisible(bool on);
  void setGradient(const QString &stops);
  void setName(const QString &text);
  QString name() const { return m_sName; }
  QString unit() const { return m_sUnit; }

  int snapStep() const { return m_iSnapStep; }
  int divisor() const { return m_iDivisor; }

  // Parts, for inspection.
  HDRSliderSpinBox *spinBox() const { return m_pSpinBox; }
  _QSlider *slider() const { return m_pSlider; }
  QLabel *lowLabel() const { return m_pLowLabel; }
  QLabel *highLabel() const { return m_pHighLabel; }
  QLabel *nameLabel() const { return m_pNameLabel; }
  QLabel *unitLabel() const { return m_pUnitLabel; }

  bool tracking = false;
  bool resetOnDoubleClick = true;
  bool isRadius = false;

 signals:
  void valueUpdated();
  void controlUpdated();
  void controlFinished();

 public slots:
  void spinboxUpdated();
  void sliderUpdated();
  void sliderClicked();
  void updateSpinBoxValue(int v);

 protected:
  void wheelEvent(QWheelEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void build(const QString &name, const QString &lowText, const QString &highText, const QString &unit,
             int min, int max, int step, int snapStep, bool trackingOn, const QString &gradientStops,
             bool compact, int divisor, bool showValueBox);
  void restyleSpinBox();
  void applyRadiusRange();

  HDRSliderSpinBox *m_pSpinBox = nullptr;
  _QSlider *m_pSlider = nullptr;
  bool m_bFontsApplied = false;
  double m_dLastPressTime;
  int m_iDefaultValue = 0;
  int m_iSnapStep = 1;
  QLabel *m_pLowLabel = nullptr;
  QLabel *m_pHighLabel = nullptr;
  QLabel *m_pNameLabel = nullptr;
  QLabel *m_pUnitLabel = nullptr;
  QString m_sName;
  QString m_sUnit;
  QSpacerItem *m_pSpacerBefore = nullptr;
  QSpacerItem *m_pSpacerAfter = nullptr;
  int m_iRangeMin = 0;
  int m_iRangeMax = 100;
  int m_iLastEmittedValue = INT_MAX;
  int m_iDivisor = 1;
  int m_iNameFontPx = 12;
  int m_iUnitFontPx = 10;
  int m_iLowFontPx = 9;
  int m_iHighFontPx = 9;
};
