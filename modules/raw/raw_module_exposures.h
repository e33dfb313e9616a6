#pragma once
// The exposure strip of the RAW module window: one box per real image of
// the series (no synthetic, dark or flat frames) with a thumbnail developed
// with the current values, the file name as title and the mark "Masterbild"
// on the master. A click selects the image the large preview develops.
// Thumbnails are developed lazily: only while some part of them is visible,
// one per update pass of the window.

#include <QtCore/QVarLengthArray>
#include <QtWidgets/QGroupBox>

#include "kit/labels_frames.h"
#include "modules/raw/raw_module_label.h"

class CRawModuleExposure;
class QLabel;
class QSignalMapper;
class QVBoxLayout;

class CRawModuleExposureLabel : public CRawModuleLabel {
  Q_OBJECT
 public:
  explicit CRawModuleExposureLabel(CRawModuleExposure *box);
  ~CRawModuleExposureLabel() override;

  void Reset();
  // Requests a development with `recalc`; a pending request starts only
  // while the label can be seen.
  void UpdateThumbnail(bool recalc, const SRawModuleData &working);

 protected:
  Helper::CGrowingBuffer<unsigned short> &ResultBuffer() override;
  void paintEvent(QPaintEvent *event) override;

 private:
  void DrawSelectionFrame(QPainter &painter);

  CRawModuleExposure *m_pBox;
};

class CRawModuleExposure : public QGroupBox {
  Q_OBJECT
 public:
  explicit CRawModuleExposure(QWidget *parent);
  ~CRawModuleExposure() override;

  void Reset();
  void UpdateTitle();

  bool IsSelected() const { return m_bSelected; }
  void SetSelected(bool on) { m_bSelected = on; }
  bool IsMaster() const { return m_bMaster; }
  void SetMaster(bool on) { m_bMaster = on; }
  int SeriesIndex() const { return m_iSeriesIndex; }
  void SetSeriesIndex(int index) { m_iSeriesIndex = index; }
  CRawModuleExposureLabel *Label() const { return m_pLabel; }
  QLabel *MasterLabel() const { return m_pMasterLabel; }

 signals:
  void SigClicked();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  bool m_bSelected = false;
  bool m_bMaster = false;
  int m_iSeriesIndex = -1;
  CRawModuleExposureLabel *m_pLabel = nullptr;
  QLabel *m_pMasterLabel = nullptr;
};

class CRawModuleExposureSeries : public GUI::CScrollArea {
  Q_OBJECT
 public:
  explicit CRawModuleExposureSeries(QWidget *parent);
  ~CRawModuleExposureSeries() override;

  // One box per real image of the current series; the master is selected.
  void Rebuild();
  void Clear();
  // List position of the selected box, -1 when none.
  int SelectedIndex() const;
  void ScrollToSelected();
  void UpdateThumbnails(bool recalc, const SRawModuleData &working);

  int Count() const { return m_Boxes.size(); }
  CRawModuleExposure *Box(int position) const;

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnExposureClicked(int position);
  void OnSliderValueChanged(int value);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QVBoxLayout *m_pLayout = nullptr;
  QSignalMapper *m_pMapper = nullptr;
  QVarLengthArray<CRawModuleExposure *, 256> m_Boxes;
};

// Screen step of the strip's sizes: 80, 150 or 250.
int RawModuleStripStep();
