// The windows the menus open before their own contents exist: each is a
// dialog of a usable size with its title, says what it is, and closes with
// its own button; the history viewer shows the history entries and opens the
// chosen one; the free-style window commits only on its accept button.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QAction>
#include <QtGui/QShortcut>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtGui/QImage>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <functional>

#include "gui/panels/presets/presets_dock.h"
#include "services/global_options.h"
#include "modules/viewers/benchmark_window.h"
#include "modules/viewers/panorama_view.h"
#include "modules/viewers/statistic_window.h"
#include "modules/viewers/style_select_window.h"
#include "modules/viewers/sequence_player.h"
#include "modules/viewers/rawformat_window.h"
#include "modules/viewers/shortcut_window.h"
#include "modules/viewers/history_view.h"
#include "modules/viewers/welcome_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/window_data.h"

using MainWindowTest::RunRecordingModals;

namespace {

// The pictures of the windows go into $LMV_LOOK_DIR when set (kept), else
// into a temporary folder.
class MenuWindows : public MainWindowTest::EventCodeFixture {
 protected:
  // Every test starts with a window already built, so the tests use it at once. An unset and an
  // empty variable look the same to qgetenv, and both fall back to the temporary folder. mkpath
  // creates missing parents and accepts a folder that exists; saving a picture into a missing
  // folder would fail.
  void SetUp() override {
    EventCodeFixture::SetUp();
    Build();
    const QByteArray dir = qgetenv("LMV_LOOK_DIR");
    folder = dir.isEmpty() ? temp.path() : QString::fromLocal8Bit(dir);
    QDir().mkpath(folder);
  }
  // Removes its folder when the fixture is destroyed, so pictures and manuals written there last
  // for one test.
  QTemporaryDir temp;
  QString folder;
};

// Receives what the windows hand to the desktop to open.
class OpenRecorder : public QObject {
  Q_OBJECT
 public:
  // In the order of the calls; the tests rely on that order when they index the list.
  QList<QUrl> opened;
 public slots:
  // QDesktopServices finds this slot by the name given to setUrlHandler, so renaming it means
  // changing those strings too. The slot needs the moc file included at the end.
  void open(const QUrl &url) { opened.append(url); }
};

// Searches the whole widget tree below the dialog by object name. Returns null when no push button
// has that name, so a caller that cannot be sure of one has to check.
QPushButton *CloseButton(QWidget *dialog) {
  return dialog->findChild<QPushButton *>(QStringLiteral("close_button"));
}

}  // namespace

// Opens each window modally and measures it in the callback, while it is on screen; the values are
// compared after the modal call has returned.
TEST_F(MenuWindows, EveryMenuWindowIsAUsableDialogThatItsOwnButtonCloses) {
  HDRMainWindow &w = *window;
  struct Row {
    const char *name;
    std::function<void()> open;
    // The window expected to appear. The pointers are read when the table is built, so the main
    // window must have created its dialogs by then.
    QWidget *dialog;
  };
  const Row rows[] = {
      {"shortcuts", [&] { w.shortcut(); }, w.m_pShortcutWindow},
      {"raw formats", [&] { w.rawformat(); }, w.m_pRawformatWindow},
      {"benchmark", [&] { w.benchmark(); }, w.m_pBenchmarkWindow},
      {"history", [&] { w.historyShow(); }, w.m_pHistoryView},
      {"statistics", [&] { w.statistic(); }, w.m_pStatisticWindow},
      {"panorama", [&] { w.panoramaView(); }, w.m_pPanoramaView},
      {"sequence player", [&] { w.sequencePlayer(); }, w.m_pSequencePlayer},
      {"free style", [&] { w.m_pStyleSelectWindow->exec(); }, w.m_pStyleSelectWindow},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    QSize size;
    QString title;
    bool closeButtonShown = false, closedByIt = false;
    const auto shown = RunRecordingModals(row.open, [&](QWidget *dialog) {
      // A title already stored means that the window has been measured; a further call must not
      // overwrite the values.
      if (!title.isEmpty()) return;
      size = dialog->size();
      title = dialog->windowTitle();
      // Spaces become underscores: "raw formats" is saved as menu_window_raw_formats.png.
      QString file = QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('_'));
      EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/menu_window_") + file + QStringLiteral(".png")));
      QPushButton *close = CloseButton(dialog);
      // isVisible is also false when a parent of the button is hidden, so this demands a button
      // the user can really see, with a caption.
      closeButtonShown = close != nullptr && close->isVisible() && !close->text().isEmpty();
      if (close != nullptr) close->click();
      // click() runs the connected slots before it returns, so the dialog must be hidden by now,
      // without waiting for the event loop.
      closedByIt = !dialog->isVisible();
    });
    // Exactly one modal window: more would mean an unexpected message box, none would make the
    // access to shown[0] invalid.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].dialog, row.dialog);
    EXPECT_FALSE(title.isEmpty());
    EXPECT_GE(size.width(), 400);
    EXPECT_GE(size.height(), 150);
    EXPECT_TRUE(closeButtonShown);
    EXPECT_TRUE(closedByIt);
    EXPECT_FALSE(row.dialog->isVisible());
  }
}

// Checks the page twice: for a window built without a shortcut file, then for a second window
// built with the folder of test data.
TEST_F(MenuWindows, ShortcutWindowShowsTheKeysHandedOutOrSaysThatThereAreNone) {
  // The fixture's window found no shortcut file: the page holds its title and
  // the category headings, and no key.
  const QString empty = window->m_pShortcutWindow->page();
  EXPECT_FALSE(empty.isEmpty());
  EXPECT_FALSE(empty.contains(QStringLiteral("<font size=4><b>")));
  EXPECT_FALSE(window->m_pShortcutWindow->browser()->toPlainText().isEmpty());

  // The old window goes first, then the folder is set, then the new window is built: the folder
  // has to be in place before Build for the keys to be found. It belongs to the class and not to
  // one window, so it is put back at once and later tests do not inherit it.
  window.reset();
  HDRMainWindow::setShortcutFolder(MainWindowTest::DataPath(QString()));
  Build();
  HDRMainWindow::setShortcutFolder(QString());
  // Every key handed out for an action of the reference's table is shown
  // under its caption.
  const QString shown = window->m_pShortcutWindow->browser()->toPlainText();
  int count = 0, listed = 0;
  const HDRShortcutWindow::SCategoryEntry *entries = HDRShortcutWindow::categoryEntries(&count);
  for (int i = 0; i < count; ++i) {
    const QString group = QString::fromLatin1(entries[i].group);
    const QString action = QString::fromLatin1(entries[i].action);
    QKeySequence key;
    // These two groups hold actions that the main window finds by name. An unknown name gives null
    // and leaves the key empty, so the entry is skipped below.
    if (group == QLatin1String("Menu") || group == QLatin1String("PaintToolBar")) {
      if (QAction *a = window->actionByName(action)) key = a->shortcut();
    }
    // This key belongs to a shortcut object of the window and not to an action, so it is read from
    // there.
    if (group == QLatin1String("Other") && action == QLatin1String("realtimeMode"))
      key = window->m_pRealtimeModeShortcut->key();
    // An entry without a key has nothing to compare; it does not count as listed either.
    if (key.isEmpty()) continue;
    SCOPED_TRACE(action.toStdString());
    ++listed;
    // The line break between caption and key demands that the key stands directly under its own
    // caption. Searching for the key alone would also accept it under another one.
    EXPECT_TRUE(shown.contains(QString::fromLatin1(entries[i].captionKey) + QLatin1Char('\n') +
                               HDRShortcutWindow::displayText(key)));
  }
  // Without a lower bound the test would pass even if no key had been loaded and each entry had
  // been skipped.
  EXPECT_GE(listed, 5);
}

TEST_F(MenuWindows, RawFormatWindowListsTheSupportedCamerasByMaker) {
  HDRRawformatWindow *raw = window->m_pRawformatWindow;
  QString shown;
  RunRecordingModals([&] { window->rawformat(); }, [&](QWidget *dialog) {
    // Read while the window is open, before close() ends its modal loop.
    shown = raw->browser()->toPlainText();
    dialog->close();
  });
  for (const char *text : {"Canon (176)", "EOS 5D Mark II", "Nikon (106)", "Sony (105)", "Adobe (1)",
                           "Digital Negative (DNG)", "Zenit (1)"})
    EXPECT_TRUE(shown.contains(QLatin1String(text))) << text;
}

TEST_F(MenuWindows, ReferencePagesAreWrittenIntoTheProgramsDataFolder) {
  OpenRecorder recorder;
  // From here on file addresses go to the recorder instead of the desktop. The handler is
  // process-wide.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  window->m_pShortcutWindow->browserButton()->click();
  // The window has not been opened in this test, so its page is built by hand before the button
  // writes it.
  window->m_pRawformatWindow->buildHtml();
  window->m_pRawformatWindow->browserButton()->click();
  // Removed before the first ASSERT: a failing ASSERT leaves the test at once, and the handler
  // would then point to a destroyed recorder.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  // Hides the fixture's picture folder of the same name. File names are appended without a
  // separator, so the path is taken to end with one.
  const QString folder = window->dataFolderPath();
  ASSERT_EQ(recorder.opened.size(), 2);
  EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(folder + QStringLiteral("shortcuts.html")));
  EXPECT_EQ(recorder.opened[1], QUrl::fromLocalFile(folder + QStringLiteral("rawformat.html")));
  QFile page(folder + QStringLiteral("rawformat.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().contains("Canon (176)"));
}

// Without a browser (the offscreen desktop opens nothing) every page the
// Information menu, the two reference windows and the welcome window hand to
// the browser, and the manual handed to its program, says on screen why it
// did not open, in the language the program speaks, as the logo does; the
// reference pages are written all the same, for opening by hand, and a
// missing manual is named as missing.
TEST_F(MenuWindows, WithoutABrowserEveryPageSaysWhyItDidNotOpen) {
  const QString folder = window->dataFolderPath();
  const QString shortcuts = folder + QStringLiteral("shortcuts.html");
  const QString cameras = folder + QStringLiteral("rawformat.html");
  // Pages left from an earlier run would satisfy the check for existence at the end, so both are
  // removed first.
  QFile::remove(shortcuts);
  QFile::remove(cameras);
  window->m_sVideoManualUrl = QStringLiteral("https://video.example/manual");
  window->m_sNewsletterUrl = QStringLiteral("https://news.example/letter");
  window->m_pRawformatWindow->buildHtml();
  // The manual of one language is there, the other's is missing.
  CGlobalOptions *options = CGlobalOptions::instance();
  // The options object and the current folder are shared by the whole process; both are kept here
  // and put back after the loop.
  const QString locale = options->locale;
  const QString current = QDir::currentPath();
  ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("help"))));
  // help() looks for the manuals below the current folder, so that is moved to the temporary one,
  // where the test decides which manual exists.
  ASSERT_TRUE(QDir::setCurrent(temp.path()));
  const QString manual = HDRMainWindow::helpFilePath(temp.path(), QStringLiteral("de_DE"));
  const QString missing = HDRMainWindow::helpFilePath(temp.path(), QStringLiteral("xx_XX"));
  QFile pdf(manual);
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  // The content does not matter, since no program opens it; the file has to exist so that the
  // message is not the one for a missing file.
  pdf.write("%PDF-1.4\n");
  pdf.close();
  const struct {
    const char *locale;
    QString pageTitle, pageText, webTitle, webText, fileTitle, fileText, missingText;
  } languages[] = {
      {"de_DE", QStringLiteral("Im Browser öffnen"),
       QStringLiteral("Die Seite wurde als %1 gespeichert, kann aber nicht angezeigt werden: kein Browser ist "
                      "eingerichtet."),
       QStringLiteral("Internetseite"),
       QStringLiteral("Die Internetseite %1 konnte nicht geöffnet werden: kein Browser ist eingerichtet oder die "
                      "Adresse ist ungültig."),
       QStringLiteral("Datei öffnen"),
       QStringLiteral("Die Datei %1 konnte nicht geöffnet werden: kein Programm ist dafür eingerichtet."),
       QStringLiteral("Die Datei %1 konnte nicht geöffnet werden: sie ist nicht vorhanden.")},
      {"en_GB", QStringLiteral("Open in browser"),
       QStringLiteral("The page was saved as %1 but cannot be shown: no browser is set up."),
       QStringLiteral("Web site"),
       QStringLiteral("The web site %1 could not be opened: no browser is set up or the address is not valid."),
       QStringLiteral("Open file"), QStringLiteral("The file %1 could not be opened: no program is set up to open it."),
       QStringLiteral("The file %1 could not be opened: it does not exist.")},
  };
  for (const auto &language : languages) {
    SCOPED_TRACE(language.locale);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(language.locale))));
    // Installed before the cases run, because the message texts are translated when a box is
    // built.
    QCoreApplication::installTranslator(&translator);
    // The homepage's address as the program reads it at start.
    window->LoadAllLinkIniInformation();
    const struct {
      const char *what;
      std::function<void()> click;
      QString title, text;
    } cases[] = {
        {"Keyboard shortcuts", [&] { window->m_pShortcutWindow->browserButton()->click(); }, language.pageTitle,
         language.pageText.arg(QDir::toNativeSeparators(shortcuts))},
        {"Supported cameras", [&] { window->m_pRawformatWindow->browserButton()->click(); }, language.pageTitle,
         language.pageText.arg(QDir::toNativeSeparators(cameras))},
        {"Homepage", [&] { window->homepageAct->trigger(); }, language.webTitle,
         language.webText.arg(QStringLiteral("https://www.brightmoor.example/lumivane"))},
        {"Video manual", [&] { window->videoManualAct->trigger(); }, language.webTitle,
         language.webText.arg(QStringLiteral("https://video.example/manual"))},
        {"Newsletter", [&] { window->newsletterAct->trigger(); }, language.webTitle,
         language.webText.arg(QStringLiteral("https://news.example/letter"))},
        {"Welcome link",
         [&] { window->m_pWelcomeWindow->linkClicked(QUrl(QStringLiteral("https://news.example/day"))); },
         language.webTitle, language.webText.arg(QStringLiteral("https://news.example/day"))},
        {"Manual",
         [&] {
           // The locale option picks the manual, while the installed translator decides the
           // language of the message. In the en_GB round the German manual is therefore named in
           // an English box.
           options->locale = QStringLiteral("de_DE");
           window->help();
         },
         language.fileTitle, language.fileText.arg(QDir::toNativeSeparators(manual))},
        {"Missing manual",
         [&] {
           // No manual was written for this locale, which leads to the other message, the one that
           // says the file does not exist.
           options->locale = QStringLiteral("xx_XX");
           window->help();
         },
         language.fileTitle, language.missingText.arg(QDir::toNativeSeparators(missing))},
    };
    for (const auto &c : cases) {
      SCOPED_TRACE(c.what);
      const auto boxes = RunRecordingModals(c.click);
      // One box for each click: a failure must be reported, and not twice.
      ASSERT_EQ(boxes.size(), 1);
      EXPECT_EQ(boxes[0].title, c.title);
      EXPECT_EQ(boxes[0].text, c.text);
    }
    // Taken out before the next round installs its own, so that the texts of two languages do not
    // mix.
    QCoreApplication::removeTranslator(&translator);
  }
  options->locale = locale;
  QDir::setCurrent(current);
  for (const QString &page : {shortcuts, cameras}) EXPECT_TRUE(QFile::exists(page)) << page.toStdString();
}

// The manual opened is the one of the language the program speaks, whatever
// the system's language is.
TEST_F(MenuWindows, HelpOpensTheManualOfTheChosenLanguage) {
  CGlobalOptions *options = CGlobalOptions::instance();
  const QString before = options->locale;
  OpenRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  for (const char *locale : {"de_DE", "en_GB"}) {
    // help() reads the locale at each call, so changing it between two calls is enough. Both
    // manuals must exist below the current folder, since a missing one brings a message box
    // instead of an opened file.
    options->locale = QString::fromLatin1(locale);
    window->help();
  }
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  options->locale = before;
  ASSERT_EQ(recorder.opened.size(), 2);
  EXPECT_EQ(recorder.opened[0],
            QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/help/help2_de_DE.pdf")));
  EXPECT_EQ(recorder.opened[1],
            QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/help/help2_en_GB.pdf")));
}

TEST_F(MenuWindows, BenchmarkWindowShowsTheSystemItRunsOn) {
  // Stays empty when no text names the system, and the check below then fails for any system name
  // that is not empty.
  QString label;
  RunRecordingModals([&] { window->benchmark(); }, [&](QWidget *dialog) {
    // The result text names the machine.
    for (QTextBrowser *text : dialog->findChildren<QTextBrowser *>())
      if (text->toPlainText().contains(QStringLiteral("Debian 12"))) label = text->toPlainText();
  });
  EXPECT_TRUE(label.contains(window->operatingSystemName())) << label.toStdString();
}

TEST_F(MenuWindows, HistoryViewerShowsTheStoredEntriesAndOpensTheChosenOne) {
  HDRHistoryView *view = window->m_pHistoryView;
  const QDir folder(window->historyFolderPath());
  QDir().mkpath(folder.path());
  const QString project = folder.filePath(QStringLiteral("p.lmvProject"));
  const QString first = folder.filePath(QStringLiteral("first.jpg"));
  const QString third = folder.filePath(QStringLiteral("third.jpg"));
  // Each temporary QSettings writes its file when it is destroyed at the end of the statement. The
  // files merely have to exist; the .jpg ones hold no picture.
  for (const QString &file : {project, first, third}) QSettings(file, QSettings::IniFormat).setValue("x", 1);
  // Writes one history entry with its preview picture. The lambda returns nothing, which
  // ASSERT_TRUE requires; the settings reach the disk when e goes out of scope at its end.
  auto writeEntry = [&](unsigned n, bool isProject, const QString &image) {
    QSettings e(window->historyEntryFilePath(n), QSettings::IniFormat);
    e.setValue(QStringLiteral("IsProject"), isProject);
    e.setValue(QStringLiteral("ProductFamily"), 0);
    e.setValue(QStringLiteral("Date"), QStringLiteral("1. Mai 2026"));
    if (isProject) e.setValue(QStringLiteral("ProjectPath"), project);
    e.setValue(QStringLiteral("Images"), 1);
    e.setValue(QStringLiteral("ImagePath_00000"), image);
    QImage picture(273, 182, QImage::Format_RGB888);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(window->historyPreviewFilePath(n)));
  };
  // The project sits between the two images, so a filter that went by position instead of by the
  // stored kind would be noticed.
  writeEntry(1, false, first);
  writeEntry(2, true, first);
  writeEntry(3, false, third);
  window->writeHistoryIndex(3);

  // The entry under the mouse once the carousel has settled, chosen with a
  // double click; a double click beside every picture chooses nothing.
  const auto chooseCentre = [&](bool project) {
    // Captures by value, because the returned callback outlives the parameter.
    return [view, project](QWidget *dialog) {
      // Opening the chosen entry may bring up further dialogs; these are left alone.
      if (dialog != view) return;
      if (project) view->projectButton()->click();
      // Steps the animation by hand instead of waiting for its timer, which keeps the test quick
      // and independent of the machine's speed.
      for (int i = 0; i < 300; ++i) view->calcView();
      // A point in the corner, beside the pictures. After each move of the mouse calcView has to
      // run, so that the double click acts on what lies under the new position.
      view->view()->mousePosition = QPoint(3, 3);
      view->calcView();
      view->doubleClick();
      EXPECT_TRUE(view->isVisible());
      // The middle of the width and six tenths of the height: a view 500 high gives y = 300. The
      // product is formed first, as 6 / 10 alone is 0 in integers.
      view->view()->mousePosition = QPoint(view->viewSize().width() / 2, view->viewSize().height() * 6 / 10);
      view->calcView();
      view->doubleClick();
    };
  };
  // Of the image entries 1 and 3 the later one is expected in the centre; among the projects entry
  // 2 is the sole candidate.
  const struct {
    bool project;
    QString chosen;
    const char *code;
  } rows[] = {{false, window->historyEntryFilePath(3), "0110_HistoryLoadImage"},
              {true, window->historyEntryFilePath(2), "0111_HistoryLoadProject"}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.code);
    // Emptied so that a code from the round before cannot satisfy the check.
    codes.clear();
    const auto shown = RunRecordingModals([&] { window->historyShow(); }, chooseCentre(row.project));
    ASSERT_GE(shown.size(), 1);
    EXPECT_EQ(shown[0].dialog, view);
    EXPECT_EQ(view->filteredImageEntries(),
              (QStringList{window->historyEntryFilePath(1), window->historyEntryFilePath(3)}));
    EXPECT_EQ(view->filteredProjectEntries(), QStringList{window->historyEntryFilePath(2)});
    EXPECT_EQ(view->resultPath(), row.chosen);
    EXPECT_TRUE(codes.contains(QString::fromLatin1(row.code)));
    // The animation timer must be gone once the viewer has closed.
    EXPECT_EQ(view->frameTimer(), nullptr);
  }

  // Closing without a choice opens nothing.
  codes.clear();
  // The viewer still holds the project chosen in the last round, so an empty result also shows
  // that opening it again forgets the earlier choice.
  RunRecordingModals([&] { window->historyShow(); }, [](QWidget *dialog) { CloseButton(dialog)->click(); });
  EXPECT_TRUE(view->resultPath().isEmpty());
  EXPECT_FALSE(codes.contains(QStringLiteral("0110_HistoryLoadImage")));

  // Clearing with the confirmation off asks nothing, deletes every file of
  // the history and closes without a choice.
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  codes.clear();
  const auto cleared = RunRecordingModals([&] { window->historyShow(); }, [view](QWidget *dialog) {
    if (dialog == view) view->clearButton()->click();
  });
  // Just the viewer itself; a question box would be a second entry.
  EXPECT_EQ(cleared.size(), 1);
  EXPECT_TRUE(view->resultPath().isEmpty());
  // The project and the two image files made above lie in this folder as well, so they have to be
  // gone too.
  EXPECT_TRUE(folder.entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(codes.contains(QStringLiteral("0110_HistoryLoadImage")));
  EXPECT_EQ(view->cachedPictureCount(), 0);
}

// Changes colour and border in the open window, then leaves by one of two buttons and compares the
// committed style with the picked one.
TEST_F(MenuWindows, FreeStyleWindowCommitsOnlyOnItsAcceptButton) {
  HDRStyleSelectWindow *style = window->m_pStyleSelectWindow;
  struct Row {
    const char *button;
    // The colour expected afterwards; a negative value stands for the colour picked during the
    // test, which is not known when the table is written.
    int colour;
    bool rounded;
  };
  const Row rows[] = {{"Übernehmen", -1, true}, {"Verwerfen", 0x123456, false}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.button);
    // Puts both rounds on the same start, because the first one commits its changes to the same
    // window.
    style->setStyle(0x123456, false);
    style->show();
    style->styleColorSelected(0.2f, 0.3f);
    const int picked = style->pickedColor();
    // If the picked colour equalled the start colour, accepting and discarding could not be told
    // apart.
    ASSERT_NE(picked, 0x123456);
    // The box starts unchecked, so one click turns the rounded border on.
    style->roundedBox()->click();
    // The button is found by its German caption. If none matches, nothing is clicked and the
    // visibility check fails.
    for (QPushButton *button : style->findChildren<QPushButton *>())
      if (button->text() == QString::fromUtf8(row.button)) button->click();
    EXPECT_FALSE(style->isVisible());
    // Accepting gives the picked colour and a rounded border; discarding leaves 0x123456 and the
    // square one.
    EXPECT_EQ(style->styleColor(), row.colour < 0 ? picked : row.colour);
    EXPECT_EQ(style->styleBorder(), row.rounded);
  }
}

#include "menu_windows_test.moc"
