// New user preset names, the import check and report, and the export of the
// selected preset, with the file dialogs answered as a user would.

#include <QtCore/QSettings>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>

#include "engine/pipeline/post_processing.h"
#include "kit/combo_box.h"
#include "tests/gui/panels/presets/preset_usage_fixture.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::RunRecordingModals;

namespace {

using PresetFilesTest = PresetUsageTest;

// Exercises the preset dock against real files in the system folder, the user folder and a
// temporary directory outside both. The functions for new paths and import checks are called
// straight on files with no dock built, while the import and export tests write their presets
// first and then call build(). Dialog tests click the dock's buttons inside RunRecordingModals,
// whose second argument answers the file dialog and whose result lists the dialogs shown. The
// fixture's codes and statistic then tell what was recorded. Imported files land in the user
// folder under the numbering that the first test pins down.
TEST_F(PresetFilesTest, ANewUserPresetTakesTheNextNumberAndNeverAnExistingName) {
  // An empty folder starts at 0, but a folder whose names hold no usable number yields 1, because
  // such a name counts as 0 and the next is one more. The highest number has to be found by value:
  // as text pp_vu_1000000.ini sorts before pp_vu_999999.ini, and one more than the last name would
  // be 1000000, which is already there.
  const struct {
    QStringList present;
    const char *next;
  } cases[] = {
      {{}, "pp_vu_000000.ini"},
      {{"pp_vu_000003.ini", "pp_vu_000041.ini"}, "pp_vu_000042.ini"},
      {{"pp_vu_000000.ini", "pp_vu_x.ini"}, "pp_vu_000001.ini"},  // "x" sorts last but is no number
      {{"pp_vu_x.ini"}, "pp_vu_000001.ini"},                      // a name that is no number counts as 0
      {{"pp_vu_.ini", "pp_vu_abc.ini"}, "pp_vu_000001.ini"},
      {{"pp_vu_99999999999999999999.ini"}, "pp_vu_000001.ini"},  // too long to be a number
      {{"pp_vu_999999.ini", "pp_vu_1000000.ini"}, "pp_vu_1000001.ini"},  // seven digits sort first
      {{"pp_vu_000005.ini", "pp_vu_5.ini", "pp_vu_000006.INI"}, "pp_vu_000007.ini"},
      {{"pp_vu_99999999999999999999.ini", "pp_vu_000001.ini"}, "pp_vu_000002.ini"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.present.join(QLatin1Char(' ')).toStdString());
    // Each case needs an empty user folder, since a file left by the case before could raise the
    // highest number.
    removeUserFiles();
    for (const QString &name : c.present) WritePreset(user(name), name, QStringLiteral("user"));
    const QString path = HDRPresetsDockWidget::createNewPresetFilePath();
    EXPECT_EQ(path, user(QLatin1String(c.next)));
    // The call just names a path: no file may hold that name yet, and asking for it must not
    // create one.
    EXPECT_FALSE(QFileInfo::exists(path));
  }
  removeUserFiles();
  // Numbers in the middle that collide with a file of another width are passed over.
  WritePreset(user("pp_vu_000007.ini"), "a", "user");
  QDir().mkpath(user("pp_vu_000008.ini"));  // a folder by that name is taken too
  // 7 is the highest file and the folder occupies 8, so the answer is 9. A lookup that saw files
  // alone would return 8.
  EXPECT_EQ(HDRPresetsDockWidget::createNewPresetFilePath(), user("pp_vu_000009.ini"));
  QDir(user("pp_vu_000008.ini")).removeRecursively();
  // The expected value equals 10 * 10000000 + 31 * 100000 + 3926, so the build has five digits and
  // the minor version two before they would run into the next part.
  EXPECT_EQ(HDRPresetsDockWidget::presetVersionNumber(10, 31, 3926), 103103926);
}

TEST_F(PresetFilesTest, TheImportCheckOrdersKeysVersionOwnershipAndDuplicates) {
  QTemporaryDir outside;
  const QString o = outside.path() + QStringLiteral("/");
  // This is the preset that copy_of_system.ini repeats. other_stamp.ini differs from it in
  // TimeStamp alone and passes, so an equal name and category do not make a duplicate.
  WriteHeaderPreset(system("pp_v2_0001.ini"), {{"TimeStamp", "1000"}, {"DisplayName", "Natur"}, {"Category", "natural"}});
  const struct {
    const char *file;
    std::initializer_list<std::pair<const char *, const char *>> keys;
    // 0 accepts the file. 1, 2 and 3 stand for a missing TimeStamp, DisplayName and Category, 4
    // for a newer version or another family, 5 for a preset already present and 6 for a pp_va_
    // name.
    int code;
  } cases[] = {
      {"ok.ini", {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"Category", "user"}}, 0},
      {"own_version.ini",
       {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"Category", "user"}, {"VersionMajor", "10"}, {"VersionMinor", "31"},
        {"VersionBuild", "3926"}, {"VersionFamily", "0"}},
       0},
      {"older.ini",
       {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"Category", "user"}, {"VersionMajor", "9"}, {"VersionMinor", "99"},
        {"VersionBuild", "99999"}, {"VersionFamily", "0"}},
       0},
      {"no_stamp.ini", {{"DisplayName", "A"}, {"Category", "user"}}, 1},
      {"no_name.ini", {{"TimeStamp", "5"}, {"Category", "user"}}, 2},
      {"no_category.ini", {{"TimeStamp", "5"}}, 3},
      {"nothing.ini", {}, 3},
      {"build_3927_no_category.ini",
       {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"VersionMajor", "10"}, {"VersionMinor", "31"},
        {"VersionBuild", "3927"}, {"VersionFamily", "0"}},
       4},
      {"minor_32.ini",
       {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"Category", "user"}, {"VersionMajor", "10"}, {"VersionMinor", "32"},
        {"VersionBuild", "0"}, {"VersionFamily", "0"}},
       4},
      {"family_1.ini",
       {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"Category", "user"}, {"VersionMajor", "10"}, {"VersionMinor", "31"},
        {"VersionBuild", "3926"}, {"VersionFamily", "1"}},
       4},
      {"huge_major.ini",
       {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"Category", "user"}, {"VersionMajor", "99999999999999999999"},
        {"VersionMinor", "0"}, {"VersionBuild", "0"}, {"VersionFamily", "0"}},
       0},  // not a number: read as 0
      {"big_major.ini",
       {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"Category", "user"}, {"VersionMajor", "9000000000000000"},
        {"VersionMinor", "0"}, {"VersionBuild", "0"}, {"VersionFamily", "0"}},
       4},
      {"some_version_keys.ini",
       {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"Category", "user"}, {"VersionMajor", "99"}, {"VersionFamily", "7"}},
       0},
      {"pp_va_addon_1.ini", {{"TimeStamp", "5"}, {"DisplayName", "A"}, {"Category", "user"}}, 6},
      {"pp_va_no_stamp.ini", {{"DisplayName", "A"}, {"Category", "user"}}, 1},
      {"copy_of_system.ini", {{"TimeStamp", "1000"}, {"DisplayName", "Natur"}, {"Category", "natural"}}, 5},
      {"other_stamp.ini", {{"TimeStamp", "1001"}, {"DisplayName", "Natur"}, {"Category", "natural"}}, 0},
  };
  // Files with two faults fix the order of the checks. A newer build without a category gives 4,
  // so the version goes before the keys; a file with just a TimeStamp gives 3 and not 2, so the
  // category outranks the name; pp_va_no_stamp.ini gives 1, so missing keys outrank ownership.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    WriteHeaderPreset(o + QLatin1String(c.file), c.keys);
    // Version keys count as a set: some_version_keys.ini has major 99 but no minor or build, and
    // passes. With the weights above, 9.99.99999 is 99999999 and lies below 103103926, while
    // 10.32.0 is 103200000 and lies above. Major 9000000000000000 fits 64 bits, but its product
    // with 10000000 does not, and the file must still be reported as newer.
    EXPECT_EQ(HDRPresetsDockWidget::checkPresetForImport(o + QLatin1String(c.file)), c.code);
  }
  // Not settings text: binary, a folder, a missing file.
  QFile binary(o + QStringLiteral("image.ini"));
  // If this file could not be created, the image.ini case below would pass merely as another
  // missing file.
  ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
  // The length is given because the data holds zero bytes; without it QByteArray would stop at the
  // first one and keep 8 of the 16 bytes.
  binary.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  binary.close();
  QDir().mkpath(o + QStringLiteral("folder.ini"));
  // All three give the code of a missing category, so a file that yields no keys is treated like
  // the empty nothing.ini.
  for (const char *file : {"image.ini", "folder.ini", "missing.ini"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(HDRPresetsDockWidget::checkPresetForImport(o + QLatin1String(file)), 3);
  }
}

TEST_F(PresetFilesTest, TheReportListsEverySectionInOrderAndImportsOnlyTheGoodOnes) {
  // Written before build(), so that the dock already knows this preset when twin.ini arrives with
  // the same TimeStamp, name and category.
  WriteHeaderPreset(system("pp_v2_0001.ini"), {{"TimeStamp", "1000"}, {"DisplayName", "Natur"}, {"Category", "natural"}});
  build();
  QTemporaryDir outside;
  const QString o = outside.path() + QStringLiteral("/");
  // The files are handed over with the addon first and the importable one last, the reverse of
  // their places in the report. The sections therefore follow a fixed order and not that of the
  // input.
  WriteHeaderPreset(o + "pp_va_addon.ini", {{"TimeStamp", "5"}, {"DisplayName", "Addon"}, {"Category", "user"}});
  WriteHeaderPreset(o + "broken.ini", {{"DisplayName", "B"}, {"Category", "user"}});
  // This one lacks a Category as well, yet it belongs under the incompatible presets, because the
  // version is judged first.
  WriteHeaderPreset(o + "newer.ini", {{"TimeStamp", "5"}, {"DisplayName", "N"}, {"VersionMajor", "10"},
                                      {"VersionMinor", "31"}, {"VersionBuild", "3927"}, {"VersionFamily", "0"}});
  WriteHeaderPreset(o + "twin.ini", {{"TimeStamp", "1000"}, {"DisplayName", "Natur"}, {"Category", "natural"}});
  WriteHeaderPreset(o + "fresh.ini", {{"TimeStamp", "77"}, {"DisplayName", "Frisch"}, {"Category", "user"},
                                      {"SearchTag", "Neu"}});
  // The same file twice: copied once, then found as present.
  const QString report = dock->importPresetFiles(
      {o + "pp_va_addon.ini", o + "broken.ini", o + "newer.ini", o + "twin.ini", o + "fresh.ini", o + "fresh.ini"});

  // Each section is one font element, green for the imported files and red for the rest, and two
  // line breaks separate the sections. fresh.ini appears in two of them: its first pass puts a
  // copy in the user folder, and the second pass must already find that copy.
  const QString expected = QStringLiteral(
      "<font color=\"#5fbf5f\">Importierte Presets:<br/> - fresh.ini</font><br/><br/>"
      "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - twin.ini<br/> - fresh.ini</font><br/><br/>"
      "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> - newer.ini</font><br/><br/>"
      "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - broken.ini</font><br/><br/>"
      "<font color=\"#bf5f5f\">Zu Addons gehörende Presets:<br/> - pp_va_addon.ini</font>");
  EXPECT_EQ(report, expected);
  // The copy drops its own file name and takes the next free number, which is 0 in an empty user
  // folder. One file here also proves that the second fresh.ini was not copied.
  EXPECT_EQ(userFiles(), QStringList{"pp_vu_000000.ini"});
  HDRPresetGroupBox *fresh = boxNamed(QStringLiteral("Frisch"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh, dock->m_PresetBoxes.last());
  EXPECT_EQ(selected(), fresh);
  EXPECT_TRUE(fresh->m_bUserPreset);
  EXPECT_EQ(fresh->m_pPostProcessing->m_sFilePath, user("pp_vu_000000.ini"));
  // Six files went in and one was imported: the usage code is recorded once and the counter below
  // rises by one, so rejected files do not count.
  EXPECT_EQ(codes, QStringList{"0603_PresetImport"});
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iPresetsImported")), 1);
  // findText returns -1 for an absent text, so 0 or more means that the imported preset's tag
  // became a choice in the filter.
  EXPECT_GE(dock->m_pSearchTagComboBox->findText(QStringLiteral("Neu")), 0);
  // A section without entries does not appear.
  EXPECT_EQ(dock->importPresetFiles({o + "broken.ini"}),
            QStringLiteral("<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - broken.ini</font>"));
}

TEST_F(PresetFilesTest, ImportingWhileAnotherCategoryIsShownSwitchesToTheUserPresets) {
  WritePreset(system("pp_v2_0001.ini"), "Natur", "natural");
  WritePreset(system("pp_v2_0002.ini"), "Kunst", "artistic");
  build();
  dock->m_CategoryButtons.at(button("natural"))->click();
  // Kunst being hidden proves that the category filter works before the import; otherwise the
  // switch checked below would show nothing.
  ASSERT_EQ(visibleNames(), QStringList{"Natur"});
  QTemporaryDir outside;
  const QString file = outside.path() + QStringLiteral("/mine.ini");
  WriteHeaderPreset(file, {{"TimeStamp", "3"}, {"DisplayName", "Meins"}, {"Category", "user"}});
  dock->importPresetFiles({file});
  // Index 1 is the button of the user presets. Without the switch the new box would be selected
  // but hidden by the natural filter.
  EXPECT_TRUE(dock->m_CategoryButtons.at(1)->isChecked());
  EXPECT_EQ(visibleNames(), QStringList{"Meins"});
  EXPECT_EQ(selected(), boxNamed(QStringLiteral("Meins")));
}

TEST_F(PresetFilesTest, TheImportButtonShowsTheReportAndACancelledDialogNothing) {
  WritePreset(system("pp_v2_0001.ini"), "Natur", "natural");
  build();
  QTemporaryDir outside;
  const QString file = outside.path() + QStringLiteral("/mine.ini");
  WriteHeaderPreset(file, {{"TimeStamp", "3"}, {"DisplayName", "Meins"}, {"Category", "user"}});

  const auto cancelled = RunRecordingModals([&] { dock->m_pImportButton->click(); }, [](QWidget *dialog) {
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) files->reject();
  });
  // One entry is the file dialog alone: after a cancel no report may follow, not even an empty
  // one.
  ASSERT_EQ(cancelled.size(), 1);
  EXPECT_EQ(cancelled[0].title, QStringLiteral("Presets importieren"));
  EXPECT_TRUE(userFiles().isEmpty());
  EXPECT_TRUE(codes.isEmpty());

  QStringList filters;
  const auto shown = RunRecordingModals([&] { dock->m_pImportButton->click(); }, [&](QWidget *dialog) {
    // The handler also gets the report's message box, for which the cast gives null, so just the
    // file dialog is answered here.
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
      filters = files->nameFilters();
      files->selectFile(file);
      // accept() is protected in QFileDialog but public in QDialog. The call through the base
      // class compiles and, being virtual, still runs the file dialog's own version.
      static_cast<QDialog *>(files)->accept();
    }
  });
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(filters, QStringList{"ini (*.ini)"});
  EXPECT_EQ(shown[1].title, QStringLiteral("Preset Import Messagetitle"));
  // The report is built from font and br tags, which a plain text box would show literally.
  EXPECT_EQ(shown[1].textFormat, Qt::RichText);
  EXPECT_EQ(shown[1].text, QStringLiteral("<font color=\"#5fbf5f\">Importierte Presets:<br/> - mine.ini</font>"));
  EXPECT_EQ(shown[1].buttons, QStringList{"Ok"});
  EXPECT_EQ(userFiles(), QStringList{"pp_vu_000000.ini"});
}

TEST_F(PresetFilesTest, ExportProposesASafeNameWritesAUserCopyAndComesBackAsPresent) {
  // The display name holds parent folder steps and both kinds of slash, and the proposed file name
  // is derived from it.
  WriteHeaderPreset(system("pp_v2_0001.ini"),
                    {{"TimeStamp", "1000"}, {"DisplayName", "../../etc/pass\\wd"}, {"Category", "natural"}});
  WriteHeaderPreset(user("pp_vu_000000.ini"), {{"TimeStamp", "4242"}, {"DisplayName", "Meins"}, {"Category", "user"}});
  build();
  // Nothing selected: no dialog.
  dock->resetLabelHighlights();
  EXPECT_TRUE(RunRecordingModals([&] { dock->m_pExportButton->click(); }).isEmpty());

  QTemporaryDir outside;
  // Selects exactly one box by clearing the highlights first, then exports it to the target. The
  // proposal has to be read before selectFile() replaces it, and it keeps its old value if the
  // dialog offers none.
  const auto exportAs = [&](HDRPresetGroupBox *box, const QString &target, QString *proposal) {
    dock->resetLabelHighlights();
    box->setHighlighted(true);
    return RunRecordingModals([&] { dock->m_pExportButton->click(); }, [&](QWidget *dialog) {
      if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        if (!files->selectedFiles().isEmpty()) *proposal = files->selectedFiles().first();
        files->selectFile(target);
        static_cast<QDialog *>(files)->accept();
      }
    });
  };
  QString proposal;
  const QString systemCopy = outside.path() + QStringLiteral("/system.ini");
  const auto shown = exportAs(dock->m_PresetBoxes.at(0), systemCopy, &proposal);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, QStringLiteral("Preset exportieren"));
  const QString proposed = QFileInfo(proposal).fileName();
  EXPECT_FALSE(proposed.contains(QLatin1String("..")) || proposed.contains(QLatin1Char('\\')));
  EXPECT_EQ(QFileInfo(proposal).absolutePath(), QDir::rootPath());  // nothing climbed out of the start folder
  EXPECT_TRUE(proposed.startsWith(QLatin1String("natural "))) << proposed.toStdString();
  {
    const QSettings written(systemCopy, QSettings::IniFormat);
    EXPECT_EQ(written.value("Category").toString(), QStringLiteral("user"));
    // A system preset leaves as a user preset with a TimeStamp of its own, since the stamp is part
    // of what the import check compares.
    EXPECT_NE(written.value("TimeStamp").toString(), QStringLiteral("1000"));  // a new identity
  }
  // The box's own file is untouched.
  EXPECT_EQ(QSettings(system("pp_v2_0001.ini"), QSettings::IniFormat).value("Category").toString(),
            QStringLiteral("natural"));

  const QString userCopy = outside.path() + QStringLiteral("/user.ini");
  exportAs(boxNamed(QStringLiteral("Meins")), userCopy, &proposal);
  // A user preset keeps its TimeStamp on export, unlike the system preset above. That is why
  // importing the copy below reports it as already present.
  EXPECT_EQ(QSettings(userCopy, QSettings::IniFormat).value("TimeStamp").toString(), QStringLiteral("4242"));
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(codes, (QStringList{"0604_PresetExport", "0604_PresetExport"}));
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iPresetsExported")), 2);
  EXPECT_EQ(dock->importPresetFiles({userCopy}),
            QStringLiteral("<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - user.ini</font>"));

  // A cancelled export writes nothing and records nothing.
  codes.clear();
  const QString before = QString::number(QDir(outside.path()).count());
  RunRecordingModals([&] { dock->m_pExportButton->click(); }, [](QWidget *dialog) {
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) files->reject();
  });
  EXPECT_EQ(QString::number(QDir(outside.path()).count()), before);
  EXPECT_TRUE(codes.isEmpty());
}

}  // namespace
