// Photo styles: the values each style mode hands to the engine, the user's
// style files and the import check of a style file.

#include <QtCore/QSettings>

#include <QtCore/QTranslator>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>

#include "engine/core/settings.h"
#include "gui/panels/options_window.h"
#include "gui/panels/presets/photo_styles.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/presets/preset_usage_fixture.h"
#include "tests/support/fixtures/full_disk.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ClickButton;
using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;
using PhotoStyles::EngineValues;
using PhotoStyles::Fractions;

// Drives the photo-style group of the presets dock and compares the three places that hold a
// style: the sliders, the engine's parameters and the ini files. Choosing a mode brings a complete
// user file, or else the factory row, into the sliders and on to the engine. Saving and importing
// write the current mode's user file, and the factory reset removes it. Engine state and files
// outlive a test, so the fixture puts the engine back and deletes the style files around each one.
// The engine's mode must be set before its values are applied.
const QString kModified = QStringLiteral("tooltip HDR-Stil modified");

// Gathers the thirteen parameters in slider order so they can be compared as one array. The engine
// hands out the iterations as an integer, which takes place 0 as a float; brightness is at 5, aura
// at 11 and colour at 12.
EngineValues EngineNow() {
  int iterations = 0;
  EngineValues v{};
  MP_UI_GetTMStyleParams(&iterations, &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                         &v[12]);
  v[0] = static_cast<float>(iterations);
  return v;
}

class PhotoStylesTest : public PresetUsageTest {
 protected:
  // The engine's state is read first, before building the dock can change it. The style files go
  // before the build too, so the dock starts from factory values.
  void SetUp() override {
    keptMode = MP_UI_GetTMStyleMode();
    keptValues = EngineNow();
    removeStyleFiles();
    WritePreset(system("pp_v2_1.ini"), "A", "natural");
    build();
  }
  void TearDown() override {
    removeStyleFiles();
    MP_UI_SetTMStyleMode(keptMode);
    const EngineValues &e = keptValues;
    MP_UI_SetTMStyleParams(static_cast<int>(e[0]), e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10], e[11],
                           e[12]);
  }
  // A mode without a user file is no error here: the removal then simply returns false, which is
  // ignored.
  static void removeStyleFiles() {
    for (int mode = 0; mode < PhotoStyles::kModes; ++mode) QFile::remove(PhotoStyles::userStylePath(mode));
  }
  // Compares with a small tolerance, because the values have passed through slider fractions and
  // float arithmetic.
  static void expectEngine(const EngineValues &expected) {
    const EngineValues now = EngineNow();
    for (int i = 0; i < PhotoStyles::kValues; ++i) EXPECT_NEAR(now[i], expected[i], 1e-6f) << "value " << i;
  }
  int keptMode = 0;
  EngineValues keptValues{};
};

TEST_F(PhotoStylesTest, EachModesFactoryRowReachesTheEngineInSliderOrder) {
  // The five user modes share one neutral row: two iterations, 1.0, 2.0 and zeros.
  const EngineValues user{2, 1.0f, 2.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const struct {
    int mode;
    EngineValues engine;
  } cases[] = {
      {0, {2, 3.0f, 1.0f, 0.7f, 0, 0.25f, 0, 0, -0.12f, 0.15f, 0.2f, 0, 0}},
      {1, {2, 2.0f, 1.2f, 0.5f, 0, 0.45f, 0.75f, -0.45f, -0.55f, 0.14f, 0.14f, 0.1f, -0.1f}},
      {2, {2, 1.35f, 2.3f, 1.0f, 0, 0.3f, 0.35f, 0.1f, -0.2f, 0.15f, 0.15f, 0, -0.14f}},
      {3, {2, 2.05f, 4.0f, 1.0f, 0, 0.6f, -0.1f, -0.12f, -0.12f, 0.2f, 0.2f, 0, -0.15f}},
      {4, {2, 1.45f, 1.5f, 1.0f, 0, 0.1f, 0.05f, -0.1f, -0.12f, 0.12f, 0.12f, 0.7f, 0}},
      {5, user}, {6, user}, {7, user}, {8, user}, {9, user},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mode);
    MP_UI_SetTMStyleMode(c.mode);
    dock->applyStyleModeValues();
    // The reset button follows the user file, and none exists here.
    EXPECT_FALSE(dock->m_pStyleModeResetButton->isEnabled());
    expectEngine(c.engine);
  }
  // Another mode number keeps the values.
  MP_UI_SetTMStyleMode(12);
  dock->applyStyleModeValues();
  // Mode 12 lies outside 0 to 9, so the engine still holds what case 9 applied.
  expectEngine(cases[9].engine);
}

TEST_F(PhotoStylesTest, ACompleteUserFileWinsAndItsValuesStayInRange) {
  Fractions clean{};
  ASSERT_TRUE(PhotoStyles::factoryRow(0, &clean));
  // A style file stores fractions of the slider range, not engine values. Brightness runs from -1
  // to 1, so 0.75 gives -1 + 0.75 * 2 = 0.5.
  Fractions mine = clean;
  mine[0] = 1.0f;   // ten iterations
  mine[5] = 0.75f;  // brightness 0.5
  ASSERT_TRUE(PhotoStyles::writeStyleFile(PhotoStyles::userStylePath(0), mine));
  {
    const QSettings written(PhotoStyles::userStylePath(0), QSettings::IniFormat);
    EXPECT_EQ(written.value("VersionMajor").toInt(), 10);
    EXPECT_EQ(written.value("VersionMinor").toInt(), 31);
    EXPECT_EQ(written.value("VersionBuild").toInt(), 3926);
    EXPECT_EQ(written.value("VersionFamily").toInt(), 0);
    // Thirteen values and four version keys.
    EXPECT_EQ(written.allKeys().size(), 17);
  }
  MP_UI_SetTMStyleMode(0);
  dock->applyStyleModeValues();
  EXPECT_TRUE(dock->m_pStyleModeResetButton->isEnabled());
  EXPECT_EQ(EngineNow()[0], 10.0f);
  EXPECT_NEAR(EngineNow()[5], 0.5f, 1e-6f);

  // Values from outside are held to what a slider shows; an incomplete file
  // counts as absent and the factory row applies.
  {
    // The settings object lives in its own block because it writes pending changes at the latest
    // when it is destroyed, which has to happen before the dock reads the file.
    QSettings hostile(PhotoStyles::userStylePath(0), QSettings::IniFormat);
    hostile.setValue("m_pStyleMode_Brightness", 1e6);
    hostile.setValue("m_pStyleMode_Color", -3);
    hostile.setValue("m_pStyleMode_Aura", "nan");
  }
  dock->applyStyleModeValues();
  EXPECT_TRUE(dock->m_pStyleModeResetButton->isEnabled());
  // 1e6 is held to the upper end, so brightness is 1; -3 is held to the lower end, so colour is
  // -1; the text that is no number leaves aura at 0.
  EXPECT_NEAR(EngineNow()[5], 1.0f, 1e-6f);
  EXPECT_NEAR(EngineNow()[12], -1.0f, 1e-6f);
  EXPECT_NEAR(EngineNow()[11], 0.0f, 1e-6f);
  {
    QSettings partial(PhotoStyles::userStylePath(0), QSettings::IniFormat);
    partial.remove("m_pStyleMode_Lights");
  }
  dock->applyStyleModeValues();
  EXPECT_FALSE(dock->m_pStyleModeResetButton->isEnabled());
  // Existing and being used are two different things: the file is still there, but with one key
  // gone the reset button is off and the factory row applies.
  EXPECT_TRUE(PhotoStyles::userStyleExists(0));
  expectEngine(PhotoStyles::engineValues(clean));
}

TEST_F(PhotoStylesTest, TheImportCheckPutsMissingValuesBeforeVersionBeforeFamily) {
  QTemporaryDir folder;
  const QString path = folder.filePath("style.ini");
  // Writes a style file for one case. A null pointer leaves that version key out, and without
  // allValues the last of the thirteen values is missing.
  const auto write = [&](const char *major, const char *minor, const char *build, const char *family, bool allValues) {
    // Settings are merged into an existing file, so keys of the previous case would otherwise
    // survive.
    QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    if (major) file.setValue("VersionMajor", major);
    if (minor) file.setValue("VersionMinor", minor);
    if (build) file.setValue("VersionBuild", build);
    if (family) file.setValue("VersionFamily", family);
    for (int i = 0; i < PhotoStyles::kValues - (allValues ? 0 : 1); ++i)
      file.setValue(PhotoStyles::valueKeys().at(i), 0.5);
  };
  // The results are 0 for accepted, -1 for another family, -2 for a newer version and -3 for
  // missing values. Versions compare from the major number down: 9.99.99999 is older than
  // 10.31.3926, and 10.32.0 is newer. If one of the four version keys is absent, neither the
  // family nor the number of values is held against the file.
  const struct {
    const char *name;
    const char *major, *minor, *build, *family;
    bool allValues;
    int result;
  } cases[] = {
      {"this version", "10", "31", "3926", "0", true, 0},
      {"older", "9", "99", "99999", "0", true, 0},
      {"one build newer", "10", "31", "3927", "0", true, -2},
      {"other family", "10", "31", "3926", "1", true, -1},
      {"newer and other family", "10", "32", "0", "1", true, -2},
      {"value missing and newer", "11", "0", "0", "1", false, -3},
      {"no version keys", nullptr, nullptr, nullptr, nullptr, true, 0},
      {"no version keys, value missing", nullptr, nullptr, nullptr, nullptr, false, 0},
      {"three version keys, other family", "10", "31", nullptr, "1", true, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    write(c.major, c.minor, c.build, c.family, c.allValues);
    EXPECT_EQ(PhotoStyles::checkStyleFile(path), c.result);
  }
  // A path that cannot be read as a file gives -3, unlike a readable file without version keys,
  // which is accepted.
  EXPECT_EQ(PhotoStyles::checkStyleFile(folder.filePath("missing.ini")), -3);
  EXPECT_EQ(PhotoStyles::checkStyleFile(folder.path()), -3);
}

// The mode buttons that are checked.
QList<int> CheckedModes(const HDRPresetsDockWidget &dock) {
  // Collects all checked buttons instead of stopping at the first, so two buttons checked at once
  // fail the comparison.
  QList<int> modes;
  for (int m = 0; m < PhotoStyles::kModes; ++m)
    if (dock.m_StyleModeButtons[m]->isChecked()) modes << m;
  return modes;
}

// Moves a slider as the user does: the value changes with the slider released.
void Drag(HDRSlider *slider, int value) { slider->slider()->setValue(value); }

TEST_F(PhotoStylesTest, AModeButtonChecksItselfAppliesItsValuesAndRecomputesEvenWhenClickedAgain) {
  MP_UI_SetTMStyleMode(7);
  // Only the buttons follow the engine here; no values are applied yet.
  dock->updateStyleModeButtons();
  EXPECT_EQ(CheckedModes(*dock), QList<int>{7});

  // Building the dock may already have restarted the previews, so the test counts from this
  // number.
  const int restarts = dock->restartPreviewsCalls;
  dock->m_pStyleModeButton03->click();
  EXPECT_EQ(CheckedModes(*dock), QList<int>{2});
  EXPECT_EQ(MP_UI_GetTMStyleMode(), 2);
  EXPECT_EQ(codes, QStringList{"0373_TMStyleButton03"});
  // The slider shows the engine value times 100: 2.3 becomes 230.
  EXPECT_EQ(dock->m_pStyleMode_SoftPow->value(), 230);
  expectEngine({2, 1.35f, 2.3f, 1.0f, 0, 0.3f, 0.35f, 0.1f, -0.2f, 0.15f, 0.15f, 0, -0.14f});
  EXPECT_FALSE(dock->m_pStyleModeSaveButton->isEnabled());
  EXPECT_FALSE(dock->m_pStyleModeResetButton->isEnabled());
  EXPECT_EQ(dock->restartPreviewsCalls, restarts + 1);

  // A moved slider reaches the engine at once, recomputes and may be saved.
  Drag(dock->m_pStyleMode_Aura, 40);
  EXPECT_NEAR(EngineNow()[11], 0.4f, 1e-6f);
  EXPECT_TRUE(dock->m_pStyleModeSaveButton->isEnabled());
  // An unsaved move creates no user file, so there is still nothing to reset.
  EXPECT_FALSE(dock->m_pStyleModeResetButton->isEnabled());
  EXPECT_EQ(dock->restartPreviewsCalls, restarts + 2);

  // The checked button again: the factory values are back.
  dock->m_pStyleModeButton03->click();
  EXPECT_EQ(CheckedModes(*dock), QList<int>{2});
  EXPECT_EQ(dock->m_pStyleMode_Aura->value(), 0);
  EXPECT_NEAR(EngineNow()[11], 0.0f, 1e-6f);
  EXPECT_FALSE(dock->m_pStyleModeSaveButton->isEnabled());
  // The click on the checked button counts as a full change of mode and recomputes once more.
  EXPECT_EQ(dock->restartPreviewsCalls, restarts + 3);

  // The user rows share the neutral values; a double click resets to the applied values.
  dock->m_pStyleModeButtonUser05->click();
  EXPECT_EQ(CheckedModes(*dock), QList<int>{9});
  EXPECT_EQ(codes.last(), QStringLiteral("0380_TMStyleButtonUser05"));
  expectEngine({2, 1.0f, 2.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The defaults are moved along with the applied values; otherwise a double click would jump to
  // those of an earlier mode.
  for (HDRSlider *slider : dock->m_StyleModeSliders) EXPECT_EQ(slider->defaultValue(), slider->value());
}

TEST_F(PhotoStylesTest, SaveAndFactoryResetAskWhenPromptsAreOnAndActWithoutAskingWhenOff) {
  // The check box of this window decides whether saving and resetting ask first.
  HDROptionsWindow options;
  const struct {
    const char *name;
    bool prompts;
    const char *answer;
    bool acts;
  } cases[] = {
      {"asked, yes", true, "Ja", true},
      {"asked, no", true, "Nein", false},
      {"prompts off", false, nullptr, true},
  };
  int saved = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without a saved version, so a file from the round before cannot pass for
    // this round's save.
    removeStyleFiles();
    options.m_pAutoSafeBoxCheckBox->setChecked(c.prompts);
    dock->m_pStyleModeButton04->click();
    Drag(dock->m_pStyleMode_Brightness, 20);
    ASSERT_TRUE(dock->m_pStyleModeSaveButton->isEnabled());

    // With prompts off no dialog is expected, so there is no button to click and the answer stays
    // empty.
    const auto answer = c.answer ? ClickButton(QString::fromLatin1(c.answer)) : std::function<void(QWidget *)>();
    const auto asked = RunRecordingModals([&] { dock->m_pStyleModeSaveButton->click(); }, answer);
    ASSERT_EQ(asked.size(), c.prompts ? 1 : 0);
    if (c.prompts) {
      EXPECT_EQ(asked[0].title, QStringLiteral("Foto-Stil speichern"));
      EXPECT_EQ(asked[0].text,
                QStringLiteral("Wollen Sie den aktuellen Foto-Stil mit den eingestellten Werten überschreiben?"));
      EXPECT_EQ(asked[0].buttons, (QStringList{"Ja", "Nein"}));
    }
    EXPECT_EQ(PhotoStyles::userStyleExists(3), c.acts);
    // After a refusal the change is still unsaved, so saving stays possible; after a save there is
    // nothing left to write.
    EXPECT_EQ(dock->m_pStyleModeSaveButton->isEnabled(), !c.acts);
    EXPECT_EQ(dock->m_pStyleModeResetButton->isEnabled(), c.acts);
    EXPECT_EQ(dock->m_pStyleModeButton04->icon().name(),
              c.acts ? QStringLiteral("TMStyleMode04_modified") : QStringLiteral("TMStyleMode04"));
    EXPECT_EQ(dock->m_pStyleModeButton04->toolTip().contains(kModified), c.acts);
    if (c.acts) ++saved;
    // The counter and the codes add up over all cases, hence the running total instead of a fixed
    // number.
    EXPECT_EQ(statistic.counter(QStringLiteral("m_iHDRstyleSaved")), saved);
    EXPECT_EQ(codes.count(QStringLiteral("0382_TMStyleSettingsSave")), saved);
    // The rest needs a saved version, which a refusal does not leave.
    if (!c.acts) continue;
    // The saved values come back with the mode.
    dock->m_pStyleModeButton01->click();
    dock->m_pStyleModeButton04->click();
    EXPECT_EQ(dock->m_pStyleMode_Brightness->value(), 20);
    EXPECT_TRUE(dock->m_pStyleModeResetButton->isEnabled());

    const auto reset = RunRecordingModals([&] { dock->m_pStyleModeResetButton->click(); }, ClickButton("Ja"));
    ASSERT_EQ(reset.size(), c.prompts ? 1 : 0);
    if (c.prompts) {
      EXPECT_EQ(reset[0].title, QStringLiteral("Foto-Stil zurücksetzen"));
      EXPECT_EQ(reset[0].text, QStringLiteral("Wollen Sie den Foto-Stil auf Standard werte zurücksetzen?"));
    }
    EXPECT_FALSE(PhotoStyles::userStyleExists(3));
    // The factory row of this mode has brightness 0.6, shown as 60.
    EXPECT_EQ(dock->m_pStyleMode_Brightness->value(), 60);  // Grunge
    EXPECT_NEAR(EngineNow()[5], 0.6f, 1e-6f);
    EXPECT_FALSE(dock->m_pStyleModeSaveButton->isEnabled());
    EXPECT_FALSE(dock->m_pStyleModeResetButton->isEnabled());
    EXPECT_EQ(dock->m_pStyleModeButton04->icon().name(), QStringLiteral("TMStyleMode04"));
  }
  // A user mode's tooltip never carries the note.
  options.m_pAutoSafeBoxCheckBox->setChecked(false);
  dock->m_pStyleModeButtonUser02->click();
  Drag(dock->m_pStyleMode_Aura, 30);
  dock->m_pStyleModeSaveButton->click();
  EXPECT_EQ(dock->m_pStyleModeButtonUser02->icon().name(), QStringLiteral("TMStyleModeUser02_modified"));
  // A saved user mode is marked by its icon alone; the tooltip note is kept for the built-in
  // modes.
  EXPECT_FALSE(dock->m_pStyleModeButtonUser02->toolTip().contains(kModified));
}

TEST_F(PhotoStylesTest, ImportTakesAnAcceptedFileIntoTheCurrentModeAndRefusesTheOthersUnchanged) {
  QTemporaryDir outside;
  // Writes the first values of a style, each 0.9, and returns the path; twelve of them leave the
  // last key out. A null build omits all four version keys, not only that one. The file is
  // complete on return, because the settings object is destroyed with the call.
  const auto write = [&](const QString &name, const char *build, const char *family, int values) {
    const QString path = outside.filePath(name);
    QSettings file(path, QSettings::IniFormat);
    if (build != nullptr) {
      file.setValue("VersionMajor", 10);
      file.setValue("VersionMinor", 31);
      file.setValue("VersionBuild", build);
      file.setValue("VersionFamily", family);
    }
    for (int i = 0; i < values; ++i) file.setValue(PhotoStyles::valueKeys().at(i), 0.9);
    return path;
  };
  const struct {
    const char *name;
    QString path;
    QString message;
  } refused[] = {
      {"other family", write("family.ini", "3926", "1", 13),
       QStringLiteral("Diese HDR-Stil Datei ist nicht kompatibel zu <b>")},
      {"newer", write("newer.ini", "3927", "0", 13),
       QStringLiteral("Die Version der ausgewählten HDR-Stil Datei ist höher als Ihre Programmversion <b>")},
      {"value missing", write("missing.ini", "3926", "0", 12),
       QStringLiteral("Diese HDR-Stil Datei enthält nicht alle notwendigen Werte und kann deshalb nicht importiert "
                      "werden..")},
  };
  dock->m_pStyleModeButton01->click();
  // Taken before the refused files, so a single value slipping through shows in the comparison.
  const Fractions clean = dock->styleValues();
  const auto importFile = [&](const QString &path) {
    return RunRecordingModals([&] { dock->m_pStyleModeImportButton->click(); }, [&](QWidget *dialog) {
      if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        files->selectFile(path);
        // The accept of the file dialog is protected; through the base class it is public, and the
        // virtual call still reaches the file dialog's own version.
        static_cast<QDialog *>(files)->accept();
      }
    });
  };
  for (const auto &c : refused) {
    SCOPED_TRACE(c.name);
    const auto shown = importFile(c.path);
    // Two dialogs: the file chooser and then the message that refuses the file.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].title, QStringLiteral("HDR-Stil importieren"));
    EXPECT_EQ(shown[1].title, QStringLiteral("HDR-Stil Import"));
    EXPECT_TRUE(shown[1].text.startsWith(c.message)) << shown[1].text.toStdString();
    EXPECT_EQ(shown[1].buttons, QStringList{"Ok"});
    EXPECT_EQ(dock->styleValues(), clean);
    EXPECT_FALSE(PhotoStyles::userStyleExists(0));
  }
  // Cancelling the chooser shows no message after it, so one dialog is all there is.
  EXPECT_TRUE(RunRecordingModals([&] { dock->m_pStyleModeImportButton->click(); }, [](QWidget *dialog) {
                if (auto *files = qobject_cast<QFileDialog *>(dialog)) files->reject();
              }).size() == 1);

  // Without version keys a partial file passes: its values are taken, the
  // others keep the current ones, and the built-in mode becomes the user's.
  Drag(dock->m_pStyleMode_Aura, 25);  // not saved
  // The name contains a tag, so the success message is right only if the path is escaped before it
  // goes into the rich text. The five values fill places 0 to 4.
  const QString partial = write("partial <b>.ini", nullptr, nullptr, 5);
  const auto shown = importFile(partial);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[1].text, QStringLiteral("Der HDR-Stil<br/>- %1<br/>wurde erfolgreich importiert.")
                               .arg(partial.toHtmlEscaped()));
  ASSERT_TRUE(PhotoStyles::userStyleExists(0));
  Fractions stored{};
  EXPECT_TRUE(PhotoStyles::readStyleFile(PhotoStyles::userStylePath(0), &stored));
  EXPECT_EQ(PhotoStyles::sliderValue(4, stored[4]), 90);   // micro detail from the file
  EXPECT_EQ(PhotoStyles::sliderValue(0, stored[0]), 10);   // iterations from the file
  // Places from 5 on are not in the file and keep what the sliders showed: the factory brightness
  // of 25 and the aura moved by hand.
  EXPECT_EQ(PhotoStyles::sliderValue(5, stored[5]), 25);   // Clean's brightness
  EXPECT_EQ(PhotoStyles::sliderValue(11, stored[11]), 25); // the unsaved aura
  EXPECT_NEAR(EngineNow()[4], 0.9f, 1e-6f);
  // The import stores the merged values at once, so nothing is unsaved and the mode can be reset.
  EXPECT_FALSE(dock->m_pStyleModeSaveButton->isEnabled());
  EXPECT_TRUE(dock->m_pStyleModeResetButton->isEnabled());
  EXPECT_EQ(dock->m_pStyleModeButton01->icon().name(), QStringLiteral("TMStyleMode01_modified"));
  EXPECT_TRUE(dock->m_pStyleModeButton01->toolTip().contains(QStringLiteral("<br/><br/>") + kModified));
}

// Returns a marker when the file cannot be opened, so a deleted style file differs from an empty
// one.
QByteArray FileBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The user's style file of Clean lies on a disk that is full or read-only.
// The import, "Speichern" and the factory reset (which only a read-only disk
// refuses) each say which file could not be written or removed and why,
// report no success, and leave the file, the sliders, the engine, the
// buttons and their icons as they were before the attempt.
TEST_F(PhotoStylesTest, AStyleFileThatCannotBeWrittenIsReportedAndNothingChanges) {
  HDROptionsWindow options;
  options.m_pAutoSafeBoxCheckBox->setChecked(false);  // save and reset act without asking
  QTemporaryDir outside;
  const QString imported = outside.filePath(QStringLiteral("import.ini"));
  {
    QSettings file(imported, QSettings::IniFormat);
    for (const QString &key : PhotoStyles::valueKeys()) file.setValue(key, 0.9);
  }
  enum class Fault { Full, ReadOnly };
  // There is no reset on a full disk, because deleting a file needs no free space.
  const struct {
    const char *name;
    Fault fault;
    const char *action;
    const char *message;
  } cases[] = {
      {"full disk, import", Fault::Full, "import", "Die Datei %1 konnte nicht geschrieben werden: "},
      {"full disk, save", Fault::Full, "save", "Die Datei %1 konnte nicht geschrieben werden: "},
      {"read-only disk, import", Fault::ReadOnly, "import", "Die Datei %1 konnte nicht geschrieben werden: "},
      {"read-only disk, save", Fault::ReadOnly, "save", "Die Datei %1 konnte nicht geschrieben werden: "},
      {"read-only disk, reset", Fault::ReadOnly, "reset", "Die Datei %1 konnte nicht gelöscht werden: "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::FullDisk disk;
    LMV_NEED_FULL_DISK(disk);
    // The user style path depends on the home folder, so the redirection must precede the first
    // use of that path. Being declared after the disk, it is undone before the disk goes away.
    const TestSupport::HomeAt home(disk.folder());
    // The folder and the earlier style file must exist before the fault sets in, since neither
    // could be created afterwards.
    ASSERT_TRUE(QDir().mkpath(disk.path(QStringLiteral("Lumivane 10"))));
    const QString userFile = PhotoStyles::userStylePath(0);
    ASSERT_TRUE(userFile.startsWith(disk.folder()));
    ASSERT_TRUE(PhotoStyles::writeStyleFile(userFile, PhotoStyles::neutralRow()));
    // Clean with its saved version, then an unsaved move.
    dock->m_pStyleModeButton01->click();
    // The saved file enables the reset button and the move enables the save button, so each action
    // of the table can be clicked.
    Drag(dock->m_pStyleMode_Aura, 35);
    ASSERT_TRUE(dock->m_pStyleModeSaveButton->isEnabled());
    ASSERT_TRUE(dock->m_pStyleModeResetButton->isEnabled());
    // The whole state is noted after the move and before the fault: the file, the sliders, the
    // engine, the defaults, the icon and the tooltip.
    const QByteArray fileBefore = FileBytes(userFile);
    const Fractions valuesBefore = dock->styleValues();
    const EngineValues engineBefore = EngineNow();
    QList<int> defaultsBefore;
    // The defaults count as well: a failed save that moved them would make a double click return
    // to values that were never stored.
    for (HDRSlider *slider : dock->m_StyleModeSliders) defaultsBefore << slider->defaultValue();
    const QString iconBefore = dock->m_pStyleModeButton01->icon().name();
    const QString tipBefore = dock->m_pStyleModeButton01->toolTip();

    if (c.fault == Fault::Full)
      disk.fill();
    else
      ASSERT_TRUE(disk.makeReadOnly());
    const std::string action = c.action;
    const auto shown = RunRecordingModals(
        [&] {
          if (action == "import") dock->m_pStyleModeImportButton->click();
          if (action == "save") dock->m_pStyleModeSaveButton->click();
          if (action == "reset") dock->m_pStyleModeResetButton->click();
        },
        [&](QWidget *dialog) {
          if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            files->selectFile(imported);
            static_cast<QDialog *>(files)->accept();
          }
        });
    ASSERT_FALSE(shown.isEmpty());
    // The last box is the error, since an import shows its file chooser first.
    const ModalRecord &error = shown.last();
    EXPECT_EQ(error.title, QStringLiteral("Fehler"));
    const QString start = QString::fromUtf8(c.message).arg(userFile);
    EXPECT_TRUE(error.text.startsWith(start)) << error.text.toStdString();
    // The message ends with the system's reason, whose wording is not fixed, so only its presence
    // is checked.
    EXPECT_GT(error.text.size(), start.size()) << "the reason follows";
    // This title belongs to the import's own result box, which must not appear after a failed
    // write.
    for (const ModalRecord &box : shown) EXPECT_NE(box.title, QStringLiteral("HDR-Stil Import"));
    EXPECT_EQ(shown.size(), action == "import" ? 2 : 1);

    EXPECT_EQ(FileBytes(userFile), fileBefore);
    EXPECT_EQ(dock->styleValues(), valuesBefore);
    expectEngine(engineBefore);
    QList<int> defaults;
    for (HDRSlider *slider : dock->m_StyleModeSliders) defaults << slider->defaultValue();
    EXPECT_EQ(defaults, defaultsBefore);
    EXPECT_TRUE(dock->m_pStyleModeSaveButton->isEnabled()) << "still unsaved";
    EXPECT_TRUE(dock->m_pStyleModeResetButton->isEnabled());
    EXPECT_EQ(dock->m_pStyleModeButton01->icon().name(), iconBefore);
    EXPECT_EQ(dock->m_pStyleModeButton01->toolTip(), tipBefore);
    disk.release();
  }
}

TEST_F(PhotoStylesTest, ExportProposesMyHDRStyleAndWritesTheUnsavedValues) {
  dock->m_pStyleModeButton02->click();
  Drag(dock->m_pStyleMode_Shadows, -70);
  QTemporaryDir outside;
  const QString target = outside.filePath("mine.ini");
  QString proposal;
  const auto shown = RunRecordingModals([&] { dock->m_pStyleModeExportButton->click(); }, [&](QWidget *dialog) {
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
      // The proposed name has to be read before the selection below replaces it.
      if (!files->selectedFiles().isEmpty()) proposal = files->selectedFiles().first();
      files->selectFile(target);
      static_cast<QDialog *>(files)->accept();
    }
  });
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, QStringLiteral("HDR-Stil exportieren"));
  EXPECT_EQ(QFileInfo(proposal).fileName(), QStringLiteral("MyHDRStyle"));
  // An exported file passes the import check of the same program.
  EXPECT_EQ(PhotoStyles::checkStyleFile(target), 0);
  Fractions written{};
  EXPECT_TRUE(PhotoStyles::readStyleFile(target, &written));
  EXPECT_EQ(PhotoStyles::sliderValue(7, written[7]), -70);
  // Exporting writes only the chosen file; the mode gets no user version and its change stays
  // unsaved.
  EXPECT_FALSE(PhotoStyles::userStyleExists(1));
  EXPECT_TRUE(dock->m_pStyleModeSaveButton->isEnabled());  // still unsaved
}

TEST_F(PhotoStylesTest, TheToggleShowsTwelveSlidersAndTheActionsAndNeutralValuesCountAsAChange) {
  // Counts the sliders and the six other widgets that the toggle controls. Visibility is asked
  // relative to the dock, so the count is right although the dock itself is not shown.
  const auto shownWidgets = [&] {
    int count = 0;
    for (HDRSlider *slider : dock->m_StyleModeSliders) count += slider->isVisibleTo(dock.get()) ? 1 : 0;
    for (QWidget *w : std::initializer_list<QWidget *>{dock->m_pStyleModeSpacer, dock->m_pStyleModeRuvazodButton,
                                                       dock->m_pStyleModeImportButton, dock->m_pStyleModeExportButton,
                                                       dock->m_pStyleModeSaveButton, dock->m_pStyleModeResetButton})
      count += w->isVisibleTo(dock.get()) ? 1 : 0;
    return count;
  };
  EXPECT_EQ(shownWidgets(), 0);
  EXPECT_FALSE(dock->m_pStyleModeSaveButton->isEnabled());
  EXPECT_FALSE(dock->m_pStyleModeResetButton->isEnabled());
  dock->m_pStyleModeShowValuesButton->click();
  EXPECT_EQ(shownWidgets(), 12 + 6);
  // The iterations take part in each style, but their slider stays hidden, which leaves twelve of
  // the thirteen.
  EXPECT_FALSE(dock->m_pStyleMode_Iterations->isVisibleTo(dock.get()));
  EXPECT_EQ(dock->m_pStyleModeShowValuesButton->icon().name(), QStringLiteral("TMStyleValuesOpen"));
  EXPECT_EQ(codes, QStringList{"0381_TMStyleSettingsOpen"});
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iHDRstyleConfig")), 1);
  dock->m_pStyleModeShowValuesButton->click();
  EXPECT_EQ(shownWidgets(), 0);
  EXPECT_EQ(dock->m_pStyleModeShowValuesButton->icon().name(), QStringLiteral("TMStyleValues"));
  // Only opening is counted, so closing leaves the counter at 1.
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iHDRstyleConfig")), 1);

  dock->m_pStyleModeButton05->click();
  dock->m_pStyleModeRuvazodButton->click();
  expectEngine({2, 1.0f, 2.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The neutral row differs from the values applied with mode 4, so it counts as an unsaved change
  // just like a moved slider.
  EXPECT_TRUE(dock->m_pStyleModeSaveButton->isEnabled());
}

// The dock with the style values open and a saved version of Clean, rendered
// in each language into LMV_RENDER_DIR (or a temporary folder) for a look.
class PhotoStylesLook : public PhotoStylesTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(PhotoStylesLook, RendersTheOpenStyleGroupInTheDock) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  // The translations are looked up relative to the test program, not the working directory;
  // without the file the test stops here.
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  QCoreApplication::installTranslator(&translator);
  MP_UI_SetTMStyleMode(0);
  // Written before the dock is rebuilt, so the picture shows Clean with its mark for a saved
  // version.
  ASSERT_TRUE(PhotoStyles::writeStyleFile(PhotoStyles::userStylePath(0), PhotoStyles::neutralRow()));
  // The fixture built its dock before the translator was installed, so it is built again to take
  // up the translated texts.
  dock.reset();
  build();
  dock->applyStyleModeValues();
  const bool german = locale == QLatin1String("de_DE");
  // A title in the right language shows that the translation took effect before anything is
  // rendered.
  EXPECT_EQ(dock->m_pStyleModeGroupBox->title(), german ? QStringLiteral("Foto-Stile") : QStringLiteral("Photo styles"));
  host.resize(900, 1400);
  host.addDockWidget(Qt::LeftDockWidgetArea, dock.get());
  host.show();
  dock->show();
  dock->m_pStyleModeShowValuesButton->click();
  // Lets the layout settle, since the sizes measured next would otherwise be those from before the
  // group was opened.
  QCoreApplication::processEvents();
  // Every control of the group lies inside the dock.
  const QRect group = dock->m_pStyleModeGroupBox->geometry();
  EXPECT_LE(group.width(), dock->width());
  for (GUI::CPushButton *button : dock->m_StyleModeButtons) {
    EXPECT_FALSE(button->icon().isNull());
    // The button's right edge is mapped into the dock's coordinates, because its own position is
    // relative to its parent.
    EXPECT_LE(button->mapTo(dock.get(), QPoint(button->width(), 0)).x(), dock->width());
  }
  const QString path = folder + QStringLiteral("/photo_styles_dock_%1.png").arg(locale);
  EXPECT_TRUE(dock->grab().save(path)) << path.toStdString();
  // Taken out again so that the next test starts with untranslated texts.
  QCoreApplication::removeTranslator(&translator);
}

// Each language runs as a test of its own with a fresh fixture, so a failure names the locale.
INSTANTIATE_TEST_SUITE_P(Languages, PhotoStylesLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace
