// The preview's status bar: the source text with its shortening, the further
// exposures, size and camera; the pointer position in full-resolution pixels
// (preview size and picture-size divisor taken out); the colour numbers and
// swatch; emptied when the pointer leaves; nothing without a series.

#include <QtWidgets/QLabel>

#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "tests/gui/preview/preview_fixture.h"

namespace {

using PreviewTest::PreviewFixture;

class PreviewStatusBar : public PreviewFixture {
 protected:
  void TearDown() override {
    int w = 0, h = 0;
    MP_UI_LimitPictureSize(1000, 1000, &w, &h);  // divisor back to 1
    CGlobalOptions::instance()->previewMode = true;
    window->m_pCurrentSeries = nullptr;
    delete series;
    PreviewFixture::TearDown();
  }
  // `count` exposures of width x height with a preview of previewWidth x
  // previewHeight; the first is the master.
  void giveSeries(int count, int width, int height, int previewWidth, int previewHeight, const QString &path,
                  int iso, const QString &model) {
    series = new CExposureSeries();
    series->Width = width;
    series->Height = height;
    series->WidthPrev = previewWidth;
    series->HeightPrev = previewHeight;
    for (int i = 0; i < count; ++i) {
      auto *e = new CExposure();
      e->FilePath = path;
      e->ISO = iso;
      e->Model = model;
      series->Exposures.append(e);
    }
    series->MasterExposure = series->Exposures.first();
    window->m_pCurrentSeries = series;
  }
  // " - WxH Pixel (M.MM MP)" as the translations give it.
  static QString size(const char *dimensions, const char *megapixels) {
    return QString::fromLatin1(dimensions) + QStringLiteral(" ") + QCoreApplication::translate("HDRImagePreview", "Pixel") +
           QStringLiteral(" (") + QString::fromLatin1(megapixels) + QStringLiteral(" ") +
           QCoreApplication::translate("HDRImagePreview", "Abkürzung Megapixel") + QStringLiteral(")");
  }
  static QString iso() { return QCoreApplication::translate("HDRImagePreview", "ISO"); }
  QString name() const { return preview->m_pStatusNameLabel->text(); }
  QString camera() const { return preview->m_pStatusCameraLabel->text(); }
  QString coordinates() const { return preview->m_pStatusCoordinateLabel->text(); }
  CExposureSeries *series = nullptr;
};

TEST_F(PreviewStatusBar, SourceSizeAndCameraTexts) {
  const QString path30 = QStringLiteral("/photos/2026/bracket/IMG_1.tif");
  ASSERT_EQ(path30.size(), 30);
  giveSeries(1, 6000, 4000, 1500, 1000, path30, 100, QStringLiteral("Model X"));
  preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
  EXPECT_EQ(name(), path30 + QStringLiteral(" - ") + size("6000x4000", "24.00"));
  EXPECT_EQ(camera(), QStringLiteral(" - ") + iso() + QStringLiteral(" 100 - Model X"));
  EXPECT_EQ(preview->m_pStatusPositionLabel->text(), QCoreApplication::translate("HDRImagePreview", "Position"));

  // A long path keeps 24 characters at each end; further exposures are counted.
  const QString path60 = QStringLiteral("/a/very/long/folder/name/that/goes/on/and/on/image_0001.tiff");
  ASSERT_EQ(path60.size(), 60);
  delete series;
  giveSeries(3, 4000, 3000, 1000, 750, path60, -1, QStringLiteral("Model Y"));
  preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
  const QString shortened = path60.left(24) + QStringLiteral(" ... ") + path60.right(24);
  EXPECT_EQ(shortened.size(), 53);
  EXPECT_EQ(name(), shortened + QStringLiteral(" (+2) - ") + size("4000x3000", "12.00"));
  EXPECT_EQ(camera(), QStringLiteral(" - Model Y"));

  // No ISO and no model: only the size, no camera.
  delete series;
  giveSeries(2, 4000, 3000, 1000, 750, path30, -1, QString());
  preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
  EXPECT_EQ(name(), size("4000x3000", "12.00"));
  EXPECT_TRUE(camera().isEmpty());

  // A series from a video names the video.
  window->m_sVideoFilePath = QStringLiteral("/videos/clip.mp4");
  delete series;
  giveSeries(1, 4000, 3000, 1000, 750, path30, 200, QString());
  preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
  EXPECT_TRUE(name().startsWith(QStringLiteral("/videos/clip.mp4 - ")));
  window->m_sVideoFilePath.clear();
}

TEST_F(PreviewStatusBar, PositionsInFullResolutionPixels) {
  giveSeries(1, 4000, 3000, 1000, 750, QStringLiteral("a.tif"), 100, QString());
  struct Case {
    bool previewMode;
    int reducedWidth;  // a source this wide makes the divisor
    QPoint at;
    const char *expected;
  };
  const Case cases[] = {
      {true, 1000, QPoint(0, 0), "(2,2) -"},
      {true, 1000, QPoint(999, 749), "(3998,2998) -"},
      {true, 40000, QPoint(0, 0), "(4,4) -"},
      {true, 40000, QPoint(999, 749), "(7996,5996) -"},
      {false, 1000, QPoint(0, 0), "(0,0) -"},
      {false, 1000, QPoint(3999, 2999), "(3999,2999) -"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected);
    int w = 0, h = 0;
    MP_UI_LimitPictureSize(c.reducedWidth, 1000, &w, &h);
    CGlobalOptions::instance()->previewMode = c.previewMode;
    preview->updateStatusBar(c.at, qRgb(0, 0, 0));
    EXPECT_EQ(coordinates(), QString::fromLatin1(c.expected));
  }
}

TEST_F(PreviewStatusBar, ColourShownAndEverythingEmptiedOnLeave) {
  // Without a series nothing is written.
  preview->updateStatusBar(QPoint(1, 1), qRgb(9, 9, 9));
  EXPECT_TRUE(name().isEmpty());
  EXPECT_TRUE(preview->m_pStatusRedLabel->text().isEmpty());

  giveSeries(1, 400, 300, 100, 75, QStringLiteral("a.tif"), 100, QStringLiteral("M"));
  preview->updateStatusBar(QPoint(1, 1), qRgb(255, 128, 7));
  EXPECT_EQ(preview->m_pStatusRedLabel->text(), QStringLiteral("255"));
  EXPECT_EQ(preview->m_pStatusGreenLabel->text(), QStringLiteral("128"));
  EXPECT_EQ(preview->m_pStatusBlueLabel->text(), QStringLiteral("7"));
  EXPECT_EQ(preview->m_pStatusColorLabel->styleSheet(),
            QStringLiteral("QLabel { background: rgb(255, 128, 7); border: 1px solid; border-color: #6f6f7f; }"));

  // The pointer leaves the image.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(label(), &leave);
  for (QLabel *l : {preview->m_pStatusNameLabel, preview->m_pStatusCameraLabel, preview->m_pStatusPositionLabel,
                    preview->m_pStatusCoordinateLabel, preview->m_pStatusRedLabel, preview->m_pStatusGreenLabel,
                    preview->m_pStatusBlueLabel})
    EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
  EXPECT_TRUE(preview->m_pStatusColorLabel->styleSheet().isEmpty());
  // The colour numbers keep their colours.
  EXPECT_EQ(preview->m_pStatusRedLabel->styleSheet(), QStringLiteral("QLabel { color: #ff3f3f; }"));
}

TEST_F(PreviewStatusBar, SwatchesGrowOnVeryLargeScreens) {
  EXPECT_EQ(preview->m_pStatusColorLabel->size(), QSize(20, 20));
  window.reset();
  screen.reset();
  screen = std::make_unique<ScreenWidthScope>(3840);
  Build();
  EXPECT_EQ(preview->m_pStatusColorLabel->size(), QSize(30, 30));
  EXPECT_EQ(preview->m_pStatusRedLabel->size(), QSize(30, 30));
}

}  // namespace
