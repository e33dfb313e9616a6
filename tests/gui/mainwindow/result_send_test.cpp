// Handing the result to other programs: a stub program (a script that writes
// its arguments into a file) stands for the external editor, the family
// program and the host's editor; the private export folder lies in the
// test's cache folder.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>

#include "engine/core/settings.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "services/helper_services.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::RunRecordingModals;

// Test bed for the send commands. XDG_CACHE_HOME points into a temporary folder, so exports meant
// for the private folder can be found through exportFolder(), and the stub script notes each start
// in calls(), where stubCalls() reads it. A test loads a series, sets an editor slot, sends, then
// compares the files written with the arguments received.
class ResultSendTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    // The base comes first: `window` and scratch() are inherited from it, and the lines below
    // build their paths with scratch().
    ProjectFixture::SetUp();
    ASSERT_TRUE(cache.isValid());
    m_oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    // Process-wide state, set so that a send starts from full size. Tests about the preview switch
    // it on themselves.
    CGlobalOptions::instance()->previewMode.store(false);
    MP_UI_SetPreviewScalingFactor(1.0f);
    ASSERT_TRUE(QDir().mkpath(calls()));
    // The space in the name is part of the check: a start that split its command line at blanks
    // would look for a program called "stub".
    stub = scratch(QStringLiteral("stub editor.sh"));
    QFile script(stub);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each start writes a file named after the shell's process number ($$), so starts do not
    // overwrite one another. It holds the argument count, then one argument per line: a single
    // argument /x/a.tif gives "1" and "/x/a.tif". Only the finished file is renamed to .txt, the
    // one ending stubCalls() lists, so a half-written list is not read.
    script.write(QStringLiteral("#!/bin/sh\nout='%1/'$$\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > "
                                "\"$out.part\"\nmv \"$out.part\" \"$out.txt\"\n")
                     .arg(calls())
                     .toUtf8());
    // Closing writes out the buffered text and gives up the write handle; Linux refuses to run a
    // file that is still open for writing.
    script.close();
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    QDir(QDir::homePath() + QStringLiteral("/OrvaloData")).removeRecursively();
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("selectedexternal.ini"));
    ProjectFixture::TearDown();
    // qgetenv gives a null array for a variable that was not set and an empty one for a variable
    // set to nothing; the two are restored differently.
    if (m_oldCache.isNull())
      qunsetenv("XDG_CACHE_HOME");
    else
      qputenv("XDG_CACHE_HOME", m_oldCache);
  }
  QString calls() const { return scratch(QStringLiteral("calls")); }
  // Ends in a slash, so callers append the file name directly.
  QString exportFolder() const { return cache.path() + QStringLiteral("/lumivane-10/LumivaneExport/"); }
  // The argument lists the stub received so far, waiting up to 10 s for
  // `expected` of them.
  QList<QStringList> stubCalls(int expected) const {
    QElapsedTimer clock;
    clock.start();
    QFileInfoList files;
    do {
      // Oldest first: Time sorts the newest to the front and Reversed turns that round, so
      // result[0] is the earliest start. The folder is listed anew each round, and with `expected`
      // 0 the first listing is enough. Running out of time is no failure here; the caller sees it
      // in the size of the list.
      files = QDir(calls()).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Time | QDir::Reversed);
      if (files.size() >= expected) break;
      QThread::msleep(20);
    } while (clock.elapsed() < 10000);
    QList<QStringList> result;
    for (const QFileInfo &info : files) {
      QFile file(info.absoluteFilePath());
      file.open(QIODevice::ReadOnly);
      // Skipping empty parts drops the piece after the last line break. It would also drop an
      // empty argument, and an argument containing a line break would become two lines; both show
      // up as a mismatch with the count the script wrote.
      QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      // An empty file gives -1, which cannot equal its zero lines, so it fails the comparison too.
      const int count = lines.isEmpty() ? -1 : lines.takeFirst().toInt();
      EXPECT_EQ(count, lines.size());
      result.append(lines);
    }
    return result;
  }
  // `slot` counts from 0, while sendResultImageToNoAction() counts from 1: the editor set with
  // slot 2 is started by number 3.
  void setEditor(int slot, const QString &program) {
    window->m_pOptionsWindow->m_pExternalEditorLineEdits[slot]->setText(program);
  }
  // The name has no extension; the tests add the one they expect. It reads the current series
  // without a check, so AddSeries() has to come first.
  QString resultName() const { return window->m_pCurrentSeries->GetResultFileName(30, false); }

  QTemporaryDir cache;
  QByteArray m_oldCache;
  QString stub;
};

// The content is no picture, so a later FreeImage check on the same path passes only if the file
// was really replaced. ASSERT_TRUE needs a void function and leaves only this one, not the calling
// test.
void writeFile(const QString &path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("old");
}

// Sends one series twice with a different format each time, so the exports differ only in their
// ending. The folder listing after each send shows that earlier pictures are gone while the text
// file stays.
TEST_F(ResultSendTest, TheEditorGetsTheWrittenFileAsItsOnlyArgumentAndTheFolderKeepsOnlyTheLatestExport) {
  AddSeries(3, 120, 80);
  ASSERT_FALSE(resultName().isEmpty());
  setEditor(2, stub);
  window->m_pOptionsWindow->m_pExportFormatComboBox->setCurrentIndex(1);
  window->m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);

  // Left by earlier runs: an old TIFF and a note of the user's.
  ASSERT_TRUE(QDir().mkpath(exportFolder()));
  writeFile(exportFolder() + QStringLiteral("older.tif"));
  writeFile(exportFolder() + QStringLiteral("note.txt"));

  const auto boxes = RunRecordingModals([&] { window->sendResultImageToNoAction(3); });
  EXPECT_TRUE(boxes.isEmpty());
  // Sending by number also selects that editor, which is why the plain sendResultImageTo() further
  // down reaches the same stub.
  EXPECT_EQ(window->m_pOptionsWindow->m_iExternalEditorIndex, 2);
  const QString first = exportFolder() + resultName() + QStringLiteral(".jpg");
  // FreeImage judges by the bytes at the start of the file, not by its ending, so this proves that
  // JPEG data was written.
  EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(first).constData(), 0), FIF_JPEG);
  const QList<QStringList> received = stubCalls(1);
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0], QStringList{QDir::toNativeSeparators(first)});
  EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("note.txt"), QFileInfo(first).fileName()}));

  // The same series again: the same name, the first file gone first.
  window->m_pOptionsWindow->m_pExportFormatComboBox->setCurrentIndex(7);  // out of range: ".tiff"
  window->sendResultImageTo();
  // The calls folder is not emptied between the sends, so the number expected is the total so far.
  EXPECT_EQ(stubCalls(2).size(), 2);
  EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("note.txt"), resultName() + QStringLiteral(".tiff")}));
}

TEST_F(ResultSendTest, BesideTheOriginalThePrefixAndSuffixApplyAndAClashGetsTheTime) {
  AddSeries(3, 120, 80);
  setEditor(0, stub);
  HDROptionsWindow *options = window->m_pOptionsWindow;
  options->setExternalEditorIndex(0);
  options->m_pExportFormatComboBox->setCurrentIndex(0);
  options->m_pUseOriginalPathCheckBox->setChecked(true);
  options->m_pExportPrefixLineEdit->setText(QStringLiteral("A"));
  options->m_pExportSuffixLineEdit->setText(QStringLiteral("B"));

  // Links in the path are resolved because the editor is handed the resolved path; with a
  // temporary folder reached through a link, the comparison would otherwise fail.
  const QString folder = QFileInfo(window->m_pCurrentSeries->MasterExposure->GetFilePath()).canonicalPath();
  const QString plain = folder + QStringLiteral("/A_") + resultName() + QStringLiteral("_B.tif");
  window->sendResultImageTo();
  EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(plain).constData(), 0), FIF_TIFF);
  window->sendResultImageTo();
  const QList<QStringList> received = stubCalls(2);
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(received[0], QStringList{plain});
  ASSERT_EQ(received[1].size(), 1);
  // Folder and name are escaped and matched literally; only the tail is a pattern. The second file
  // is the first name plus an underscore, eight digits, an underscore and six digits.
  const QRegularExpression dated(QRegularExpression::escape(folder + QStringLiteral("/A_") + resultName() +
                                                            QStringLiteral("_B_")) +
                                 QStringLiteral("\\d{8}_\\d{6}\\.tif$"));
  EXPECT_TRUE(dated.match(received[1][0]).hasMatch()) << received[1][0].toStdString();
  EXPECT_TRUE(QFileInfo::exists(received[1][0]));
  // Nothing of the staging is left beside the pictures.
  EXPECT_TRUE(QDir(folder).entryList({QStringLiteral(".lumivane-export-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());

  // Through the private folder the prefix and suffix are not used.
  options->m_pUseOriginalPathCheckBox->setChecked(false);
  // "A" and "B" are still set in the options, yet the expected name carries neither.
  window->sendResultImageTo();
  EXPECT_TRUE(QFileInfo::exists(exportFolder() + resultName() + QStringLiteral(".tif")));
}

TEST_F(ResultSendTest, RefusalsWriteNothingAndStartNothing) {
  AddSeries(3, 120, 80);
  setEditor(0, stub);
  window->m_pOptionsWindow->setExternalEditorIndex(0);
  window->m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);

  window->m_bExampleProject = true;
  auto boxes = RunRecordingModals([&] { window->sendResultImageTo(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Export nicht möglich"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Beispielprojekte können nicht exportiert werden."));
  EXPECT_EQ(boxes[0].styleSheet, QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
  boxes = RunRecordingModals([&] { window->sendResultImageToOrvalo(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Export nicht möglich"));
  // Left on, this flag would end the sends below at the same refusal, before they reach the folder
  // check.
  window->m_bExampleProject = false;

  // A planted link in place of the export folder: refused, not emptied.
  const QString victim = scratch(QStringLiteral("victim"));
  ASSERT_TRUE(QDir().mkpath(victim));
  writeFile(victim + QStringLiteral("/holiday.jpg"));
  ASSERT_TRUE(QDir().mkpath(cache.path() + QStringLiteral("/lumivane-10")));
  // Creating a link fails when the name is taken, so this has to happen before an export makes the
  // real folder; the refused sends above have not made one.
  ASSERT_TRUE(QFile::link(victim, cache.path() + QStringLiteral("/lumivane-10/LumivaneExport")));
  boxes = RunRecordingModals([&] { window->sendResultImageTo(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Export fehlgeschlagen"));
  EXPECT_EQ(QDir(victim).entryList(QDir::Files), QStringList{QStringLiteral("holiday.jpg")});
  // Removes the link itself, not the folder it points to, so the sends below can use a real export
  // folder.
  QFile::remove(cache.path() + QStringLiteral("/lumivane-10/LumivaneExport"));

  // A program that became unusable after it was chosen is not started, and
  // without a usable program the chooser is offered; cancelled, nothing
  // happens.
  int choosers = 0;
  SetImageFileDialog([&](QWidget *, const QString &caption, const QString &, const QString &, const QString &,
                         bool) {
    ++choosers;
    EXPECT_EQ(caption, QStringLiteral("Programm auswählen"));
    return SImageFileChoice();
  });
  // The slot still names the stub, but the file may no longer be executed. That is enough for the
  // chooser to open.
  QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner);
  boxes = RunRecordingModals([&] { window->sendResultImageTo(); });
  EXPECT_EQ(choosers, 1);
  EXPECT_TRUE(boxes.isEmpty());
  // A folder that does not exist lists as empty too, so this holds whether or not the folder was
  // made.
  EXPECT_TRUE(QDir(exportFolder()).entryList(QDir::Files).isEmpty());

  // A chosen program goes into the slot and is used.
  QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  setEditor(0, QString());
  SetImageFileDialog([&](QWidget *, const QString &, const QString &, const QString &, const QString &, bool) {
    SImageFileChoice choice;
    choice.files = QStringList{stub};
    return choice;
  });
  window->sendResultImageTo();
  EXPECT_EQ(window->m_pOptionsWindow->m_pExternalEditorLineEdits[0]->text(), stub);
  // Nothing cleared the calls folder during this test, so exactly one entry also means that none
  // of the refused or cancelled sends started the stub.
  EXPECT_EQ(stubCalls(1).size(), 1);
}

// Names full of characters a shell acts on reach the editor as one argument
// each, whichever folder the file goes to, and no shell runs them; an editor
// that cannot be started is reported.
TEST_F(ResultSendTest, ANameFullOfShellCharactersReachesTheEditorAsOneArgumentWithoutAShell) {
  AddSeries(3, 120, 80);
  // A shell would split this at the blank, end the command at the semicolon and run the touch,
  // leaving a file called "pwned". The search for that file at the end of the test relies on this.
  const QString shell = QStringLiteral("a b;$(touch pwned)'\"&|");
  for (int i = 0; i < 3; ++i)
    window->m_pCurrentSeries->Exposures[i]->FileName = shell + QString::number(i) + QStringLiteral(".tif");
  // The three names differ only in their last digit, so the shared start appears once and the
  // digits are joined: X0, X1 and X2 give X0_1_2.
  ASSERT_EQ(resultName(), shell + QStringLiteral("0_1_2"));
  // The master lies in a folder named the same way.
  const QString masterFolder = scratch(shell);
  ASSERT_TRUE(QDir().mkpath(masterFolder));
  window->m_pCurrentSeries->MasterExposure->FilePath = masterFolder + QStringLiteral("/shot1.tif");
  writeFile(window->m_pCurrentSeries->MasterExposure->FilePath);
  // canonicalFilePath() gives an empty string for a missing path, so the folder must exist by now.
  const QString canonicalMaster = QFileInfo(masterFolder).canonicalFilePath();
  HDROptionsWindow *options = window->m_pOptionsWindow;
  setEditor(3, stub);
  options->m_pExportFormatComboBox->setCurrentIndex(1);
  options->m_pExportPrefixLineEdit->setText(QStringLiteral("Ana"));
  // An empty suffix adds no underscore either: the name beside the original is "Ana_", the result
  // name and ".jpg".
  options->m_pExportSuffixLineEdit->setText(QString());

  const struct {
    bool besideOriginal;
    QString expected;
  } cases[] = {
      {false, exportFolder() + shell + QStringLiteral("0_1_2.jpg")},
      {true, canonicalMaster + QStringLiteral("/Ana_") + shell + QStringLiteral("0_1_2.jpg")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.besideOriginal);
    // Emptied for each case, or the wait for one call would be satisfied by the previous case's
    // file. It must be made again because the script does not create it.
    QDir(calls()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(calls()));
    options->m_pUseOriginalPathCheckBox->setChecked(c.besideOriginal);
    const auto boxes = RunRecordingModals([&] { window->sendResultImageToNoAction(4); });
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(c.expected).constData(), 0), FIF_JPEG)
        << c.expected.toStdString();
    const QList<QStringList> received = stubCalls(1);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], QStringList{c.expected});
  }

  // The window's start itself, with the name on its own.
  QDir(calls()).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(calls()));
  const QString named = scratch(shell + QStringLiteral(".tif"));
  // The file named here is not created; the stub only notes the argument it is given.
  ASSERT_TRUE(window->startProgramDetached(stub, {named}));
  const QList<QStringList> received = stubCalls(1);
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0], QStringList{named});
  for (const QString &folder : {QDir::currentPath(), dir.path(), masterFolder, exportFolder(), QDir::homePath(),
                                calls()})
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/pwned"))) << folder.toStdString();

  // An executable file the system cannot start: the photographer is told.
  const QString broken = scratch(QStringLiteral("broken editor"));
  {
    QFile script(broken);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The file exists and may be executed, so it counts as usable and no chooser opens. Only the
    // start itself fails, as the interpreter in its first line does not exist.
    script.write("#!/no/such/interpreter\n");
  }
  QFile::setPermissions(broken, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  setEditor(3, broken);
  options->m_pUseOriginalPathCheckBox->setChecked(false);
  const auto boxes = RunRecordingModals([&] { window->sendResultImageToNoAction(4); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Export fehlgeschlagen"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Das Programm %1 konnte nicht gestartet werden.").arg(broken));
}

TEST_F(ResultSendTest, InFilterModeTheNumberedEntriesAndTheFamilySendAreRefusedButTheHostGetsItsFile) {
  AddSeries(3, 120, 80);
  setEditor(1, stub);
  const QString hostFolder = scratch(QStringLiteral("host export"));
  ASSERT_TRUE(QDir().mkpath(hostFolder));
  window->setImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
  window->m_sPluginOutputPath = hostFolder;
  window->m_sPluginExportFile = QStringLiteral("result.tif32");
  // Taken from the window's own text table, so the check is that all three commands give this
  // refusal, whatever its wording.
  const QString kind5 = HDRMainWindow::pluginModeText(5);
  for (const auto &call : std::initializer_list<std::function<void()>>{
           [&] { window->sendResultImageToNoAction(4); }, [&] { window->sendResultImageToAction(); },
           [&] { window->sendResultImageToOrvalo(); }}) {
    const auto boxes = RunRecordingModals(call);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, kind5);
  }
  EXPECT_TRUE(QDir(hostFolder).entryList(QDir::Files).isEmpty());

  // The hand-back from preview mode: computed at full size, written as a
  // float TIFF under the ".tif" name, old file replaced, and the window
  // closes without a question.
  writeFile(hostFolder + QStringLiteral("/result.tif"));
  CGlobalOptions::instance()->previewMode.store(true);
  // At this factor 120 x 80 pixels would shrink to 30 x 20, so the size check on the written file
  // tells full size from preview.
  MP_UI_SetPreviewScalingFactor(0.25f);
  MP_UI_SetAskForSave(1);
  window->show();
  ::testing::internal::CaptureStdout();
  const auto boxes = RunRecordingModals([&] { window->sendResultImageToHost(); });
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_NE(log.find("HDRMainWindow::exit()"), std::string::npos);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->m_pOptionsWindow->m_iExternalEditorIndex, 1);
  const QByteArray written = QFile::encodeName(hostFolder + QStringLiteral("/result.tif"));
  FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, written.constData(), 0);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
  EXPECT_EQ(FreeImage_GetWidth(bitmap), 120u);
  EXPECT_EQ(FreeImage_GetHeight(bitmap), 80u);
  FreeImage_Unload(bitmap);
  // Hidden entries are listed as well, so a leftover temporary file would show. The single name
  // also proves that "result.tif32" was shortened to "result.tif".
  EXPECT_EQ(QDir(hostFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("result.tif")});
  // Slot 1 holds the stub and was selected for this host, yet the hand-back only writes the file
  // and starts no program.
  EXPECT_TRUE(stubCalls(0).isEmpty());
}

TEST_F(ResultSendTest, AHostFolderFailingTheChecksGivesAnErrorAndTheWindowStaysOpen) {
  AddSeries(3, 120, 80);
  const QString real = scratch(QStringLiteral("real"));
  ASSERT_TRUE(QDir().mkpath(real));
  const QString link = scratch(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(real, link));
  window->setImportApplication(QStringLiteral("Lightroom"), QStringLiteral("FILTER"));
  // Shown first, or the visibility check after each failure would say nothing about the window
  // staying open.
  window->show();
  struct Case {
    QString folder, file;
  };
  // One fault per case: a link to a good folder, no folder, a folder that does not exist, and a
  // good folder without a file name. `real` must stay empty throughout, as it is both the link's
  // target and the last case's folder.
  for (const Case &c : {Case{link, QStringLiteral("out.tif")}, Case{QString(), QStringLiteral("out.tif")},
                        Case{scratch(QStringLiteral("missing")), QStringLiteral("out.tif")},
                        Case{real, QString()}}) {
    SCOPED_TRACE(c.folder.toStdString());
    window->m_sPluginOutputPath = c.folder;
    window->m_sPluginExportFile = c.file;
    ::testing::internal::CaptureStdout();
    const auto boxes = RunRecordingModals([&] { window->sendResultImageToHost(); });
    const std::string log = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Export fehlgeschlagen"));
    EXPECT_EQ(log.find("HDRMainWindow::exit()"), std::string::npos);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  }
}

TEST_F(ResultSendTest, EachHostUsesItsOwnEditorSlotAndPreviewModeComesBack) {
  AddSeries(3, 120, 80);
  // The stub sits in all four slots, so a wrong choice would still start it; the selected index is
  // what tells the slots apart.
  for (int slot = 0; slot < 4; ++slot) setEditor(slot, stub);
  window->m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
  CGlobalOptions::instance()->previewMode.store(true);
  MP_UI_SetPreviewScalingFactor(0.25f);
  struct Case {
    const char *host;
    int slot;
  };
  int sent = 0;
  // Host names are matched whole and by case: "Photoshop Elements" does not fall under
  // "Photoshop", and "lightroom" is unknown. Unknown hosts send nothing, so `sent` runs 1, 2, 3,
  // 3, 3.
  for (const Case &c : {Case{"Photoshop", 1}, Case{"Lightroom", 2}, Case{"Photoshop Elements", 3},
                        Case{"lightroom", -1}, Case{"GIMP", -1}}) {
    SCOPED_TRACE(c.host);
    // Back to 0, which no known host uses, so an index still at 0 shows that an unknown host left
    // the selection alone.
    window->m_pOptionsWindow->setExternalEditorIndex(0);
    // With an empty mode the result goes to the host's editor slot; "FILTER" would hand it back
    // through a file instead.
    window->setImportApplication(QString::fromUtf8(c.host), QString());
    window->sendResultImageToHost();
    if (c.slot >= 0) ++sent;
    EXPECT_EQ(window->m_pOptionsWindow->m_iExternalEditorIndex, c.slot >= 0 ? c.slot : 0);
    EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
    EXPECT_EQ(stubCalls(sent).size(), sent);
  }
  // Full size went out, not the preview.
  const QByteArray sentFile = QFile::encodeName(exportFolder() + resultName() + QStringLiteral(".jpg"));
  FIBITMAP *bitmap = FreeImage_Load(FIF_JPEG, sentFile.constData(), 0);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(bitmap), 120u);
  FreeImage_Unload(bitmap);
}

TEST_F(ResultSendTest, FamilyProgramsAreListedWithTheirPathAndTheChoiceSurvivesARestart) {
  const QString family = QDir::homePath() + QStringLiteral("/OrvaloData");
  ASSERT_TRUE(QDir().mkpath(family));
  auto ini = [&](const QString &file, const QString &name, int familyNumber, int version) {
    // QSettings writes its file at the latest when it is destroyed, so the entry is on disk when
    // the lambda returns.
    QSettings settings(family + QLatin1Char('/') + file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Application"), stub);
    settings.setValue(QStringLiteral("Display_Name"), name);
    settings.setValue(QStringLiteral("Version_Family"), familyNumber);
    settings.setValue(QStringLiteral("Version_Version"), version);
  };
  // Expected order is family number rising, then version falling: (0,3), (1,4), (1,1). The entry
  // (0,2) is left out. The file names run in another order, so they cannot be what sorts the list.
  ini(QStringLiteral("1.ini"), QStringLiteral("One Four"), 1, 4);
  ini(QStringLiteral("2.ini"), QStringLiteral("One One"), 1, 1);
  ini(QStringLiteral("3.ini"), QStringLiteral("Zero Three"), 0, 3);
  ini(QStringLiteral("4.ini"), QStringLiteral("Zero Two"), 0, 2);
  auto rebuild = [&] {
    // The old window is destroyed before the new one is built, as on a real restart. Pointers into
    // it, such as `box` below, are invalid after this and have to be fetched again.
    window.reset();
    Build();
    window->setDefaultTonemappingStyleMode();
  };
  rebuild();
  GUI::CComboBox *box = window->orvaloProgramComboBox;
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(box->itemText(0), QStringLiteral("Zero Three"));
  EXPECT_EQ(box->itemText(1), QStringLiteral("One Four"));
  EXPECT_EQ(box->itemText(2), QStringLiteral("One One"));
  EXPECT_EQ(box->itemData(1, Qt::ToolTipRole).toString(), stub);
  EXPECT_NE(startupLog.find("Looking for other installed products\nZero Three\nOne Four\nOne One\n"),
            std::string::npos);

  // Nothing is saved explicitly: changing the index has to be enough for the next window to find
  // the choice.
  box->setCurrentIndex(2);
  rebuild();
  EXPECT_EQ(window->orvaloProgramComboBox->currentIndex(), 2);

  AddSeries(3, 120, 80);
  window->m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
  window->m_pOptionsWindow->m_pExportFormatComboBox->setCurrentIndex(1);
  window->sendResultImageToOrvalo();
  const QList<QStringList> received = stubCalls(1);
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0], QStringList{exportFolder() + resultName() + QStringLiteral(".jpg")});

  // A stored name that is no longer listed leaves the first item.
  QFile::remove(family + QStringLiteral("/2.ini"));
  // The entry removed is "One One", the one chosen above, so the stored name now matches nothing
  // in the list.
  rebuild();
  EXPECT_EQ(window->orvaloProgramComboBox->count(), 2);
  EXPECT_EQ(window->orvaloProgramComboBox->currentIndex(), 0);
}

}  // namespace
