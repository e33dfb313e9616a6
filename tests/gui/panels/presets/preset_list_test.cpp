// The presets dock's list operations: copies, deletions, reordering,
// favourites and the combine button, as the boxes' buttons start them.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QInputDialog>

#include "engine/pipeline/post_processing.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/presets/preset_usage_fixture.h"
#include "tests/support/fixtures/full_disk.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

using TwoArgs = void (HDRPresetsDockWidget::*)(CPostProcessing *, HDRPresetGroupBox *);
// updatePostProcessing is overloaded, so a plain member pointer would be ambiguous. The typed
// constant picks the two-argument signal for QSignalSpy.
constexpr TwoArgs kApply = &HDRPresetsDockWidget::updatePostProcessing;

// Builds on the usage fixture, which supplies the event codes and counters, and adds what list
// operations need: a deletion that is finished on return, and the box names in list order whether
// or not a filter hides them.
class PresetListTest : public PresetUsageTest {
 protected:
  // Deletes the box through its own button, answering the question with yes,
  // and lets the event loop finish the box off.
  void deleteByButton(HDRPresetGroupBox *box) {
    // The click does not return while the question is open, so the answer has to be handed over
    // together with the action.
    RunRecordingModals([&] { box->m_pDeleteButton->click(); }, ClickButton(QStringLiteral("Ja")));
    // A deferred deletion is only a posted event, and no event loop runs in a test body.
    // Delivering it here destroys the box before the caller looks, so the box pointer must not be
    // used after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The index is a position in the row of category buttons; position 0 is the button that shows
  // all presets.
  bool checked(int index) const { return dock->m_CategoryButtons.at(index)->isChecked(); }
  QStringList names() const {
    QStringList list;
    for (const HDRPresetGroupBox *box : dock->m_PresetBoxes) list << box->m_pPostProcessing->m_sDisplayName;
    return list;
  }
};

// The copy has to come from the preset in memory, not from its file. The test therefore edits the
// original without saving, copies it through the button, and then compares the copy, the view and
// the original's file.
TEST_F(PresetListTest, ACopyIsANewUserPresetWithTheUnsavedEditsSelectedAndApplied) {
  WritePreset(system("pp_v2_1.ini"), "Natur", "natural", "Wald");
  WritePreset(system("pp_v2_2.ini"), "Kunst", "artistic");
  build();
  // Starting in another category makes the later switch to the user presets visible.
  dock->m_CategoryButtons.at(button("natural"))->click();
  HDRPresetGroupBox *original = dock->m_PresetBoxes.at(0);
  // An edit not saved to the preset's own file.
  original->m_pPostProcessing->m_vOperators.append(original->m_pPostProcessing->m_vOperators.first());
  // Only the list in memory now ends with an inactive second operator. A copy made from the file
  // would lack it, which the two operator checks further down would show.
  original->m_pPostProcessing->m_vOperators.last().bActive = false;
  // The bytes before the copy, to compare with afterwards. A failed open gives an empty array
  // here, which the comparison would then reject.
  const QByteArray own = [&] {
    QFile f(system("pp_v2_1.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();

  // Attached after the category click, so that presets applied during the setup are not counted.
  QSignalSpy applied(dock.get(), kApply);
  // The handler runs while the button's click is still waiting in the name query. It checks the
  // suggested name before overwriting it.
  const auto shown = RunRecordingModals([&] { original->m_pCopyButton->click(); }, [](QWidget *dialog) {
    if (auto *query = qobject_cast<QInputDialog *>(dialog)) {
      EXPECT_EQ(query->textValue(), QStringLiteral("Natur (Kopie)"));
      query->setTextValue(QStringLiteral("Meine Natur"));
      query->accept();
    }
  });
  // Exactly one dialog means the name query and no error box. It is an ASSERT because shown[0] is
  // read next.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, QStringLiteral("Voreinstellung kopieren"));

  // No user preset existed before, so the copy is expected under the first number, 000000.
  EXPECT_EQ(userFiles(), QStringList{"pp_vu_000000.ini"});
  EXPECT_FALSE(QFileInfo::exists(user("temp.ini")));
  // A new box is expected at the end of the list, behind the system presets.
  HDRPresetGroupBox *copy = dock->m_PresetBoxes.last();
  EXPECT_EQ(copy->m_pPostProcessing->m_sFilePath, user("pp_vu_000000.ini"));
  EXPECT_TRUE(copy->m_bUserPreset);
  EXPECT_EQ(copy->m_pPostProcessing->m_sDisplayName, QStringLiteral("Meine Natur"));
  EXPECT_EQ(copy->m_pPostProcessing->m_sCategory, QStringLiteral("user"));
  EXPECT_EQ(copy->m_pPostProcessing->translatedSearchTag(), QStringLiteral("Wald"));
  ASSERT_EQ(copy->m_pPostProcessing->m_vOperators.size(), 2);
  EXPECT_FALSE(copy->m_pPostProcessing->m_vOperators.at(1).bActive);
  EXPECT_EQ(copy->m_pPostProcessing->m_iTimeStamp, original->m_pPostProcessing->m_iTimeStamp);
  // Without this check two unset time stamps of 0 would pass as equal.
  EXPECT_NE(copy->m_pPostProcessing->m_iTimeStamp, 0);
  // The view moved to the user presets; the copy is selected and applied.
  EXPECT_TRUE(checked(1));
  EXPECT_EQ(visibleNames(), QStringList{"Meine Natur"});
  EXPECT_EQ(selected(), copy);
  // last() needs at least one recorded signal, hence the ASSERT. Argument 1 of the signal is the
  // box.
  ASSERT_FALSE(applied.isEmpty());
  EXPECT_EQ(applied.last().at(1).value<HDRPresetGroupBox *>(), copy);
  // The original's file and name are untouched.
  QFile f(system("pp_v2_1.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), own);
  EXPECT_EQ(original->m_pPostProcessing->m_sDisplayName, QStringLiteral("Natur"));
  EXPECT_EQ(original->m_pPostProcessing->m_sCategory, QStringLiteral("natural"));
  EXPECT_TRUE(codes.contains(QStringLiteral("0605_PresetCreated")));
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iPresetCreated")), 1);

  // An empty name is kept as given; a cancelled name query changes nothing.
  dock->copyPresetClicked(original, QString());
  // Calling the slot directly passes the name without a query. This makes a second user file,
  // which the count at the end of the test includes.
  EXPECT_EQ(dock->m_PresetBoxes.last()->m_pPostProcessing->m_sDisplayName, QString());
  // Counted after the unnamed copy, so that only the cancelled query can change it.
  const int boxes = dock->m_PresetBoxes.size();
  RunRecordingModals([&] { original->m_pCopyButton->click(); }, [](QWidget *dialog) {
    if (auto *query = qobject_cast<QInputDialog *>(dialog)) query->reject();
  });
  EXPECT_EQ(dock->m_PresetBoxes.size(), boxes);
  // The two files are the copy called "Meine Natur" and the unnamed one.
  EXPECT_EQ(userFiles().size(), 2);
}

TEST_F(PresetListTest, ACopyThatCannotBeWrittenIsReportedAndLeavesNoFileAndNoBox) {
  // The user presets live on a disk that is full.
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  // The folder's name ends in a separator, as file names are appended straight to it. cleanPath
  // drops the separator so that the path can name a link.
  const QString folder = QDir::cleanPath(HDRPresetsDockWidget::userPresetFolder());
  // A link cannot be created under a name that is taken, so the real folder has to go first.
  QDir(folder).removeRecursively();
  // From here on the dock's user folder leads to the small disk, and its writes end up there.
  ASSERT_TRUE(QFile::link(disk.folder(), folder));
  WritePreset(system("pp_v2_1.ini"), "Natur", "natural");
  WritePreset(user("pp_vu_000000.ini"), "Meins", "user");
  build();
  // Filled only after the presets are written and loaded, since the setup itself needs room.
  disk.fill();
  const int boxes = dock->m_PresetBoxes.size();
  // The name is passed in, so no query opens and the one recorded dialog must be the error box.
  const auto shown = RunRecordingModals([&] { dock->copyPresetClicked(dock->m_PresetBoxes.at(0), "Kopie"); });
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, QStringLiteral("Fehler"));
  // Number 000000 is taken by "Meins", so the copy was bound for 000001, and the message has to
  // name that file.
  EXPECT_TRUE(shown[0].text.contains(user("pp_vu_000001.ini")));
  EXPECT_EQ(dock->m_PresetBoxes.size(), boxes);
  // Read from the disk itself: neither an empty nor a half-written 000001 may remain.
  EXPECT_EQ(disk.files(), QStringList{"pp_vu_000000.ini"});
  EXPECT_EQ(QSettings(user("pp_vu_000000.ini"), QSettings::IniFormat).value("DisplayName").toString(),
            QStringLiteral("Meins"));
  disk.release();
  // Removing a link deletes the link and leaves the folder it points to alone.
  QFile::remove(folder);
}

TEST_F(PresetListTest, AMoveThatCannotBeWrittenIsReportedAndKeepsBothPresetsAndTheOrder) {
  // The user presets live on a disk that is full.
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  const QString folder = QDir::cleanPath(HDRPresetsDockWidget::userPresetFolder());
  QDir(folder).removeRecursively();
  ASSERT_TRUE(QFile::link(disk.folder(), folder));
  WritePreset(system("pp_v2_1.ini"), "Natur", "natural");
  WritePreset(user("pp_vu_000000.ini"), "Erster", "user");
  WritePreset(user("pp_vu_000001.ini"), "Zweiter", "user");
  build();
  ASSERT_EQ(names(), (QStringList{"Natur", "Erster", "Zweiter"}));
  // Asks the file which preset it holds, independently of what the dock keeps in memory.
  const auto fileHolds = [&](const QString &path) {
    return QSettings(path, QSettings::IniFormat).value("DisplayName").toString();
  };
  disk.fill();
  // Moving "Erster" down means exchanging files with "Zweiter", the next user preset.
  const auto shown = RunRecordingModals([&] { dock->movePresetDownClicked(boxNamed("Erster")); });
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, QStringLiteral("Fehler"));
  // The message names the neighbour's file, 000001, although "Erster" is the preset being moved.
  // The comparison uses std::string because gtest prints that as readable text.
  EXPECT_EQ(shown[0].text.toStdString(),
            QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.\nNo space left on device")
                .arg(user("pp_vu_000001.ini"))
                .toStdString());
  EXPECT_EQ(names(), (QStringList{"Natur", "Erster", "Zweiter"}));
  // The path in memory has to agree with the disk: a box left pointing to 000001 would later save
  // over "Zweiter".
  EXPECT_EQ(boxNamed("Erster")->m_pPostProcessing->m_sFilePath, user("pp_vu_000000.ini"));
  EXPECT_EQ(fileHolds(user("pp_vu_000000.ini")), QStringLiteral("Erster"));
  EXPECT_EQ(fileHolds(user("pp_vu_000001.ini")), QStringLiteral("Zweiter"));
  EXPECT_EQ(disk.files(), (QStringList{"pp_vu_000000.ini", "pp_vu_000001.ini"}));

  // With room again the move goes through.
  disk.release();
  // The same call with room on the disk shows no dialog, so the failed attempt left the dock able
  // to move.
  EXPECT_TRUE(RunRecordingModals([&] { dock->movePresetDownClicked(boxNamed("Erster")); }).isEmpty());
  EXPECT_EQ(names(), (QStringList{"Natur", "Zweiter", "Erster"}));
  // The file names stay and the presets change places: 000000 now holds "Zweiter" and 000001 holds
  // "Erster". File order therefore matches list order again.
  EXPECT_EQ(fileHolds(user("pp_vu_000000.ini")), QStringLiteral("Zweiter"));
  EXPECT_EQ(fileHolds(user("pp_vu_000001.ini")), QStringLiteral("Erster"));
  EXPECT_EQ(disk.files(), (QStringList{"pp_vu_000000.ini", "pp_vu_000001.ini"}));
  QFile::remove(folder);
}

// The second of the move's two renames refused (the preset's own file made
// immutable): the neighbour's file, which the first rename gave this preset,
// gets the neighbour back, so that neither preset is lost.
TEST_F(PresetListTest, AMoveWhoseSecondRenameFailsGivesTheNeighbourItsFileBack) {
  WritePreset(system("pp_v2_1.ini"), "Natur", "natural");
  WritePreset(user("pp_vu_000000.ini"), "Erster", "user");
  WritePreset(user("pp_vu_000001.ini"), "Zweiter", "user");
  build();
  const auto fileHolds = [&](const QString &path) {
    return QSettings(path, QSettings::IniFormat).value("DisplayName").toString();
  };
  // The system call takes the name as bytes in the file system's encoding.
  const QByteArray own = QFile::encodeName(user("pp_vu_000000.ini"));
  // Reads the file's flags, changes the one bit and writes them back, keeping the others. It
  // returns false if the file cannot be opened or either ioctl fails, for example without the
  // privilege or on a file system without such flags.
  const auto setImmutable = [&](bool on) {
    // Reading access is enough for the ioctls, and an immutable file could not be opened for
    // writing when the flag has to be cleared again.
    const int fd = ::open(own.constData(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // With flags of 0x80000, switching on gives 0x80010 and switching off gives 0x80000 again,
    // because FS_IMMUTABLE_FL is 0x10.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  };
  // Without the flag the second rename would succeed and there would be no failure to observe.
  if (!setImmutable(true)) GTEST_SKIP() << "the file system keeps no immutable flag here";
  const auto shown = RunRecordingModals([&] { dock->movePresetDownClicked(boxNamed("Erster")); });
  // Cleared before the first ASSERT, which may leave the test early: an immutable file can be
  // neither deleted nor replaced by later cleanup.
  setImmutable(false);
  ASSERT_EQ(shown.size(), 1);
  // Only the first line is compared; the reason below it is the system's own wording.
  EXPECT_TRUE(shown[0].text.startsWith(
      QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.\n").arg(user("pp_vu_000000.ini"))))
      << shown[0].text.toStdString();
  EXPECT_EQ(names(), (QStringList{"Natur", "Erster", "Zweiter"}));
  EXPECT_EQ(fileHolds(user("pp_vu_000000.ini")), QStringLiteral("Erster"));
  EXPECT_EQ(fileHolds(user("pp_vu_000001.ini")), QStringLiteral("Zweiter"));
}

TEST_F(PresetListTest, DeletingFollowsTheShownCategoryAndTheSelection) {
  // Each row deletes U1 while N1 remains, and differs in the view and the selection before. An
  // empty view key means the button that shows all presets.
  struct Case {
    const char *name;
    const char *view;      // category key shown before the deletion
    const char *selected;  // preset selected before
    const char *deleted;
    const char *viewAfter;
    const char *selectedAfter;
    // Whether the deletion must also apply the newly selected preset.
    bool applies;
  };
  // The view falls back to all presets when the deletion empties it, as with the last favourite.
  // With N1 a favourite too, the favourites view still has something to show and stays. Deleting a
  // preset that is not selected leaves N1 selected and applies nothing.
  const Case cases[] = {
      {"last favourite", "favourites", "U1", "U1", "", "N1", true},
      {"last user preset", "user", "U1", "U1", "", "N1", true},
      {"one of two favourites, selected", "favourites", "U1", "U1", "favourites", "N1", true},
      {"not selected", "", "N1", "U1", "", "N1", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from its own files and a new dock, so nothing of the previous deletion
    // carries over.
    removeUserFiles();
    dock.reset();
    WritePreset(system("pp_v2_1.ini"), "N1", "natural", "Wald");
    WritePreset(user("pp_vu_000000.ini"), "U1", "user", "Eigen");
    build();
    HDRPresetGroupBox::setFavourite(true, user("pp_vu_000000.ini"));
    // True only for the third row, where N1 keeps the favourites view from becoming empty.
    if (QLatin1String(c.name).startsWith(QLatin1String("one of two")))
      HDRPresetGroupBox::setFavourite(true, system("pp_v2_1.ini"));
    // The favourites were set behind the dock's back after it was built. Its button is disabled
    // while it counts none, and click() on a disabled button does nothing.
    dock->EnableFilterButtons();
    dock->m_CategoryButtons.at(button(QLatin1String(c.view)))->click();
    // Choosing a category can select a preset by itself, so the selection is cleared and set to
    // the row's own.
    dock->resetLabelHighlights();
    boxNamed(QLatin1String(c.selected))->setHighlighted(true);
    // Both spies start after the setup, whose own signals would otherwise be counted.
    QSignalSpy applied(dock.get(), kApply);
    QSignalSpy removed(dock.get(), &HDRPresetsDockWidget::presetStackRemoved);
    HDRPresetGroupBox *victim = boxNamed(QLatin1String(c.deleted));
    // Remembered now because the box cannot be asked once it is gone. Later only the address is
    // compared and the stack is not accessed.
    CPostProcessing *stack = victim->m_pPostProcessing;
    // Turns null when the box is destroyed, which proves the deletion rather than mere removal
    // from the list.
    QPointer<HDRPresetGroupBox> watch(victim);

    deleteByButton(victim);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(names(), QStringList{"N1"});
    EXPECT_TRUE(userFiles().isEmpty());
    EXPECT_FALSE(HDRPresetGroupBox::isFavourite(user("pp_vu_000000.ini")));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.first().at(0).value<CPostProcessing *>(), stack);
    EXPECT_TRUE(dock->m_CategoryButtons.at(button(QLatin1String(c.viewAfter)))->isChecked());
    EXPECT_EQ(selected(), boxNamed(QLatin1String(c.selectedAfter)));
    EXPECT_EQ(!applied.isEmpty(), c.applies);
    // The deleted preset's search tag is gone from the combo.
    EXPECT_LT(dock->m_pSearchTagComboBox->findText(QStringLiteral("Eigen")), 0);
  }
}

TEST_F(PresetListTest, MovingExchangesFilesOnlyWithTheNearestPresetOfTheSameKind) {
  // The category matches that of U1 and U2 but the file belongs to the system folder, so it is the
  // neighbour a move must not pick.
  WritePreset(system("pp_v2_1.ini"), "System", "user");  // a system preset of the user category
  WritePreset(user("pp_vu_000000.ini"), "U1", "user");
  WritePreset(user("pp_vu_000001.ini"), "Imported", "natural");
  WritePreset(user("pp_vu_000002.ini"), "U2", "user");
  build();
  ASSERT_EQ(names(), (QStringList{"System", "U1", "Imported", "U2"}));
  const auto fileHolds = [&](const QString &path) {
    return QSettings(path, QSettings::IniFormat).value("DisplayName").toString();
  };

  dock->movePresetUpClicked(boxNamed("U2"));  // over "Imported" to "U1"
  // U2 and U1 trade places at positions 1 and 3, while "Imported" keeps position 2 and its file
  // 000001.
  EXPECT_EQ(names(), (QStringList{"System", "U2", "Imported", "U1"}));
  EXPECT_EQ(fileHolds(user("pp_vu_000000.ini")), QStringLiteral("U2"));
  EXPECT_EQ(fileHolds(user("pp_vu_000002.ini")), QStringLiteral("U1"));
  EXPECT_EQ(boxNamed("U2")->m_pPostProcessing->m_sFilePath, user("pp_vu_000000.ini"));

  // Never into a system file, never across categories, nothing at the ends.
  const QByteArray system1 = [&] {
    QFile f(system("pp_v2_1.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  // Five moves without a partner: above U2 only "System" shares its category, "Imported" is the
  // only natural preset, U1 is last of its kind, and "System" is no user preset.
  dock->movePresetUpClicked(boxNamed("U2"));
  dock->movePresetUpClicked(boxNamed("Imported"));
  dock->movePresetDownClicked(boxNamed("Imported"));
  dock->movePresetDownClicked(boxNamed("U1"));
  dock->movePresetDownClicked(boxNamed("System"));
  EXPECT_EQ(names(), (QStringList{"System", "U2", "Imported", "U1"}));
  QFile f(system("pp_v2_1.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), system1);

  // The way back, again across "Imported", restores the order of the start.
  dock->movePresetDownClicked(boxNamed("U2"));
  EXPECT_EQ(names(), (QStringList{"System", "U1", "Imported", "U2"}));
  EXPECT_EQ(fileHolds(user("pp_vu_000000.ini")), QStringLiteral("U1"));
  // Read back in file order at the next start.
  dock.reset();
  // The new dock knows only the files, so the order must have been carried by their contents
  // alone.
  build();
  EXPECT_EQ(names(), (QStringList{"System", "U1", "Imported", "U2"}));
}

TEST_F(PresetListTest, UnfavouritingInTheFavouritesViewFiltersAnewAndTheLastOneShowsAll) {
  WritePreset(system("pp_v2_1.ini"), "A", "natural");
  WritePreset(system("pp_v2_2.ini"), "B", "natural");
  WritePreset(system("pp_v2_3.ini"), "C", "natural");
  // Set before the dock is built, so that it counts two favourites while loading.
  HDRPresetGroupBox::setFavourite(true, system("pp_v2_1.ini"));
  HDRPresetGroupBox::setFavourite(true, system("pp_v2_2.ini"));
  build();
  const int favourites = dock->m_iFavouritesButtonIndex;
  dock->m_CategoryButtons.at(favourites)->click();
  ASSERT_EQ(visibleNames(), (QStringList{"A", "B"}));
  // The star toggles: A stops being a favourite, and the open favourites view has to drop it at
  // once.
  boxNamed("A")->m_pFavouriteButton->click();
  EXPECT_EQ(visibleNames(), QStringList{"B"});
  EXPECT_TRUE(checked(favourites));
  EXPECT_EQ(dock->m_CategoryButtons.at(favourites)->text(), QStringLiteral("Favouriten: 1"));
  boxNamed("B")->m_pFavouriteButton->click();
  // B was the last favourite. An empty view would remain, so button 0, showing all presets, takes
  // over.
  EXPECT_TRUE(checked(0));
  EXPECT_FALSE(checked(favourites));
  EXPECT_EQ(visibleNames(), (QStringList{"A", "B", "C"}));
  // In another category only the counts change.
  dock->m_CategoryButtons.at(button("natural"))->click();
  // C becomes the only favourite, raising the count from 0 to 1 while the natural view stays open.
  boxNamed("C")->m_pFavouriteButton->click();
  EXPECT_TRUE(checked(button("natural")));
  EXPECT_EQ(dock->m_CategoryButtons.at(favourites)->text(), QStringLiteral("Favouriten: 1"));
}

TEST_F(PresetListTest, TheCombineButtonCountsAndAsksForTheWindow) {
  WritePreset(system("pp_v2_1.ini"), "A", "natural");
  build();
  QSignalSpy asked(dock.get(), &HDRPresetsDockWidget::combineClicked);
  dock->m_pCombineButton->click();
  EXPECT_EQ(asked.size(), 1);
  // Comparing the whole list also requires that building the dock records no event code.
  EXPECT_EQ(codes, QStringList{"0405_PresetCombiner"});
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iPresetCombinerOpened")), 1);
}

}  // namespace
