// The keyboard-shortcut reference: the page built from what the shortcut
// configuration handed out, the key names as shown, and the page written for
// the web browser.

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTranslator>
#include <QtCore/QFile>
#include <QtCore/QRect>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QTextDocument>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>

#include "modules/viewers/reference_page.h"
#include "modules/viewers/shortcut_settings.h"
#include "modules/viewers/shortcut_window.h"
#include "services/helper_services.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/key_translator.h"
#include "tests/support/modal_recorder.h"

namespace {

// Receives what the window hands to the desktop to open.
class OpenRecorder : public QObject {
  Q_OBJECT
 public:
  // Kept in order of arrival with duplicates, so two clicks that open the same page count as two
  // entries.
  QList<QUrl> opened;
 public slots:
  // QDesktopServices finds this slot by its name as text, "open", so it must stay a slot with that
  // name and a single QUrl argument; a rename would still compile and the tests would then record
  // nothing.
  void open(const QUrl &url) { opened.append(url); }
};

// Every test gets a fresh temporary folder and recorder. The static helpers spell out the expected
// markup on their own, so the tests compare the page text exactly, tags included.
class ShortcutWindowTest : public testing::Test {
 protected:
  // The handler applies to the whole process and takes over "file" URLs, so a click in a test
  // reaches the recorder and starts no browser.
  void SetUp() override { QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open"); }
  // The recorder dies with the fixture right after this, so the handler must not stay registered
  // and point to it.
  void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  // A shortcut file with the given text.
  QString writeFile(const QByteArray &text) {
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    QFile file(path);
    // A fatal ASSERT cannot be used here, because it returns without a value and this function
    // returns a string.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text reaches the disk when the QFile goes out of scope on return, so callers can read
    // the path at once.
    file.write(text);
    return path;
  }
  static QString head() {
    return QStringLiteral("<center><p><font size=6><b>Shortcut Title</b></font></p></center>") +
           QStringLiteral("<center><p><font size=5>") + ReferencePage::ProgramNameLine() +
           QStringLiteral("</font></p></center>");
  }
  // The line break comes first and belongs to the heading. A test that appends the next heading,
  // or the final break, to a category's entries therefore also proves that nothing else follows
  // them.
  static QString heading(const char *group) {
    return QStringLiteral("<br><center><p><font size=6><u>Category [%1]</u></font></p></center>")
        .arg(QLatin1String(group));
  }
  // Both texts go in unchanged, so the caller passes them as they stand on the page, already
  // translated.
  static QString entry(const QString &caption, const QString &keys) {
    return QStringLiteral("<center><p><font size=5>") + caption + QStringLiteral("</font><br><font size=4><b>") + keys +
           QStringLiteral("</b></font></p></center>");
  }
  QTemporaryDir dir;
  OpenRecorder recorder;
};

// No key is requested from the settings, so no action has a record. Comparing the whole page makes
// any stray entry fail, not only a missing heading.
TEST_F(ShortcutWindowTest, WithoutAShortcutFileThePageHoldsOnlyTheHeadings) {
  ShortcutSettings settings(dir.filePath(QStringLiteral("missing.ini")));
  HDRShortcutWindow window(nullptr);
  window.buildShortcutList(&settings);
  QString expected = head();
  for (const char *group : {"Menu", "Other", "HistoryViewer", "HDRAlgorithmBrowser", "PaintToolBar",
                            "SelectivePainter", "StencilPainter", "GeometryPainter", "ColorModule", "CropWindow"})
    expected += heading(group);
  expected += QStringLiteral("<br>");
  EXPECT_EQ(window.page(), expected);
  // The version is written out here, so this check has to be updated together with the program's
  // version.
  EXPECT_TRUE(ReferencePage::ProgramNameLine().endsWith(QStringLiteral(" - V10.31.03926")));
  EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("Category [CropWindow]")));

  // Without a configuration nothing is built and the browser keeps its page.
  window.buildShortcutList(nullptr);
  // The page text and the browser's content are separate: the null call empties the first and
  // leaves the second showing the previous build.
  EXPECT_TRUE(window.page().isEmpty());
  EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("Category [CropWindow]")));
}

// Adding or removing a table entry means changing the total here, and for the four groups counted
// below their size as well.
TEST_F(ShortcutWindowTest, TheTableHasTenCategoriesOf154CaptionKeysNamedAfterGroupAndAction) {
  int count = 0;
  const HDRShortcutWindow::SCategoryEntry *entries = HDRShortcutWindow::categoryEntries(&count);
  ASSERT_EQ(count, 154);
  QStringList groups;
  QMap<QString, int> sizes;
  for (int i = 0; i < count; ++i) {
    const QString group = QString::fromLatin1(entries[i].group);
    const QString action = QString::fromLatin1(entries[i].action);
    // A new group may start only if it has not been seen before. The order Menu, Other, Menu would
    // fail at the third step, because the category would then appear in two places.
    if (groups.isEmpty() || groups.last() != group) {
      EXPECT_FALSE(groups.contains(group)) << "category split: " << group.toStdString();
      groups << group;
    }
    ++sizes[group];
    // Translations are looked up by exact text, so the one caption key in lower case is part of
    // the contract; the others are the group in brackets followed by the action.
    const QString expected = group == QLatin1String("Menu") && action == QLatin1String("newProjectAct")
                                 ? QStringLiteral("[Menu]newprojectact")
                                 : QLatin1Char('[') + group + QLatin1Char(']') + action;
    EXPECT_EQ(QString::fromLatin1(entries[i].captionKey), expected);
  }
  EXPECT_EQ(groups, (QStringList{"Menu", "Other", "HistoryViewer", "HDRAlgorithmBrowser", "PaintToolBar",
                                 "SelectivePainter", "StencilPainter", "GeometryPainter", "ColorModule", "CropWindow"}));
  // These four groups make 37 + 17 + 24 + 25 = 103 entries; the other six share the remaining 51
  // and are checked only through the total.
  EXPECT_EQ(sizes.value("Menu"), 37);
  EXPECT_EQ(sizes.value("PaintToolBar"), 17);
  EXPECT_EQ(sizes.value("SelectivePainter"), 24);
  EXPECT_EQ(sizes.value("ColorModule"), 25);
}

TEST_F(ShortcutWindowTest, EntriesListEveryKeyHandedOutTranslatedInRecordOrder) {
  // The groups stand here in another order than in the table, so the order of the file cannot pass
  // for the order of the page.
  const QString path = writeFile(
      "[CropWindow]\nmoveLeft=Qt::Key_Left\n"
      "[HistoryViewer]\npreviousPage=PgUp\nnextPage=PgDown\ntoStart=Home\n"
      "[Menu]\nnewProjectAct=Ctrl+N\nopenProjectAct=Ctrl+Alt+Del\nhelpAct=F1\n"
      "[SelectivePainter]\nredo=Ctrl+Y\n");
  KeyTranslator texts;
  const QString context = QStringLiteral("HDRShortcutWindow");
  // Captions without a text here, such as "[CropWindow]moveLeft", are expected on the page as the
  // bare key.
  const struct {
    const char *key;
    const char *text;
  } translations[] = {{"KEY_Left", "Pfeil links"}, {"KEY_Shift", "Umsch"}, {"KEY_Ctrl", "Strg"},
                      {"KEY_PgU", "Bild auf"},     {"KEY_PgD", "Bild ab"}, {"KEY_Home", "Pos1"},
                      {"KEY_Alt", "Alt"},          {"KEY_Del", "Entf"},    {"KEY_Up", "Pfeil hoch"},
                      {"[Menu]newprojectact", "Neues Projekt"}};
  for (const auto &t : translations) texts.add(context, QString::fromLatin1(t.key), QString::fromUtf8(t.text));
  // Declared after the texts it points to, so it is destroyed before them.
  const InstalledTranslator installed(&texts);

  ShortcutSettings settings(path);
  settings.setGroup(QStringLiteral("CropWindow"));
  // Modifier 0 gives the plain key, 1 adds Shift and 2 adds Ctrl. The repeated 1 must not add a
  // fourth text to the entry.
  for (int modifier : {0, 1, 2, 1}) settings.keySequence(QStringLiteral("moveLeft"), modifier);
  settings.setGroup(QStringLiteral("HistoryViewer"));
  for (const char *action : {"previousPage", "nextPage", "toStart"}) settings.keySequence(QString::fromLatin1(action));
  settings.setGroup(QStringLiteral("Menu"));
  // The help action is handed out last but expected first on the page, so entries within a
  // category do not follow the order of the requests.
  for (const char *action : {"newProjectAct", "openProjectAct", "helpAct"})
    settings.keySequence(QString::fromLatin1(action));
  settings.setGroup(QStringLiteral("SelectivePainter"));
  settings.keySequence(QStringLiteral("redo"));  // not in the table

  HDRShortcutWindow window(nullptr);
  window.buildShortcutList(&settings);
  const QString page = window.page();
  // One entry, three texts in the order handed out.
  EXPECT_TRUE(page.contains(heading("CropWindow") +
                            entry(QStringLiteral("[CropWindow]moveLeft"),
                                  QStringLiteral("Pfeil links, Umsch Pfeil links, Strg Pfeil links")) +
                            QStringLiteral("<br>")))
      << page.toStdString();
  // "PgUp" is one key name, not "Pg" and the translation of "Up".
  EXPECT_TRUE(page.contains(heading("HistoryViewer") + entry(QStringLiteral("[HistoryViewer]previousPage"),
                                                             QStringLiteral("Bild auf")) +
                            entry(QStringLiteral("[HistoryViewer]nextPage"), QStringLiteral("Bild ab")) +
                            entry(QStringLiteral("[HistoryViewer]toStart"), QStringLiteral("Pos1")) +
                            heading("HDRAlgorithmBrowser")));
  // The caption key of the new-project action is the one in lower case;
  // the help action is listed too once a key was handed out for it.
  EXPECT_TRUE(page.contains(heading("Menu") + entry(QStringLiteral("[Menu]helpAct"), QStringLiteral("F1")) +
                            entry(QStringLiteral("Neues Projekt"), QStringLiteral("Strg N")) +
                            entry(QStringLiteral("[Menu]openProjectAct"), QStringLiteral("Strg Alt Entf")) +
                            heading("Other")));
  // A key of an action outside the table is not listed.
  EXPECT_FALSE(page.contains(QStringLiteral("redo")));
  // Ctrl+Y would end in this text, so the check also catches the key being listed under some other
  // caption.
  EXPECT_FALSE(page.contains(QStringLiteral("Y</b>")));
}

// Keys from the shortcut file are text on the page: "<" and "&" show as
// keys, never as markup.
TEST_F(ShortcutWindowTest, KeysWithMarkupCharactersAreShownAsKeys) {
  const QString path = writeFile("[Menu]\nnewProjectAct=Ctrl+<\nhelpAct=Shift+&\n");
  ShortcutSettings settings(path);
  settings.setGroup(QStringLiteral("Menu"));
  for (const char *action : {"newProjectAct", "helpAct"}) settings.keySequence(QString::fromLatin1(action));
  HDRShortcutWindow window(nullptr);
  window.buildShortcutList(&settings);
  const QString page = window.page();
  EXPECT_TRUE(page.contains(QStringLiteral("<b>KEY_Ctrl &lt;</b>"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("<b>KEY_Shift &amp;</b>"))) << page.toStdString();
  // Rendering the page undoes exactly one level of escaping. Text escaped twice would pass as
  // harmless markup but show "&lt;" to the user, and these checks would fail.
  QTextDocument shown;
  shown.setHtml(page);
  EXPECT_TRUE(shown.toPlainText().contains(QStringLiteral("KEY_Ctrl <"))) << shown.toPlainText().toStdString();
  EXPECT_TRUE(shown.toPlainText().contains(QStringLiteral("KEY_Shift &"))) << shown.toPlainText().toStdString();
}

TEST_F(ShortcutWindowTest, KeyNamesAreShownThroughTheReplacementSteps) {
  // Without translations every key name shows as its "KEY_" name.
  const struct {
    // A sequence may hold several key combinations; they stay in one text, separated by a comma
    // and a space.
    QKeySequence sequence;
    const char *shown;
  } cases[] = {
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), "KEY_Ctrl KEY_Shift KEY_Left"},
      {QKeySequence(Qt::Key_PageUp), "KEY_PgU"},
      {QKeySequence(Qt::ALT | Qt::Key_PageDown), "KEY_Alt KEY_PgD"},
      {QKeySequence(Qt::Key_Up), "KEY_Up"},
      {QKeySequence(Qt::Key_Down), "KEY_Down"},
      {QKeySequence(Qt::Key_Right), "KEY_Right"},
      {QKeySequence(Qt::Key_Delete), "KEY_Del"},
      {QKeySequence(Qt::Key_Space), "KEY_Space"},
      {QKeySequence(Qt::Key_Enter), "KEY_Enter"},
      {QKeySequence(Qt::CTRL | Qt::Key_Home), "KEY_Ctrl KEY_Home"},
      {QKeySequence(Qt::Key_End), "KEY_End"},
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), "KEY_Ctrl +"},
      {QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_B), "KEY_Ctrl A, KEY_Ctrl B"},
      {QKeySequence(Qt::Key_F5), "F5"},
  };
  // Ctrl with the plus key reads "Ctrl++" as text: the first plus is the separator and becomes a
  // space, the second is the key and stays, giving "KEY_Ctrl +". Letters and function keys get no
  // "KEY_" name.
  for (const auto &c : cases)
    EXPECT_EQ(HDRShortcutWindow::displayText(c.sequence), QString::fromLatin1(c.shown)) << c.shown;
}

TEST_F(ShortcutWindowTest, TheBrowserButtonWritesThePageAsUtf8AndOpensIt) {
  const QString path = writeFile("[Other]\nzoomIn=Ctrl++\n");
  KeyTranslator texts;
  // The caption has letters outside ASCII, so a wrong encoding of the file would show in its
  // bytes.
  texts.add(QStringLiteral("HDRShortcutWindow"), QStringLiteral("[Other]zoomIn"), QStringLiteral("Vergrößern"));
  const InstalledTranslator installed(&texts);
  ShortcutSettings settings(path);
  settings.setGroup(QStringLiteral("Other"));
  settings.keySequence(QStringLiteral("zoomIn"));
  HDRShortcutWindow window(nullptr);
  window.buildShortcutList(&settings);

  // The folder is joined without a separator, so it has to end in one. The path does not come from
  // the fixture's folder, hence the removal of a file left by an earlier run.
  const QString file = Helper::UserDataFolder() + QStringLiteral("shortcuts.html");
  QFile::remove(file);
  window.browserButton()->click();
  window.browserButton()->click();  // rewrites the file
  ASSERT_EQ(recorder.opened.size(), 2);
  EXPECT_EQ(recorder.opened.last(), QUrl::fromLocalFile(file));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.startsWith("<font face=Arial,Verdana>"));
  EXPECT_TRUE(bytes.contains("charset=utf-8"));
  // After two clicks the file must hold the page once, so this also proves that the second write
  // replaced the first instead of appending.
  EXPECT_EQ(bytes, (ReferencePage::FileHead() + window.page() + QLatin1Char('\n')).toUtf8());
  // The literal is split because a hex escape takes every hex digit that follows: without the
  // break the "e" of "ern" would be read as part of \x9F.
  EXPECT_TRUE(bytes.contains("Vergr\xC3\xB6\xC3\x9F" "ern"));
  // The trailing wildcard also matches names with a suffix, so a temporary or backup file left
  // beside the page would be counted.
  EXPECT_EQ(QDir(Helper::UserDataFolder()).entryList({QStringLiteral("shortcuts.html*")}, QDir::Files).size(), 1);

  // A file that cannot be written (a folder of that name stands in the
  // way): nothing opened, and the click says why.
  ASSERT_TRUE(QFile::remove(file));
  // A folder under the file's own name makes opening it for writing fail.
  ASSERT_TRUE(QDir().mkpath(file));
  const auto boxes = MainWindowTest::RunRecordingModals([&] { window.browserButton()->click(); });
  EXPECT_EQ(recorder.opened.size(), 2);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Im Browser öffnen"));
  EXPECT_EQ(boxes[0].text,
            QStringLiteral("Die Seite konnte nicht als %1 gespeichert werden.").arg(QDir::toNativeSeparators(file)));
  // QFile::remove does not delete folders, so one left here would block the page in the next run.
  QDir(file).removeRecursively();
}

TEST(ReferencePageSize, TheBrowserIsHalfAsHighAsWideAndLowerThanTheScreen) {
  const struct {
    QRect screen;
    // The width is the screen width times a factor that starts at 0.7, and the height is half of
    // it, cut to whole pixels. For 2560 x 800 the heights 896 and 832 are too tall, and the third
    // try gives 1535 and 767. At 10000 x 100 the factors run out, so 499 stays although it is
    // taller than the screen.
    QSize size;
  } cases[] = {
      {QRect(0, 0, 1920, 1080), QSize(1344, 672)},
      {QRect(0, 0, 2560, 800), QSize(1535, 767)},   // three passes, the factor just below 0.6
      {QRect(0, 0, 3840, 2160), QSize(2688, 1344)},
      {QRect(100, 50, 800, 600), QSize(560, 280)},  // the geometry's own size, not its corner
      {QRect(0, 0, 10000, 100), QSize(999, 499)},   // the last factor tried is 0.10 (just below)
      {QRect(), QSize(1344, 672)},                  // no screen: taken as 1920 x 1080
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << " x " << c.screen.height());
    EXPECT_EQ(ReferencePage::BrowserSize(c.screen), c.size);
  }
}

TEST(ReferencePageButtons, LargerFromAScreen3840Wide) {
  {
    // The inner block ends this window and its screen width before the next scope sets another.
    // 3839 is the last width with small buttons, and each window is built after the width is set.
    ScreenWidthScope screen(3839);
    HDRShortcutWindow window(nullptr);
    EXPECT_EQ(window.browserButton()->size(), QSize(126, 34));
    EXPECT_EQ(window.closeButton()->size(), QSize(126, 34));
  }
  ScreenWidthScope screen(3840, 2160);
  HDRShortcutWindow window(nullptr);
  EXPECT_EQ(window.browserButton()->size(), QSize(206, 40));
  EXPECT_EQ(window.closeButton()->size(), QSize(206, 40));
}

// The reference built from the shipped shortcut file, as the windows ask for
// their keys (move keys with all three modifiers), rendered in each language
// into LMV_RENDER_DIR (or a temporary folder) for a look.
class ShortcutWindowLook : public ::testing::TestWithParam<const char *> {};

TEST_P(ShortcutWindowLook, ShowsTranslatedCaptionsAndKeyNames) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  // Without the variable the pictures go into the temporary folder and vanish with it at the end
  // of the test.
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  const bool german = locale == QLatin1String("de_DE");
  QTranslator translator;
  // The paths start from the program's own folder, so the working directory does not matter, but
  // the translations and settings folders must lie beside that folder.
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // Installed before the window is built, so that its title, captions and key names are looked up
  // in this language.
  QCoreApplication::installTranslator(&translator);
  {
    ShortcutSettings settings(QCoreApplication::applicationDirPath() + QStringLiteral("/../settings/shortcuts.ini"));
    int count = 0;
    const HDRShortcutWindow::SCategoryEntry *entries = HDRShortcutWindow::categoryEntries(&count);
    for (int i = 0; i < count; ++i) {
      settings.setGroup(QString::fromLatin1(entries[i].group));
      const QString action = QString::fromLatin1(entries[i].action);
      // Only real move keys are requested with all three modifiers: "moveLeft" of the crop window
      // gets 0, 1 and 2, while "moveLayerUp" and everything in the algorithm browser group get 0
      // alone.
      const bool move = action.startsWith(QLatin1String("move")) && action != QLatin1String("moveLayerUp") &&
                        action != QLatin1String("moveLayerDown") &&
                        qstrcmp(entries[i].group, "HDRAlgorithmBrowser") != 0;
      for (int modifier = 0; modifier <= (move ? 2 : 0); ++modifier) settings.keySequence(action, modifier);
    }
    HDRShortcutWindow look(nullptr);
    look.buildShortcutList(&settings);
    EXPECT_EQ(look.windowTitle(), german ? QStringLiteral("Tastenkürzel") : QStringLiteral("Keyboard shortcuts"));
    const QString shown = look.browser()->toPlainText();
    EXPECT_TRUE(shown.contains(german ? QStringLiteral("Pfeil links, Shift Pfeil links, Strg Pfeil links")
                                      : QStringLiteral("Left arrow, Shift Left arrow, Ctrl Left arrow")));
    EXPECT_TRUE(shown.contains(german ? QStringLiteral("Vorherige Seite") : QStringLiteral("Previous page")));
    // An untranslated text shows as its key, so any of these three patterns on the page points to
    // a gap in the translation file.
    EXPECT_FALSE(shown.contains(QStringLiteral("KEY_")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Category [")));
    EXPECT_FALSE(shown.contains(QStringLiteral("[Menu]")));
    look.show();
    // The pending layout and paint events have to run before the window is grabbed; the scroll
    // range used below depends on that layout too.
    QCoreApplication::processEvents();
    const QString path = folder + QStringLiteral("/shortcut_window_%1.png").arg(locale);
    EXPECT_TRUE(look.grab().save(path)) << path.toStdString();
    // The end of the page: the crop window's move keys.
    look.browser()->verticalScrollBar()->setValue(look.browser()->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_TRUE(look.grab().save(folder + QStringLiteral("/shortcut_window_end_%1.png").arg(locale)));
  }
  // The window is already gone at the end of the block above, and the next language starts without
  // these texts.
  QCoreApplication::removeTranslator(&translator);
}

// The test tells only German from the rest and expects English otherwise, so a further language
// needs its own expected texts.
INSTANTIATE_TEST_SUITE_P(Languages, ShortcutWindowLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace

#include "shortcut_window_test.moc"
