// The batch window with rows of rendered bracketed series after their
// previews, saved as PNG into LMV_RENDER_DIR (or a temporary folder) for a
// look, in German and English.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include <memory>

#include "model/exposure.h"
#include "modules/batch/batch_previews_thread.h"
#include "modules/batch/batch_series_widget.h"
#include "modules/batch/batch_window.h"
#include "services/global_options.h"
#include "tests/modules/batch/batch_series_fixture.h"
#include "tests/support/synthetic_series.h"

namespace {

// The exposures of a rendered 8-bit series as the folder scan makes them.
std::vector<CExposure *> RenderedExposures(int count, uint32_t seed, const QString &stem) {
  TestSupport::SeriesRequest request;
  request.width = 750;
  request.height = 500;
  request.count = count;
  request.bitsPerChannel = 8;
  request.seed = seed;
  const TestSupport::SyntheticSeries series = TestSupport::RenderSeries(request);
  std::vector<CExposure *> exposures;
  int n = 0;
  for (const TestSupport::SyntheticExposure &e : series.exposures) {
    // The source pitch is given as bare pixel bytes, 750 * 3 = 2250 for these pictures, while
    // FreeImage pads its own rows to a multiple of four, here 2252. The final TRUE says the first
    // source row is the top one; without it the pictures would stand on their heads.
    FIBITMAP *bitmap = FreeImage_ConvertFromRawBits(const_cast<BYTE *>(e.rgb8.data()), e.width, e.height, e.width * 3,
                                                    24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
    // The rows are RGB; FreeImage keeps BGR on little-endian machines.
    for (int y = 0; y < e.height; ++y) {
      // Each row's address is asked for anew, because the padding keeps rows from following one
      // another directly.
      BYTE *row = FreeImage_GetScanLine(bitmap, y);
      for (int x = 0; x < e.width; ++x) std::swap(row[x * 3], row[x * 3 + 2]);
    }
    auto *exposure = new CExposureBatch();
    // A value-returning function cannot use ASSERT_TRUE, so a failed load is recorded and the
    // exposure still joins the list. Counting starts at 1: the first picture of DSC_0412 becomes
    // DSC_0412_1.jpg.
    EXPECT_TRUE(exposure->Load(QStringLiteral("/photos/%1_%2.jpg").arg(stem).arg(++n), bitmap) &&
                exposure->Prepare(bitmap, -1.0f));
    FreeImage_Unload(bitmap);
    exposures.push_back(exposure);
  }
  return exposures;
}

class BatchWindowLook : public ::testing::TestWithParam<const char *> {
 protected:
  BatchTest::StyleScope style;
  BatchTest::FakeBatchHost host;
};

TEST_P(BatchWindowLook, RowsShowTheirImagesDarkToBrightAndAPreview) {
  QTemporaryDir temporary;
  // Unset and empty count alike. The temporary folder goes when the test ends, so the pictures
  // outlast it only with the variable set.
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  const bool translated = translator.load(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/../translations/translation_%1.qm").arg(locale));
  // Installed before the window is built, so texts set in its constructor are translated too. A
  // missing translation file does not fail the test; the window then shows its source texts.
  if (translated) QCoreApplication::installTranslator(&translator);
  CGlobalOptions::instance()->previewMode = true;
  HDRBatchWindow::matchMode = 0;
  host.withStack = true;
  {
    // The inner block destroys the window while the translator and the host it points to still
    // exist.
    HDRBatchWindow window(nullptr, &host);
    window.setBrowserMode(0);
    window.show();
    QApplication::processEvents();
    const struct {
      int count;
      uint32_t seed;
      const char *stem;
    } series[] = {{5, 7, "DSC_0412"}, {3, 11, "DSC_0417"}, {7, 3, "DSC_0420"}, {1, 5, "DSC_0427"}};
    for (const auto &s : series) {
      std::vector<CExposure *> exposures = RenderedExposures(s.count, s.seed, QString::fromLatin1(s.stem));
      // The first exposure creates the row and the others join it; a series of one skips the loop.
      HDRBatchExposureWidget *row = window.addSeriesWidget(exposures[0]);
      for (size_t i = 1; i < exposures.size(); ++i) row->addExposure(exposures[i]);
      row->refreshThumbnails(true);
      window.connectSeriesWidget(row);
    }
    // One inactive row for the picture; the loop below still expects a preview from it.
    window.m_SeriesWidgets[1]->setChecked(false);
    window.startPreviews(-1, -1, true);
    QElapsedTimer timer;
    timer.start();
    // Ends as soon as the bar is full, or after a minute at the latest. Events must be handled
    // meanwhile, or the window could not take in finished previews.
    while (timer.elapsed() < 60000 && window.m_pProgressBar->value() < window.m_pProgressBar->maximum())
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(window.m_pProgressBar->value(), window.m_pProgressBar->maximum());
    for (const HDRBatchExposureWidget *row : window.m_SeriesWidgets) {
      EXPECT_FALSE(row->previewLabel->pixmap().isNull());
      // Neighbours are compared, equal brightness passes, and the row of one has nothing to
      // compare.
      for (int i = 1; i < row->imageCount(); ++i)
        EXPECT_LE(row->series->Exposures[i - 1]->AvgLuminance, row->series->Exposures[i]->AvgLuminance);
    }
    // A hovered thumbnail as the pointer shows it.
    window.m_SeriesWidgets[2]->labels[3]->entered();
    EXPECT_TRUE(HDRBatchWindow::hoverPopup->isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/batch_window_%1.png").arg(locale)));
    EXPECT_TRUE(window.m_SeriesWidgets[0]->grab().save(folder + QStringLiteral("/batch_row_%1.png").arg(locale)));
    EXPECT_TRUE(HDRBatchWindow::hoverPopup->grab().save(folder + QStringLiteral("/batch_hover_%1.png").arg(locale)));
    window.stopPreviews();
  }
  if (translated) QCoreApplication::removeTranslator(&translator);
}

// The locale is part of each file name, so the second language does not overwrite the first one's
// pictures.
INSTANTIATE_TEST_SUITE_P(Languages, BatchWindowLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace
