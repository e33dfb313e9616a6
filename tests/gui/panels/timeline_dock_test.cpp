// The undo timeline dock on the main window: captions, title, removal with
// renumbering of the undo folders, the storage limits, notes and loading.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtTest/QTest>

#include "services/progress.h"
#include "engine/framework/framework_alloc.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/options_window.h"
#include "gui/panels/timeline_dock.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

// The title test relies on this being a binary gigabyte: kGiB + kGiB / 4 is 1342177280 bytes and
// must read 1.25 GB, where a division by 10^9 would give 1.34.
constexpr qint64 kGiB = qint64(1) << 30;

// Undo points exist in three places that must agree: the entries in the dock, the window's undo
// level and the numbered folders on disk. MakePoints sets up all three, a test then acts through
// the dock or the window, and Origin reads back which point a folder really holds after
// renumbering. TearDown clears entries and folders, so the next test starts counting at level 0
// again.
class TimelineDock : public ProjectTest::ProjectFixture {
 protected:
  HDRTimelineDockWidget *dock() const { return window->m_pTimelineDock; }
  // The name is appended without a separator, so dataFolderPath() has to end in one for temp0,
  // temp1 and so on to lie inside the data folder.
  QString folder(int level) const { return window->dataFolderPath() + QStringLiteral("temp%1").arg(level); }

  // Undo folders 0 .. count-1 as the main window leaves them, each with a
  // file naming the level it was made for, listed in the dock; the window's
  // undo level is the last of them.
  void MakePoints(int count, qint64 bytesEach = 0) {
    // With every byte 0x40, each 16-bit channel reads 0x4040 in either byte order, which becomes
    // grey 0x40 in an 8-bit picture.
    const QByteArray thumbnail(HDRMainWindow::kUndoThumbBytes, '\x40');
    for (int level = 0; level < count; ++level) {
      const QString path = folder(level);
      ASSERT_TRUE(QDir().mkpath(path));
      // The number travels with the folder when it is renamed. If Origin(2) returns "3" after a
      // removal, the old folder 3 really moved to position 2.
      WriteFile(path + QStringLiteral("/origin"), QByteArray::number(level));
      WriteFile(path + QStringLiteral("/undo.dat"), thumbnail);
      QImage(8, 6, QImage::Format_RGB32).save(path + QStringLiteral("/undo.png"));
      // The settings object is a temporary, so it writes its file when it is destroyed at the end
      // of this statement.
      QSettings(path + QStringLiteral("/datetime.ini"), QSettings::IniFormat)
          .setValue(QStringLiteral("datetime"), QStringLiteral("point %1").arg(level));
      if (bytesEach > 0) {
        // Sparse: the size counts, the disk stays empty.
        QFile big(path + QStringLiteral("/undo.data.bin"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(bytesEach));
      }
      window->setUndoLevel(level);
      // The last argument highlights the entry. For a count of 3 the calls pass false, false,
      // true, so the newest point ends up as the current one.
      dock()->addEntry(thumbnail.constData(), level, QStringLiteral("point %1").arg(level), level == count - 1);
    }
  }
  // No entries and no undo folders, nor files in their place.
  void ClearPoints() {
    dock()->clearEntries();
    ClearUserFolders();
    const QDir data(window->dataFolderPath());
    // The "removal" case below leaves a plain file named temp2. It would make mkpath fail when the
    // next round builds its points.
    for (const QString &name : data.entryList({QStringLiteral("temp*")}, QDir::Files)) QFile::remove(data.filePath(name));
  }
  // ClearPoints still needs the window and its dock, so it runs before the base class takes its
  // turn.
  void TearDown() override {
    ClearPoints();
    ProjectFixture::TearDown();
  }
  // An existing file is truncated. The bytes are on disk once the local QFile is destroyed on
  // return, so callers can read the path straight away.
  static void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A missing folder or file gives an empty string, which differs from every level number and so
  // fails a comparison.
  QString Origin(int level) const {
    QFile file(folder(level) + QStringLiteral("/origin"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }
};

TEST_F(TimelineDock, LongCaptionsAreCutAndTheFullTextStaysForTheToolTip) {
  struct Case {
    QString caption, shown;
  };
  const QString five = QStringLiteral("abcde");
  // The limit is 25 characters. A caption of 25 is shown whole, while 26 or 60 are cut to the
  // first 22 plus three dots, which makes 25 again.
  const Case cases[] = {
      {QString(), QString()},
      {five.repeated(5), five.repeated(5)},
      {five.repeated(5) + QLatin1Char('f'), five.repeated(4) + QStringLiteral("ab...")},
      {five.repeated(12), five.repeated(4) + QStringLiteral("ab...")},
  };
  QByteArray thumbnail(HDRMainWindow::kUndoThumbBytes, '\0');
  int level = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    // Each entry is added as highlighted, so the earlier ones must lose their highlight for the
    // check after the loop to hold.
    dock()->addEntry(thumbnail.constData(), level, c.caption, true);
    EXPECT_EQ(dock()->entryBox(level)->title(), c.shown);
    EXPECT_EQ(dock()->entryCaption(level), c.caption);
    EXPECT_TRUE(dock()->entryToolTipText(level).startsWith(QStringLiteral("<H3>") + c.caption + QStringLiteral("<br/>")));
    ++level;
  }
  // Only the newest entry is highlighted.
  for (int i = 0; i < level; ++i) EXPECT_EQ(dock()->entryLabel(i)->m_bHighlighted, i == level - 1) << i;
}

TEST_F(TimelineDock, TitleCountsThePointsTheirSizeAndTheFreeSpace) {
  const QString base = QStringLiteral("Timeline Window");
  EXPECT_EQ(dock()->windowTitle(), base);
  // 1.25 GB over three points.
  MakePoints(3);
  // The file is put into the folder after the point was listed, so the title knows its size only
  // after updateTitle().
  QFile big(folder(1) + QStringLiteral("/undo.data.bin"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(kGiB + kGiB / 4));
  big.close();
  // A fixed free space lets the whole title be compared word for word, independent of the disk the
  // test runs on.
  HDRTimelineDockWidget::setFreeSpaceOverride(120.5);
  dock()->updateTitle();
  EXPECT_EQ(dock()->windowTitle(), QStringLiteral("Timeline Window - 3 Undo-Einträge - 1.25 GB (120.50 GB verfügbar)"));

  // A failed disk query leaves the free space out.
  HDRTimelineDockWidget::setFreeSpaceOverride(-1.0);
  dock()->updateTitle();
  // Only the bracketed part drops out. The space after GB stays in the title.
  EXPECT_EQ(dock()->windowTitle(), QStringLiteral("Timeline Window - 3 Undo-Einträge - 1.25 GB "));

  // The volume's own free space.
  HDRTimelineDockWidget::clearFreeSpaceOverride();
  dock()->updateTitle();
  EXPECT_TRUE(dock()->windowTitle().endsWith(QStringLiteral(" GB verfügbar)"))) << dock()->windowTitle().toStdString();

  HDRTimelineDockWidget::setFreeSpaceOverride(100.0);
  dock()->clearEntries();
  EXPECT_EQ(dock()->windowTitle(), base);
  // Clearing the entries left temp1 with its 1.25 GB on disk, yet the title must say 0.00 GB: the
  // size is summed over the listed points, not over whatever folders exist.
  MakePoints(1);
  EXPECT_TRUE(dock()->windowTitle().startsWith(QStringLiteral("Timeline Window - 1 Undo-Eintrag - 0.00 GB (100.00")))
      << dock()->windowTitle().toStdString();
}

// Folder 2 goes first, which frees its name for folder 3, and then folder 4 takes the name of 3.
// The origins 0, 1, 3, 4 therefore sit at levels 0 to 3 and no temp4 remains. Captions stay with
// their point, while the picture paths in the tooltips follow the new level.
TEST_F(TimelineDock, DeletingTheMiddlePointMovesTheLaterFoldersDown) {
  MakePoints(5);
  ASSERT_EQ(window->undoLevel(), 4);
  ASSERT_TRUE(dock()->removeEntry(2));
  EXPECT_EQ(dock()->entryCount(), 4);
  EXPECT_EQ(dock()->lastEntryIndex(), 3);
  EXPECT_EQ(window->undoLevel(), 3);
  const QString origins[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")};
  for (int level = 0; level < 4; ++level) {
    EXPECT_EQ(Origin(level), origins[level]) << level;
    EXPECT_EQ(dock()->entryCaption(level), QStringLiteral("point %1").arg(origins[level]));
    EXPECT_TRUE(dock()->entryToolTipText(level).contains(folder(level) + QStringLiteral("/undo.png"))) << level;
  }
  EXPECT_FALSE(QFileInfo::exists(folder(4)));
  EXPECT_TRUE(dock()->windowTitle().startsWith(QStringLiteral("Timeline Window - 4 Undo-Einträge")));
}

TEST_F(TimelineDock, DeletingTheOnlyPointLeavesAnEmptyHiddenStrip) {
  window->timelineWindowAct->setEnabled(true);
  MakePoints(1);
  // This checks the menu action while a point exists. The removal below has to uncheck it again
  // without another call from the test.
  window->syncTimelineAction();
  ASSERT_TRUE(window->timelineWindowAct->isChecked());
  ASSERT_TRUE(dock()->removeEntry(0));
  EXPECT_EQ(dock()->entryCount(), 0);
  // With no points left, the last index and the undo level are both -1, one below the first valid
  // level.
  EXPECT_EQ(dock()->lastEntryIndex(), -1);
  EXPECT_EQ(window->undoLevel(), -1);
  EXPECT_EQ(dock()->windowTitle(), QStringLiteral("Timeline Window"));
  EXPECT_FALSE(window->timelineWindowAct->isChecked());
  EXPECT_TRUE(dock()->isHidden());
  EXPECT_FALSE(QFileInfo::exists(folder(0)));
}

TEST_F(TimelineDock, AFolderThatCannotBeMovedStopsTheRemovalAndTheStripFollowsTheDisk) {
  struct Case {
    const char *name;
    std::function<void(const QString &)> spoil;  // gets the folder path of level 2 / 3
    int spoiledLevel;
    int listed;  // entries afterwards, all pointing at their own folders
  };
  // Both cases remove point 2 of five and end with two entries. In the first, folder 2 itself
  // cannot be removed. In the second, folder 2 is gone but folder 3 cannot take its place. Either
  // way temp0 and temp1 are the unbroken run from the start, so the strip is cut back to them, and
  // temp4 stays on disk unlisted.
  const Case cases[] = {
      // A plain file where the point's folder should be cannot be removed as one.
      {"removal", [](const QString &path) {
         QDir(path).removeRecursively();
         QFile file(path);
         file.open(QIODevice::WriteOnly);
       }, 2, 2},
      // A later folder that went missing cannot be renamed.
      {"rename", [](const QString &path) { QDir(path).removeRecursively(); }, 3, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ClearPoints();
    MakePoints(5);
    c.spoil(folder(c.spoiledLevel));
    // Starting from true means the check below passes only if removeEntry really ran and reported
    // the failure.
    bool removed = true;
    // The error message is recorded here, and its text must name the folder that stopped the
    // removal.
    const auto modals = MainWindowTest::RunRecordingModals([&] { removed = dock()->removeEntry(2); });
    EXPECT_FALSE(removed);
    ASSERT_EQ(modals.size(), 1);
    EXPECT_TRUE(modals.at(0).text.contains(QDir::toNativeSeparators(folder(c.spoiledLevel))));
    ASSERT_EQ(dock()->entryCount(), c.listed);
    EXPECT_EQ(dock()->lastEntryIndex(), c.listed - 1);
    EXPECT_EQ(window->undoLevel(), c.listed - 1);
    for (int level = 0; level < c.listed; ++level) {
      // The caption is compared with the file in the folder, so an entry that points at another
      // point's folder is noticed.
      EXPECT_EQ(dock()->entryCaption(level), QStringLiteral("point %1").arg(Origin(level))) << level;
      EXPECT_TRUE(dock()->entryToolTipText(level).contains(folder(level) + QStringLiteral("/undo.png")));
    }
    // Nothing after the failure was touched.
    EXPECT_EQ(Origin(4), QStringLiteral("4"));
  }
}

TEST_F(TimelineDock, StorageLimitsCountTheSurplusAndAlwaysKeepOnePoint) {
  struct Case {
    const char *name;
    int points;
    double gbEach, free, maxAmount, minFree;
    int surplus;
  };
  // A surplus of -1 means nothing has to go. Six points with a maximum of five give 1. With 0.5 GB
  // free of a required 200, three points give 2 and not 3, because one is kept. A failed disk
  // query gives -1 even for nine points, so it suspends the limit on the number as well.
  const Case cases[] = {
      {"one point", 1, 1.0, 0.1, 0, 50.0, -1},
      {"six points, at most five", 6, 0.01, 100.0, 5, 1.0, 1},
      {"five points, at most five", 5, 0.01, 100.0, 5, 1.0, -1},
      {"four points, at most five", 4, 0.01, 100.0, 5, 1.0, -1},
      {"short of space", 3, 1.0, 0.5, 5, 2.0, 1},
      {"far short of space", 3, 1.0, 0.5, 5, 200.0, 2},
      {"disk query failed", 9, 1.0, -1.0, 5, 2.0, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ClearPoints();
    MakePoints(c.points, static_cast<qint64>(c.gbEach * kGiB));
    HDRTimelineDockWidget::setFreeSpaceOverride(c.free);
    EXPECT_EQ(dock()->surplusEntryCount(static_cast<int>(c.maxAmount), c.minFree), c.surplus);
  }

  // The removal goes on while the space is still short, down to one point.
  ClearPoints();
  MakePoints(4, kGiB);
  HDRTimelineDockWidget::setFreeSpaceOverride(0.5);
  HDRProgressThread progress(1, 1000000);
  // The step is opened before the removals so that findStep(17) has something to read. Its
  // progress is 0 after the first call and at least 1 after the last.
  ProgressBeginStep(17);
  // The last argument is the expected number of removals. At 0 the call does nothing, although 0.5
  // GB free is far below the 200 asked for.
  dock()->removeOldestEntries(10, 200.0, 0);
  EXPECT_EQ(dock()->entryCount(), 4) << "nothing expected";
  EXPECT_FLOAT_EQ(progress.findStep(17)->progress, 0.0f);
  // Here one removal is expected, but four points are within ten and no free space is demanded, so
  // again nothing goes.
  dock()->removeOldestEntries(10, 0.0, 1);
  EXPECT_EQ(dock()->entryCount(), 4) << "no limit exceeded";
  // Two removals are expected, yet three happen: the override keeps the free space at 0.5 GB, so
  // only the last remaining point ends the loop. That is point 3, renumbered to level 0.
  dock()->removeOldestEntries(10, 200.0, 2);
  EXPECT_EQ(dock()->entryCount(), 1);
  EXPECT_EQ(Origin(0), QStringLiteral("3"));
  EXPECT_EQ(window->undoLevel(), 0);
  EXPECT_GE(progress.findStep(17)->progress, 1.0f);
  ProgressFinish(&progress);
}

TEST_F(TimelineDock, KeepEntriesLastsForOneClear) {
  MakePoints(3);
  // The flag spares the entries for the next clear, which still resets the last index to -1 and
  // then drops the flag. The second clear therefore empties the strip.
  dock()->m_bKeepEntries = true;
  dock()->clearEntries();
  EXPECT_EQ(dock()->entryCount(), 3);
  EXPECT_EQ(dock()->lastEntryIndex(), -1);
  EXPECT_FALSE(dock()->m_bKeepEntries);
  dock()->clearEntries();
  EXPECT_EQ(dock()->entryCount(), 0);
  // Clearing leaves the folders alone.
  EXPECT_EQ(Origin(2), QStringLiteral("2"));
}

TEST_F(TimelineDock, LoadingAPointSavesTheWorkFirstOnlyAfterEnoughChanges) {
  AddSeries();
  // These points come from the window's own undo and not from MakePoints, because loading needs
  // folders with real saved data.
  window->setUndo();
  window->setUndo();
  ASSERT_EQ(dock()->entryCount(), 2);
  QObject::connect(dock()->entryLabel(0), &HDRExposureLabel::doubleClicked, dock(),
                   &HDRTimelineDockWidget::labelDoubleClicked);
  struct Case {
    const char *name;
    int changes;
    bool byDoubleClick;
    int entriesAfter;
  };
  // The cases build on each other, since a save adds an entry that stays: 2, 3, 3, 4. The button
  // saves first at a counter of 4 but not at 3, the double click at 3 but not at 2.
  const Case cases[] = {
      {"button after one change", 3, false, 2},
      {"button after two changes", 4, false, 3},
      {"double click after no change", 2, true, 3},
      {"double click after one change", 3, true, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    window->m_iResultsSinceUndo = c.changes;
    if (c.byDoubleClick)
      emit dock()->entryLabel(0)->doubleClicked();
    else
      dock()->loadButton(0)->click();
    EXPECT_EQ(dock()->entryCount(), c.entriesAfter);
    EXPECT_EQ(window->undoLevel(), c.entriesAfter - 1);
    ASSERT_NE(window->m_pCurrentSeries, nullptr);
    // The loaded point 0 must carry the highlight even when the save just before it appended a
    // newer entry.
    for (int i = 0; i < dock()->entryCount(); ++i) EXPECT_EQ(dock()->entryLabel(i)->m_bHighlighted, i == 0) << i;
  }
}

TEST_F(TimelineDock, ANoteIsStoredAsTheCaptionAndShownAsText) {
  MakePoints(2);
  const QString note = QStringLiteral("<img src='/etc/passwd'> & a long note about the sky");
  // The returned handler runs after this lambda has ended, so it holds text and accept by value.
  const auto answer = [](const QString &text, bool accept) {
    return [text, accept](QWidget *dialog) {
      auto *input = qobject_cast<QInputDialog *>(dialog);
      ASSERT_NE(input, nullptr);
      EXPECT_EQ(input->windowTitle(), QStringLiteral("Notiz eintragen"));
      // Both rounds must start from the old caption, which also shows that the cancelled first
      // round left nothing behind.
      EXPECT_EQ(input->textValue(), QStringLiteral("point 1"));
      // The text is entered before cancelling too, so the first round proves that typed text is
      // dropped and not merely that none was given.
      input->setTextValue(text);
      if (accept)
        input->accept();
      else
        input->reject();
    };
  };
  MainWindowTest::RunRecordingModals([&] { dock()->noteButton(1)->click(); }, answer(note, false));
  EXPECT_EQ(dock()->entryCaption(1), QStringLiteral("point 1"));
  EXPECT_EQ(QSettings(folder(1) + QStringLiteral("/datetime.ini"), QSettings::IniFormat).value("datetime").toString(),
            QStringLiteral("point 1"));

  MainWindowTest::RunRecordingModals([&] { dock()->noteButton(1)->click(); }, answer(note, true));
  EXPECT_EQ(dock()->entryCaption(1), note);
  // The first 22 characters end just after the second quote. The box title shows the note
  // unescaped, unlike the tooltip.
  EXPECT_EQ(dock()->entryBox(1)->title(), note.left(22) + QStringLiteral("..."));
  EXPECT_EQ(QSettings(folder(1) + QStringLiteral("/datetime.ini"), QSettings::IniFormat).value("datetime").toString(),
            note);
  // The note is text in the hover preview, never markup of its own.
  const QString tip = dock()->entryToolTipText(1);
  EXPECT_TRUE(tip.contains(QStringLiteral("&lt;img src='/etc/passwd'&gt; &amp; a long"))) << tip.toStdString();
  EXPECT_FALSE(tip.contains(QStringLiteral("passwd'>")));
  // The one remaining image tag is the preview picture of the point itself.
  EXPECT_EQ(tip.count(QStringLiteral("<img")), 1);
  EXPECT_EQ(dock()->entryCaption(0), QStringLiteral("point 0"));
}

TEST_F(TimelineDock, TheToolTipNamesTheJpegWhenThePngIsMissing) {
  MakePoints(1);
  // No undo.jpg is created either, so the tooltip falls back to that name without needing the file
  // to exist.
  ASSERT_TRUE(QFile::remove(folder(0) + QStringLiteral("/undo.png")));
  dock()->updateToolTips();
  EXPECT_EQ(dock()->entryToolTipText(0), QStringLiteral("<H3>point 0<br/></H3><img src = '") + folder(0) +
                                             QStringLiteral("/undo.jpg'>"));
}

TEST_F(TimelineDock, AnEntryWithoutItsPictureBufferHasNoPictureAndNoHover) {
  MakePoints(1);
  const QByteArray thumbnail(HDRMainWindow::kUndoThumbBytes, '\x40');
  // The failure is armed directly before addEntry and switched off with -1 directly after it, so
  // entry 0 and the later checks are not affected. The entry is still added with its title, only
  // without picture and tooltip.
  MP_ArmFrameworkAllocFailure(0);
  dock()->addEntry(thumbnail.constData(), 1, QStringLiteral("later"), true);
  MP_ArmFrameworkAllocFailure(-1);
  ASSERT_EQ(dock()->entryCount(), 2);
  EXPECT_TRUE(dock()->entryLabel(1)->pixmap().isNull());
  EXPECT_TRUE(dock()->entryToolTipText(1).isEmpty());
  EXPECT_EQ(dock()->entryBox(1)->title(), QStringLiteral("later"));
  EXPECT_FALSE(dock()->entryLabel(0)->pixmap().isNull());
  EXPECT_EQ(dock()->entryLabel(0)->pixmap().toImage().pixel(10, 10), qRgb(0x40, 0x40, 0x40));
}

TEST_F(TimelineDock, SlotsFromAnUnknownSenderDoNothing) {
  AddSeries();
  window->setUndo();
  // The value is above the counts at which loading saves first, so a slot that loaded a point by
  // mistake would also show up as a second entry.
  window->m_iResultsSinceUndo = 10;
  // Called directly and not through a signal, the slots have no sender() and cannot tell which
  // entry is meant.
  const auto modals = MainWindowTest::RunRecordingModals([&] {
    dock()->loadButtonClicked();
    dock()->labelDoubleClicked();
    dock()->noteButtonClicked();
    dock()->deleteButtonClicked();
    dock()->labelEntered();
    dock()->labelClicked();
  });
  EXPECT_TRUE(modals.isEmpty());
  EXPECT_EQ(dock()->entryCount(), 1);
  EXPECT_EQ(window->undoLevel(), 0);
  EXPECT_EQ(window->m_iResultsSinceUndo, 10);
  EXPECT_TRUE(dock()->entryLabel(0)->m_bHighlighted);
}

TEST_F(TimelineDock, TheDeleteButtonAsksFirstWhenConfirmationsAreOn) {
  MakePoints(3);
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
  // Answering no must leave all three points. The same click answered with yes then removes point
  // 0, and point 1 moves to level 0.
  auto modals = MainWindowTest::RunRecordingModals([&] { dock()->deleteButton(0)->click(); },
                                                   MainWindowTest::ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(modals.size(), 1);
  EXPECT_EQ(modals.at(0).title, QStringLiteral("Löschen eines Undo-Punktes"));
  EXPECT_EQ(modals.at(0).text, QStringLiteral("Soll dieser Undo-Punkt wirklich gelöscht werden?"));
  EXPECT_EQ(dock()->entryCount(), 3);
  modals = MainWindowTest::RunRecordingModals([&] { dock()->deleteButton(0)->click(); },
                                              MainWindowTest::ClickButton(QStringLiteral("Ja")));
  EXPECT_EQ(modals.size(), 1);
  EXPECT_EQ(dock()->entryCount(), 2);
  EXPECT_EQ(Origin(0), QStringLiteral("1"));

  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  // With the checkbox off the removal happens without a question. Two points were left, so this
  // deletes the later one.
  modals = MainWindowTest::RunRecordingModals([&] { dock()->deleteButton(1)->click(); });
  EXPECT_TRUE(modals.isEmpty());
  EXPECT_EQ(dock()->entryCount(), 1);
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
}

TEST_F(TimelineDock, APressOnAThumbnailChangesNothingAndHoverShowsThePreview) {
  MakePoints(2);
  int clicks = 0;
  QObject::connect(dock()->entryLabel(0), &HDRExposureLabel::clicked, [&clicks] { ++clicks; });
  // A full press and release must not emit clicked, and the highlight stays on the newest entry.
  QTest::mouseClick(dock()->entryLabel(0), Qt::LeftButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(dock()->entryLabel(0)->m_bHighlighted);
  EXPECT_TRUE(dock()->entryLabel(1)->m_bHighlighted);

  window->show();
  // A tooltip left from before would satisfy the visibility check, so it is hidden first.
  QToolTip::hideText();
  // Emitting the signal directly makes the test independent of where the mouse pointer is.
  emit dock()->entryLabel(1)->entered();
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), dock()->entryToolTipText(1));
  QToolTip::hideText();
}

TEST_F(TimelineDock, RendersAStripOfPoints) {
  const QString base = window->dataFolderPath();
  for (int level = 0; level < 4; ++level) {
    QByteArray thumbnail(HDRMainWindow::kUndoThumbBytes, '\0');
    // The buffer is read as 160 x 120 pixels with three 16-bit channels each, row after row
    // without padding.
    auto *p = reinterpret_cast<unsigned short *>(thumbnail.data());
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x) {
        unsigned short *px = p + (y * 160 + x) * 3;
        // The horizon steps every 20 columns: ground starts below row 70 for x from 0 to 19, below
        // row 80 for x from 20 to 39, and so on.
        const bool ground = y > 70 + 10 * ((x / 20) % 2);
        // All values fit 16 bits. Sky reaches at most row 80, so red peaks at 20000 + 120 * 80 =
        // 29600 and green at 42000, while blue falls to 36000 at level 3.
        px[0] = static_cast<unsigned short>(ground ? 9000 + 3000 * level : 20000 + 120 * y);
        px[1] = static_cast<unsigned short>(ground ? 14000 : 30000 + 150 * y);
        px[2] = static_cast<unsigned short>(ground ? 5000 : 60000 - 8000 * level);
      }
    // All four captions are longer than 25 characters, so the rendered strip shows shortened
    // titles throughout.
    dock()->addEntry(thumbnail.constData(), level,
                     level == 2 ? QStringLiteral("Nach dem Entrauschen und der Tonwertkorrektur")
                                : QStringLiteral("Mon Dec 14 2026 - 10:1%1:05").arg(level),
                     true);
  }
  // Floating makes the dock a window of its own, so its width can be set without the main window's
  // layout deciding it. Its height is passed through unchanged and checked below.
  dock()->setFloating(true);
  dock()->resize(900, dock()->height());
  dock()->show();
  // Pending layout and show events are handled before the picture is grabbed and the sizes are
  // read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(dock()->grab().save(QDir::tempPath() + QStringLiteral("/timeline_dock.png")));
  EXPECT_EQ(dock()->height(), 193);
  for (QPushButton *button : {dock()->loadButton(0), dock()->noteButton(0), dock()->deleteButton(0)}) {
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->size(), QSize(26, 26));
  }
}

}  // namespace
