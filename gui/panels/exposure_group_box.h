#pragma once
// One exposure of the series in the exposure panel: a checkable group box
// (checked = the exposure is active) titled with the file name, with the
// image and weight-map thumbnails, the weight-paint colour field, the two
// hand-over buttons to the selective painter, the master choice, the
// synthetic mark, the delete button and the global-weight and exposure-value
// sliders. A box shows an exposure, serves as the entry that adds a
// synthetic image, or is hidden. It changes the series itself only for the
// master choice, the order and the hand-over; everything else goes to the
// main window through its signals.

#include <QtWidgets/QGroupBox>

class QCheckBox;
class QLabel;
class CExposure;
class HDRExposureLabel;
class HDRExposureLabelWeightColor;
class HDRSlider;
namespace GUI {
class CPushButton;
}

class HDRExposureGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit HDRExposureGroupBox(QWidget *parent);

  // Shows the exposure (null hides the box); with pixmapsOnly only the
  // thumbnails of a given exposure are drawn again.
  void setExposure(CExposure *exposure, bool pixmapsOnly);
  // Turns the box into the entry that adds a synthetic image.
  void showAddSynthetic();
  bool isAddSyntheticEntry() const;
  void setLabelHighlights(bool image, bool weightMap);
  // -1 none, 0 red, 1 green, 2 blue.
  void setWeightColor(int index);
  int weightColor() const { return m_iWeightColor; }

  CExposure *exposure() const { return m_pExposure; }
  bool m_bSelected = false;

  // Parts, for the panel and for inspection.
  GUI::CPushButton *m_pSetMasterButton = nullptr;
  QLabel *m_pMasterLabel = nullptr;
  QCheckBox *m_pSyntheticCheckBox = nullptr;
  // The frame's exposure against the master ("-2.0 EV") and, when the file
  // records it, its exposure time.
  QLabel *m_pExposureInfoLabel = nullptr;
  GUI::CPushButton *m_pDeleteButton = nullptr;
  HDRExposureLabel *m_pImageLabel = nullptr;
  HDRExposureLabel *m_pWeightLabel = nullptr;
  HDRExposureLabelWeightColor *m_pWeightColorLabel = nullptr;
  GUI::CPushButton *m_pTransferImageButton = nullptr;
  GUI::CPushButton *m_pTransferMaskButton = nullptr;
  QLabel *m_pColorColumnFiller = nullptr;
  HDRSlider *m_pWeightSlider = nullptr;
  HDRSlider *m_pExposureValueSlider = nullptr;
  QWidget *m_pBottomFiller = nullptr;

 signals:
  void activateExposure(CExposure *exposure, bool on);
  void syntheticExposure(CExposure *exposure);
  void deleteExposure(CExposure *exposure);
  void displayExposureColour(CExposure *exposure);
  void displayExposureWeightmap(CExposure *exposure);
  void selectWeightColor();
  void globalWeightChanged(CExposure *exposure, float weight);
  void synExposureValueChanged(CExposure *exposure, float value);

 public slots:
  void activateClicked(bool checked);
  void setMasterClicked();
  void syntheticClicked();
  void deleteClicked();
  void labelClicked();
  // Move the exposure one place towards the start or the end of the series;
  // no control of the box offers them.
  void upButtonClicked();
  void downButtonClicked();
  void selectivePainterOpenTransferImage();
  void selectivePainterOpenTransferMask();
  void sliderWeightValueChanged();
  void sliderSynExposureValueChanged();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void setFrameStyle(bool master);
  void moveBy(int step);
  void showExposureInfo(CExposure *exposure);
  QString fittedTitle(const QString &name) const;

  CExposure *m_pExposure = nullptr;
  int m_iWeightColor = -1;
  bool m_bStyled = false;
  bool m_bAddEntry = false;
};

// The weight-colour field's style of a colour index (-1 none, 0..2 red,
// green, blue), placeholders unresolved.
QString WeightColorStyle(int index);
