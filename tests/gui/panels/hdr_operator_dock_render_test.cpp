// Renders the HDR merge panel of a full main window offscreen to PNG files
// at three screen widths, and once after a fusion profile was chosen. The
// pictures go to the folder named by LMV_RENDER_DIR, or to a temporary
// folder that is removed afterwards:
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='*OperatorDock*Render*'

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include "gui/panels/_qlabel.h"
#include "gui/panels/deghost_gradient_label.h"
#include "gui/panels/hdr_operator_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

namespace {

class OperatorDockRender : public MainWindowTest::MainWindowFixture,
                           public ::testing::WithParamInterface<int> {
 protected:
  OperatorDockRender() : MainWindowFixture(GetParam()) {}
};

TEST_P(OperatorDockRender, WholePanelToPng) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  Build();
  window->setDefaultTonemappingStyleMode();
  window->resize(1360, 750);
  window->show();
  HDROperatorDockWidget *dock = window->m_pHDROperatorDock;
  dock->show();
  QTest::qWait(50);

  const QImage image = dock->contentWidget()->grab().toImage();
  const QString path = folder + QStringLiteral("/hdr_operator_dock_%1.png").arg(GetParam());
  ASSERT_TRUE(image.save(path)) << path.toStdString();
  // The whole content: every section down to the dynamic-range curve.
  EXPECT_LE(image.width(), dock->width());
  EXPECT_GT(image.height(), dock->m_pSigmoidGraphLabel->height() * 3);
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, OperatorDockRender, ::testing::Values(1920, 2560, 3840));

// The panel after a fusion profile was chosen: integral fusion with its
// metric, two fusion sums, deghosting on with a gradient over the right
// and lower area, a stronger compression curve.
class OperatorDockProfileRender : public MainWindowTest::MainWindowFixture {};

TEST_F(OperatorDockProfileRender, PanelAfterChoosingAProfileToPng) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  Build();
  window->setDefaultTonemappingStyleMode();
  window->resize(1360, 750);
  window->show();
  HDROperatorDockWidget *dock = window->m_pHDROperatorDock;
  dock->show();

  // The profile is written from a panel state, as the save button does.
  {
    const QSignalBlocker block(dock);
    dock->m_pFusionMetricComboBox->setCurrentIndex(3);
    dock->m_pHDRFusionSumButton1->setChecked(false);
    dock->m_pHDRFusionSumButton2->setChecked(true);
    dock->m_pDeGhostGroupBox->setChecked(true);
    dock->m_pDeGhostGradientComboBox->setCurrentIndex(0);  // "Benutzer"
    dock->m_pDeGhostBlendSlider->setValueRel(0.5f);
    dock->m_pDeGhostGradientButton2->setChecked(true);
    dock->m_pDeGhostGradientButton4->setChecked(true);
    dock->m_pDeGhostGradientSlider->setValueRel(0.8f);
    dock->m_pDeGhostGradientMinimumSlider->setValueRel(0.2f);
    dock->m_pSigmoidSlider->setValueRel(0.85f);
  }
  QDir().mkpath(HDROperatorDockWidget::fusionProfilesFolder());
  const QString profile = HDROperatorDockWidget::fusionProfilesFolder() + QStringLiteral("Architektur Abend.pfp");
  ASSERT_TRUE(dock->writeFusionProfile(profile));
  dock->resetAllOperators();
  dock->resetDepthMap();
  dock->listFusionProfiles();
  dock->m_pFusionProfileComboBox->setCurrentIndex(2);
  QTest::qWait(50);

  const QImage image = dock->contentWidget()->grab().toImage();
  const QString path = folder + QStringLiteral("/hdr_operator_dock_profile.png");
  ASSERT_TRUE(image.save(path)) << path.toStdString();
  EXPECT_EQ(dock->m_pFusionProfileComboBox->currentText(), QStringLiteral("Architektur Abend"));
  EXPECT_EQ(dock->getDeGhostGradientFlags(), (1 << 1) | (1 << 3));
  // The gradient picture: dark in the upper left, bright in the lower right.
  const QImage gradient = dock->m_pDeGhostGradientLabel->pixmap().toImage();
  ASSERT_FALSE(gradient.isNull());
  EXPECT_LT(qGray(gradient.pixel(2, 2)), qGray(gradient.pixel(gradient.width() - 3, gradient.height() - 3)));
  QFile::remove(profile);
}

}  // namespace
