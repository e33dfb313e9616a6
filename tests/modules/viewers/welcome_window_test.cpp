// The welcome window's show-always box in "welcome.ini" and the links of a
// downloaded page, and the statistics window's report.

#include <gtest/gtest.h>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QTextDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include "modules/viewers/statistic_window.h"
#include "modules/viewers/welcome_window.h"
#include "services/hdr_statistic.h"
#include "tests/modules/fake_module_host.h"

namespace {

class LinkRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl &url) { opened.append(url); }
};

class WelcomeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    folder = home.path() + QStringLiteral("/");
  }
  QTemporaryDir home;
  QString folder;
};

TEST_F(WelcomeWindowTest, ShowAlwaysIsCheckedUntilTheUserClearsIt) {
  testing::internal::CaptureStdout();
  {
    HDRWelcomeWindow window(QStringLiteral("<p>Hallo</p>"), folder, nullptr);
    EXPECT_TRUE(window.isShowAlways());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("welcome.ini")));  // reading writes nothing
    window.showAlwaysBox()->click();
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string());
  EXPECT_FALSE(QSettings(folder + QStringLiteral("welcome.ini"), QSettings::IniFormat)
                   .value(QStringLiteral("ShowAlways"), true)
                   .toBool());
  testing::internal::CaptureStdout();
  HDRWelcomeWindow next(QStringLiteral("<p>Hallo</p>"), folder, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("WelcomeShowAlways 0\n"));
  EXPECT_FALSE(next.isShowAlways());
  next.resetShowAlways();
  EXPECT_TRUE(next.isShowAlways());
  EXPECT_TRUE(QSettings(folder + QStringLiteral("welcome.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("ShowAlways"), false)
                  .toBool());
}

TEST_F(WelcomeWindowTest, OnlyWebLinksOfTheDownloadedPageReachTheDesktop) {
  LinkRecorder recorder;
  const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                               QStringLiteral("lumivane"), QStringLiteral("mailto")};
  for (const QString &scheme : schemes) QDesktopServices::setUrlHandler(scheme, &recorder, "open");
  HDRWelcomeWindow window(QStringLiteral("<a href=\"https://example.org/news\">News</a>"), folder, nullptr);
  struct Row {
    const char *url;
    bool opened;
  };
  const Row rows[] = {{"https://example.org/news", true}, {"http://example.org/", true},
                      {"file:///etc/passwd", false},       {"lumivane://run", false},
                      {"mailto:someone@example.org", false}, {"https:///nohost", false}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.url);
    recorder.opened.clear();
    const QUrl url(QString::fromLatin1(row.url));
    window.linkClicked(url);
    EXPECT_EQ(recorder.opened.size(), row.opened ? 1 : 0);
    EXPECT_TRUE(window.linkLabel()->text().contains(url.toDisplayString()));
  }
  for (const QString &scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
  // Nothing the page refers to is loaded.
  EXPECT_FALSE(window.browser()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hostname")))
                   .isValid());
  EXPECT_FALSE(window.browser()->openLinks());
}

TEST_F(WelcomeWindowTest, TheStatisticsReportIsRebuiltAtEveryShow) {
  FakeModuleHost host;
  HDRStatisticWindow window(&host.mainWindow);
  window.show();  // no statistics store: an empty report
  EXPECT_TRUE(window.browser()->toPlainText().isEmpty());
  window.close();
  HDRStatistic statistic(folder);
  host.statistic = &statistic;
  window.show();
  const QString first = window.browser()->toHtml();
  EXPECT_FALSE(window.browser()->toPlainText().isEmpty());
  window.close();
  statistic.add(QStringLiteral("m_iPanoramaViewerOpened"), 7);
  window.show();
  EXPECT_NE(window.browser()->toHtml(), first);
  window.close();
}

}  // namespace

#include "welcome_window_test.moc"
