// Project files: the round trip through the real series model, key order,
// version checks, data folder handling, refusals and the folder utilities.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtCore/QTimer>

#include <functional>

#include <sys/stat.h>

#include "engine/engine.h"
#include "gui/mainwindow/project_queries.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "tests/support/fixtures/full_disk.h"
#include "kit/spin_boxes.h"
#include "model/exposure_series.h"
#include "model/project_registry.h"
#include "modules/viewers/sequence_player.h"
#include "tests/gui/mainwindow/project_fixture.h"

using namespace ProjectTest;

namespace {

// A participant with a group of its own.
class GroupParticipant : public IProject {
 public:
  // Written under TestGroup/Value on save. The round trip test looks for this text twice, once in
  // the project file and once in loaded after the open.
  QString value = QStringLiteral("stored");
  // Stays null until LoadProject runs, so finding "stored" here proves that the open reached this
  // participant and not merely that the key is in the file.
  QString loaded;
  void SaveProject(QSettings &settings, const QString &folder) override {
    settings.setValue(QStringLiteral("TestGroup/Value"), value);
    // A side file in the data folder. It lets the load check that the folder handed over on open
    // holds what was put into the one handed over on save.
    QFile file(folder + QStringLiteral("/test_participant.bin"));
    if (file.open(QIODevice::WriteOnly)) file.write("abc");
  }
  void LoadProject(QSettings &settings, const QString &folder) override {
    loaded = settings.value(QStringLiteral("TestGroup/Value")).toString();
    // A lost side file changes the loaded text to "stored (no file)", so a single string
    // comparison in the test covers both the key and the data folder.
    if (!QFileInfo::exists(folder + QStringLiteral("/test_participant.bin"))) loaded += QStringLiteral(" (no file)");
  }
};

// Reads the raw text instead of asking QSettings, whose key lists do not show the order in which
// the keys stand in the file. An absent section gives an empty list.
QStringList sectionKeys(const QString &path, const QString &section) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList keys;
  bool inside = false;
  for (const QByteArray &raw : file.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      // Recomputed at each header, so leaving the wanted section switches collecting off again.
      // The comparison is exact: "[General]" matches the section "General" and nothing longer.
      inside = line == QStringLiteral("[") + section + QStringLiteral("]");
      continue;
    }
    // Takes the part before the first '=', so a value that contains '=' itself does no harm:
    // "a=b=c" yields "a".
    if (inside && line.contains(QLatin1Char('='))) keys << line.section(QLatin1Char('='), 0, 0);
  }
  return keys;
}

// Returns the headers in file order with their brackets, as in "[General]". The '[' must be the
// first byte of the raw line; trimming afterwards just takes off the line end.
QStringList sections(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList names;
  for (const QByteArray &raw : file.readAll().split('\n'))
    if (raw.startsWith('[')) names << QString::fromUtf8(raw.trimmed());
  return names;
}

// Creates the missing parent folders and replaces earlier content, since WriteOnly truncates.
// ASSERT_TRUE needs a void function and leaves this helper alone: the calling test runs on after a
// failure here.
void writeFile(const QString &path, const QByteArray &bytes = "x") {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

TEST_F(ProjectFixture, SaveAsAndOpenRoundTripKeepsKeysInOrderAndEveryParticipant) {
  // Must exist before the save and outlive the open, because one object takes part in both.
  GroupParticipant participant;
  AddSeries();
  SSequencePlayerSettings player;
  // A number in memory but a name in the file: 2 is written as "ePM_BACKWARD" and has to come back
  // as 2, which is checked at both ends.
  player.ePlayMode = 2;
  player.bImageBlend = false;
  player.fSpeed = 1.5f;
  player.fDir = -1.0f;
  player.fSequencePosRel = 0.25f;
  player.fWeightBlendRel = 0.5f;
  player.fSpeedMax = 9.0f;  // not stored: back to its default after a load
  window->m_pSequencePlayer->setSettings(player);
  MP_UI_SetVideoFrameNr(12);
  MP_UI_SetVideoDuration(3.5f);

  // "a/b/c" gets the extension, its folders and the data folder beside it.
  AnswerFileDialog(scratch(QStringLiteral("a/b/c")));
  // The dialog's answer has to be prepared before this call, because the call does not return
  // until the dialog has been dealt with.
  window->saveProjectAs();
  const QString project = scratch(QStringLiteral("a/b/c.lmvProject"));
  ASSERT_TRUE(QFileInfo(project).isFile());
  ASSERT_TRUE(QFileInfo(scratch(QStringLiteral("a/b/c.data"))).isDir());
  EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(window->projectPath(), project);
  // A successful save switches the save action off. Several tests below use this action to mark
  // whether the window holds unsaved work.
  EXPECT_FALSE(window->saveProjectAct->isEnabled());

  // Pins the first eleven keys and their order. Keys that follow them in the section are left
  // open, so adding one at the end does not break this check.
  EXPECT_EQ(sectionKeys(project, QStringLiteral("General")).mid(0, 11),
            (QStringList{"Version", "VersionMajor", "VersionMinor", "VersionBuild", "PostProcessing", "SaveMode",
                         "IsActualProjectUndo", "VideoIsLoaded", "VideoFilePath", "VideoFrameNr", "VideoDuration"}));
  EXPECT_EQ(sections(project).mid(0, 2), (QStringList{"[General]", "[SequencePlayer]"}));
  // Compared in full, without mid(): a key for fSpeedMax or a change of order would fail here.
  EXPECT_EQ(sectionKeys(project, QStringLiteral("SequencePlayer")),
            (QStringList{"ePlayMode", "bImageBlend", "fSpeed", "fDir", "fSequencePosRel", "fWeightBlendRel"}));
  {
    // Const and in a scope of its own, so the test reads the file without changing it and has let
    // go of it before the window opens it.
    const QSettings file(project, QSettings::IniFormat);
    EXPECT_EQ(file.value("Version").toInt(), 200);
    EXPECT_EQ(file.value("VersionMajor").toInt(), 10);
    EXPECT_EQ(file.value("VersionMinor").toInt(), 31);
    EXPECT_EQ(file.value("VersionBuild").toInt(), 3926);
    EXPECT_EQ(file.value("SaveMode").toInt(), 1);  // exact: the exposures come back bit for bit
    EXPECT_FALSE(file.value("IsActualProjectUndo").toBool());
    EXPECT_FALSE(file.value("PostProcessing").toBool());
    EXPECT_EQ(file.value("SequencePlayer/ePlayMode").toString(), QStringLiteral("ePM_BACKWARD"));
    EXPECT_EQ(file.value("ExposureSeries/Size").toInt(), 3);
    EXPECT_EQ(file.value("TestGroup/Value").toString(), QStringLiteral("stored"));
  }

  // Another window state, then the project again.
  window->m_pSequencePlayer->Reset();
  // Zeros replace the saved 12 and 3.5, so the values found after the open must come from the file
  // and cannot be left over from before the save.
  MP_UI_SetVideoFrameNr(0);
  MP_UI_SetVideoDuration(0.0f);
  window->openProject(project);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
  EXPECT_EQ(window->m_pCurrentSeries->Width, 500);
  EXPECT_NE(window->m_pCurrentSeries->MasterExposure, nullptr);
  EXPECT_EQ(participant.loaded, QStringLiteral("stored"));
  EXPECT_EQ(window->projectPath(), project);
  EXPECT_FALSE(window->saveProjectAct->isEnabled());
  EXPECT_TRUE(window->saveProjectAsAct->isEnabled());
  EXPECT_EQ(MP_UI_GetVideoFrameNr(), 12);
  EXPECT_FLOAT_EQ(MP_UI_GetVideoDuration(), 3.5f);
  const SSequencePlayerSettings back = window->m_pSequencePlayer->settings();
  EXPECT_EQ(back.ePlayMode, 2);
  EXPECT_FALSE(back.bImageBlend);
  EXPECT_FLOAT_EQ(back.fSpeed, 1.5f);
  EXPECT_FLOAT_EQ(back.fDir, -1.0f);
  EXPECT_FLOAT_EQ(back.fSequencePosRel, 0.25f);
  EXPECT_FLOAT_EQ(back.fWeightBlendRel, 0.5f);
  // Compared with a freshly built settings object instead of a literal, so the check still holds
  // if the default changes. The 9.0 set before the save must not reappear.
  EXPECT_FLOAT_EQ(back.fSpeedMax, SSequencePlayerSettings().fSpeedMax);
  EXPECT_EQ(window->saveMode(), 1);
  EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
}

// Covers both directions for the key StandInParticipants: a new save does not write it, and a file
// that still has it opens normally and loses it when saved again.
TEST_F(ProjectFixture, PanelsNotYetBuiltWriteNothingAndAnOldStandInKeyIsDroppedAtTheNextSave) {
  AddSeries();
  AnswerFileDialog(scratch(QStringLiteral("p")));
  window->saveProjectAs();
  const QString project = scratch(QStringLiteral("p.lmvProject"));
  ASSERT_TRUE(QFileInfo(project).isFile());
  EXPECT_FALSE(QSettings(project, QSettings::IniFormat).contains(QStringLiteral("StandInParticipants")));

  // A project written while the panels only listed their names.
  {
    // The scope matters: the QSettings destructor writes the added key to disk, and openProject
    // must find it there.
    QSettings file(project, QSettings::IniFormat);
    file.setValue(QStringLiteral("StandInParticipants"), QStringList{"CRawModule", "CCropWindow"});
  }
  window->openProject(project);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
  EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
  AnswerFileDialog(project);
  // Saves over the very file that holds the extra key. The key can disappear only if the writer
  // starts afresh instead of merging into the existing file.
  window->saveProjectAs();
  EXPECT_TRUE(QFileInfo(project).isFile());
  EXPECT_FALSE(QSettings(project, QSettings::IniFormat).contains(QStringLiteral("StandInParticipants")));
  // Shows that the second save was a complete one, so the key is not missing simply because the
  // file came out empty.
  EXPECT_EQ(QSettings(project, QSettings::IniFormat).value(QStringLiteral("ExposureSeries/Size")).toInt(), 3);
}

TEST_F(ProjectFixture, VersionKeysDecideWhetherAProjectLoads) {
  AddSeries();
  const QString project = scratch(QStringLiteral("version.lmvProject"));
  window->setProjectPath(project);
  ASSERT_TRUE(window->writeProjectFile());
  // Keeps the bytes of a good project, since the cases change and remove keys. Each case starts
  // from this copy and does not inherit the edits of the case before.
  const QByteArray original = [&] {
    QFile f(project);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();

  // One set of version keys and the expected outcome. The four numbers go straight into the file,
  // and the refusal is the full text of the message box.
  struct Case {
    int version, major, minor, build;  // -1: key removed
    const char *refusal;               // null: loads
  };
  // The first row is what the writer stores. Major, minor and build count in that order: 10.32.0
  // is refused although its build is lower than 3926, and 9.99.99999 loads although its minor and
  // build are higher. Version is judged apart from them, with a message of its own. A file without
  // the four keys loads.
  const Case cases[] = {
      {200, 10, 31, 3926, nullptr},
      {201, 10, 31, 3926, "Projektdateien sind nicht kompatibel."},
      {200, 10, 31, 3927, "Projektversion ist nicht kompatibel."},
      {200, 10, 32, 0, "Projektversion ist nicht kompatibel."},
      {200, 9, 99, 99999, nullptr},
      {-1, -1, -1, -1, nullptr},
  };
  for (const Case &c : cases) {
    {
      // WriteOnly truncates, so the good bytes replace the whole edited file. Closing it at the
      // end of the scope comes before QSettings opens the same path.
      QFile f(project);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(original);
    }
    {
      QSettings file(project, QSettings::IniFormat);
      // Turns the -1 of the table into a missing key, which is a different case from a key holding
      // -1.
      const auto set = [&file](const char *key, int value) {
        if (value < 0)
          file.remove(QLatin1String(key));
        else
          file.setValue(QLatin1String(key), value);
      };
      set("Version", c.version);
      set("VersionMajor", c.major);
      set("VersionMinor", c.minor);
      set("VersionBuild", c.build);
    }
    QString shown;
    // Armed before the open, because the message box blocks inside openProject. It is not armed
    // for rows that load, where no box is expected to take the click.
    if (c.refusal) ClickInNextBox(QStringLiteral("Ok"), &shown);
    window->openProject(project);
    if (c.refusal) {
      EXPECT_EQ(shown, QString::fromUtf8(c.refusal)) << c.version << " " << c.build;
      // A refusal leaves no half-open state: the path is empty and there is no series, although a
      // project was open or a series present before.
      EXPECT_TRUE(window->projectPath().isEmpty());
      EXPECT_EQ(window->m_pCurrentSeries, nullptr);
      AddSeries();  // work to reset before the next open
      // Marks the added series as saved, so that the next open is not held up by a question about
      // unsaved changes, which could take the click meant for the version box.
      window->saveProjectAct->setEnabled(false);
    } else {
      ASSERT_NE(window->m_pCurrentSeries, nullptr) << c.version << " " << c.major;
      EXPECT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
      EXPECT_EQ(window->projectPath(), project);
    }
  }
}

TEST_F(ProjectFixture, MissingSaveModeAndVideoDurationReadTheirDefaults) {
  AddSeries();
  const QString project = scratch(QStringLiteral("defaults.lmvProject"));
  window->setProjectPath(project);
  // Stored without packing, so mode 3 has nothing to undo.
  MP_UI_SetProjectCompression(0);
  ASSERT_TRUE(window->writeProjectFile());
  {
    QSettings file(project, QSettings::IniFormat);
    // Both keys are removed from a file that is otherwise complete, so what the open yields for
    // them can come from the defaults alone.
    file.remove("SaveMode");
    file.remove("VideoDuration");
  }
  // Differs from the saved value and from the expected 1.0, so the check below fails if the open
  // merely leaves the current duration as it is.
  MP_UI_SetVideoDuration(7.0f);
  window->openProject(project);
  // The compression setting is not part of the window and would outlast this test. It is put back
  // before the ASSERT below can end the test early.
  MP_UI_SetProjectCompression(1);
  // A missing key reads as 3, not as the 1 that the round trip test finds in a newly written file.
  EXPECT_EQ(window->saveMode(), 3);
  EXPECT_FLOAT_EQ(MP_UI_GetVideoDuration(), 1.0f);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
}

// Two kinds of incomplete project: one without its data folder, and one whose data files are too
// small for the width stated in the project file. Both must leave the window without path and
// series.
TEST_F(ProjectFixture, IncompleteProjectIsRefusedAndThePathEmptied) {
  const QString project = scratch(QStringLiteral("lonely.lmvProject"));
  // The version is an accepted one, so the refusal is due to the missing folder and not to the
  // version check.
  writeFile(project, "[General]\nVersion=200\n");
  QString shown;
  ClickInNextBox(QStringLiteral("Cancel"), &shown);
  window->openProject(project);
  // The usual line, and below it what is missing.
  EXPECT_EQ(shown, QStringLiteral("Projektdateien unvollständig.\n\n") +
                       QDir::toNativeSeparators(scratch(QStringLiteral("lonely.data"))) +
                       QStringLiteral(": der Datenordner fehlt"));
  EXPECT_TRUE(window->projectPath().isEmpty());
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);

  // A project whose file claims larger pictures than its data files hold.
  AddSeries();
  const QString saved = scratch(QStringLiteral("claims.lmvProject"));
  window->setProjectPath(saved);
  ASSERT_TRUE(window->writeProjectFile());
  // The temporary QSettings is destroyed at the end of this statement, which writes the changed
  // width to disk before the open.
  QSettings(saved, QSettings::IniFormat).setValue(QStringLiteral("ExposureSeries/Width"), 26000);
  window->saveProjectAct->setEnabled(false);
  // Emptied so that the text of the first box cannot stand in for the second if no box appears.
  shown.clear();
  ClickInNextBox(QStringLiteral("Cancel"), &shown);
  // The pattern below allows one colon after the file name and none in the reason. A second part
  // in the list would bring another colon and fail the match.
  window->openProject(saved);
  // The parts hold less than the claim: the first part missing is named,
  // once.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Projektdateien unvollständig\\.\n\nCMap0000\\.dat[1-9][0-9]*: [^:]+$"))
                  .match(shown)
                  .hasMatch())
      << shown.toStdString();
  EXPECT_TRUE(window->projectPath().isEmpty());
}

// The undo level is the index of the newest step, not a count: level 4 means the five folders
// temp0 to temp4, level 1 means two, and -1 means none.
TEST_F(ProjectFixture, UndoFoldersFollowTheLevelAndUndoSavingOffDropsOnlyFiles) {
  AddSeries();
  // Fills the window's own undo folders 0 to 4 in advance, so that lowering the level is what
  // limits the saved folders and not a lack of sources.
  for (int i = 0; i <= 4; ++i)
    writeFile(window->undoFolderPath(i) + QStringLiteral("undo.lmvProject"), QByteArray::number(i));
  const QString project = scratch(QStringLiteral("levels.lmvProject"));
  const QString data = scratch(QStringLiteral("levels.data"));
  window->setProjectPath(project);
  const auto folders = [&data] {
    // Sorted by name, so the result can be compared directly with a list. The pattern also catches
    // stray folders whose names merely begin with "temp".
    return QDir(data).entryList({QStringLiteral("temp*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  };
  const auto undolevel = [&data] {
    return QSettings(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat).value("undolevel").toInt();
  };

  window->setUndoLevel(4);
  ASSERT_TRUE(window->writeProjectFile());
  EXPECT_EQ(folders(), (QStringList{"temp0", "temp1", "temp2", "temp3", "temp4"}));
  EXPECT_EQ(undolevel(), 4);
  // Saves over the data folder that still holds temp0 to temp4, so temp2, temp3 and temp4 have to
  // be removed and not just left uncopied.
  window->setUndoLevel(1);
  ASSERT_TRUE(window->writeProjectFile());
  EXPECT_EQ(folders(), (QStringList{"temp0", "temp1"}));
  EXPECT_EQ(undolevel(), 1);
  window->setUndoLevel(-1);
  ASSERT_TRUE(window->writeProjectFile());
  EXPECT_TRUE(folders().isEmpty());
  EXPECT_EQ(undolevel(), -1);

  // Undo saving off: the files of the data folder go, its folders stay.
  window->setUndoLevel(1);
  ASSERT_TRUE(window->writeProjectFile());
  writeFile(data + QStringLiteral("/stray.bin"));
  // A setting outside the window, switched back on right after this one write so that it does not
  // carry over into later tests.
  MP_UI_SetUndoSave(0);
  ASSERT_TRUE(window->writeProjectFile());
  MP_UI_SetUndoSave(1);
  EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/timeline.ini")));
  EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/stray.bin")));
  EXPECT_EQ(folders(), (QStringList{"temp0", "temp1"}));
}

// The example flag blocks the ordinary save but not saveProjectTo, which has to work without a
// user to answer boxes and has to return whether the write succeeded.
TEST_F(ProjectFixture, ExampleProjectsAreNotOverwrittenButRecoveryStillSaves) {
  AddSeries();
  const QString example = scratch(QStringLiteral("example.lmvProject"));
  window->setProjectPath(example);
  window->m_bExampleProject = true;
  QString shown;
  ClickInNextBox(QStringLiteral("Ok"), &shown);
  window->saveProject();
  EXPECT_EQ(shown, QStringLiteral("Beispielprojekte können nicht überschrieben werden."));
  // The message alone would not prove the refusal; the missing file shows that nothing was written
  // before the box came up.
  EXPECT_FALSE(QFileInfo::exists(example));
  // An example never asks about unsaved changes.
  EXPECT_EQ(window->askSaveChanges(true), HDRMainWindow::eSAVE_DISCARDED);

  // The crash handler's save: no box, the real result, the example kept.
  bool modalSeen = false;
  // A modal box runs an event loop of its own, in which this timer still fires. A box opened by
  // the save is therefore noted and closed instead of hanging the test.
  QTimer guard;
  guard.setInterval(50);
  QObject::connect(&guard, &QTimer::timeout, [&modalSeen] {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      modalSeen = true;
      modal->close();
    }
  });
  guard.start();
  const QString recover = window->dataFolderPath() + QStringLiteral("Recover");
  EXPECT_TRUE(window->saveProjectTo(recover + QStringLiteral(".lmvProject")));
  QApplication::processEvents();
  guard.stop();
  EXPECT_FALSE(modalSeen);
  EXPECT_TRUE(QFileInfo(recover + QStringLiteral(".lmvProject")).isFile());
  EXPECT_TRUE(QFileInfo(recover + QStringLiteral(".data")).isDir());
  EXPECT_TRUE(window->m_bExampleProject);

  // A write that fails is reported as a failure.
  writeFile(scratch(QStringLiteral("blocker")));
  // "blocker" is a plain file, so no folder can be created beneath it. This fails whatever rights
  // the user running the test has.
  EXPECT_FALSE(window->saveProjectTo(scratch(QStringLiteral("blocker/inside/Recover.lmvProject"))));
  // Without a result there is nothing to save.
  window->saveProjectAsAct->setEnabled(false);
  // The target is the one that was written successfully above, so the disabled save-as action is
  // what makes the difference.
  EXPECT_FALSE(window->saveProjectTo(recover + QStringLiteral(".lmvProject")));
  window->m_bExampleProject = false;
}

// A plain file stands where the path needs a folder, so the write fails at the first step. A
// failed save must leave the title and the mark for unsaved work as they were.
TEST_F(ProjectFixture, UnwritableTargetReportsAFileErrorAndWritesNothing) {
  AddSeries();
  writeFile(scratch(QStringLiteral("plainfile")));
  const QString project = scratch(QStringLiteral("plainfile/sub/p.lmvProject"));
  window->setProjectPath(project);
  const QString title = window->windowTitle();
  EXPECT_FALSE(window->writeProjectFile());
  ASSERT_FALSE(errors().isEmpty());
  // The second line of the message is the system's own text for the failed call, here for a path
  // component that is not a folder.
  EXPECT_EQ(errors().first(), QStringLiteral("Dateifehler: ") + project +
                                 QStringLiteral(" konnte nicht erstellt werden\nNot a directory"));
  // Still enabled, so the user can try again. Switching it off after a failure would pass unsaved
  // work off as saved.
  EXPECT_TRUE(window->saveProjectAct->isEnabled());
  EXPECT_FALSE(QFileInfo::exists(project));
  EXPECT_EQ(window->windowTitle(), title);
}

// Answering yes is a wish to save, not proof of it. The reset may discard the series only after
// the project file has really been written.
TEST_F(ProjectFixture, AnswerYesCountsOnlyWhenTheProjectWasWritten) {
  // The pointer is kept to check that a stopped reset leaves this very series in place and not a
  // new one.
  CExposureSeries *series = AddSeries();
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);

  // "Ja", then the save-as dialog is cancelled: the reset stops.
  AnswerFileDialog(QString());
  ClickInNextBox(QStringLiteral("Ja"));
  // Both answers are prepared beforehand and are used in turn: first the question about saving,
  // then the file dialog it leads to, since no project path is set yet.
  EXPECT_FALSE(window->resetProject());
  EXPECT_EQ(window->m_pCurrentSeries, series);
  EXPECT_EQ(fileDialogs, 1);

  // "Ja" with a project path that cannot be written: the same.
  writeFile(scratch(QStringLiteral("nofolder")));
  window->setProjectPath(scratch(QStringLiteral("nofolder/x/p.lmvProject")));
  ClickInNextBox(QStringLiteral("Ja"));
  // "Ja" was clicked, yet the result is the cancelled one because the write failed. Callers can
  // thus treat a failed save like a cancel.
  EXPECT_EQ(window->askSaveChanges(true), HDRMainWindow::eSAVE_CANCELLED);
  EXPECT_EQ(window->m_pCurrentSeries, series);

  // "Ja" with a good path writes, and the reset goes on.
  const QString project = scratch(QStringLiteral("good.lmvProject"));
  window->setProjectPath(project);
  ClickInNextBox(QStringLiteral("Ja"));
  EXPECT_TRUE(window->resetProject());
  EXPECT_TRUE(QFileInfo(project).isFile());
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);

  // Confirmations off: never asked, answer 0.
  AddSeries();
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  EXPECT_EQ(window->askSaveChanges(true), HDRMainWindow::eSAVE_DISCARDED);
  EXPECT_EQ(window->askSaveChanges(false), HDRMainWindow::eSAVE_DISCARDED);
  // Switched back on because the checkbox was changed for the last two calls alone.
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
}

// A save replaces the contents of its data folder, so a folder that did not come from the writer
// makes it refuse. Neither the folder nor the project file may be touched then.
TEST_F(ProjectFixture, AForeignDataFolderIsNeverEmptied) {
  AddSeries();
  writeFile(scratch(QStringLiteral("X.data/holiday.jpg")), "precious");
  window->setProjectPath(scratch(QStringLiteral("X.lmvProject")));
  EXPECT_FALSE(window->writeProjectFile());
  EXPECT_TRUE(QFileInfo::exists(scratch(QStringLiteral("X.data/holiday.jpg"))));
  EXPECT_FALSE(QFileInfo::exists(scratch(QStringLiteral("X.lmvProject"))));
  // An ASSERT because first() on the next line needs a list that is not empty. Exactly one entry
  // also means the refusal is not reported twice.
  ASSERT_EQ(errors().size(), 1);
  EXPECT_TRUE(errors().first().contains(scratch(QStringLiteral("X.data"))));

  // A data folder the writer made is its own to replace, even without the file.
  window->setProjectPath(scratch(QStringLiteral("Y.lmvProject")));
  ASSERT_TRUE(window->writeProjectFile());
  // With the project file gone, the writer has just the data folder itself to recognise its own
  // work by.
  QFile::remove(scratch(QStringLiteral("Y.lmvProject")));
  EXPECT_TRUE(window->writeProjectFile());
}

TEST_F(ProjectFixture, FolderUtilitiesNeverFollowLinks) {
  const QString outside = scratch(QStringLiteral("outside"));
  writeFile(outside + QStringLiteral("/keep.txt"), "keep");
  const QString tree = scratch(QStringLiteral("tree"));
  writeFile(tree + QStringLiteral("/a.txt"));
  writeFile(tree + QStringLiteral("/.hidden"));
  writeFile(tree + QStringLiteral("/sub/b.txt"));
  // One link to a folder and one to a file, both leading out of the tree. The folder link is named
  // like an undo level, the place where the data folder tests meet links too.
  ASSERT_TRUE(QFile::link(outside, tree + QStringLiteral("/temp0")));
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("/keep.txt"), tree + QStringLiteral("/link.txt")));

  // copyDir into a missing destination copies files and folders, not links.
  const QString copy = scratch(QStringLiteral("copy/deeper"));
  EXPECT_TRUE(HDRMainWindow::copyDir(tree, copy, true));
  EXPECT_TRUE(QFileInfo::exists(copy + QStringLiteral("/a.txt")));
  EXPECT_TRUE(QFileInfo::exists(copy + QStringLiteral("/.hidden")));
  EXPECT_TRUE(QFileInfo::exists(copy + QStringLiteral("/sub/b.txt")));
  // exists() follows links and the target is there, so a link that had been copied would also give
  // true. False therefore rules out both a copied link and copied contents.
  EXPECT_FALSE(QFileInfo(copy + QStringLiteral("/temp0")).exists());
  EXPECT_FALSE(QFileInfo(copy + QStringLiteral("/link.txt")).exists());
  // An undo step's picture arrives byte for byte, with its permissions.
  QByteArray picture(9 << 20, Qt::Uninitialized);
  // Changing bytes instead of one fill value: index 1 gives 7919 >> 5 = 247, index 2 gives 494,
  // which is cut to 238. Stretches left as zeros or moved by a few bytes fail the comparison.
  for (qsizetype i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>((i * 7919) >> 5);
  {
    QFile big(tree + QStringLiteral("/sub/picture.dat"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_EQ(big.write(picture), picture.size());
  }
  // Narrowed to the owner, so a copy created with ordinary default permissions would stand out in
  // the check for group and others below.
  QFile::setPermissions(tree + QStringLiteral("/sub/picture.dat"), QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_TRUE(HDRMainWindow::copyDir(tree + QStringLiteral("/sub"), copy + QStringLiteral("/pictures"), true));
  QFile copied(copy + QStringLiteral("/pictures/picture.dat"));
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_TRUE(copied.readAll() == picture);
  EXPECT_EQ(copied.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  EXPECT_FALSE(HDRMainWindow::copyDir(scratch(QStringLiteral("missing")), copy, true));
  // The link leads to an existing folder, so the refusal is due to the source being a link and not
  // to a missing source as in the line above.
  EXPECT_FALSE(HDRMainWindow::copyDir(tree + QStringLiteral("/temp0"), copy, true));

  // removeDir on a link removes the link only; on the tree, everything in it.
  ASSERT_TRUE(QFile::link(outside, tree + QStringLiteral("/temp1")));
  EXPECT_TRUE(HDRMainWindow::removeDir(tree + QStringLiteral("/temp1")));
  // isSymLink looks at the link itself, where exists() would look at its target.
  EXPECT_FALSE(QFileInfo(tree + QStringLiteral("/temp1")).isSymLink());
  // A link deeper in the tree, because a removal that checks just its starting point would still
  // walk into this one.
  ASSERT_TRUE(QFile::link(outside, tree + QStringLiteral("/sub/temp2")));
  EXPECT_TRUE(HDRMainWindow::removeDir(tree));
  EXPECT_FALSE(QFileInfo::exists(tree));
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
  // Nothing to remove counts as success, unlike copyDir, which returns false for a missing source.
  // Callers need not check first.
  EXPECT_TRUE(HDRMainWindow::removeDir(scratch(QStringLiteral("missing"))));
}

// An undo step copied onto a disk that fills up: the copy fails and leaves
// no cut picture behind; what stood beside it stays byte for byte.
TEST_F(ProjectFixture, AnUndoCopyOntoAFullDiskFailsAndLeavesNoCutPicture) {
  TestSupport::FullDisk disk(1024);
  LMV_NEED_FULL_DISK(disk);
  const QString step = scratch(QStringLiteral("step"));
  ASSERT_TRUE(QDir().mkpath(step));
  // 2 << 20 is 2,097,152 bytes, far more than the 64 * 1024 = 65,536 used for the fill below.
  QByteArray picture(2 << 20, 'u');
  {
    QFile big(step + QStringLiteral("/picture.dat"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_EQ(big.write(picture), picture.size());
  }
  const QByteArray previous = TestSupport::PreviousBytes(3000);
  // Stored before the disk is filled, while there is still room for it. It stands in the folder
  // that the failing copy writes to.
  ASSERT_TRUE(disk.put(QStringLiteral("temp0/other.ini"), previous));
  disk.fill(64 * 1024);
  EXPECT_FALSE(HDRMainWindow::copyDir(step, disk.path(QStringLiteral("temp0")), true));
  // The complete list of files is compared, so a partly written picture would show up here under
  // whatever name it was given.
  EXPECT_EQ(disk.files(), QStringList{QStringLiteral("temp0/other.ini")});
  QFile other(disk.path(QStringLiteral("temp0/other.ini")));
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(other.readAll(), previous);
}

TEST_F(ProjectFixture, LinkedUndoFoldersInADataFolderLeaveTheirTargetAlone) {
  AddSeries();
  const QString outside = scratch(QStringLiteral("elsewhere"));
  writeFile(outside + QStringLiteral("/family.jpg"), "keep");
  const QString project = scratch(QStringLiteral("linked.lmvProject"));
  const QString data = scratch(QStringLiteral("linked.data"));
  window->setProjectPath(project);
  // The first save creates the data folder, so the next one accepts it as the writer's own and
  // reaches the link planted inside it.
  ASSERT_TRUE(window->writeProjectFile());
  // A stale level beyond the current one, and a link in place of level 0.
  ASSERT_TRUE(QFile::link(outside, data + QStringLiteral("/temp0")));
  // Gives level 0 something to copy, so the second save has to put a real folder where the link
  // stands.
  writeFile(window->undoFolderPath(0) + QStringLiteral("undo.lmvProject"));
  window->setUndoLevel(0);
  ASSERT_TRUE(window->writeProjectFile());
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/family.jpg")));
  EXPECT_TRUE(QFileInfo(data + QStringLiteral("/temp0")).isDir());
  // isDir follows links and would be true for the old link as well. The two checks together show
  // that a real folder took its place.
  EXPECT_FALSE(QFileInfo(data + QStringLiteral("/temp0")).isSymLink());
  window->setUndoLevel(-1);
  // "temp0x" begins like an undo folder but is not a level number. Saving with no undo levels must
  // clear it away or leave it without reaching into its target.
  ASSERT_TRUE(QFile::link(outside, data + QStringLiteral("/temp0x")));
  ASSERT_TRUE(window->writeProjectFile());
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/family.jpg")));
}

// The stored level is a claim, and the folders present decide. Restoring counts from temp0 up to
// the first gap, and the options' maximum then limits the result.
TEST_F(ProjectFixture, RestoredUndoHistoryIsClampedAndShortThumbnailsArePlaceholders) {
  AddSeries();
  window->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(5);  // "beliebig"
  const QString project = scratch(QStringLiteral("history.lmvProject"));
  const QString data = scratch(QStringLiteral("history.data"));
  window->setProjectPath(project);
  ASSERT_TRUE(window->writeProjectFile());
  // Two levels in the folder, a third missing; a hostile level in timeline.ini.
  writeFile(data + QStringLiteral("/temp0/undo.dat"), QByteArray(100, 'x'));
  writeFile(data + QStringLiteral("/temp1/undo.dat"), QByteArray(HDRMainWindow::kUndoThumbBytes, '\x7f'));
  writeFile(data + QStringLiteral("/temp1/datetime.ini"), "[General]\ndatetime=then\n");
  // Whole and valid, but behind the gap at temp2, so it must not be restored.
  writeFile(data + QStringLiteral("/temp3/undo.dat"), QByteArray(HDRMainWindow::kUndoThumbBytes, '\x01'));
  {
    QSettings timeline(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
    timeline.setValue("undolevel", 2147483647);
  }
  window->openProject(project);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  // temp0 and temp1 are there and temp2 is not, so the stored 2147483647 comes down to index 1,
  // which makes two timeline entries.
  EXPECT_EQ(window->undoLevel(), 1);
  ASSERT_EQ(window->m_pTimelineDock->entryCount(), 2);
  // A short thumbnail shows the style background; a whole one its own pixels.
  const QImage placeholder = window->m_pTimelineDock->entryLabel(0)->pixmap().toImage();
  ASSERT_EQ(placeholder.size(), QSize(HDRMainWindow::kUndoThumbWidth, HDRMainWindow::kUndoThumbHeight));
  const unsigned int background = MP_UI_GetStyleBackgroundColor();
  // pixel() returns the alpha value in the top byte; the mask removes it so that the three colour
  // bytes can be compared with the background.
  for (const QPoint p : {QPoint(0, 0), QPoint(159, 119)}) EXPECT_EQ(placeholder.pixel(p) & 0xFFFFFF, background);
  const QImage restored = window->m_pTimelineDock->entryLabel(1)->pixmap().toImage();
  // The thumbnail was filled with the byte 0x7f, so each colour channel must read 127 at each of
  // these points.
  for (const QPoint p : {QPoint(0, 0), QPoint(80, 60), QPoint(159, 119)}) EXPECT_EQ(restored.pixel(p), qRgb(0x7f, 0x7f, 0x7f));
  EXPECT_EQ(window->m_pTimelineDock->entryCaption(1), QStringLiteral("then"));
  // The restored step must also arrive in the window's own undo folder, since undo works from
  // there and not from the project's data folder.
  EXPECT_TRUE(QFileInfo::exists(window->undoFolderPath(1) + QStringLiteral("undo.dat")));
  EXPECT_FALSE(QFileInfo::exists(window->undoFolderPath(2)));
  EXPECT_TRUE(window->timelineWindowAct->isChecked());

  // The options' maximum keeps the newest points.
  window->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(0);  // 1
  window->openProject(project);
  EXPECT_EQ(window->undoLevel(), 0);
  ASSERT_EQ(window->m_pTimelineDock->entryCount(), 1);
  // The caption "then" belonged to temp1. Finding it at entry 0 shows that the older step was
  // dropped and the newer one moved down to take its place.
  EXPECT_EQ(window->m_pTimelineDock->entryCaption(0), QStringLiteral("then"));
  window->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(2);
}

// The largest level "timeline.ini" can hold once wrapped round when it was
// counted up, and the history of a damaged file was lost instead of clamped.
TEST_F(ProjectFixture, TheLargestStoredUndoLevelRestoresEveryPresentLevel) {
  AddSeries();
  window->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(5);  // "beliebig"
  const QString project = scratch(QStringLiteral("largest.lmvProject"));
  const QString data = scratch(QStringLiteral("largest.data"));
  window->setProjectPath(project);
  ASSERT_TRUE(window->writeProjectFile());
  // Two levels with thumbnails of full length, so the highest level that can be restored is 1.
  for (int level = 0; level < 2; ++level)
    writeFile(data + QStringLiteral("/temp%1/undo.dat").arg(level), QByteArray(HDRMainWindow::kUndoThumbBytes, '\x20'));
  // The ends of the signed 64-bit range, stored as text so that no conversion to a smaller type
  // happens on the test's side.
  for (const char *stored : {"9223372036854775807", "-9223372036854775808"}) {
    SCOPED_TRACE(stored);
    QSettings(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat)
        .setValue("undolevel", QString::fromLatin1(stored));
    window->openProject(project);
    ASSERT_NE(window->m_pCurrentSeries, nullptr);
    // The large value comes down to the last level present, 1, and gives two entries. The negative
    // one becomes -1, which means no history and gives 1 - 1 = 0 entries.
    const int expected = stored[0] == '-' ? -1 : 1;
    EXPECT_EQ(window->undoLevel(), expected);
    EXPECT_EQ(window->m_pTimelineDock->entryCount(), expected + 1);
    // Keeps the second pass from being asked about unsaved changes, for which no answer is
    // prepared.
    window->saveProjectAct->setEnabled(false);
  }
  window->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(2);
}

TEST_F(ProjectFixture, CancelledOpenDialogLeavesAnEmptyWindow) {
  AddSeries();
  window->saveProjectAct->setEnabled(false);
  AnswerFileDialog(QString());
  // Without a path the window is reset first and the dialog comes after it. Cancelling therefore
  // does not bring the earlier series back.
  window->openProject();
  EXPECT_EQ(fileDialogs, 1);
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
  EXPECT_TRUE(window->projectPath().isEmpty());
}

// Under the usual umask 022 everything a save writes for the user is readable
// by others, like any file the user saves: 0644 files in 0755 folders.
TEST_F(ProjectFixture, ASavedProjectIsReadableByOthersUnderTheUsualUmask) {
  // The umask belongs to the whole process. The result of the save is kept in a variable so that
  // the mask is restored before an ASSERT can leave the test.
  const mode_t previous = ::umask(022);
  AddSeries();
  const QString project = scratch(QStringLiteral("modes.lmvProject"));
  window->setProjectPath(project);
  const bool written = window->writeProjectFile();
  ::umask(previous);
  ASSERT_TRUE(written);

  // lstat reports on a link itself and not on its target. A failed call gives 0, which equals
  // neither of the expected modes, so it cannot pass unnoticed.
  const auto mode = [](const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0u;
  };
  EXPECT_EQ(mode(project), 0644u);
  int files = 0;
  // Hidden entries are included, so files whose names begin with a dot have to carry the same
  // permissions as the rest.
  QDirIterator it(scratch(QStringLiteral("modes.data")), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    SCOPED_TRACE(path.toStdString());
    if (it.fileInfo().isDir()) {
      EXPECT_EQ(mode(path), 0755u);
    } else {
      EXPECT_EQ(mode(path), 0644u);
      ++files;
    }
  }
  // Without this the loop would also pass on an empty data folder, having checked nothing.
  EXPECT_GT(files, 3);
}

// Files that are no project at all, beside a data folder of their own, are
// reported as incomplete instead of opening as an empty project.
TEST_F(ProjectFixture, AFileThatIsNoProjectIsReportedNotOpenedEmpty) {
  QByteArray noise(3000, '\0');
  // Computed and not random, so a failure can be repeated: index 0 gives 13, index 1 gives 7932 %
  // 251 = 151.
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"empty", QByteArray()},
      {"random bytes", noise},
      {"no exposures", "[General]\nVersion=200\n[ExposureSeries]\nSize=0\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString project = scratch(QString::fromLatin1(c.name) + QStringLiteral(".lmvProject"));
    writeFile(project, c.bytes);
    // The data folder exists but is empty. Without it the open would stop at the missing folder
    // and show a different message.
    QDir().mkpath(scratch(QString::fromLatin1(c.name) + QStringLiteral(".data")));
    QString shown;
    ClickInNextBox(QStringLiteral("Cancel"), &shown);
    window->openProject(project);
    EXPECT_EQ(shown, QStringLiteral("Projektdateien unvollständig.\n\n") + QDir::toNativeSeparators(project) +
                         QStringLiteral(": die Projektdatei nennt keine Belichtungen"));
    EXPECT_TRUE(window->projectPath().isEmpty());
    EXPECT_EQ(window->m_pCurrentSeries, nullptr);
  }
}

// A project file beyond its bounds is refused with the reason before
// QSettings reads any of it (a 512 MB file used to open after 16 s at
// 1.2 GB, a few bytes of a counted type could ask for gigabytes); the file
// stays as it is and opens again once it is back within them.
TEST_F(ProjectFixture, AProjectFileBeyondItsBoundsIsRefusedBeforeItIsRead) {
  AddSeries();
  const QString saved = scratch(QStringLiteral("bounded.lmvProject"));
  window->setProjectPath(saved);
  ASSERT_TRUE(window->writeProjectFile());
  QByteArray good;
  {
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    good = file.readAll();
  }
  struct Case {
    const char *what;
    // Edits the opened project file in place. An ASSERT inside one of these functions leaves that
    // function alone, not the test.
    std::function<void(QFile &)> damage;
    const char *said;
  };
  // Each limit is passed by very little: one byte over the file size, which the message still
  // rounds to 64.0 MB, and "text=" in front of a value that already has the full length allowed
  // for a line.
  const Case cases[] = {
      {"a file above 64 MB", [](QFile &f) { ASSERT_TRUE(f.resize(kMaxProjectFileBytes + 1)); },
       "ist 64.0 MB groß; geöffnet werden Projektdateien bis 64 MB."},
      {"a value above 16 MB",
       [](QFile &f) {
         // The file is opened at its start, so without this seek the new section would overwrite
         // the beginning of the project.
         ASSERT_TRUE(f.seek(f.size()));
         f.write("\n[Notes]\ntext=" + QByteArray(kMaxProjectLineBytes, 'n') + "\n");
       },
       "enthält einen Eintrag über 16 MB (text) und wird nicht geöffnet."},
      {"a counted type",
       [](QFile &f) {
         ASSERT_TRUE(f.seek(f.size()));
         f.write("\n[Notes]\nlist=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n");
       },
       "enthält einen Eintrag, den ein Projekt nicht enthalten kann (list), und wird nicht geöffnet."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    {
      QFile file(saved);
      // ReadWrite keeps the existing content, which the cases extend; WriteOnly would empty the
      // file first.
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      c.damage(file);
    }
    // Taken after the damage, so the later comparison shows that the refused open neither
    // shortened nor rewrote the file.
    const qint64 size = QFileInfo(saved).size();
    window->saveProjectAct->setEnabled(false);
    QString shown;
    ClickInNextBox(QStringLiteral("Ok"), &shown);
    window->openProject(saved);
    // The start and the end of the message are checked separately: the start names the file, the
    // end gives the reason and, for a bad entry, its key.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Die Projektdatei ") + QDir::toNativeSeparators(saved)))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8(c.said))) << shown.toStdString();
    EXPECT_TRUE(window->projectPath().isEmpty());
    EXPECT_EQ(QFileInfo(saved).size(), size);
    // Replaces the damaged file with the good bytes, which also takes back the added length. The
    // next case and the final open both rely on it.
    writeFile(saved, good);
  }
  window->saveProjectAct->setEnabled(false);
  // The same path that was refused three times now loads, so a refusal leaves nothing behind in
  // the window that would block a later open.
  window->openProject(saved);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
}
