// The batch run's thread: its progress texts, result names that never
// replace a file, the order and end of a run, a stop between two series,
// series that fail to load, real runs over generated brackets in both modes,
// and that the run reads no window while it works.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/slots.h"
#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/post_processing.h"
#include "model/hosts/merge_hosts.h"
#include "model/hosts/panel_hosts.h"
#include "model/image_io.h"
#include "model/loading_options.h"
#include "modules/batch/batch_process_thread.h"
#include "model/result_writer.h"
#include "model/series_float_fusion.h"
#include "services/global_options.h"
#include "services/progress.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/interior_bracket.h"
#include "tests/support/fixtures/series_files.h"

namespace {

// The rest shown is the time spent divided by the finished series, times the series left, cut to
// whole seconds. With 1 of 2 done after 59900 ms this gives 59 seconds. The wording also changes
// between singular and plural.
TEST(BatchProgressText, FinishedCountAndRemainingTime) {
  struct Case {
    int k, a;
    double spentMs;
    const char *text;
  };
  // Two rows have no estimate: 999 ms is less than one whole second, and 3/3 has no series left to
  // wait for.
  const Case cases[] = {
      // 7 remaining series at 125000 / 7 ms each: 2 min 5 s.
      {3, 10, 125000.0 * 3.0 / 7.0, "3/10 abgeschlossen - geschätze Restzeit: 2 Minuten 5 Sekunden"},
      {1, 2, 61000.0, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde"},
      {1, 2, 59900.0, "1/2 abgeschlossen - geschätze Restzeit: 59 Sekunden"},
      {1, 2, 999.0, "1/2 abgeschlossen"},
      // Three series of 60 s: after the first exactly 2 minutes, with the trailing blank.
      {1, 3, 60000.0, "1/3 abgeschlossen - geschätze Restzeit: 2 Minuten "},
      {3, 3, 180000.0, "3/3 abgeschlossen"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BatchProgressText(c.k, c.a, c.spentMs), QString::fromUtf8(c.text));
  }
}

TEST(BatchResultNames, NeverAnExistingFile) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  // ASSERT_TRUE leaves just the lambda when a file can't be created. The test itself runs on, and
  // the name checks below then fail.
  auto touch = [&folder](const char *name) {
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  };
  // A free name is used as it is. A number is added on a clash, starting at _0, so with T.jpg and
  // T_0.jpg taken the next result is T_1.jpg.
  EXPECT_EQ(BatchFreeResultPath(folder, "T", ".jpg"), folder + "/T.jpg");
  touch("T.jpg");
  touch("T_0.jpg");
  EXPECT_EQ(BatchFreeResultPath(folder, "T", ".jpg"), folder + "/T_1.jpg");
  // ".tif32" is stored as ".tif": an existing T.tif counts.
  touch("T.tif");
  // The returned path keeps the requested extension .tif32 although the clash was found with
  // T.tif. The .tiff request below is a different name on disk and stays unnumbered.
  EXPECT_EQ(BatchFreeResultPath(folder, "T", ".tif32"), folder + "/T_0.tif32");
  EXPECT_EQ(BatchFreeResultPath(folder, "T", ".tiff"), folder + "/T.tiff");
}

TEST(BatchResultNames, TitleStaysInsideTheTargetFolder) {
  struct Case {
    const char *title;
    const char *safe;
  };
  // What counts is the part after the last slash or backslash. From it control characters and
  // leading dots go, and a double dot shrinks to one. If nothing is left, as with ".." or "/", the
  // title becomes HDR.
  const Case cases[] = {
      {"IMG_0001_jpg", "IMG_0001_jpg"}, {"../../etc/passwd", "passwd"}, {"a\\..\\b", "b"},
      {"..", "HDR"},                    {"", "HDR"},                    {"x..y", "x.y"},
      {"tab\there", "tabhere"},          {"/", "HDR"},                   {".hidden", "hidden"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(BatchSafeTitle(QString::fromUtf8(c.title)), QString::fromUtf8(c.safe));
  }
}

// A widget stand-in that notes the threads it is asked on.
class ThreadNotes {
 public:
  // Const, because the panel getters that call it are const. The lock is needed since the GUI
  // thread and the batch thread may both arrive here.
  void note() const {
    QMutexLocker lock(&m_Mutex);
    m_Threads.insert(QThread::currentThread());
  }
  // False as well when no thread was noted, so a test using this also proves that the object was
  // asked at least once.
  bool onlyOn(QThread *thread) const {
    QMutexLocker lock(&m_Mutex);
    return m_Threads.size() == 1 && *m_Threads.begin() == thread;
  }

 private:
  mutable QMutex m_Mutex;
  mutable std::set<QThread *> m_Threads;
};

// One object serves four interfaces, so a single set of notes covers whichever of them a run asks.
// The answers are plain fixed values, and the calls that would change a window do no more than
// leave a note.
class NotingPanels : public ExposurePanelHost, public OptionsWindowHost, public MergePanelReader, public IFinishingPanel {
 public:
  ThreadNotes notes;
  // The comma operator notes the thread first and then yields the value on its right. The getters
  // below use the same form.
  int masterMode() const override { return notes.note(), 2; }
  int weightPresetIndex() const override { return notes.note(), 0; }
  bool luminanceAuto() const override { return notes.note(), false; }
  void applyLuminanceWeights() override { notes.note(); }
  bool luminanceSliderWeights(float *r, float *g, float *b) const override {
    notes.note();
    *r = 0.3f, *g = 0.59f, *b = 0.11f;
    return true;
  }
  void readMergePanel(SMergeSettings &) const override { notes.note(); }
  SFilmSettings filmSettings() const override { return notes.note(), SFilmSettings(); }
  bool filmTypeValues(int, SFilmTypeValues *) const override { return notes.note(), false; }
  SOptimizerSettings optimizerSettings() const override { return notes.note(), SOptimizerSettings(); }
  void reportOptimizerValue(EOptimizerStep, float) override { notes.note(); }
  SVirtualDetailSettings virtualDetailSettings() const override { return notes.note(), SVirtualDetailSettings(); }
  SGrainSettings grainSettings() const override { return notes.note(), SGrainSettings(); }
  bool focusPeakingOn() const override { return notes.note(), false; }
  float focusPeakingSensitivity() const override { return notes.note(), 0.0f; }
  void refreshFocusPeakingPreview() override { notes.note(); }
  bool scaViewOn() const override { return notes.note(), false; }
};

// Shared ground for the runs: it records what the run posts, builds jobs and brackets, and holds
// separate folders for sources and results. Tests call job() and then run(), which blocks until
// the thread has ended, so the recorded lists can be read afterwards without a lock.
class BatchProcessThreadTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    progress = std::make_unique<HDRProgressThread>(1, 0);
    // Opens the step whose key the slot below filters on. Messages with another key are dropped
    // there.
    ProgressBeginStep(11);
    // The direct connection runs the slot in the thread that emits, so no event loop is needed
    // while the test waits. That is also why the slot takes the mutex.
    QObject::connect(
        progress.get(), &HDRProgressThread::sendMessage, progress.get(),
        [this](const SMessage &m, f32) {
          QMutexLocker lock(&mutex);
          if (m.key != 11) return;
          // A message without text is a bare progress value. One with text is kept as type and
          // text, so "1|1/1 abgeschlossen" is a message of type 1.
          if (m.text.isEmpty())
            values.push_back(m.progress);
          else
            texts << QStringLiteral("%1|%2").arg(m.type).arg(m.text);
        },
        Qt::DirectConnection);
    LoadingOptions o;
    o.AlignmentGroupBox = false;
    o.DeGhostGroupBox = false;
    o.OptimizeGroupBox = false;
    o.DenoiseGroupBox = false;
    loading = std::make_unique<LoadingOptionsScope>(o);
  }
  // The progress object must still exist when ProgressFinish receives its pointer, so it is
  // destroyed after that call. The base fixture is taken down last, in reverse order of SetUp.
  void TearDown() override {
    loading.reset();
    ProgressFinish(progress.get());
    progress.reset();
    EngineFixture::TearDown();
  }

  // The settings are taken first and the fields set afterwards, so the values the tests rely on
  // hold whatever that call stored in them.
  SBatchJob job(const QVector<SBatchJobEntry> &entries, const QString &extension, bool hdr32) {
    SBatchJob j;
    TakeBatchJobSettings(j, nullptr, 0);
    j.entries = entries;
    j.targetFolder = target.path();
    j.extension = extension;
    j.hdr32 = hdr32;
    j.operatorKernel = QStringLiteral("MP_calcPixelHDRaverage");
    // The job holds the address of the flag, so a stop set in the middle of a run reaches it. The
    // fixture outlives the thread because run() waits.
    j.stop = &stop;
    return j;
  }

  // Runs the job; returns the list indexes in the order they were signalled.
  QList<quint32> run(SBatchJob j, std::function<void(quint32)> onSignal = {}) {
    HDRBatchProcessThread thread(std::move(j));
    QList<quint32> signalled;
    // The calling thread is blocked in wait() below, so a queued signal would not arrive before
    // the return. The direct connection fills the list from the emitting thread instead.
    QObject::connect(
        &thread, &HDRBatchProcessThread::removeBatchExposure, &thread,
        [&](quint32 i) {
          signalled << i;
          // Calling an empty std::function would throw, and the callback is optional.
          if (onSignal) onSignal(i);
        },
        Qt::DirectConnection);
    thread.start();
    // The thread must have ended before the list is returned, since the slot writes to this local
    // by reference.
    thread.wait();
    return signalled;
  }

  // Writes three JPEG exposures of 520 x 500 and lists them as one series. The name serves for
  // both the files and the title. A test may change the title afterwards, and the files stay
  // apart.
  SBatchJobEntry bracket(const QString &name, bool active, uint32_t seed) {
    TestSupport::SeriesRequest request;
    request.width = 520;
    request.height = 500;
    request.count = 3;
    request.seed = seed;
    const QStringList paths = TestSupport::WriteSeriesFiles(request, TestSupport::FileKind::kJpeg8, source.path(), name);
    SBatchJobEntry entry;
    entry.active = active;
    entry.title = name;
    for (const QString &p : paths) entry.files.append(SLoadEntry{p, nullptr, -1.0f});
    return entry;
  }

  // Sorted by name, so the result can be compared with a literal list whatever order the files
  // were written in.
  QStringList written() const {
    return QDir(target.path()).entryList(QDir::Files, QDir::Name);
  }

  std::unique_ptr<HDRProgressThread> progress;
  std::unique_ptr<LoadingOptionsScope> loading;
  QMutex mutex;
  QStringList texts;
  std::vector<float> values;
  // Atomic, because it may be set from a slot in one thread while the batch thread reads it.
  std::atomic<bool> stop{false};
  QTemporaryDir source{QDir::home().filePath(QStringLiteral("batch-src-XXXXXX"))};
  QTemporaryDir target{QDir::home().filePath(QStringLiteral("batch-dst-XXXXXX"))};
};

TEST_F(BatchProcessThreadTest, InactiveEntriesAreSignalledFromLastToFirstAndNothingIsWritten) {
  // Default entries stay inactive, which is the case under test.
  QVector<SBatchJobEntry> entries(4);
  const QList<quint32> signalled = run(job(entries, QStringLiteral(".jpg"), false));
  EXPECT_EQ(signalled, (QList<quint32>{3, 2, 1, 0}));
  EXPECT_TRUE(texts.isEmpty());
  ASSERT_EQ(values.size(), 4u);
  // Skipped entries still move the bar: with four entries each one adds a quarter, from 0.25 after
  // the first to 1.0 after the last.
  EXPECT_FLOAT_EQ(values[0], 0.25f);
  EXPECT_FLOAT_EQ(values.back(), 1.0f);
  EXPECT_TRUE(written().isEmpty());
}

TEST_F(BatchProcessThreadTest, ASeriesThatFailsToLoadPostsOnlyTheLoadWarning) {
  for (const bool hdr32 : {false, true}) {
    SCOPED_TRACE(hdr32);
    // Both passes share the fixture's list, so texts of the first mode would otherwise satisfy the
    // checks of the second.
    texts.clear();
    SBatchJobEntry missing;
    missing.active = true;
    missing.title = QStringLiteral("gone");
    missing.files.append(SLoadEntry{source.filePath(QStringLiteral("missing.jpg")), nullptr, -1.0f});
    const QList<quint32> signalled =
        run(job({missing}, hdr32 ? QStringLiteral(".exr") : QStringLiteral(".jpg"), hdr32));
    EXPECT_EQ(signalled, QList<quint32>{0});
    EXPECT_TRUE(texts.contains(QStringLiteral("1|Belichtungsreihe konnte nicht geladen werden.")));
    EXPECT_FALSE(texts.contains(QStringLiteral("2|Zu wenig Arbeitsspeicher")));
    // The failed series counts as finished, so the run still ends at 1/1.
    EXPECT_EQ(texts.last(), QStringLiteral("1|1/1 abgeschlossen"));
    EXPECT_TRUE(written().isEmpty());
  }
}

TEST_F(BatchProcessThreadTest, AStopFinishesTheSeriesInHandOnly) {
  QVector<SBatchJobEntry> entries;
  for (int i = 0; i < 3; ++i) {
    SBatchJobEntry e;
    e.active = true;
    e.title = QStringLiteral("s%1").arg(i);
    // The files don't exist. Loading fails quickly, and the test is about the order of work, not
    // about results.
    e.files.append(SLoadEntry{source.filePath(QStringLiteral("none%1.jpg").arg(i)), nullptr, -1.0f});
    entries.append(e);
  }
  // The stop comes while the last entry (the first one worked) is in hand.
  QObject::connect(
      progress.get(), &HDRProgressThread::sendMessage, progress.get(),
      [this](const SMessage &m, f32) {
        // Entries are worked from the last to the first, so this text first appears for index 2.
        // The flag is then set while that series is in hand, and indexes 1 and 0 are not begun.
        if (m.text.startsWith(QStringLiteral("HDR Berechnung"))) stop = true;
      },
      Qt::DirectConnection);
  const QList<quint32> signalled = run(job(entries, QStringLiteral(".jpg"), false));
  EXPECT_EQ(signalled, QList<quint32>{2});
  // The total stays 3 after the stop, and the series in hand is counted although it could not be
  // loaded.
  EXPECT_TRUE(texts.contains(QStringLiteral("1|1/3 abgeschlossen")));
}

TEST_F(BatchProcessThreadTest, NormalBatchWritesBesideExistingFilesAndNeverOverwrites) {
  // T.jpg and T_0.jpg exist: the series goes to T_1.jpg, a second series of
  // the same title to T_2.jpg.
  for (const char *name : {"T.jpg", "T_0.jpg"}) {
    QFile file(target.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
  }
  // Each bracket gets its own name, so its source files don't overwrite another's. The common
  // title that makes the results clash is set afterwards.
  SBatchJobEntry first = bracket(QStringLiteral("a"), true, 3);
  SBatchJobEntry second = bracket(QStringLiteral("b"), true, 4);
  SBatchJobEntry skipped = bracket(QStringLiteral("c"), false, 5);
  first.title = second.title = skipped.title = QStringLiteral("T");
  // Because the list is worked backwards, T_1.jpg comes from the entry named second and T_2.jpg
  // from first.
  const QList<quint32> signalled = run(job({first, skipped, second}, QStringLiteral(".jpg"), false));
  EXPECT_EQ(signalled, (QList<quint32>{2, 1, 0}));
  EXPECT_EQ(written(), (QStringList{"T.jpg", "T_0.jpg", "T_1.jpg", "T_2.jpg"}));
  for (const char *name : {"T.jpg", "T_0.jpg"}) {
    QFile file(target.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep"));
  }
  FIBITMAP *result = freeImageLoad(FIF_JPEG, target.filePath(QStringLiteral("T_1.jpg")), 0);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(result), 520u);
  EXPECT_EQ(FreeImage_GetHeight(result), 500u);
  FreeImage_Unload(result);
  EXPECT_TRUE(texts.contains(QStringLiteral("0|Speichere T_1.jpg")));
  EXPECT_TRUE(texts.contains(QStringLiteral("0|Post Processing: T")));
  // The text counts active series alone, so it ends at 2/2 although three entries were signalled.
  EXPECT_EQ(texts.last().left(20), QStringLiteral("1|2/2 abgeschlossen"));
}

TEST_F(BatchProcessThreadTest, HdrBatchWritesFloatFilesInEveryFormatWithoutOverwriting) {
  struct Case {
    const char *extension;
    const char *stored;
    FREE_IMAGE_FORMAT format;
  };
  // Just a file with the same stored extension forces a number: H.exr moves the EXR result to
  // H_0.exr and leaves H.hdr free. For .tif32 the file on disk ends in .tif.
  const Case cases[] = {{".hdr", "H.hdr", FIF_HDR},
                        {".exr", "H_0.exr", FIF_EXR},  // an H.exr is there already
                        {".pfm", "H.pfm", FIF_PFM},
                        {".tif32", "H.tif", FIF_TIFF}};
  QFile existing(target.filePath(QStringLiteral("H.exr")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("keep");
  existing.close();
  SBatchJobEntry entry = bracket(QStringLiteral("h"), true, 7);
  entry.title = QStringLiteral("H");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.extension);
    run(job({entry}, QString::fromLatin1(c.extension), true));
    const QString path = target.filePath(QString::fromLatin1(c.stored));
    ASSERT_TRUE(QFile::exists(path));
    FIBITMAP *result = freeImageLoad(c.format, path, 0);
    ASSERT_NE(result, nullptr);
    // Three float channels per pixel prove that the values were not reduced to 8 bits on the way.
    EXPECT_EQ(FreeImage_GetImageType(result), FIT_RGBF);
    EXPECT_EQ(FreeImage_GetWidth(result), 520u);
    FreeImage_Unload(result);
  }
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), QByteArray("keep"));
}

// The 32-bit batch writes what the main window's 32-bit save writes: the
// scene-linear radiance of the series, the lamp and the window above the
// reference's white, the shadows in proportion. An interior bracket (five
// JPEGs, -2 .. +2 EV, more than 2500:1) goes through the batch and through
// the main window's path (the series loaded with the same options, its
// radiance written as EXR); read back, every region agrees within 1 % and
// with the scene within 5 %.
TEST_F(BatchProcessThreadTest, HdrBatchWritesTheSameRadianceAsTheMainWindowsSave) {
  const TestSupport::InteriorScene scene(TestSupport::InteriorRequest{});
  SBatchJobEntry entry;
  entry.active = true;
  entry.title = QStringLiteral("interior");
  for (int shot = 0; shot < scene.request().count; ++shot) {
    const QString path = source.filePath(QStringLiteral("interior_%1.jpg").arg(shot));
    ASSERT_TRUE(TestSupport::WriteExposureFile(scene.render(shot, 8), true, QFile::encodeName(path).toStdString()));
    entry.files.append(SLoadEntry{path, nullptr, -1.0f});
  }
  run(job({entry}, QStringLiteral(".exr"), true));
  const QString batchPath = target.filePath(QStringLiteral("interior.exr"));
  ASSERT_TRUE(QFile::exists(batchPath)) << texts.join(QLatin1Char('\n')).toStdString();

  // The main window's save of the same series.
  CGlobalOptions::instance()->previewMode = false;
  CExposureSeries series;
  // The same merge kernel as in job(). With another one the two files could differ for reasons
  // unrelated to how they are saved.
  series.MergeKernel = QStringLiteral("MP_calcPixelHDRaverage");
  VecSExp files = entry.files;
  series.LoadExposures(files);
  ASSERT_EQ(series.Exposures.size(), 5);
  const QString mainPath = target.filePath(QStringLiteral("main.exr"));
  // Allocated after loading, because the size is taken from the loaded series.
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, series.Width, series.Height);
  ASSERT_NE(bitmap, nullptr);
  const bool merged = SeriesRadianceIntoFloatBitmap(series, false, bitmap);
  // A failed merge skips the writing, so one flag covers both steps. Inside this test the local
  // name hides the fixture's written().
  const bool written = merged && WriteHdrBitmap(mainPath, bitmap, {});
  FreeImage_Unload(bitmap);
  // The bitmap is freed and the global flag set to true before the assertion below, which leaves
  // the test at once on failure.
  CGlobalOptions::instance()->previewMode = true;
  ASSERT_TRUE(written);

  FIBITMAP *fromBatch = freeImageLoad(FIF_EXR, batchPath, 0);
  FIBITMAP *fromMain = freeImageLoad(FIF_EXR, mainPath, 0);
  ASSERT_NE(fromBatch, nullptr);
  ASSERT_NE(fromMain, nullptr);
  EXPECT_EQ(FreeImage_GetImageType(fromBatch), FIT_RGBF);
  // Averages the green channel over a region, leaving out 4 pixels on each side so that blurred
  // edges don't count. A region must therefore be larger than 8 pixels both ways, or the count is
  // zero.
  const auto mean = [&](FIBITMAP *b, const TestSupport::InteriorRegion &r) {
    double sum = 0.0;
    long n = 0;
    for (int y = r.top + 4; y < r.bottom - 4; ++y) {
      const auto *line = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(b, scene.request().height - 1 - y));
      for (int x = r.left + 4; x < r.right - 4; ++x, ++n) sum += line[x].green;
    }
    return sum / static_cast<double>(n);
  };
  const auto &regions = scene.regions();
  const double wallBatch = mean(fromBatch, regions[0]), wallMain = mean(fromMain, regions[0]);
  for (const TestSupport::InteriorRegion &r : regions) {
    SCOPED_TRACE(r.name);
    // Compares absolute values: a common scale factor between the two files would fail here.
    EXPECT_NEAR(mean(fromBatch, r) / mean(fromMain, r), 1.0, 0.01);
    // The scene's light has its own unit, so both sides are taken relative to the first region.
    // One lit 50 times as strongly must come out between 47.5 and 52.5 times as bright.
    EXPECT_NEAR((mean(fromBatch, r) / wallBatch) / (r.light / regions[0].light), 1.0, 0.05);
  }
  EXPECT_NEAR(wallBatch / wallMain, 1.0, 0.01);
  FreeImage_Unload(fromBatch);
  FreeImage_Unload(fromMain);
}

TEST_F(BatchProcessThreadTest, TheRunReadsNoWindowOffTheGuiThread) {
  NotingPanels panels;
  SetExposurePanelHost(&panels);
  SetOptionsWindowHost(&panels);
  SetMergePanelReader(&panels);
  // This setter hands back the panel it replaces, which is put in place again after the run. The
  // other three are set to null.
  IFinishingPanel *previous = PP_SetFinishingPanel(&panels);
  LoadingOptions asked;
  asked.AlignmentGroupBox = false;
  asked.DeGhostGroupBox = false;
  ThreadNotes loadingNotes;
  // Loading options have their own notes, so a stray question about them can be told from one to
  // the panels.
  SetLoadingOptionsProvider([&]() {
    loadingNotes.note();
    return asked;
  });
  // The job is taken here, on the GUI thread; then one series runs through
  // load, merge, the finishing stages and the writer.
  loading.reset();
  // Here the panels and the provider are expected to be asked, since onlyOn needs at least one
  // note. A question during the run would add a second thread and fail the test.
  SBatchJob j = job({bracket(QStringLiteral("w"), true, 9)}, QStringLiteral(".png"), false);
  run(std::move(j));
  // The lambda and the panels are locals of this test, so they must be unregistered before it
  // returns, or the registered pointers would dangle.
  SetLoadingOptionsProvider(nullptr);
  PP_SetFinishingPanel(previous);
  SetMergePanelReader(nullptr);
  SetOptionsWindowHost(nullptr);
  SetExposurePanelHost(nullptr);
  EXPECT_EQ(written(), QStringList{"w.png"});
  EXPECT_TRUE(panels.notes.onlyOn(QCoreApplication::instance()->thread()));
  EXPECT_TRUE(loadingNotes.onlyOn(QCoreApplication::instance()->thread()));
}

}  // namespace

TEST_F(BatchProcessThreadTest, TheLogNamesTheOperatorsASeriesCouldNotApply) {
  MP_UI_ReleaseAIBuffer(37);
  SBatchJob j = job({bracket(QStringLiteral("S"), true, 6)}, QStringLiteral(".jpg"), false);
  // Intensity 0.6, a flat strength curve at 1, layer at 100 %.
  SPostProcessingOperator denoise;
  denoise.Kernel = QStringLiteral("MP_calcPixelAIDenoise");
  // The hash is computed from the kernel name, so the name has to be set first.
  denoise.uiKernelHash = CPostProcessing::kernelHash(denoise.Kernel);
  denoise.name = QStringLiteral("AI Denoise");
  denoise.bActive = true;
  denoise.pfValues.resize(4);
  denoise.pfValues[0].fValues[0] = 0.6f;
  // Six curve points stored as x and y pairs: k = 3 puts x = 0.6 in slot 6 and y = 1 in slot 7.
  for (int k = 0; k < 6; ++k) {
    denoise.pfValues[1].fValues[2 * k] = 0.2f * static_cast<float>(k);
    denoise.pfValues[1].fValues[2 * k + 1] = 1.0f;
  }
  denoise.pfValues[2].fValues[1] = 100.0f;
  // Replaces the stack after the job was taken, so this run has exactly one operator.
  j.operatorStack.m_vOperators = {denoise};
  run(std::move(j));
  // The series is still written, and the log says what it lacks.
  EXPECT_EQ(written(), QStringList{QStringLiteral("S.jpg")});
  // The message has type 1 and joins the series title, the operator's name and the reason. It
  // depends on the model file being absent where the test runs.
  EXPECT_TRUE(texts.contains(QStringLiteral("1|S: Nicht angewendet: AI Denoise (Modelldatei FX/Denoise.ai fehlt)")))
      << texts.join(QLatin1Char('\n')).toStdString();
}
