// A shipped preset exported from the main window's presets dock and imported
// again, in the German and in the English program: the copy is named in the
// language that imports it, a copy the photographer names keeps that name, a
// file written by the other language or before the name key existed imports
// as well, and the import's report box is wide enough for its whole title.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/dialogs.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::RunRecordingModals;

namespace {

struct Language {
  const char *locale;
  const char *shippedName;  // "Klare Linien" as the program shows it
  const char *imported;     // the title of the imported copy's box
  const char *reportTitle;
};

class PresetExportLanguages : public ProjectTest::ProjectFixture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    // Installed before the window is built, so that it speaks the language.
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(GetParam().locale))));
    QCoreApplication::installTranslator(&translator);
    removeUserPresets();
    ProjectFixture::SetUp();
    dock = window->m_pPresetsDockWidget;
    ASSERT_NE(dock, nullptr);
  }
  void TearDown() override {
    ProjectFixture::TearDown();
    removeUserPresets();
    QCoreApplication::removeTranslator(&translator);
  }
  // The copies an earlier test imported would be found as already present.
  static void removeUserPresets() {
    const QString folder = HDRPresetsDockWidget::userPresetFolder();
    for (const QString &name : HDRPresetsDockWidget::listPresetFiles(folder, QStringLiteral("pp_vu_*.ini")))
      QFile::remove(folder + name);
  }
  // The report of one file imported.
  static QString imported(const QString &file) {
    return QStringLiteral("<font color=\"#5fbf5f\">%1<br/> - %2</font>")
        .arg(QCoreApplication::translate("HDRPresetsDockWidget", "Importierte Presets:"), file);
  }
  HDRPresetGroupBox *shippedBox() const {
    for (HDRPresetGroupBox *box : dock->m_PresetBoxes)
      if (!box->m_bUserPreset && box->m_pPostProcessing->m_sDisplayName == QStringLiteral("Klare Linien")) return box;
    return nullptr;
  }
  // Imports the file through the import button and its file dialog; the
  // report box's title and width, and the width its title needs.
  struct Report {
    QString title;
    int width = 0;
    int needed = 0;
  };
  Report import(const QString &file) {
    Report report;
    RunRecordingModals([&] { dock->m_pImportButton->click(); }, [&](QWidget *dialog) {
      if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        files->selectFile(file);
        static_cast<QDialog *>(files)->accept();
      } else if (qobject_cast<QMessageBox *>(dialog) != nullptr) {
        report.title = dialog->windowTitle();
        report.width = dialog->width();
        report.needed = GUI::WholeTitleWidth(report.title);
      }
    });
    return report;
  }
  QString lastTitle() const { return dock->m_PresetBoxes.last()->title(); }

  QTranslator translator;
  HDRPresetsDockWidget *dock = nullptr;
  QTemporaryDir outside;
};

}  // namespace

TEST_P(PresetExportLanguages, AnExportedShippedPresetImportsUnderItsNameInTheLanguageRunning) {
  const Language &language = GetParam();
  HDRPresetGroupBox *shipped = shippedBox();
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(shipped->m_pPostProcessing->getDisplayName(), QString::fromUtf8(language.shippedName));

  const QString exported = outside.filePath(QStringLiteral("klare.ini"));
  dock->resetLabelHighlights();
  shipped->setHighlighted(true);
  RunRecordingModals([&] { dock->m_pExportButton->click(); }, [&](QWidget *dialog) {
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
      files->selectFile(exported);
      static_cast<QDialog *>(files)->accept();
    }
  });
  {
    // The name as this program shows it, for any reader, and the shipped
    // name as the key every language names it by.
    const QSettings file(exported, QSettings::IniFormat);
    EXPECT_EQ(file.value("DisplayName").toString(), QString::fromUtf8(language.shippedName));
    EXPECT_EQ(file.value("DisplayNameKey").toString(), QStringLiteral("Klare Linien"));
    EXPECT_EQ(file.value("Category").toString(), QStringLiteral("user"));
  }

  const Report report = import(exported);
  EXPECT_EQ(report.title, QString::fromUtf8(language.reportTitle));
  EXPECT_GE(report.width, report.needed);
  EXPECT_EQ(lastTitle(), QString::fromUtf8(language.imported));

  // Written by the program in the other language: named in this one.
  const QString other = outside.filePath(QStringLiteral("other.ini"));
  ASSERT_TRUE(QFile::copy(exported, other));
  {
    QSettings file(other, QSettings::IniFormat);
    file.setValue("DisplayName", QString::fromUtf8(language.locale[0] == 'd' ? "Clear lines" : "Klare Linien"));
    file.setValue("TimeStamp", 1700000001);
  }
  EXPECT_EQ(dock->importPresetFiles({other}), imported(QStringLiteral("other.ini")));
  EXPECT_EQ(lastTitle(), QString::fromUtf8(language.imported));

  // A copy under a name of the photographer's keeps that name; the preset
  // it was made from keeps its own, which its file's name no longer gives.
  HDRPresetGroupBox *copied = dock->m_PresetBoxes.last();
  dock->copyPresetClicked(copied, QStringLiteral("Meine Linien"));
  const QString user = QCoreApplication::translate("PPPresetCategory", "user");
  EXPECT_EQ(lastTitle(), user + QStringLiteral(" Meine Linien"));
  EXPECT_EQ(copied->m_pPostProcessing->getFullDisplayName(), QString::fromUtf8(language.imported));

  // Written before the key existed: still read, its name as it stands.
  const QString older = outside.filePath(QStringLiteral("older.ini"));
  ASSERT_TRUE(QFile::copy(exported, older));
  {
    QSettings file(older, QSettings::IniFormat);
    file.remove("DisplayNameKey");
    file.setValue("DisplayName", QStringLiteral("Klare Linien"));
    file.setValue("TimeStamp", 1700000002);
  }
  EXPECT_EQ(dock->importPresetFiles({older}), imported(QStringLiteral("older.ini")));
  EXPECT_EQ(lastTitle(), user + QStringLiteral(" Klare Linien"));
  EXPECT_EQ(dock->m_PresetBoxes.last()->m_pPostProcessing->m_vOperators.size(),
            shipped->m_pPostProcessing->m_vOperators.size());
}

INSTANTIATE_TEST_SUITE_P(Programs, PresetExportLanguages,
                         ::testing::Values(Language{"de_DE", "Klare Linien", "Benutzer Klare Linien", "Preset-Import"},
                                           Language{"en_GB", "Clear lines", "User Clear lines", "Preset import"}),
                         [](const ::testing::TestParamInfo<Language> &info) {
                           return std::string(info.param.locale);
                         });
