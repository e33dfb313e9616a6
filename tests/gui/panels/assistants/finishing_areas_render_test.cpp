// The grain, virtual detail and focus-peaking areas as PNG files in German
// and English, and a synthetic exposure through the grain and focus-peaking
// stages of the run (into LMV_RENDER_DIR when set).

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMainWindow>

#include <vector>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "tests/engine/filters/tone/grain_test_support.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/synthetic_series.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// An unset or empty LMV_RENDER_DIR falls back to the temporary folder, which is deleted together
// with the QTemporaryDir. The caller must therefore keep that object alive until its last PNG is
// saved.
QString renderFolder(const QTemporaryDir &temporary) {
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  return folder;
}

// Expects w * h * 3 interleaved values, row after row without padding; a shorter vector would be
// read past its end.
QImage toImage(const std::vector<unsigned short> &rgb48, int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned short *p = &rgb48[(static_cast<size_t>(y) * w + x) * 3];
      // QImage::Format_RGB32 holds 8 bits per channel, so the high byte is kept and the low one
      // dropped: 56000 becomes 218.
      image.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
    }
  return image;
}

class FinishingAreasRender : public ::testing::TestWithParam<const char *> {};

TEST_P(FinishingAreasRender, AreasToPng) {
  QTemporaryDir temporary;
  const QString folder = renderFolder(temporary);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  // The path starts at the folder of the test executable, so the working directory does not
  // matter. A missing file ends the test here, before a PNG in the wrong language can be written.
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // Installed before the dock exists, because texts that are translated during construction are
  // looked up only then.
  QCoreApplication::installTranslator(&translator);
  {
    // Dock, host and screen width live in this inner block, so the widgets are gone before the
    // translator is removed below.
    ScreenWidthScope screen(1920);
    GUI::InitKitResources();
    QMainWindow host;
    ::testing::internal::CaptureStdout();
    Dock dock(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    dock.m_pGrainAnalogButton->click();
    dock.m_pGrainFraktalButton->click();
    dock.m_pGrainAnalogFormButton3->click();
    dock.m_pGrainAnalogMaskButton2->click();
    dock.m_pGrainSpaceButton2->click();
    // Picks the entry by its stored data, not by its row; findData returns -1 when no entry
    // carries 6, which would leave the box without a choice.
    dock.m_pVirtualDetailComboBox->setCurrentIndex(dock.m_pVirtualDetailComboBox->findData(6));
    dock.m_pFocusPeakingButton->click();
    host.setCentralWidget(&dock);
    host.resize(dock.panel()->sizeHint().width() + 40, 2600);
    host.show();
    for (QGroupBox *group : {dock.m_pGrainEngineGroupBox, dock.m_pVirtualDetailGroupBox, dock.m_pFocusPeakingGroupBox})
      group->show();
    // Lets the event loop run for 50 ms so that pending layout and show events are handled before
    // the areas are grabbed.
    QTest::qWait(50);
    const struct {
      QGroupBox *group;
      const char *name;
    } areas[] = {{dock.m_pGrainEngineGroupBox, "grain"},
                 {dock.m_pVirtualDetailGroupBox, "virtual_detail"},
                 {dock.m_pFocusPeakingGroupBox, "focus_peaking"}};
    for (const auto &area : areas) {
      // Area and locale both go into the name, for example grain_area_de_DE.png, so the two
      // language runs do not overwrite each other in a shared folder.
      const QString path = folder + QStringLiteral("/%1_area_%2.png").arg(QLatin1String(area.name), locale);
      EXPECT_TRUE(area.group->grab().toImage().save(path)) << path.toStdString();
    }
    // setCentralWidget made the host the owner of a dock that lives on the stack. Taking it back
    // ends that ownership before both objects are destroyed.
    host.takeCentralWidget();
  }
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, FinishingAreasRender, ::testing::Values("de_DE", "en_GB"));

// The middle exposure of a synthetic series through the grain and the
// focus-peaking stages as the dock sets them: plain, with grain, with the
// overlay.
TEST(FinishingStagesRender, ASyntheticExposureWithGrainAndFocusPeaking) {
  QTemporaryDir temporary;
  const QString folder = renderFolder(temporary);
  ScreenWidthScope screen(1920);
  GUI::InitKitResources();
  ::testing::internal::CaptureStdout();
  Dock dock(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags());
  ::testing::internal::GetCapturedStdout();
  TestSupport::SeriesRequest request;
  request.width = 480;
  request.height = 320;
  request.count = 3;
  const TestSupport::SyntheticSeries series = TestSupport::RenderSeries(request);
  const TestSupport::SyntheticExposure &middle = series.exposures[1];
  const int w = middle.width, h = middle.height;
  // The stages write into the buffer they are given. Working on a copy keeps the exposure itself
  // untouched for the comparisons and for the second run.
  std::vector<unsigned short> image(middle.rgb48.begin(), middle.rgb48.end());
  EXPECT_TRUE(toImage(image, w, h).save(folder + QStringLiteral("/finishing_plain.png")));

  // The grain stage needs its shape textures in place before it runs; textures 900 to 917 are
  // released again after the grain picture is saved.
  graintest::FillGrainShapes();
  dock.m_pGrainAnalogButton->click();
  // The slider value counts in 6400ths, so ISO 1600 is a strength of 0.25; size 30 is read as 0.3.
  dock.m_pGrainAnalogISOSlider->setValueSilently(1600);
  dock.m_pGrainAnalogSizeSlider->setValueSilently(30);
  CPostProcessing run;
  ::testing::internal::CaptureStdout();
  run.ProcessGrain(w, h, image.data(), w, h);
  ::testing::internal::GetCapturedStdout();
  EXPECT_NE(image, std::vector<unsigned short>(middle.rgb48.begin(), middle.rgb48.end()));
  EXPECT_TRUE(toImage(image, w, h).save(folder + QStringLiteral("/finishing_grain.png")));
  for (int k = 0; k < 18; ++k) MP_UI_ReleaseTexture(900 + k);

  std::vector<unsigned short> peaked(middle.rgb48.begin(), middle.rgb48.end());
  // The second click switches the grain off again. Together with the fresh copy above, this leaves
  // the overlay as the one difference from the plain picture.
  dock.m_pGrainAnalogButton->click();
  dock.m_pFocusPeakingButton->click();
  dock.m_pFocusPeakingValueSlider->setValueRel(0.1f);
  ::testing::internal::CaptureStdout();
  run.ProcessFocusPeaking(peaked.data(), w, h);
  ::testing::internal::GetCapturedStdout();
  EXPECT_NE(peaked, std::vector<unsigned short>(middle.rgb48.begin(), middle.rgb48.end()));
  EXPECT_TRUE(toImage(peaked, w, h).save(folder + QStringLiteral("/finishing_focus_peaking.png")));
}

}  // namespace
