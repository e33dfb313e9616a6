// The about window: its texts, geometry by screen class, links and OK button.

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <memory>

#include "gui/windows/about_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/key_translator.h"

// Records the addresses handed to the system's web browser.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // QDesktopServices calls this slot by its name, so the class needs Q_OBJECT, and the slot must
  // keep both its name and its single QUrl parameter.
  void open(const QUrl &url) { opened.append(url); }
};

namespace {

// Centre of the first link in the box, in viewport coordinates.
QPoint FirstLinkPoint(QTextBrowser *box) {
  // Walks the blocks and then the fragments in document order, and stops at the first fragment
  // whose format is an anchor.
  for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isAnchor()) continue;
      QTextCursor cursor(box->document());
      // The cursor goes to the middle of the link text: "Legal notice" has 12 characters, so it
      // stands 6 past the start. A click there does not depend on the exact edges of the link.
      cursor.setPosition(fragment.position() + fragment.length() / 2);
      return box->cursorRect(cursor).center();
    }
  }
  // A negative x means that the document has no link; callers check for it before they click.
  return QPoint(-1, -1);
}

// Gives each test a 1920 wide screen and a filled translator. The translator is only filled here,
// not installed, so a test that wants the translated texts installs it itself before it builds a
// window.
class AboutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = std::make_unique<ScreenWidthScope>(1920);
    translator.add("Program", "VERSION_NAME_RUVAZOD", "Lumivane 10");
    translator.add("HDRAboutWindow", "RUVAZOD About copyright text & links",
                   "<p><a href=\"https://CODE_HOMEPAGEURL/legal\">Legal notice</a> &copy; CODE_HOMEPAGEURL</p>");
    translator.add("HDRAboutWindow", "About credits Liste RUVAZOD",
                   "<p><a href=\"https://credits.example.net/\">Credits</a></p>");
    translator.add("HDRAboutWindow", "About License Liste",
                   "<p><a href=\"https://licences.example.net/qt\">Qt</a> LGPL</p>");
  }
  void TearDown() override {
    // URL handlers are registered for the whole process, while the recorder is local to one test.
    // Without this, the registration could reach into later tests; where none was made, the call
    // does nothing.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    screen.reset();
  }
  std::unique_ptr<ScreenWidthScope> screen;
  KeyTranslator translator;
};

TEST_F(AboutWindowTest, WithoutTranslationsTheBoxesShowTheKeys) {
  HDRAboutWindow window(nullptr, QStringLiteral("www.example.org"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Über dieses Programm"));
  EXPECT_EQ(window.groupBox(0)->title(), QStringLiteral("About Groupbox Version"));
  EXPECT_EQ(window.groupBox(1)->title(), QStringLiteral("About Groupbox Credits"));
  EXPECT_EQ(window.groupBox(2)->title(), QStringLiteral("About Groupbox License"));
  // The plain text has the heading as its first line. Trimming removes the blank after the last
  // dash, which is why the expected string ends in "-" and not in "- ".
  const QString version = window.textBox(0)->toPlainText();
  // The heading is the name and the version, each followed by " - ".
  EXPECT_EQ(version.section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("VERSION_NAME_RUVAZOD - V10.31.03926 -"))
      << version.toStdString();
  EXPECT_TRUE(version.endsWith(QStringLiteral("RUVAZOD About copyright text & links"))) << version.toStdString();
  EXPECT_EQ(window.textBox(1)->toPlainText(), QStringLiteral("About credits Liste RUVAZOD"));
  EXPECT_EQ(window.textBox(2)->toPlainText(), QStringLiteral("About License Liste"));
  EXPECT_EQ(window.okButton()->text(), QStringLiteral("OK"));
  EXPECT_EQ(window.okButton()->toolTip(), QStringLiteral("<H4><p>About verlassen</p></H4><p></p>"));
}

TEST_F(AboutWindowTest, HomepagePlaceholderIsReplacedEverywhere) {
  // Stays installed until the test ends, so the window without an address at the bottom gets the
  // translated text as well.
  InstalledTranslator installed(&translator);
  const struct {
    QString homepage;
    QString link;
    QString plain;
  } cases[] = {
      {QStringLiteral("www.example.org"), QStringLiteral("https://www.example.org/legal"),
       QStringLiteral("Legal notice \u00a9 www.example.org")},
      {QString(), QStringLiteral("https:///legal"), QStringLiteral("Legal notice \u00a9 ")},
  };
  for (const auto &c : cases) {
    HDRAboutWindow window(nullptr, c.homepage);
    QTextBrowser *box = window.textBox(0);
    const QString html = box->toHtml();
    // The translation holds the placeholder twice, in the link target and in the visible text.
    // Searching the HTML covers both.
    EXPECT_FALSE(html.contains(QStringLiteral("CODE_HOMEPAGEURL")));
    EXPECT_TRUE(html.contains(c.link)) << html.toStdString();
    EXPECT_EQ(box->toPlainText().section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("Lumivane 10 - V10.31.03926 -"))
        << box->toPlainText().toStdString();
    EXPECT_TRUE(box->toPlainText().endsWith(c.plain)) << box->toPlainText().toStdString();
  }
  // Without a main window there is no address to put in.
  HDRAboutWindow orphan(nullptr);
  EXPECT_TRUE(orphan.textBox(0)->toHtml().contains(QStringLiteral("https:///legal")));
}

TEST_F(AboutWindowTest, LinksOpenInTheWebBrowserNotInTheBox) {
  InstalledTranslator installed(&translator);
  UrlRecorder recorder;
  // Registered before the first click, so that the test opens no real browser. The handler covers
  // the https scheme only, which all three expected links use.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
  HDRAboutWindow window(nullptr, QStringLiteral("www.example.org"));
  window.show();
  // The click positions come from the laid out text, so the window has to be on screen before they
  // are computed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const QUrl expected[3] = {QUrl(QStringLiteral("https://www.example.org/legal")),
                            QUrl(QStringLiteral("https://credits.example.net/")),
                            QUrl(QStringLiteral("https://licences.example.net/qt"))};
  for (int i = 0; i < 3; ++i) {
    QTextBrowser *box = window.textBox(i);
    // Kept for the comparison after the click: a box that followed the link itself would change
    // its text and its source.
    const QString before = box->toPlainText();
    const QPoint at = FirstLinkPoint(box);
    ASSERT_GE(at.x(), 0) << i;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Exactly one more address per click: after box 1 the list must hold 2. It is an assertion
    // because last() needs a list that is not empty.
    ASSERT_EQ(recorder.opened.size(), i + 1) << i;
    EXPECT_EQ(recorder.opened.last(), expected[i]);
    EXPECT_EQ(box->toPlainText(), before);
    EXPECT_TRUE(box->source().isEmpty());
  }
  EXPECT_TRUE(window.isVisible());
}

TEST_F(AboutWindowTest, OkButtonEndsTheModalRun) {
  HDRAboutWindow window(nullptr, QString());
  bool shown = false;
  // exec() blocks, so the check and the click are queued first and run once its event loop turns.
  // Without the click the modal run would not end.
  QTimer::singleShot(0, &window, [&] {
    shown = window.isVisible();
    window.okButton()->click();
  });
  window.exec();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(window.isVisible());
}

TEST(AboutWindowGeometry, FollowsTheScreenClass) {
  const struct {
    int screenWidth;
    int boxWidth;
    int textHeight;
    QSize button;
  } cases[] = {
      {1280, 760, 150, {76, 34}},  {2559, 760, 150, {76, 34}},  {2560, 830, 150, {76, 34}},
      {3839, 830, 150, {76, 34}},  {3840, 1130, 200, {126, 42}},
  };
  // The rows sit on both sides of each step: 2559 still gives 760 and 2560 gives 830, 3839 still
  // gives 830 and 3840 gives 1130. Text height and button size change only at the second step.
  for (const auto &c : cases) {
    // Set before the window is built, and declared first so that it outlives the window within
    // each round.
    ScreenWidthScope screen(c.screenWidth);
    HDRAboutWindow window(nullptr, QString());
    for (int i = 0; i < 3; ++i) {
      // Equal minimum and maximum mean a fixed width, so both ends are checked.
      EXPECT_EQ(window.groupBox(i)->minimumWidth(), c.boxWidth) << c.screenWidth;
      EXPECT_EQ(window.groupBox(i)->maximumWidth(), c.boxWidth) << c.screenWidth;
      EXPECT_EQ(window.textBox(i)->minimumHeight(), c.textHeight) << c.screenWidth;
      EXPECT_EQ(window.textBox(i)->maximumHeight(), c.textHeight) << c.screenWidth;
      EXPECT_EQ(window.textBox(i)->contextMenuPolicy(), Qt::NoContextMenu);
      EXPECT_TRUE(window.textBox(i)->isReadOnly());
    }
    EXPECT_EQ(window.okButton()->minimumSize(), c.button) << c.screenWidth;
    EXPECT_EQ(window.okButton()->maximumSize(), c.button) << c.screenWidth;
  }
}

// The main window builds the about window with its homepage address and runs
// it from the about action.
class AboutFromMainWindowTest : public MainWindowTest::MainWindowFixture {};

TEST_F(AboutFromMainWindowTest, AboutActionRunsTheWindowModally) {
  Build();
  auto *about = window->findChild<HDRAboutWindow *>(QStringLiteral("about_window"));
  ASSERT_NE(about, nullptr);
  EXPECT_FALSE(about->isVisible());
  bool sawAbout = false;
  // Has to be set up before the action is triggered, because trigger() returns only after the
  // modal window has been answered.
  MainWindowTest::AnswerNextModal([&](QWidget *modal) {
    sawAbout = modal == about;
    about->okButton()->click();
  });
  window->aboutAct->trigger();
  EXPECT_TRUE(sawAbout);
  EXPECT_FALSE(about->isVisible());
}

}  // namespace

#include "about_window_test.moc"
