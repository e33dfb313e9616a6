// The RAW module's live preview with a small synthetic series: the one
// calculation thread (order of the requests, the engine run lock, the busy
// phase, failures, closing while it runs), the preview view (zoom, centre,
// before/after with the right button), colour and horizon picking through
// the panel's pickers, the grid and the drawing steps, and the exposure strip.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/run_lock.h"
#include "engine/display/display_conversion.h"
#include "kit/cursors.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "model/hosts/panel_hosts.h"
#include "model/raw_content_lists.h"
#include "model/raw_development.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_controls.h"
#include "modules/raw/raw_module_exposures.h"
#include "modules/raw/raw_module_image.h"
#include "modules/raw/raw_module_pickers.h"
#include "modules/raw/raw_module_selector.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/modules/raw/raw_test_dialogs.h"
#include "tests/modules/raw/raw_test_series.h"

using V = SRawModuleData;
using RawTest::makeSeries;

namespace {

// Until no development runs and none is waiting to start.
void waitIdle() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < RawTest::kDevelopmentWaitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (CRawModuleLabel::RunningThread() == nullptr) {
      QCoreApplication::processEvents();
      if (CRawModuleLabel::RunningThread() == nullptr) return;
    }
  }
  ADD_FAILURE() << "a development did not finish";
}

// CPU time the calling thread has used, in ms.
qint64 GuiThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void spin(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void sendMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton button) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

QRgb pixelOf(const QPixmap &pixmap, QPointF rel) {
  const QImage image = pixmap.toImage();
  return image.pixel(static_cast<int>(image.width() * rel.x()), static_cast<int>(image.height() * rel.y()));
}

class RawModulePreview : public ::testing::Test {
 protected:
  void SetUp() override {
    // The main window loads the pointers before the RAW window exists.
    loadApplicationCursors();
    window = std::make_unique<CRawModule>(nullptr);
    window->SetSeriesSource([this] { return series.get(); });
  }
  void TearDown() override {
    window.reset();
    RawContent::ClearActive();
  }

  // Opens the window, waits for the first developments, runs `inside` and
  // closes once every development it started has finished.
  void run(const std::function<void()> &inside) {
    // 1 ms timers run from the loop's timer source, so the waits inside
    // receive the thread's queued results.
    QTimer::singleShot(1, [this, inside] {
      QTimer::singleShot(1, [this, inside] {
        waitIdle();
        inside();
        waitIdle();
        RawTest::answerProfileSaveOffer(window.get(), QStringLiteral("Nein"));
        window->CloseButton()->click();
      });
    });
    window->Show();
  }

  CRawModuleSlider *slider(int item) const {
    for (CRawModuleSlider *s : window->Controls()->Sliders())
      if (s->Desc().iItemId == item) return s;
    return nullptr;
  }
  CRawModuleSpinBox *spinBox(int item) const {
    for (CRawModuleSpinBox *s : window->Controls()->SpinBoxes())
      if (s->Desc().iItemId == item) return s;
    return nullptr;
  }
  template <class T>
  T *custom(int item) const {
    return dynamic_cast<T *>(window->Controls()->FindControl(item));
  }
  // The middle of the drawn picture, in the preview's coordinates.
  QPointF imageCentre() const {
    window->Image()->UpdateViewRect();
    return window->Image()->DrawnRect().center();
  }

  std::unique_ptr<CExposureSeries> series;
  std::unique_ptr<CRawModule> window;
};

}  // namespace

// ---------------------------------------------------------------------------
// Calculation

TEST_F(RawModulePreview, PreviewFirstThenVisibleThumbnailsOneAtATime) {
  series = makeSeries(600, 500);
  std::vector<QObject *> order;
  int threadsAtStart = 0;
  bool thumbnailsWaited = false;
  run([&] {
    CRawModuleExposureSeries *strip = window->ExposureStrip();
    ASSERT_EQ(strip->Count(), 3);
    ASSERT_TRUE(strip->isVisible());
    // The offscreen screen shows the first two boxes; the third stays waiting.
    strip->verticalScrollBar()->setValue(0);
    auto record = [&order](QObject *label) {
      QObject::connect(static_cast<CRawModuleLabel *>(label), &CRawModuleLabel::SigUpdate, label,
                       [&order, label] { order.push_back(label); });
    };
    record(window->Image());
    for (int k = 0; k < strip->Count(); ++k) record(strip->Box(k)->Label());

    window->OnUpdate(7);
    threadsAtStart = window->findChildren<CRawModuleCalcThread *>().size();
    thumbnailsWaited = strip->Box(0)->Label()->IsPending() && strip->Box(1)->Label()->IsPending();
    // A second request while one runs is queued, never a second thread.
    window->OnUpdate(7);
    EXPECT_EQ(window->findChildren<CRawModuleCalcThread *>().size(), 1);
    waitIdle();
  });
  EXPECT_EQ(threadsAtStart, 1);
  EXPECT_TRUE(thumbnailsWaited);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], window->Image());
  // The thumbnails follow top-down; a box not visible is never developed.
  std::vector<QObject *> thumbnails(order.begin() + 1, order.end());
  for (size_t i = 1; i < thumbnails.size(); ++i) EXPECT_NE(thumbnails[i], thumbnails[i - 1]);
  EXPECT_EQ(std::count(order.begin(), order.end(), window->Image()), 1);
}

TEST_F(RawModulePreview, AQuickDevelopmentShowsNoSpinnerAndAWaitingOneDoes) {
  series = makeSeries(600, 500);
  bool spinnerAfterQuick = true, spinnerWhileWaiting = false, stepMoved = false;
  int shownBefore = 0, shownAfter = 0;
  run([&] {
    CRawModuleImage *image = window->Image();
    spinnerAfterQuick = image->IsBusyVisible();
    shownBefore = image->FinishedCount();
    // Without a series nothing is developed: the request waits, and after
    // half a second the spinner turns.
    auto keep = std::move(series);
    window->OnUpdate(1);
    EXPECT_TRUE(image->IsPending());
    EXPECT_EQ(CRawModuleLabel::RunningThread(), nullptr);
    spin(300);
    EXPECT_FALSE(image->IsBusyVisible());
    spin(450);
    spinnerWhileWaiting = image->IsBusyVisible();
    stepMoved = image->BusyStep() != 0;
    const QImage drawn = image->grab().toImage();
    EXPECT_FALSE(drawn.isNull());
    series = std::move(keep);
    window->OnUpdate(4);  // the next pass serves the waiting request
    waitIdle();
    shownAfter = image->FinishedCount();
    EXPECT_FALSE(image->IsPending());
    EXPECT_FALSE(image->IsBusyVisible());
  });
  EXPECT_FALSE(spinnerAfterQuick);
  EXPECT_TRUE(spinnerWhileWaiting);
  EXPECT_TRUE(stepMoved);
  EXPECT_EQ(shownAfter, shownBefore + 1);
}

TEST_F(RawModulePreview, EachDevelopmentTakesTheEngineRunLock) {
  series = makeSeries(600, 500);
  bool heldBack = false, busyWhileHeld = false;
  int before = 0;
  run([&] {
    CRawModuleImage *image = window->Image();
    before = image->FinishedCount();
    {
      // The main window's run holds the engine: the preview waits for it.
      MP_EngineRunLock engine;
      window->OnUpdate(1);
      spin(300);
      heldBack = image->IsRunning() && image->FinishedCount() == before;
      busyWhileHeld = window->IsBusy();
    }
    waitIdle();
  });
  EXPECT_TRUE(heldBack);
  EXPECT_TRUE(busyWhileHeld);
  EXPECT_EQ(window->Image()->FinishedCount(), before + 1);
  EXPECT_FALSE(window->IsBusy());
}

TEST_F(RawModulePreview, PreviewModeChoosesThePreviewOrTheFullSizeImage) {
  series = makeSeries(600, 500);
  QSize previewSize, fullSize, backSize;
  float zoomAfterFull = 0.0f;
  run([&] {
    CRawModuleImage *image = window->Image();
    previewSize = image->pixmap().size();
    window->SetPreviewMode(false);
    image->OnResetZoom();
    window->OnUpdate(5);
    waitIdle();
    fullSize = image->pixmap().size();
    // Switching resets the zoom when the result arrives: 1:1 at full size.
    zoomAfterFull = image->Zoom() / image->OneToOneZoom();
    window->SetPreviewMode(true);
    window->OnUpdate(5);
    waitIdle();
    backSize = image->pixmap().size();
  });
  EXPECT_EQ(previewSize, QSize(300, 250));
  EXPECT_EQ(fullSize, QSize(600, 500));
  EXPECT_NEAR(zoomAfterFull, 1.0f, 1e-4f);
  EXPECT_EQ(backSize, QSize(300, 250));
}

TEST_F(RawModulePreview, ALargePictureIsDevelopedAtTheSizeTheViewShows) {
  // 2400 x 2000 (4.8 MP) with the preview mode off: larger than any view of
  // the offscreen screen.
  series = makeSeries(2400, 2000);
  QSize viewSize, developedSize, undevelopedSize;
  QImage developed, undeveloped, expectedDeveloped, expectedUndeveloped;
  run([&] {
    CRawModuleImage *image = window->Image();
    window->SetPreviewMode(false);
    window->WorkingData().SetValue(V::eEXPOSE_EV, 0.7f);
    window->OnUpdate(5);
    waitIdle();
    const double ratio = image->devicePixelRatioF();
    viewSize = QSize(static_cast<int>(std::ceil(image->InnerRectF().width() * ratio)),
                     static_cast<int>(std::ceil(image->InnerRectF().height() * ratio)));
    developed = image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    developedSize = developed.size();
    const QPointF at = imageCentre();
    sendMouse(image, QEvent::MouseButtonPress, at, Qt::RightButton);
    undeveloped = image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    undevelopedSize = undeveloped.size();
    sendMouse(image, QEvent::MouseButtonRelease, at, Qt::RightButton);

    // The same picture made by hand: the master reduced to that size, then
    // developed with the window's values.
    const int w = developedSize.width(), h = developedSize.height();
    if (w <= 0 || h <= 0) return;
    CExposure *master = series->Exposures[window->SelectedSeriesIndex()];
    std::vector<unsigned short> reduced(static_cast<size_t>(w) * h * 3), result(reduced.size());
    RawPreviewReduce(master->Image, master->Width, master->Height, reduced.data(), w, h);
    const SLuminanceOptions luminance = OptionsLuminanceSnapshot();
    {
      MP_EngineRunLock engine;
      ASSERT_TRUE(series->CalcRAWAdjustOnBuffer(window->WorkingData(), w, h, reduced.data(), result.data(), -1,
                                                0.0f, 1.0f, &luminance));
    }
    auto toImage = [w, h](const std::vector<unsigned short> &pixels) {
      QImage out(w, h, QImage::Format_ARGB32);
      MP_UI_ConvertRGB48ToARGB(w, h, pixels.data(), reinterpret_cast<uint32_t *>(out.bits()));
      return out;
    };
    expectedUndeveloped = toImage(reduced);
    expectedDeveloped = toImage(result);
  });
  ASSERT_FALSE(viewSize.isEmpty());
  // The picture fitted into the view, its aspect 6:5 kept.
  EXPECT_LE(developedSize.width(), viewSize.width());
  EXPECT_LE(developedSize.height(), viewSize.height());
  EXPECT_TRUE(developedSize.width() == viewSize.width() || developedSize.height() == viewSize.height());
  EXPECT_NEAR(developedSize.width() * 5.0 / 6.0, developedSize.height(), 1.0);
  EXPECT_EQ(undevelopedSize, developedSize);
  EXPECT_EQ(developed, expectedDeveloped);
  EXPECT_EQ(undeveloped, expectedUndeveloped);
  EXPECT_NE(developed, undeveloped);
}

TEST_F(RawModulePreview, ZoomedToOneToOneTheFullPictureIsDeveloped) {
  // 2400 x 2000 with the preview mode off: at fit it is developed smaller.
  series = makeSeries(2400, 2000);
  QSize fitSize, oneToOneSize;
  float zoomRatio = 0.0f;
  bool startedByDoubleClick = false, startedBeyondOneToOne = true;
  int finishedBeyond = -1;
  QImage developed, expected;
  run([&] {
    CRawModuleImage *image = window->Image();
    window->SetPreviewMode(false);
    window->WorkingData().SetValue(V::eEXPOSE_EV, 0.7f);
    window->OnUpdate(5);
    waitIdle();
    fitSize = image->pixmap().size();
    // A double click zooms to 1:1 on the clicked pixel.
    const QPointF at = imageCentre();
    sendMouse(image, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    sendMouse(image, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    startedByDoubleClick = image->IsRunning();
    waitIdle();
    zoomRatio = image->Zoom() / image->OneToOneZoom();
    developed = image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    oneToOneSize = developed.size();
    // Beyond 1:1 the full picture already holds every pixel.
    const int finished = image->FinishedCount();
    image->OnZoomIn();
    startedBeyondOneToOne = image->IsPending() || image->IsRunning();
    waitIdle();
    finishedBeyond = image->FinishedCount() - finished;

    // The full-size picture developed by hand with the window's values.
    CExposure *master = series->Exposures[window->SelectedSeriesIndex()];
    const int w = master->Width, h = master->Height;
    std::vector<unsigned short> result(static_cast<size_t>(w) * h * 3);
    const SLuminanceOptions luminance = OptionsLuminanceSnapshot();
    {
      MP_EngineRunLock engine;
      ASSERT_TRUE(series->CalcRAWAdjustOnBuffer(window->WorkingData(), w, h, master->Image, result.data(), -1, 0.0f,
                                                1.0f, &luminance));
    }
    expected = QImage(w, h, QImage::Format_ARGB32);
    MP_UI_ConvertRGB48ToARGB(w, h, result.data(), reinterpret_cast<uint32_t *>(expected.bits()));
  });
  EXPECT_LT(fitSize.width(), 2400);
  EXPECT_TRUE(startedByDoubleClick);
  EXPECT_NEAR(zoomRatio, 1.0f, 1e-4f);
  EXPECT_EQ(oneToOneSize, QSize(2400, 2000));
  EXPECT_TRUE(developed == expected) << "the 1:1 result differs from the full-size development";
  EXPECT_FALSE(startedBeyondOneToOne);
  EXPECT_EQ(finishedBeyond, 0);
}

TEST_F(RawModulePreview, ZoomingInDevelopsALargerResultAndZoomingOutNone) {
  series = makeSeries(2400, 2000);
  QSize fitSize, shownWhileRunning, zoomedSize, afterZoomOut, afterZoomInAgain;
  QRectF fitRect, drawnWhileRunning;
  QImage fitCanvas, canvasWhileRunning;
  bool startedOnZoomIn = false, startedOnZoomOut = true, startedOnZoomInAgain = true;
  int finishedOnZoomIn = -1, finishedOnZoomOut = -1;
  run([&] {
    CRawModuleImage *image = window->Image();
    window->SetPreviewMode(false);
    window->OnUpdate(5);
    waitIdle();
    image->repaint();
    fitSize = image->pixmap().size();
    fitRect = image->DrawnRect();
    fitCanvas = image->Canvas().copy();

    int finished = image->FinishedCount();
    image->OnZoomIn();
    startedOnZoomIn = image->IsRunning();
    // Meanwhile the fit result is shown, magnified.
    image->repaint();
    shownWhileRunning = image->pixmap().size();
    drawnWhileRunning = image->DrawnRect();
    canvasWhileRunning = image->Canvas().copy();
    waitIdle();
    finishedOnZoomIn = image->FinishedCount() - finished;
    zoomedSize = image->pixmap().size();

    // Zooming out shows the larger result smaller.
    finished = image->FinishedCount();
    image->OnZoomOut();
    startedOnZoomOut = image->IsPending() || image->IsRunning();
    waitIdle();
    finishedOnZoomOut = image->FinishedCount() - finished;
    afterZoomOut = image->pixmap().size();
    // Back in to the zoom the result was developed for: nothing new.
    image->OnZoomIn();
    startedOnZoomInAgain = image->IsPending() || image->IsRunning();
    waitIdle();
    afterZoomInAgain = image->pixmap().size();
  });
  ASSERT_FALSE(fitSize.isEmpty());
  EXPECT_TRUE(startedOnZoomIn);
  EXPECT_EQ(shownWhileRunning, fitSize);
  EXPECT_NEAR(drawnWhileRunning.width(), fitRect.width() * 1.1, 1.0);
  EXPECT_NEAR(drawnWhileRunning.height(), fitRect.height() * 1.1, 1.0);
  EXPECT_NE(canvasWhileRunning, fitCanvas);
  EXPECT_EQ(finishedOnZoomIn, 1);
  // The picture at the zoomed size, its aspect 6:5 kept.
  EXPECT_NEAR(zoomedSize.width(), fitSize.width() * 1.1, 2.0);
  EXPECT_NEAR(zoomedSize.width() * 5.0 / 6.0, zoomedSize.height(), 1.0);
  EXPECT_FALSE(startedOnZoomOut);
  EXPECT_EQ(finishedOnZoomOut, 0);
  EXPECT_EQ(afterZoomOut, zoomedSize);
  EXPECT_FALSE(startedOnZoomInAgain);
  EXPECT_EQ(afterZoomInAgain, zoomedSize);
}

TEST_F(RawModulePreview, TheWindowAnswersWhileAPreviewIsDeveloped) {
  // A development that takes a while: strong noise reduction on 1.9 MP.
  series = makeSeries(1600, 1200);
  std::vector<qint64> gapsMs, busyMs;
  bool ranLong = false;
  run([&] {
    window->SetPreviewMode(false);
    window->WorkingData().SetValue(V::eDENOISE_NOISE, 0.8f);
    window->WorkingData().SetValue(V::eDENOISE_QUALITY, 1.0f);
    window->WorkingData().SetValue(V::eDETAIL_CLARITY, 0.6f);
    // A timer posted to the GUI thread while the preview runs: between two
    // of its calls the thread was away from its event loop. What it spent
    // working there is its own CPU time; the wall time between the calls
    // also holds the waits for a core on a busy machine.
    QEventLoop loop;
    QElapsedTimer clock, running;
    QTimer ticker;
    ticker.setInterval(5);
    qint64 lastWall = -1, lastCpu = 0;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
      if (!window->Image()->IsRunning()) {
        loop.quit();
        return;
      }
      const qint64 wall = clock.elapsed();
      const qint64 cpu = GuiThreadCpuMs();
      if (lastWall >= 0) {
        gapsMs.push_back(wall - lastWall);
        busyMs.push_back(cpu - lastCpu);
      }
      lastWall = wall;
      lastCpu = cpu;
    });
    window->OnUpdate(7);
    ASSERT_TRUE(window->Image()->IsRunning());
    clock.start();
    running.start();
    ticker.start();
    loop.exec();
    ranLong = running.elapsed() >= 100;
  });
  EXPECT_TRUE(ranLong) << "the development was too quick to show anything";
  ASSERT_GE(gapsMs.size(), 5u);
  // The GUI thread never works longer than 50 ms at a time...
  EXPECT_LT(*std::max_element(busyMs.begin(), busyMs.end()), 50);
  // ...and nearly every call comes within 50 ms; none waits for the
  // development itself, which runs for seconds.
  std::vector<qint64> sorted = gapsMs;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_LT(sorted[sorted.size() * 95 / 100], 50);
  EXPECT_LT(sorted.back(), 500);
}

TEST_F(RawModulePreview, AFailedDevelopmentKeepsThePictureAndEndsTheBusyPhase) {
  series = makeSeries(600, 500);
  QImage before, after;
  bool busyAfter = true, runningAfter = true;
  run([&] {
    CRawModuleImage *image = window->Image();
    before = image->pixmap().toImage();
    // Buffers that do not match: the thread refuses them.
    std::vector<unsigned short> small(10 * 10 * 3, 7), large(20 * 20 * 3, 9);
    SRawModuleCalcData data;
    data.source = {small.data(), 10, 10};
    data.result = {large.data(), 20, 20};
    data.data = window->WorkingData();
    data.series = series.get();
    image->StartCalcThread(data);
    EXPECT_TRUE(window->IsBusy());
    waitIdle();
    after = image->pixmap().toImage();
    busyAfter = window->IsBusy();
    runningAfter = image->IsRunning();
    EXPECT_EQ(large[0], 9);
  });
  EXPECT_FALSE(before.isNull());
  EXPECT_EQ(after, before);
  EXPECT_FALSE(busyAfter);
  EXPECT_FALSE(runningAfter);
}

TEST_F(RawModulePreview, ClosingWhileADevelopmentRunsIsSafe) {
  series = makeSeries(1200, 1000);
  // Escape or the title bar while it runs: the window stays open.
  bool stillOpen = false;
  run([&] {
    MP_EngineRunLock engine;  // keeps the development running
    window->OnUpdate(1);
    window->reject();
    stillOpen = window->isVisible();
  });
  EXPECT_TRUE(stillOpen);

  // The window itself goes while the thread works: it waits for it and
  // gives the application its input back.
  window->show();
  window->ExposureStrip()->Rebuild();
  window->WorkingData().SetValue(V::eEXPOSE_EV, 0.7f);
  window->OnUpdate(7);
  EXPECT_NE(CRawModuleLabel::RunningThread(), nullptr);
  window.reset();
  EXPECT_EQ(CRawModuleLabel::RunningThread(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QCoreApplication::processEvents();  // a queued result of the gone label arrives nowhere
}

// ---------------------------------------------------------------------------
// View

TEST(RawModuleImageView, ZoomOfALargePictureAndTheSliderMapping) {
  ScreenWidthScope screen(1920, 1080);
  CRawModuleImage image(nullptr);
  EXPECT_FLOAT_EQ(image.MaxZoom(), 0.0f);  // no picture
  image.SetZoom(3.0f);
  EXPECT_FLOAT_EQ(image.Zoom(), 1.0f);
  EXPECT_EQ(image.MapToImage(QPoint(10, 10)), QPointF(-1, -1));

  image.resize(1206, 806);  // inner 1200 x 800 inside the 3-pixel margin
  image.setPixmap(QPixmap(6000, 4000));
  EXPECT_FLOAT_EQ(image.OneToOneZoom(), 5.0f);
  EXPECT_FLOAT_EQ(image.MaxZoom(), 50.0f);
  image.SetZoomRel(0.5f);
  EXPECT_NEAR(image.Zoom(), std::sqrt(50.0f), 1e-3f);
  EXPECT_NEAR(image.ZoomRel(), 0.5f, 1e-5f);
  image.SetZoomRel(2.0f);
  EXPECT_FLOAT_EQ(image.Zoom(), 50.0f);
  image.SetZoom(500.0f);
  EXPECT_FLOAT_EQ(image.Zoom(), 50.0f);
  image.OnZoomOut();
  EXPECT_NEAR(image.Zoom(), 50.0f / 1.1f, 1e-3f);

  // Zoom 1: centred, no panning.
  image.SetZoom(1.0f);
  image.ZoomToPixel(QPointF(0.9, 0.1), 0.0f);  // any zoom below 1 is 1
  image.UpdateViewRect();
  EXPECT_EQ(image.Centre(), QPointF(0.5, 0.5));
  EXPECT_EQ(image.DrawnRect(), QRectF(3, 3, 1200, 800));
  // Zoom 2: the centre stays inside [0.25, 0.75].
  image.SetZoom(2.0f);
  image.ZoomToPixel(QPointF(0.95, 0.05), 2.0f / 5.0f);
  image.UpdateViewRect();
  EXPECT_DOUBLE_EQ(image.Centre().x(), 0.75);
  EXPECT_DOUBLE_EQ(image.Centre().y(), 0.25);
  // The mapping follows: the middle of the view shows the centre.
  const QPointF mid = image.MapToImage(QPoint(603, 403));
  EXPECT_NEAR(mid.x(), 0.75, 1e-3);
  EXPECT_NEAR(mid.y(), 0.25, 1e-3);
}

TEST(RawModuleImageView, DoubleClickZoomsToOnePixelAndBack) {
  ScreenWidthScope screen(1920, 1080);
  CRawModuleImage image(nullptr);
  image.resize(606, 406);
  image.setPixmap(QPixmap(3000, 2000));
  image.UpdateViewRect();
  const QPointF at(453, 103);  // three quarters across, a quarter down
  // As Qt delivers it: the second press arrives as a double click.
  sendMouse(&image, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  sendMouse(&image, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  EXPECT_FLOAT_EQ(image.Zoom(), 5.0f);
  image.UpdateViewRect();
  EXPECT_NEAR(image.Centre().x(), 0.75, 1e-2);
  EXPECT_NEAR(image.Centre().y(), 0.25, 1e-2);
  sendMouse(&image, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  sendMouse(&image, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  EXPECT_FLOAT_EQ(image.Zoom(), 1.0f);
  // The wheel zooms in mode 0.
  QWheelEvent wheel(at, image.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&image, &wheel);
  EXPECT_FLOAT_EQ(image.Zoom(), 1.0f);  // already at the smallest
  image.OnWheel(120);
  EXPECT_FLOAT_EQ(image.Zoom(), 1.1f);
}

// A double click only zooms: moving before the button is released pans
// nothing, and the view stays where the double click put it.
TEST(RawModuleImageView, ADoubleClickStartsNoPanning) {
  ScreenWidthScope screen(1920, 1080);
  CRawModuleImage image(nullptr);
  image.resize(606, 406);
  image.setPixmap(QPixmap(3000, 2000));
  image.UpdateViewRect();
  const QPointF at(453, 103);
  sendMouse(&image, QEvent::MouseButtonPress, at, Qt::LeftButton);
  sendMouse(&image, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  sendMouse(&image, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  EXPECT_EQ(image.Mode(), CRawModuleImage::eNORMAL);
  ASSERT_FLOAT_EQ(image.Zoom(), 5.0f);
  image.UpdateViewRect();
  const QPointF centre = image.Centre();
  sendMouse(&image, QEvent::MouseMove, at + QPointF(60, 40), Qt::LeftButton);
  sendMouse(&image, QEvent::MouseButtonRelease, at + QPointF(60, 40), Qt::LeftButton);
  image.UpdateViewRect();
  EXPECT_EQ(image.Mode(), CRawModuleImage::eNORMAL);
  EXPECT_DOUBLE_EQ(image.Centre().x(), centre.x());
  EXPECT_DOUBLE_EQ(image.Centre().y(), centre.y());
}

TEST(RawModuleImageView, RotationFromTheHorizonLine) {
  CRawModuleImage image(nullptr);
  struct Case {
    double angle;
    int rotation;
    int expected;
  };
  // Degrees of the line, rotation in arc minutes before picking.
  const Case cases[] = {{10, 0, 600},     {50, 0, -2400},  {0, 0, 0},       {80, 0, -600},
                        {100, 0, 600},    {190, 0, 600},   {350, 0, -600},  {10, 300, 900},
                        {44.99, 0, 2699}, {135, 0, -2700}, {270, 0, 0},     {315, 0, -2700}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " deg from " << c.rotation);
    QLineF line(100, 100, 200, 100);
    line.setAngle(c.angle);
    image.SetHorizonLine(line);
    image.SetRotation(c.rotation);
    EXPECT_EQ(image.ComputeRotation(), c.expected);
  }
}

TEST_F(RawModulePreview, TheRightButtonShowsTheUndevelopedImage) {
  series = makeSeries(600, 500);
  QRgb developed = 0, undeveloped = 0, back = 0;
  run([&] {
    window->WorkingData().SetValue(V::eEXPOSE_EV, 0.9f);  // +8 EV: much brighter
    window->OnUpdate(7);
    waitIdle();
    CRawModuleImage *image = window->Image();
    const QPointF at = imageCentre();
    const QPointF rel = image->MapToImage(at.toPoint());
    developed = pixelOf(image->pixmap(), rel);
    sendMouse(image, QEvent::MouseButtonPress, at, Qt::RightButton);
    undeveloped = pixelOf(image->pixmap(), rel);
    EXPECT_EQ(image->ShownState(), 1);
    sendMouse(image, QEvent::MouseButtonRelease, at, Qt::RightButton);
    back = pixelOf(image->pixmap(), rel);
    EXPECT_EQ(image->ShownState(), 2);
  });
  EXPECT_GT(qGray(developed), qGray(undeveloped));
  EXPECT_EQ(back, developed);
}

// ---------------------------------------------------------------------------
// Pickers

TEST_F(RawModulePreview, ColourPickSetsTheWhiteBalanceAndDevelopsAgain) {
  series = makeSeries(600, 500);
  QColor pixel;
  int r = 0, g = 0, b = 0, developedBefore = 0;
  bool pickingMode = false, buttonChecked = false, abortEnabled = false;
  bool ignoredOutside = false, buttonAfter = true, busyAfter = true;
  SRawModuleData working;
  run([&] {
    CRawModuleImage *image = window->Image();
    auto *picker = custom<CRawModuleColorPicker>(kRawItemColorPicker);
    ASSERT_NE(picker, nullptr);
    picker->PipetteButton()->click();
    pickingMode = image->Mode() == CRawModuleImage::ePICK_COLOR;
    buttonChecked = picker->PipetteButton()->isChecked();
    abortEnabled = window->Controls()->AbortShortcut()->isEnabled();

    // A click beside the picture picks nothing.
    sendMouse(image, QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton);
    ignoredOutside = image->Mode() == CRawModuleImage::ePICK_COLOR;

    developedBefore = image->FinishedCount();
    const QPointF at = imageCentre();
    pixel = QColor::fromRgb(pixelOf(image->pixmap(), image->MapToImage(at.toPoint())));
    sendMouse(image, QEvent::MouseButtonPress, at, Qt::LeftButton);
    buttonAfter = picker->PipetteButton()->isChecked();
    busyAfter = image->Mode() != CRawModuleImage::eNORMAL;
    waitIdle();
    r = spinBox(1)->value();
    g = spinBox(2)->value();
    b = spinBox(3)->value();
    working = window->WorkingData();
  });
  EXPECT_TRUE(pickingMode);
  EXPECT_TRUE(buttonChecked);
  EXPECT_TRUE(abortEnabled);
  EXPECT_TRUE(ignoredOutside);
  EXPECT_FALSE(buttonAfter);
  EXPECT_FALSE(busyAfter);
  EXPECT_EQ(QColor(r, g, b), pixel);
  EXPECT_NEAR(working.Value(V::eWHITEBALANCE_RED), r / 255.0f, 1e-6f);
  EXPECT_NEAR(working.Value(V::eWHITEBALANCE_BLUE), b / 255.0f, 1e-6f);
  EXPECT_GT(window->Image()->FinishedCount(), developedBefore);
}

TEST_F(RawModulePreview, ColourPickerRowAndItsEcho) {
  series = makeSeries(600, 500);
  run([&] {
    auto *picker = custom<CRawModuleColorPicker>(kRawItemColorPicker);
    ASSERT_NE(picker, nullptr);
    window->OnUpdate(4);
    EXPECT_FALSE(picker->ResetButton()->isEnabled());  // all three at their reset values

    int updates = 0, boxSignals = 0, picks = 0;
    QObject::connect(picker, &CRawModuleColorPicker::SigControlUpdate, [&] { ++updates; });
    QObject::connect(picker, &CRawModuleColorPicker::SigPickColor, [&] { ++picks; });
    for (int item : {1, 2, 3})
      QObject::connect(spinBox(item), &GUI::CSpinBoxExt::SigValueChanged, [&] { ++boxSignals; });
    // Stop the panel from developing for this check.
    QObject::disconnect(picker, &CRawModuleColorPicker::SigControlUpdate, window->Controls(), nullptr);
    picker->OnSetColor(QColor(200, 150, 100));
    EXPECT_EQ(spinBox(1)->value(), 200);
    EXPECT_EQ(spinBox(2)->value(), 150);
    EXPECT_EQ(spinBox(3)->value(), 100);
    EXPECT_EQ(boxSignals, 0);
    EXPECT_EQ(updates, 1);
    picker->UpdateControl();
    EXPECT_TRUE(picker->ResetButton()->isEnabled());
    EXPECT_EQ(picker->SwatchColor(), QColor(200, 150, 100));
    picker->OnResetColor();
    picker->UpdateControl();
    EXPECT_FALSE(picker->ResetButton()->isEnabled());
    EXPECT_EQ(spinBox(1)->value(), 255);

    // The panel's echo moves the button and goes no further.
    emit window->Controls()->SigPickColor(true);
    EXPECT_TRUE(picker->PipetteButton()->isChecked());
    EXPECT_EQ(picks, 0);
    // The abort shortcut (Escape) ends picking.
    EXPECT_EQ(window->Image()->Mode(), CRawModuleImage::ePICK_COLOR);
    emit window->Controls()->AbortShortcut()->activated();
    EXPECT_EQ(window->Image()->Mode(), CRawModuleImage::eNORMAL);
    EXPECT_FALSE(picker->PipetteButton()->isChecked());
    EXPECT_FALSE(window->IsBusy());
  });
}

TEST_F(RawModulePreview, HorizonLinePickingSetsTheRotationWithinBounds) {
  series = makeSeries(600, 500);
  struct Result {
    int slider = 0;
    int drawnMinutes = 0;  // the line's angle in arc minutes, on whole pixels
    int maxRotation = 0;
    float stored = 0.0f;
    bool buttonAfter = true;
  };
  // Draws a line of `length` pixels at `degrees` from the middle of the picture.
  auto drawLine = [this](double degrees, double length, Result *out) {
    CRawModuleImage *image = window->Image();
    auto *picker = custom<CRawModuleRotatePicker>(kRawItemRotatePicker);
    ASSERT_NE(picker, nullptr);
    picker->HorizonButton()->click();
    ASSERT_EQ(image->Mode(), CRawModuleImage::ePICK_ROTATE);
    out->maxRotation = image->MaxRotation();
    const QPointF start = imageCentre();
    QLineF line(start, start + QPointF(length, 0));
    line.setAngle(degrees);
    out->drawnMinutes = static_cast<int>(std::lround(QLineF(start.toPoint(), line.p2().toPoint()).angle() * 60.0));
    sendMouse(image, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(image, QEvent::MouseMove, line.p2(), Qt::LeftButton);
    const QImage drawn = image->grab().toImage();  // line and wedge drawn without trouble
    EXPECT_FALSE(drawn.isNull());
    sendMouse(image, QEvent::MouseButtonRelease, line.p2(), Qt::LeftButton);
    waitIdle();
    out->slider = dynamic_cast<CRawModuleSlider *>(window->Controls()->FindControl(75))->Value();
    out->stored = window->WorkingData().Value(V::eDISTORTION_ROTATE);
    out->buttonAfter = picker->HorizonButton()->isChecked();
    EXPECT_EQ(image->Mode(), CRawModuleImage::eNORMAL);
  };
  Result tenDegrees, fiftyDegrees, noLength;
  testing::internal::CaptureStdout();
  run([&] {
    drawLine(10.0, 60.0, &tenDegrees);
    drawLine(50.0, 60.0, &fiftyDegrees);  // from +600: -1800, beyond 1200
    drawLine(0.0, 0.0, &noLength);
  });
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(tenDegrees.maxRotation, 1200);
  // The correction turns the line back to the horizontal: about +10 deg.
  EXPECT_EQ(tenDegrees.slider, tenDegrees.drawnMinutes);
  EXPECT_NEAR(tenDegrees.slider, 600, 40);
  EXPECT_NEAR(tenDegrees.stored, (tenDegrees.slider + 1200) / 2400.0f, 1e-6f);
  EXPECT_FALSE(tenDegrees.buttonAfter);
  // Out of bounds: refused with its log line, the rotation stays.
  EXPECT_EQ(fiftyDegrees.slider, tenDegrees.slider);
  EXPECT_NE(log.find("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds."),
            std::string::npos);
  EXPECT_NE(log.find("CRawModuleImage::StartPickingRotate() -> Max rotate: +-1200"), std::string::npos);
  // A line without length applies nothing.
  EXPECT_EQ(noLength.slider, tenDegrees.slider);
  EXPECT_FALSE(noLength.buttonAfter);
}

TEST_F(RawModulePreview, TheGridControlShowsAndHidesTheGrid) {
  series = makeSeries(600, 500);
  run([&] {
    CRawModuleImage *image = window->Image();
    auto *grid = custom<CRawModuleGridControl>(kRawItemGridControl);
    ASSERT_NE(grid, nullptr);
    // Off at opening, size and visibility in the middle.
    EXPECT_FALSE(grid->IsGridEnabled());
    EXPECT_FLOAT_EQ(grid->GridSize(), 0.5f);
    EXPECT_FLOAT_EQ(grid->GridVisibility(), 0.5f);
    emit window->Selector()->SigGroupSelected(8);
    QApplication::processEvents();
    grid->GridButton()->click();
    image->repaint();
    EXPECT_TRUE(window->Controls()->IsGridShown());
    EXPECT_TRUE(image->IsGridShown());
    EXPECT_TRUE(grid->SizeSlider()->IsEnabled());
    // The size follows the slider while it is dragged.
    grid->SizeSlider()->SetValue(80);
    EXPECT_FLOAT_EQ(grid->GridSize(), 0.8f);
    // Another category hides the grid; so does the button.
    emit window->Selector()->SigGroupSelected(3);
    QApplication::processEvents();
    image->repaint();
    EXPECT_FALSE(image->IsGridShown());
    emit window->Selector()->SigGroupSelected(8);
    QApplication::processEvents();
    grid->GridButton()->click();
    image->repaint();
    EXPECT_FALSE(image->IsGridShown());
    EXPECT_FALSE(grid->SizeSlider()->IsEnabled());
  });
}

// ---------------------------------------------------------------------------
// Drawing

TEST(RawModuleImageDrawing, BrightnessTableGridSpacingAndWedge) {
  CRawModuleImage image(nullptr);
  image.SetBrightness(0.36f);
  EXPECT_EQ(image.BrightnessTableAt(128), 37);
  EXPECT_EQ(image.BrightnessTableAt(255), 255);
  EXPECT_EQ(image.BrightnessTableAt(0), 0);
  image.SetBrightness(2.0f);
  EXPECT_EQ(image.BrightnessTableAt(64), static_cast<int>(255.0 * std::sqrt(64.0 / 255.0)));

  // Brightness 1 leaves the pixels alone, another value keeps alpha.
  QImage pixels(2, 1, QImage::Format_ARGB32);
  pixels.setPixel(0, 0, qRgba(128, 64, 255, 77));
  pixels.setPixel(1, 0, qRgba(0, 0, 0, 0));
  image.SetBrightness(1.0f);
  QImage same = pixels.copy();
  image.ApplyBrightness(&same);
  EXPECT_EQ(same, pixels);
  image.SetBrightness(0.36f);
  image.ApplyBrightness(&pixels);
  EXPECT_EQ(qRed(pixels.pixel(0, 0)), 37);
  EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 77);

  image.resize(600, 400);
  EXPECT_EQ(image.GridSpacing(0.5f), 30);
  EXPECT_EQ(image.GridSpacing(0.0f), 8);
  EXPECT_EQ(image.GridSpacing(1.0f), 80);

  image.SetHorizonLine(QLineF(0, 0, 100, 0));
  EXPECT_DOUBLE_EQ(image.AngleArcRadius(), 60.0);
  image.SetHorizonLine(QLineF(0, 0, 103, 0));  // not rounded to whole pixels
  EXPECT_DOUBLE_EQ(image.AngleArcRadius(), 60.6);
  image.SetHorizonLine(QLineF(0, 0, 49, 0));
  EXPECT_DOUBLE_EQ(image.AngleArcRadius(), 0.0);
}

TEST_F(RawModulePreview, TheCentreCrossOnlyAtZoomOne) {
  series = makeSeries(600, 500);
  QRgb crossAtOne = 0, plainAtOne = 0, crossZoomed = 0, plainZoomed = 0;
  run([&] {
    CRawModuleImage *image = window->Image();
    auto *grid = custom<CRawModuleGridControl>(kRawItemGridControl);
    emit window->Selector()->SigGroupSelected(8);
    QApplication::processEvents();
    const QRect c = image->contentsRect();
    // A point on the vertical centre line, between two horizontal grid lines.
    const QPoint probe((c.left() + c.right()) / 2, (c.top() + c.bottom()) / 2 + 3);
    auto canvasAt = [&](bool gridOn) {
      if (grid->IsGridEnabled() != gridOn) grid->GridButton()->click();
      image->repaint();
      return image->Canvas().pixel(probe);
    };
    plainAtOne = canvasAt(false);
    crossAtOne = canvasAt(true);
    image->ZoomBy(1.5f);
    plainZoomed = canvasAt(false);
    crossZoomed = canvasAt(true);
  });
  EXPECT_NE(crossAtOne, plainAtOne);
  EXPECT_EQ(crossZoomed, plainZoomed);
}

// ---------------------------------------------------------------------------
// Exposure strip

TEST_F(RawModulePreview, OneBoxPerRealImageAndTheMasterSelected) {
  series = makeSeries(600, 500, 5);
  series->Exposures[0]->Synthetic = true;
  series->Exposures[4]->Dark = true;
  series->Exposures[3]->FileName = QStringLiteral("a_very_long_file_name_of_a_bracketed_exposure_number_three.tif");
  std::vector<int> indices;
  int selected = -1, previewIndex = -1, afterClick = -1, updates = 0;
  QString shortTitle, tip, masterText;
  bool masterShown = false;
  run([&] {
    CRawModuleExposureSeries *strip = window->ExposureStrip();
    for (int k = 0; k < strip->Count(); ++k) indices.push_back(strip->Box(k)->SeriesIndex());
    selected = strip->SelectedIndex();
    previewIndex = window->Image()->Index();
    masterShown = strip->Box(1)->MasterLabel()->isVisible();
    masterText = strip->Box(1)->MasterLabel()->text();
    shortTitle = strip->Box(2)->title();
    tip = strip->Box(2)->toolTip();
    QObject::connect(strip, &CRawModuleExposureSeries::SigUpdate, [&](quint32 f) { updates += f == 5 ? 1 : 0; });
    // A click on the selected box still develops again; another box moves the preview.
    sendMouse(strip->Box(1), QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton);
    waitIdle();
    sendMouse(strip->Box(0), QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton);
    waitIdle();
    afterClick = window->Image()->Index();
    EXPECT_EQ(strip->SelectedIndex(), 0);
  });
  EXPECT_EQ(indices, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(previewIndex, 2);
  EXPECT_TRUE(masterShown);
  EXPECT_EQ(masterText, QStringLiteral("Masterbild"));
  EXPECT_TRUE(shortTitle.contains(QStringLiteral("...")));
  EXPECT_LT(shortTitle.size(), series->Exposures[3]->FileName.size());
  EXPECT_TRUE(tip.contains(series->Exposures[3]->FileName));
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(afterClick, 1);
  // Closing empties the strip.
  EXPECT_EQ(window->ExposureStrip()->Count(), 0);
}

TEST_F(RawModulePreview, ASingleRealImageHidesTheStripButIsDeveloped) {
  series = makeSeries(600, 500);
  series->Exposures[0]->Synthetic = true;
  series->Exposures[2]->Flat = true;
  bool stripShown = true;
  int developed = 0, index = -1;
  run([&] {
    stripShown = window->ExposureStrip()->isVisible();
    developed = window->Image()->FinishedCount();
    index = window->Image()->Index();
  });
  EXPECT_FALSE(stripShown);
  EXPECT_GT(developed, 0);
  EXPECT_EQ(index, 1);
}

TEST_F(RawModulePreview, ThumbnailsOutOfViewWaitUntilScrolledIn) {
  series = makeSeries(600, 500, 7);
  int lastBefore = -1, lastAfter = -1, firstDone = 0, emptyScrolls = 0;
  bool lastWaiting = false;
  run([&] {
    CRawModuleExposureSeries *strip = window->ExposureStrip();
    ASSERT_EQ(strip->Count(), 7);
    strip->verticalScrollBar()->setValue(0);
    waitIdle();
    CRawModuleExposureLabel *last = strip->Box(6)->Label();
    lastBefore = last->FinishedCount();
    lastWaiting = last->IsPending();
    firstDone = strip->Box(0)->Label()->FinishedCount();
    strip->verticalScrollBar()->setValue(strip->verticalScrollBar()->maximum());
    waitIdle();
    lastAfter = last->FinishedCount();
    // Scrolled through, every thumbnail is developed; then scrolling asks
    // for nothing.
    QScrollBar *bar = strip->verticalScrollBar();
    for (int v = bar->maximum(); v >= 0; v -= std::max(1, bar->pageStep() / 2)) {
      bar->setValue(v);
      waitIdle();
    }
    bar->setValue(0);
    waitIdle();
    for (int k = 0; k < strip->Count(); ++k) EXPECT_FALSE(strip->Box(k)->Label()->IsPending()) << k;
    QObject::connect(strip, &CRawModuleExposureSeries::SigUpdate, [&] { ++emptyScrolls; });
    bar->setValue(bar->maximum());
  });
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(lastBefore, 0);
  EXPECT_TRUE(lastWaiting);
  EXPECT_EQ(lastAfter, 1);
  EXPECT_EQ(emptyScrolls, 0);
}

TEST(RawModuleStripSizes, StripAndThumbnailSizesFollowTheScreenClass) {
  struct Case {
    int screen, strip;
    QSize thumbnail;
  };
  for (const Case &c : {Case{1920, 290, {240, 180}}, Case{2560, 360, {310, 232}}, Case{3840, 460, {410, 307}}}) {
    SCOPED_TRACE(c.screen);
    ScreenWidthScope scope(c.screen, 1440);
    CRawModuleExposureSeries strip(nullptr);
    EXPECT_EQ(strip.width(), c.strip);
    CRawModuleExposure box(nullptr);
    EXPECT_EQ(box.Label()->size(), c.thumbnail);
    EXPECT_EQ(box.title(), QStringLiteral("___EMPTY___"));
  }
}
