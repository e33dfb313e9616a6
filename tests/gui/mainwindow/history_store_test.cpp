// The image history: entries and previews, numbering, validity, duplicates,
// limits, clearing, readers and reopening.

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QImage>

#include <string>

#include "engine/engine.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/project_queries.h"
#include "model/exposure_series.h"
#include "modules/viewers/history_entry.h"
#include "modules/viewers/history_view.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"

using namespace ProjectTest;

namespace {

// Creates missing parent folders first, and WriteOnly empties a file that already exists. The
// ASSERT leaves only this helper, so a caller carries on after a failure.
void touch(const QString &path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The path helpers ask the window for its own names, so entries written by hand land where the
// window looks for them.
class HistoryFixture : public ProjectFixture {
 protected:
  QString history() const { return window->historyFolderPath(); }
  QString entry(unsigned n) const { return window->historyEntryFilePath(n); }
  QString preview(unsigned n) const { return window->historyPreviewFilePath(n); }
  // An entry file written by hand.
  void writeEntry(unsigned n, bool project, const QString &projectPath, int family = 0) {
    // QSettings writes its values out when it is destroyed, so the entry is on disk by the time
    // this function returns.
    QSettings e(entry(n), QSettings::IniFormat);
    e.setValue("IsProject", project);
    if (project) e.setValue("ProjectPath", projectPath);
    e.setValue("ProductFamily", family);
    if (!project) e.setValue("Images", 0);
  }
};

}  // namespace

TEST(HistoryPreview, SizeKeepsAboutFiftyThousandPixels) {
  // Both sides are divided by s = sqrt(w * h / 50000) and cut to whole pixels. For 6000 x 4000, s
  // = sqrt(480) = 21.9, giving 273.9 and 182.6, so 273 x 182. Small pictures grow: 100 x 50 has s
  // = 0.316 and becomes 316 x 158. A zero side gives 0 x 0, not a division by zero.
  const struct {
    int w, h, pw, ph;
  } cases[] = {{500, 500, 223, 223}, {6000, 4000, 273, 182}, {250, 200, 250, 200}, {100, 50, 316, 158}, {0, 10, 0, 0}};
  for (const auto &c : cases) {
    // Starting at -1 shows that the function sets both outputs even for the empty picture, where 0
    // is expected.
    int pw = -1, ph = -1;
    HDRMainWindow::historyPreviewSize(c.w, c.h, pw, ph);
    EXPECT_EQ(pw, c.pw) << c.w << "x" << c.h;
    EXPECT_EQ(ph, c.ph) << c.w << "x" << c.h;
  }
}

TEST_F(HistoryFixture, FirstEntryHasNumberOneAndAPreview) {
  AddSeries();
  // Both lists of the viewer placed (on the empty history).
  HDRHistoryView *view = window->m_pHistoryView;
  // Filtering gives both lists a position of zero or more. Without that, the negative position
  // checked at the end could have been there before the entry was added.
  view->filterEntryLists();
  ASSERT_GE(view->mode(false).current, 0.0);
  ASSERT_GE(view->mode(true).current, 0.0);
  ASSERT_TRUE(window->addHistoryEntry(false));
  EXPECT_TRUE(QFileInfo(history() + QStringLiteral("hist_000000001.ini")).isFile());
  EXPECT_TRUE(QFileInfo(history() + QStringLiteral("image_000000001.png")).isFile());
  EXPECT_EQ(QSettings(history() + QStringLiteral("index.ini"), QSettings::IniFormat).value("Index").toInt(), 1);
  // The preview of the 125 x 125 preview-size result: s = 125 / sqrt(50000).
  const QImage picture(preview(1));
  EXPECT_EQ(picture.size(), QSize(223, 223));
  const QSettings e(entry(1), QSettings::IniFormat);
  EXPECT_FALSE(e.value("IsProject").toBool());
  EXPECT_EQ(e.value("Images").toInt(), 3);
  EXPECT_EQ(e.value("ImagePath_00000").toString(), scratch(QStringLiteral("shot0.tif")));
  EXPECT_EQ(e.value("CameraData").toString(), QStringLiteral("Unknown"));
  // The entry records the full width of 500, although its preview was made from the smaller 125 x
  // 125 result.
  EXPECT_EQ(e.value("Width").toInt(), 500);
  EXPECT_EQ(e.value("ProductFamily").toInt(), 0);
  EXPECT_EQ(e.value("NumberOfDay").toLongLong(), QDate::currentDate().toJulianDay());
  // The viewer's image list goes to the newest entry at its next filtering;
  // the project list stays where it was.
  EXPECT_LT(view->mode(false).current, 0.0);
  // The argument false adds an image entry, so only the image list (mode false) loses its
  // position.
  EXPECT_GE(view->mode(true).current, 0.0);
}

TEST_F(HistoryFixture, PostProcessingModeTakesThePipelinesResult) {
  CExposureSeries *series = AddSeries();
  window->updateDockWidgets(3);
  // Three 16-bit channels per pixel, all at full white. A red value of 0xFF in the saved preview
  // then shows that it was taken from this buffer and not from the merged series.
  std::vector<unsigned short> processed(static_cast<size_t>(series->WidthPrev) * series->HeightPrev * 3, 0xFFFF);
  ASSERT_TRUE(CPostProcessing::SetSourceImage(processed.data(), series->WidthPrev, series->HeightPrev,
                                              series->WidthPrev, series->HeightPrev, false));
  ASSERT_TRUE(window->addHistoryEntry(false));
  const QImage picture(preview(1));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(qRed(picture.pixel(10, 10)), 0xFF);
  // No pipeline result yet: the entry is written without a preview.
  CPostProcessing::ReleaseBuffers();
  // Another path makes the image list differ from that of entry 1, so the second entry does not
  // count as a duplicate of the first.
  series->Exposures.at(0)->FilePath = scratch(QStringLiteral("other.tif"));
  touch(scratch(QStringLiteral("other.tif")));
  ASSERT_TRUE(window->addHistoryEntry(false));
  EXPECT_TRUE(QFileInfo(entry(2)).isFile());
  EXPECT_FALSE(QFileInfo::exists(preview(2)));
}

TEST_F(HistoryFixture, SavingTheSameProjectTwiceLeavesOneEntryAndNoOrphanPreview) {
  AddSeries();
  AnswerFileDialog(scratch(QStringLiteral("twice")));
  window->saveProjectAs();
  // The path is known from the save before, so this records the same project again as entry 2. The
  // older duplicate goes together with its preview, and its number is not given out again.
  window->saveProject();
  EXPECT_FALSE(QFileInfo::exists(entry(1)));
  EXPECT_FALSE(QFileInfo::exists(preview(1)));
  EXPECT_TRUE(QFileInfo(entry(2)).isFile());
  EXPECT_TRUE(QFileInfo(preview(2)).isFile());
  EXPECT_EQ(QSettings(entry(2), QSettings::IniFormat).value("ProjectPath").toString(),
            scratch(QStringLiteral("twice.lmvProject")));
  QStringList projects, images;
  window->CreateHistoryLists(&projects, &images, true, true, false);
  EXPECT_EQ(projects, QStringList{entry(2)});
  EXPECT_TRUE(images.isEmpty());

  // Loading the same images twice leaves one image entry; another order two.
  window->addHistoryEntry(false);
  // The numbering goes on from the project entries: the first image entry is 3, and this identical
  // one becomes 4 and replaces it. The swapped order below counts as different and becomes 5
  // beside it.
  window->addHistoryEntry(false);
  window->m_pCurrentSeries->SwapExposures(0, 2);
  window->addHistoryEntry(false);
  projects.clear();
  images.clear();
  window->CreateHistoryLists(&projects, &images, true, true, false);
  EXPECT_EQ(images, (QStringList{entry(4), entry(5)}));
  EXPECT_FALSE(QFileInfo::exists(preview(3)));
}

// Fills the history to its limit by hand, then adds one entry through the window. Both files of
// the entry with the lowest number have to go, while entry 2 stays.
TEST_F(HistoryFixture, HundredAndFirstProjectEntryRemovesTheOldest) {
  for (unsigned n = 1; n <= 100; ++n) {
    const QString path = scratch(QStringLiteral("p%1.lmvProject").arg(n));
    // The project file has to exist, as an entry whose project is gone is not listed as valid.
    // Each entry also has its own path, so that the limit and not the duplicate rule removes entry
    // 1.
    touch(path);
    writeEntry(n, true, path);
    touch(preview(n));
  }
  // Entries written by hand do not move the index. Setting it to 100 makes the next entry number
  // 101 instead of 1, which is already taken.
  window->writeHistoryIndex(100);
  const QString latest = scratch(QStringLiteral("latest.lmvProject"));
  touch(latest);
  window->setProjectPath(latest);
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(window->addHistoryEntry(true));
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Project entries found: 101 - 100 allowed"), std::string::npos) << log;
  EXPECT_NE(log.find("Remove: " + entry(1).toStdString()), std::string::npos);
  EXPECT_NE(log.find("Remove: " + preview(1).toStdString()), std::string::npos);
  EXPECT_FALSE(QFileInfo::exists(entry(1)));
  EXPECT_FALSE(QFileInfo::exists(preview(1)));
  EXPECT_TRUE(QFileInfo::exists(entry(2)));
  EXPECT_TRUE(QFileInfo::exists(entry(101)));
  EXPECT_EQ(window->readHistoryIndex(), 101u);
}

// Entries 1 and 4 are valid; each of the others breaks one rule. Listing skips those without
// deleting them, unlike duplicates and entries over the limit, which are removed.
TEST_F(HistoryFixture, OnlyValidEntriesOfThisProgramAreListed) {
  const QString project = scratch(QStringLiteral("real.lmvProject"));
  touch(project);
  writeEntry(1, true, project);
  writeEntry(2, true, project, 1);                               // another program's
  writeEntry(3, true, scratch(QStringLiteral("gone.lmvProject")));  // file vanished
  writeEntry(4, false, QString());                               // no images: valid
  {
    QSettings e(entry(5), QSettings::IniFormat);
    e.setValue("IsProject", false);
    e.setValue("ProductFamily", 0);
    e.setValue("Images", 2);
    e.setValue("ImagePath_00000", project);  // the second key is missing
  }
  {
    // No image path is stored at all, so the reader must not trust the count and build a list of
    // two billion paths.
    QSettings e(entry(6), QSettings::IniFormat);  // absurd count
    e.setValue("IsProject", false);
    e.setValue("ProductFamily", 0);
    e.setValue("Images", 2000000000);
  }
  // This fits an unsigned 32-bit number but not a signed one, and trying every number up to it
  // would take billions of file lookups.
  window->writeHistoryIndex(4000000000u);  // damaged index: only present files are read
  QStringList projects, images;
  window->CreateHistoryLists(&projects, &images, true, true, true);
  EXPECT_EQ(projects, QStringList{entry(1)});
  EXPECT_EQ(images, QStringList{entry(4)});
  // The list still holds entry 1 from the call before. With the first flag false it must stay at
  // one entry, and a null image list must be accepted although the second flag is true.
  window->CreateHistoryLists(&projects, nullptr, false, true, false);
  EXPECT_EQ(projects.size(), 1);
  // Invalid entries are left on disk.
  for (unsigned n : {2u, 3u, 5u, 6u}) EXPECT_TRUE(QFileInfo::exists(entry(n))) << n;
  // Another program's entry is never opened.
  window->openHistoryEntry(entry(2));
  EXPECT_NE(window->projectPath(), project);
}

TEST_F(HistoryFixture, ReadersGiveTheirDefaultsForMissingKeys) {
  QSettings(entry(1), QSettings::IniFormat).setValue("IsProject", false);
  // The result is the bare separator and not an empty string, so isEmpty() does not tell that the
  // date is missing.
  EXPECT_EQ(HistoryEntryDateTime(entry(1)), QStringLiteral(", "));
  // A missing count reads as 1 here, while the path reader below returns an empty list for the
  // same entry.
  EXPECT_EQ(HistoryEntryImageCount(entry(1)), 1);
  // The default is far above a present-day Julian day number, which is about 2.46 million, so a
  // missing day does not look like an old one.
  EXPECT_EQ(HistoryEntryDayNumber(entry(1)), 134217727u);
  EXPECT_TRUE(HistoryEntryCameraData(entry(1)).isEmpty());
  EXPECT_EQ(HistoryEntryWidth(entry(1)), -1);
  EXPECT_EQ(HistoryEntryHeight(entry(1)), -1);
  EXPECT_TRUE(HistoryEntryProjectPath(entry(1)).isEmpty());
  EXPECT_TRUE(HistoryImagePaths(entry(1)).isEmpty());
  {
    QSettings e(entry(1), QSettings::IniFormat);
    e.setValue("Images", 2);
    e.setValue("ImagePath_00001", QStringLiteral("/b.tif"));
  }
  // A missing path within the count keeps its place as an empty string, so /b.tif stays at index
  // 1.
  EXPECT_EQ(HistoryImagePaths(entry(1)), (QStringList{QString(), QStringLiteral("/b.tif")}));
  EXPECT_FALSE(window->isHistoryEntryProject(7));
  // An entry file alone does not create an index; without one the last number reads as 0 and the
  // next entry gets 1.
  EXPECT_EQ(window->readHistoryIndex(), 0u);
}

TEST_F(HistoryFixture, ClearingRestartsTheNumbering) {
  AddSeries();
  window->addHistoryEntry(false);
  // Without the swap the second entry would be a duplicate and replace the first, leaving only one
  // to clear.
  window->m_pCurrentSeries->SwapExposures(0, 1);
  window->addHistoryEntry(false);
  ASSERT_EQ(window->readHistoryIndex(), 2u);
  window->clearHistory();
  // The index file lies in the same folder and goes too, which is why the next entry is number 1
  // again.
  EXPECT_TRUE(QDir(history()).entryList(QDir::Files).isEmpty());
  window->addHistoryEntry(false);
  EXPECT_TRUE(QFileInfo(entry(1)).isFile());
  EXPECT_EQ(window->readHistoryIndex(), 1u);
}

TEST_F(HistoryFixture, BatchModeAndReopeningWriteNoEntry) {
  AddSeries();
  MP_UI_SetBatchMode(1);
  // An EXPECT and not an ASSERT: the test goes on after a failure and still reaches the line that
  // switches the batch mode off.
  EXPECT_FALSE(window->addHistoryEntry(false));
  MP_UI_SetBatchMode(0);
  EXPECT_FALSE(QFileInfo::exists(entry(1)));

  ASSERT_TRUE(window->addHistoryEntry(false));
  // The entry's files are loaded again as a series (real pictures now).
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(TestSupport::WriteGreyPng(scratch(QStringLiteral("shot%1.tif").arg(i)), 500, 500, 40 + 60 * i));
  window->saveProjectAct->setEnabled(false);
  window->openHistoryEntry(entry(1));
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  QStringList loaded;
  for (const CExposure *e : window->m_pCurrentSeries->Exposures) loaded << e->GetFilePath();
  EXPECT_EQ(loaded, (QStringList{scratch(QStringLiteral("shot0.tif")), scratch(QStringLiteral("shot1.tif")),
                                 scratch(QStringLiteral("shot2.tif"))}));
  // Recording is off while the entry loads, otherwise the same images would be added again as
  // entry 2. The check below makes sure that it is switched on again afterwards.
  EXPECT_EQ(window->readHistoryIndex(), 1u);
  EXPECT_EQ(MP_UI_GetHistoryRecording(), 1);

  // A project entry opens its project; opening adds no entry either.
  const QString project = scratch(QStringLiteral("reopen.lmvProject"));
  window->setProjectPath(project);
  // Writing the project file directly adds no history entry, unlike saveProject(). The next call
  // therefore makes the only project entry, number 2.
  ASSERT_TRUE(window->writeProjectFile());
  ASSERT_TRUE(window->addHistoryEntry(true));
  window->openHistoryEntry(entry(2));
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->projectPath(), project);
  EXPECT_EQ(window->readHistoryIndex(), 2u);
}

// One exposure is left out by its flag and two by the text in their file names, whatever stands
// before it or which number follows. With all three skipped, an entry with 0 images is still
// written, and it is listed as valid.
TEST_F(HistoryFixture, SyntheticAndAutomaticExposuresAreNotRecorded) {
  CExposureSeries *series = AddSeries();
  series->Exposures.at(0)->Synthetic = true;
  series->Exposures.at(1)->FilePath = scratch(QStringLiteral("x Automatic exposure 1.tif"));
  series->Exposures.at(2)->FilePath = scratch(QStringLiteral("y Automatic exposure 2.tif"));
  ASSERT_TRUE(window->addHistoryEntry(false));
  EXPECT_EQ(QSettings(entry(1), QSettings::IniFormat).value("Images").toInt(), 0);
  QStringList images;
  window->CreateHistoryLists(nullptr, &images, false, true, false);
  EXPECT_EQ(images, QStringList{entry(1)});
}
