// Opening images through the main window: the series dialog and its limit,
// side-car files and non-images, format events, automatic series, the window
// set-up after loading, single images, replacement, batch and browser
// hand-back, stacking, messages, hand-over files, drops and the filter-plug-in
// mode refusals.

#include <gtest/gtest.h>

#include <FreeImage.h>
#include <sys/resource.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QDropEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/core/settings.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/open_rules.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "kit/spin_boxes.h"
#include "model/exposure_series.h"
#include "model/series_loading.h"
#include "modules/batch/batch_host.h"
#include "modules/batch/batch_window.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"
#include "services/progress.h"
#include "tests/support/fixtures/shared_tag_files.h"
#include "services/single_instance.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/services/support/progress_seen_window.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

namespace {

// The image file dialog is replaced by a callback that answers from nextChoice, so a test sets
// nextChoice first and then triggers the action that would open the dialog. What the window asked
// for ends up in dialogCaptions and dialogMultiple, and its event codes in codes. Tests that
// disable saveProjectAct do so to mark the project as having nothing to save; with the action
// enabled a load first asks about unsaved changes.
class OpenImagesTest : public ProjectTest::ProjectFixture {
 protected:
  // The base comes first because the window has to exist before a test uses it. Both callbacks
  // capture this and sit in hooks that outlive the fixture object, so whatever is installed here
  // must be taken out in TearDown.
  void SetUp() override {
    ProjectFixture::SetUp();
    // With this switch on, a file under a raw name could bring up the development dialog. Tests
    // that want the dialog or check the switch set it themselves.
    MP_UI_SetRawDevelopOnLoad(0);
    HDRMainWindow::eventCodeObserver() = [this](const QString &code) { codes << code; };
    SetImageFileDialog([this](QWidget *, const QString &caption, const QString &, const QString &,
                              const QString &selected, bool multiple) {
      // Recorded before the answer is built, so a test can tell that the dialog was opened even
      // when nextChoice is empty, which stands for a dialog left without a choice.
      dialogCaptions << caption;
      dialogMultiple << multiple;
      SImageFileChoice choice;
      choice.files = nextChoice;
      // A filter handed in by the window comes back unchanged; an empty one is answered with the
      // PNG filter. The first series test depends on the second case when it checks the filter the
      // window remembers.
      choice.selectedFilter = selected.isEmpty() ? QStringLiteral("PNG (*.png)") : selected;
      return choice;
    });
  }
  void TearDown() override {
    // The hooks are cleared before the base tears the window down, so nothing can call back into a
    // fixture that is going away. googletest runs TearDown after a failed ASSERT too, so this also
    // covers tests that end early.
    SetImageFileDialog(nullptr);
    HDRMainWindow::eventCodeObserver() = nullptr;
    // These switches are set through free functions and are not part of the window object, so a
    // value left by one test would carry over into the next. Several tests change them and leave
    // it to these lines to put back 1, 1 and 0.
    MP_UI_SetRawDevelopOnLoad(1);
    MP_UI_SetAskForSave(1);
    MP_UI_SetMessageProcessing(0);
    ProjectFixture::TearDown();
  }

  // n grey 500 x 500 pictures, brighter with the index.
  QStringList pictures(int n, const QString &base = QStringLiteral("pic"), const QString &extension = QStringLiteral(".png")) {
    QStringList paths;
    for (int i = 0; i < n; ++i) {
      // The index is padded to two digits so that names sort in index order: pic02 comes before
      // pic10. The extension changes the name alone; the content is PNG even for a call with
      // ".nef", which gives a raw name with picture data FreeImage can read.
      const QString path = scratch(base + QString::number(i).rightJustified(2, QLatin1Char('0')) + extension);
      // The grey value grows by 11 per picture: 20 for the first, 229 for the twentieth. Index 21
      // gives 251 and index 22 would give 262, past the 8-bit range, so a call should ask for no
      // more than 22 pictures. The distinct values matter because the series sorts by brightness.
      EXPECT_TRUE(TestSupport::WriteGreyPng(path, 500, 500, 20 + 11 * i));
      paths << path;
    }
    return paths;
  }
  // Reads the window's own statistic by name. Tests take the value before the action and compare
  // the difference, so they don't depend on what was counted earlier.
  int counter(const char *name) const { return window->m_pHDRStatistic->counter(QLatin1String(name)); }
  // The loaded files of the series in its order (a series of one or two
  // files also gets synthetic exposures of the model's own).
  QStringList loadedPaths() const {
    // Without a series the list stays empty, just as it would for a series holding nothing but
    // synthetic exposures. Tests for which the difference matters compare m_pCurrentSeries with
    // nullptr as well.
    QStringList paths;
    if (window->m_pCurrentSeries != nullptr)
      for (const CExposure *e : window->m_pCurrentSeries->Exposures)
        if (!e->Synthetic) paths << e->GetFilePath();
    return paths;
  }
  // Counts through loadedPaths, not through the size of Exposures, so that a series of one file
  // reports 1 although the model adds exposures of its own.
  int imageCount() const { return static_cast<int>(loadedPaths().size()); }
  void drop(const QStringList &paths) {
    QList<QUrl> urls;
    for (const QString &p : paths) urls << QUrl::fromLocalFile(p);
    // QDropEvent keeps a bare pointer to the mime data and does not take ownership. The data must
    // therefore live until the event has been handled, and is deleted here afterwards.
    auto *data = new QMimeData();
    data->setUrls(urls);
    // The cast below is needed because event() is public in QObject but protected in the widget
    // classes. The call is synchronous: when drop() returns, the window's handler has run, though
    // work it put on a timer, such as opening the browser for a folder, is still to come.
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window's event handler, as the drag manager hands it on.
    static_cast<QObject *>(window.get())->event(&event);
    delete data;
  }

  // Codes in the order the window reported them. googletest makes a new fixture object per test,
  // so the list starts empty; a test that wants to see that nothing was reported clears it right
  // before the action.
  QStringList codes;
  // Returned for each opening of the dialog until the test assigns another list; it is not used up
  // by the first answer.
  QStringList nextChoice;
  QStringList dialogCaptions;
  QList<bool> dialogMultiple;
};

// The peak is a high-water mark that does not go down again, in kilobytes on Linux. The difference
// of two calls is thus the growth beyond the highest point the process had reached before, which
// is how the tests notice a large block that was allocated and already freed again.
long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

TEST_F(OpenImagesTest, TheSeriesDialogLoadsUpToNineteenAndWarnsAboutMore) {
  nextChoice = pictures(20);
  // The counter is compared as a difference further down: it rises by the 20 files chosen, not by
  // the 19 that were loaded.
  const int before = counter("m_iExposureSeriesImagesLoaded");
  const QList<ModalRecord> boxes =
      RunRecordingModals([&] { window->loadExposureLatitudeAct->trigger(); });
  // Fatal, because the following lines index boxes[0] and would read past the end of an empty
  // list.
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Hinweis"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Es können maximal 19 Bilder geladen werden."));
  EXPECT_EQ(boxes[0].buttons, QStringList{QStringLiteral("Ok")});
  EXPECT_EQ(boxes[0].styleSheet, QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
  EXPECT_EQ(dialogCaptions, QStringList{QStringLiteral("Belichtungsreihe laden")});
  EXPECT_EQ(dialogMultiple, QList<bool>{true});
  ASSERT_EQ(imageCount(), 19);
  // The first 19 in dialog order (the series orders them by brightness,
  // which is the same order here).
  EXPECT_EQ(loadedPaths(), nextChoice.mid(0, 19));
  EXPECT_EQ(counter("m_iExposureSeriesImagesLoaded"), before + 20);
  // A highest amount can already stand above 20 from before, so this asks for at least 20 where
  // the running counter above is checked exactly.
  EXPECT_GE(counter("m_iSeriesHighestImageAmount"), 20);
  EXPECT_TRUE(codes.contains(QStringLiteral("0102_LoadImageSeries")));
  EXPECT_TRUE(codes.contains(QStringLiteral("0056_Format_png")));
  // The chosen filter and folder are kept for the next dialog.
  EXPECT_EQ(window->lastFileFilter(), QStringLiteral("PNG (*.png)"));
  EXPECT_EQ(window->getLastDialogPath(QStringLiteral("lastDialogPath")), dir.path());
  EXPECT_TRUE(window->sequencePlayerAct->isEnabled());
}

TEST_F(OpenImagesTest, SidecarFilesAreLeftOutAndNonImagesAreReportedWhileTheOthersLoad) {
  const QString jpg = scratch(QStringLiteral("a.jpg"));
  ASSERT_TRUE(TestSupport::WriteGreyPng(jpg, 500, 500, 90));
  // The second name has an image ending in the middle: what decides is the last ending, so
  // a.JPG.txt counts as a side-car file and not as a picture. Each QFile closes at the end of its
  // pass, so the contents are on disk before the load.
  for (const char *name : {"a.xmp", "a.JPG.txt"}) {
    QFile f(scratch(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("sidecar");
  }
  window->loadExposureLatitude({jpg, scratch(QStringLiteral("a.xmp")), scratch(QStringLiteral("a.JPG.txt"))});
  EXPECT_EQ(loadedPaths(), QStringList{jpg});
  EXPECT_TRUE(errors().isEmpty());

  // Only side-car files: nothing at all happens.
  window->saveProjectAct->setEnabled(false);
  // The pointer is kept to show that the series was not even rebuilt: a reset followed by a load
  // of the same picture would give the same paths but not be "nothing happens". The two lists are
  // emptied for the same reason, so that they hold just what this call causes.
  const CExposureSeries *kept = window->m_pCurrentSeries;
  codes.clear();
  posted.clear();
  window->loadExposureLatitude({scratch(QStringLiteral("a.xmp")), scratch(QStringLiteral("a.JPG.txt"))}, false);
  EXPECT_EQ(window->m_pCurrentSeries, kept);
  EXPECT_TRUE(codes.isEmpty());
  EXPECT_TRUE(posted.empty());

  // A file that is no image: its error, and the others load.
  const QString fake = scratch(QStringLiteral("notes.abc"));
  QFile f(fake);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a picture at all");
  // This QFile lives until the end of the test, so it has to be closed by hand; otherwise the text
  // could still sit in its buffer when the window reads the file.
  f.close();
  const QStringList good = pictures(2, QStringLiteral("ok"));
  // The bad file stands between the good ones to show that loading goes on after it and does not
  // stop at the first error.
  window->loadExposureLatitude({good[0], fake, good[1]});
  EXPECT_EQ(loadedPaths(), good);
  const QStringList errs = errors();
  // The loop below would pass without checking anything on an empty list. More than one message
  // about the file is allowed, as long as each one names it and the reason.
  ASSERT_FALSE(errs.isEmpty());
  for (const QString &e : errs) {
    EXPECT_TRUE(e.contains(QStringLiteral("notes.abc"))) << e.toStdString();
    EXPECT_TRUE(e.contains(QStringLiteral("Datei ist kein Bild"))) << e.toStdString();
  }

  // A picture of a pixel type the exposures do not take: named with its
  // kind, and the others load.
  const QString deep = scratch(QStringLiteral("deep.tif"));
  // One double per pixel is 8 bytes, which gives the 64 bits named in the message. Unlike the text
  // file before, this is a valid picture, so the refusal concerns its pixel type and exactly one
  // message is expected.
  ASSERT_TRUE(TestSupport::WriteDoubleTiff(deep, 500, 500));
  window->saveProjectAct->setEnabled(false);
  posted.clear();
  window->loadExposureLatitude({good[0], deep, good[1]});
  EXPECT_EQ(loadedPaths(), good);
  EXPECT_EQ(errors(), QStringList{QStringLiteral(
                          "deep.tif: Datei konnte nicht geladen werden: Pixelformat nicht unterstützt (64 Bit je Pixel).")});
}

// A 415-byte Photoshop file whose colour mode section claims 1.8 GB: the
// main window names the file and the section, and the refusal costs no
// memory (FreeImage's reader allocated the section before it gave up).
TEST_F(OpenImagesTest, APhotoshopFileClaimingGigabytesIsRefusedBeforeItCostsMemory) {
  // The length 30 is given because the literal contains zero bytes and would otherwise end at the
  // first of them. The 385 bytes appended next bring the file to 415 bytes and are the rest the
  // expected message counts.
  QByteArray bytes("8BPS\0\1\0\0\0\0\0\0\0\3\0\0\0\6\0\0\0\x08\0\x08\0\3\x70\0\0\0", 30);
  bytes.append(385, '\x33');
  const QString hostile = scratch(QStringLiteral("hostile.psd"));
  QFile f(hostile);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  const QStringList good = pictures(2, QStringLiteral("ok"));
  // Taken after the two good pictures were written, so that making them does not use up the
  // allowance.
  const long before = peakResidentKb();
  window->loadExposureLatitude({good[0], hostile, good[1]});
  // The limit is 300 MB, given in KB to match peakResidentKb. It leaves room for loading the two
  // good pictures and lies far below the claimed 1.8 GB.
  EXPECT_LT(peakResidentKb() - before, 300 * 1024);
  EXPECT_EQ(loadedPaths(), good);
  // The cause comes first (the exposure's own "could not be loaded" follows).
  EXPECT_EQ(errors().value(0).toStdString(),
            "hostile.psd: Photoshop-Dateikopf ist beschädigt (der Abschnitt \"Farbmodusdaten\" soll "
            "1879048192 Bytes lang sein, die Datei hat danach nur 385 Bytes)");
}

// The fuzz findings of the Photoshop and TIFF checks, between two sound
// pictures of a series: each is named with its cause while the others load,
// and none costs memory, crashes the window (run-length lines that unpack
// past their row) or hangs it (BigTIFF sides beyond 2^62).
TEST_F(OpenImagesTest, TheFuzzFindingsAreRefusedWithTheirCauseWhileTheOthersLoad) {
  // The expected messages are put together as file name, one of these beginnings, and the detail.
  // The single-image loop at the end also uses the Photoshop beginning to tell which kind of file
  // a case is.
  const QString psd = QStringLiteral(": Photoshop-Bilddaten sind beschädigt (");
  const QString tiff = QStringLiteral(": TIFF-Dateikopf ist beschädigt (");
  const QString tiles = QStringLiteral("die Kacheln (32768 x 32768 Pixel) sind größer als das Bild (16 x 12 Pixel))");
  // The detail names the row length the check worked out: 16 pixels take 16 bytes per channel at 8
  // bits and 32 bytes at 16 bits, hence "statt 16" and "statt 32" for lines that both unpack to
  // 1280 bytes. The order of the entries matters, since two are picked by index further down.
  const struct {
    const char *name;
    QString says;
  } cases[] = {
      {"psd_rle_lines_longer_than_row_16x16_392_bytes",
       psd + QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1280 Bytes statt 16)")},
      {"psd_rle_lines_shorter_than_row_16x16_104_bytes",
       psd + QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1 Byte statt 16)")},
      {"psd_rgb_rle_lines_longer_than_row_16x16", psd + QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1280 Bytes statt 16)")},
      {"psd_16bit_rle_lines_longer_than_row_16x16",
       psd + QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1280 Bytes statt 32)")},
      {"psb_rle_lines_longer_than_row_16x16", psd + QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1280 Bytes statt 16)")},
      {"bigtiff_width_2pow62_192_bytes", tiff + QStringLiteral("Ungültiger Wert für \"ImageWidth\")")},
      {"bigtiff_length_2pow63m1", tiff + QStringLiteral("Ungültiger Wert für \"ImageLength\")")},
      {"tiff_gray_tiles_sshort_32767_on_16x12",
       tiff + QStringLiteral("die Kacheln (32767 x 32767 Pixel) sind größer als das Bild (16 x 12 Pixel))")},
      {"tiff_rgb_tiles_slong_32768_on_16x12", tiff + tiles},
      {"tiff_rgba16_tiles_slong_32768_on_16x12", tiff + tiles},
      {"tiff_rgb_tile_tags_twice_32768_then_16", tiff + tiles},
      {"tiff_tiles_of_type_16_in_a_classic_file", tiff + tiles},
      // A maker note only exiv2 reads, and thumbnails FreeImage decodes one
      // after another.
      {"tiff_maker_note_olympus_type2_250_x_16KiB_19KB",
       tiff + QStringLiteral("die Werte seiner 264 Einträge belegen zusammen 4018 KB, die Datei ist nur 19 KB groß: die "
                             "Einträge verweisen vielfach auf dieselben Bytes)")},
      {"psd_thumbnails_4_jpeg_1024x1024_68KB",
       QStringLiteral(": Photoshop-Dateikopf ist beschädigt (die Datei hat 4 Vorschaubilder (Bildressourcen 1033 und "
                      "1036), gelesen werden höchstens 2)")},
  };
  // The regression files are read where they lie in the source tree; LMV_SOURCE_DIR has to be a
  // string literal, as it is joined with the path at compile time.
  const QDir findings(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file"));
  const QStringList good = pictures(2, QStringLiteral("ok"));
  const long before = peakResidentKb();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied so that the first error read below belongs to this case and not to the one before.
    posted.clear();
    window->saveProjectAct->setEnabled(false);  // nothing to save from the last series
    window->loadExposureLatitude({good[0], findings.filePath(QString::fromLatin1(c.name)), good[1]});
    EXPECT_EQ(loadedPaths(), good);
    // The cause comes first (the exposure's own "could not be loaded" follows).
    EXPECT_EQ(errors().value(0), QString::fromLatin1(c.name) + c.says);
  }
  // "Load single image" with a picture that hung the window or crashed it.
  for (const auto &c : {cases[0], cases[5]}) {
    // The indexes choose the run-length file with overlong lines (0) and the BigTIFF with the
    // width of 2^62 (5). An entry inserted before them in the table would silently choose other
    // files.
    SCOPED_TRACE(std::string("single ") + c.name);
    posted.clear();
    window->saveProjectAct->setEnabled(false);
    // The regression files carry no ending, so the single image is loaded from a copy that gets
    // one, .psd or .tif after the kind of message expected. The error then names the copy, which
    // is why the check below uses the copy's file name.
    const QString single = scratch(QString::fromLatin1(c.name) + (c.says.startsWith(psd) ? QStringLiteral(".psd") : QStringLiteral(".tif")));
    ASSERT_TRUE(QFile::copy(findings.filePath(QString::fromLatin1(c.name)), single));
    window->loadImage(single);
    EXPECT_EQ(window->m_pCurrentSeries, nullptr);
    EXPECT_EQ(errors().value(0), QFileInfo(single).fileName() + c.says);
  }
  // One allowance for the whole run: the 300 MB cover all cases of both loops together, since the
  // first mark was taken before the first load.
  EXPECT_LT(peakResidentKb() - before, 300 * 1024);
}

// Sound small pictures whose tags name the same bytes thousands of times,
// between two sound pictures of a series and as a single picture (whose
// automatic series reads its header first): each is named with what its
// tags claim while the others load, within a fraction of the memory one
// copy of those tags would take (the TIFF of 4,000 tags x 4 MiB crashed the
// program before its window showed; the one of 1 MiB took 4.7 GB, the
// Photoshop file 6.0 GB, five of the JPEG 3.0 GB).
TEST_F(OpenImagesTest, PicturesWhoseTagsShareTheirBytesAreRefusedWithWhatTheyClaim) {
  const QDir findings(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file"));
  QFile jpegFile(findings.filePath(QStringLiteral("jpeg_exif_shared_tags_2700_x_32000B_65KB")));
  ASSERT_TRUE(jpegFile.open(QIODevice::ReadOnly));
  // Read once and used three times: as it is, with one byte inserted after its first two, and as
  // the preview inside a raw file. The three cases thus carry the same tag data and differ in the
  // path that leads to it.
  const QByteArray jpeg = jpegFile.readAll();
  // EXPECT is used here because googletest's ASSERT macros return without a value and do not
  // compile in a function that returns one. If a file is missing, the bytes are empty and the case
  // fails again at its message.
  const auto finding = [&findings](const char *name) {
    QFile file(findings.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
  };
  const QString tiff = QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner ");
  const QString shared = QStringLiteral(": die Einträge verweisen vielfach auf dieselben Bytes)");
  // The expected sizes follow from the arguments: 4000 tags of 256 KiB make 1000 MB and 4000 of 4
  // MiB make 16000 MB, while the file stores the bytes once and stays small. For the JPEG, 2700
  // times 32000 bytes is 86.4 million bytes, shown as 82 MB. The entry counts lie a little above
  // the argument, 4009 for 4000, because they include the picture's ordinary tags.
  const struct {
    const char *name;
    QByteArray bytes;
    QString says;
  } cases[] = {
      {"t256.tif", TestSupport::SharedTagTiff(4000, 256 << 10),
       tiff + QStringLiteral("4009 Einträge belegen zusammen 1000 MB, die Datei ist nur 303 KB groß") + shared},
      {"t1m.tif", TestSupport::SharedTagTiff(4000, 1 << 20),
       tiff + QStringLiteral("4009 Einträge belegen zusammen 4000 MB, die Datei ist nur 1071 KB groß") + shared},
      {"t4m.tif", TestSupport::SharedTagTiff(4000, 4 << 20),
       tiff + QStringLiteral("4009 Einträge belegen zusammen 16000 MB, die Datei ist nur 4143 KB groß") + shared},
      {"t16m.tif", TestSupport::SharedTagTiff(100, 16 << 20),
       tiff + QStringLiteral("109 Einträge belegen zusammen 1600 MB, die Datei ist nur 16 MB groß") + shared},
      // In a camera's maker note, as a TIFF and as a raw file of that form.
      {"note.tif", TestSupport::MakerNoteTiff(4000, 256 << 10),
       tiff + QStringLiteral("4012 Einträge belegen zusammen 1000 MB, die Datei ist nur 303 KB groß") + shared},
      {"note4m.tif", TestSupport::MakerNoteTiff(250, 4 << 20),
       tiff + QStringLiteral("262 Einträge belegen zusammen 1004 MB, die Datei ist nur 4099 KB groß") + shared},
      {"note.nef", TestSupport::MakerNoteTiff(4000, 256 << 10),
       tiff + QStringLiteral("4012 Einträge belegen zusammen 1000 MB, die Datei ist nur 303 KB groß") + shared},
      // In maker notes only exiv2 reads: an Olympus note of the second
      // form, a Sony note without a signature (2.2 GB before).
      {"olympus2.orf", TestSupport::MakerNoteLayoutTiff(TestSupport::NoteLayout::Olympus2, 250, 4 << 20),
       tiff + QStringLiteral("264 Einträge belegen zusammen 1004 MB, die Datei ist nur 4099 KB groß") + shared},
      {"sony2.dng", TestSupport::MakerNoteLayoutTiff(TestSupport::NoteLayout::Sony2, 250, 4 << 20),
       tiff + QStringLiteral("264 Einträge belegen zusammen 1004 MB, die Datei ist nur 4099 KB groß") + shared},
      {"p256.psd", TestSupport::SharedTagPsd(4000, 256 << 10),
       QStringLiteral(": Photoshop-Dateikopf ist beschädigt (die EXIF-Daten der Bildressource 1058 sind beschädigt: die "
                      "Werte der 4009 Einträge des EXIF-Blocks belegen zusammen 1000 MB, der Block ist nur 303 KB groß") +
           shared},
      {"shared.jpg", jpeg,
       QStringLiteral(": EXIF- oder IPTC-Daten sind beschädigt (die Werte der 2700 Einträge des EXIF-Blocks belegen "
                      "zusammen 82 MB, der Block ist nur 62 KB groß") +
           shared},
      // With a byte before its EXIF segment, which libjpeg passes over, and
      // as the preview of a camera's raw file, which its decoder hands to
      // FreeImage's JPEG reader with every load.
      {"junk.jpg", jpeg.left(2) + QByteArray(1, '\0') + jpeg.mid(2),
       QStringLiteral(": EXIF- oder IPTC-Daten sind beschädigt (die Werte der 2700 Einträge des EXIF-Blocks belegen "
                      "zusammen 82 MB, der Block ist nur 62 KB groß") +
           shared},
      {"preview.nef", TestSupport::RawWithPreview(jpeg),
       QStringLiteral(": EXIF- oder IPTC-Daten sind beschädigt (das Vorschaubild: die Werte der 2700 Einträge des "
                      "EXIF-Blocks belegen zusammen 82 MB, der Block ist nur 62 KB groß") +
           shared},
      // Where the JPEG check stopped reading (between the scans of a
      // progressive picture), and a PNG's compressed texts, which libpng
      // unpacks one after another.
      {"between.jpg", finding("jpeg_exif_shared_tags_between_the_scans_2700_x_32000B_65KB"),
       QStringLiteral(": EXIF- oder IPTC-Daten sind beschädigt (die Werte der 2700 Einträge des EXIF-Blocks belegen "
                      "zusammen 82 MB, der Block ist nur 62 KB groß") +
           shared},
      {"texts.png", finding("png_300_ztxt_chunks_of_100000_bytes_42KB"),
       QStringLiteral(": PNG-Textdaten sind zu umfangreich (die Datei hat 300 Textblöcke (tEXt, zTXt, iTXt), gelesen "
                      "werden höchstens 256)")},
  };
  const QStringList good = pictures(2, QStringLiteral("ok"));
  // The table with the pictures' bytes is already built at this point, so those arrays do not
  // count towards the growth measured at the end.
  const long before = peakResidentKb();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scratch(QString::fromLatin1(c.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QFile::write gives the number of bytes taken, or -1. A picture cut short by a full disk
    // would be refused for another reason and make the message check below misleading.
    ASSERT_EQ(file.write(c.bytes), c.bytes.size());
    file.close();
    posted.clear();
    window->saveProjectAct->setEnabled(false);  // nothing to save from the last series
    window->loadExposureLatitude({good[0], path, good[1]});
    EXPECT_EQ(loadedPaths(), good);
    // The cause comes first (the exposure's own "could not be loaded" follows).
    EXPECT_EQ(errors().value(0), QString::fromLatin1(c.name) + c.says);
    posted.clear();
    window->saveProjectAct->setEnabled(false);
    // Switched on for just this one load so that the file takes the way through the automatic
    // series, which looks at the header before the normal load does. It goes off again at once, so
    // that the next case starts like the first.
    window->m_pOptionsWindow->m_phdrsingleCreateSeriesCheckBox->setChecked(true);
    window->loadImage(path);
    window->m_pOptionsWindow->m_phdrsingleCreateSeriesCheckBox->setChecked(false);
    // The series of the load before must be gone as well: a refused single image leaves the window
    // empty, not with the earlier pictures.
    EXPECT_EQ(window->m_pCurrentSeries, nullptr);
    EXPECT_EQ(errors().value(0), QString::fromLatin1(c.name) + c.says);
  }
  EXPECT_LT(peakResidentKb() - before, 300 * 1024);
}

TEST_F(OpenImagesTest, OneFileBecomesAnAutomaticSeriesWithItselfInTheMiddle) {
  const QStringList one = pictures(1, QStringLiteral("single"));
  window->m_pOptionsWindow->m_phdrsingleCreateSeriesCheckBox->setChecked(true);
  // Index 2 gives seven pictures: the file itself plus three on either side. The tests below use
  // index 1, which gives five.
  window->m_pOptionsWindow->m_phdrsingleCreateSeriesComboBox->setCurrentIndex(2);
  window->loadExposureLatitude(one);
  ASSERT_EQ(imageCount(), 7);
  const QStringList paths = loadedPaths();
  // With seven entries the middle one is index 3. The generated ones are recognised by their file
  // name; they count as loaded files, not as the model's synthetic exposures, so loadedPaths lists
  // them.
  EXPECT_EQ(paths[3], one[0]);
  for (int i : {0, 1, 2, 4, 5, 6}) EXPECT_TRUE(paths[i].contains(QStringLiteral("Automatic exposure"))) << i;

  // The same file with the option off shows that the option alone makes the series; the exposures
  // the model adds to a single picture do not appear in the list.
  window->saveProjectAct->setEnabled(false);
  window->m_pOptionsWindow->m_phdrsingleCreateSeriesCheckBox->setChecked(false);
  window->loadExposureLatitude(one);
  EXPECT_EQ(loadedPaths(), one);
}

TEST_F(OpenImagesTest, APictureBombIsRefusedFromItsHeaderBeforeItsAutomaticSeriesIsMade) {
  // 1.5 MB of PNG claiming 23000 x 23000 pixels: made into five exposures it
  // would take 10 GB of memory and 15 GB of disk.
  const QString bomb = scratch(QStringLiteral("bomb.png"));
  ASSERT_TRUE(TestSupport::WriteBlackPng(bomb, 23000, 23000));
  // Makes sure the picture is small on disk, under 2 MiB, so that its size in pixels and not its
  // file size has to be the reason for the refusal.
  EXPECT_LT(QFileInfo(bomb).size(), 2 << 20);
  window->m_pOptionsWindow->m_phdrsingleCreateSeriesCheckBox->setChecked(true);
  window->m_pOptionsWindow->m_phdrsingleCreateSeriesComboBox->setCurrentIndex(1);
  const QString data = window->dataFolderPath();
  struct Case {
    const char *name;
    float available;
    double diskFree;
    const char *says;
  };
  // Each case lets one resource run short while the other is ample: 8000 MB of memory against 9081
  // needed, then 10000 MB of disk against 15140. The memory figure comes to 18 bytes for each of
  // the 529 million pixels; the disk figure to some 3028 MB for each of five files, about 6 bytes
  // per pixel.
  const Case cases[] = {
      {"8 GB of memory", 8000.0f, 1.0e6,
       "Bild mit 23000 x 23000 Pixeln ist zu groß für eine automatische Belichtungsreihe: sie braucht 9081 MB "
       "Arbeitsspeicher, verfügbar sind 8000 MB."},
      {"10 GB of disk", 64000.0f, 10000.0, "Die automatische Belichtungsreihe aus 5 Bildern mit 23000 x 23000 Pixeln "
                                           "braucht 15140 MB auf dem Datenträger von "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetLoadMemoryStatusOverride(128000.0f, c.available);
    SetLoadDiskFreeOverride(c.diskFree);
    const long before = peakResidentKb();
    const QList<ModalRecord> boxes = RunRecordingModals([&] { window->loadImage(bomb); });
    // The overrides are taken back before the first ASSERT. A failing ASSERT leaves the test at
    // once, and later tests would otherwise load under a made-up shortage.
    SetLoadMemoryStatusOverride(-1.0f, -1.0f);
    SetLoadDiskFreeOverride(-1.0);
    EXPECT_LT(peakResidentKb() - before, 300 * 1024) << "nothing of the picture may be decoded";
    ASSERT_EQ(boxes.size(), 1);
    // The disk message goes on with the path of the data folder, which differs per run. So the
    // fixed beginning and the fixed end are compared and the middle is left open.
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("bomb.png: ") + QString::fromUtf8(c.says)))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("Es wurde nichts geladen."))) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].textFormat, Qt::PlainText);
    EXPECT_EQ(window->m_pCurrentSeries, nullptr);
    // Not even part of the series may be left behind: the check has to come before the first
    // exposure is written to the data folder.
    EXPECT_TRUE(QDir(data).entryList({QStringLiteral("Automatic exposure*")}, QDir::Files).isEmpty());
  }
}

TEST_F(OpenImagesTest, AnAutomaticSeriesTooLargeToLoadAsksOnceBeforeItsFilesAreWritten) {
  const QStringList one = pictures(1, QStringLiteral("single"));
  window->m_pOptionsWindow->m_phdrsingleCreateSeriesCheckBox->setChecked(true);
  window->m_pOptionsWindow->m_phdrsingleCreateSeriesComboBox->setCurrentIndex(1);
  const QDir data(window->dataFolderPath());
  // Five 500 x 500 exposures need some 70 MB to load.
  SetLoadMemoryStatusOverride(32000.0f, 10.0f);
  // Disk space is set generously so that the shortage of memory is the single reason to ask.
  SetLoadDiskFreeOverride(1.0e6);
  // A marker that is replaced once the question appears. Without it an empty list would mean both
  // "asked before writing" and "never asked"; if no dialog comes, the marker stays and the
  // emptiness check fails.
  QStringList writtenWhenAsked{QStringLiteral("not asked")};
  const QList<ModalRecord> boxes = RunRecordingModals([&] { window->loadImage(one.first()); }, [&](QWidget *modal) {
    // The folder is read while the question is still open, which is the one moment that shows
    // whether files were written before the user answered.
    writtenWhenAsked = data.entryList({QStringLiteral("Automatic exposure*")}, QDir::Files);
    // ClickButton returns a handler for a dialog, so it is called here with the modal at hand to
    // press the button after the folder has been read.
    MainWindowTest::ClickButton(QStringLiteral("Reduzieren (empfohlen)"))(modal);
  });
  SetLoadMemoryStatusOverride(-1.0f, -1.0f);
  SetLoadDiskFreeOverride(-1.0);
  ASSERT_EQ(boxes.size(), 1) << "the load takes the answer given before";
  EXPECT_EQ(boxes[0].buttons,
            (QStringList{"Bilder verkleinern?", "Reduzieren (empfohlen)", "Trotzdem laden?"}));
  EXPECT_TRUE(writtenWhenAsked.isEmpty()) << writtenWhenAsked.join(QLatin1Char(',')).toStdString();
  // The series was made and thinned out as answered.
  EXPECT_EQ(data.entryList({QStringLiteral("Automatic exposure*")}, QDir::Files).size(), 5);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  // How many pictures remain is left open; fewer than the five written is enough to show that the
  // answer to reduce was carried over into the load.
  EXPECT_LT(imageCount(), 5);
}

TEST_F(OpenImagesTest, FirstDisplayInPostProcessingShowsThePostProcessingPanels) {
  const QStringList three = pictures(3);
  struct Case {
    int firstImage;
    bool post;
    int editMode;
  };
  // The case with post-processing runs first, so that the second one also shows the panels
  // changing back and not merely keeping their first state.
  for (const Case c : {Case{1, true, 0}, Case{0, false, 1}}) {
    SCOPED_TRACE(c.firstImage);
    window->saveProjectAct->setEnabled(false);
    window->m_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(c.firstImage);
    window->loadExposureLatitude(three);
    ASSERT_EQ(imageCount(), 3);
    // The window is not shown in this test, so isVisible would be false for each dock. isVisibleTo
    // tells whether the dock would appear once the window does.
    EXPECT_EQ(window->m_pPostProcessingDockWidget->isVisibleTo(window.get()), c.post);
    EXPECT_EQ(window->m_pPresetsDockWidget->isVisibleTo(window.get()), c.post);
    EXPECT_EQ(window->m_pExposureSeriesDock->isVisibleTo(window.get()), !c.post);
    EXPECT_EQ(window->m_pHDROperatorDock->isVisibleTo(window.get()), !c.post);
    EXPECT_EQ(MP_UI_GetExposureEditMode(), c.editMode);
    EXPECT_TRUE(window->saveProjectAsAct->isEnabled());
    EXPECT_TRUE(window->setUndoAct->isEnabled());
  }
  // One image: the sequence player has nothing to play.
  window->saveProjectAct->setEnabled(false);
  // The series is put in directly and the set-up is called by hand, so this checks the set-up step
  // after loading without a load around it.
  AddSeries(1);
  window->setupLoadedSeries(false, false);
  EXPECT_FALSE(window->sequencePlayerAct->isEnabled());
}

TEST_F(OpenImagesTest, SingleImagesCountWhetherGivenOrChosen) {
  const QStringList one = pictures(1);
  const int before = counter("m_iSingleImagesLoaded");
  window->loadImage(one[0]);
  EXPECT_EQ(loadedPaths(), one);
  // The second way leads through the action and the replaced dialog. Both ways have to count and
  // to report the same event code, once per image, so the checks below expect two of each.
  nextChoice = one;
  window->saveProjectAct->setEnabled(false);
  window->loadImageAct->trigger();
  EXPECT_EQ(dialogCaptions, QStringList{QStringLiteral("Einzelbild laden")});
  EXPECT_EQ(dialogMultiple, QList<bool>{false});
  EXPECT_EQ(loadedPaths(), one);
  EXPECT_EQ(counter("m_iSingleImagesLoaded"), before + 2);
  EXPECT_EQ(codes.count(QStringLiteral("0101_LoadSingleImage")), 2);
  // A side-car path still counts as a single image but loads nothing.
  window->saveProjectAct->setEnabled(false);
  window->loadImage(scratch(QStringLiteral("x.txt")));
  EXPECT_EQ(counter("m_iSingleImagesLoaded"), before + 3);
  // The earlier series is gone even though nothing was loaded, so the project was reset before the
  // side-car path was left out. This differs from the series entry, where a list of side-car files
  // leaves the current series alone.
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
}

TEST_F(OpenImagesTest, ARefusedResetEndsTheEntry) {
  const QStringList three = pictures(3);
  window->loadExposureLatitude(three);
  ASSERT_EQ(imageCount(), 3);
  CExposureSeries *kept = window->m_pCurrentSeries;
  // An enabled save action stands for unsaved changes, so the load has to ask; the answer is to
  // cancel.
  window->saveProjectAct->setEnabled(true);
  const QList<ModalRecord> boxes = RunRecordingModals([&] { window->loadExposureLatitude({three[0]}); },
                                                      MainWindowTest::ClickButton(QStringLiteral("Abbrechen")));
  ASSERT_FALSE(boxes.isEmpty());
  // Comparing the pointer shows that the old series itself is still there. The count alone would
  // not tell it from a reloaded one.
  EXPECT_EQ(window->m_pCurrentSeries, kept);
  EXPECT_EQ(imageCount(), 3);
}

TEST_F(OpenImagesTest, ReplacementIsRefusedWithoutASeriesAndWarnsUntilAccepted) {
  // The flag is static and outlives the window, so it is set at the start to be independent of
  // earlier tests and set again at the end for later ones.
  HDRMainWindow::s_bReplaceWarning = true;
  // Without a series nothing is asked and nothing happens.
  EXPECT_TRUE(RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), "loadReplaceImageFromAction"); })
                  .isEmpty());

  CExposureSeries *series = AddSeries(3, 500, 500);
  window->saveProjectAct->setEnabled(false);
  const QString replacement = scratch(QStringLiteral("white.png"));
  ASSERT_TRUE(TestSupport::WriteGreyPng(replacement, 250, 250, 255));
  nextChoice = {replacement};
  // Switched on beforehand because the replacement has to work at full size; the checks afterwards
  // expect to find it on again, both after success and after a refusal.
  CGlobalOptions::instance()->previewMode = true;

  // Cancelled: the warning comes again next time, nothing changes.
  QList<ModalRecord> boxes = RunRecordingModals(
      [&] { QMetaObject::invokeMethod(window.get(), "loadReplaceImageFromAction"); },
      MainWindowTest::ClickButton(QStringLiteral("Abbrechen")));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].text, QStringLiteral("Aktuelles Bild ersetzen"));
  EXPECT_EQ(boxes[0].buttons, (QStringList{QStringLiteral("Akzeptieren"), QStringLiteral("Abbrechen")}));
  EXPECT_TRUE(HDRMainWindow::s_bReplaceWarning);
  // Shows that the first value was not white already. If it were, the check for 0xFF00 after the
  // replacement would pass without anything having been written.
  EXPECT_NE(series->MasterExposure->Image[0], 0xFF00);
  // The master as the loading's balance left it: stretched.
  const float low[3] = {0.05f, 0.05f, 0.05f}, high[3] = {0.9f, 0.9f, 0.9f};
  ASSERT_TRUE(series->MasterExposure->SetRecordedLevels(low, high));

  boxes = RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), "loadReplaceImageFromAction"); },
                             MainWindowTest::ClickButton(QStringLiteral("Akzeptieren")));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_FALSE(HDRMainWindow::s_bReplaceWarning);
  // Written at full size (scaled from 250 x 250), previews rebuilt, preview mode on again.
  CExposure *master = series->MasterExposure;
  // The image holds three values per pixel in one array: for 500 x 500 pixels the last pixel
  // starts at index 749997, and with the 2 added below the final value is at 749999. Checking both
  // ends shows that the 250 x 250 picture was scaled to the whole area.
  const size_t last = (static_cast<size_t>(500) * 500 - 1) * 3;
  // White is 255 at 8 bits and becomes 255 * 256 = 65280, or 0xFF00, in the 16-bit image.
  EXPECT_EQ(master->Image[0], 0xFF00);
  EXPECT_EQ(master->Image[last + 2], 0xFF00);
  EXPECT_EQ(master->ImagePrev[0], 0xFF00);
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  // The new picture is read as it is: no stretch to take back any more.
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(master->RecordedLow[c], 0.0f);
    EXPECT_EQ(master->RecordedHigh[c], 1.0f);
  }

  // Accepted once: no warning any more; an unreadable file or a picture
  // bomb writes nothing and says why, weighed from its header alone.
  const QString broken = scratch(QStringLiteral("broken.png"));
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("no picture");
  f.close();
  const QString bomb = scratch(QStringLiteral("bomb.png"));
  ASSERT_TRUE(TestSupport::WriteBlackPng(bomb, 23000, 23000));
  const struct {
    QString path;
    QString says;
  } refused[] = {{broken, QStringLiteral("broken.png: Datei ist kein Bild")},
                 {bomb, bomb + QStringLiteral(" ist mit 23000 x 23000 Pixeln zu groß.")}};
  // The warning was accepted above and does not come back, so the one box expected in each pass is
  // the refusal itself.
  for (const auto &c : refused) {
    SCOPED_TRACE(c.says.toStdString());
    nextChoice = {c.path};
    // A value no white picture would leave, together with stretched levels, makes any write
    // visible: a refused file must change neither the pixels nor the recorded levels.
    master->Image[0] = 1234;
    ASSERT_TRUE(master->SetRecordedLevels(low, high));
    CGlobalOptions::instance()->previewMode = true;
    const long before = peakResidentKb();
    boxes = RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), "loadReplaceImageFromAction"); });
    // The bomb would need far more than 300 MB once decoded, so staying below shows that its size
    // was judged without reading the pixels.
    EXPECT_LT(peakResidentKb() - before, 300 * 1024);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, c.says);
    EXPECT_EQ(boxes[0].textFormat, Qt::PlainText);
    EXPECT_EQ(master->Image[0], 1234);
    EXPECT_EQ(master->RecordedLow[1], 0.05f);
    EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  }
  HDRMainWindow::s_bReplaceWarning = true;
}

// The batch window's HDR preset choice applies the preset to the merge dock
// (its operator and sliders follow) without asking the main window to merge.
TEST_F(OpenImagesTest, TheBatchWindowsPresetChoiceAppliesThePresetWithoutAMerge) {
  // The local reference hides the fixture's pointer of the same name, so the rest of the test uses
  // dots where the other tests use arrows.
  HDRMainWindow &window = *this->window;
  ASSERT_NE(window.m_pBatchHost, nullptr);
  HDROperatorDockWidget *dock = window.m_pHDROperatorDock;
  // The spies are attached before the first choice and read after the last, so a signal from any
  // of the presets would be counted.
  QSignalSpy updated(dock, SIGNAL(operatorUpdated()));
  QSignalSpy forced(dock, SIGNAL(operatorUpdatedForced()));
  const QStringList entries = window.m_pBatchHost->hdrPresetEntries();
  ASSERT_GT(entries.size(), 2);
  // Collects the operators the dock showed. Without this, a choice that is accepted but changes
  // nothing in the dock would pass; more than one distinct row proves that the dock follows.
  std::set<int> rows;
  for (const QString &entry : entries) {
    SCOPED_TRACE(entry.toStdString());
    ASSERT_TRUE(window.m_pBatchHost->selectHdrPreset(entry));
    if (entry.startsWith(QStringLiteral("HDR Preset AI"))) {
      // No model is installed: a preset of a hidden "(AI)" operator is not
      // applied, and the box goes back to what the panel shows.
      EXPECT_NE(window.m_pBatchHost->currentHdrPreset(), entry);
      continue;
    }
    EXPECT_EQ(window.m_pBatchHost->currentHdrPreset(), entry);
    rows.insert(dock->getCurrentOperatorIndex());
  }
  EXPECT_GT(rows.size(), 1u);
  EXPECT_EQ(updated.count(), 0);
  EXPECT_EQ(forced.count(), 0);
  EXPECT_FALSE(window.m_pBatchHost->selectHdrPreset(QStringLiteral("no such preset")));
}

TEST_F(OpenImagesTest, BatchAndBrowserHandBackTheirChoice) {
  const QStringList three = pictures(3);
  // With the information box still due, an extra dialog would come before the batch window; it has
  // its own test below.
  HDRMainWindow::s_bBatchInfoBox = false;
  struct Case {
    const char *slot;
    VecSExp chosen;
    QStringList selected;
    int images;
  };
  VecSExp chosen;
  for (const QString &p : three) chosen.append(SLoadEntry{p, nullptr, -1.0f});
  // One case hands back entries for the series, one hands back plain file names, and one hands
  // back nothing. The last must load nothing and leave the save action disabled, as closing the
  // window without a choice is no change to the project.
  const Case cases[] = {
      {"exposureSeriesBrowse", chosen, {}, 3},
      {"batchProcessing", {}, {three[0], three[1]}, 2},
      {"batchProcessingHDR32", {}, {}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.slot);
    window->saveProjectAct->setEnabled(false);
    // -1 means that no batch window was seen. As the checks below expect 0 or 1, a slot that opens
    // nothing fails them.
    int browser = -1, hdr32 = -1;
    RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), c.slot); },
                       [&](QWidget *dialog) {
                         auto *batch = qobject_cast<HDRBatchWindow *>(dialog);
                         if (batch == nullptr) return;
                         // The modes are read while the dialog is open, then the results are
                         // filled in as if the user had chosen them. The main window picks them up
                         // after the dialog has ended.
                         browser = batch->m_bBrowserMode;
                         hdr32 = batch->m_bHDR32Mode;
                         batch->m_OpenAsProject = c.chosen;
                         batch->m_SelectedFiles = c.selected;
                       });
    EXPECT_EQ(browser, QLatin1String(c.slot) == QLatin1String("exposureSeriesBrowse") ? 1 : 0);
    EXPECT_EQ(hdr32, QLatin1String(c.slot) == QLatin1String("batchProcessingHDR32") ? 1 : 0);
    EXPECT_EQ(imageCount(), c.images);
    if (c.images == 0) {
      EXPECT_FALSE(window->saveProjectAct->isEnabled());
    }
  }
  EXPECT_TRUE(codes.contains(QStringLiteral("0202_ImageBrowser")));
  EXPECT_EQ(codes.count(QStringLiteral("0203_BatchProcessing")), 2);
}

TEST_F(OpenImagesTest, TheBatchInformationComesOnlyOnTheFirstCall) {
  // The first call is expected to clear this static flag, which is what makes the second call
  // below differ. The two calls therefore have to stay in this order.
  HDRMainWindow::s_bBatchInfoBox = true;
  const auto titles = [&] {
    QStringList texts;
    // Calling titles() opens the batch window anew. A message box is listed by its text, while the
    // batch window, having none, is listed by its title.
    for (const ModalRecord &r : RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), "batchProcessing"); }))
      texts << (r.text.isEmpty() ? r.title : r.text);
    return texts;
  };
  EXPECT_EQ(titles(), (QStringList{QStringLiteral("Stapelverarbeitung Infobox Überschrift"),
                                   QStringLiteral("Stapelverarbeitung")}));
  EXPECT_EQ(titles(), QStringList{QStringLiteral("Stapelverarbeitung")});
}

TEST_F(OpenImagesTest, StackingRestoresTheAlignmentSizeAndOffersTheResult) {
  const QStringList frames = pictures(2, QStringLiteral("stacked"));
  const QString saved = scratch(QStringLiteral("stacked_result.tiff"));
  // No stored stacking settings: the kind question comes first.
  QFile::remove(Helper::UserDataFolder() + QStringLiteral("laststackingoptions.ini"));
  nextChoice = frames;
  // The callback holds a reference to the local variable saved, so it has to be removed before the
  // test returns; that happens right after the stacking.
  SetResultFileDialog([&](QWidget *, const QString &, const QString &, const QString &, const QString &) {
    return saved;
  });
  // Three values keep the steps apart: 2 is the user's setting, 6 is set while the stacking runs,
  // and 2 has to be back afterwards. The last line of the test sets 4 for the tests that follow,
  // since the setting does not belong to the window.
  MP_UI_SetAlignMTBSize(2);
  QStringList boxes;
  RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), "loadAndStackImages"); },
                     [&](QWidget *dialog) {
                       auto *box = qobject_cast<QMessageBox *>(dialog);
                       // The kind question is recognised by its text and the question about saving
                       // again by its title. Both are answered without being recorded, so the list
                       // ends up with whatever else appears, which must be the one offer to load
                       // the result.
                       if (box != nullptr && box->text() == QStringLiteral("Bildsequenz stapeln")) {
                         // The stacking aligns with its own bitmap size.
                         MP_UI_SetAlignMTBSize(6);
                         MainWindowTest::ClickButton(QStringLiteral("Biasframes"))(dialog);
                         return;
                       }
                       if (dialog->windowTitle() == QStringLiteral("Erneut speichern?")) {
                         MainWindowTest::ClickButton(QStringLiteral("Nein"))(dialog);
                         return;
                       }
                       boxes << dialog->windowTitle();
                       MainWindowTest::ClickButton(QStringLiteral("Ja"))(dialog);
                     });
  SetResultFileDialog(nullptr);
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
  EXPECT_EQ(boxes, QStringList{QStringLiteral("Gestapeltes Bild einladen")});
  EXPECT_EQ(loadedPaths(), QStringList{saved});
  MP_UI_SetAlignMTBSize(4);
}

TEST_F(OpenImagesTest, FilterPluginModeRefusesEveryEntryWithItsKind) {
  window->m_sModeText = QStringLiteral("FILTER");
  struct Case {
    const char *slot;
    // The number selects the refusal text: 1 for loading, 2 for the batch window, 3 for the image
    // browser. Kind 4, for a refused filter hand-over, is covered in the hand-over test.
    int kind;
  };
  const Case cases[] = {{"loadExposureLatitudeFromAction", 1}, {"loadImageFromAction", 1},
                        {"loadReplaceImageFromAction", 1},     {"loadAndStackImages", 1},
                        {"batchProcessing", 2},                {"batchProcessingHDR32", 2},
                        {"exposureSeriesBrowse", 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.slot);
    const QList<ModalRecord> boxes =
        RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), c.slot); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, HDRMainWindow::pluginModeText(c.kind));
  }
  // The refusal has to come before the file dialog; a user must not choose a file first and then
  // be told that it can't be opened.
  EXPECT_TRUE(dialogCaptions.isEmpty());
  // Messages and drops as well.
  const QStringList one = pictures(1);
  QList<ModalRecord> boxes = RunRecordingModals([&] { window->receiveMessage(one[0]); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].text, HDRMainWindow::pluginModeText(1));
  boxes = RunRecordingModals([&] { drop(one); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].text, HDRMainWindow::pluginModeText(1));
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);

  // A reset ends the mode and forgets the hand-over.
  AddSeries();
  // Without unsaved changes resetProject does not ask and returns true, so the fields below can be
  // checked without answering a dialog.
  window->saveProjectAct->setEnabled(false);
  window->m_sPluginSourcePath = QStringLiteral("/src/");
  window->m_sPluginExportFile = QStringLiteral("r.tif");
  ASSERT_TRUE(window->resetProject());
  EXPECT_TRUE(window->m_sModeText.isEmpty());
  EXPECT_TRUE(window->m_sPluginSourcePath.isEmpty());
  EXPECT_TRUE(window->m_sPluginExportFile.isEmpty());
  EXPECT_EQ(window->m_sImportApplication, QStringLiteral("none"));
}

TEST_F(OpenImagesTest, MessagesNameProjectsHandOverFilesAndImagesByTheirEndings) {
  // Both folder names contain a blank. When the paths are joined with blanks into one message,
  // they can't be split at the blanks alone, so the file endings have to show where one path
  // stops.
  const QString spaced = scratch(QStringLiteral("day one/raw shots"));
  ASSERT_TRUE(QDir().mkpath(spaced));
  QStringList cr2;
  for (int i = 0; i < 3; ++i) {
    cr2 << spaced + QStringLiteral("/IMG_%1.cr2").arg(i);
    // Picture content under a RAW name: FreeImage reads it by its content.
    ASSERT_TRUE(TestSupport::WriteGreyPng(cr2.last(), 500, 500, 30 + 40 * i));
  }
  const QString capital = scratch(QStringLiteral("Capital.JPG"));
  ASSERT_TRUE(TestSupport::WriteGreyPng(capital, 500, 500, 100));
  const QString pfm = scratch(QStringLiteral("plugin.pfm"));
  ASSERT_TRUE(TestSupport::WriteGreyPng(pfm, 500, 500, 110));
  const QString project = scratch(QStringLiteral("P.LMVPROJECT"));
  // Creates an empty file; the temporary object closes it at the end of the statement. Its name in
  // capitals is the point: it must not be taken for a project, as the empty project path at the
  // end of the loop shows.
  QFile(project).open(QIODevice::WriteOnly);

  // The fields single and plugin are the amounts by which the two counters must rise, not their
  // final values. The pfm case raises both, since a lone file of that kind counts as coming from a
  // plug-in.
  struct Case {
    const char *name;
    QString message;
    QStringList loaded;
    int single, plugin;
  };
  QString backslashed = capital;
  backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
  const Case cases[] = {
      {"backslashes and a capital ending", backslashed, {capital}, 1, 0},
      {"three RAW files in folders with blanks", cr2.join(QLatin1Char(' ')), cr2, 0, 0},
      {"the same as a list", SingleInstance::encodeArguments(cr2), cr2, 0, 0},
      {"a project ending in capitals", project, {}, 0, 0},
      {"a single pfm", pfm, {pfm}, 1, 1},
      {"no known ending", scratch(QStringLiteral("readme.md")), {}, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    window->saveProjectAct->setEnabled(false);
    // Starts each case from an empty project, so that pictures of the case before can't be
    // mistaken for a result; the cases that load nothing depend on it.
    ASSERT_TRUE(window->newProject());
    const int single = counter("m_iSingleImagesLoaded"), plugin = counter("m_iImagesFromPlugin");
    // Known values are set before each message because handling one changes these switches for a
    // while. The raw switch is on, and still the .cr2 files must load without the development
    // dialog, as the empty list of boxes shows.
    MP_UI_SetRawDevelopOnLoad(1);
    MP_UI_SetAskForSave(1);
    MP_UI_SetMessageProcessing(0);
    const QList<ModalRecord> boxes = RunRecordingModals([&] { window->receiveMessage(c.message); });
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(loadedPaths(), c.loaded);
    EXPECT_EQ(counter("m_iSingleImagesLoaded"), single + c.single);
    EXPECT_EQ(counter("m_iImagesFromPlugin"), plugin + c.plugin);
    // The switches are as before on every way out.
    EXPECT_EQ(MP_UI_GetRawDevelopOnLoad(), 1);
    EXPECT_EQ(MP_UI_GetAskForSave(), 1);
    EXPECT_EQ(MP_UI_GetMessageProcessing(), 0);
    EXPECT_TRUE(window->projectPath().isEmpty());
  }
}

TEST_F(OpenImagesTest, TheRawSwitchLetsTheDevelopmentDialogTakePartAndCancellingResetsTheProject) {
  const QStringList one = pictures(1, QStringLiteral("raw"), QStringLiteral(".nef"));
  // The box has to be checked for the dialog to come at all; the option itself is off, so that the
  // switch in the message is the only thing that can bring it up.
  window->m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->setChecked(true);
  MP_UI_SetRawDevelopOnLoad(0);
  QStringList titles;
  RunRecordingModals([&] { window->receiveMessage(QStringLiteral("-rawdevelopment ") + one[0]); },
                     [&](QWidget *dialog) {
                       titles << dialog->objectName();
                       // Closing stands for cancelling. The title is recorded first, and other
                       // dialogs are recorded without being closed here.
                       if (dialog == window->m_pRAWDevelopmentWindow) window->m_pRAWDevelopmentWindow->close();
                     });
  EXPECT_TRUE(titles.contains(window->m_pRAWDevelopmentWindow->objectName()));
  // Closed without confirming: no series, and the switch as it was.
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(MP_UI_GetRawDevelopOnLoad(), 0);

  // Without the switch (and the option off) the dialog does not come.
  titles.clear();
  RunRecordingModals([&] { window->receiveMessage(one[0]); }, [&](QWidget *dialog) { titles << dialog->objectName(); });
  EXPECT_TRUE(titles.isEmpty());
  EXPECT_EQ(loadedPaths(), one);
  // Set back to the state the other tests expect, in which raw files do not bring up the dialog.
  window->m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->setChecked(false);
}

// The load's progress run counts an alignment step for the displacement,
// the motion/shear/rotation and the micro-detail correction, not for the
// camera rotation. Seen in the share of the whole the decoding reaches:
// while it is the only step begun, its value over the run's share is the
// number of steps the run expects.
TEST_F(OpenImagesTest, TheLoadExpectsAnAlignmentStepForTheCorrectionsThatCountOne) {
  const QStringList three = pictures(3);
  HDRRAWDevelopmentWindow *raw = window->m_pRAWDevelopmentWindow;
  SProgressSeen seen;
  // The progress windows write into this local object through a static pointer, so the pointer is
  // set before the first window is made and cleared again before the test ends.
  ProgressSeenWindow::seen = &seen;
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new ProgressSeenWindow(); });
  raw->m_pOptimizeGroupBox->setChecked(false);
  raw->m_pDeGhostGroupBox->setChecked(false);
  raw->m_pAlignmentGroupBox->setChecked(true);
  struct Case {
    const char *name;
    QCheckBox *box;
    int steps;
  };
  // Three steps are expected without an alignment, and also with the camera rotation alone; each
  // of the other corrections adds one and gives four.
  const Case cases[] = {{"none", nullptr, 3},
                        {"camera rotation", raw->m_pAlignmentRotateCheckBox, 3},
                        {"motion/shear/rotation", raw->m_pAlignmentDetailCheckBox, 4},
                        {"displacement", raw->m_pAlignmentDisplacementCheckBox, 4},
                        {"micro-details", raw->m_pAlignmentMicroDetailsCheckBox, 4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Exactly the box of the case is checked. For the first case c.box is null, which equals none
    // of them, so they are all off.
    for (QCheckBox *box : {raw->m_pAlignmentDisplacementCheckBox, raw->m_pAlignmentRotateCheckBox,
                           raw->m_pAlignmentZoomCheckBox, raw->m_pAlignmentDetailCheckBox,
                           raw->m_pAlignmentMicroDetailsCheckBox})
      box->setChecked(box == c.box);
    seen = SProgressSeen();
    window->saveProjectAct->setEnabled(false);
    window->loadExposureLatitude(three);
    QCoreApplication::processEvents();
    ASSERT_EQ(imageCount(), 3);
    // The load's run is the one that prepares the pictures (step 2).
    int run = -1;
    for (size_t i = 0; i < seen.values.size() && run < 0; ++i)
      if (seen.values[i].first == 2) run = seen.runs[i];
    ASSERT_GE(run, 0);
    // Only values of step 1 in that run are used, and both numbers must be above zero to avoid a
    // division by zero. If the step stands at 60 while the whole stands at 15, the run expects 60
    // / 15 = 4 steps; rounding takes up the small error of the floating-point division.
    int expected = -1;
    for (size_t i = 0; i < seen.values.size() && expected < 0; ++i)
      if (seen.runs[i] == run && seen.values[i].first == 1 && seen.values[i].second > 0.0f && seen.overall[i] > 0.0f)
        expected = static_cast<int>(std::lround(seen.values[i].second / seen.overall[i]));
    EXPECT_EQ(expected, c.steps);
  }
  for (QCheckBox *box : {raw->m_pAlignmentDisplacementCheckBox, raw->m_pAlignmentDetailCheckBox,
                         raw->m_pAlignmentMicroDetailsCheckBox, raw->m_pAlignmentRotateCheckBox})
    box->setChecked(false);
  raw->m_pAlignmentGroupBox->setChecked(false);
  // The pointer is cleared and the recording window is put back as the factory, because both are
  // shared by the tests that follow.
  ProgressSeenWindow::seen = nullptr;
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new ProjectTest::RecordingProgressWindow(); });
}

TEST_F(OpenImagesTest, AMessageKeepsTheQuestionAboutUnsavedChangesAndIsRefusedWhileACalculationRuns) {
  const QStringList one = pictures(1);
  CExposureSeries *series = AddSeries();
  // Opening a file by message goes through the same question as opening it by hand; the switch
  // that turns the question off must still be at 1 afterwards.
  window->saveProjectAct->setEnabled(true);
  QList<ModalRecord> boxes = RunRecordingModals([&] { window->receiveMessage(one[0]); },
                                                MainWindowTest::ClickButton(QStringLiteral("Abbrechen")));
  ASSERT_FALSE(boxes.isEmpty());
  EXPECT_EQ(window->m_pCurrentSeries, series);
  EXPECT_EQ(MP_UI_GetAskForSave(), 1);

  // With nothing to save, the question can't come, so the single box expected below has to be the
  // refusal.
  window->saveProjectAct->setEnabled(false);
  {
    // Stands in for a running calculation. The block ends it with ProgressFinish before the object
    // goes away, so that nothing counts as running for the rest of the test.
    HDRProgressThread busy(1, 100000);
    boxes = RunRecordingModals([&] { window->receiveMessage(one[0]); });
    ProgressFinish(&busy);
  }
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Ladevorgang abgelehnt"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Während einer Berechnung können keine neue Bilddaten geladen werden."));
  EXPECT_EQ(boxes[0].buttons, QStringList{QStringLiteral("Ok")});
  EXPECT_EQ(window->m_pCurrentSeries, series);
}

TEST_F(OpenImagesTest, HandOverFilesLoadTheirImagesAndKeepTheirFields) {
  const QStringList three = pictures(3, QStringLiteral("host"));
  // Writes a hand-over file whose type and export name vary while the three pictures stay the
  // same. The QFile closes on return, so the path handed back belongs to a complete file.
  const auto writeLif = [&](const QString &name, const QString &type, const QString &exportImage) {
    const QString path = scratch(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    QString text = QStringLiteral("<?xml version=\"1.0\"?><Handover><SourceApplication>Lightroom</SourceApplication>"
                                  "<ImageCount>3</ImageCount><ImportPath>%1</ImportPath><ExportPath>/host/out</ExportPath>"
                                  "<PluginType>%2</PluginType><ExportImage>%3</ExportImage><SourcePath>/host/src</SourcePath>")
                       .arg(dir.path(), type, exportImage);
    // The picture elements are numbered with four digits, Image0000 to Image0002, and hold bare
    // file names; the folder comes from ImportPath.
    for (int i = 0; i < 3; ++i)
      text += QStringLiteral("<Image%1>%2</Image%1>").arg(i, 4, 10, QLatin1Char('0')).arg(QFileInfo(three[i]).fileName());
    text += QStringLiteral("</Handover>");
    f.write(text.toUtf8());
    return path;
  };
  const int imports = counter("m_iLIFImports");
  const QString normal = writeLif(QStringLiteral("normal.lif"), QStringLiteral("AUTOMATE"), QStringLiteral("../evil.tif"));
  window->receiveMessage(normal);
  EXPECT_EQ(loadedPaths(), three);
  EXPECT_EQ(counter("m_iLIFImports"), imports + 1);
  EXPECT_TRUE(codes.contains(QStringLiteral("0116_ImportFromLightroom")));
  EXPECT_EQ(window->m_sImportApplication, QStringLiteral("Lightroom"));
  EXPECT_EQ(window->m_sModeText, QStringLiteral("AUTOMATE"));
  // The source path gets a slash at its end while the output path is kept as written, which
  // matters to code that appends a file name to one of them.
  EXPECT_EQ(window->m_sPluginSourcePath, QStringLiteral("/host/src/"));
  EXPECT_EQ(window->m_sPluginOutputPath, QStringLiteral("/host/out"));
  EXPECT_EQ(window->m_sPluginInputPath, dir.path());
  // The export name left the folder: not stored.
  EXPECT_TRUE(window->m_sPluginExportFile.isEmpty());

  // A filter hand-over from a running instance's message or a drop is refused.
  window->saveProjectAct->setEnabled(false);
  ASSERT_TRUE(window->newProject());
  const QString filter = writeLif(QStringLiteral("filter.lif"), QStringLiteral("FILTER"), QStringLiteral("result.tif"));
  // Pass 0 sends the file as a message and pass 1 drops it; both must give the same refusal and
  // leave the mode text empty, so that the window does not get stuck in filter mode.
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    const QList<ModalRecord> boxes = RunRecordingModals([&] {
      if (way == 0)
        window->receiveMessage(filter);
      else
        drop({filter});
    });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, HDRMainWindow::pluginModeText(4));
    EXPECT_EQ(window->m_pCurrentSeries, nullptr);
    EXPECT_TRUE(window->m_sModeText.isEmpty());
  }
  // The same file on the program's own command line starts filter mode.
  window->InterpretReceivedMessage(SingleInstance::encodeArguments({filter}), true);
  EXPECT_TRUE(window->isFilterPluginMode());
  EXPECT_EQ(loadedPaths(), three);
  EXPECT_EQ(window->m_sPluginExportFile, QStringLiteral("result.tif"));
  EXPECT_TRUE(codes.contains(QStringLiteral("0002_StartAsFilterPlugin")));

  // A name in capitals is no hand-over file.
  window->m_sModeText.clear();
  window->saveProjectAct->setEnabled(false);
  ASSERT_TRUE(window->newProject());
  QFile::copy(normal, scratch(QStringLiteral("HANDOVER.LIF")));
  window->receiveMessage(scratch(QStringLiteral("HANDOVER.LIF")));
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
}

TEST_F(OpenImagesTest, AMissingHandOverFileOpensTheSeriesDialog) {
  const int imports = counter("m_iLIFImports"), images = counter("m_iLIFImagesLoaded");
  window->InterpretReceivedMessage(scratch(QStringLiteral("gone.lif")), true);
  EXPECT_EQ(dialogCaptions, QStringList{QStringLiteral("Belichtungsreihe laden")});
  // The import is counted although the file does not exist, but no images are. nextChoice is
  // empty, so the dialog that opens instead ends without a choice.
  EXPECT_EQ(counter("m_iLIFImports"), imports + 1);
  EXPECT_EQ(counter("m_iLIFImagesLoaded"), images);
}

// The program's own command line: a file that is not there or of no kind the
// program opens is named in one message, the others load, the program stays.
TEST_F(OpenImagesTest, StartArgumentsThatCannotBeOpenedAreNamedAndTheRestLoads) {
  const QStringList two = pictures(2);
  const QString missing = scratch(QStringLiteral("K\u00fcste 3.tif"));
  const QString text = scratch(QStringLiteral("notes.md"));
  QFile(text).open(QIODevice::WriteOnly);
  // At the start the window is not shown yet: the message comes with it.
  window->InterpretReceivedMessage(
      SingleInstance::encodeArguments({two[0], missing, QStringLiteral("-unknownSwitch"), text, two[1]}), true);
  EXPECT_EQ(loadedPaths(), two);
  const QList<ModalRecord> boxes = RunRecordingModals([&] {
    window->show();
    QTest::qWait(100);
  });
  // Showing the window may bring other dialogs too, so only the boxes with this title are looked
  // at, and the count of one refers to them.
  const auto unopenedBoxes = [](const QList<ModalRecord> &records) {
    QList<ModalRecord> found;
    for (const ModalRecord &record : records)
      if (record.title == QStringLiteral("Datei kann nicht geöffnet werden")) found << record;
    return found;
  };
  const QList<ModalRecord> named = unopenedBoxes(boxes);
  ASSERT_EQ(named.size(), 1);
  EXPECT_TRUE(named[0].text.contains(missing)) << named[0].text.toStdString();
  EXPECT_TRUE(named[0].text.contains(text));
  // The message must list just what could not be opened. Loaded files are left out, and so is the
  // unknown switch, which is no file and is passed over without a word.
  EXPECT_FALSE(named[0].text.contains(two[0]));
  EXPECT_FALSE(named[0].text.contains(QStringLiteral("unknownSwitch")));
  EXPECT_EQ(named[0].textFormat, Qt::PlainText);
  EXPECT_EQ(loadedPaths(), two);

  // Only missing or unknown files: the message, and nothing is loaded.
  window->saveProjectAct->setEnabled(false);
  ASSERT_TRUE(window->newProject());
  const QList<ModalRecord> alone = RunRecordingModals([&] {
    // The window is already visible from the first part, so the message does not have to wait for
    // it; the call itself runs inside the recorder for that reason.
    window->InterpretReceivedMessage(SingleInstance::encodeArguments({missing}), true);
    QTest::qWait(100);
  });
  EXPECT_EQ(unopenedBoxes(alone).size(), 1);
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
}

TEST_F(OpenImagesTest, AJpeg2000FileOpensFromTheCommandLineAsFromTheDialog) {
  // Whatever the open dialog offers, the command line opens.
  static const QRegularExpression pattern(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
  int endings = 0;
  for (const QRegularExpressionMatch &m : pattern.globalMatch(window->m_sImageFilter)) {
    SCOPED_TRACE(m.captured(1).toStdString());
    // The ending must be recognised whatever its case in the filter and is returned in small
    // letters, including its dot.
    EXPECT_EQ(OpenRules::MessageImageEnding(QStringLiteral("a") + m.captured(1)), m.captured(1).toLower());
    ++endings;
  }
  // Guards against a loop that checks nothing: if the filter text changed so that the pattern no
  // longer matched, the test would otherwise pass.
  EXPECT_GE(endings, 50);

  const QString jp2 = scratch(QStringLiteral("K\u00fcste.jp2"));
  FIBITMAP *bitmap = FreeImage_Allocate(600, 400, 24);
  ASSERT_NE(bitmap, nullptr);
  // 600 pixels of 24 bits are 1800 bytes per line. The lines are filled one at a time through
  // FreeImage_GetScanLine, so the order and padding in memory do not matter.
  for (unsigned y = 0; y < 400; ++y) std::memset(FreeImage_GetScanLine(bitmap, static_cast<int>(y)), 90, 1800);
  // The result is kept in a variable so that the bitmap is released before the ASSERT, which would
  // leave the test early on a failure.
  const bool saved = FreeImage_Save(FIF_JP2, bitmap, QFile::encodeName(jp2).constData(), 0) != 0;
  FreeImage_Unload(bitmap);
  ASSERT_TRUE(saved);
  window->InterpretReceivedMessage(SingleInstance::encodeArguments({jp2}), true);
  const QList<ModalRecord> boxes = RunRecordingModals([&] {
    window->show();
    QTest::qWait(100);
  });
  for (const ModalRecord &box : boxes) EXPECT_NE(box.title, QStringLiteral("Datei kann nicht geöffnet werden"));
  EXPECT_EQ(loadedPaths(), QStringList{jp2});
  EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(OpenImagesTest, ANameThatIsNoUtf8IsNamedAsSuchNotAsMissing) {
  const QString missing = scratch(QStringLiteral("gone.tif"));
  // The bytes "Bild\xff.jpg" as the system hands them over.
  const QString unreadable = scratch(QStringLiteral("Bild\ufffd.jpg"));
  // The name is written as raw bytes, because a QString can't carry the single byte 0xff through
  // to the file system. The file therefore exists, but the name the program receives has the
  // replacement character in that place and matches no file.
  std::FILE *raw = std::fopen((QFile::encodeName(dir.path()) + "/Bild\xff.jpg").constData(), "wb");
  ASSERT_NE(raw, nullptr);
  std::fclose(raw);
  window->InterpretReceivedMessage(SingleInstance::encodeArguments({missing, unreadable}), true);
  const QList<ModalRecord> boxes = RunRecordingModals([&] {
    window->show();
    QTest::qWait(100);
  });
  QList<ModalRecord> named;
  for (const ModalRecord &box : boxes)
    if (box.title == QStringLiteral("Datei kann nicht geöffnet werden")) named << box;
  ASSERT_EQ(named.size(), 1);
  const QString text = named[0].text;
  // Both kinds appear in one message, each with its own heading: missing files first, unreadable
  // names last. The blank lines belong to the expected text and separate the two parts.
  const QString missingPart = QStringLiteral("Diese Dateien gibt es nicht, oder sie sind keine Bilder, Projekte oder "
                                             "Übergabedateien:\n\n") + missing + QStringLiteral("\n\n");
  EXPECT_TRUE(text.startsWith(missingPart)) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("Diese Dateinamen sind kein gültiges UTF-8; das Programm kann sie nicht "
                                           "lesen und die Dateien nicht öffnen. Bitte benennen Sie die Dateien um:\n\n") +
                            unreadable))
      << text.toStdString();
  EXPECT_EQ(named[0].textFormat, Qt::PlainText);
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
}

TEST_F(OpenImagesTest, DropsAreSortedByKind) {
  const QStringList two = pictures(2);
  // A project file.
  AddSeries();
  window->saveProjectAct->setEnabled(false);
  const QString project = scratch(QStringLiteral("dropped.lmvProject"));
  // The project is written and then closed, so that the drop has to read it from disk and the path
  // found afterwards can't be a leftover.
  window->setProjectPath(project);
  ASSERT_TRUE(window->writeProjectFile());
  ASSERT_TRUE(window->newProject());
  drop({project});
  EXPECT_EQ(window->projectPath(), project);
  EXPECT_TRUE(codes.contains(QStringLiteral("0115_DragDropLoadProject")));

  // An add-on package asks first; declined, nothing is installed.
  const QString addon = scratch(QStringLiteral("pack.praddon"));
  QFile(addon).open(QIODevice::WriteOnly);
  // Declining must end the matter with one box. The event code is checked as absent here and as
  // present after the accepted drop, so the order of the two drops is part of the test.
  QList<ModalRecord> boxes = RunRecordingModals([&] { drop({addon}); }, MainWindowTest::ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Add-on installieren"));
  EXPECT_FALSE(codes.contains(QStringLiteral("0601_AddonImport")));
  // Accepted, the import reads the package: an empty descriptor is no
  // package of this program.
  boxes = RunRecordingModals([&] { drop({addon}); }, MainWindowTest::ClickButton(QStringLiteral("Ja")));
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[1].title, QStringLiteral("Warnung"));
  EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Dieses Addon ist nicht kompatibel zu"))) << boxes[1].text.toStdString();
  EXPECT_TRUE(codes.contains(QStringLiteral("0601_AddonImport")));

  // A folder opens the browser on it 10 ms later.
  window->saveProjectAct->setEnabled(false);
  ASSERT_TRUE(window->newProject());
  drop({dir.path()});
  // The path is handed over at once, while the browser opens from a timer. The test waits 200 ms
  // inside the recorder, so that the dialog is caught and closed by it.
  EXPECT_EQ(window->m_pBatchWindow->m_strPendingSourcePath, dir.path());
  int browser = -1;
  RunRecordingModals([&] { QTest::qWait(200); }, [&](QWidget *dialog) {
    if (auto *batch = qobject_cast<HDRBatchWindow *>(dialog)) browser = batch->m_bBrowserMode;
  });
  EXPECT_EQ(browser, 1);
  EXPECT_TRUE(codes.contains(QStringLiteral("0114_DragDropLoadFolder")));

  // One image, then two as a series.
  window->saveProjectAct->setEnabled(false);
  drop({two[0]});
  EXPECT_EQ(loadedPaths(), QStringList{two[0]});
  EXPECT_TRUE(codes.contains(QStringLiteral("0112_DragDropLoadImage")));
  window->saveProjectAct->setEnabled(false);
  // Taken after the drop of the single image, so the check below shows that just the drop of two
  // files counts as a series.
  const int series = counter("m_iDragDropLoadSeries");
  drop(two);
  EXPECT_EQ(loadedPaths(), two);
  EXPECT_EQ(counter("m_iDragDropLoadSeries"), series + 1);
  EXPECT_TRUE(codes.contains(QStringLiteral("0113_DragDropLoadSeries")));
}

// Renders the window after a synthetic series was opened; the picture goes to
// the folder named by LMV_RENDER_DIR (a temporary folder otherwise).
TEST_F(OpenImagesTest, RenderedAfterOpeningASyntheticSeries) {
  // Real 16-bit TIFF files are written and opened in the normal way, so the picture shows the
  // window as it looks after a load.
  TestSupport::SeriesRequest request;
  request.width = 640;
  request.height = 480;
  request.count = 3;
  const QStringList files =
      TestSupport::WriteSeriesFiles(request, TestSupport::FileKind::kTiff16, scratch(QStringLiteral("synthetic")));
  ASSERT_EQ(files.size(), 3);
  window->resize(1360, 750);
  window->show();
  window->loadExposureLatitude(files);
  ASSERT_EQ(loadedPaths(), files);
  // Gives the event loop time to lay out and paint the docks before the window is grabbed.
  QTest::qWait(100);
  const QImage image = window->grab().toImage();
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = dir.path();
  // mkpath creates missing parent folders and also succeeds if the folder exists, so the variable
  // may name a folder that is not there yet.
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + QStringLiteral("/main_window_series_opened.png")));
  // The start page made room for the image view.
  EXPECT_FALSE(window->m_pInfoDockWidgetStart->isVisible());
  // isVisible can be used here, unlike in the panel test above, because this window has really
  // been shown.
  EXPECT_TRUE(window->m_pExposureSeriesDock->isVisible());
}
