// The main window's add-ons: the start-up clean-up and loading inside the
// constructor, the add-on menu entries, the import with its messages, the
// information and the removal. Packages are made here; the data folder is
// the test program's own HOME.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/line_edit.h"
#include "model/addons.h"
#include "services/helper_services.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ClickButton;
using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

// The program name as the expected warnings and the information text embed it. The version number
// is written out separately in those strings.
const QString kDisplayName = QStringLiteral("VERSION_NAME_RUVAZOD VERSION_NORMAL");

// QFile does not create folders, so the parent path is made first. An existing file is replaced,
// which lets a test overwrite an installed descriptor or texture. The result is false when the
// file cannot be opened or fewer bytes were accepted than given.
bool WriteText(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A package "<base>.praddon" in `folder` with one operator, one preset and
// one texture; `extra` lines override the descriptor's keys.
QString MakePackage(const QString &folder, const QString &base, const QString &name, const QByteArray &extra = {}) {
  // The package gets a folder of its own below `folder`. Base "bw" gives bw/bw.praddon,
  // bw/xml/bw.xml, bw/settings/pp_bw_1.ini and bw/textures/bw_1.dat, so several packages can share
  // one temporary folder as long as their bases differ.
  const QString package = folder + QLatin1Char('/') + base + QLatin1Char('/');
  // The defaults describe an add-on that this program accepts. `extra` goes last and stays inside
  // the [Addon] section, so a key given there, such as "family=1", follows the default "family=0"
  // and is meant to replace it. Each line in `extra` has to bring its own line break.
  QByteArray text = "[Addon]\nname=" + name.toUtf8() + "\nfamily=0\nhash=" + QByteArray::number(kAddonIdentification) +
                    "\nmajorversion=10\nminorversion=31\nbuildversion=3926\nppxml=" + base.toUtf8() +
                    ".xml\nxml=xml\nsettings=settings\ntextures=textures\npresets=pp_" + base.toUtf8() + "\n" + extra;
  // EXPECT is used because an ASSERT macro needs a function returning void, and this one returns
  // the path.
  EXPECT_TRUE(WriteText(package + base + QStringLiteral(".praddon"), text));
  EXPECT_TRUE(WriteText(package + QStringLiteral("xml/") + base + QStringLiteral(".xml"),
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><operators><operator visible=\"1\" version=\"0\" "
                        "kernel=\"MP_calcPixelAddon" + base.toUtf8() + "\" name=\"Addon " + base.toUtf8() +
                            "\" type=\"color\"><combo visible=\"1\" version=\"0\"/></operator></operators>"));
  // The descriptor's presets key holds only the beginning "pp_bw"; the preset file itself carries
  // a number after it, as in pp_bw_1.ini.
  EXPECT_TRUE(WriteText(package + QStringLiteral("settings/pp_") + base + QStringLiteral("_1.ini"),
                        "[General]\nDisplayName=Preset " + base.toUtf8() +
                            "\nCategory=glow\n\n[Operator_000000]\nKernel=MP_calcPixelTMsigmoid\nbActive=true\n"));
  EXPECT_TRUE(WriteText(package + QStringLiteral("textures/") + base + QStringLiteral("_1.dat"), QByteArray(64, 't')));
  return package + base + QStringLiteral(".praddon");
}

// Fixture for add-on tests. It does not build the window itself: a test first puts its packages
// into the add-on folder, then calls Build(), because cleaning and loading happen inside the
// window's constructor. Anything installed after Build() is not loaded in that run.
class AddonWindowTest : public MainWindowTest::EventCodeFixture {
 protected:
  void SetUp() override {
    EventCodeFixture::SetUp();
    // The data folder as an earlier run of the program left it.
    QDir().mkpath(Helper::UserDataFolder());
    // The trailing slash matters, since the tests append file names directly to this string.
    addons = Helper::UserDataFolder() + QStringLiteral("Addons/");
    // Add-ons left by another test would shift the slot numbers and add menu entries, so every
    // test starts without the folder.
    QDir(addons).removeRecursively();
  }
  void TearDown() override {
    // The installed dialog function captures this fixture, so it must be taken out before the
    // fixture is destroyed.
    SetImageFileDialog(nullptr);
    EventCodeFixture::TearDown();
    QDir(addons).removeRecursively();
  }
  // Installs a package as an earlier run would have.
  void Install(const QString &base, const QString &name, const QByteArray &extra = {}) {
    // Imports straight into the folder without a window, so no message box appears and no event
    // code is counted. A failed ASSERT leaves only this method, not the calling test.
    ASSERT_EQ(ImportAddonPackage(MakePackage(packages.path(), base, name, extra), addons).outcome,
              EAddonImport::Imported);
  }
  // Replaces the file dialog by a function that records what it was asked with and answers `path`.
  // An empty path gives a choice without files. The function stays in place for later calls until
  // it is replaced or TearDown resets it, so `path` is captured by value.
  void AnswerFileDialog(const QString &path) {
    SetImageFileDialog([this, path](QWidget *, const QString &caption, const QString &start, const QString &filter,
                                    const QString &, bool) {
      dialogCaption = caption;
      dialogStart = start;
      dialogFilter = filter;
      SImageFileChoice choice;
      if (!path.isEmpty()) choice.files = QStringList{path};
      return choice;
    });
  }
  QStringList MenuTexts() const {
    QStringList texts;
    // A separator is written as "|", so one list comparison checks the texts, their order and the
    // place of the separator.
    for (QAction *action : window->addonsMenu->actions()) texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
  }

  // Googletest makes a new fixture object for each test, so each one has an empty package folder
  // that is deleted with the object.
  QTemporaryDir packages;
  QString addons, dialogCaption, dialogStart, dialogFilter;
};

TEST_F(AddonWindowTest, StartUpCleansLoadsAndOffersTheAcceptedAddons) {
  Install(QStringLiteral("bw"), QStringLiteral("Black - White Pack"));
  Install(QStringLiteral("newer"), QStringLiteral("Newer"));
  // The newer one asks for a later program version since its import.
  ASSERT_TRUE(WriteText(addons + QStringLiteral("newer.praddon"),
                        "[Addon]\nname=Newer\nfamily=0\nmajorversion=10\nminorversion=31\nbuildversion=3927\n"));
  // No installed package brought this file, so the start-up clean-up has to delete it.
  ASSERT_TRUE(WriteText(addons + QStringLiteral("textures/stray.dat"), "s"));
  Build();

  const std::string log = startupLog;
  // Each search begins where the previous step was found, so a step that was logged too early
  // counts as missing. This checks the order as well as the presence of the lines.
  size_t at = 0;
  for (const std::string &step :
       {std::string("Removing unused Addon files..."), " Removing: " + (addons + "textures/stray.dat").toStdString(),
        std::string("Removing unused Addon directories..."), std::string("Loading Addons..."),
        std::string(" Addon 'Black - White Pack' accepted"), std::string(" Addon 'Newer' rejected"),
        std::string(61, '_') + "\n", std::string(" ms - AddonLoadAllInformation"),
        std::string(" ms - createPostProcessingDock"), std::string(" ms - createPresetDock")}) {
    const size_t found = log.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step;
    at = found;
  }
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("textures/stray.dat")));

  // The table and its accessors.
  EXPECT_TRUE(window->isAddonLoaded(0));
  // The rejected add-on still occupies slot 1 with its status, but it does not count as loaded.
  EXPECT_FALSE(window->isAddonLoaded(1));
  EXPECT_EQ(window->m_Addons[1].status, eADDON_INCOMPATIBLE);
  EXPECT_EQ(window->addonPpxml(0), QStringLiteral("bw.xml"));
  EXPECT_EQ(window->addonPresets(0), QStringLiteral("pp_bw"));
  EXPECT_EQ(window->addonName(0), QStringLiteral("Black - White Pack"));
  // Slot numbers with no add-on behind them, one of them negative, must give false or an empty
  // string.
  for (int slot : {-1, 128}) {
    EXPECT_FALSE(window->isAddonLoaded(slot));
    EXPECT_TRUE(window->addonPpxml(slot).isEmpty());
    EXPECT_TRUE(window->addonPresets(slot).isEmpty());
  }

  // Its operator, preset and menu entry are there.
  EXPECT_TRUE(window->m_pPostProcessingDockWidget->panel()->m_kernelNames.contains(QStringLiteral("MP_calcPixelAddonbw")));
  QStringList presets;
  // The preset file of the rejected add-on was installed too, so its absence here shows that the
  // presets are chosen by status and not by what lies in the folder.
  for (const HDRPresetGroupBox *box : window->m_pPresetsDockWidget->m_PresetBoxes)
    presets << box->m_pPostProcessing->m_sDisplayName;
  EXPECT_TRUE(presets.contains(QStringLiteral("Preset bw")));
  EXPECT_FALSE(presets.contains(QStringLiteral("Preset newer")));
  EXPECT_EQ(MenuTexts(), (QStringList{"Addon importieren", "Addon entfernen", "Addon Informationen", "|",
                                      "Black - White Pack"}));

  // The entry needs a processed image; then it filters the presets.
  QAction *entry = window->addonsMenu->actions().last();
  GUI::CLineEdit *search = window->m_pPresetsDockWidget->m_pSearchLineEdit;
  // A marker text: it must survive the refused call and be replaced by the successful one.
  search->setText(QStringLiteral("before"));
  // The window has not been shown yet, so the entry answers with a message and leaves the search
  // field alone.
  QList<ModalRecord> boxes = RunRecordingModals([&] { entry->trigger(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Addon Menu Aufruf"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist."));
  EXPECT_EQ(boxes[0].buttons, QStringList{QStringLiteral("Ok")});
  EXPECT_EQ(search->text(), QStringLiteral("before"));
  // With the window and the post-processing dock shown, the same entry goes through without a
  // message.
  window->show();
  window->m_pPostProcessingDockWidget->show();
  boxes = RunRecordingModals([&] { entry->trigger(); });
  EXPECT_TRUE(boxes.isEmpty());
  // The search text is the add-on's name without blanks and hyphens: "Black - White Pack" becomes
  // "BlackWhitePack".
  EXPECT_EQ(search->text(), QStringLiteral("BlackWhitePack"));

  // The information: green for the accepted, red for the rejected one.
  boxes = RunRecordingModals([&] { window->infoAddonClicked(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Addon Information"));
  EXPECT_EQ(boxes[0].textFormat, Qt::RichText);
  EXPECT_EQ(boxes[0].text,
            QStringLiteral("<font color=\"#5fbf5f\">Addon -> Black - White Pack -  aktiv</font><br/><br/>"
                           "<font color=\"#bf5f5f\">Addon -> Newer -  deaktiviert - erfordert ") +
                kDisplayName + QStringLiteral(" V10.31.03926</font><br/><br/>"));
}

TEST_F(AddonWindowTest, WithoutAddonsTheMenuKeepsItsThreeEntries) {
  // A descriptor without manifest is no known add-on.
  ASSERT_TRUE(WriteText(addons + QStringLiteral("lone.praddon"), "[Addon]\nname=Lone\nfamily=0\n"));
  Build();
  // No separator either: it appears only together with add-on entries.
  EXPECT_EQ(MenuTexts(), (QStringList{"Addon importieren", "Addon entfernen", "Addon Informationen"}));
  EXPECT_EQ(window->addonInformationText(), QStringLiteral("Es konnten keine importierten Addons gefunden werden."));
  QList<ModalRecord> boxes = RunRecordingModals([&] { window->removeAddonClicked(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Warnung"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Es konnten keine importierten Addons gefunden werden."));
  // The removal stops at the warning before its event code is recorded.
  EXPECT_TRUE(codes.filter(QStringLiteral("0602_AddonDelete")).isEmpty());
}

TEST_F(AddonWindowTest, ImportTellsTheOutcomeAndCountsEveryPackage) {
  Build();
  const QString good = MakePackage(packages.path(), QStringLiteral("good"), QStringLiteral("Good"));
  struct Case {
    const char *what;
    QString path;
    QString title, text;
  } cases[] = {
      {"wrong family", MakePackage(packages.path(), QStringLiteral("fam"), QStringLiteral("F"), "family=1\n"),
       QStringLiteral("Warnung"), QStringLiteral("Dieses Addon ist nicht kompatibel zu ") + kDisplayName},
      {"wrong tag", MakePackage(packages.path(), QStringLiteral("tag"), QStringLiteral("T"), "hash=7\n"),
       QStringLiteral("Warnung"), QStringLiteral("Dieses Addon ist nicht kompatibel zu ") + kDisplayName},
      {"unreadable", packages.path() + QStringLiteral("/missing.praddon"), QStringLiteral("Warnung"),
       QStringLiteral("Dieses Addon ist nicht kompatibel zu ") + kDisplayName},
      {"newer", MakePackage(packages.path(), QStringLiteral("new"), QStringLiteral("N"), "buildversion=3927\n"),
       QStringLiteral("Warnung"),
       QStringLiteral("Dieses Addon benötigt mindestens die Programmversion V10.31.3927\r\n\r\n"
                      "Ihre Programmversion ist V10.31.03926")},
      {"hostile", MakePackage(packages.path(), QStringLiteral("bad"), QStringLiteral("B"), "ppxml=../../x.xml\n"),
       QStringLiteral("Warnung"),
       QStringLiteral("Dieses Addon-Paket wurde abgelehnt; es wurde nichts installiert.\r\n\r\nUnzulässiger Name: "
                      "Addon/ppxml")},
      {"good", good, QStringLiteral("Addon importiert"),
       QStringLiteral("Das Addon wurde erfolgtreich importiert.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\n"
                      "Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.")},
  };
  // Counts the expected event codes. Rejected packages count as well, so the third case expects 3
  // and the last one 6.
  int imports = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QList<ModalRecord> boxes = RunRecordingModals([&] { window->installAddonPackage(c.path); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, c.title);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].buttons, QStringList{QStringLiteral("Ok")});
    EXPECT_EQ(codes.count(QStringLiteral("0601_AddonImport")), ++imports);
  }
  // Of the six packages only the accepted one is noted for the next start.
  EXPECT_EQ(window->m_slActivatedAddons, QStringList{QStringLiteral("good.praddon")});
  EXPECT_TRUE(QFileInfo::exists(addons + QStringLiteral("good.ini")));
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("bad.praddon")));
  // An empty path does nothing at all.
  EXPECT_TRUE(RunRecordingModals([&] { window->installAddonPackage(QString()); }).isEmpty());
  EXPECT_EQ(codes.count(QStringLiteral("0601_AddonImport")), imports);

  // The menu's import asks for the file; importing again keeps one entry.
  AnswerFileDialog(QString(good).replace(QLatin1Char('/'), QLatin1Char('\\')));
  // The dialog answers with backslashes in the path. The import must still reduce it to the bare
  // file name, otherwise the list would gain a second entry.
  RunRecordingModals([&] { window->importAddonAct->trigger(); });
  EXPECT_EQ(dialogCaption, QStringLiteral("Addon importieren"));
  EXPECT_EQ(dialogFilter, QStringLiteral("Addon (*.praddon)"));
  EXPECT_EQ(window->m_slActivatedAddons, QStringList{QStringLiteral("good.praddon")});

  // With no known add-on the information shows the restart section alone.
  EXPECT_EQ(window->addonInformationText(),
            QStringLiteral("<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
                           "<font color=\"#5fbf5f\">good.praddon - Aktivierung</font><br/><br/>"));
}

TEST_F(AddonWindowTest, RemovalAsksThenDeletesTheDescriptorXmlAndManifest) {
  Install(QStringLiteral("rm"), QStringLiteral("Remove Me"));
  Build();
  // Picked from elsewhere: the installed add-on of that file name goes.
  const QString picked = packages.path() + QStringLiteral("/rm/rm.praddon");
  AnswerFileDialog(picked);

  QList<ModalRecord> boxes = RunRecordingModals([&] { window->removeAddonAct->trigger(); }, ClickButton("Nein"));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Addon entfernen"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("rm.praddon\r\n\r\nWollen Sie das Addon wirklich entfernen?"));
  EXPECT_EQ(dialogStart, addons);
  // The code is recorded although the answer was no.
  EXPECT_EQ(codes.count(QStringLiteral("0602_AddonDelete")), 1);
  EXPECT_TRUE(QFileInfo::exists(addons + QStringLiteral("rm.praddon")));
  EXPECT_TRUE(window->m_slDeactivatedAddons.isEmpty());

  boxes = RunRecordingModals([&] { window->removeAddonClicked(); }, ClickButton("Ja"));
  // The first box is the question, the second the result.
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[1].title, QStringLiteral("Addon entfernt"));
  EXPECT_EQ(boxes[1].text, QStringLiteral("Das Addon wurde erfolgtreich entfernt.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\n"
                                          "Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
  for (const char *gone : {"rm.praddon", "xml/rm.xml", "rm.ini"})
    EXPECT_FALSE(QFileInfo::exists(addons + QLatin1String(gone))) << gone;
  // Textures are not deleted by the removal itself.
  EXPECT_TRUE(QFileInfo::exists(addons + QStringLiteral("textures/rm_1.dat")));
  EXPECT_EQ(window->m_slDeactivatedAddons, QStringList{QStringLiteral("rm.praddon")});
  // Still active in this run, and waiting for its removal.
  EXPECT_TRUE(window->addonInformationText().endsWith(
      QStringLiteral("<font color=\"#bf5f5f\">rm.praddon - Deaktivierung</font><br/><br/>")));
  EXPECT_TRUE(window->addonInformationText().startsWith(
      QStringLiteral("<font color=\"#5fbf5f\">Addon -> Remove Me -  aktiv</font>")));

  // A second removal finds no manifest and says so; the list is unchanged.
  ASSERT_TRUE(WriteText(addons + QStringLiteral("rm.praddon"), "[Addon]\n"));
  // Only the descriptor was put back, so the question still appears, but the second box is now a
  // warning.
  boxes = RunRecordingModals([&] { window->removeAddonClicked(); }, ClickButton("Ja"));
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[1].title, QStringLiteral("Warnung"));
  EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Es wurde nichts entfernt")));
  EXPECT_EQ(window->m_slDeactivatedAddons, QStringList{QStringLiteral("rm.praddon")});
}

// The information window as a picture, in English and German; kept in
// $LMV_LOOK_DIR when set.
TEST_F(AddonWindowTest, InformationWindowLook) {
  Install(QStringLiteral("bw"), QStringLiteral("Black - White Pack"));
  Install(QStringLiteral("old"), QStringLiteral("Old Pack"));
  // The content now differs from what was imported, which makes the information report changed
  // files for this add-on.
  ASSERT_TRUE(WriteText(addons + QStringLiteral("textures/old_1.dat"), "changed"));
  Build();
  // Both lists are filled by hand, so that the picture also shows the restart section with an
  // activation and a deactivation.
  window->m_slActivatedAddons = QStringList{QStringLiteral("new.praddon")};
  window->m_slDeactivatedAddons = QStringList{QStringLiteral("bw.praddon")};
  const QByteArray look = qgetenv("LMV_LOOK_DIR");
  QTemporaryDir temp;
  // Without the variable the pictures go to a temporary folder that disappears at the end of the
  // test.
  const QString folder = look.isEmpty() ? temp.path() : QString::fromLocal8Bit(look);
  for (const char *locale : {"de_DE", "en_GB"}) {
    QTranslator translator;
    // The program's source texts are German, so only the English pass needs a translator.
    const bool english = QLatin1String(locale) != QLatin1String("de_DE");
    if (english) {
      ASSERT_TRUE(translator.load(QStringLiteral(LMV_TRANSLATIONS_DIR "/translation_") +
                                  QLatin1String(locale) + QStringLiteral(".qm")));
      QCoreApplication::installTranslator(&translator);
    }
    QImage picture;
    // The second function runs while the box is open, the only time it can be grabbed. The null
    // check keeps the first picture.
    const QList<ModalRecord> boxes = RunRecordingModals([&] { window->infoAddonClicked(); }, [&](QWidget *dialog) {
      if (picture.isNull()) picture = dialog->grab().toImage();
    });
    // The box is closed by now and its text recorded, so the checks below no longer need the
    // translator.
    if (english) QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.contains(english ? QStringLiteral("changed files") : QStringLiteral("veränderte Dateien")))
        << boxes[0].text.toStdString();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/addon_information_") + QLatin1String(locale) + QStringLiteral(".png")));
  }
}

}  // namespace
