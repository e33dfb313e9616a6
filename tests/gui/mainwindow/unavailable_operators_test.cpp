// What cannot work here is said, never silent: a neural mask without its
// model selects nothing and the status bar names it after the run; a stored
// "(AI)" merge operator reopens with its stand-in and the window says so.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTextBrowser>

#include <vector>

#include "engine/core/slots.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/main_window_docks.h"
#include "gui/preview/image_preview.h"
#include "kit/line_edit.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

class UnavailableOperators : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreview = options()->previewMode.load();
    keptRealtime = options()->realtimeMode.load();
    keptFolder = QDir::currentPath();
    // A program folder without models: every slot stays empty.
    ASSERT_TRUE(QDir::setCurrent(program.path()));
    for (int slot = 0; slot < MP_AI_SLOTS; ++slot) MP_UI_ReleaseAIBuffer(slot);
    window->LoadAllAIFilter();
    window->show();
    CPostProcessing::ReleaseBuffers();
  }
  void TearDown() override {
    window->m_pCurrentPostProcessing = nullptr;
    if (window->m_pPostProcessingDockWidget != nullptr) window->m_pPostProcessingDockWidget->setPostProcessing(nullptr);
    QDir::setCurrent(keptFolder);
    options()->previewMode = keptPreview;
    options()->realtimeMode = keptRealtime;
    ProjectFixture::TearDown();
  }
  static CGlobalOptions *options() { return CGlobalOptions::instance(); }
  HDRPostProcessingPanel *panel() const { return window->m_pPostProcessingDockWidget->panel(); }
  QListWidgetItem *catalogueItem(const QString &kernel) const {
    const int k = panel()->m_kernelNames.indexOf(kernel);
    return k >= 0 ? panel()->m_catalogueItems.at(k) : nullptr;
  }
  // Runs the stack as the window's current one and returns the result.
  std::vector<unsigned short> run() {
    stack.m_bModified = true;
    window->updateCurrentPostProcessing();
    const unsigned short *result = CPostProcessing::GetResultBuffer();
    const QSize size = CPostProcessing::GetResultSize();
    if (result == nullptr || size.isEmpty()) return {};
    return std::vector<unsigned short>(result, result + static_cast<size_t>(size.width()) * size.height() * 3);
  }
  // The status bar's note of what the last run could not apply.
  QString status() const { return window->m_pImagePreview->statusNote(); }

  bool keptPreview = true, keptRealtime = true;
  QString keptFolder;
  QTemporaryDir program;
  CPostProcessing stack;
};

}  // namespace

TEST_F(UnavailableOperators, ASkyMaskWithoutItsModelLeavesThePictureAndTheStatusBarSaysWhy) {
  CExposureSeries *series = AddSeries(3, 160, 120);
  ASSERT_NE(series, nullptr);
  // Left half dark, right half bright: a negative changes every pixel.
  for (int k = 0; k < series->WidthPrev * series->HeightPrev; ++k)
    for (int c = 0; c < 3; ++c)
      series->ImagePrev[k * 3 + c] = static_cast<unsigned short>(k % series->WidthPrev < series->WidthPrev / 2 ? 9000 : 50000);
  options()->previewMode = true;
  options()->realtimeMode = true;
  window->m_pCurrentPostProcessing = &stack;
  window->m_pPostProcessingDockWidget->setPostProcessing(&stack);

  QListWidgetItem *sky = catalogueItem(QStringLiteral("MP_calcPixelMaskAISky"));
  QListWidgetItem *negative = catalogueItem(QStringLiteral("MP_calcPixelNegative"));
  ASSERT_NE(sky, nullptr);
  ASSERT_NE(negative, nullptr);
  // The catalogue shows the mask as unavailable.
  const QString why = HDRPostProcessingPanel::unavailableText(sky);
  EXPECT_TRUE(why.contains(QStringLiteral("Mask/Sky.ai"))) << why.toStdString();
  EXPECT_TRUE(why.contains(QDir::toNativeSeparators(program.path() + QStringLiteral("/ai/")))) << why.toStdString();

  const std::vector<unsigned short> plain = run();
  ASSERT_FALSE(plain.empty());
  panel()->addNewOperator(negative);
  const std::vector<unsigned short> negated = run();
  ASSERT_EQ(negated.size(), plain.size());
  ASSERT_NE(negated, plain);
  EXPECT_TRUE(status().isEmpty() || !status().startsWith(QStringLiteral("Nicht angewendet"))) << status().toStdString();

  // The mask goes first: adding it says why in the info area, once.
  stack.m_vOperators.clear();
  panel()->attachStack(&stack, series);
  panel()->addNewOperator(sky);
  ASSERT_NE(g_pInfoDockWidget, nullptr);
  EXPECT_EQ(g_pInfoDockWidget->m_strInfoText, why.toHtmlEscaped());
  panel()->addNewOperator(negative);
  ASSERT_EQ(stack.m_vOperators.size(), 2);
  // The negative under the empty mask changes nothing, and the status bar
  // names the mask with its missing file.
  EXPECT_EQ(run(), plain);
  EXPECT_EQ(status(), QStringLiteral("Nicht angewendet: Maske (KI) - Himmel (Modelldatei Mask/Sky.ai fehlt)"));
  // It stands while the pointer reads the picture and when it leaves.
  window->m_pImagePreview->updateStatusBar(QPoint(3, 4), qRgb(10, 20, 30));
  EXPECT_FALSE(window->m_pImagePreview->m_pStatusCoordinateLabel->text().isEmpty());
  window->m_pImagePreview->clearStatusBar();
  EXPECT_EQ(status(), QStringLiteral("Nicht angewendet: Maske (KI) - Himmel (Modelldatei Mask/Sky.ai fehlt)"));
  EXPECT_TRUE(window->m_pImagePreview->m_pStatusNoteLabel->text().contains(status()));

  // Without the mask the negative acts again and the line goes.
  stack.m_vOperators.removeFirst();
  panel()->attachStack(&stack, series);
  EXPECT_EQ(run(), negated);
  EXPECT_FALSE(status().startsWith(QStringLiteral("Nicht angewendet"))) << status().toStdString();
}

TEST_F(UnavailableOperators, AStoredAIMergeReopensWithItsStandInAndTheWindowSaysSo) {
  HDROperatorDockWidget *dock = window->m_pHDROperatorDock;
  ASSERT_NE(dock, nullptr);
  ASSERT_TRUE(dock->m_pOperatorList->item(1)->isHidden());
  const QString path = scratch(QStringLiteral("merge.ini"));
  {
    QSettings stored(path, QSettings::IniFormat);
    stored.setValue(QStringLiteral("OperatorDock/Operator"), 1);
    stored.setValue(QStringLiteral("OperatorDock/Preset"), 4);
  }
  QSettings settings(path, QSettings::IniFormat);
  dock->LoadProject(settings, dir.path());
  EXPECT_EQ(dock->getCurrentKernelName(), QStringLiteral("MP_calcPixelHDRaverage"));
  const QString said =
      QStringLiteral("„Ausgewogen (AI)“ braucht eine Modelldatei; „Durchschnitt“ wird stattdessen verwendet.");
  EXPECT_EQ(window->m_pImagePreview->statusMessage(), said);
  EXPECT_EQ(g_pInfoDockWidget->m_strInfoText, said.toHtmlEscaped());
}

// Renders the catalogue with the greyed masks and the status bar after the
// run to PNG files (into LMV_RENDER_DIR when set), in German and English.
TEST_F(UnavailableOperators, RendersTheGreyedCatalogueAndTheStatusLine) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  CExposureSeries *series = AddSeries(3, 160, 120);
  options()->previewMode = true;
  options()->realtimeMode = true;
  window->m_pCurrentPostProcessing = &stack;
  window->m_pPostProcessingDockWidget->setPostProcessing(&stack);
  for (const char *locale : {"de_DE", "en_GB"}) {
    SCOPED_TRACE(locale);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(locale))));
    QCoreApplication::installTranslator(&translator);
    window->refreshOperatorAvailability();
    stack.m_vOperators.clear();
    panel()->attachStack(&stack, series);
    panel()->addNewOperator(catalogueItem(QStringLiteral("MP_calcPixelMaskAISky")));
    // The info area after the mask was added.
    g_pInfoDockWidget->resize(420, 200);
    EXPECT_TRUE(g_pInfoDockWidget->textBrowser()->grab().toImage().save(
        folder + QStringLiteral("/unavailable_info_%1.png").arg(QLatin1String(locale))));
    panel()->addNewOperator(catalogueItem(QStringLiteral("MP_calcPixelNegative")));
    run();
    panel()->m_pSearchLineEdit->setText(QStringLiteral("Maske"));
    QListWidget *list = panel()->m_pPostProcessList;
    list->resize(320, 420);
    const QImage catalogue = list->grab().toImage();
    EXPECT_TRUE(catalogue.save(folder + QStringLiteral("/unavailable_catalogue_%1.png").arg(QLatin1String(locale))));
    // The catalogue tooltip of the greyed mask, as its label shows it.
    panel()->listItemEntered(catalogueItem(QStringLiteral("MP_calcPixelMaskAISky")));
    QLabel tip;
    tip.setWordWrap(true);
    tip.setFixedWidth(420);
    tip.setText(list->toolTip());
    tip.adjustSize();
    EXPECT_TRUE(tip.grab().toImage().save(folder + QStringLiteral("/unavailable_tooltip_%1.png").arg(QLatin1String(locale))));
    window->m_pImagePreview->resize(900, 500);
    // The pointer over the picture: its read-out beside the note.
    window->m_pImagePreview->updateStatusBar(QPoint(10, 10), qRgb(120, 90, 60));
    QCoreApplication::processEvents();
    const QImage statusBar = window->m_pImagePreview->m_pStatusBar->grab().toImage();
    EXPECT_TRUE(statusBar.save(folder + QStringLiteral("/unavailable_status_%1.png").arg(QLatin1String(locale))));
    if (QString::fromLatin1(locale) == QStringLiteral("en_GB")) {
      EXPECT_EQ(status(), QStringLiteral("Not applied: Maske (KI) - Himmel (model file Mask/Sky.ai missing)"));
    }
    panel()->m_pSearchLineEdit->setText(QString());
    QCoreApplication::removeTranslator(&translator);
  }
}
