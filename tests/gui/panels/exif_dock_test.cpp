// The EXIF dock: section sizes, which sections are shown, captions as text,
// no resources loaded, the metadata dropped with the project, and the map
// button's address built from parsed GPS tags (a JPEG tagged by exiftool).
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QImage>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>

#include "engine/core/settings.h"
#include "gui/panels/exif_dock.h"
#include "gui/panels/exif_map_link.h"
#include "kit/collapsible.h"
#include "model/exposure.h"
#include "tests/gui/panels/viewer_dock_fake_host.h"
#include "tests/support/modal_recorder.h"

namespace {

// Stands in for the browser. QDesktopServices calls a handler's slot by its name, so open must
// stay a slot taking one QUrl, and Q_OBJECT here needs the moc include at the end of the file.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl &url) { opened.append(url); }
};

// Builds a table with a known number of rows. The opening row tag is upper case, the same spelling
// the camera photo test counts as one row per tag; a count of 0 gives a table without rows.
QString Rows(int count) {
  QString table = QStringLiteral("<table>");
  for (int i = 0; i < count; ++i) table += QStringLiteral("<TR><TD>k%1</TD><td>v</td></tr>").arg(i);
  return table + QStringLiteral("</table>");
}

// An exposure whose metadata are already read: no file is opened.
std::unique_ptr<CExposure> WithMetadata(const QMap<int, QString> &titles, const QMap<int, QString> &tables) {
  auto exposure = std::make_unique<CExposure>();
  exposure->FileName = QStringLiteral("IMG_0001.jpg");
  exposure->MetadataTitles = titles;
  exposure->MetadataTables = tables;
  // With ExifLoaded set the dock takes the two maps as they are, so the made-up file name never
  // has to exist. The map keys are FreeImage's metadata model numbers.
  exposure->ExifLoaded = true;
  return exposure;
}

// Gives each test a fresh dock with no parent and no exposure. Section indexes count from 0 and
// metadata keys from 1, so key 4 is found in Section(3).
class ExifDock : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_UI_SetLogOutput(0);
    dock = std::make_unique<HDRExifDockwidget>(QStringLiteral("Exif"), nullptr, Qt::WindowFlags());
  }
  void TearDown() override {
    // The dock is destroyed here, while host still exists, and not left to the member destructors.
    dock.reset();
    MP_UI_SetLogOutput(0);
  }

  // Declared before dock so that it is constructed first and destroyed last; tests put the
  // exposure the map button works on into it.
  FakeViewerDockHost host;
  std::unique_ptr<HDRExifDockwidget> dock;
};

TEST(ExifSection, HeightFollowsTheRowsOfItsTable) {
  // An open section takes 17 pixels a row plus 67 fixed ones: 17 * 12 + 67 = 271. A closed one is
  // 50 high whatever its table holds, and an open one without a table keeps just the 67.
  EXPECT_EQ(HDRExifDockwidget::SectionHeight(Rows(12), true), 271);
  EXPECT_EQ(HDRExifDockwidget::SectionHeight(Rows(12), false), 50);
  EXPECT_EQ(HDRExifDockwidget::SectionHeight(QString(), true), 67);
}

TEST_F(ExifDock, SectionsAreSizedAndTheDockLimitedToThem) {
  auto exposure = WithMetadata({{1, "Exif - main info"}, {2, "Exif - advanced info"}, {3, "Exif GPS"}},
                               {{1, Rows(10)}, {2, Rows(20)}, {3, Rows(5)}});
  // Closed before the metadata arrive, so showImageInfo has to respect the state a section is
  // already in and not only react to later clicks.
  dock->Section(2)->SetOpened(false);
  dock->showImageInfo(exposure.get());
  EXPECT_EQ(dock->windowTitle(), QStringLiteral("Exif: IMG_0001.jpg"));
  // 17 * 10 + 67 = 237 and 17 * 20 + 67 = 407; the third section has 5 rows but is closed and so
  // gets 50.
  const int heights[3] = {237, 407, 50};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(dock->Section(i)->isHidden()) << i;
    EXPECT_EQ(dock->Section(i)->height(), heights[i]) << i;
    EXPECT_EQ(dock->Section(i)->width(), 580) << i;
  }
  // Sections without metadata are hidden and take no part in the height of the content.
  for (int i = 3; i < HDRExifDockwidget::kSections; ++i) EXPECT_TRUE(dock->Section(i)->isHidden()) << i;
  // The height is the three shown sections plus 50 spare: 237 + 407 + 50 + 50 = 744. The widths
  // are nested in steps of 20: section 580, content 600, dock at most 620.
  EXPECT_EQ(dock->contentWidget()->size(), QSize(600, 744));
  EXPECT_EQ(dock->maximumWidth(), 620);
  // Opening the closed section resizes at once.
  dock->Section(2)->collapseClicked();
  // The 5 rows now count: 85 + 67 = 152, and the content grows by the 102 pixels between 152 and
  // the closed height of 50.
  EXPECT_EQ(dock->Section(2)->height(), 17 * 5 + 67);
  EXPECT_EQ(dock->contentWidget()->height(), 237 + 407 + 152 + 50);
}

TEST_F(ExifDock, CommentsAndXmpAreNeverShownAndCaptionsStayText) {
  // The caption holds a tag and an ampersand on purpose. Put into a rich text label unescaped, the
  // tag would turn into bold type and vanish from the visible text.
  const QString caption = QStringLiteral("<b>Canon</b> & Co Makernote");
  auto exposure = WithMetadata({{0, "Comments"}, {4, caption}, {7, "XMP"}, {8, "GEOTIFF"}},
                               {{0, Rows(1)}, {4, Rows(2)}, {7, Rows(3)}, {8, Rows(4)}});
  dock->showImageInfo(exposure.get());
  // Here n is the metadata key and n - 1 the section. Key 0, the comments, has no section at all,
  // and key 7, the XMP data, stays hidden although it has a title and a table; only 4 and 8 are
  // shown.
  for (int n = 1; n <= HDRExifDockwidget::kSections; ++n)
    EXPECT_EQ(dock->Section(n - 1)->isHidden(), n != 4 && n != 8) << n;
  QTextDocument shown;
  // Rendering the headline's HTML and reading it back as plain text gives what the user sees, so
  // the comparison does not depend on how the caption is escaped or wrapped.
  shown.setHtml(dock->Section(3)->Headline()->text());
  EXPECT_EQ(shown.toPlainText(), caption);
  EXPECT_EQ(dock->Section(3)->Headline()->textFormat(), Qt::RichText);
}

TEST_F(ExifDock, TheTablesLoadNothing) {
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("pixel.png"));
  // The picture really exists and can be read. If it were missing, the empty result further down
  // would prove nothing about the text browser.
  ASSERT_TRUE(QImage(2, 2, QImage::Format_RGB32).save(png));
  auto exposure = WithMetadata({{1, "Exif - main info"}},
                               {{1, QStringLiteral("<table><tr><td><img src=\"%1\"></td></tr></table>")
                                        .arg(QUrl::fromLocalFile(png).toString())}});
  dock->showImageInfo(exposure.get());
  QTextBrowser *text = dock->SectionText(0);
  // An invalid QVariant means the browser supplied no data. Image and style sheet are both asked
  // for, one from a local file and one from the web, as a table's HTML could refer to either.
  EXPECT_FALSE(text->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(png)).isValid());
  EXPECT_FALSE(text->loadResource(QTextDocument::StyleSheetResource, QUrl("https://example.org/a.css")).isValid());
  // With both link options off, a click on an anchor inside a table neither navigates the browser
  // nor reaches the desktop.
  EXPECT_FALSE(text->openLinks());
  EXPECT_FALSE(text->openExternalLinks());
}

// A camera's photo with its maker note (the corpus JPEG of the image-file
// harness) shows every tag FreeImage reads of it, section by section, each
// value whole: the bound on what a file's tags claim together and on the
// tables' size lies far above it. So does a camera's raw file whose preview
// is that photo (the corpus raw file), whose EXIF comes from the preview.
TEST_F(ExifDock, ACameraPhotoShowsEveryTagOfItsMakerNoteWhole) {
  const QString camera = QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/exif_makernote.jpg");
  // FIF_LOAD_NOPIXELS reads the header and the metadata without decoding the picture. This one
  // handle is the reference for both files, since the raw file's tags come from the same photo.
  FIBITMAP *header = FreeImage_Load(FIF_JPEG, QFile::encodeName(camera).constData(), FIF_LOAD_NOPIXELS);
  ASSERT_NE(header, nullptr);
  for (const char *file : {"exif_makernote.jpg", "raw_preview_makernote.raw"}) {
    SCOPED_TRACE(file);
    CExposure exposure;
    exposure.FileName = QString::fromLatin1(file);
    exposure.FilePath = QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/") + QLatin1String(file);
    dock->showImageInfo(&exposure);
    // Each model sits one section below its FreeImage number: main is 1 and goes to section 0,
    // Exif is 2 and goes to 1, the maker note is 4 and goes to 3.
    const struct {
      FREE_IMAGE_MDMODEL model;
      int section;  // of the dock
    } sections[] = {{FIMD_EXIF_MAIN, 0}, {FIMD_EXIF_EXIF, 1}, {FIMD_EXIF_MAKERNOTE, 3}};
    for (const auto &s : sections) {
      SCOPED_TRACE(s.section);
      const unsigned tags = FreeImage_GetMetadataCount(s.model, header);
      // Guards against an empty pass: with no tags in the reference, the row count and the loop
      // over the values would have nothing to compare.
      EXPECT_GT(tags, 0u);
      EXPECT_FALSE(dock->Section(s.section)->isHidden());
      const QString table = exposure.MetadataTables.value(s.model);
      // One row per tag, so a tag that is dropped, or split over two rows, changes the count.
      EXPECT_EQ(table.count(QStringLiteral("<TR>")), static_cast<qsizetype>(tags));
      EXPECT_FALSE(table.contains(QStringLiteral("nicht angezeigt")));
      // Every value FreeImage writes out stands in the table as it is.
      FITAG *tag = nullptr;
      FIMETADATA *each = FreeImage_FindFirstMetadata(s.model, header, &tag);
      ASSERT_NE(each, nullptr);
      // FreeImage_FindFirstMetadata has already filled tag with the first entry, so the body must
      // run before FreeImage_FindNextMetadata moves on; a plain while loop would skip that entry.
      do {
        // The text is copied into a QString at once, because FreeImage returns a buffer of its own
        // that the next conversion reuses.
        const QString value = QString::fromLocal8Bit(FreeImage_TagToString(s.model, tag, nullptr));
        if (FreeImage_GetTagID(tag) != 0x829A)  // the exposure time is shown as a shutter speed
          EXPECT_TRUE(table.contains(value.toHtmlEscaped())) << FreeImage_GetTagKey(tag);
      } while (FreeImage_FindNextMetadata(each, &tag));
      // The search handle is separate from the image and has to be closed for each model.
      FreeImage_FindCloseMetadata(each);
    }
  }
  FreeImage_Unload(header);
}

TEST_F(ExifDock, ResetDropsTheMetadataAndReopensTheFirstTwoSections) {
  auto exposure = WithMetadata({{1, "Exif - main info"}, {2, "Exif - advanced info"}, {3, "Exif GPS"}},
                               {{1, Rows(10)}, {2, Rows(20)}, {3, Rows(5)}});
  dock->showImageInfo(exposure.get());
  // Sections 0 and 4 are moved away from the state that the reset restores, so the reset has
  // something to change in both directions.
  dock->Section(0)->SetOpened(false);
  dock->Section(4)->SetOpened(true);
  // The exposure goes (a new series): the dock reads only its own copy.
  exposure.reset();
  dock->Section(1)->collapseClicked();
  EXPECT_EQ(dock->Section(1)->height(), 50);
  // Sections 0 and 1 are closed by now and section 2 starts closed, which makes three times 50
  // plus the spare 50. Section 4 is open but hidden and adds nothing.
  EXPECT_EQ(dock->contentWidget()->height(), 50 + 50 + 50 + 50);
  int resizes = 0;
  // Counts collapse signals from every section. They are what triggers a resize, so a reset that
  // opened and closed sections through the normal path would show up here.
  for (int i = 0; i < HDRExifDockwidget::kSections; ++i)
    QObject::connect(dock->Section(i), &HDRCollapsible::collapse, [&resizes] { ++resizes; });
  dock->resetSections();
  EXPECT_EQ(resizes, 0);  // no resize while resetting
  EXPECT_FALSE(dock->HasImageInfo());
  EXPECT_EQ(dock->windowTitle(), QStringLiteral("Exif"));
  for (int i = 0; i < HDRExifDockwidget::kSections; ++i) {
    // The state after a reset: the first two sections open, the others closed, and all of them
    // hidden and empty.
    EXPECT_EQ(dock->Section(i)->IsOpened(), i < 2) << i;
    EXPECT_TRUE(dock->Section(i)->isHidden()) << i;
    EXPECT_TRUE(dock->SectionText(i)->toPlainText().isEmpty()) << i;
  }
  // Toggling a section afterwards sizes nothing.
  const QSize content = dock->contentWidget()->size();
  dock->Section(2)->collapseClicked();
  EXPECT_EQ(dock->contentWidget()->size(), content);
}

// Coordinates arrive as degrees[:minutes[:seconds]] and leave as signed decimals with eight
// places. For example 33:51:24.48 is 33 + 51/60 + 24.48/3600 = 33.8568, and the reference "S"
// makes it negative.
TEST(ExifMapLink, AddressesAreBuiltFromParsedNumbersOnly) {
  const QString host = QString::fromLatin1(ExifMap::kDefaultHost);
  // One position and the address expected for it. The accepted rows also cover a missing minutes
  // or seconds part, an empty reference, and 180 degrees, which is still within range.
  struct Row {
    const char *latRef, *lat, *lonRef, *lon;
    const char *url;  // empty: no address
  } rows[] = {
      {"S", "33:51:24.48", "W", "151:12:55.08", "https://www.openstreetmap.org/#map=17/-33.85680000/-151.21530000"},
      {"N", "48:51:29.52", "E", "2:17:40.2", "https://www.openstreetmap.org/#map=17/48.85820000/2.29450000"},
      {"s", "10", "w", "20:30", "https://www.openstreetmap.org/#map=17/10.00000000/20.50000000"},  // only "S"/"W" sign
      {"South", "0:0:0", "", "180", "https://www.openstreetmap.org/#map=17/0.00000000/180.00000000"},
      {"N", "91:0:0", "E", "10", ""},       // beyond the pole
      {"N", "10", "E", "180:0:1", ""},      // beyond 180 degrees
      {"N", "33:60:0", "E", "10", ""},      // 60 minutes
      {"N", "33:0:60", "E", "10", ""},      // 60 seconds
      {"N", "-33:0:0", "E", "10", ""},      // a sign in the rational
      {"N", "12:ab:00", "E", "10", ""},
      {"N", "", "E", "10", ""},
      {"N", "1:2:3:4", "E", "10", ""},
      {"N", "33/../../evil", "E", "10", ""},
      {"N", "33#x", "E", "10", ""},
      {"N", "1e2", "E", "10", ""},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message() << row.lat << " / " << row.lon);
    const QUrl url = ExifMap::MapUrl(host, QString::fromLatin1(row.latRef), QString::fromLatin1(row.lat),
                                     QString::fromLatin1(row.lonRef), QString::fromLatin1(row.lon));
    // An invalid QUrl turns into an empty string, so the same comparison serves the rows without
    // an address. FullyEncoded keeps any odd character visible in its escaped form.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), row.url);
  }
  // The position is valid throughout, so a refusal can come only from the host: empty, with a
  // path, a user name or a port, starting with a dash, or with an empty part between dots.
  for (const char *bad : {"", "evil.org/path", "user@evil.org", "evil.org:8080", "-a.org", "a..org"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ExifMap::MapUrl(QString::fromLatin1(bad), "N", "10", "E", "10").isValid());
  }
}

TEST_F(ExifDock, MapButtonOpensTheMasterPositionAndLogsNoLocation) {
  const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
  // A missing tool fails the test rather than skipping it, so the real tag reading cannot drop out
  // of a run unnoticed.
  ASSERT_FALSE(exiftool.isEmpty()) << "exiftool is missing: run tools/deps.sh";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("gps.jpg"));
  QImage picture(16, 12, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  ASSERT_TRUE(picture.save(path, "JPEG"));
  QProcess tagger;
  // The coordinates are passed without a sign and the references carry the direction, which is how
  // Exif stores them. The make gives the main section something to show.
  tagger.start(exiftool, {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=Lumivane"),
                          QStringLiteral("-GPSLatitude=33.8568"), QStringLiteral("-GPSLatitudeRef=S"),
                          QStringLiteral("-GPSLongitude=151.2153"), QStringLiteral("-GPSLongitudeRef=W"), path});
  // Also false when the program cannot be started; the exit code is meaningful only after a
  // finished run.
  ASSERT_TRUE(tagger.waitForFinished(30000));
  ASSERT_EQ(tagger.exitCode(), 0) << tagger.readAllStandardError().toStdString();

  CExposure master;
  master.FilePath = path;
  master.FileName = QStringLiteral("gps.jpg");
  // The button takes its position from the host's exposure, while showImageInfo fills the tables.
  // Both get the same object here, and this time its metadata are read from the file.
  host.exposure = &master;
  dock->showImageInfo(&master);
  EXPECT_FALSE(dock->Section(0)->isHidden());  // main information (the make)
  EXPECT_FALSE(dock->Section(2)->isHidden());  // GPS
  EXPECT_TRUE(dock->SectionText(2)->toPlainText().contains(QStringLiteral("GPSLatitude")));

  UrlRecorder recorder;
  // Both schemes are caught, so no click can start a real browser while the recorder is in place.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
  dock->show();
  EXPECT_TRUE(dock->GpsButton()->isVisibleTo(dock.get()));
  EXPECT_TRUE(dock->GpsButton()->isEnabled());
  // Logging is on only around the click, so the captured text holds just what the click writes.
  MP_UI_SetLogOutput(1);
  testing::internal::CaptureStdout();
  dock->GpsButton()->click();
  const std::string log = testing::internal::GetCapturedStdout();
  MP_UI_SetLogOutput(0);
  ASSERT_EQ(recorder.opened.size(), 1);
  EXPECT_EQ(recorder.opened[0].toString().toStdString(),
            "https://www.openstreetmap.org/#map=17/-33.85680000/-151.21530000");
  // The log names the site without the fragment. The position stands after the # of the address,
  // so neither the digits of the latitude nor "map=" may turn up in the log.
  EXPECT_NE(log.find("OpenURL: https://www.openstreetmap.org/\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("33.85"), std::string::npos) << log;
  EXPECT_EQ(log.find("map="), std::string::npos) << log;
  // Without a browser the warning names the map site, not the position.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  // With the handler gone Qt turns to the desktop, so this part needs a platform on which no
  // browser can be started. The full sentence is compared in each language to prove that it has a
  // translation.
  const struct {
    const char *locale;
    QString title, text;
  } languages[] = {
      {"de_DE", QStringLiteral("Internetseite"),
       QStringLiteral("Die Internetseite https://www.openstreetmap.org/ konnte nicht geöffnet werden: kein Browser "
                      "ist eingerichtet oder die Adresse ist ungültig.")},
      {"en_GB", QStringLiteral("Web site"),
       QStringLiteral("The web site https://www.openstreetmap.org/ could not be opened: no browser is set up or the "
                      "address is not valid.")},
  };
  for (const auto &language : languages) {
    SCOPED_TRACE(language.locale);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(language.locale))));
    QCoreApplication::installTranslator(&translator);
    // The translator is installed after the dock was made, so the texts must be looked up at the
    // time of the click. It is removed again before the checks.
    const auto boxes = MainWindowTest::RunRecordingModals([&] { dock->GpsButton()->click(); });
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, language.title);
    EXPECT_EQ(boxes[0].text, language.text);
  }
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
  EXPECT_EQ(recorder.opened.size(), 1);

  // Tags that do not parse: the button is there but cannot be used.
  dock->hide();
  // The tag changes while the dock is hidden, and the button is looked at after the next show,
  // which is when its state has to follow the new value.
  master.GPSLatitude = QStringLiteral("12:ab:00");
  dock->show();
  EXPECT_TRUE(dock->GpsButton()->isVisibleTo(dock.get()));
  EXPECT_FALSE(dock->GpsButton()->isEnabled());
  // Called directly because click() does nothing on a disabled button; the slot must refuse the
  // position by itself.
  dock->gpsButtonClicked();
  EXPECT_EQ(recorder.opened.size(), 1);
  // No latitude at all: no button.
  dock->hide();
  master.GPSLatitude.clear();
  dock->show();
  EXPECT_FALSE(dock->GpsButton()->isVisibleTo(dock.get()));
  // No series: nothing opens.
  host.exposure = nullptr;
  // Still the slot and not the button: without an exposure there is no position to read, and the
  // count of opened addresses stays at 1.
  dock->gpsButtonClicked();
  EXPECT_EQ(recorder.opened.size(), 1);
  // URL handlers belong to the whole process and the recorder is a local object, so both are taken
  // out before it is destroyed.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

TEST_F(ExifDock, ClosingTellsTheWindow) {
  int closed = 0;
  // Closing a dock normally only hides it; the signal lets the owner follow, and it has to come
  // exactly once per close.
  QObject::connect(dock.get(), &HDRExifDockwidget::closeClicked, [&closed] { ++closed; });
  dock->show();
  dock->close();
  EXPECT_EQ(closed, 1);
}

}  // namespace

#include "exif_dock_test.moc"
