// Renders the post-processing dock's merge choices, magnifier, point of
// interest, launchers and the stand-in finishing areas, and the dock with
// its header in both modes, to PNG files (into
// LMV_RENDER_DIR when set), in German and English, with a smooth merged
// image and a brighter result in the magnifier.

#include <QtCore/QFile>
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <cmath>

#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

class DockRender : public ::testing::TestWithParam<const char *> {};

std::vector<unsigned short> scene(int w, int h, double gain) {
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const double v = (0.3 + 0.25 * std::sin(x * 0.05) * std::cos(y * 0.04) + 0.1 * c) * gain;
        image[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(std::clamp(v, 0.0, 1.0) * 65535);
      }
  return image;
}

TEST_P(DockRender, AreasToPng) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  QCoreApplication::installTranslator(&translator);
  QFile::remove(HDRPostProcessingDockWidget::toolbarFilePath());
  {
    ScreenWidthScope screen(1920);
    GUI::InitKitResources();
    QMainWindow host;
    CPostProcessing stack;
    ::testing::internal::CaptureStdout();
    HDROperatorDockWidget merge(QStringLiteral("HDR"), &host, Qt::WindowFlags());
    RecordingDock dock(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    dock.merge = &merge;
    dock.updateHDRAlgorithmLists();
    dock.m_pFusionProfileComboBox->addItem(QStringLiteral("Landscape"));
    dock.m_pFusionProfileGroup->show();
    dock.merged = scene(800, 600, 0.7);
    dock.result = scene(800, 600, 1.3);
    dock.mergedW = dock.resultW = 800;
    dock.mergedH = dock.resultH = 600;
    dock.m_pPOIButton->click();
    dock.m_pFocusPeakingButton->setChecked(true);
    dock.updateFocusPeakingPreview();
    host.setCentralWidget(&dock);
    host.resize(dock.panel()->sizeHint().width() + 40, 2600);
    host.show();
    QTest::qWait(50);
    dock.updateRadar(0.4f, 0.5f);
    const QImage whole = dock.panel()->grab().toImage();
    const QString path = folder + QStringLiteral("/post_processing_areas_%1.png").arg(locale);
    EXPECT_TRUE(whole.save(path)) << path.toStdString();
    EXPECT_FALSE(dock.panel()->m_pRadarLabel->pixmap().isNull());
    // The top areas at full scale: magnifier, point of interest, merge choices.
    const int top = dock.m_pHDRAlgorithmGroup->geometry().bottom() + 4;
    const QString topPath = folder + QStringLiteral("/post_processing_top_%1.png").arg(locale);
    EXPECT_TRUE(whole.copy(0, 0, whole.width(), top).save(topPath));
    // Both modes as the tool bar shows them, with one applied operator.
    dock.setPostProcessing(&stack);
    dock.panel()->addNewOperator(dock.panel()->m_catalogueItems.at(0));
    for (const char *mode : {"finish", "expert"}) {
      if (QLatin1String(mode) == QLatin1String("expert")) dock.panel()->m_pExpertButton->click();
      QTest::qWait(20);
      // The dock with its fixed header: the mode buttons and the area tool bar.
      host.resize(dock.panel()->sizeHint().width() + 40,
                  dock.panel()->sizeHint().height() + dock.titleBarWidget()->sizeHint().height() + 40);
      QTest::qWait(20);
      const QString modePath = folder + QStringLiteral("/post_processing_%1_%2.png").arg(QLatin1String(mode), locale);
      EXPECT_TRUE(dock.grab().toImage().save(modePath)) << modePath.toStdString();
    }
    host.takeCentralWidget();
  }
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, DockRender, ::testing::Values("de_DE", "en_GB"));

}  // namespace
