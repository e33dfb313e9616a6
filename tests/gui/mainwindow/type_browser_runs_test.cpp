// The film-type and optimisation-type browsers in a main window with a
// small series: every variant is a real post-processing run at preview
// size, the real variants browser shows them, and its pick is taken over.
// The browsers are also drawn as PNG files (into LMV_RENDER_DIR when set)
// in German and English.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QMouseEvent>


#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/assistants/film_types.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "modules/viewers/algorithm_browser.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/gui/panels/assistants/film_fixture.h"
#include "tests/support/modal_recorder.h"

using FilmFixture::Document;
using FilmFixture::Element;
using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

class TypeBrowserRuns : public ProjectTest::ProjectFixture, public ::testing::WithParamInterface<const char *> {
 protected:
  void SetUp() override {
    // Installed before the window is built, so its texts are in the language.
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(GetParam()))));
    QCoreApplication::installTranslator(&translator);
    ProjectFixture::SetUp();
    HDRMainWindow::eventCodeObserver() = [this](const QString &code) { codes << code; };
    keptPreview = CGlobalOptions::instance()->previewMode.load();
    CGlobalOptions::instance()->previewMode = false;
    window->show();
    AddSeries(3, 160, 120);
    stack.setDisplayName(QStringLiteral("Natürlich"));
    window->updatePostProcessing(&stack, nullptr);
    dock = window->m_pPostProcessingDockWidget;
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(dock->currentPostProcessing(), nullptr);
    // No film, a separator, a bright and a dark look.
    dock->setFilmTypes(FilmTypes::Parse(Document(
        {Element(QStringLiteral("kein Film")), Element(QStringLiteral("Separator 1")),
         Element(QStringLiteral("Hell"), QStringLiteral("brightness=\"0.95\" grainstrength=\"0.3\"")),
         Element(QStringLiteral("Dunkel"), QStringLiteral("brightness=\"0.05\" saturation=\"0.1\""))})));
  }
  void TearDown() override {
    CGlobalOptions::instance()->previewMode = keptPreview;
    HDRMainWindow::eventCodeObserver() = nullptr;
    ProjectFixture::TearDown();
    QCoreApplication::removeTranslator(&translator);
  }
  // The mean of the shown image's high bytes.
  double shownMean() const {
    int w = 0, h = 0;
    const unsigned short *image = window->getCurrentImage(w, h);
    if (image == nullptr || w <= 0 || h <= 0) return -1.0;
    double sum = 0.0;
    for (int i = 0; i < w * h * 3; ++i) sum += image[i] >> 8;
    return sum / (w * h * 3);
  }
  // Settles the grid, draws it when a file name is given, then points at
  // variant o and double-clicks it.
  static void choose(HDRAlgorithmBrowser *browser, int o, const QString &png) {
    for (int i = 0; i < 80; ++i) browser->calcView();
    if (!png.isEmpty()) {
      EXPECT_TRUE(browser->grab().save(png)) << png.toStdString();
    }
    const QSize g = browser->grid();
    const QSize v = browser->viewSize();
    const QPoint p(static_cast<int>((o % g.width() + 0.5) / g.width() * v.width()),
                   static_cast<int>((o / g.width() + 0.5) / g.height() * v.height()));
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(browser->view()->viewport(), &move);
    browser->calcView();
    browser->doubleClick();
  }
  QString renderPath(const char *name) const {
    QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty()) folder = m_render.path();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam()));
  }

  CPostProcessing stack;
  HDRPostProcessingDockWidget *dock = nullptr;
  bool keptPreview = false;
  QStringList codes;
  QTemporaryDir m_render;
  QTranslator translator;
};

TEST_P(TypeBrowserRuns, EachBrowserRunsItsVariantsAndTakesThePick) {
  const double plain = shownMean();
  ASSERT_GT(plain, 0.0);

  int entries = -1, selected = -1;
  RunRecordingModals([&] { dock->filmTypeTypBrowserButtonClicked(); }, [&](QWidget *dialog) {
    if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(dialog)) {
      entries = browser->entryCount();
      selected = browser->selectedIndex();
      choose(browser, 1, renderPath("film_type_browser"));
    }
  });
  EXPECT_EQ(entries, 3);  // no film and the two looks; no separator
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 2);
  EXPECT_EQ(dock->filmTypeIndex(), 1);
  EXPECT_EQ(dock->m_pFilmTypGrainingSlider->value(), 30);
  EXPECT_TRUE(codes.contains(QStringLiteral("0410_FotofilmBrowser")));
  EXPECT_FALSE(codes.contains(QStringLiteral("0411_FotofilmChanged")));
  EXPECT_FALSE(window->previewModeOn());
  EXPECT_EQ(MP_UI_GetThumbnailRun(), 0);
  // The bright look is applied to the full-size result.
  EXPECT_GT(shownMean(), plain + 5.0);
  // Back to no film for the optimisation types.
  dock->m_pFilmTypResetButton->click();
  EXPECT_EQ(dock->filmTypeIndex(), 0);

  // The optimizer browser: asked first, then twelve variants; the current type is marked.
  dock->m_pOptimizeTypComboBox->setCurrentIndex(3);
  codes.clear();
  QStringList captions;
  const auto asked = RunRecordingModals([&] { dock->optimizeTypBrowserButtonClicked(); }, [&](QWidget *dialog) {
    ClickButton(QCoreApplication::translate("HDRPostProcessingDockWidget", "Ja"))(dialog);
    if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(dialog)) {
      entries = browser->entryCount();
      selected = browser->selectedIndex();
      choose(browser, 7, renderPath("optimizer_type_browser"));
    }
  });
  ASSERT_GE(asked.size(), 2);
  EXPECT_EQ(asked[0].title, QCoreApplication::translate("HDRPostProcessingDockWidget", "Optimierungen einschalten?"));
  EXPECT_EQ(entries, 12);
  EXPECT_EQ(selected, 3);
  EXPECT_EQ(dock->m_pOptimizeTypComboBox->currentIndex(), 7);
  EXPECT_TRUE(dock->m_OptimizerSteps[eOPT_GAMMA].button->isChecked());
  EXPECT_TRUE(dock->m_OptimizerSteps[eOPT_CONTRAST].button->isChecked());
  EXPECT_EQ(codes, QStringList{"0450_OptimizerBrowser"});
  EXPECT_FALSE(window->previewModeOn());
  EXPECT_EQ(MP_UI_GetThumbnailRun(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, TypeBrowserRuns, ::testing::Values("de_DE", "en_GB"));

}  // namespace
