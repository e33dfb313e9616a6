// The windows the menus open before their own contents exist: each is a
// dialog of a usable size with its title, says what it is, and closes with
// its own button; the history viewer lists the history entries and hands the
// chosen one back; the free-style window commits only on its accept button.

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include "gui/panels/presets/presets_dock.h"
#include "modules/module_standins.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/mainwindow/modal_recorder.h"
#include "tests/gui/mainwindow/window_data.h"

using MainWindowTest::RunRecordingModals;

namespace {

// The pictures of the windows go into $LMV_LOOK_DIR when set (kept), else
// into a temporary folder.
class MenuWindows : public MainWindowTest::EventCodeFixture {
 protected:
  void SetUp() override {
    EventCodeFixture::SetUp();
    Build();
    const QByteArray dir = qgetenv("LMV_LOOK_DIR");
    folder = dir.isEmpty() ? temp.path() : QString::fromLocal8Bit(dir);
    QDir().mkpath(folder);
  }
  QTemporaryDir temp;
  QString folder;
};

QPushButton *CloseButton(QWidget *dialog) {
  return dialog->findChild<QPushButton *>(QStringLiteral("close_button"));
}

}  // namespace

TEST_F(MenuWindows, EveryMenuWindowIsAUsableDialogThatItsOwnButtonCloses) {
  HDRMainWindow &w = *window;
  struct Row {
    const char *name;
    std::function<void()> open;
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
      if (!title.isEmpty()) return;
      size = dialog->size();
      title = dialog->windowTitle();
      QString file = QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('_'));
      EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/menu_window_") + file + QStringLiteral(".png")));
      QPushButton *close = CloseButton(dialog);
      closeButtonShown = close != nullptr && close->isVisible() && !close->text().isEmpty();
      if (close != nullptr) close->click();
      closedByIt = !dialog->isVisible();
    });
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

TEST_F(MenuWindows, ShortcutWindowShowsTheKeysHandedOutOrSaysThatThereAreNone) {
  // The fixture's window found no shortcut file.
  EXPECT_TRUE(window->m_pShortcutWindow->shortcutList().isEmpty());
  EXPECT_FALSE(window->m_pShortcutWindow->browser()->toPlainText().isEmpty());

  window.reset();
  HDRMainWindow::setShortcutFolder(MainWindowTest::DataPath(QString()));
  Build();
  HDRMainWindow::setShortcutFolder(QString());
  const QStringList list = window->m_pShortcutWindow->shortcutList();
  ASSERT_FALSE(list.isEmpty());
  const QString shown = window->m_pShortcutWindow->browser()->toPlainText();
  for (const QString &line : list) {
    SCOPED_TRACE(line.toStdString());
    const int tab = line.indexOf(QLatin1Char('\t'));
    EXPECT_TRUE(shown.contains(line.left(tab)));
    EXPECT_TRUE(shown.contains(line.mid(tab + 1)));
  }
}

TEST_F(MenuWindows, RawFormatWindowListsTheRawEndingsTheProgramOpens) {
  const QString shown = window->m_pRawformatWindow->browser()->toPlainText();
  for (const char *ending : {"*.dng", "*.cr2", "*.cr3", "*.nef", "*.arw", "*.raf", "*.orf", "*.rw2", "*.pef"})
    EXPECT_TRUE(shown.contains(QLatin1String(ending))) << ending;
}

TEST_F(MenuWindows, BenchmarkWindowShowsTheSystemItRunsOn) {
  QString label;
  RunRecordingModals([&] { window->benchmark(); }, [&](QWidget *dialog) {
    for (QLabel *l : dialog->findChildren<QLabel *>())
      if (l->text().contains(QStringLiteral("Debian 12"))) label = l->text();
  });
  EXPECT_TRUE(label.contains(window->operatingSystemName())) << label.toStdString();
}

TEST_F(MenuWindows, HistoryViewerListsEntriesNewestFirstAndHandsTheChosenOneBack) {
  HDRHistoryView *view = window->m_pHistoryView;
  // Without entries the viewer says so, and that line chooses nothing.
  view->reloadEntries();
  ASSERT_EQ(view->entryList()->count(), 1);
  EXPECT_FALSE(view->entryList()->item(0)->text().isEmpty());
  view->chooseEntry(0);
  EXPECT_TRUE(view->selectedPath().isEmpty());
  QDir().mkpath(window->historyFolderPath());
  const QString project = QDir(window->historyFolderPath()).filePath(QStringLiteral("p.lmvProject"));
  {
    QSettings p(project, QSettings::IniFormat);
    p.setValue(QStringLiteral("x"), 1);
  }
  auto writeEntry = [&](unsigned n, bool isProject, const QString &image) {
    QSettings e(window->historyEntryFilePath(n), QSettings::IniFormat);
    e.setValue(QStringLiteral("IsProject"), isProject);
    e.setValue(QStringLiteral("ProductFamily"), 0);
    e.setValue(QStringLiteral("Date"), QStringLiteral("1. Mai 2026"));
    if (isProject) {
      e.setValue(QStringLiteral("ProjectPath"), project);
    } else {
      e.setValue(QStringLiteral("Images"), 1);
      e.setValue(QStringLiteral("ImagePath_00000"), image);
    }
  };
  const QString first = QDir(window->historyFolderPath()).filePath(QStringLiteral("first.jpg"));
  const QString third = QDir(window->historyFolderPath()).filePath(QStringLiteral("third.jpg"));
  for (const QString &image : {first, third}) QSettings(image, QSettings::IniFormat).setValue(QStringLiteral("x"), 1);
  writeEntry(1, false, first);
  writeEntry(2, true, QString());
  writeEntry(3, false, third);
  window->writeHistoryIndex(3);

  view->reloadEntries();
  QListWidget *list = view->entryList();
  ASSERT_EQ(list->count(), 3);
  EXPECT_TRUE(list->item(0)->data(Qt::UserRole).toString().endsWith(QStringLiteral("hist_000000003.ini")));
  EXPECT_TRUE(list->item(1)->text().contains(QStringLiteral("p.lmvProject")));
  EXPECT_TRUE(list->item(2)->data(Qt::UserRole).toString().endsWith(QStringLiteral("hist_000000001.ini")));

  // A row that does not exist chooses nothing; a real row is handed back.
  view->setSelectedPath(QString());
  view->chooseEntry(7);
  EXPECT_TRUE(view->selectedPath().isEmpty());
  view->chooseEntry(1);
  EXPECT_EQ(view->selectedPath(), window->historyEntryFilePath(2));

  // Closing the viewer without a choice leaves none.
  const auto shown = RunRecordingModals([&] { window->historyShow(); }, [&](QWidget *dialog) {
    EXPECT_EQ(view->entryList()->count(), 3);
    CloseButton(dialog)->click();
  });
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(view->selectedPath().isEmpty());
}

TEST_F(MenuWindows, FreeStyleWindowCommitsOnlyOnItsAcceptButton) {
  HDRStyleSelectWindow *style = window->m_pStyleSelectWindow;
  struct Row {
    const char *button;
    int colour;
    bool rounded;
  };
  const Row rows[] = {{"Übernehmen", 0x336699, true}, {"Verwerfen", 0x123456, false}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.button);
    style->setStyle(0x123456, false);
    style->show();
    style->setWorkingColor(0x336699);
    style->findChild<QCheckBox *>()->setChecked(true);
    for (QPushButton *button : style->findChildren<QPushButton *>())
      if (button->text() == QString::fromUtf8(row.button)) button->click();
    EXPECT_FALSE(style->isVisible());
    EXPECT_EQ(style->committedColor, row.colour);
    EXPECT_EQ(style->committedRounded, row.rounded);
  }
}
