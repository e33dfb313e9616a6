// The export page of the options dialog: the current editor, renaming,
// choosing a program and the ".pth" path files.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>

#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "services/helper_services.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::RunRecordingModals;

namespace {

class ExportPageTest : public EngineFixture {
 protected:
  // The order matters: the engine fixture comes first, and the old options file has to be gone
  // before the constructor runs, because the constructor loads it.
  void SetUp() override {
    EngineFixture::SetUp();
    QFile::remove(HDROptionsWindow::optionsFilePath());
    RunRecordingModals([&] { window = std::make_unique<HDROptionsWindow>(); });
    // A fatal failure here makes gtest skip the test body, so no test works with paths in a folder
    // that was never created.
    ASSERT_TRUE(dir.isValid());
  }
  // Takes things down in the reverse order. The window goes while the engine fixture is still up,
  // and the file is deleted after it, so nothing applied in one test reaches the next.
  void TearDown() override {
    window.reset();
    QFile::remove(HDROptionsWindow::optionsFilePath());
    EngineFixture::TearDown();
  }
  // Counts the checked boxes instead of looking for one, so a page with no current editor (0)
  // fails the tests just as one with two does.
  int checkedBoxes() const {
    int n = 0;
    for (QCheckBox *box : window->m_pExternalEditorCheckBoxes) n += box->isChecked() ? 1 : 0;
    return n;
  }
  // An executable script that writes its arguments, one a line, to "args".
  QString argumentWriter() const {
    const QString path = dir.filePath("editor");
    QFile file(path);
    // EXPECT and not ASSERT, since the fatal form returns without a value and so can't be used in
    // a function that returns a QString.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The quotes around $@ keep an argument with spaces on one line of the output, and the single
    // quotes do the same for the folder's path.
    file.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n")
                   .arg(dir.filePath("args"))
                   .toUtf8());
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
  }

  std::unique_ptr<HDROptionsWindow> window;
  // Declared after the window and therefore destroyed before it; the reset in TearDown is what
  // lets the folder outlive the dialog.
  QTemporaryDir dir;
};

}  // namespace

TEST_F(ExportPageTest, ExactlyOneEditorIsCurrentWhateverIsClicked) {
  HDROptionsWindow &w = *window;
  EXPECT_EQ(checkedBoxes(), 1);
  w.setExternalEditorIndex(5);
  // 12 is one past the last slot, as the slots run from 0 to 11. An index outside that range is
  // ignored, not clamped, so 5 stays current.
  for (int bad : {12, -1}) {
    w.setExternalEditorIndex(bad);
    EXPECT_EQ(w.m_iExternalEditorIndex, 5) << bad;
  }
  EXPECT_TRUE(w.m_pExternalEditorCheckBoxes[5]->isChecked());
  EXPECT_EQ(checkedBoxes(), 1);
  // Qt unchecks the box before the dialog hears of the click, so the page has to set the check
  // again, or no editor would be current.
  w.m_pExternalEditorCheckBoxes[5]->click();  // unchecking the current box
  EXPECT_TRUE(w.m_pExternalEditorCheckBoxes[5]->isChecked());
  EXPECT_EQ(checkedBoxes(), 1);
  w.m_pExternalEditorCheckBoxes[8]->click();
  EXPECT_EQ(w.m_iExternalEditorIndex, 8);
  EXPECT_EQ(checkedBoxes(), 1);

  // Without the original folder the name row goes.
  w.m_pUseOriginalPathCheckBox->click();
  // isHidden() reads the widget's own flag. The window is never shown in this test, so isVisible()
  // would be false whatever the page did.
  for (QWidget *name : {static_cast<QWidget *>(w.m_pExportPrefixLineEdit),
                        static_cast<QWidget *>(w.m_pExportSuffixLineEdit),
                        static_cast<QWidget *>(w.m_pExportFileNameLabel)})
    EXPECT_TRUE(name->isHidden());
  w.m_pUseOriginalPathCheckBox->click();
  EXPECT_FALSE(w.m_pExportFileNameLabel->isHidden());
}

TEST_F(ExportPageTest, RenamingTakesAnyTextAndTheHostSlotsKeepTheirNames) {
  HDROptionsWindow &w = *window;
  // Slots 1 to 3 can't be renamed; slot 0 and slots 4 to 11 can.
  for (int k = 0; k < HDROptionsWindow::kExternalPrograms; ++k)
    EXPECT_EQ(w.m_pExternalEditorRenameButtons[k]->isEnabled(), k < 1 || k > 3) << k;

  // Makes a handler for the name prompt. The inner lambda copies text and accept, because it runs
  // after this call has returned. A dialog of another kind gives a null cast and is left alone.
  auto answer = [](const QString &text, bool accept) {
    return [=](QWidget *dialog) {
      if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
        input->setTextValue(text);
        accept ? input->accept() : input->reject();
      }
    };
  };
  auto records = RunRecordingModals([&] { w.m_pExternalEditorRenameButtons[4]->click(); }, answer("Gimp", true));
  // Fatal, because records[0] below would be out of range if no prompt had come up.
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].title, QStringLiteral("Exportfeld umbenennen"));
  EXPECT_EQ(w.m_pExternalEditorCheckBoxes[4]->text(), QStringLiteral("Gimp"));
  EXPECT_EQ(w.externalProgramName(4), QStringLiteral("Gimp"));
  RunRecordingModals([&] { w.m_pExternalEditorRenameButtons[4]->click(); }, answer("Krita", false));
  EXPECT_EQ(w.m_pExternalEditorCheckBoxes[4]->text(), QStringLiteral("Gimp"));  // cancelled
  // An accepted empty text is a valid name and must not be taken for a cancel, which would have
  // left "Gimp" in place.
  RunRecordingModals([&] { w.m_pExternalEditorRenameButtons[4]->click(); }, answer(QString(), true));
  EXPECT_TRUE(w.m_pExternalEditorCheckBoxes[4]->text().isEmpty());
  EXPECT_TRUE(w.externalProgramName(4).isEmpty());
}

TEST_F(ExportPageTest, ChoosingAProgramOffersEveryFileAndFillsTheCurrentOrClickedEditor) {
  HDROptionsWindow &w = *window;
  const QString program = argumentWriter();
  QStringList filters;
  // The filters are copied out while the dialog exists and are checked after it has closed. The
  // handler is used for both accepted dialogs below and picks the same program each time.
  auto choose = [&](QWidget *dialog) {
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
      filters = files->nameFilters();
      files->selectFile(program);
      // QDialog declares accept() public and it is virtual, so the call through the base still
      // runs the file dialog's own version.
      static_cast<QDialog *>(files)->accept();  // the dialog's own slot is protected
    }
  };
  RunRecordingModals([&] { w.m_pExternalEditorSelectButtons[6]->click(); }, choose);
  EXPECT_EQ(w.m_pExternalEditorLineEdits[6]->text(), program);
  for (const QString &filter : filters) EXPECT_FALSE(filter.contains(QLatin1String(".exe"), Qt::CaseInsensitive));
  // Without a button: the current editor.
  w.setExternalEditorIndex(9);
  // Called directly, not through a button's click, so the path has to land in slot 9, the current
  // one.
  RunRecordingModals([&] { w.selectExternalClicked(); }, choose);
  EXPECT_EQ(w.m_pExternalEditorLineEdits[9]->text(), program);
  EXPECT_EQ(w.externalProgramPath(), program);
  // A cancelled dialog changes nothing.
  RunRecordingModals([&] { w.m_pExternalEditorSelectButtons[2]->click(); },
                     [](QWidget *dialog) {
                       if (auto *files = qobject_cast<QFileDialog *>(dialog)) files->reject();
                     });
  EXPECT_TRUE(w.m_pExternalEditorLineEdits[2]->text().isEmpty());
}

TEST_F(ExportPageTest, APathFileBringsBackEveryPathAndNameButNothingElse) {
  HDROptionsWindow &w = *window;
  const QString file = dir.filePath("editors.pth");
  {
    // The block ends before the export so that the destructor writes this key out first. The
    // export then meets a file with content and has to add to it, not replace it.
    QSettings other(file, QSettings::IniFormat);
    other.setValue("other/keep", 7);
  }
  for (int k = 0; k < HDROptionsWindow::kExternalPrograms; ++k) {
    w.m_pExternalEditorLineEdits[k]->setText(QStringLiteral("/opt/editor %1/bin").arg(k));
    // Quotes, a comma, an equals sign and umlauts all need care in an INI file; a name that isn't
    // escaped properly would come back cut or split.
    w.m_sExternalEditorNames[k] = QStringLiteral("Editor \"%1\", ä=ß").arg(k);
  }
  ASSERT_TRUE(w.exportExternalPaths(file));
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("other/keep").toInt(), 7);
  // 12 paths and 12 names make 24 keys, and other/keep is the 25th.
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).allKeys().size(), 25);

  w.applyClicked();  // the options file keeps the first set
  for (int k = 0; k < HDROptionsWindow::kExternalPrograms; ++k) {
    w.m_pExternalEditorLineEdits[k]->clear();
    w.m_sExternalEditorNames[k] = QStringLiteral("x");
  }
  // This index, the format and the suffix are changed after the apply and are not stored. An
  // import that went through the whole options file would put the applied values back over them.
  w.setExternalEditorIndex(6);
  w.m_pExportFormatComboBox->setCurrentIndex(2);
  w.m_pExportSuffixLineEdit->setText(QStringLiteral("Final"));
  w.importExternalPaths(file);
  for (int k = 0; k < HDROptionsWindow::kExternalPrograms; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(w.m_pExternalEditorLineEdits[k]->text(), QStringLiteral("/opt/editor %1/bin").arg(k));
    // The names were set in the array alone, so a matching box text shows that the import also
    // refreshes the labels.
    EXPECT_EQ(w.m_pExternalEditorCheckBoxes[k]->text(), QStringLiteral("Editor \"%1\", ä=ß").arg(k));
  }
  EXPECT_EQ(w.m_iExternalEditorIndex, 6);
  EXPECT_EQ(w.m_pExportFormatComboBox->currentIndex(), 2);
  EXPECT_EQ(w.exportSuffix(), QStringLiteral("Final"));
}

TEST_F(ExportPageTest, AForeignPathFileEmptiesOnlyTheFirstPath) {
  HDROptionsWindow &w = *window;
  for (int k = 0; k < HDROptionsWindow::kExternalPrograms; ++k)
    w.m_pExternalEditorLineEdits[k]->setText(QStringLiteral("/opt/e%1").arg(k));
  w.m_sExternalEditorNames[3] = QStringLiteral("Kept");
  const QString garbage = dir.filePath("garbage.pth");
  {
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[external]\neditor_cs6", 40));
  }
  // A file that names only the fourth editor, once with a list instead of a text.
  const QString partial = dir.filePath("partial.pth");
  {
    QSettings s(partial, QSettings::IniFormat);
    s.setValue("external/editor_ele11", "/usr/bin/darktable");
    // The name of slot 4 is given as a list, which must not be taken as a text: the slot keeps its
    // default "---".
    s.setValue("external/editorname5", QStringList{"a", "b"});
  }
  // The files are imported one after another into the same window, so what one pass changes is
  // still there in the next. That is why slot 3 is left out of the loop below: from the second
  // pass on it holds the path from the partial file.
  for (const QString &file : {garbage, partial, dir.filePath("missing.pth")}) {
    SCOPED_TRACE(file.toStdString());
    // The pass before has emptied this field, so it is filled again to make each file prove that
    // it clears it.
    w.m_pExternalEditorLineEdits[0]->setText(QStringLiteral("/opt/e0"));
    w.importExternalPaths(file);
    // A missing key for the first path reads as an empty path, while a missing key for a later
    // slot leaves that slot as it was.
    EXPECT_TRUE(w.m_pExternalEditorLineEdits[0]->text().isEmpty());
    for (int k = 1; k < HDROptionsWindow::kExternalPrograms; ++k)
      if (k != 3) {
        EXPECT_EQ(w.m_pExternalEditorLineEdits[k]->text(), QStringLiteral("/opt/e%1").arg(k)) << k;
      }
    EXPECT_EQ(w.m_sExternalEditorNames[3], QStringLiteral("Kept"));
    EXPECT_EQ(w.m_sExternalEditorNames[4], QStringLiteral("---"));
  }
  // Still set after the import of a file that doesn't exist, which shows once more that an absent
  // key leaves a later slot alone.
  EXPECT_EQ(w.m_pExternalEditorLineEdits[3]->text(), QStringLiteral("/usr/bin/darktable"));
}

TEST_F(ExportPageTest, ImportedPathsWaitForApplyAndCancelTakesThemBack) {
  HDROptionsWindow &w = *window;
  const QString program = argumentWriter();
  const QString file = dir.filePath("other.pth");
  {
    QSettings s(file, QSettings::IniFormat);
    s.setValue("external/editor", program);
    s.setValue("external/editorname", "Imported");
  }
  w.importExternalPaths(file);
  EXPECT_EQ(w.m_pExternalEditorLineEdits[0]->text(), program);  // shown on the page
  // The import has changed the page only; the options file still has no path here.
  EXPECT_EQ(QSettings(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat).value("external/editor").toString(),
            QString());
  // Cancel loads the options file again, and with it the empty path and the default name of slot
  // 0.
  w.cancelClicked();
  EXPECT_TRUE(w.m_pExternalEditorLineEdits[0]->text().isEmpty());
  EXPECT_EQ(w.externalProgramName(0), QStringLiteral("Bildbearbeiter"));
  w.importExternalPaths(file);
  w.applyClicked();
  EXPECT_EQ(QSettings(HDROptionsWindow::optionsFilePath(), QSettings::IniFormat).value("external/editor").toString(),
            program);
}
