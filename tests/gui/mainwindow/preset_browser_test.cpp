// The presets dock's preset browser and HTML gallery in a main window with a
// small series: each shown preset runs over the picture, the variants
// browser's choice becomes the selection, and the gallery writes its images
// and page into a new folder and asks the desktop to open the page.

#include <gtest/gtest.h>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtCore/QTranslator>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>

#include "services/global_options.h"
#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "gui/panels/presets/preset_gallery.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "modules/viewers/algorithm_browser.h"
#include "tests/support/fixtures/full_disk.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/page_not_shown.h"
#include "tests/gui/mainwindow/project_fixture.h"

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

// Receives the URLs the desktop is asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl &url) { urls << url; }
};

namespace {

class PresetBrowserTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    HDRMainWindow::eventCodeObserver() = [this](const QString &code) { codes << code; };
    keptPreview = CGlobalOptions::instance()->previewMode.load();
    CGlobalOptions::instance()->previewMode = true;
    window->show();
    AddSeries(3, 160, 120);
    dock = window->m_pPresetsDockWidget;
    dock->show();
    dock->m_CategoryButtons.at(0)->click();  // "Alle"
    QCoreApplication::processEvents();
    shown = 0;
    for (HDRPresetGroupBox *box : dock->m_PresetBoxes) shown += box->isVisible() ? 1 : 0;
    ASSERT_GE(shown, 3);
    dock->resetLabelHighlights();
    dock->presetBoxAt(1)->setHighlighted(true);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    CGlobalOptions::instance()->previewMode = keptPreview;
    MP_UI_SetEscapePressed(0);
    HDRMainWindow::eventCodeObserver() = nullptr;
    ProjectFixture::TearDown();
  }
  QList<HDRPresetGroupBox *> highlighted() const {
    QList<HDRPresetGroupBox *> boxes;
    for (HDRPresetGroupBox *box : dock->m_PresetBoxes)
      if (box->isHighlighted()) boxes << box;
    return boxes;
  }
  // Runs the preset browser; act answers the browser once it shows.
  QList<MainWindowTest::ModalRecord> runBrowser(const std::function<void(HDRAlgorithmBrowser *)> &act) {
    return RunRecordingModals([&] { dock->presetBrowserButtonClicked(); }, [&](QWidget *dialog) {
      if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(dialog)) act(browser);
    });
  }
  // Points at variant o of a settled grid and double-clicks it.
  static void choose(HDRAlgorithmBrowser *browser, int o) {
    for (int i = 0; i < 80; ++i) browser->calcView();
    const QSize g = browser->grid();
    const QSize v = browser->viewSize();
    const QPoint p(static_cast<int>((o % g.width() + 0.5) / g.width() * v.width()),
                   static_cast<int>((o / g.width() + 0.5) / g.height() * v.height()));
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(browser->view()->viewport(), &move);
    browser->calcView();
    browser->doubleClick();
  }

  HDRPresetsDockWidget *dock = nullptr;
  int shown = 0;
  bool keptPreview = true;
  UrlCatcher catcher;
  QStringList codes;
};

TEST_F(PresetBrowserTest, TheChosenVariantIsSelectedAndClosingReselectsTheFormerPreset) {
  int entries = -1;
  QStringList captions;
  int selectedEntry = -1;
  runBrowser([&](HDRAlgorithmBrowser *browser) {
    entries = browser->entryCount();
    selectedEntry = browser->selectedIndex();
    choose(browser, 2);
  });
  EXPECT_EQ(entries, std::min(shown, 512));
  EXPECT_EQ(selectedEntry, 1);
  EXPECT_EQ(highlighted(), QList<HDRPresetGroupBox *>{dock->presetBoxAt(2)});
  EXPECT_TRUE(codes.contains(QStringLiteral("0609_PresetBrowser")));
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  EXPECT_EQ(MP_UI_GetThumbnailRun(), 0);

  // Closed without a choice: the preset selected before comes back.
  runBrowser([](HDRAlgorithmBrowser *browser) { browser->exitButton()->click(); });
  EXPECT_EQ(highlighted(), QList<HDRPresetGroupBox *>{dock->presetBoxAt(2)});

  QList<HDRPresetGroupBox *> shownBoxes;
  for (HDRPresetGroupBox *box : dock->m_PresetBoxes)
    if (box->isVisible()) shownBoxes << box;

  // Nothing selected before and nothing chosen: the previews restart, and
  // with them the preset last computed, whose result is shown, is selected.
  dock->resetLabelHighlights();
  runBrowser([](HDRAlgorithmBrowser *browser) { browser->reject(); });
  EXPECT_TRUE(dock->previewsRunning());
  EXPECT_EQ(highlighted(), QList<HDRPresetGroupBox *>{shownBoxes.last()});
  EXPECT_EQ(window->m_pCurrentPostProcessing, shownBoxes.last()->m_pPostProcessing);

  // A project reset ends the run and restores nothing: the last computed preset stays.
  dock->stopPreviews();
  dock->resetLabelHighlights();
  dock->presetBoxAt(0)->setHighlighted(true);
  runBrowser([](HDRAlgorithmBrowser *browser) { browser->cancelByReset(); });
  EXPECT_EQ(highlighted(), QList<HDRPresetGroupBox *>{shownBoxes.last()});
  EXPECT_FALSE(dock->previewsRunning());
}

TEST_F(PresetBrowserTest, TheGalleryWritesEveryShownPresetAndOpensItsPage) {
  QTemporaryDir target;
  const auto answerFolder = [&](QWidget *dialog) {
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
      files->selectFile(target.path());
      static_cast<QDialog *>(files)->accept();
    }
  };
  const auto shown1 = RunRecordingModals([&] { dock->galleryButtonClicked(); }, answerFolder);
  ASSERT_EQ(shown1.size(), 1);  // preview mode on: only the folder is asked
  EXPECT_EQ(codes.count(QStringLiteral("0406_PresetHtmlGallery")), 1);
  const QStringList galleries = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_EQ(galleries.size(), 1);
  EXPECT_TRUE(galleries.first().contains(QStringLiteral(" Gallery "))) << galleries.first().toStdString();
  const QDir gallery(target.filePath(galleries.first()));
  const QString key = PresetGallery::key(dock->selectedCategoryTitle());
  const QString page = gallery.filePath(key + QStringLiteral(".html"));
  ASSERT_TRUE(QFile::exists(page));
  const QStringList images = QDir(gallery.filePath(QStringLiteral("images/") + key)).entryList(QDir::Files);
  EXPECT_EQ(images.size(), shown + 1);
  EXPECT_TRUE(images.first().startsWith(QStringLiteral("000_")));
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromLocal8Bit(file.readAll());
  EXPECT_EQ(text.count(QStringLiteral("<td ")), shown + 1);
  EXPECT_TRUE(text.contains(QStringLiteral("V10.31.03926")));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls.first(), QUrl::fromLocalFile(page));
  // The selection and the previews are as before.
  EXPECT_EQ(highlighted(), QList<HDRPresetGroupBox *>{dock->presetBoxAt(1)});
  EXPECT_TRUE(dock->previewsRunning());
  EXPECT_EQ(MP_UI_GetThumbnailRun(), 0);
}

// Without a browser (the desktop opens nothing) the written gallery says on
// screen where its page is and why it did not open.
TEST_F(PresetBrowserTest, WithoutABrowserTheGallerySaysWhereItsPageWasSaved) {
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "en_GB" : "de_DE");
    QTranslator translator;
    ASSERT_TRUE(!english || ProjectTest::InstallEnglish(translator));
    QTemporaryDir target;
    const auto shownBoxes = RunRecordingModals([&] { dock->galleryButtonClicked(); }, [&](QWidget *dialog) {
      if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        files->selectFile(target.path());
        static_cast<QDialog *>(files)->accept();
      }
    });
    const QStringList galleries = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(galleries.size(), 1);
    const QString page = QDir(target.filePath(galleries.first()))
                             .filePath(PresetGallery::key(dock->selectedCategoryTitle()) + QStringLiteral(".html"));
    ASSERT_EQ(shownBoxes.size(), 2);  // the folder, then the warning
    MainWindowTest::ExpectPageNotShown(shownBoxes[1], page, english);
    EXPECT_TRUE(QFile::exists(page));
    QCoreApplication::removeTranslator(&translator);
  }
  EXPECT_TRUE(catcher.urls.isEmpty());
}

TEST_F(PresetBrowserTest, AGalleryWithoutRoomSaysWhichFileOrFolderAndWhyAndOpensNothing) {
  // Read-only: the gallery's folder cannot be made, and no preset is run
  // for it. Full: the folders are made, but the pictures and the page do
  // not fit, and the page's own path is named.
  struct Case {
    const char *name;
    bool readOnly;
    QString named;   // the file or folder the box names, below the disk
    QString reason;  // the system's words
  };
  const QString key = PresetGallery::key(dock->selectedCategoryTitle());
  const Case cases[] = {
      {"read-only", true, QStringLiteral("/images/") + key, QStringLiteral("Read-only file system")},
      {"full", false, QLatin1Char('/') + key + QStringLiteral(".html"), QStringLiteral("No space left on device")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::FullDisk disk;
    LMV_NEED_FULL_DISK(disk);
    if (c.readOnly)
      ASSERT_TRUE(disk.makeReadOnly());
    else
      disk.fill();
    int runs = 0;
    const auto counted = QObject::connect(
        dock, qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing), dock,
        [&] { ++runs; });
    const auto asked = RunRecordingModals([&] { dock->galleryButtonClicked(); }, [&](QWidget *dialog) {
      if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        files->selectFile(disk.folder());
        static_cast<QDialog *>(files)->accept();
        return;
      }
      // The box as the photographer sees it, for a look by hand.
      const QString render = qEnvironmentVariable("LMV_RENDER_DIR");
      if (!render.isEmpty())
        dialog->grab().save(render + QStringLiteral("/gallery_refused_") + QLatin1String(c.name) + QStringLiteral(".png"));
      ClickButton(QStringLiteral("Ok"))(dialog);
    });
    QObject::disconnect(counted);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].title, QStringLiteral("Fehler"));
    const QString text = asked[1].text;
    // The path first, the system's reason on the line below it.
    EXPECT_TRUE(text.section(QLatin1Char('\n'), 0, 0).contains(disk.folder())) << text.toStdString();
    EXPECT_TRUE(text.section(QLatin1Char('\n'), 0, 0).contains(c.named)) << text.toStdString();
    EXPECT_EQ(text.section(QLatin1Char('\n'), 1).trimmed(), c.reason) << text.toStdString();
    if (c.readOnly) {
      EXPECT_EQ(runs, 0);
    }
    // No browser on a page that is not there, and the dock is as before.
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_EQ(highlighted(), QList<HDRPresetGroupBox *>{dock->presetBoxAt(1)});
    EXPECT_TRUE(dock->previewsRunning());
    EXPECT_EQ(MP_UI_GetThumbnailRun(), 0);
    EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  }
}

TEST_F(PresetBrowserTest, EscapeDuringTheGalleryAsksAndYesKeepsWhatWasMade) {
  // Escape is pressed while the second preset runs.
  int runs = 0;
  QObject::connect(dock, qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                   dock, [&] {
                     if (++runs == 2) MP_UI_SetEscapePressed(1);
                   });
  for (const char *answer : {"Nein", "Ja"}) {
    SCOPED_TRACE(answer);
    runs = 0;
    QTemporaryDir target;
    // The question stays open for 2 s; that time is not the gallery's.
    constexpr int kQuestionMs = 2000;
    QElapsedTimer wall;
    wall.start();
    const auto asked = RunRecordingModals([&] { dock->galleryButtonClicked(); }, [&](QWidget *dialog) {
      if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        files->selectFile(target.path());
        static_cast<QDialog *>(files)->accept();
      }
      if (dialog->windowTitle() == QStringLiteral("Berechnung abbrechen?")) QThread::msleep(kQuestionMs);
      ClickButton(QString::fromLatin1(answer))(dialog);
    });
    const qint64 wallMs = wall.elapsed();
    ASSERT_EQ(asked.size(), 2);
    if (QLatin1String(answer) == QLatin1String("Nein")) {
      // The time shown runs on after the question without the time it stood open.
      EXPECT_GT(MP_UI_GetThumbnailTime(), 0.0f);
      EXPECT_LE(MP_UI_GetThumbnailTime(), static_cast<float>(wallMs - kQuestionMs));
    }
    EXPECT_EQ(asked[1].title, QStringLiteral("Berechnung abbrechen?"));
    const QString folder = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    const QString key = PresetGallery::key(dock->selectedCategoryTitle());
    const int images = QDir(target.filePath(folder + QStringLiteral("/images/") + key)).entryList(QDir::Files).size();
    EXPECT_EQ(images, QString::fromLatin1(answer) == QLatin1String("Ja") ? 3 : shown + 1);
    EXPECT_EQ(MP_UI_GetEscapePressed(), 0);
  }
}

TEST_F(PresetBrowserTest, ACancelledFolderChoiceWritesNothingAndRestoresThePreviewMode) {
  CGlobalOptions::instance()->previewMode = false;
  g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
  const auto asked = RunRecordingModals([&] { dock->galleryButtonClicked(); }, [](QWidget *dialog) {
    ClickButton(QStringLiteral("Ja"))(dialog);
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) files->reject();
  });
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].title, QStringLiteral("Vorschaumodus?"));
  EXPECT_FALSE(CGlobalOptions::instance()->previewMode.load());
  EXPECT_TRUE(catcher.urls.isEmpty());
}

}  // namespace

#include "preset_browser_test.moc"
