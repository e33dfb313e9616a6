#pragma once
// The calculation cycle shared by the RAW module's large preview and the
// thumbnails of its exposure strip. A request marks a label pending; one
// calculation thread in the whole process develops the image with the
// working record while the window's busy phase keeps input away; the result
// comes back to the GUI thread and becomes the label's pixmap. A label that
// could not start keeps its request and tries again in the next update pass
// of the window. The large preview develops a large picture at the size its
// view shows it at the current zoom (RawPreviewDevelopmentSize), never
// larger than the picture itself: the thread reduces the picture first, so a
// slider answers in well under a second even for a camera picture with the
// preview mode off, and at 1:1 the full picture is developed.

#include <QtCore/QThread>
#include <QtCore/QTimer>

#include "kit/image_buffers.h"
#include "kit/labels_frames.h"
#include "model/hosts/panel_hosts.h"
#include "model/raw_module_data.h"

class CExposureSeries;

// An RGB48 image, not owned.
struct SRawModuleBufferRef {
  unsigned short *pixels = nullptr;
  int width = 0;
  int height = 0;

  bool IsValid() const { return pixels != nullptr && width > 0 && height > 0; }
};

// The input of one calculation, copied into the thread before it starts.
// With a valid `picture` the thread first reduces it into source (the size
// the view shows) and develops that.
struct SRawModuleCalcData {
  SRawModuleBufferRef source;
  SRawModuleBufferRef result;  // same size; for thumbnails the same pixels
  SRawModuleBufferRef picture;
  SRawModuleData data;
  CExposureSeries *series = nullptr;
  SLuminanceOptions luminance;  // copied on the GUI thread
};

class CRawModuleCalcThread : public QThread {
  Q_OBJECT
 public:
  CRawModuleCalcThread(QObject *parent, const SRawModuleCalcData &data);
  // The development succeeded (false: nothing ran, or it was refused).
  bool Succeeded() const { return m_bSucceeded; }

 protected:
  void run() override;

 private:
  SRawModuleCalcData m_Data;
  bool m_bSucceeded = false;
};

class CRawModuleLabel : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  CRawModuleLabel(QWidget *parent, bool thumbnail, QObject *owner);
  ~CRawModuleLabel() override;

  // Develops the image at `seriesIndex` of the current series with `working`
  // on the calculation thread. Nothing starts while a thread runs, without a
  // series, for an index outside it or an empty entry; the request then
  // stays pending.
  void StartCalculation(int seriesIndex, const SRawModuleData &working);
  void StartCalcThread(const SRawModuleCalcData &data);
  // Puts the image on the label (converted for display).
  void ShowImage(const SRawModuleBufferRef &ref);

  bool IsThumbnail() const { return m_bThumbnail; }
  bool IsPending() const { return m_bPending; }
  bool IsRunning() const { return m_bRunning; }
  bool IsBusyVisible() const { return m_bBusyVisible; }
  int BusyStep() const { return m_iBusyStep; }
  int Index() const { return m_iIndex; }
  int ShownState() const { return m_iShownState; }
  int FinishedCount() const { return m_iFinished; }
  QObject *Owner() const { return m_pOwner; }

  // The running calculation of the process, null when none runs.
  static CRawModuleCalcThread *RunningThread();

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnProgressTimeout();
  void OnCalcFinished();

 protected:
  // The growing buffer this label's results are written to.
  virtual Helper::CGrowingBuffer<unsigned short> &ResultBuffer() = 0;
  // The box (device pixels) the whole picture is shown in at the current
  // zoom; an empty size develops the picture as it is.
  virtual QSize DevelopmentViewSize() const { return QSize(); }
  virtual void OnImageShown(const SRawModuleBufferRef &ref);
  // A new request: pending, spinner reset and its timers started.
  void MarkPending();
  // Back to idle without any image.
  void ResetCalculation();
  // The busy spinner (and for the preview the progress ring) over the
  // contents; the subclasses call it after drawing their image.
  void paintEvent(QPaintEvent *event) override;

  SRawModuleBufferRef m_Source;
  SRawModuleBufferRef m_Result;
  // The picture m_Source was made from, at its own size (the same as
  // m_Source when it is developed as it is).
  SRawModuleBufferRef m_Picture;
  int m_iShownState = 0;  // 0 nothing, 1 the source, 2 the developed result
  bool m_bResultValid = false;  // m_Result holds a finished development

 private:
  void DrawProgressRing(QPainter &painter, int radius);

  bool m_bThumbnail;
  bool m_bPending = false;
  bool m_bRunning = false;
  bool m_bBusyVisible = false;
  int m_iBusyStep = 0;
  int m_iIndex = -1;
  int m_iFinished = 0;
  QTimer m_BusyDelayTimer;
  QTimer m_BusyTickTimer;
  QObject *m_pOwner;
};
