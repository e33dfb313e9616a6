// Preset files the disk refuses, written through the presets dock's own
// buttons: a save, an export, a copy and a move each say which file could
// not be written and, on the line below, the system's reason; the presets'
// files stay as they were.

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>

#include "engine/pipeline/post_processing.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/presets/preset_usage_fixture.h"
#include "tests/support/fixtures/full_disk.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::RunRecordingModals;

namespace {

using PresetWriteFailureTest = PresetUsageTest;

// Each row pairs one fault with one action on a fresh small disk. The order matters: load the
// presets, work out the file the action will write, set up the fault, act, then compare message,
// files and boxes.
TEST_F(PresetWriteFailureTest, TheBoxNamesTheFileAndTheSystemsReasonBelowIt) {
  // The last two faults need no special disk state: a directory sits where the file should go, or
  // a plain file sits where the file's folder should be.
  enum class Fault { FullDisk, ReadOnlyDisk, FolderInTheWay, FileInTheWayOfTheFolder };
  enum class Action { Save, Export, Copy, Move };
  struct Case {
    const char *name;
    Fault fault;
    Action action;
    // The system's text for the error, expected word for word on the message's second line.
    const char *reason;
  };
  const char *const full = "No space left on device";
  const char *const readOnly = "Read-only file system";
  const Case cases[] = {
      {"save, full disk", Fault::FullDisk, Action::Save, full},
      {"export, full disk", Fault::FullDisk, Action::Export, full},
      {"copy, full disk", Fault::FullDisk, Action::Copy, full},
      {"move, full disk", Fault::FullDisk, Action::Move, full},
      {"save, read-only disk", Fault::ReadOnlyDisk, Action::Save, readOnly},
      {"export, read-only disk", Fault::ReadOnlyDisk, Action::Export, readOnly},
      {"copy, read-only disk", Fault::ReadOnlyDisk, Action::Copy, readOnly},
      {"move, read-only disk", Fault::ReadOnlyDisk, Action::Move, readOnly},
      {"save, a folder of the preset's name", Fault::FolderInTheWay, Action::Save, "Is a directory"},
      {"move, a folder of the neighbour's name", Fault::FolderInTheWay, Action::Move, "Is a directory"},
      {"export, a file where its folder should be", Fault::FileInTheWayOfTheFolder, Action::Export,
       "Not a directory"},
  };
  const QString folder = QDir::cleanPath(HDRPresetsDockWidget::userPresetFolder());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The user presets live on a small disk of their own.
    TestSupport::FullDisk disk;
    LMV_NEED_FULL_DISK(disk);
    // The previous row removed its link, but the folder may exist again, and a link needs a free
    // name.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QFile::link(disk.folder(), folder));
    WritePreset(system("pp_v2_1.ini"), "Natur", "natural");
    WritePreset(user("pp_vu_000000.ini"), "Erster", "user");
    WritePreset(user("pp_vu_000001.ini"), "Zweiter", "user");
    build();
    HDRPresetGroupBox *first = boxNamed(QStringLiteral("Erster"));
    ASSERT_NE(first, nullptr);

    // Lies outside the small disk, so an export can fail on its path alone. The directory is
    // removed at the end of each row.
    QTemporaryDir outside;
    QString named;
    // The file the message has to name, which is also where a folder is put in the way. A copy
    // takes the first free number, 000002 after 000000 and 000001; a move first writes the
    // neighbour's file, 000001.
    switch (c.action) {
      case Action::Save: named = user("pp_vu_000000.ini"); break;
      case Action::Export:
        named = c.fault == Fault::FileInTheWayOfTheFolder ? outside.filePath(QStringLiteral("plain/Erster.ini"))
                                                          : disk.path(QStringLiteral("Erster.ini"));
        break;
      case Action::Copy: named = user("pp_vu_000002.ini"); break;
      case Action::Move: named = user("pp_vu_000001.ini"); break;
    }
    // Set up only after the dock has loaded its presets, so that loading is not affected.
    switch (c.fault) {
      case Fault::FullDisk: disk.fill(); break;
      case Fault::ReadOnlyDisk: ASSERT_TRUE(disk.makeReadOnly()); break;
      case Fault::FolderInTheWay:
        // The file gives way to a directory of the same name. The preset inside keeps that
        // directory from being empty.
        ASSERT_TRUE(QFile::remove(named));
        WritePreset(named + QStringLiteral("/kept.ini"), "kept", "user");
        break;
      case Fault::FileInTheWayOfTheFolder: {
        // "plain" is a file, so the path "plain/Erster.ini" cannot be resolved.
        QFile plain(outside.filePath(QStringLiteral("plain")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        break;
      }
    }
    // The presets' files (the usage counters beside them may change).
    const QStringList filesBefore = disk.files().filter(QStringLiteral("pp_"));

    // The action and the answers to its dialogs run together: a copy first asks for a name and an
    // export for a file, and the error box follows.
    const auto shown = RunRecordingModals(
        [&] {
          switch (c.action) {
            case Action::Save:
              first->setToDefaultEnabled(true);
              first->m_pSaveButton->click();
              break;
            case Action::Export:
              first->setHighlighted(true);
              dock->m_pExportButton->click();
              break;
            case Action::Copy: first->m_pCopyButton->click(); break;
            case Action::Move: first->moveDownClicked(); break;
          }
        },
        [&](QWidget *dialog) {
          if (auto *query = qobject_cast<QInputDialog *>(dialog)) {
            query->setTextValue(QStringLiteral("Kopie"));
            query->accept();
          }
          if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            files->selectFile(named);
            // QFileDialog::accept is protected, but QDialog's is public. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(files)->accept();
          }
          // The error box as the photographer sees it, when asked for.
          if (qobject_cast<QMessageBox *>(dialog) != nullptr && qEnvironmentVariableIsSet("LMV_RENDER_DIR"))
            dialog->grab().save(qEnvironmentVariable("LMV_RENDER_DIR") +
                                QStringLiteral("/preset_write_failure_%1.png").arg(&c - cases));
        });
    ASSERT_FALSE(shown.isEmpty());
    // The last dialog is taken because a copy and an export show their query before the error.
    EXPECT_EQ(shown.last().title, QStringLiteral("Fehler"));
    EXPECT_EQ(shown.last().text.toStdString(), QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.\n%2")
                                                   .arg(named, QString::fromUtf8(c.reason))
                                                   .toStdString());

    // Nothing of the presets changed.
    EXPECT_EQ(disk.files().filter(QStringLiteral("pp_")).join(QLatin1Char(' ')).toStdString(),
              filesBefore.join(QLatin1Char(' ')).toStdString());
    // When a folder replaced the preset's own file, there is no DisplayName to read and the value
    // is empty. In the other rows the file must still hold "Erster".
    EXPECT_EQ(QSettings(user("pp_vu_000000.ini"), QSettings::IniFormat).value("DisplayName").toString(),
              c.fault == Fault::FolderInTheWay && c.action == Action::Save ? QString() : QStringLiteral("Erster"));
    EXPECT_EQ(first->m_pPostProcessing->m_sFilePath, user("pp_vu_000000.ini"));
    // Natur, Erster and Zweiter: a failed copy must not leave a fourth box.
    EXPECT_EQ(dock->m_PresetBoxes.size(), 3);

    // The dock goes before the disk and link it works on. From here on the pointer to the first
    // box is dangling.
    dock.reset();
    disk.release();
    QFile::remove(folder);
  }
}

}  // namespace
