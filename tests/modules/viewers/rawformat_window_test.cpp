// The supported-cameras window: the camera list and its makers, the page for
// all makers or one, and the page written for the web browser.

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include "kit/combo_box.h"
#include "modules/viewers/camera_list.h"
#include "modules/viewers/rawformat_window.h"
#include "modules/viewers/reference_page.h"
#include "services/helper_services.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

// Follows the camera list from bare model names to the finished page. CameraList yields the
// models, the makers and the text shown without the maker; the window turns these into HTML
// sections, for all makers or the one chosen in the box, and its browser button writes the page to
// a file and opens it. OpenRecorder takes the place of the system's opener, so a click only adds
// to its list. Sections reads makers and counts back out of the HTML. The tests compare exact
// counts, which have to change together with the list.
class OpenRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // setUrlHandler finds this method by its name as text, so a new name needs the same change in
  // SetUp. It has to stay a slot that takes a QUrl.
  void open(const QUrl &url) { opened.append(url); }
};

// The sections of a page: maker and the count in its heading.
QList<QPair<QString, int>> Sections(const QString &page) {
  QList<QPair<QString, int>> sections;
  // The underline sets a maker's heading apart from the title, which also ends in a count. A maker
  // is a single word, so \S+ takes all of it: "<u>Canon (176)</u>" gives Canon and 176.
  static const QRegularExpression heading(QStringLiteral("<br><center><p><font size=6><u>(\\S+) \\((\\d+)\\)</u>"));
  for (auto it = heading.globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    sections.append({match.captured(1), match.captured(2).toInt()});
  }
  return sections;
}

TEST(CameraList, HoldsThe1296ModelsOf82MakersInTheirOrder) {
  const QStringList models = CameraList::Models();
  ASSERT_EQ(models.size(), 1296);
  EXPECT_EQ(models.first(), QStringLiteral("Adobe Digital Negative (DNG)"));
  EXPECT_EQ(models.last(), QStringLiteral("Zenit M"));
  // Realme stands in the middle of the Ricoh models. Code that groups by maker therefore cannot
  // open a new section each time the maker changes, or Ricoh would get two.
  EXPECT_EQ(models.indexOf(QStringLiteral("Realme 3 Pro")), 1065);
  EXPECT_EQ(models.at(1064), QStringLiteral("Ricoh GR"));
  EXPECT_EQ(models.at(1066), QStringLiteral("Ricoh GR II"));
  // A set as large as the list proves that no model is in it twice.
  EXPECT_EQ(QSet<QString>(models.begin(), models.end()).size(), 1296);
  int longest = 0;
  // The allowed characters leave out &, < and >, so a model name can go into the HTML without
  // escaping.
  static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9 ()*+\\-./:]+$"));
  for (const QString &model : models) {
    // The blank ends the maker's word, so a model without one would have nothing left to show
    // beside its maker.
    EXPECT_TRUE(model.contains(QLatin1Char(' '))) << model.toStdString();
    EXPECT_TRUE(allowed.match(model).hasMatch()) << model.toStdString();
    longest = std::max(longest, static_cast<int>(model.size()));
  }
  EXPECT_EQ(longest, 51);
  EXPECT_TRUE(models.contains(QStringLiteral("Canon EOS 400D / Digital Rebel XTi / Kiss Digital X")));
  EXPECT_TRUE(models.contains(QStringLiteral("Pentax *ist D")));
  EXPECT_TRUE(models.contains(QStringLiteral("DJI Phantom4 Pro+")));

  // Makers come in the order of their first model and are not sorted, which is why Realme follows
  // Ricoh and PtGrey follows STV680.
  const QStringList makers = CameraList::Makers(models);
  ASSERT_EQ(makers.size(), 82);
  EXPECT_EQ(makers.mid(0, 11), (QStringList{"Adobe", "AgfaPhoto", "Alcatel", "Apple", "ASUS", "AutelRobotics", "AVT",
                                            "Baumer", "BlackMagic", "BQ", "Canon"}));
  EXPECT_EQ(makers.indexOf(QStringLiteral("Realme")), makers.indexOf(QStringLiteral("Ricoh")) + 1);
  EXPECT_EQ(makers.mid(70), (QStringList{"Sony", "STV680", "PtGrey", "JaiPulnix", "SVS", "Vivo", "Yi", "YUNEEC",
                                         "Xiaomi", "Xiaoyi", "Zeiss", "Zenit"}));
  // The maker is simply the first word of an entry, so words like these count as makers too.
  for (const char *word : {"Digital", "OM", "STV680"}) EXPECT_TRUE(makers.contains(QLatin1String(word))) << word;

  // Makers are compared without regard to letter case.
  EXPECT_EQ(CameraList::Makers({"Nikon D1", "NIKON D2", "Canon G1", "nikon D3"}), (QStringList{"Nikon", "Canon"}));
}

// Only whole words between blanks are dropped. Sinarback and OM-1 begin with the maker's word but
// stay, while the second Ricoh in the middle of an entry goes.
TEST(CameraList, ShownTextsDropTheMakerWordWhereverItStands) {
  const struct {
    const char *entry;
    const char *shown;
  } cases[] = {
      {"Canon EOS 5D Mark II", "EOS 5D Mark II"},
      {"Ricoh GXR Ricoh Lens A16 24-85mm F3.5-5.5", "GXR Lens A16 24-85mm F3.5-5.5"},
      {"Ricoh GXR Ricoh Lens S10 24-72mm F2.5-4.4 VC", "GXR Lens S10 24-72mm F2.5-4.4 VC"},
      {"OM Digital Solutions OM-1", "Digital Solutions OM-1"},
      {"Sinar Sinarback 54", "Sinarback 54"},
      {"Nikon Coolpix NIKON 5", "Coolpix 5"},  // any letter case
      {"Zenit", "Zenit"},                      // no blank, nothing to drop
  };
  for (const auto &c : cases) EXPECT_EQ(CameraList::ShownText(QLatin1String(c.entry)), QLatin1String(c.shown));
}

class RawformatWindowTest : public testing::Test {
 protected:
  // From here on file addresses go to the recorder and no browser starts. The handler keeps the
  // address of a member, so TearDown has to remove it before the fixture is destroyed.
  void SetUp() override { QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open"); }
  void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  OpenRecorder recorder;
  // Built with the fixture but not shown, so its page stays empty until a test shows it, calls
  // buildHtml or changes the maker.
  HDRRawformatWindow window{nullptr};
};

TEST_F(RawformatWindowTest, TheMakerBoxHoldsAllMakersASeparatorAndThe82Makers) {
  GUI::CComboBox *box = window.makerBox();
  // One entry for all makers, one separator and 82 makers. The index of a maker in the box is
  // therefore its index in the list plus 2, so Canon, number 10, is at 12.
  ASSERT_EQ(box->count(), 84);
  EXPECT_EQ(box->itemText(0), QStringLiteral("alle Hersteller"));
  // Qt marks the separator of a combo box through this role; the entry has no text to check.
  EXPECT_EQ(box->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
  EXPECT_EQ(box->itemText(2), QStringLiteral("Adobe"));
  EXPECT_EQ(box->itemText(12), QStringLiteral("Canon"));
  EXPECT_EQ(box->itemText(83), QStringLiteral("Zenit"));
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(box->maxVisibleItems(), 30);
  // Filling the box built no page; showing the window does.
  EXPECT_TRUE(window.page().isEmpty());
  window.show();
  EXPECT_FALSE(window.page().isEmpty());
  window.close();
}

TEST_F(RawformatWindowTest, AllMakersGiveEverySectionWithCountsAddingUpTo1296) {
  window.buildHtml();
  const QString page = window.page();
  EXPECT_TRUE(page.startsWith(QStringLiteral("<center><p><font size=6><b>Rawformat Title (1296)</b></font></p></center>"
                                             "<center><p><font size=5>") +
                              ReferencePage::ProgramNameLine() + QStringLiteral("</font></p></center><br>")));
  EXPECT_FALSE(page.contains(QStringLiteral("Suchfilter")));
  const QList<QPair<QString, int>> sections = Sections(page);
  ASSERT_EQ(sections.size(), 82);
  int total = 0;
  QStringList order;
  for (const auto &section : sections) {
    total += section.second;
    order << section.first;
  }
  EXPECT_EQ(total, 1296);
  // One section per maker in the order of the maker list, although the models of Ricoh do not all
  // stand side by side.
  EXPECT_EQ(order, window.makers());
  const auto countOf = [&](const char *maker) {
    for (const auto &section : sections)
      if (section.first == QLatin1String(maker)) return section.second;
    // -1 tells a missing section from one with a wrong count.
    return -1;
  };
  EXPECT_EQ(countOf("Canon"), 176);
  EXPECT_EQ(countOf("Panasonic"), 131);
  EXPECT_EQ(countOf("Nikon"), 106);
  EXPECT_EQ(countOf("Sony"), 105);
  // This count takes in the Ricoh models on both sides of the Realme entry.
  EXPECT_EQ(countOf("Ricoh"), 16);
  EXPECT_EQ(countOf("Realme"), 1);
  int single = 0;
  for (const auto &section : sections) single += section.second == 1 ? 1 : 0;
  EXPECT_EQ(single, 36);
  EXPECT_TRUE(page.contains(QStringLiteral("<p>GXR Lens A16 24-85mm F3.5-5.5</p>")));
  // The last model is Zenit M, and without its maker only the M is left.
  EXPECT_TRUE(page.endsWith(QStringLiteral("<p>M</p></font></center>")));
  EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("EOS 5D Mark II")));
}

TEST_F(RawformatWindowTest, ChoosingAMakerFiltersThePageAtOnce) {
  // Changing the box is enough to rebuild the page, so buildHtml is not called here.
  window.makerBox()->setCurrentIndex(12);
  const QString page = window.page();
  // The title keeps the count of the whole list under a filter; the 176 stands in the section
  // heading.
  EXPECT_TRUE(page.contains(QStringLiteral("Rawformat Title (1296)")));
  EXPECT_TRUE(page.contains(QStringLiteral("<br><center><p><font size=6><i>Suchfilter: Canon</i></font></p></center>")));
  const QList<QPair<QString, int>> sections = Sections(page);
  ASSERT_EQ(sections.size(), 1);
  EXPECT_EQ(sections[0], (QPair<QString, int>{"Canon", 176}));
  EXPECT_TRUE(page.contains(QStringLiteral("<p>EOS 5D Mark II</p>")));
  EXPECT_FALSE(page.contains(QStringLiteral("Nikon")));

  // Back to all makers.
  window.makerBox()->setCurrentIndex(0);
  EXPECT_EQ(Sections(window.page()).size(), 82);
  // An index that names no maker (none, the separator) lists every maker
  // without a filter line.
  for (int index : {-1, 1}) {
    SCOPED_TRACE(index);
    window.makerBox()->setCurrentIndex(index);
    // Called directly, so that the page is built with this index whether or not the change of the
    // box has done it.
    window.buildHtml();
    EXPECT_EQ(Sections(window.page()).size(), 82);
    EXPECT_FALSE(window.page().contains(QStringLiteral("Suchfilter")));
  }
}

TEST_F(RawformatWindowTest, TheBrowserButtonWritesTheFilteredPageAsUtf8AndOpensIt) {
  const QString file = Helper::UserDataFolder() + QStringLiteral("rawformat.html");
  // An old file goes first, so that what is read below was written by this test.
  QFile::remove(file);
  window.buildHtml();
  window.browserButton()->click();
  // The first two entries of the box are not makers, hence the 2. Leica's page is shorter than the
  // one already in the file, so the second write also has to get rid of the old end.
  window.makerBox()->setCurrentIndex(2 + static_cast<int>(window.makers().indexOf(QStringLiteral("Leica"))));
  window.browserButton()->click();
  ASSERT_EQ(recorder.opened.size(), 2);
  EXPECT_EQ(recorder.opened.last(), QUrl::fromLocalFile(file));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.startsWith("<font face=Arial,Verdana>"));
  EXPECT_TRUE(bytes.endsWith("</font></center>\n"));
  // Comparing all bytes shows that the file holds the head, the current page and one line break,
  // with nothing left over from the longer page.
  EXPECT_EQ(bytes, (ReferencePage::FileHead() + window.page() + QLatin1Char('\n')).toUtf8());
  EXPECT_TRUE(bytes.contains("Suchfilter: Leica"));
  EXPECT_TRUE(bytes.contains("charset=utf-8"));

  // A file that cannot be written: nothing opened, and the click says why.
  ASSERT_TRUE(QFile::remove(file));
  // A folder under the file's name makes opening the file for writing fail.
  ASSERT_TRUE(QDir().mkpath(file));
  // The click opens a modal box, so it runs inside the recorder, which hands back what was shown.
  const auto boxes = MainWindowTest::RunRecordingModals([&] { window.browserButton()->click(); });
  EXPECT_EQ(recorder.opened.size(), 2);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Im Browser öffnen"));
  // The folder has to go again, or the next run could not write its page there.
  QDir(file).removeRecursively();
}

// 3839 and 3840 stand on either side of the limit, so a comparison that is off by one shows up.
TEST(RawformatWindowSizes, MakerBoxAndButtonsGrowFromAScreen3840Wide) {
  const struct {
    int screenWidth;
    QSize box, button;
  } cases[] = {{3839, {200, 24}, {126, 34}}, {3840, {280, 32}, {206, 40}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.screenWidth);
    // Set before the window is built, since the sizes are read without showing it.
    ScreenWidthScope screen(c.screenWidth, 2160);
    HDRRawformatWindow window(nullptr);
    EXPECT_EQ(window.makerBox()->size(), c.box);
    EXPECT_EQ(window.browserButton()->size(), c.button);
    EXPECT_EQ(window.closeButton()->size(), c.button);
  }
}

// The window for all makers and for one, rendered in each language into
// LMV_RENDER_DIR (or a temporary folder) for a look.
class RawformatWindowLook : public ::testing::TestWithParam<const char *> {};

TEST_P(RawformatWindowLook, ShowsTranslatedTextsAndTheList) {
  // The folder is deleted with this object at the end of the test, so the pictures stay only if
  // LMV_RENDER_DIR names another place.
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  const bool german = locale == QLatin1String("de_DE");
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // Installed before the window exists, because the maker box is filled with its texts during
  // construction.
  QCoreApplication::installTranslator(&translator);
  {
    // The window lives in a block of its own, so it is gone before the translator is removed and
    // does not see the language change back.
    HDRRawformatWindow look(nullptr);
    EXPECT_EQ(look.makerBox()->itemText(0), german ? QStringLiteral("alle Hersteller") : QStringLiteral("all makers"));
    look.show();
    // Events still waiting, such as layout and painting, are handled before the picture is taken.
    QCoreApplication::processEvents();
    // German needs its translation as well, since the title in the source is the text "Rawformat
    // Title".
    EXPECT_TRUE(look.page().contains(german ? QStringLiteral("Unterstützte RAW-Kameras (1296)")
                                            : QStringLiteral("Supported RAW cameras (1296)")));
    EXPECT_TRUE(look.grab().save(folder + QStringLiteral("/rawformat_window_%1.png").arg(locale)));
    look.makerBox()->setCurrentIndex(12);
    EXPECT_TRUE(look.page().contains(german ? QStringLiteral("Suchfilter: Canon") : QStringLiteral("Filter: Canon")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(look.grab().save(folder + QStringLiteral("/rawformat_window_canon_%1.png").arg(locale)));
  }
  // The translator is local, and the other tests expect the untranslated texts, so it must not
  // stay installed.
  QCoreApplication::removeTranslator(&translator);
}

// Each value is the part of a .qm file's name that names the language; one without such a file
// fails at the load.
INSTANTIATE_TEST_SUITE_P(Languages, RawformatWindowLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace

#include "rawformat_window_test.moc"
