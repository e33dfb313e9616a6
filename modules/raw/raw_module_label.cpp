/*
 * Develops images for the RAW window's labels one at a time and draws the spinner and progress
 * ring meanwhile. StartCalculation picks the pixels and buffers, StartCalcThread enters the
 * window's busy phase and starts the worker, and OnCalcFinished, back on the GUI thread, deletes
 * the worker and has ShowImage make the pixmap. s_pRunningThread is the gate for all labels: while
 * it is set, no new run starts and the buffers belong to the worker. Whoever ends a run must clear
 * it and end the busy phase, or no label could start again.
 */
#include "modules/raw/raw_module_label.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

#include <cmath>
#include <new>

#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/thread_start.h"
#include "engine/core/tsan_handover.h"
#include "engine/display/display_conversion.h"
#include "engine/primitives/resample.h"
#include "kit/dialogs.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/raw_development.h"
#include "modules/raw/raw_module.h"

namespace {

// Touched on the GUI thread only; the running worker writes into one of the
// result buffers until its finished() has been delivered.
CRawModuleCalcThread *s_pRunningThread = nullptr;
Helper::CGrowingBuffer<uint32_t> s_DisplayBuffer;
// The preview's picture reduced to the size the view shows.
Helper::CGrowingBuffer<unsigned short> s_ReducedBuffer;

// A development that ends within half a second shows no spinner. After that each tick moves the
// bright dot by one of 16 places, about 1.6 seconds a turn.
constexpr int kBusyDelayMs = 500;
constexpr int kBusyTickMs = 100;

}  // namespace

CRawModuleCalcThread::CRawModuleCalcThread(QObject *parent, const SRawModuleCalcData &data)
    : QThread(parent), m_Data(data) {}

void CRawModuleCalcThread::run() {
  const SRawModuleBufferRef &source = m_Data.source;
  const SRawModuleBufferRef &result = m_Data.result;
  if (m_Data.series == nullptr || !source.IsValid() || !result.IsValid()) return;
  // The engine call gets only the source's size, so a smaller result buffer would be written past
  // its end. Returning here leaves m_bSucceeded false, and OnCalcFinished then keeps the previous
  // picture.
  if (source.width != result.width || source.height != result.height) return;
  SRawModuleData values;
  values = m_Data.data;
  // The engine computes one thing at a time: the main window's run or a
  // batch waits for this development, and it for them.
  MP_EngineRunLock runLock;
  // The reduction writes into the shared s_ReducedBuffer. The GUI thread leaves that buffer alone
  // in the meantime, because StartCalculation returns while a thread is registered.
  if (m_Data.picture.IsValid())
    RawPreviewReduce(m_Data.picture.pixels, m_Data.picture.width, m_Data.picture.height, source.pixels,
                     source.width, source.height);
  m_bSucceeded = m_Data.series->CalcRAWAdjustOnBuffer(values, source.width, source.height, source.pixels,
                                                      result.pixels, -1, 0.0f, 1.0f, &m_Data.luminance);
}

CRawModuleLabel::CRawModuleLabel(QWidget *parent, bool thumbnail, QObject *owner)
    : GUI::CBaseLabel(parent), m_bThumbnail(thumbnail), m_pOwner(owner) {
  m_BusyDelayTimer.setSingleShot(true);
  // This timer has no slot: OnProgressTimeout only asks whether it is still active. The tick timer
  // is single-shot too and is restarted by its own slot, so the animation ends as soon as that
  // slot stops doing so.
  m_BusyDelayTimer.setInterval(kBusyDelayMs);
  m_BusyTickTimer.setSingleShot(true);
  m_BusyTickTimer.setInterval(kBusyTickMs);
  connect(&m_BusyTickTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel() {
  // A label that goes while its development runs waits for it: the worker
  // writes into a buffer and reads the record until it returns.
  for (CRawModuleCalcThread *thread : findChildren<CRawModuleCalcThread *>(Qt::FindDirectChildrenOnly)) {
    // OnCalcFinished must not run for a label that is being destroyed, so its work is done here
    // instead: wait, clear the gate, end the busy phase, delete the thread.
    thread->disconnect(this);
    thread->wait();
    MP_TsanTakeOver(thread);
    if (s_pRunningThread == thread) {
      s_pRunningThread = nullptr;
      if (CRawModule *window = CRawModule::Instance(); window != nullptr && m_bRunning) window->EndBusy();
    }
    delete thread;
  }
}

CRawModuleCalcThread *CRawModuleLabel::RunningThread() { return s_pRunningThread; }

// Starting a running timer restarts it, so a new request within the delay puts the spinner off by
// another full half second.
void CRawModuleLabel::MarkPending() {
  m_bPending = true;
  m_bBusyVisible = false;
  m_iBusyStep = 0;
  m_BusyDelayTimer.start();
  m_BusyTickTimer.start();
}

void CRawModuleLabel::ResetCalculation() {
  m_bPending = false;
  m_bRunning = false;
  m_bBusyVisible = false;
  m_iBusyStep = 0;
  m_iIndex = -1;
  m_iShownState = 0;
  m_bResultValid = false;
  m_Source = SRawModuleBufferRef();
  m_Result = SRawModuleBufferRef();
  m_Picture = SRawModuleBufferRef();
  m_BusyDelayTimer.stop();
  m_BusyTickTimer.stop();
}

void CRawModuleLabel::StartCalculation(int seriesIndex, const SRawModuleData &working) {
  // This test must come before any buffer is created: growing one that the worker still writes to
  // would take the memory from under it.
  if (s_pRunningThread != nullptr) return;
  CRawModule *window = CRawModule::Instance();
  CExposureSeries *series = window != nullptr ? window->CurrentSeries() : nullptr;
  if (series == nullptr || seriesIndex < 0 || seriesIndex >= series->Exposures.size()) return;
  CExposure *exposure = series->Exposures.at(seriesIndex);
  if (exposure == nullptr) return;
  m_iIndex = seriesIndex;

  SRawModuleCalcData data;
  try {
    if (m_bThumbnail) {
      if (exposure->ImagePrev == nullptr || exposure->WidthPrev <= 0 || exposure->HeightPrev <= 0) return;
      int tw = 0, th = 0;
      CExposureSeries::ComputeThumbnailSize(static_cast<unsigned>(exposure->WidthPrev),
                                            static_cast<unsigned>(exposure->HeightPrev), &tw, &th);
      if (tw <= 0 || th <= 0) return;
      Helper::CGrowingBuffer<unsigned short> &buffer = ResultBuffer();
      buffer.tCreate(static_cast<quint32>(tw) * static_cast<quint32>(th) * 3u, Helper::CGrowingBufferBase::eCP_ON_CREATE);
      unsigned short *pixels = buffer.HandleClearPolicy();
      if (pixels == nullptr) return;
      MP_MT_ResampleRGB48(static_cast<float>(tw), static_cast<float>(th), static_cast<float>(tw),
                          static_cast<float>(exposure->WidthPrev), static_cast<float>(exposure->HeightPrev), 0.0f,
                          0.0f, static_cast<float>(exposure->WidthPrev), static_cast<float>(exposure->HeightPrev),
                          exposure->ImagePrev, pixels);
      // The thumbnail is resampled right here into the label's own result buffer and then
      // developed in place, source and result being the same pixels.
      data.source = {pixels, tw, th};
      data.result = data.source;
    } else {
      const bool preview = window->IsPreviewMode();
      unsigned short *pixels = preview ? exposure->ImagePrev : exposure->Image;
      const int w = preview ? exposure->WidthPrev : exposure->Width;
      const int h = preview ? exposure->HeightPrev : exposure->Height;
      if (pixels == nullptr || w <= 0 || h <= 0) return;
      // Counted in 64 bits because the buffers take a 32-bit number of values, three per pixel. A
      // picture of 40000 x 40000 needs 4.8 billion and is turned away instead of wrapping to a
      // small allocation.
      const quint64 count = static_cast<quint64>(w) * static_cast<quint64>(h) * 3u;
      if (count > 0xffffffffull) return;
      // A large picture is developed at the size the view shows it at the
      // current zoom: the thread reduces it first.
      const QSize view = DevelopmentViewSize();
      int dw = w, dh = h;
      RawPreviewDevelopmentSize(w, h, view.width(), view.height(), &dw, &dh);
      const quint64 developed = static_cast<quint64>(dw) * static_cast<quint64>(dh) * 3u;
      Helper::CGrowingBuffer<unsigned short> &buffer = ResultBuffer();
      buffer.tCreate(static_cast<quint32>(developed), Helper::CGrowingBufferBase::eCP_ON_CREATE);
      unsigned short *result = buffer.HandleClearPolicy();
      if (result == nullptr) return;
      // At full size the worker reads the exposure's own pixels, and data.picture stays invalid,
      // which tells run() to skip the reduction. Otherwise the source is scratch memory that holds
      // nothing useful until the thread has filled it. For 6000 x 4000 developed at 1500 x 1000,
      // each buffer takes 4.5 million values instead of 72 million.
      if (dw == w && dh == h) {
        data.source = {pixels, w, h};
      } else {
        s_ReducedBuffer.tCreate(static_cast<quint32>(developed), Helper::CGrowingBufferBase::eCP_ON_CREATE);
        unsigned short *reduced = s_ReducedBuffer.HandleClearPolicy();
        if (reduced == nullptr) return;
        data.source = {reduced, dw, dh};
        data.picture = {pixels, w, h};
      }
      data.result = {result, dw, dh};
    }
  } catch (const std::bad_alloc &) {
    // Nothing can be developed at this size: the request ends, the picture
    // shown stays.
    GUI::LogLine(QStringLiteral("CRawModuleLabel::StartCalculation -> Out of memory"));
    m_bPending = false;
    m_bBusyVisible = false;
    update();
    return;
  }
  data.data = working;
  data.series = series;
  data.luminance = OptionsLuminanceSnapshot();
  StartCalcThread(data);
}

void CRawModuleLabel::StartCalcThread(const SRawModuleCalcData &data) {
  if (s_pRunningThread != nullptr) return;
  CRawModule *window = CRawModule::Instance();
  // A refused busy phase leaves the label pending with nothing changed. Once it is granted, every
  // way out has to call EndBusy, as the failed start below does.
  if (window == nullptr || !window->BeginBusy(nullptr)) return;
  m_bRunning = true;
  m_bResultValid = false;
  m_Source = data.source;
  m_Result = data.result;
  m_Picture = data.picture.IsValid() ? data.picture : data.source;
  MP_UI_ResetProgress();
  auto *thread = new CRawModuleCalcThread(this, data);
  s_pRunningThread = thread;
  // Slots run in the order they were connected, so this connection must stay ahead of the direct
  // one below. Being queued, it runs on the GUI thread, where the label and its pixmap may be
  // touched.
  connect(thread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished, Qt::QueuedConnection);
  // The result and the thread object go to the GUI thread, which reads and
  // deletes them once wait() returned. The mark is set on the thread itself
  // after Qt has queued the finished() delivery, its last look at the object.
  connect(thread, &QThread::finished, thread, [thread] { MP_TsanHandOver(thread); }, Qt::DirectConnection);
  if (!MP_StartQThread(*thread)) {
    // No thread for the development: nothing runs, the previous picture
    // stays, and the photographer is told why.
    s_pRunningThread = nullptr;
    delete thread;
    // Dropping the request keeps the next update pass from trying again at once and raising the
    // same message over and over.
    m_bPending = false;
    m_bBusyVisible = false;
    m_bRunning = false;
    window->EndBusy();
    update();
    // exec() runs an event loop of its own, so the label and the window have to be idle again
    // before the box opens.
    HDRMessageBox box(window, QMessageBox::Warning, tr("Warnung"), MP_ThreadStartFailureText(), QString(), tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
  }
}

void CRawModuleLabel::OnCalcFinished() {
  auto *thread = qobject_cast<CRawModuleCalcThread *>(sender());
  bool succeeded = false;
  if (thread != nullptr) {
    // finished() is emitted while the thread is still winding down, and deleting a running QThread
    // aborts the program. The outcome has to be read before the delete as well.
    thread->wait();
    MP_TsanTakeOver(thread);
    succeeded = thread->Succeeded();
    if (s_pRunningThread == thread) s_pRunningThread = nullptr;
    delete thread;
  }
  m_bPending = false;
  m_bBusyVisible = false;
  m_bRunning = false;
  // A development that failed (no memory for its kernels) leaves the
  // previous picture on the label.
  m_bResultValid = succeeded;
  if (succeeded) {
    ShowImage(m_Result);
    m_iShownState = 2;
  }
  ++m_iFinished;
  // The gate is already open and the busy phase ends here, before SigUpdate goes out, so a
  // receiver can start the next development straight from its slot.
  if (CRawModule *window = CRawModule::Instance()) window->EndBusy();
  update();
  emit SigUpdate(4);
}

// Each early return keeps the former pixmap and skips OnImageShown, so subclasses hear only of
// images that really reached the label.
void CRawModuleLabel::ShowImage(const SRawModuleBufferRef &ref) {
  if (!ref.IsValid()) return;
  const quint64 count = static_cast<quint64>(ref.width) * static_cast<quint64>(ref.height);
  if (count > 0xffffffffull) return;
  try {
    s_DisplayBuffer.tCreate(static_cast<quint32>(count), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  } catch (const std::bad_alloc &) {
    GUI::LogLine(QStringLiteral("CRawModuleLabel::ShowImage -> Out of memory"));
    return;
  }
  uint32_t *display = s_DisplayBuffer.HandleClearPolicy();
  if (display == nullptr) return;
  MP_UI_ConvertRGB48ToARGB(ref.width, ref.height, ref.pixels, display);
  // The QImage only wraps the display buffer, with 4 bytes per pixel and no padding: a row of 1500
  // pixels takes 6000 bytes.
  const QImage image(reinterpret_cast<const uchar *>(display), ref.width, ref.height, 4 * ref.width,
                     QImage::Format_ARGB32);
  // fromImage copies the pixels: the display buffer is reused by the next label.
  setPixmap(QPixmap::fromImage(image));
  OnImageShown(ref);
}

void CRawModuleLabel::OnImageShown(const SRawModuleBufferRef &) {}

void CRawModuleLabel::OnProgressTimeout() {
  // Returning without restarting the tick timer is what ends the animation once the request is
  // done.
  if (!m_bPending) return;
  if (!m_BusyDelayTimer.isActive()) {
    m_bBusyVisible = true;
    // The dots are numbered counter-clockwise, so counting down moves the bright one clockwise.
    // The step has to stay within 0 to 15, or no dot would match it in paintEvent.
    m_iBusyStep = Helper::WrapToRange(m_iBusyStep - 1, 0, 15);
  }
  m_BusyTickTimer.start();
  repaint();
}

void CRawModuleLabel::paintEvent(QPaintEvent *) {
  if (!m_bBusyVisible) return;
  const int ringRadius = m_bThumbnail ? 24 : 40;
  const int dotRadius = m_bThumbnail ? 3 : 5;
  const QRect contents = contentsRect();
  // The spinner is left out where it would not fit: the preview needs 90 pixels on its shorter
  // side (40 + 5 each way), a thumbnail 54.
  if (ringRadius + dotRadius > std::min(contents.width(), contents.height()) / 2) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre(contents.left() + contents.width() / 2.0, contents.top() + contents.height() / 2.0);
  for (int i = 0; i < 16; ++i) {
    const double angle = 22.5 * i * M_PI / 180.0;
    // Qt's angles run counter-clockwise, the y axis points down.
    const QPointF dot(centre.x() + ringRadius * std::cos(angle), centre.y() - ringRadius * std::sin(angle));
    painter.setPen(QColor(0x50, 0x50, 0x50));
    painter.setBrush(i == m_iBusyStep ? Qt::white : Qt::black);
    painter.drawEllipse(dot, dotRadius, dotRadius);
  }
  // Pending alone is not enough for the ring: the progress value belongs to whichever label's
  // development is running.
  if (!m_bThumbnail && m_bRunning && ringRadius > 10) DrawProgressRing(painter, ringRadius - 10);
}

void CRawModuleLabel::DrawProgressRing(QPainter &painter, int radius) {
  painter.save();
  const QRect contents = contentsRect();
  const int cx = (contents.left() + contents.right()) / 2;
  const int cy = (contents.top() + contents.bottom()) / 2;
  const QRect outer(cx - radius, cy - radius, 2 * radius + 2, 2 * radius + 2);
  const QRect inner(cx - radius + 6, cy - radius + 6, 2 * (radius - 6) + 2, 2 * (radius - 6) + 2);
  QPainterPath clip;
  clip.addRect(outer);
  QPainterPath hole;
  hole.addEllipse(inner);
  // Cutting the inner ellipse out of the clip turns the filled shapes below into a band 6 pixels
  // wide. Radius 30 gives an outer box of 62 and an inner one of 50.
  painter.setClipPath(clip.subtracted(hole));
  painter.setPen(Qt::black);
  painter.setBrush(Qt::black);
  painter.drawEllipse(outer);
  // A value one step old is fine: the worker moves it while we read it.
  const int extent = static_cast<int>(MP_UI_GetProgress() * 360.0f);
  // The pie starts at the top (90 degrees), and the negative span runs it clockwise: a progress of
  // 0.25 fills the upper right quarter.
  if (extent > 1) {
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPie(outer, 90 * 16, -extent * 16);
  }
  // The clip has to go before the outlines are drawn, as it would cut off the part of the inner
  // circle's pen that falls inside the hole.
  painter.setClipping(false);
  painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(outer);
  painter.drawEllipse(inner);
  painter.restore();
}
