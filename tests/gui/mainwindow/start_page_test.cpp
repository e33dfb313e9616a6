// The start page, the link file, and what the version download brings:
// announcement, news, forced news, video-manual and newsletter entries.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QTextBrowser>

#include "engine/engine.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/version_check.h"
#include "kit/push_buttons.h"
#include "modules/viewers/welcome_window.h"
#include "services/file_downloader.h"
#include "services/global_options.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/mainwindow/window_data.h"
#include "tests/support/key_translator.h"
#include "tests/support/modal_recorder.h"

// Exercises the start page and the handling of downloaded version, status and welcome texts, first
// as plain VersionCheck rules and then through a built main window. A window test calls Build(),
// may set a news time or the once-per-run flag, and passes bytes to Arrive(), which runs the
// download handler directly. The results are read from recorded boxes, captured output, window
// fields and the ini files in the data folder. Links the window opens end up in the list kept here
// instead of a browser. Locale, URL handlers and link file folder are process-wide, so the fixture
// sets or resets them around each test.
class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl &url) { opened.append(url); }
};

using MainWindowTest::DataBytes;
using MainWindowTest::RunRecordingModals;

namespace {

// Prefix of the keys in the version file, spaces included, as in "VERSION_NAME_RUVAZOD
// VERSION_NORMAL_major=10". A key under another prefix would not belong to this program's edition.
const QString kProduct = QStringLiteral("VERSION_NAME_RUVAZOD VERSION_NORMAL");

// The engine's counter ticks of the given milliseconds.
double TicksOf(double ms) {
  // Measures the counter's rate instead of assuming it: a stamp one billion ticks in the past is
  // turned into milliseconds, and the ratio scales ms. At 10 million ticks per second the probe
  // gives 100000 ms, so 2500 ms become 25000000 ticks. The time passing between the two clock
  // reads is negligible against so long a probe.
  const double probe = 1.0e9;
  return probe * ms / MP_GetElapsedMs(MP_GetTimeStamp() - probe);
}

// Fixture for the window tests. It does not build the window in SetUp(), so a test can install
// translators or choose the link file folder before calling Build().
class StartPage : public MainWindowTest::EventCodeFixture {
 protected:
  void SetUp() override {
    EventCodeFixture::SetUp();
    // Pins the locale so that the expected news text does not depend on the machine. The value
    // sits in a singleton, and NewsFollowTheLocale changes it while the window is alive.
    CGlobalOptions::instance()->locale = QStringLiteral("en_GB");
    // file and javascript are caught as well as the web schemes, so a link that should have been
    // refused would show up in urls.opened. The handler is found by its slot name, "open", which
    // therefore has to stay a slot of OpenedUrls.
    for (const char *scheme : {"https", "http", "file", "javascript"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "open");
  }
  void TearDown() override {
    // Handlers are registered for the whole process, so they are removed while urls still exists
    // and before another test runs.
    for (const char *scheme : {"https", "http", "file", "javascript"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // The folder is a static setting of the window class. Without this reset the one chosen by
    // LinkFileGivesCaptionAndBrowserPage would carry over into the next test.
    HDRMainWindow::setLinkFileFolder(QString());
    EventCodeFixture::TearDown();
  }
  QString VersionFile() const { return window->dataFolderPath() + QStringLiteral("versiondownload.ini"); }
  QString NewsTimerFile() const { return window->dataFolderPath() + QStringLiteral("newstimer.ini"); }
  // Writes the time, in seconds, at which forced news were last shown. 0 makes them due for any
  // normal interval. The sync puts it on disk before the window reads the file through its own
  // settings object.
  void SetNewsTimer(quint32 time) {
    QSettings settings(NewsTimerFile(), QSettings::IniFormat);
    settings.setValue("Time", time);
    settings.sync();
  }
  quint32 NewsTimer() const { return QSettings(NewsTimerFile(), QSettings::IniFormat).value("Time").toUInt(); }
  // The version handling as a download arriving `late` ms after construction.
  QList<MainWindowTest::ModalRecord> Arrive(const QByteArray &data, double lateMs = 0.0) {
    // The handler measures lateness from this stamp, so moving it back simulates a slow download
    // without waiting. With lateMs 0 the data counts as arriving right after construction.
    window->m_dConstructionEndStamp = MP_GetTimeStamp() - TicksOf(lateMs);
    ::testing::internal::CaptureStdout();
    // The handler may open modal boxes, which would block the test, so it runs under the recorder.
    // Output is captured around the same call. Google Test allows one stdout capture at a time, so
    // a test must not have its own capture open when it calls Arrive().
    const auto boxes = RunRecordingModals([&] { window->handleDownloadedVersionText(data); });
    // Replaced at each arrival, so log holds the output of the latest call and has to be checked
    // before the next one.
    log = ::testing::internal::GetCapturedStdout();
    return boxes;
  }
  // The icon's name tells the two button states apart: RuvazodLogo without news, RuvazodLogoNews
  // with news.
  QString LogoIcon() const { return window->talvernLogoButton->icon().name(); }

  OpenedUrls urls;
  std::string log;
};

// Builds a minimal version file. `more` is appended as it is, so it must consist of complete
// key=value lines, each ending in a newline. Version(10, 31, 3926) equals the running version and
// so causes no announcement, which leaves the way free for forced news.
QByteArray Version(int major, int minor, int build, const QByteArray &more = QByteArray()) {
  return QStringLiteral("%1_major=%2\n%1_minor=%3\n%1_build=%4\n%1_win_url=https://downloads.example.org/new\n")
             .arg(kProduct)
             .arg(major)
             .arg(minor)
             .arg(build)
             .toUtf8() +
         more;
}

}  // namespace

// ---- pure rules ----

TEST(VersionCheckRules, VersionNumbersAndWhatIsNewer) {
  qint32 number = 0;
  // The parts are packed as major * 100000000 + minor * 100000 + build: 1000000000 + 3100000 +
  // 3926 = 1003103926. Comparing two versions is then a comparison of two integers.
  ASSERT_TRUE(VersionCheck::VersionNumber(10, 31, 3926, number));
  EXPECT_EQ(number, 1003103926);
  // The largest value a qint32 can hold: 2100000000 + 47400000 + 83647 = 2147483647. One build
  // more would no longer fit.
  ASSERT_TRUE(VersionCheck::VersionNumber(21, 474, 83647, number));
  EXPECT_EQ(number, 2147483647);
  number = 7;
  // 22 * 100000000 exceeds the qint32 range and -22 falls below it. Both are reported as false,
  // and the output argument keeps its earlier value of 7.
  EXPECT_FALSE(VersionCheck::VersionNumber(22, 0, 0, number));
  EXPECT_FALSE(VersionCheck::VersionNumber(-22, 0, 0, number));
  EXPECT_EQ(number, 7);
  struct Case {
    int major, minor, build;
    bool newer;
  };
  // The comparison is against 10.31.3926. A high build cannot outweigh a lower minor: 10.30.99999
  // packs to 1003099999, still below 1003103926. 22.0.0 cannot be packed and therefore does not
  // count as newer, although its major is higher.
  for (const Case &c : {Case{10, 31, 3926, false}, Case{10, 31, 3927, true}, Case{10, 32, 0, true},
                        Case{10, 30, 99999, false}, Case{11, 0, 0, true}, Case{22, 0, 0, false},
                        Case{0, 0, 0, false}}) {
    VersionCheck::SVersionInfo info;
    info.major = c.major;
    info.minor = c.minor;
    info.build = c.build;
    EXPECT_EQ(VersionCheck::IsNewerVersion(info), c.newer) << c.major << "." << c.minor << "." << c.build;
  }
}

TEST(VersionCheckRules, LocaleSuffixesAndForcedNewsInterval) {
  // The match is on the whole locale, not on the language: de_AT gets the English suffix, as do
  // unlisted locales and an empty one.
  for (auto [locale, suffix] : {std::pair{"de_DE", "_de_DE"}, {"fr_FR", "_fr_FR"}, {"it_IT", "_en_GB"},
                                {"en_US", "_en_GB"}, {"", "_en_GB"}, {"de_AT", "_en_GB"}})
    EXPECT_EQ(VersionCheck::LocaleSuffix(QString::fromLatin1(locale)), QString::fromLatin1(suffix)) << locale;
  // The interval is given in hours and compared in seconds with the limit included: 24 hours are
  // 86400 s, so 86399 s is too early and 86400 s is due. An interval of 0 is due at once.
  const quint32 now = 1800000000u;
  EXPECT_FALSE(VersionCheck::ForcedNewsDue(now, now - 86399u, 24));
  EXPECT_TRUE(VersionCheck::ForcedNewsDue(now, now - 86400u, 24));
  EXPECT_TRUE(VersionCheck::ForcedNewsDue(now, now, 0));
  EXPECT_FALSE(VersionCheck::ForcedNewsDue(now, now - 3599u, 1));
  EXPECT_TRUE(VersionCheck::ForcedNewsDue(now, 0u, 24));
  // A stored time in the future wraps around and counts as due.
  EXPECT_TRUE(VersionCheck::ForcedNewsDue(now, now + 60u, 24));
}

TEST(VersionCheckRules, StartPageAndAnnouncementMarkup) {
  EXPECT_EQ(VersionCheck::StartPageHtml(0x0A0A0A),
            QStringLiteral("<html><body bgcolor=\"#a0a0a\"><center> <p><img src=\"images/back.png\" ></p></center>"));
  EXPECT_TRUE(VersionCheck::StartPageHtml(0x2E2E2E).contains(QStringLiteral("bgcolor=\"#2e2e2e\"")));

  VersionCheck::SVersionInfo info;
  info.major = 10;
  info.minor = 31;
  info.build = 3927;
  // The quote and the tag in this address would end the href attribute and add an element if they
  // were copied unescaped into the message.
  info.downloadUrl = QStringLiteral("https://downloads.example.org/get?a=1&b=\"><script>x</script>");
  const QString message = VersionCheck::UpdateMessage(QStringLiteral("Lumivane <10>"), info);
  // The product name is HTML-escaped, and the build is padded to five digits, so 3927 is shown as
  // 03927.
  EXPECT_TRUE(message.contains(QStringLiteral("Lumivane &lt;10&gt; V10.31.03927")));
  EXPECT_FALSE(message.contains(QStringLiteral("<script>")));
  EXPECT_EQ(message.count(QStringLiteral("<a href=")), 1);
  EXPECT_TRUE(message.startsWith(QStringLiteral("<center><p><font size=\"5\" color=\"#001f00\"><b>")));
  // A link is made for web addresses; with any of these the message is still built but contains no
  // anchor.
  for (const char *refused : {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.org/x", "not a link"}) {
    info.downloadUrl = QString::fromLatin1(refused);
    EXPECT_FALSE(VersionCheck::UpdateMessage(QStringLiteral("P"), info).contains(QStringLiteral("<a "))) << refused;
  }
}

TEST(VersionCheckRules, LoggedTextIsBoundedAndFreeOfControlCharacters) {
  // The escape character, the carriage return, the bell and the byte 0x9b are dropped, while
  // newline and tab stay. What followed the escape remains as ordinary text, hence "[2J" in the
  // result.
  EXPECT_EQ(VersionCheck::LoggableText(QByteArray("ok\x1b[2J\r\nnext\tline\x07\x9b"), 100),
            QStringLiteral("ok[2J\nnext\tline"));
  EXPECT_EQ(VersionCheck::LoggableText(QByteArray(10000, 'a'), 16).size(), 16);
}

// ---- the window ----

TEST_F(StartPage, StartPageUsesTheStyleBackgroundAndTheInstalledPicture) {
  Build();
  // The colour is changed after Build(), so the page text has to be built again to pick it up.
  MP_UI_SetStyleBackgroundColor(0x0A0A0A);
  window->buildStartPageText();
  EXPECT_TRUE(window->startPageText().contains(QStringLiteral("bgcolor=\"#a0a0a\"")));
  EXPECT_TRUE(window->startPageText().contains(QStringLiteral("images/back.png")));
  // The picture is found relative to the program folder.
  const QString previous = QDir::currentPath();
  // "images/back.png" is a relative path and is resolved against the current folder. That folder
  // belongs to the whole process, so it is restored before the expectation is checked.
  QDir::setCurrent(MainWindowTest::ResourcesFolder());
  window->m_pInfoDockWidgetStart->setInfoText(window->startPageText());
  const QVariant picture = window->m_pInfoDockWidgetStart->textBrowser()->document()->resource(
      QTextDocument::ImageResource, QUrl(QStringLiteral("images/back.png")));
  QDir::setCurrent(previous);
  EXPECT_TRUE(picture.isValid());
}

TEST_F(StartPage, LinkFileGivesCaptionAndBrowserPage) {
  // Declared before `installed`, so it is destroyed after it. Translator and link file folder are
  // both set before Build(), because the checks right after it expect their values to be in use
  // already.
  KeyTranslator translator;
  translator.add("HDRMainWindow", "HomepageURL RUVAZOD", "www.example.org");
  InstalledTranslator installed(&translator);
  HDRMainWindow::setLinkFileFolder(MainWindowTest::DataPath(QString()));
  Build();
  EXPECT_EQ(window->m_sCaptionSuffix, QStringLiteral(" - Studio Edition"));
  EXPECT_EQ(window->m_sBrowserPage, QStringLiteral("https://www.example.org/welcome"));
  EXPECT_EQ(window->homepageUrl(), QStringLiteral("www.example.org"));
  EXPECT_TRUE(window->windowTitle().contains(QStringLiteral(" - Studio Edition")));

  // Loading from an empty folder clears caption suffix and browser page instead of keeping the old
  // values. The homepage address is unaffected, as it comes from the translation and not from the
  // link file.
  QTemporaryDir none;
  HDRMainWindow::setLinkFileFolder(none.path());
  window->LoadAllLinkIniInformation();
  EXPECT_TRUE(window->m_sCaptionSuffix.isEmpty());
  EXPECT_TRUE(window->m_sBrowserPage.isEmpty());
  EXPECT_EQ(window->homepageUrl(), QStringLiteral("www.example.org"));
}

// With no endpoint set, construction creates no downloader at all. The two menu entries stay
// hidden until a version file supplies addresses for them.
TEST_F(StartPage, NoNetworkWhileTheEndpointsAreUnset) {
  Build();
  EXPECT_EQ(window->m_pVersionDownloader, nullptr);
  EXPECT_EQ(window->m_pStatTextDownloader, nullptr);
  EXPECT_TRUE(window->findChildren<FileDownloader *>().isEmpty());
  EXPECT_FALSE(window->videoManualAct->isVisible());
  EXPECT_FALSE(window->newsletterAct->isVisible());
}

TEST_F(StartPage, TheCurrentVersionAnnouncesNothingAndOneBuildMoreDoes) {
  Build();
  auto boxes = Arrive(DataBytes(QStringLiteral("versions/current.ini")));
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_TRUE(window->m_sUpdateMessage.isEmpty());
  EXPECT_NE(log.find("| act: 1003103926 - dwn: 1003103926"), std::string::npos) << log;
  QFile cached(VersionFile());
  ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
  // The cache holds the downloaded bytes unchanged plus one added newline.
  EXPECT_EQ(cached.readAll(), DataBytes(QStringLiteral("versions/current.ini")) + "\n");
  EXPECT_FALSE(window->videoManualAct->isVisible());
  EXPECT_EQ(LogoIcon(), QStringLiteral("RuvazodLogo"));

  SetNewsTimer(0);  // the forced news is due, but the announcement comes first
  boxes = Arrive(DataBytes(QStringLiteral("versions/newer_build.ini")));
  // Exactly one box: the announcement takes the place of the forced news in this arrival instead
  // of being followed by them.
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Update-Information"));
  EXPECT_TRUE(boxes[0].text.contains(kProduct + QStringLiteral(" V10.31.03927"))) << boxes[0].text.toStdString();
  // The address is encoded twice over for its place in the markup: the angle brackets are
  // percent-encoded for the URL and the ampersand becomes &amp;amp; for the HTML attribute.
  EXPECT_TRUE(boxes[0].text.contains(
      QStringLiteral("<a href=\"https://downloads.example.org/lumivane.exe?a=1&amp;b=%3Cx%3E\">")))
      << boxes[0].text.toStdString();
  EXPECT_EQ(boxes[0].buttons, QStringList{QStringLiteral("Ok")});
  EXPECT_EQ(boxes[0].styleSheet,
            QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:50px; min-height: 20px}"));
  EXPECT_EQ(window->m_sNewsText, QStringLiteral("News in English"));
  EXPECT_EQ(LogoIcon(), QStringLiteral("RuvazodLogoNews"));
  EXPECT_TRUE(window->videoManualAct->isVisible());
  EXPECT_TRUE(window->newsletterAct->isVisible());

  // From the menu the announcement is shown again.
  boxes = RunRecordingModals([&] { window->updateCheckAct->trigger(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("V10.31.03927")));
  EXPECT_TRUE(codes.contains(QStringLiteral("0502_UpdateCheck")));
}

TEST_F(StartPage, NewsFollowTheLocale) {
  Build();
  struct Case {
    const char *locale;
    const char *news;
  };
  for (const Case &c : {Case{"de_DE", "Neuigkeiten auf Deutsch"}, Case{"fr_FR", "Nouvelles"},
                        Case{"it_IT", "News in English"}, Case{"ru_RU", "News in English"}}) {
    // The handler looks up the locale at each arrival, so one window can go through all cases.
    // Italian and Russian have no suffix of their own and fall back to the English entries, forced
    // news included.
    CGlobalOptions::instance()->locale = QString::fromLatin1(c.locale);
    Arrive(DataBytes(QStringLiteral("versions/newer_build.ini")));
    EXPECT_EQ(window->m_sNewsText, QString::fromUtf8(c.news)) << c.locale;
    // Only the English file names the video manual and the forced news.
    EXPECT_EQ(window->m_sForcedNewsText.isEmpty(), QByteArray(c.locale) == "de_DE" || QByteArray(c.locale) == "fr_FR");
  }
}

TEST_F(StartPage, ForcedNewsRespectsItsIntervalAndTheStoredTime) {
  Build();
  // Taken once before the cases, which keep at least 100 s distance from their limits, so the
  // test's own running time cannot tip a result. The exact limits are covered in
  // LocaleSuffixesAndForcedNewsInterval.
  const quint32 now = Helper::CurrentTimeUtc();
  struct Case {
    const char *hours;  // null: key absent
    quint32 lastShown;
    bool shown;
  };
  // Without the hours key the interval is 24 hours: 86000 s is too early, 86500 s is due. In the
  // last case the unsigned difference wraps to 4294963696 s, far beyond 86400, so a time in the
  // future does not block the news.
  const Case cases[] = {
      {nullptr, now - 86000u, false}, {nullptr, now - 86500u, true}, {"0", now, true},
      {"1", now - 3000u, false},      {"1", now - 3700u, true},      {nullptr, now + 3600u, true},
  };
  for (const Case &c : cases) {
    // Set by the window once forced news were shown. Without this reset, the first case that shows
    // the box would silence the ones after it.
    window->m_bForcedNewsShown = false;
    SetNewsTimer(c.lastShown);
    QByteArray file = Version(10, 31, 3926, QStringLiteral("%1_forced_en_GB=Forced <b>news</b>\n").arg(kProduct).toUtf8());
    if (c.hours != nullptr) file += QStringLiteral("%1_forced_hours=%2\n").arg(kProduct, QString::fromLatin1(c.hours)).toUtf8();
    const auto boxes = Arrive(file);
    ASSERT_EQ(boxes.size(), c.shown ? 1 : 0) << (c.hours ? c.hours : "-") << " " << c.lastShown;
    if (c.shown) {
      EXPECT_EQ(boxes[0].title, QStringLiteral("Forced News Title"));
      EXPECT_EQ(boxes[0].text, QStringLiteral("Forced <b>news</b>"));
      EXPECT_EQ(boxes[0].textFormat, Qt::PlainText);
      EXPECT_EQ(boxes[0].buttons, QStringList{QStringLiteral("Fenster schliessen")});
      // Showing the box stores the current time, which must lie between the start of the test and
      // now. A case that shows nothing must leave the stored time alone, or the news would be
      // postponed at each start.
      EXPECT_GE(NewsTimer(), now);
      EXPECT_LE(NewsTimer(), Helper::CurrentTimeUtc());
    } else {
      EXPECT_EQ(NewsTimer(), c.lastShown);
    }
  }
  // At most once per run, even with an interval of 0.
  SetNewsTimer(0);
  // Due by the clock and by the interval, yet suppressed: the last case of the loop showed its box
  // and the flag was not reset afterwards.
  const auto again = Arrive(Version(10, 31, 3926, QStringLiteral("%1_forced_en_GB=Again\n%1_forced_hours=0\n")
                                                       .arg(kProduct)
                                                       .toUtf8()));
  EXPECT_TRUE(again.isEmpty());
}

TEST_F(StartPage, ALateOrFailedDownloadKeepsTheEarlierRunsInformation) {
  Build();
  Arrive(DataBytes(QStringLiteral("versions/news_only.ini")));
  // Reads the cache as the first arrival left it, as the reference for the failing downloads
  // below. An unreadable file gives an empty array, which the assertion catches.
  const QByteArray stored = [this] {
    QFile file(VersionFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  ASSERT_FALSE(stored.isEmpty());
  window->m_bForcedNewsShown = true;  // no box in the way

  // Late: not stored, the cached news decide.
  Arrive(Version(10, 31, 3926, QStringLiteral("%1_en_GB=Fresh news\n").arg(kProduct).toUtf8()), 2500.0);
  // The log line says 2000ms although the simulated delay is 2500 ms, so do not expect the
  // measured delay there.
  EXPECT_NE(log.find("VersionText skipped (2000ms elapsed)"), std::string::npos) << log;
  EXPECT_TRUE(window->m_sNewsText.startsWith(QStringLiteral("<b>News</b>")));
  // Empty (a failed download) and oversize bodies change nothing either.
  for (const QByteArray &body : {QByteArray(), QByteArray(70 * 1024, 'x')}) {
    // The second body is 71680 bytes, over the accepted size. Neither body may overwrite the
    // cache, and the news are then taken from the cached file.
    Arrive(body);
    EXPECT_TRUE(window->m_sNewsText.startsWith(QStringLiteral("<b>News</b>"))) << body.size();
    QFile file(VersionFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored) << body.size();
  }
  EXPECT_EQ(LogoIcon(), QStringLiteral("RuvazodLogoNews"));
}

TEST_F(StartPage, GarbageAndUnsupportedVersionsAnnounceNothing) {
  Build();
  QByteArray garbage;
  // A repeatable byte pattern starting 11, 84, 157. As 73 is odd, 256 consecutive steps run
  // through all byte values, so zeros, line breaks and invalid UTF-8 are included.
  for (int i = 0; i < 3000; ++i) garbage.append(static_cast<char>((i * 73 + 11) % 256));
  auto boxes = Arrive(garbage);
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_TRUE(window->m_sUpdateMessage.isEmpty());
  EXPECT_TRUE(window->m_sNewsText.isEmpty());
  EXPECT_EQ(LogoIcon(), QStringLiteral("RuvazodLogo"));

  // Well-formed keys, but 22.0.0 does not fit the packed number. The log names it unsupported and
  // no announcement follows.
  boxes = Arrive(Version(22, 0, 0));
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_NE(log.find("dwn: unsupported"), std::string::npos) << log;
}

TEST_F(StartPage, OnlyWebLinksAreOfferedAndOpened) {
  Build();
  window->m_bForcedNewsShown = true;
  Arrive(DataBytes(QStringLiteral("versions/news_only.ini")));
  EXPECT_FALSE(window->videoManualAct->isVisible());
  EXPECT_FALSE(window->newsletterAct->isVisible());
  // Called all the same, they open nothing and say so.
  const auto refused = RunRecordingModals([&] {
    // Hidden actions are bypassed here by calling the slots directly, so the check on the address
    // has to sit in the slots as well. Each refusal gives its own box.
    window->videomanual();
    window->newsletter();
  });
  EXPECT_TRUE(urls.opened.isEmpty());
  ASSERT_EQ(refused.size(), 2);
  for (const MainWindowTest::ModalRecord &box : refused) EXPECT_EQ(box.title, QStringLiteral("Internetseite"));

  Arrive(DataBytes(QStringLiteral("versions/newer_build.ini")));
  window->videoManualAct->trigger();
  window->newsletterAct->trigger();
  EXPECT_EQ(urls.opened, (QList<QUrl>{QUrl(QStringLiteral("https://video.example.org/manual")),
                                      QUrl(QStringLiteral("https://news.example.org/subscribe"))}));
}

TEST_F(StartPage, LogoButtonOpensTheMakersSiteOrShowsTheNews) {
  KeyTranslator translator;
  translator.add("HDRMainWindow", "HomepageURL RUVAZOD", "www.example.org");
  InstalledTranslator installed(&translator);
  Build();
  window->talvernLogoButton->click();
  EXPECT_EQ(urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.example.org"))});
  EXPECT_EQ(codes.last(), QStringLiteral("0510_TalvernLogoButton"));

  window->m_bForcedNewsShown = true;
  Arrive(DataBytes(QStringLiteral("versions/news_only.ini")));
  ASSERT_EQ(LogoIcon(), QStringLiteral("RuvazodLogoNews"));
  const auto boxes = RunRecordingModals([&] { window->talvernLogoButton->click(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Neuigkeiten"));
  EXPECT_EQ(boxes[0].textFormat, Qt::PlainText);  // the news' markup is not followed
  EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("file:///etc/passwd")));
  EXPECT_EQ(codes.last(), QStringLiteral("0509_NewsButton"));
  // Still the one address from the first click: while there are news, the button shows them and
  // opens nothing.
  EXPECT_EQ(urls.opened.size(), 1);
}

TEST_F(StartPage, LogoButtonSaysWhatItDoesAndWhenItCannot) {
  Build();
  // The tooltip names what a click does, in both states.
  const QString siteTip = window->talvernLogoButton->toolTip();
  EXPECT_FALSE(siteTip.isEmpty());
  window->m_bForcedNewsShown = true;
  Arrive(DataBytes(QStringLiteral("versions/news_only.ini")));
  const QString newsTip = window->talvernLogoButton->toolTip();
  EXPECT_FALSE(newsTip.isEmpty());
  EXPECT_NE(newsTip, siteTip);

  // Without news and without an address to open, the click says so instead
  // of doing nothing.
  window->m_sNewsText.clear();
  // Clearing the text alone does not change the button; this call brings icon and tooltip in line
  // with m_sNewsText.
  window->updateLogoButton();
  EXPECT_EQ(window->talvernLogoButton->toolTip(), siteTip);
  window->m_sHomepageUrl.clear();
  const auto boxes = RunRecordingModals([&] { window->talvernLogoButton->click(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Internetseite"));
  EXPECT_TRUE(urls.opened.isEmpty());
}

TEST_F(StartPage, HomepageCountsAndOpensTheProductPage) {
  KeyTranslator translator;
  translator.add("HDRMainWindow", "HomepageURL RUVAZOD", "www.example.org");
  translator.add("HDRMainWindow", "Homepage URL", "https://code_homepageurl/product");
  InstalledTranslator installed(&translator);
  Build();
  // The counters live in the per-user folder, which earlier tests of the
  // program share.
  const int before = window->m_pHDRStatistic->counter(QStringLiteral("m_iHomepageOpened"));
  window->homepageAct->trigger();
  EXPECT_EQ(urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.example.org/product"))});
  EXPECT_EQ(window->m_pHDRStatistic->counter(QStringLiteral("m_iHomepageOpened")), before + 1);
  EXPECT_EQ(codes.last(), QStringLiteral("0508_Homepage"));
}

TEST_F(StartPage, StatusTextIsLoggedOnlyInTimeAndCleaned) {
  Build();
  window->m_dConstructionEndStamp = MP_GetTimeStamp();
  ::testing::internal::CaptureStdout();
  window->handleDownloadedStatText(QByteArray("status\x1b]0;title\x07 line"));
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("---------- downloaded stat/*.txt ------------\nstatus]0;title line\n"
                     "------ end downloaded stat/*.txt ------------"),
            std::string::npos)
      << out;
  // Past the time limit the whole output is the skip line, so no part of the status text reaches
  // the log.
  window->m_dConstructionEndStamp = MP_GetTimeStamp() - TicksOf(2500.0);
  ::testing::internal::CaptureStdout();
  window->handleDownloadedStatText(QByteArray("status"));
  out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "StatText skipped (2000ms elapsed)\n");
}

TEST_F(StartPage, UpdateCheckFromTheMenuWithoutANewerVersion) {
  Build();
  // Nothing downloaded in this run: the box claims nothing about the version.
  auto boxes = RunRecordingModals([&] { window->updateCheckOnMenu(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_FALSE(boxes[0].text.contains(QStringLiteral("aktuelle Version")));
  EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("konnte nicht geprüft werden"))) << boxes[0].text.toStdString();

  // A downloaded file with this program's version answers that it is current.
  Arrive(DataBytes(QStringLiteral("versions/current.ini")));
  boxes = RunRecordingModals([&] { window->updateCheckOnMenu(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Sie benutze die aktuelle Version")));
  EXPECT_EQ(boxes[0].styleSheet,
            QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:80px; min-height: 20px}"));
}

TEST_F(StartPage, OnlyAVersionFileDownloadedInThisRunAnswersTheUpdateCheck) {
  Build();
  // An earlier run stored a newer version; today's download fails, comes
  // late, or holds no readable version.
  Arrive(DataBytes(QStringLiteral("versions/newer_build.ini")));
  // Keeps forced news from adding a box, so that a box in the loop could come from an announcement
  // alone.
  window->m_bForcedNewsShown = true;
  QByteArray garbage;
  for (int i = 0; i < 300; ++i) garbage.append(static_cast<char>((i * 73 + 11) % 256));
  // The first two cases leave the stored newer version in place, so they prove that the cache is
  // not used as an answer. The late body even holds a readable current version, which still must
  // not count.
  const struct {
    const char *label;
    QByteArray body;
    double lateMs;
  } cases[] = {{"failed", QByteArray(), 0.0},
               {"late", DataBytes(QStringLiteral("versions/current.ini")), 2500.0},
               {"unreadable", garbage, 0.0},
               {"unsupported", Version(22, 0, 0), 0.0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    const auto arrived = Arrive(c.body, c.lateMs);
    EXPECT_TRUE(arrived.isEmpty());
    // An arrival that yields no usable version also removes the announcement of the previous one,
    // otherwise the menu would offer 10.31.3927 again.
    EXPECT_TRUE(window->m_sUpdateMessage.isEmpty());
    const auto boxes = RunRecordingModals([&] { window->updateCheckOnMenu(); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes[0].text.contains(QStringLiteral("aktuelle Version")));
    EXPECT_FALSE(boxes[0].text.contains(QStringLiteral("V10.31.03927")));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("konnte nicht geprüft werden")));
  }
}

TEST_F(StartPage, WelcomeTextHashIsRecordedOncePerText) {
  Build();
  {
    // Closed at the end of the block, so the setting is on disk before the second Build() reads
    // it.
    QSettings welcome(window->dataFolderPath() + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    welcome.setValue("ShowAlways", false);
    welcome.sync();
  }
  Build();  // the welcome window reads its box when it is built
  ASSERT_FALSE(window->m_pWelcomeWindow->isShowAlways());
  window->m_dConstructionEndStamp = MP_GetTimeStamp();
  window->handleDownloadedWelcomeText(QByteArray("Hallo"));
  // Read through a new settings object, which shows that the hash was saved by the first call. The
  // second call with the same text finds it and skips the window.
  EXPECT_EQ(QSettings(window->dataFolderPath() + QStringLiteral("welcome.ini"), QSettings::IniFormat)
                .value("Hash")
                .toString(),
            QStringLiteral("d1bf93299de1b68e6d382c893bf1215f"));  // MD5 of "Hallo"
  ::testing::internal::CaptureStdout();
  window->handleDownloadedWelcomeText(QByteArray("Hallo"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Welcome Window skipped (hash identical)\n");
}

// A loopback server answers one request with the version file; nothing
// leaves the machine.
TEST_F(StartPage, VersionFileFromALoopbackServer) {
  Build();
  QTcpServer server;
  // No port is given, so the system picks a free one; serverPort() puts it into the address below.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  const QByteArray body = DataBytes(QStringLiteral("versions/newer_build.ini"));
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket *socket = server.nextPendingConnection();
    // The body is captured by value, so the reply does not depend on the outer variables. Using
    // the socket as context ends the connection together with it.
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
      socket->readAll();
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\n\r\n" + body);
      // Pending bytes are still written before the socket closes, so the reply is not cut off.
      socket->disconnectFromHost();
    });
  });
  window->m_bForcedNewsShown = true;
  window->m_pVersionDownloader =
      new FileDownloader(QUrl(QStringLiteral("http://127.0.0.1:%1/version.ini").arg(server.serverPort())), window.get());
  // Connected before the spy. Slots run in the order of connection, so the handler, including its
  // box, comes before the spy's record of the signal.
  QObject::connect(window->m_pVersionDownloader, &FileDownloader::downloaded, window.get(),
                   &HDRMainWindow::getDownloadedVersionText);
  // Restarts the lateness clock just before the request, so the time spent on building the window
  // and the server is not counted.
  window->m_dConstructionEndStamp = MP_GetTimeStamp();
  QSignalSpy arrived(window->m_pVersionDownloader, &FileDownloader::downloaded);
  // A failed ASSERT inside the lambda leaves only the lambda, so the box count is asserted again
  // before boxes[0] is read.
  const auto boxes = RunRecordingModals([&] { ASSERT_TRUE(arrived.wait(5000)); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("V10.31.03927")));
  EXPECT_EQ(window->m_sNewsText, QStringLiteral("News in English"));
  server.close();
}

#include "start_page_test.moc"
