// Loading files into a series: formats, order and master, synthetic
// exposures, the 19-image limit, per-file errors, the memory check and its
// answers, size fitting, scaling rules, event codes and the import steps.

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <FreeImage.h>
#include <sys/resource.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "services/hdr_statistic.h"
#include "engine/core/settings.h"
#include "model/exposure_series.h"
#include "model/image_io.h"
#include "model/main_window_hooks.h"
#include "model/series_loading.h"
#include "tests/model/failing_new.h"
#include "tests/model/model_test_support.h"
#include "tests/support/fixtures/series_files.h"

using namespace ModelTest;
using TestSupport::FileKind;

namespace {

// The leak check of the sanitizer build does not count the blocks allocated
// while one of these stands.
struct LeakCheckPaused {
#if defined(__SANITIZE_ADDRESS__)
  // LeakSanitizer counts these calls, so each disable needs its enable. Tying them to a scope
  // keeps the pair balanced even when the block is left early by a return or an exception.
  LeakCheckPaused() { __lsan_disable(); }
  ~LeakCheckPaused() { __lsan_enable(); }
#else
  // Declaring the copy constructor below suppresses the implicit default one, so the plain build
  // needs this empty constructor to compile `const LeakCheckPaused paused;`.
  LeakCheckPaused() {}
#endif
  // A copy would run the destructor twice for one constructor, and LeakSanitizer ends the program
  // on an enable without a matching disable.
  LeakCheckPaused(const LeakCheckPaused &) = delete;
  LeakCheckPaused &operator=(const LeakCheckPaused &) = delete;
};


// The bitmap stays null, so the load has to decode the file itself, and the preview luminance
// starts at -1, the value for "not measured". The order of the paths is kept, which matters to
// tests where the first picture sets the size.
QList<SLoadEntry> entriesOf(const QStringList &paths) {
  QList<SLoadEntry> entries;
  for (const QString &p : paths) entries.append(SLoadEntry{p, nullptr, -1.0f});
  return entries;
}

// The figure is the high-water mark of the whole process, in kilobytes on Linux. It never falls,
// so the difference of two readings shows only growth beyond whatever earlier tests had already
// reached.
long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Fixture for tests that load real files from a folder of their own. The overrides and callbacks
// the tests install are global to the model code, so a test may set them freely and leave the
// withdrawal to TearDown.
class SeriesLoadingTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    MP_UI_SetLogOutput(0);
  }
  // Several of the callbacks capture locals of a test body by reference, and the statistic store
  // and the steps seam can point to such locals. They are withdrawn here so that no later test
  // calls into a stack frame that is gone. Batch mode and the disk figure are not on this list: a
  // test that changes them has to put them back itself.
  void TearDown() override {
    SetLoadMemoryStatusOverride(-1.0f, -1.0f);
    SetLoadMemoryQuestion(nullptr);
    SetEventCodeRecorder(nullptr);
    SetFilterPluginModeQuery(nullptr);
    SetSeriesStatisticStore(nullptr);
    SetImportStepsSeam(nullptr);
    CExposureSeries::SetLoadReserveAllocator(nullptr);
    ModelFixture::TearDown();
  }

  QString file(const QString &name) const { return QDir(dir.path()).filePath(name); }

  // n flat grey PNGs of w x h, grey levels rising with the index.
  QStringList greyFiles(int n, int w, int h, const QString &base = QStringLiteral("grey")) {
    QStringList paths;
    // The levels run 20, 29, 38 and so on. Index 26 gives 254, so up to 27 files get distinct
    // levels within 0 to 255; a larger n would leave that range.
    for (int i = 0; i < n; ++i) {
      // The index is padded to two digits, so the names sort in the order of brightness:
      // grey02.png comes before grey10.png.
      const QString path = file(QStringLiteral("%1%2.png").arg(base).arg(i, 2, 10, QLatin1Char('0')));
      EXPECT_TRUE(TestSupport::WriteGreyPng(path, w, h, 20 + 9 * i));
      paths << path;
    }
    return paths;
  }

  // File names of the loaded (not synthetic) exposures in list order.
  QStringList fileNames(const CExposureSeries &series) const {
    QStringList names;
    for (const CExposure *e : series.Exposures)
      if (!e->Synthetic) names << e->FileName;
    return names;
  }

  int countMessages(const QString &line) const { return static_cast<int>(messages().count(line)); }

  // GoogleTest builds a new fixture for each test, so the tests never see each other's files, and
  // the folder goes away with the fixture. QTemporaryDir reports a failed creation only through
  // isValid, which SetUp therefore checks first.
  QTemporaryDir dir{QDir::home().filePath(QStringLiteral("load-XXXXXX"))};
  // Holds for the whole life of the fixture, so a plain load runs without the optional steps. A
  // test that needs other options opens a second scope inside this one.
  const LoadingOptionsScope options{AllStepsOff()};
};

TEST_F(SeriesLoadingTest, GeneratedBracketsLoadOrderedWithTheirMaster) {
  struct Case {
    FileKind kind;
    int width, height;
  };
  // Two sizes are at least 500 on both sides and have to come through unchanged; the 480 rows of
  // the third fall below the minimum and show the enlargement.
  const Case cases[] = {{FileKind::kJpeg8, 560, 520}, {FileKind::kTiff8, 520, 510}, {FileKind::kTiff16, 640, 480}};
  for (const Case &c : cases) {
    SCOPED_TRACE(TestSupport::FileKindExtension(c.kind).toStdString());
    TestSupport::SeriesRequest request;
    request.width = c.width;
    request.height = c.height;
    request.count = 3;
    // The kind is part of the target name, so the three passes do not write over each other's
    // files.
    const QStringList paths = TestSupport::WriteSeriesFiles(
        request, c.kind, file(QStringLiteral("series%1").arg(static_cast<int>(c.kind))));
    ASSERT_EQ(paths.size(), 3);
    // Given brightest first, so that the order comes from the luminances.
    QList<SLoadEntry> entries = entriesOf({paths[2], paths[0], paths[1]});
    CExposureSeries series;
    // The load writes back into the caller's list, which is why the tests pass a named, non-const
    // list and look at it afterwards.
    series.LoadExposures(entries);
    ASSERT_EQ(series.Exposures.size(), 3);
    for (const SLoadEntry &e : entries) EXPECT_EQ(e.Bitmap, nullptr);  // consumed
    EXPECT_LT(series.Exposures[0]->AvgLuminance, series.Exposures[1]->AvgLuminance);
    EXPECT_LT(series.Exposures[1]->AvgLuminance, series.Exposures[2]->AvgLuminance);
    EXPECT_EQ(fileNames(series), (QStringList{QFileInfo(paths[0]).fileName(), QFileInfo(paths[1]).fileName(),
                                              QFileInfo(paths[2]).fileName()}));
    ASSERT_NE(series.MasterExposure, nullptr);
    // Pointers are compared: the master is one of the listed exposures itself, not a copy. Of
    // three, the middle one is chosen with the panel mode the fixture starts with.
    EXPECT_EQ(series.MasterExposure, series.Exposures[1]);
    // 640 x 480 is raised to 500 rows at the same aspect ratio.
    EXPECT_EQ(series.Width, c.height < 500 ? 667 : c.width);
    EXPECT_EQ(series.Height, std::max(c.height, 500));
    for (const CExposure *e : series.Exposures) EXPECT_FALSE(e->Synthetic);
    EXPECT_FALSE(series.FirstLoad);
    // The reserve stands only during a load; once the load has returned it must be given back.
    EXPECT_EQ(series.LoadReserve, nullptr);
  }
}

TEST_F(SeriesLoadingTest, DefaultOptionsLoadWithAlignmentBuildingThePreviews) {
  // Placed over the fixture's scope, this brings back the default options for this one test,
  // alignment included.
  const LoadingOptionsScope defaults{LoadingOptions()};
  TestSupport::SeriesRequest request;
  request.width = 520;
  request.height = 500;
  const QStringList paths = TestSupport::WriteSeriesFiles(request, FileKind::kPng16, file(QStringLiteral("d")));
  QList<SLoadEntry> entries = entriesOf(paths);
  CExposureSeries series;
  series.LoadExposures(entries);
  ASSERT_EQ(series.Exposures.size(), 3);
  for (const CExposure *e : series.Exposures) {
    ASSERT_NE(e->ImagePrev, nullptr);
    // Index of the first channel of the last pixel; a preview of 4 x 2 would give (8 - 1) * 3 =
    // 21. The cast comes before the multiplication so that the product is formed in size_t.
    const size_t last = (static_cast<size_t>(e->WidthPrev) * e->HeightPrev - 1) * 3;
    // Looks at one value near the middle and one at the end. A buffer that was allocated and
    // cleared but never filled would give 0 for both and fail.
    EXPECT_NE(e->ImagePrev[last / 2] + e->ImagePrev[last], 0);
  }
}

TEST_F(SeriesLoadingTest, SyntheticExposuresOnlyOnTheFirstLoadOfShortSeries) {
  const QStringList grey = greyFiles(3, 520, 500);
  const QString floatTiff = file(QStringLiteral("float.tif"));
  ASSERT_TRUE(TestSupport::WriteFloatTiff(floatTiff, 520, 500, 0.4f));
  struct Case {
    const char *name;
    QStringList files;
    int masterMode;            // exposure panel master mode: 4 darkest, 6 brightest
    QList<float> syntheticEV;  // expected exposure values in list order, -1 for loaded images
  };
  // A synthetic exposure fills the side of the master on which no loaded picture stands: 0.0
  // before it, 0.75 after it. One file gets both; with two files the master mode decides which
  // side is open; three files with the master in the middle need none. The float picture gets none
  // although it is alone.
  const Case cases[] = {
      {"one file", {grey[1]}, 2, {0.0f, -1.0f, 0.75f}},
      {"two, master first", {grey[0], grey[2]}, 4, {0.0f, -1.0f, -1.0f}},
      {"two, master second", {grey[0], grey[2]}, 6, {-1.0f, -1.0f, 0.75f}},
      {"three", grey, 2, {-1.0f, -1.0f, -1.0f}},
      {"float", {floatTiff}, 2, {-1.0f}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The master is chosen during the load, so the mode has to be set before it.
    panels.mode = c.masterMode;
    QList<SLoadEntry> entries = entriesOf(c.files);
    CExposureSeries series;
    series.LoadExposures(entries);
    ASSERT_EQ(series.Exposures.size(), c.syntheticEV.size());
    for (qsizetype i = 0; i < c.syntheticEV.size(); ++i) {
      const CExposure *e = series.Exposures[i];
      // The value 0.0 is a genuine synthetic exposure value, so the marker for a loaded picture
      // has to be negative and the test is >= 0, not > 0.
      EXPECT_EQ(e->Synthetic, c.syntheticEV[i] >= 0.0f) << i;
      if (e->Synthetic) {
        EXPECT_FLOAT_EQ(e->ExposureValue, c.syntheticEV[i]);
      }
    }
    // A second load adds no synthetic exposure.
    if (series.Exposures.size() < 4) {
      const qsizetype before = series.Exposures.size();
      // This path is already in the series. Duplicates are not filtered out, so the count must
      // rise by exactly one.
      QList<SLoadEntry> more = entriesOf({c.files.first()});
      series.LoadExposures(more);
      EXPECT_EQ(series.Exposures.size(), before + 1);
    }
  }
}

TEST_F(SeriesLoadingTest, PathWithNonAsciiCharactersAndBlankLoads) {
  // The folder has to exist before the picture is written into it.
  QDir().mkpath(file(QStringLiteral("Belichtungsreihe äöü ß")));
  const QString path = file(QStringLiteral("Belichtungsreihe äöü ß/Bild Nr 1 – €.png"));
  ASSERT_TRUE(TestSupport::WriteGreyPng(path, 520, 500, 120));
  QList<SLoadEntry> entries = entriesOf({path});
  CExposureSeries series;
  series.LoadExposures(entries);
  ASSERT_EQ(series.Exposures.size(), 3);  // with its two synthetic exposures
  // The path has to come back character for character, umlauts, blanks, dash and euro sign
  // included; a detour through an 8-bit encoding would show up here.
  EXPECT_EQ(series.MasterExposure->FilePath, path);
  EXPECT_EQ(series.MasterExposure->FileName, QStringLiteral("Bild Nr 1 – €.png"));
}

TEST_F(SeriesLoadingTest, AtMostNineteenImagesAndLeftoversAreReleased) {
  struct Case {
    int files;
    bool error;
  };
  // The pictures are exactly 500 x 500, the smallest size that is not enlarged, which keeps 25
  // files cheap to load.
  const QStringList paths = greyFiles(25, 500, 500);
  for (const Case c : {Case{25, true}, Case{19, false}}) {
    SCOPED_TRACE(c.files);
    // The messages pile up over a whole test. Without clearing them the second pass would count
    // the warning and the error of the first one too.
    posted.clear();
    QList<SLoadEntry> entries = entriesOf(paths.mid(0, c.files));
    CExposureSeries series;
    series.LoadExposures(entries);
    EXPECT_EQ(series.Exposures.size(), 19);
    const QString warning = QStringLiteral("2|1|Die maximale Anzahl ladbarer Bilddateien ist erreicht.");
    const QString error = QStringLiteral("2|2|Es konnten nicht alle Bilder geladen werden.");
    const QStringList m = messages();
    // The warning comes as soon as the nineteenth place is taken, even if no file is left over.
    // The error needs files that stayed outside, so it comes with 25 files and not with 19.
    EXPECT_EQ(m.count(warning), 1);
    EXPECT_EQ(m.count(error), c.error ? 1 : 0);
    if (c.error) {
      EXPECT_LT(m.indexOf(warning), m.indexOf(error));
    }
    // With 25 files this checks the six entries beyond the limit: a bitmap decoded for one of them
    // must have been released and its pointer cleared. With 19 files the loop has nothing to do.
    for (qsizetype i = 19; i < entries.size(); ++i) EXPECT_EQ(entries[i].Bitmap, nullptr);
  }
}

TEST_F(SeriesLoadingTest, FilesThatCannotBeLoadedAreReportedAndTheRestLoads) {
  const QStringList good = greyFiles(2, 520, 500);
  const QString text = file(QStringLiteral("notes.txt"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Belichtungsreihe vom Dienstag");
  }
  const QString empty = file(QStringLiteral("empty.jpg"));
  // Opening for writing creates the file, and the temporary QFile closes it at once, which leaves
  // a file of 0 bytes.
  QFile(empty).open(QIODevice::WriteOnly);
  // A folder with the ending of a picture: the name alone must not make it count as one.
  const QString folder = file(QStringLiteral("folder.tif"));
  QDir().mkpath(folder);
  const QString truncated = file(QStringLiteral("cut.jpg"));
  ASSERT_TRUE(TestSupport::WriteOrientedJpeg(truncated, 600, 520, 1));
  {
    QFile f(truncated);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Half of the JPEG is cut away, so its header is still there but the data break off. No
    // expectation names this file; it stands in the list so that the pictures after it have to
    // load in spite of it.
    ASSERT_TRUE(f.resize(f.size() / 2));
  }
  const QString deep = file(QStringLiteral("deep.tif"));
  ASSERT_TRUE(TestSupport::WriteDoubleTiff(deep, 520, 500));
  const QString locked = file(QStringLiteral("locked.png"));
  ASSERT_TRUE(TestSupport::WriteGreyPng(locked, 520, 500, 90));
  // Takes every permission from the file itself. The temporary folder can still be removed,
  // because deleting a file depends on the rights of its folder.
  QFile::setPermissions(locked, QFileDevice::Permissions());

  // The good pictures stand first and last: the first one sets the size, and the last one loads
  // only if none of the failures in between ended the load.
  QList<SLoadEntry> entries = entriesOf({good[0], text, empty, folder, truncated, deep, locked, good[1]});
  CExposureSeries series;
  series.LoadExposures(entries);
  const QStringList names = fileNames(series);
  EXPECT_TRUE(names.contains(QStringLiteral("grey00.png")));
  EXPECT_TRUE(names.contains(QStringLiteral("grey01.png")));
  EXPECT_FALSE(names.contains(QStringLiteral("deep.tif")));
  EXPECT_FALSE(names.contains(QStringLiteral("notes.txt")));
  const QStringList m = messages();
  for (const char *name : {"notes.txt", "empty.jpg", "folder.tif"}) {
    // An empty file is called empty, not "no picture".
    const QString cause = QLatin1String(name) == QLatin1String("empty.jpg") ? QStringLiteral("Datei ist leer")
                                                                            : QStringLiteral("Datei ist kein Bild");
    EXPECT_TRUE(m.contains(QStringLiteral("1|2|%1: ").arg(QLatin1String(name)) + cause))
        << name << "\n" << m.join('\n').toStdString();
    // Each of these files brings two messages, one with the cause and this general one. The double
    // TIFF is different: its cause is part of the general message.
    EXPECT_TRUE(m.contains(QStringLiteral("1|2|%1: Datei konnte nicht geladen werden.").arg(QLatin1String(name))));
  }
  EXPECT_TRUE(m.contains(QStringLiteral("1|2|deep.tif: Datei konnte nicht geladen werden: Pixelformat nicht unterstützt (64 Bit je Pixel).")));
  if (::geteuid() != 0) {
    // Root reads any file; everybody else is refused this one.
    EXPECT_TRUE(m.contains(QStringLiteral("1|2|locked.png: Datei ist kein Bild")));
    EXPECT_FALSE(names.contains(QStringLiteral("locked.png")));
  }
}

TEST_F(SeriesLoadingTest, NoMemoryForTheReserveLeavesTheSeriesUnchanged) {
  // The return type is written out because a lambda that returns nullptr would otherwise have the
  // type std::nullptr_t instead of void *.
  CExposureSeries::SetLoadReserveAllocator([](size_t) -> void * { return nullptr; });
  QList<SLoadEntry> entries = entriesOf(greyFiles(2, 520, 500));
  CExposureSeries series;
  series.LoadExposures(entries);
  EXPECT_TRUE(series.Exposures.isEmpty());
  // The failed load does not use up the first load, so a later attempt can still add the synthetic
  // exposures.
  EXPECT_TRUE(series.FirstLoad);
  EXPECT_EQ(series.LoadReserveCount, 0);
  // The whole list is compared: one message for the load and none per file.
  EXPECT_EQ(messages(), QStringList{QStringLiteral("2|2|Es steht nicht genug Arbeitsspeicher zur Verfügung.")});
}

TEST_F(SeriesLoadingTest, ALoadThatAddsNothingKeepsExposuresAndMaster) {
  QList<SLoadEntry> entries = entriesOf(greyFiles(3, 520, 500));
  CExposureSeries series;
  series.LoadExposures(entries);
  ASSERT_EQ(series.Exposures.size(), 3);
  const QList<CExposure *> before = series.Exposures;
  CExposure *master = series.MasterExposure;
  QStringList codes;
  // Installed after the first load, so the list holds the codes of the second load alone.
  SetEventCodeRecorder([&](const QString &code) { codes << code; });
  // A path that does not exist and an empty one: neither gives a picture, yet both count as
  // requested files, which is why the code for two images is expected.
  QList<SLoadEntry> nothing = entriesOf({file(QStringLiteral("missing.png")), QString()});
  series.LoadExposures(nothing);
  // Compares the pointers, so the exposures may be neither rebuilt nor reordered by a load that
  // comes to nothing.
  EXPECT_EQ(series.Exposures, before);
  EXPECT_EQ(series.MasterExposure, master);
  EXPECT_TRUE(master->Master);
  EXPECT_EQ(series.LoadReserveCount, 0);
  // Only the count code: nothing was added, so no size code and no merge.
  EXPECT_EQ(codes, QStringList{QStringLiteral("0172_ImageAmount002")});
}

TEST_F(SeriesLoadingTest, SizeFittingScalesOnlyCompatibleImagesToTheFirst) {
  // The first picture sets the measure: 1.2 million pixels at an aspect of 1.2. Both rules have to
  // hold. half.png has the same aspect but a quarter of the pixels, tall.png has the same number
  // of pixels but an aspect of 0.83, and both are refused. close.png passes both rules and is
  // scaled to 1200 x 1000.
  ASSERT_TRUE(TestSupport::WriteGreyPng(file(QStringLiteral("a.png")), 1200, 1000, 60));
  ASSERT_TRUE(TestSupport::WriteGreyPng(file(QStringLiteral("half.png")), 600, 500, 90));      // quotient 4
  ASSERT_TRUE(TestSupport::WriteGreyPng(file(QStringLiteral("close.png")), 1100, 900, 120));   // 1.21, aspect 0.02
  ASSERT_TRUE(TestSupport::WriteGreyPng(file(QStringLiteral("tall.png")), 1000, 1200, 150));   // aspect 0.37
  QList<SLoadEntry> entries = entriesOf({file(QStringLiteral("a.png")), file(QStringLiteral("half.png")),
                                         file(QStringLiteral("close.png")), file(QStringLiteral("tall.png"))});
  CExposureSeries series;
  series.LoadExposures(entries);
  EXPECT_EQ(series.Width, 1200);
  EXPECT_EQ(series.Height, 1000);
  EXPECT_EQ(fileNames(series), (QStringList{"a.png", "close.png"}));
  const QStringList m = messages();
  EXPECT_TRUE(m.contains(QStringLiteral("1|2|half.png: Die geladene Bilddatei hat nicht die passene Auflösung.")));
  EXPECT_TRUE(m.contains(QStringLiteral("1|2|tall.png: Die geladene Bilddatei hat nicht die passene Auflösung.")));
}

TEST_F(SeriesLoadingTest, AFirstFileThatFailsLeavesTheReferenceToTheNextImage) {
  ASSERT_TRUE(TestSupport::WriteGreyPng(file(QStringLiteral("b.png")), 1200, 1000, 60));
  ASSERT_TRUE(TestSupport::WriteGreyPng(file(QStringLiteral("c.png")), 1100, 900, 120));
  // gone.png is never written. If the reference went by the position in the list instead of the
  // first picture that loads, b.png would have nothing to be measured against.
  QList<SLoadEntry> entries =
      entriesOf({file(QStringLiteral("gone.png")), file(QStringLiteral("b.png")), file(QStringLiteral("c.png"))});
  CExposureSeries series;
  series.LoadExposures(entries);
  // c.png is fitted to b.png, the first image that exists.
  EXPECT_EQ(fileNames(series), (QStringList{"b.png", "c.png"}));
  EXPECT_EQ(series.Width, 1200);
}

TEST(SeriesLoadingRules, AlignmentFractionsBelowOneHalfAreLifted) {
  // Below one half the fraction becomes 0.2 + 0.6 x, so 0.4 gives 0.44. At 0.5 the formula also
  // gives 0.5, so the curve has no jump where it goes over to the unchanged value.
  const std::vector<std::pair<float, float>> cases = {{0.0f, 0.2f}, {0.4f, 0.44f}, {0.5f, 0.5f}, {0.9f, 0.9f}};
  for (const auto &[slider, used] : cases) EXPECT_NEAR(MapAlignmentFraction(slider), used, 1e-6) << slider;
}

TEST_F(SeriesLoadingTest, RescaledSizeRules) {
  // The value -1 for the scale, the width or the height means "not given"; the percentage then
  // decides together with the limits on the size.
  struct Case {
    unsigned w0, h0;
    double percent;
    float scale;
    int width, height;
    int expectW, expectH;
  };
  const Case cases[] = {
      {400, 300, 100, -1, -1, -1, 667, 500},          // shorter side raised to 500.25
      {6000, 4000, 100, -1, -1, -1, 6000, 4000},      // unchanged
      {40000, 30000, 100, -1, -1, -1, 30821, 23116},  // 52 steps of 0.995 below 715.8 MP
      {4000, 3000, 25, -1, -1, -1, 2000, 1500},       // 25 percent of the area: half each side
      {4000, 3000, 100, 0.5f, -1, -1, 2000, 1500},    // a scale multiplies both sides
      {4000, 3000, 25, -1, 1234, 777, 1234, 777},     // an exact size wins
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w0 << "x" << c.h0 << " at " << c.percent);
    float w = 0, h = 0;
    CExposureSeries::RescaledSize(c.w0, c.h0, c.percent, c.scale, c.width, c.height, &w, &h);
    // The sizes come back as floats and the fraction is cut off, not rounded: 500.25 counts as 500
    // rows.
    EXPECT_EQ(static_cast<int>(w), c.expectW);
    EXPECT_EQ(static_cast<int>(h), c.expectH);
  }
  // 40000 x 30000 needs exactly 52 reductions.
  float w = 40000, h = 30000;
  int steps = 0;
  // Repeats the reduction in float, as the rounding of each step adds to the result. After 51
  // steps about 719.7 megapixels are left, still too many; after 52 about 712.5.
  while (static_cast<double>(w) * h / 1e6 > 715.827881) {
    w *= 0.995f;
    h *= 0.995f;
    ++steps;
  }
  EXPECT_EQ(steps, 52);
  // The position in this array is the number handed to RescaleFilter, so the order is part of what
  // is tested. Numbers outside 0 to 5 fall back to the bilinear filter.
  const int filters[] = {FILTER_BOX, FILTER_BILINEAR, FILTER_BSPLINE, FILTER_BICUBIC, FILTER_CATMULLROM,
                         FILTER_LANCZOS3};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(CExposureSeries::RescaleFilter(i), filters[i]);
  EXPECT_EQ(CExposureSeries::RescaleFilter(-1), FILTER_BILINEAR);
  EXPECT_EQ(CExposureSeries::RescaleFilter(6), FILTER_BILINEAR);
}

TEST_F(SeriesLoadingTest, RescaleBitmapKeepsOrReplacesTheBitmap) {
  FIBITMAP *big = MakeGreyBitmap(600, 520, 10);
  // Nothing has to change at 600 x 520, so the same pointer comes back and the caller still owns
  // the one bitmap.
  EXPECT_EQ(CExposureSeries::RescaleBitmap(big, -1.0f, -1, -1), big);
  // Here a new bitmap comes back and the old one is released by the call. From this line on `big`
  // must not be used or unloaded.
  FIBITMAP *scaled = CExposureSeries::RescaleBitmap(big, -1.0f, 700, 600);  // consumes big
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(scaled), 700u);
  EXPECT_EQ(FreeImage_GetHeight(scaled), 600u);
  FreeImage_Unload(scaled);
  EXPECT_EQ(CExposureSeries::RescaleBitmap(nullptr, -1.0f, 700, 600), nullptr);
  // In plug-in mode the loading options' percentage is not used.
  LoadingOptions half = AllStepsOff();
  half.ScaleSpinBox = 25.0;
  const LoadingOptionsScope scope(half);
  SetFilterPluginModeQuery([] { return true; });
  // Chosen so that half of each side is 600 x 500 and the minimum for the shorter side does not
  // disturb the result.
  FIBITMAP *kept = MakeGreyBitmap(1200, 1000, 10);
  EXPECT_EQ(CExposureSeries::RescaleBitmap(kept, -1.0f, -1, -1), kept);
  SetFilterPluginModeQuery(nullptr);
  // The same bitmap again, now outside plug-in mode: the 25 percent apply to the area, so each
  // side is halved. The call consumes `kept`, and only the result is left to unload.
  FIBITMAP *halved = CExposureSeries::RescaleBitmap(kept, -1.0f, -1, -1);
  EXPECT_EQ(FreeImage_GetWidth(halved), 600u);
  FreeImage_Unload(halved);
}

TEST_F(SeriesLoadingTest, MemoryRulesAndAnswers) {
  // Ten images need 4000 MB, that is 400 MB each, and 2000 MB are free. The missing 2000 MB are
  // five images.
  const SLoadMemoryPlan plan = LoadMemorySkip(10, 4000.0f, 2000.0f);
  EXPECT_EQ(plan.skip, 5);
  EXPECT_FLOAT_EQ(plan.skipFraction, 5.0f);
  float e = 0, d = 0;
  LoadMemoryAnswer(eLOAD_SHRINK, 10, plan, &e, &d);
  // Half of the images would fit, and the scale for each side is 0.5^0.7 = 0.6156. Shrinking
  // leaves the thinning at 0.
  EXPECT_NEAR(e, 0.615572f, 1e-6f);
  EXPECT_EQ(d, 0.0f);
  LoadMemoryAnswer(eLOAD_THIN_OUT, 10, plan, &e, &d);
  // The value -1 means that no scale is set, so the pictures keep their size and only the number
  // is reduced, by 5 of 10 = 0.5.
  EXPECT_EQ(e, -1.0f);
  EXPECT_FLOAT_EQ(d, 0.5f);
  LoadMemoryAnswer(eLOAD_ANYWAY, 10, plan, &e, &d);
  EXPECT_EQ(e, -1.0f);
  EXPECT_EQ(d, 0.0f);
  // With 100 MB free not even one image of 400 MB fits, yet the share to leave out stays at 0.99,
  // below 1. The thinning below then still keeps one image, the first.
  LoadMemoryAnswer(eLOAD_THIN_OUT, 10, LoadMemorySkip(10, 4000.0f, 100.0f), &e, &d);
  EXPECT_FLOAT_EQ(d, 0.99f);
  EXPECT_EQ(LoadMemorySkip(10, 1000.0f, 2000.0f).skip, 0);
  // The kept images are spread over the series instead of being cut off at its end, so a bracket
  // keeps its range from dark to bright.
  EXPECT_EQ(LoadThinning(10, 0.5f), (QList<bool>{true, false, true, false, true, false, true, false, true, false}));
  EXPECT_EQ(LoadThinning(10, 0.99f).count(true), 1);
  EXPECT_TRUE(LoadThinning(10, 0.99f).first());
  EXPECT_EQ(LoadThinning(4, 0.0f).count(true), 4);
  int w = 0, h = 0;
  LoadProbeSize(6000, 4000, 25.0, &w, &h);
  EXPECT_EQ(w, 3000);
  EXPECT_EQ(h, 2000);
  // A picture of 1024 x 1024 takes exactly one megabyte per byte of a pixel, which makes the sum
  // easy to follow: 110 + 104.9 + 50 = 264.9 MB.
  EXPECT_NEAR(LoadMemoryNeedMB(10, 1024, 1024), 10 * 11 + 10 * 0.95367431640625f * 11 + 10 * 5, 1e-3f);
}

TEST_F(SeriesLoadingTest, MemoryQuestionAnswersShrinkOrThinOutTheLoad) {
  const QStringList paths = greyFiles(10, 1000, 1000);
  // The free memory of each case is given as a fraction of this figure, so the cases hold even if
  // the estimate itself changes.
  const float need = LoadMemoryNeedMB(10, 1000, 1000);
  struct Case {
    int answer;
    float available;
    QStringList loaded;
    int width;
  };
  // An empty list of names means that all ten pictures are expected. The shrunk width is 610, from
  // the whole 61 percent of 0.6156, and stays above the minimum of 500, which would otherwise
  // raise it again.
  const Case cases[] = {
      {eLOAD_THIN_OUT, need / 2, {"grey00.png", "grey02.png", "grey04.png", "grey06.png", "grey08.png"}, 1000},
      {eLOAD_THIN_OUT, need / 20, {"grey00.png"}, 1000},
      {eLOAD_SHRINK, need / 2, {}, 610},  // e = 0.5^0.7: 61 percent of each side
      {eLOAD_ANYWAY, need / 2, {}, 1000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.answer);
    // Replaces the figures of the machine the test runs on; without this the question would depend
    // on how much memory happens to be free.
    SetLoadMemoryStatusOverride(64000.0f, c.available);
    int asked = 0;
    SetLoadMemoryQuestion([&] {
      ++asked;
      return c.answer;
    });
    QList<SLoadEntry> entries = entriesOf(paths);
    CExposureSeries series;
    series.LoadExposures(entries);
    // One question for the whole load, not one for each file.
    EXPECT_EQ(asked, 1);
    if (!c.loaded.isEmpty())
      EXPECT_EQ(fileNames(series), c.loaded);
    else
      EXPECT_EQ(series.Exposures.size(), 10);
    EXPECT_EQ(series.Width, c.width);
  }
}

TEST_F(SeriesLoadingTest, NoMemoryQuestionForOneFileInBatchOrPluginMode) {
  const QStringList paths = greyFiles(2, 1000, 1000);
  // With 1 MB free an ordinary load of the two files would have to ask. A picture loaded alone is
  // weighed as if at least 1 GB were free, so the first case is neither asked about nor refused.
  SetLoadMemoryStatusOverride(64000.0f, 1.0f);
  int asked = 0;
  SetLoadMemoryQuestion([&] {
    ++asked;
    return static_cast<int>(eLOAD_THIN_OUT);
  });
  // At 25 percent the 1000 x 1000 pictures come in at 500 x 500. The plug-in case ignores the
  // percentage, and its width of 1000 shows it.
  LoadingOptions quarter = AllStepsOff();
  quarter.ScaleSpinBox = 25.0;
  const LoadingOptionsScope scope(quarter);
  struct Case {
    const char *name;
    QStringList files;
    bool batch;
    bool plugin;
    int width;
  };
  const Case cases[] = {{"one file", {paths[0]}, false, false, 500},
                        {"batch", paths, true, false, 500},
                        {"plug-in, at 100 percent", paths, false, true, 1000}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MP_UI_SetBatchMode(c.batch ? 1 : 0);
    SetFilterPluginModeQuery([&] { return c.plugin; });
    QList<SLoadEntry> entries = entriesOf(c.files);
    CExposureSeries series;
    series.LoadExposures(entries);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(series.Width, c.width);  // 25 percent: half each side, raised to 500 rows
  }
  // TearDown does not reset the batch mode, so leaving it on would silence questions and event
  // codes in the tests that follow.
  MP_UI_SetBatchMode(0);
}

TEST_F(SeriesLoadingTest, EventCodesStatisticsAndTheirOrder) {
  // A count takes the code of the next step that is not smaller: 12 goes to 15, 16 to 20, 30 stays
  // at 30 and 31 goes to 50. Zero shares the code of one, and above 500 there is a single open
  // code.
  const struct {
    int n;
    const char *code;
  } counts[] = {{0, "0171_ImageAmount001"},  {1, "0171_ImageAmount001"},  {2, "0172_ImageAmount002"},
                {9, "0179_ImageAmount009"},  {10, "0180_ImageAmount010"}, {12, "0181_ImageAmount015"},
                {16, "0182_ImageAmount020"}, {30, "0183_ImageAmount030"}, {31, "0184_ImageAmount050"},
                {100, "0185_ImageAmount100"}, {200, "0186_ImageAmount200"}, {500, "0187_ImageAmount500"},
                {501, "0188_ImageAmountMore"}};
  for (const auto &c : counts) EXPECT_EQ(LoadEventCodeForCount(c.n), QLatin1String(c.code)) << c.n;
  // The upper bounds belong to their step: 1000 x 1000 is exactly one megapixel and still in the
  // first, one more row moves on to the next. In the same way 20000 x 25000 is exactly 500
  // megapixels, and 25001 rows exceed the last bound.
  const struct {
    int w, h;
    const char *code;
  } sizes[] = {{1000, 1000, "0151_ImageSizeTo001MP"}, {1000, 1001, "0152_ImageSizeTo005MP"},
               {3000, 2000, "0153_ImageSizeTo010MP"}, {6000, 4000, "0156_ImageSizeTo030MP"},
               {20000, 25000, "0160_ImageSizeTo500MP"}, {20000, 25001, "0161_ImageSizeMoreMP"}};
  for (const auto &s : sizes) EXPECT_EQ(LoadEventCodeForSize(s.w, s.h), QLatin1String(s.code)) << s.w << "x" << s.h;

  QStringList codes;
  SetEventCodeRecorder([&](const QString &code) { codes << code; });
  HDRStatistic statistic(QDir::homePath() + QStringLiteral("/"));
  SetSeriesStatisticStore(&statistic);
  QList<SLoadEntry> entries = entriesOf(greyFiles(3, 520, 500));
  CExposureSeries series;
  series.LoadExposures(entries);
  // The order counts: the code for the number of files comes first, the one for the size after it.
  EXPECT_EQ(codes, (QStringList{"0173_ImageAmount003", "0151_ImageSizeTo001MP"}));
  // The largest picture is kept as a number of pixels, here 260,000.
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iLargestImageLoaded")), 520 * 500);
  // The batch processing records no codes.
  codes.clear();
  MP_UI_SetBatchMode(1);
  CExposureSeries batch;
  QList<SLoadEntry> again = entriesOf(greyFiles(1, 520, 500, QStringLiteral("b")));
  batch.LoadExposures(again);
  MP_UI_SetBatchMode(0);
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(SeriesLoadingTest, BayerRawFilesLoadThroughTheRawDecoderWithTheirPreviewLuminance) {
  TestSupport::SeriesRequest request;
  request.width = 520;
  request.height = 500;
  request.count = 3;
  request.bitsPerChannel = 16;
  const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(request);
  QStringList paths;
  for (size_t i = 0; i < rendered.exposures.size(); ++i) {
    const QString path = file(QStringLiteral("raw%1.dng").arg(i));
    // The value 2^ev / 60 doubles with each step, 1/60 at ev 0 and 1/30 at ev 1, so it agrees with
    // the brightness the frames were rendered with.
    ASSERT_TRUE(TestSupport::WriteBayerDng(rendered.exposures[i], path, std::pow(2.0, rendered.exposures[i].setup.ev) / 60.0));
    paths << path;
  }
  // DNG is built on TIFF, so the type has to be recognized as RAW; read as a TIFF, the file would
  // not go through the raw decoder.
  ASSERT_EQ(freeImageGetFileType(paths[0]), FIF_RAW);
  FIBITMAP *decoded = freeImageLoad(FIF_RAW, paths[0], RAW_DEFAULT);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(FreeImage_GetImageType(decoded), FIT_RGB16);
  EXPECT_EQ(FreeImage_GetWidth(decoded), 520u);
  FreeImage_Unload(decoded);

  for (const bool match : {false, true}) {
    SCOPED_TRACE(match);
    LoadingOptions o = AllStepsOff();
    o.RAWjpgprvlumCheckBox = match;
    const LoadingOptionsScope scope(o);
    QList<SLoadEntry> entries = entriesOf(paths);
    CExposureSeries series;
    series.LoadExposures(entries);
    ASSERT_EQ(series.Exposures.size(), 3);
    // The load writes the measured luminance back into the caller's entries. Without the option
    // the -1 from entriesOf has to be left untouched.
    for (const SLoadEntry &e : entries) {
      if (match) {
        EXPECT_GT(e.PreviewLuminance, 0.0f);
        EXPECT_LT(e.PreviewLuminance, 1.0f);
      } else {
        EXPECT_EQ(e.PreviewLuminance, -1.0f);
      }
    }
    EXPECT_LT(series.Exposures[0]->AvgLuminance, series.Exposures[2]->AvgLuminance);
    // With the match every exposure counts as unchanged (0.5).
    for (const CExposure *e : series.Exposures) EXPECT_EQ(e->ExposureValue, 0.5f);
  }
}

// Stands in for the import steps: each call is written down as text and nothing is computed.
// Comparing the list therefore checks which steps ran, in which order and with which values.
class StepRecorder : public ImportStepsSeam {
 public:
  QStringList calls;
  void applyLuminanceWeights() override { calls << QStringLiteral("weights"); }
  void align(int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail, bool micro, float radius,
             float quality, bool crop, int interpolation, bool iterative, CExposure *exposure) override {
    // QString::arg fills the lowest numbered placeholder each time, so the order of the arguments
    // has to follow the numbers. The five switches stand without blanks and read as one group such
    // as 10101. The exposure is noted only as given or not, since its address differs from run to
    // run.
    calls << QStringLiteral("align %1 %2%3%4%5%6 %7 %8 %9 %10 %11 %12")
                 .arg(firstDetailPass)
                 .arg(shift)
                 .arg(rotate)
                 .arg(zoom)
                 .arg(detail)
                 .arg(micro)
                 .arg(radius, 0, 'f', 3)
                 .arg(quality, 0, 'f', 3)
                 .arg(crop)
                 .arg(interpolation)
                 .arg(iterative)
                 .arg(exposure != nullptr);
  }
  void optimizeLatitude() override { calls << QStringLiteral("optimize"); }
  void updateSyntheticExposures() override { calls << QStringLiteral("synthetic"); }
  void deGhost(float sharpness, float gradient, float gradientMinimum, int flags) override {
    calls << QStringLiteral("deghost %1 %2 %3 %4")
                 .arg(sharpness, 0, 'f', 2)
                 .arg(gradient, 0, 'f', 2)
                 .arg(gradientMinimum, 0, 'f', 2)
                 .arg(flags);
  }
};

TEST_F(SeriesLoadingTest, ImportStepsRunInOrderAsTheOptionsSelectThem) {
  StepRecorder recorder;
  SetImportStepsSeam(&recorder);
  // An empty series is enough, because the recorder takes over the steps that would need pictures.
  CExposureSeries series;
  CExposure single;
  LoadingOptions on = AllStepsOff();
  on.AlignmentGroupBox = true;
  on.AlignmentDisplacementCheckBox = true;
  on.AlignmentRotateCheckBox = false;
  on.AlignmentZoomCheckBox = true;
  on.AlignmentDetailCheckBox = false;
  on.AlignmentMicroDetailsCheckBox = true;
  // Arrives at the step as 0.2 + 0.6 x 0.25 = 0.35.
  on.AlignmentSearchRadiusSlider = 0.25f;  // below one half: 0.2 + 0.6 x
  on.AlignmentAccuracySlider = 0.75f;      // kept
  on.AlignmentAutoCropCheckBox = false;
  on.AlignmentReduceArtifactsComboBox = 3;
  on.AlignmentAlignGeneticCheckBox = true;
  on.OptimizeGroupBox = true;
  on.OptimizeExposureCheckBox = true;
  on.DeGhostGroupBox = true;
  on.DeGhostSlider = 0.5f;
  on.DeGhostGradientSlider = 0.25f;
  on.DeGhostGradientMinimumSlider = 0.75f;
  on.DeGhostGradientFlags = 129;
  // Keeps the groups switched on but takes away each correction inside them; rotation and detail
  // are off in `on` already. It shows that a group alone does not start the alignment or the
  // optimization, while the deghosting needs no more than its group.
  LoadingOptions noCorrections = on;
  noCorrections.AlignmentDisplacementCheckBox = noCorrections.AlignmentZoomCheckBox =
      noCorrections.AlignmentMicroDetailsCheckBox = false;
  noCorrections.OptimizeExposureCheckBox = false;
  struct Case {
    const char *name;
    LoadingOptions options;
    CExposure *exposure;
    QStringList expected;
  };
  // The last placeholder stays open for whether a single exposure was handed over. The group 10101
  // stands for shift, zoom and micro details on, rotation and detail off.
  const QString align = QStringLiteral("align 2 10101 0.350 0.750 0 3 1 %1");
  // The weights are applied even with everything off, and always first. Deghosting compares
  // pictures with each other, so it falls away when the steps run for one exposure.
  const Case cases[] = {
      {"all off", AllStepsOff(), nullptr, {"weights"}},
      {"all on",
       on,
       nullptr,
       {"weights", align.arg(0), "optimize", "synthetic", "deghost 0.50 0.25 0.75 129"}},
      {"one exposure: no deghosting", on, &single, {"weights", align.arg(1), "optimize", "synthetic"}},
      {"groups on without corrections", noCorrections, nullptr, {"weights", "synthetic", "deghost 0.50 0.25 0.75 129"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    recorder.calls.clear();
    const LoadingOptionsScope scope(c.options);
    series.RunImportSteps(c.exposure);
    EXPECT_EQ(recorder.calls, c.expected);
  }
}

}  // namespace

TEST_F(SeriesLoadingTest, APngBombIsRefusedBeforeItIsDecoded) {
  // A machine with 4 GB free: 225 and 529 megapixels pass the picture limit
  // and the check of the decoded bitmap alone, but not the whole load (the
  // exposure, two synthetic ones and the merge).
  SetLoadMemoryStatusOverride(16384.0f, 4096.0f);
  // Read before the first picture is written, so that the growth over both sizes is measured
  // against it.
  const long before = peakResidentKb();
  for (const int side : {15000, 23000}) {
    SCOPED_TRACE(side);
    const QString path = file(QStringLiteral("bomb%1.png").arg(side));
    {
      QFile out(path);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      // An all-black picture compresses to almost nothing: the file stays below 2 MB although its
      // header announces hundreds of megapixels.
      out.write(TestSupport::BlackPng(side, side));
    }
    EXPECT_LT(QFileInfo(path).size(), 2 << 20);
    posted.clear();
    QList<SLoadEntry> entries = entriesOf({path});
    CExposureSeries series;
    series.LoadExposures(entries);
    EXPECT_TRUE(series.Exposures.isEmpty());
    // One arg call replaces every %1, so the side goes into the file name and into both numbers of
    // the size.
    const QString refusal = QStringLiteral("2|2|bomb%1.png: Bild mit %1 x %1 Pixeln braucht als Belichtungsreihe ").arg(side);
    // Exactly one message may name the refusal; a second one would mean that the picture was taken
    // up again after it had been turned down.
    EXPECT_EQ(messages().filter(refusal).size(), 1) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(messages().filter(QStringLiteral("verfügbar sind 4096 MB")).size(), 1);
  }
  // The limit is 1 GB, written in kilobytes. Decoded at 3 bytes a pixel, the larger picture alone
  // would take 1513.5 MB and go beyond it.
  EXPECT_LT(peakResidentKb() - before, 1024 * 1024) << "the refused picture must not be decoded";
}

TEST_F(SeriesLoadingTest, ASinglePictureIsWeighedWithItsSyntheticExposures) {
  // 6000 x 4000 (24 MP) as one picture: its bitmap and three exposures.
  const float first = LoadSinglePictureNeedMB(6000, 4000, 24, 6000, 4000, true);
  const float later = LoadSinglePictureNeedMB(6000, 4000, 24, 6000, 4000, false);
  // The bitmap as it is decoded, 3 bytes a pixel: about 68.7 MB.
  const float bitmap = 6000.0f * 4000.0f * 3.0f / 1048576.0f;
  EXPECT_NEAR(first, bitmap + LoadMemoryNeedMB(3, 6000, 4000), 0.5f);
  EXPECT_NEAR(later, bitmap + LoadMemoryNeedMB(1, 6000, 4000), 0.5f);
  // At a quarter of the size the exposures shrink, the decoded bitmap not.
  EXPECT_NEAR(LoadSinglePictureNeedMB(6000, 4000, 24, 3000, 2000, true), bitmap + LoadMemoryNeedMB(3, 3000, 2000),
              0.5f);
  // A picture without a size needs nothing, not even a fixed basic amount.
  EXPECT_EQ(LoadSinglePictureNeedMB(0, 0, 0, 0, 0, true), 0.0f);
}

TEST_F(SeriesLoadingTest, AnAutomaticSeriesIsWeighedForMemoryDiskAndLoadBeforeItIsMade) {
  // 23000 x 23000 decoded to 24 bits: 1513.5 MB; as RGB48 3027.0 MB. The
  // bitmap beside two working buffers weighs less than the two buffers and
  // the 16-bit bitmap a file is encoded from.
  const SAutomaticSeriesNeed bomb = AutomaticSeriesNeed(23000, 23000, 24, 5, 100.0);
  const double rgb48 = 23000.0 * 23000.0 * 6.0 / 1048576.0;
  // Two working buffers and the 16-bit bitmap make 3 x 3027.0 = 9081 MB. The decoded bitmap beside
  // the two buffers would be 1513.5 + 6054 = 7567.5 MB, and the larger of the two moments counts.
  EXPECT_NEAR(bomb.makeMB, 3.0 * rgb48, 1.0);
  EXPECT_NEAR(bomb.diskMB, 5.0 * rgb48, 10.0);
  EXPECT_NEAR(bomb.loadMB, LoadMemoryNeedMB(5, 23000, 23000), 1.0f);
  // A 96-bit float picture: its decoded bitmap beside two buffers weighs most.
  const SAutomaticSeriesNeed deep = AutomaticSeriesNeed(1000, 1000, 96, 3, 100.0);
  // At 12 bytes a pixel the decoded bitmap is as large as two RGB48 buffers, so with the two
  // working buffers it comes to four, about 22.9 MB.
  EXPECT_NEAR(deep.makeMB, 4.0 * 1000.0 * 1000.0 * 6.0 / 1048576.0, 0.1);
  // The loading scale shrinks the load, never what is made and written.
  const SAutomaticSeriesNeed quarter = AutomaticSeriesNeed(23000, 23000, 24, 5, 25.0);
  EXPECT_NEAR(quarter.makeMB, bomb.makeMB, 0.01);
  // A quarter of the area means half of each side, so the load is weighed at 11500 x 11500.
  EXPECT_NEAR(quarter.loadMB, LoadMemoryNeedMB(5, 11500, 11500), 1.0f);
  EXPECT_EQ(AutomaticSeriesNeed(0, 23000, 24, 5, 100.0).makeMB, 0.0);

  // 24 MP, seven exposures.
  const SAutomaticSeriesNeed photo = AutomaticSeriesNeed(6000, 4000, 24, 7, 100.0);
  struct Case {
    const char *name;
    SAutomaticSeriesNeed need;
    int count;
    float available;
    double diskFree;
    EAutomaticSeriesVerdict verdict;
  };
  // Making the series comes before loading it. The bomb needs 9081 MB to be made, so 8000 MB end
  // it there; with 16000 MB it needs about 15135 MB on the disk. The second and the third case
  // differ in the disk alone, so a full disk refuses the series before the load is asked about. A
  // disk figure of -1 means unknown and does not refuse anything.
  const Case cases[] = {
      {"529 MP, 8 GB free: cannot be made", bomb, 5, 8000.0f, 1.0e6, EAutomaticSeriesVerdict::eTooLargeForMemory},
      {"529 MP, 16 GB free, 10 GB disk", bomb, 5, 16000.0f, 10000.0, EAutomaticSeriesVerdict::eTooLargeForDisk},
      {"529 MP, 16 GB free, room on disk: asked", bomb, 5, 16000.0f, 1.0e6, EAutomaticSeriesVerdict::eAskAboutLoad},
      {"529 MP, 64 GB free", bomb, 5, 64000.0f, 1.0e6, EAutomaticSeriesVerdict::eFits},
      {"24 MP, 16 GB free", photo, 7, 16000.0f, 1.0e6, EAutomaticSeriesVerdict::eFits},
      {"24 MP, disk unknown", photo, 7, 16000.0f, -1.0, EAutomaticSeriesVerdict::eFits},
      {"24 MP, 100 MB disk", photo, 7, 16000.0f, 100.0, EAutomaticSeriesVerdict::eTooLargeForDisk},
      // Never less than 1 GB counts as free, as for a single picture.
      {"24 MP, memory figure 0", photo, 7, 0.0f, 1.0e6, EAutomaticSeriesVerdict::eAskAboutLoad},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WeighAutomaticSeries(c.need, c.count, c.available, c.diskFree), c.verdict);
  }
}

TEST_F(SeriesLoadingTest, ASoundNineteenFrameSeriesOfTwentyFourMegapixelsAsksNothingWithEnoughMemory) {
  // Nineteen is the most a series takes, so this is the largest load of 24-megapixel pictures that
  // can come up.
  const float need = LoadMemoryNeedMB(19, 6000, 4000);
  EXPECT_LT(need, 8000.0f);
  EXPECT_EQ(LoadMemorySkip(19, need, 16000.0f).skip, 0);
  EXPECT_GE(LoadMemorySkip(19, need, need / 2.0f).skip, 1);
}

TEST_F(SeriesLoadingTest, TheDiskFigureComesFromTheDiskUnlessATestGivesIt) {
  // None of these folders exists, and still a figure has to come back, because the target folder
  // may be created only after the check.
  const double own = LoadDiskFreeMB(QDir::homePath() + QStringLiteral("/not/yet/there"));
  EXPECT_GT(own, 0.0);
  SetLoadDiskFreeOverride(123.0);
  EXPECT_EQ(LoadDiskFreeMB(QDir::homePath()), 123.0);
  // A negative figure withdraws the override. TearDown does not do this, so it must happen here.
  // The empty path then gives -1, which the weighing reads as an unknown disk.
  SetLoadDiskFreeOverride(-1.0);
  EXPECT_EQ(LoadDiskFreeMB(QString()), -1.0);
}

TEST_F(SeriesLoadingTest, AnAnswerGivenBeforeTheLoadStandsForTheQuestion) {
  int asked = 0;
  SetLoadMemoryQuestion([&asked] {
    ++asked;
    return static_cast<int>(eLOAD_SHRINK);
  });
  {
    // The answer holds as long as this object lives and is not used up by the first question.
    // After the block the installed question is asked again.
    const GivenLoadMemoryAnswer given(eLOAD_THIN_OUT);
    EXPECT_EQ(AskLoadMemoryQuestion(), eLOAD_THIN_OUT);
    EXPECT_EQ(AskLoadMemoryQuestion(), eLOAD_THIN_OUT);
  }
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(AskLoadMemoryQuestion(), eLOAD_SHRINK);
  EXPECT_EQ(asked, 1);
  SetLoadMemoryQuestion(nullptr);
}

namespace {

// A 12 x 9 picture with metadata as a camera photo holds it: EXIF tags,
// one of them 64 KB, and a comment.
FIBITMAP *pictureWithMetadata() {
  // The caller owns the picture. The metadata are numerous and partly large, so that copying them
  // takes many allocations that can be made to fail.
  FIBITMAP *bitmap = MakeGreyBitmap(12, 9, 90);
  // FreeImage_SetMetadata stores its own copy of the tag, so the tag made here has to be deleted
  // again. Type, count and length are set before the value, since FreeImage_SetTagValue copies as
  // many bytes as they say.
  const auto put = [bitmap](FREE_IMAGE_MDMODEL model, const char *key, const QByteArray &value) {
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_UNDEFINED);
    FreeImage_SetTagCount(tag, static_cast<DWORD>(value.size()));
    FreeImage_SetTagLength(tag, static_cast<DWORD>(value.size()));
    FreeImage_SetTagValue(tag, value.constData());
    FreeImage_SetMetadata(model, bitmap, key, tag);
    FreeImage_DeleteTag(tag);
  };
  // Forty values of 100 bytes make 4,000 bytes. The key points into a temporary QByteArray, which
  // lives until the call of `put` has ended.
  for (int i = 0; i < 40; ++i)
    put(FIMD_EXIF_EXIF, QByteArray("PrivateTagWithALongName").append(QByteArray::number(i)).constData(),
        QByteArray(100, char(i)));
  put(FIMD_EXIF_MAKERNOTE, "MakerNoteOfTheCamera", QByteArray(64 << 10, 'n'));
  put(FIMD_COMMENTS, "Comment", "Strand");
  return bitmap;
}

// Runs `step(k)` for k from 0 until a run gets through without a failed
// allocation (in growing strides); the step makes its allocations fail from
// the k-th on around the call it tests (TestSupport::FailingNew).
template <typename Step>
int everyAllocationFailing(Step step) {
  int runs = 0;
  // The first runs go through each allocation, k = 0 to 6, then the gaps widen: 8, 10, 12, 15, 18,
  // 22. Thousands of allocations are covered in a few dozen runs, and the upper bound ends the
  // loop even if the failures never stop.
  for (int k = 0; k < 200000; k += 1 + k / 6) {
    step(k);
    ++runs;
    // Asked after the step has returned, so each step has to use the failing switch itself. The
    // run that gets through is counted too, which is why the callers expect more runs than
    // failures.
    if (!TestSupport::OperatorNewFailed()) break;
  }
  return runs;
}

}  // namespace

// FreeImage's copies of the metadata throw when the memory runs out (a JPEG
// whose tags claimed gigabytes ended the program in the scaling): wherever an
// allocation of the scaling fails, the bitmap is released and the cause
// names what the scaled bitmap and its metadata take; once every allocation
// is had, the scaled bitmap keeps the metadata whole.
TEST_F(SeriesLoadingTest, AScalingThatRunsOutOfMemoryReleasesTheBitmapAndSaysWhy) {
  SetLoadMemoryStatusOverride(24000.0f, 1234.0f);
  int refusals = 0;
  FIBITMAP *last = nullptr;
  const int runs = everyAllocationFailing([&](int k) {
    FIBITMAP *picture = pictureWithMetadata();
    QString failure;
    FIBITMAP *scaled = nullptr;
    {
      // FreeImage's scaling is not safe against a throwing allocation: what
      // it had made of the copy (the bitmap, the tags cloned so far) stays
      // behind when its metadata copy throws. That is the library's; the
      // leak check looks at the program's own blocks only.
      const LeakCheckPaused paused;
      // Constructed after the picture, so that only the tested call meets failing allocations. It
      // is destroyed before `paused`, so allocation works again by the time the leak check counts
      // again.
      const TestSupport::FailingNew failing(k);
      scaled = CExposureSeries::RescaleBitmap(picture, -1.0f, 700, 600, &failure);
    }
    // On a failure RescaleBitmap has already released the picture, so there is nothing to unload
    // here.
    if (!scaled) {
      // The pixels take 1,260,000 bytes and the tag values about 69,500, together 1298 whole KB of
      // 1024 bytes.
      ++refusals;
      // 700 x 600 x 3 bytes, 4,000 + 65,536 + 7 bytes of values.
      EXPECT_TRUE(failure.startsWith(QStringLiteral("nicht genug Arbeitsspeicher: gebraucht werden 1298 KB, ")))
          << failure.toStdString();
      return;
    }
    EXPECT_TRUE(failure.isEmpty());
    // Several runs could succeed, so the previous result is released and just the latest one is
    // kept for the checks below.
    if (last) FreeImage_Unload(last);
    last = scaled;
  });
  // The two checks belong together: at least one allocation did fail, and at least one run came
  // through, so neither branch above stayed unused.
  EXPECT_GT(refusals, 0);
  EXPECT_GT(runs, refusals);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(last), 700u);
  EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, last), 40u);
  EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAKERNOTE, last), 1u);
  EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_COMMENTS, last), 1u);
  FreeImage_Unload(last);
}

// A picture turned by its EXIF orientation: wherever an allocation fails in
// the turn or the copy of its metadata, the turn throws and the caller keeps
// its picture whole (the size and the metadata as they were), so that it can
// name the cause and release it; once every allocation is had, the picture
// comes out turned.
TEST_F(SeriesLoadingTest, ATurnThatRunsOutOfMemoryLeavesThePictureItWasGiven) {
  int failures = 0;
  const int runs = everyAllocationFailing([&](int k) {
    FIBITMAP *picture = pictureWithMetadata();
    FITAG *tag = FreeImage_CreateTag();
    // In EXIF the orientation 6 asks for a quarter turn, so the 12 x 9 picture has to come out 9
    // pixels wide.
    const WORD turned = 6;
    FreeImage_SetTagKey(tag, "Orientation");
    // 0x0112 is the number of the orientation tag in the EXIF standard.
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, 2);
    FreeImage_SetTagValue(tag, &turned);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, picture, "Orientation", tag);
    FreeImage_DeleteTag(tag);
    FIBITMAP *out = nullptr;
    bool threw = false;
    {
      // What FreeImage's turn had made when it throws is the library's (see
      // the scaling above).
      const LeakCheckPaused paused;
      const TestSupport::FailingNew failing(k);
      try {
        out = applyExifOrientation(picture, true);
      } catch (const std::bad_alloc &) {
        threw = true;
      }
    }
    // Unlike the scaling, the turn does not take the picture when it fails. It has to be whole,
    // still marked with orientation 6, and the caller unloads it.
    if (threw) {
      ++failures;
      EXPECT_EQ(FreeImage_GetWidth(picture), 12u);
      EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, picture), 40u);
      EXPECT_EQ(exifOrientation(picture), 6);
      FreeImage_Unload(picture);
      return;
    }
    // The assertion returns from the lambda, not from the test, so the outer loop and the counts
    // after it still run.
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(out), 9u);
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, out), 40u);
    // The mark is set back to 1, so that the turned picture is not turned a second time by whoever
    // reads its metadata next.
    EXPECT_EQ(exifOrientation(out), 1);
    FreeImage_Unload(out);
  });
  EXPECT_GT(failures, 0);
  EXPECT_GT(runs, failures);
}

// Wherever an allocation fails while a decoded picture is taken into the
// series (its exposure, its preparation, the texts about it), the picture
// is left out with the cause and the series stays as it was; once every
// allocation is had, the picture is taken. (Qt's own objects, a loader
// thread among them, are not made to survive such a failure: the switch
// stays off around the decoding.)
TEST_F(SeriesLoadingTest, AnExposureRunningOutOfMemoryAnywhereIsLeftOutWithItsCause) {
  SetLoadMemoryStatusOverride(24000.0f, 1234.0f);
  const QString path = greyFiles(1, 520, 500).first();
  int refusals = 0;
  const int runs = everyAllocationFailing([&](int k) {
    SCOPED_TRACE(k);
    posted.clear();
    // A new series for each run, so that no exposure from an earlier run can hide a refusal.
    CExposureSeries series;
    FIBITMAP *bitmap = freeImageLoad(FIF_PNG, path, 0);
    ASSERT_NE(bitmap, nullptr);
    {
      const TestSupport::FailingNew failing(k);
      // The entry hands the bitmap over. The test does not unload it in either outcome, so a
      // refused bitmap has to be released by the series.
      series.AddExposure(SLoadEntry{path, bitmap, -1.0f});
    }
    if (!TestSupport::OperatorNewFailed()) {
      EXPECT_EQ(series.Exposures.size(), 1);
      return;
    }
    // Such a run counts among the runs but not among the refusals.
    if (!series.Exposures.isEmpty()) return;  // a failure the exposure's own steps answered
    ++refusals;
    // Named with the figures where the failure was caught, or by the
    // exposure's own check of its planes.
    static const QRegularExpression cause(QStringLiteral(
        "^[12]\\|2\\|grey00\\.png: (Datei konnte nicht gelesen werden \\(nicht genug Arbeitsspeicher: (gebraucht "
        "werden \\d+ KB, )?frei sind 1234 MB\\)|Es steht nicht genug Arbeitsspeicher zur Verfügung\\.)$"));
    // Looks for at least one fitting message instead of comparing the whole list, because the
    // place of the failure decides which of the two texts appears. The 1234 MB come from the
    // override at the top of the test.
    EXPECT_FALSE(messages().filter(cause).isEmpty()) << messages().join('\n').toStdString();
  });
  EXPECT_GT(refusals, 0);
  EXPECT_GT(runs, refusals);
}
