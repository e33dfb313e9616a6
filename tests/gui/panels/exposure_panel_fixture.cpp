/*
 * Builds small exposure series in memory and loads them into the project fixture's main window, so
 * that panel tests start from a merged series. Both series builders fill pixel buffers, turn each
 * one into an exposure, take the middle exposure as master and install the series, which replaces
 * and deletes the previous one before the window sets it up and merges. SetUp has to run first,
 * because the builders need its window and the event observer writes into the fixture's code list.
 */
#include "tests/gui/panels/exposure_panel_fixture.h"

#include <QtCore/QFile>

#include <algorithm>
#include <vector>

#include "services/global_options.h"
#include "engine/engine.h"
#include "model/exposure_series.h"
#include "tests/support/synthetic_series.h"

namespace ExposurePanelTest {

void BoxBlur(unsigned short *image, int width, int height, int r) {
  // Sums are read from this copy, because reading the picture being written would feed already
  // blurred pixels into their neighbours.
  std::vector<unsigned short> copy(image, image + static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) {
        unsigned sum = 0, n = 0;
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r; dx <= r; ++dx) {
            // Clamping repeats the edge pixels, so n is the same everywhere: 25 for r = 2. At x =
            // 0 the columns -2, -1 and 0 all read column 0.
            const int xx = std::clamp(x + dx, 0, width - 1), yy = std::clamp(y + dy, 0, height - 1);
            sum += copy[(static_cast<size_t>(yy) * width + xx) * 3 + c];
            ++n;
          }
        image[(static_cast<size_t>(y) * width + x) * 3 + c] = static_cast<unsigned short>(sum / n);
      }
}

void PanelFixture::SetUp() {
  ProjectFixture::SetUp();
  HDRMainWindow::eventCodeObserver() = [this](const QString &code) { codes << code; };
  CGlobalOptions::instance()->previewMode = true;
  CGlobalOptions::instance()->realtimeMode = true;
}

void PanelFixture::TearDown() {
  // The observer captured this fixture, so it is removed before the fixture goes; a later event
  // code would otherwise write into a destroyed list.
  HDRMainWindow::eventCodeObserver() = nullptr;
  // The options are one shared object that outlives the test, so a test that switched a mode off
  // must not pass that on to the next.
  CGlobalOptions::instance()->previewMode = true;
  CGlobalOptions::instance()->realtimeMode = true;
  ProjectFixture::TearDown();
}

namespace {
// The sizes are set before Allocate, which takes no arguments and can learn them only from the
// object. The caller receives a raw pointer and hands it to the series.
CExposure *MakeExposure(const unsigned short *rgb48, int width, int height, const QString &path) {
  auto *e = new CExposure();
  e->Width = width;
  e->Height = height;
  // Halving a width of 1 gives 0, so max keeps the preview at least one pixel wide.
  e->WidthPrev = std::max(1, width / 2);
  e->HeightPrev = std::max(1, height / 2);
  EXPECT_TRUE(e->Allocate());
  std::copy(rgb48, rgb48 + static_cast<size_t>(width) * height * 3, e->Image);
  e->FilePath = path;
  e->FileName = path.section(QLatin1Char('/'), -1);
  e->Active = true;
  e->UpdatePreview();
  e->AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), e->Image);
  return e;
}

void Install(HDRMainWindow *window, CExposureSeries *series, int width, int height) {
  series->Width = width;
  series->Height = height;
  series->WidthPrev = std::max(1, width / 2);
  series->HeightPrev = std::max(1, height / 2);
  series->MergeKernel = QStringLiteral("HDR_Merge_Standard");
  CExposureSeries *old = window->m_pCurrentSeries;
  window->m_pCurrentSeries = series;
  // The old series is deleted only after the window points to the new one, and installing the same
  // series twice does not delete it.
  if (old != nullptr && old != series) DeleteSeries(old);
  window->setupLoadedSeries(false, false);
  window->recalculateHDR(true, false);
}
}  // namespace

CExposureSeries *PanelFixture::SceneSeries(int count, int width, int height, int blurred, int darkened,
                                           double maxShift) {
  TestSupport::SeriesRequest request;
  request.width = width;
  request.height = height;
  request.maxShift = maxShift;
  request.minShift = maxShift > 0.0 ? 2.0 : 0.0;
  // The count is held to 3..7, so 2 becomes 3 and 9 becomes 7. The loop and the master index below
  // use this clamped value, not the argument.
  request.count = std::clamp(count, 3, 7);
  request.evStep = 1.0;
  request.grain = 0.3;
  const TestSupport::SyntheticSeries scene = TestSupport::RenderSeries(request);
  auto *series = new CExposureSeries();
  for (int i = 0; i < request.count; ++i) {
    std::vector<uint16_t> pixels = scene.exposures[i].rgb48;
    if (i == blurred) BoxBlur(pixels.data(), width, height, 2);
    // Integer division darkens 65535 to 655 and turns values below 100 into 0. The index counts
    // from 0, so the default -1 matches no exposure.
    if (i == darkened)
      for (uint16_t &v : pixels) v = static_cast<uint16_t>(v / 100);
    const QString path = scratch(QStringLiteral("scene_%1.tif").arg(i + 1));
    // This leaves an empty file, so the path exists on disk while the pixels stay in memory.
    QFile(path).open(QIODevice::WriteOnly);
    series->Exposures.append(MakeExposure(pixels.data(), width, height, path));
  }
  series->MasterExposure = series->Exposures.at(request.count / 2);
  series->MasterExposure->Master = true;
  Install(window.get(), series, width, height);
  return series;
}

CExposureSeries *PanelFixture::PlainSeries(int count, int width, int height) {
  auto *series = new CExposureSeries();
  std::vector<unsigned short> pixels(static_cast<size_t>(width) * height * 3);
  for (int i = 0; i < count; ++i) {
    // Each exposure spans 1920 levels and starts 3000 above the one before, so their ranges do not
    // overlap. Exposure 19 (i = 18) ends at 57920; from i = 21 on the values would pass 65535 and
    // wrap.
    for (size_t k = 0; k < pixels.size(); ++k) pixels[k] = static_cast<unsigned short>(2000 + 3000 * i + (k % 97) * 20);
    // Two digits keep the names in series order when sorted: plain_02 comes before plain_10.
    const QString path = scratch(QStringLiteral("plain_%1.tif").arg(i + 1, 2, 10, QLatin1Char('0')));
    series->Exposures.append(MakeExposure(pixels.data(), width, height, path));
  }
  series->MasterExposure = series->Exposures.at(count / 2);
  series->MasterExposure->Master = true;
  Install(window.get(), series, width, height);
  return series;
}

}  // namespace ExposurePanelTest
