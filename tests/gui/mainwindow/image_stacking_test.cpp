// The image stacking run through the main window: the reuse, kind and file
// questions with the stacking options file, the sharpness check with its
// report and limit question, the save loop with the stored format and the
// returned path, and a failed write that must not count as a result.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMessageBox>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/settings.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "services/helper_services.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/scoped_environment.h"

using MainWindowTest::RunRecordingModals;

namespace {

// Blocks of 8 x 8 pixels with scattered levels; `soft` spreads every level
// change over four pixels.
uint16_t Blocks(int x, int y) {
  // The hash is taken modulo 7, so a block has one of seven levels from 13107 to 13107 + 6 * 6553
  // = 52425, which fits 16 bits. The block at x 0, y 0 hashes to 0 and gets 13107; its right
  // neighbour has 73856093 % 7 = 3 and gets 32766.
  const unsigned hash = static_cast<unsigned>(x / 8) * 73856093u ^ static_cast<unsigned>(y / 8) * 19349663u;
  return static_cast<uint16_t>(13107 + (hash % 7) * 6553);
}
// Mean of the 4 x 4 samples from two before to one after the pixel. At x 8, y 4 the columns 6 and
// 7 lie in the first block (13107) and 8 and 9 in the second (32766), which gives 22936 instead of
// a hard edge.
uint16_t SoftBlocks(int x, int y) {
  int sum = 0;
  // Coordinates are clamped at 0 only: Blocks has a value for every larger one, so the right and
  // bottom edges need no limit.
  for (int dy = -2; dy < 2; ++dy)
    for (int dx = -2; dx < 2; ++dx) sum += Blocks(std::max(0, x + dx), std::max(0, y + dy));
  return static_cast<uint16_t>(sum / 16);
}

// Runs the stacking without real file dialogs. Both dialogs are replaced by hooks that answer from
// `chosen` and `saveAnswers` and record what they were asked, while the message boxes stay real
// and are answered by button text. A test fills the answers first, runs, then compares the
// records.
class ImageStackingRunTest : public ProjectTest::ProjectFixture {
 protected:
  // Settings left on disk would add the reuse question or change the proposed save filter, so both
  // files go before each test.
  void SetUp() override {
    ProjectFixture::SetUp();
    QFile::remove(optionsPath());
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini"));
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    // Stands in for the open dialog: hands back `chosen` unchanged and counts the call.
    SetImageFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &, bool) {
      ++fileDialogs;
      SImageFileChoice choice;
      choice.files = chosen;
      return choice;
    });
    // Stands in for the save dialog. It samples the luminance weights while the run is still in
    // progress, then takes the next prepared answer; once the queue is empty it returns an empty
    // path, which means cancelled.
    SetResultFileDialog([this](QWidget *, const QString &, const QString &start, const QString &,
                               const QString &selected) {
      float r = 0, g = 0, b = 0;
      MP_UI_GetLuminanceWeights(&r, &g, &b);
      weightsWhileSaving << r << g << b;
      saveStarts << start;
      saveFilters << selected;
      return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    });
  }
  // The hooks capture this fixture, so they are taken out before it ends; a later call would reach
  // a destroyed object.
  void TearDown() override {
    SetImageFileDialog(nullptr);
    SetResultFileDialog(nullptr);
    // Later tests of the process start without stored stacking settings.
    QFile::remove(optionsPath());
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("Stacking_log.txt"));
    ProjectFixture::TearDown();
  }
  static QString optionsPath() { return Helper::UserDataFolder() + QStringLiteral("laststackingoptions.ini"); }
  // Truncates, so nothing of the previous case survives; an empty text leaves an empty file. The
  // ASSERT needs a void function and on failure leaves just this helper, not the calling test.
  static void writeOptions(const QByteArray &text) {
    QDir().mkpath(Helper::UserDataFolder());
    QFile file(optionsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  // Gives the file as sorted "key=value" strings, so a test compares keys and values at once and
  // independently of their order. A missing or empty file gives an empty list.
  static QStringList storedKeys() {
    const QSettings options(optionsPath(), QSettings::IniFormat);
    QStringList keys;
    for (const QString &key : options.allKeys()) keys << key + QLatin1Char('=') + options.value(key).toString();
    keys.sort();
    return keys;
  }
  // Runs the stacking; every message box is answered by the button its text
  // maps to and its text is recorded.
  QString run(const QMap<QString, QString> &answers) {
    QString result;
    // The handler runs while stackImageSequence is still waiting in a box, so `result` is set only
    // after the last question has been answered.
    RunRecordingModals([&] { result = window->stackImageSequence(); },
                       [&](QWidget *dialog) {
                         auto *box = qobject_cast<QMessageBox *>(dialog);
                         if (box == nullptr) return;
                         asked << box->text();
                         // Text and buttons of the limit question are copied before the click,
                         // because the click ends the box.
                         if (box->text() == QStringLiteral("Schärfegrenze festlegen")) {
                           limitText = box->informativeText();
                           for (QAbstractButton *button : box->buttons()) limitButtons << button->text();
                         }
                         // A box text without an entry in `answers` passes an empty button text.
                         // The case that reuses a stored kind relies on this for its save
                         // question.
                         MainWindowTest::ClickButton(answers.value(box->text()))(dialog);
                       });
    return result;
  }

  // `asked`, `saveStarts` and `saveFilters` are records in order of appearance; `saveAnswers` is a
  // queue that the save hook empties from the front.
  QStringList chosen, asked, saveAnswers, saveStarts, saveFilters;
  // Three values for each save dialog, in the order red, green, blue.
  QList<float> weightsWhileSaving;
  QString limitText;
  QStringList limitButtons;
  int fileDialogs = 0;
  float weights[3] = {};
};

// The box texts serve as keys for the answers and are compared whole, so a changed wording in the
// window has to be changed here too.
const QString kReuse = QStringLiteral("Letzte Einstellungen verwenden");
const QString kKind = QStringLiteral("Bildsequenz stapeln");
const QString kCheck = QStringLiteral("Schärfe-Prüfung berechnen?");
const QString kLimit = QStringLiteral("Schärfegrenze festlegen");
const QString kAgain = QStringLiteral("Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?");
// After a save that failed: the question offers to try again.
const QString kRetry =
    QStringLiteral("Das Stacking Ergebnis wurde nicht gespeichert. Möchten Sie es erneut speichern?");

TEST_F(ImageStackingRunTest, QuestionsAndTheOptionsFile) {
  struct Case {
    const char *name;
    QByteArray stored;
    QMap<QString, QString> answers;
    // Holds the questions up to the file choice. The loop adds the one that follows it: the
    // sharpness check or the offer to save again.
    QStringList asked;
    // In the sorted "key=value" form of storedKeys.
    QStringList keysAfter;
    int fileDialogs;
  };
  const Case cases[] = {
      {"only a scale factor: reuse still asks the kind",
       "scalefactor=2\n",
       {{kReuse, "Letzte Einstellungen"}, {kKind, "Abbrechen"}},
       {kReuse, kKind},
       {"scalefactor=2"},
       0},
      {"nothing stored: no reuse question", "", {{kKind, "Abbrechen"}}, {kKind}, {}, 0},
      {"new settings clear the file", "darkflatlightmode=2\nsigmaclip=1\n",
       {{kReuse, "Neue Einstellungen"}, {kKind, "Abbrechen"}}, {kReuse, kKind}, {}, 0},
      {"cancel at the reuse question keeps the file", "darkflatlightmode=3\n",
       {{kReuse, "Abbrechen"}}, {kReuse}, {"darkflatlightmode=3"}, 0},
      {"a stored kind 0 is reused", "darkflatlightmode=0\n",
       {{kReuse, "Letzte Einstellungen"}}, {kReuse}, {"darkflatlightmode=0"}, 1},
      {"light frames ask for the check, cancel keeps the kind", "",
       {{kKind, "Lightframes"}, {kCheck, "Abbrechen"}}, {kKind}, {"darkflatlightmode=4"}, 1},
  };
  // One small frame serves all cases; those cancelled before the file choice never ask for it.
  chosen = QStringList{scratch(QStringLiteral("a.png"))};
  ASSERT_TRUE(TestSupport::WriteGreyPng(chosen[0], 20, 20, 40));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeOptions(c.stored);
    asked.clear();
    fileDialogs = 0;
    saveAnswers.clear();
    // No case ends with a saved file: each is cancelled at a question or gets an empty path from
    // the save hook, so the returned path is empty.
    EXPECT_EQ(run(c.answers), QString());
    // The check question comes after the file choice.
    QStringList expected = c.asked;
    if (c.answers.contains(kCheck)) expected << kCheck;
    // A file choice without a sharpness check leads on to stacking and saving. With kind 0 reused,
    // the full order is reuse question, file dialog, save dialog, offer to save again.
    if (c.fileDialogs == 1 && !c.answers.contains(kCheck)) expected << kAgain;
    EXPECT_EQ(asked, expected);
    // For the light frames the kind is written before the check question, so cancelling there
    // still leaves darkflatlightmode=4.
    EXPECT_EQ(storedKeys(), c.keysAfter);
    EXPECT_EQ(fileDialogs, c.fileDialogs);
  }
}

TEST_F(ImageStackingRunTest, BiasFramesAreSavedInSeveralFormats) {
  chosen = QStringList{scratch(QStringLiteral("stk00.png")), scratch(QStringLiteral("stk01.png")),
                       scratch(QStringLiteral("notes.txt"))};
  ASSERT_TRUE(TestSupport::WriteGreyPng(chosen[1], 40, 30, 31));
  ASSERT_TRUE(TestSupport::WriteGreyPng(chosen[0], 40, 30, 20));
  QFile text(chosen[2]);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("x");
  text.close();
  // Values clearly different from one third, so the checks below can tell the run's weights from
  // the restored ones.
  MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
  // One answer for each round: a 16-bit TIFF, an upper-case extension, a cancelled dialog, a
  // folder that does not exist and the extension tif32.
  saveAnswers = {scratch(QStringLiteral("out.tiff")), scratch(QStringLiteral("out.TIF")), QString(),
                 scratch(QStringLiteral("missing/out.bmp")), scratch(QStringLiteral("out.tif32"))};
  int round = 0;
  QMap<QString, QString> answers{{kKind, QStringLiteral("Biasframes")}};
  QString result;
  QStringList questions;
  RunRecordingModals([&] { result = window->stackImageSequence(); },
                     [&](QWidget *dialog) {
                       auto *box = qobject_cast<QMessageBox *>(dialog);
                       if (box == nullptr) return;
                       if (box->text() == kAgain || box->text() == kRetry) {
                         questions << box->text();
                         // Answers "Ja" four times and "Nein" the fifth time, whichever of the two
                         // questions is shown, so the save dialog opens five times.
                         MainWindowTest::ClickButton(++round < 5 ? QStringLiteral("Ja") : QStringLiteral("Nein"))(box);
                       } else {
                         MainWindowTest::ClickButton(answers.value(box->text()))(box);
                       }
                     });
  // The save into a missing folder is never taken for one that worked.
  EXPECT_EQ(questions, (QStringList{kAgain, kAgain, kAgain, kRetry, kAgain}));
  // The extension comes back in lower case, and neither the cancelled nor the failed round
  // replaces the path with an empty one.
  EXPECT_EQ(result, scratch(QStringLiteral("out.tif")));
  // The proposal: first frame, frame count and kind word.
  ASSERT_EQ(saveStarts.size(), 5);
  // Two frames count, so the name is the first plus 1; had the text file been counted it would say
  // plus 2.
  EXPECT_TRUE(saveStarts[0].endsWith(QStringLiteral("/stk00_plus_1_Masterbias"))) << saveStarts[0].toStdString();
  // Each entry is the filter its dialog opened with, so a change shows one round later: out.TIF is
  // the second answer and the third dialog starts with 8-bit. The cancelled and the failed round
  // leave the filter as it was.
  EXPECT_EQ(saveFilters, (QStringList{"TIFF 16-Bit (*.tiff)", "TIFF 16-Bit (*.tiff)", "TIF 8-Bit (*.tif)",
                                      "TIF 8-Bit (*.tif)", "TIF 8-Bit (*.tif)"}));
  const QSettings formats(Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat);
  EXPECT_EQ(formats.value(QStringLiteral("lastSavedStackFormat")).toInt(), 5);
  // One third each while the run goes on, the old weights afterwards.
  for (float w : weightsWhileSaving) EXPECT_FLOAT_EQ(w, 1.0f / 3.0f);
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_FLOAT_EQ(r, 0.2f);
  EXPECT_FLOAT_EQ(g, 0.7f);
  EXPECT_FLOAT_EQ(b, 0.1f);
  // The 16-bit file holds the mean of the two frames, the text file took no part.
  const QByteArray name = QFile::encodeName(scratch(QStringLiteral("out.tiff")));
  FIBITMAP *saved = FreeImage_Load(FIF_TIFF, name.constData(), 0);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(FreeImage_GetImageType(saved), FIT_RGB16);
  // Both frames are a uniform grey, so any pixel will do: 20 * 256 = 5120 and 31 * 256 = 7936 have
  // the mean 6528.
  const auto *pixel = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(saved, 0));
  // 8-bit samples count as their value x 256.
  EXPECT_EQ(pixel->green, (20 * 256 + 31 * 256) / 2);
  FreeImage_Unload(saved);
  EXPECT_TRUE(QFile::exists(scratch(QStringLiteral("out.tif"))));
  // The tif32 in the answer does not become the extension of a file on disk.
  EXPECT_FALSE(QFile::exists(scratch(QStringLiteral("out.tif32"))));
}

TEST_F(ImageStackingRunTest, AFailedWriteIsNoResultAndTheWindowOffersNothing) {
  chosen = QStringList{scratch(QStringLiteral("a.png"))};
  ASSERT_TRUE(TestSupport::WriteGreyPng(chosen[0], 20, 20, 40));
  saveAnswers = {scratch(QStringLiteral("no/such/folder/out.tiff"))};
  QStringList boxes;
  // Goes through the window's own command instead of stackImageSequence, because the offer to load
  // the result comes after the stacking. Window and test share a thread, so the call returns when
  // the command is finished.
  RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), "loadAndStackImages"); },
                     [&](QWidget *dialog) {
                       // Records window titles here, not box texts; the checks below look for
                       // titles.
                       boxes << dialog->windowTitle();
                       auto *box = qobject_cast<QMessageBox *>(dialog);
                       if (box != nullptr && box->text() == kKind)
                         MainWindowTest::ClickButton(QStringLiteral("Darkframes"))(box);
                       else
                         MainWindowTest::ClickButton(QStringLiteral("Nein"))(dialog);
                     });
  EXPECT_FALSE(boxes.contains(QStringLiteral("Gestapeltes Bild einladen")));
  EXPECT_TRUE(boxes.contains(QStringLiteral("Erneut speichern?")));
  // "Nein" to the retry question ends the loop, so no second save dialog opens.
  EXPECT_EQ(saveStarts.size(), 1);
}

// The stacking's temporary folder lives with the run: after a run from the
// menu, and after the window has closed, nothing of the stacking is left in
// the system's temporary folder. A folder of that name that was there
// before stays, with the photographer's file in it.
TEST_F(ImageStackingRunTest, TheTemporaryFolderGoesWithTheRunAndAFolderThatWasThereStays) {
  chosen = QStringList{scratch(QStringLiteral("t0.png")), scratch(QStringLiteral("t1.png"))};
  ASSERT_TRUE(TestSupport::WriteGreyPng(chosen[0], 40, 30, 20));
  ASSERT_TRUE(TestSupport::WriteGreyPng(chosen[1], 40, 30, 60));
  struct Case {
    const char *name;
    bool folderBefore;
    // Relative paths, sorted, as the `entries` function below returns them.
    QStringList left;  // the temporary folder's entries afterwards, recursively
  };
  const QStringList none;
  const QStringList users{QStringLiteral("OrvaloStacking"), QStringLiteral("OrvaloStacking/mine.txt")};
  // The window closes while TMPDIR still names the last case's folder.
  Case cases[] = {{"the user's folder before", true, users}, {"no folder before", false, none}};
  // A QTemporaryDir deletes its folder when destroyed. The vector keeps them all until the test
  // ends, so they can be examined again after the window has closed.
  std::vector<std::unique_ptr<QTemporaryDir>> temporaries;
  std::optional<TestSupport::ScopedEnvironment> variable;
  // Lists hidden entries and subfolders too, so a leftover at any depth shows up; an empty folder
  // gives an empty list.
  const auto entries = [](const QString &folder) {
    QStringList found;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) found << QDir(folder).relativeFilePath(walk.next());
    found.sort();
    return found;
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    temporaries.push_back(std::make_unique<QTemporaryDir>(scratch(QStringLiteral("tmp-XXXXXX"))));
    const QString temporary = temporaries.back()->path();
    if (c.folderBefore) {
      ASSERT_TRUE(QDir(temporary).mkdir(QStringLiteral("OrvaloStacking")));
      // The file closes at the end of this block, so its text is on disk before the stacking
      // starts.
      QFile mine(temporary + QStringLiteral("/OrvaloStacking/mine.txt"));
      ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
      mine.write("notes");
    }
    variable.reset();
    variable.emplace("TMPDIR", QFile::encodeName(temporary));
    // Without this check, a TMPDIR that had no effect would send the run elsewhere, and an
    // untouched folder would look like a cleaned one.
    ASSERT_EQ(QDir::tempPath(), temporary);
    saveAnswers = {scratch(QStringLiteral("stacked.tiff"))};
    QStringList boxes;
    RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), "loadAndStackImages"); },
                       [&](QWidget *dialog) {
                         auto *box = qobject_cast<QMessageBox *>(dialog);
                         if (box == nullptr) return;
                         boxes << box->text();
                         // A pass that finds stored settings is asked about reuse first; "Neue
                         // Einstellungen" leads it to the kind question like a first run.
                         if (box->text() == kKind)
                           MainWindowTest::ClickButton(QStringLiteral("Biasframes"))(box);
                         else if (box->text() == kReuse)
                           MainWindowTest::ClickButton(QStringLiteral("Neue Einstellungen"))(box);
                         else
                           MainWindowTest::ClickButton(QStringLiteral("Nein"))(box);
                       });
    // The run stacked and saved: it went through the folder's whole life.
    EXPECT_TRUE(QFile::exists(scratch(QStringLiteral("stacked.tiff"))));
    // This question follows a save that worked; a failed one would have brought the retry
    // question.
    EXPECT_TRUE(boxes.contains(kAgain)) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(entries(temporary), c.left);
    // Otherwise the next pass would find this file and pass its existence check without having
    // saved.
    QFile::remove(scratch(QStringLiteral("stacked.tiff")));
  }
  EXPECT_TRUE(window->close());
  // Handles events posted during closing before the folders are looked at again.
  QCoreApplication::processEvents();
  // Folders were added in the order of `cases`, so the same index gives the matching expectation.
  for (size_t i = 0; i < temporaries.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(entries(temporaries[i]->path()), cases[i].left);
  }
  variable.reset();
  // The listings compare names only; this makes sure that the content of the user's file survived
  // as well.
  QFile mine(temporaries[0]->path() + QStringLiteral("/OrvaloStacking/mine.txt"));
  ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
  EXPECT_EQ(mine.readAll(), QByteArray("notes"));
}

// Adds three 16-bit light frames of the same pattern. The middle one, light1, is softened, so it
// is the one a sharpness limit should drop.
class SharpnessRunTest : public ImageStackingRunTest {
 protected:
  void SetUp() override {
    ImageStackingRunTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      chosen << scratch(QStringLiteral("light%1.tif").arg(i));
      ASSERT_TRUE(TestSupport::WriteGreyTiff16(chosen[i], 64, 48, i == 1 ? SoftBlocks : Blocks));
    }
  }
};

TEST_F(SharpnessRunTest, AStoredLimitAboveFourRemovesBelowTheMeanWithoutAsking) {
  // The stored 7 stands for a limit already chosen, so neither the check nor the limit question
  // may appear.
  writeOptions("darkflatlightmode=4\nsharpnesscheckMode=1\npercentilsharpenMode=7\n");
  // A file of the user's beside the images is never touched.
  QFile own(scratch(QStringLiteral("Stacking_log.txt")));
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("mine");
  own.close();
  saveAnswers = {QString()};
  run({{kReuse, QStringLiteral("Letzte Einstellungen")}, {kAgain, QStringLiteral("Nein")}});
  EXPECT_EQ(asked, (QStringList{kReuse, kAgain}));
  // The soft frame is gone: two frames remain.
  ASSERT_EQ(saveStarts.size(), 1);
  // Of light0, light1 and light2 the soft light1 is dropped, leaving light0 plus 1; with all three
  // kept the name would say plus 2.
  EXPECT_TRUE(saveStarts[0].endsWith(QStringLiteral("/light0_plus_1_Masterlight"))) << saveStarts[0].toStdString();
  QFile report(Helper::UserDataFolder() + QStringLiteral("Stacking_log.txt"));
  ASSERT_TRUE(report.open(QIODevice::ReadOnly));
  // Splitting at the line feed leaves the carriage return at the end of each line, which is why
  // the expected lines end in one.
  const QList<QByteArray> lines = report.readAll().split('\n');
  ASSERT_GE(lines.size(), 17);
  EXPECT_EQ(lines[0], QByteArray(141, '-') + '\r');
  EXPECT_EQ(lines[11], QByteArray("     | Sharpness | Sigma |  90%  |  50%  |  10%  | Filename\r"));
  // Row 2 of the table is light1, the soft frame.
  EXPECT_TRUE(lines[14].startsWith("   2 | ")) << lines[14].toStdString();
  // Seven blanks between two bars are an empty cell in one of the limit columns: the soft frame
  // has no entry under at least one limit.
  EXPECT_TRUE(lines[14].contains("|       |")) << lines[14].toStdString();
  ASSERT_TRUE(own.open(QIODevice::ReadOnly));
  EXPECT_EQ(own.readAll(), QByteArray("mine"));
  EXPECT_EQ(storedKeys(),
            (QStringList{"darkflatlightmode=4", "percentilsharpenMode=7", "sharpnesscheckMode=1"}));
}

TEST_F(SharpnessRunTest, TheLimitQuestionCountsTheKeptFramesAndCanCancel) {
  EXPECT_EQ(run({{kKind, QStringLiteral("Lightframes")}, {kCheck, QStringLiteral("Schärfe prüfen")},
                 {kLimit, QStringLiteral("Abbrechen")}}),
            QString());
  EXPECT_EQ(asked, (QStringList{kKind, kCheck, kLimit}));
  EXPECT_TRUE(limitText.contains(QStringLiteral("von 3"))) << limitText.toStdString();
  EXPECT_TRUE(limitText.contains(Helper::UserDataFolder() + QStringLiteral("Stacking_log.txt")));
  // A remaining %1 would mean that a number or the path was not filled into the text.
  EXPECT_FALSE(limitText.contains(QStringLiteral("%1")));
  // Sorted because the order of buttons in a box depends on the platform's style. Digits come
  // before capitals and capitals before small letters, hence "nicht entfernen" last.
  limitButtons.sort();
  EXPECT_EQ(limitButtons, (QStringList{"10%", "50%", "90%", "Abbrechen", "Sigma", "nicht entfernen"}));
  EXPECT_TRUE(saveStarts.isEmpty());
  // Kind and check mode are stored as soon as they are answered and outlast the cancel; the limit
  // was never chosen, so it has no key.
  EXPECT_EQ(storedKeys(), (QStringList{"darkflatlightmode=4", "sharpnesscheckMode=1"}));
}

}  // namespace
