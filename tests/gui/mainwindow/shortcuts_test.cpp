// Keyboard shortcuts from the installation's shortcut file.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QSignalMapper>
#include <QtGui/QShortcut>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include "gui/panels/main_window_docks.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/collapsible.h"
#include "modules/colormodule/color_module.h"
#include "modules/compare/sr_compare_window.h"
#include "modules/crop/crop_label.h"
#include "modules/crop/crop_window.h"
#include "modules/geometry/geometry_painter.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_controls.h"
#include "modules/raw/raw_module_image.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/stencil/stencil_painter.h"
#include "modules/viewers/algorithm_browser.h"
#include "modules/viewers/history_view.h"
#include "modules/viewers/shortcut_settings.h"
#include "modules/viewers/shortcut_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/mainwindow/window_data.h"
#include "tests/support/key_translator.h"

namespace {

QKeySequence Parse(const char *value, int modifier) {
  return ShortcutSettings::parseValue(QString::fromLatin1(value), modifier);
}

class Shortcuts : public MainWindowTest::MainWindowFixture {
 protected:
  // Builds the window without the style question that its constructor
  // schedules for one second later.
  void Build() {
    MainWindowFixture::Build();
    window->setDefaultTonemappingStyleMode();
  }
  // The magnifier's tool tip as its section header shows it.
  QString radarToolTip() const {
    return window->m_pPostProcessingDockWidget->panel()->m_pRadarSection->Headline()->toolTip();
  }
  void TearDown() override {
    HDRMainWindow::setShortcutFolder(QString());
    MainWindowFixture::TearDown();
  }
};

}  // namespace

TEST(ShortcutSettingsValues, EveryKindOfValueWithItsModifiers) {
  struct Case {
    const char *value;
    int modifier;
    QKeySequence expected;
  };
  const Case cases[] = {
      {"", 0, QKeySequence()},
      {"QKeySequence::Open", 0, QKeySequence(QKeySequence::Open)},
      {"QKeySequence::Open", 2, QKeySequence(QKeySequence::Open)},  // standard keys take no modifier
      {"QKeySequence::HelpContents", 0, QKeySequence(QKeySequence::HelpContents)},
      {"QKeySequence::Quit", 0, QKeySequence(QKeySequence::Quit)},
      {"QKeySequence::UnknownKey", 0, QKeySequence()},
      {"QKeySequence::Deselect", 0, QKeySequence()},  // past "Quit"
      {"QKeySequence::open", 0, QKeySequence()},
      {"Qt::Key_Space", 0, QKeySequence(Qt::Key_Space)},
      {"Qt::Key_Left", 1, QKeySequence(Qt::SHIFT | Qt::Key_Left)},
      {"Qt::Key_Enter", 2, QKeySequence(Qt::CTRL | Qt::Key_Enter)},
      {"Qt::Key_Minus", 0, QKeySequence(Qt::Key_Minus)},
      {"Qt::Key_F5", 0, QKeySequence()},
      {"Qt::Key_Escape", 0, QKeySequence()},
      // A name outside the eight never gives a bare modifier.
      {"Qt::Key_Home", 1, QKeySequence()},
      {"Qt::Key_Home", 2, QKeySequence()},
      {"Qt::Key_Left", 0, QKeySequence(Qt::Key_Left)},
      {"Qt::Key_Left", 2, QKeySequence(Qt::CTRL | Qt::Key_Left)},
      {"F5", 0, QKeySequence(Qt::Key_F5)},
      {"F5", 2, QKeySequence(Qt::CTRL | Qt::Key_F5)},
      {"F5", 7, QKeySequence(Qt::Key_F5)},  // any other modifier acts as none
      // A prefix in another letter case is plain key text.
      {"qt::Key_Left", 0, QKeySequence::fromString(QStringLiteral("qt::Key_Left"), QKeySequence::PortableText)},
      {"qKeySequence::Open", 0,
       QKeySequence::fromString(QStringLiteral("qKeySequence::Open"), QKeySequence::PortableText)},
      {"Ctrl+Shift+A", 0, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
      {"X", 1, QKeySequence(Qt::SHIFT | Qt::Key_X)},
      {"Up", 2, QKeySequence(Qt::CTRL | Qt::Key_Up)},
      {"Ctrl+A, Ctrl+B", 0, QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_B)},
      // Malformed text gives what Qt makes of it.
      {"Ctrl+NoSuchKey", 0, QKeySequence::fromString(QStringLiteral("Ctrl+NoSuchKey"), QKeySequence::PortableText)},
      {"+++", 0, QKeySequence::fromString(QStringLiteral("+++"), QKeySequence::PortableText)},
  };
  for (const Case &c : cases) EXPECT_EQ(Parse(c.value, c.modifier), c.expected) << c.value << " " << c.modifier;
}

TEST(ShortcutSettingsValues, LookupNeedsAGroupAndRecordsEachSequenceOnce) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("shortcuts.ini"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Menu]\nexitAct=Ctrl+Q\nlistAct=Ctrl+A, Ctrl+B\ncommaAct=Ctrl+,\nemptyAct=\n[Other]\nzoomIn=Ctrl+Up\n");
  }
  ShortcutSettings settings(path);
  EXPECT_TRUE(settings.keySequence(QStringLiteral("exitAct")).isEmpty());  // no group yet
  settings.setGroup(QStringLiteral("Menu"));
  EXPECT_EQ(settings.keySequence(QStringLiteral("exitAct")), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(settings.keySequence(QStringLiteral("exitAct")), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(settings.keySequence(QStringLiteral("listAct")), QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_B));
  EXPECT_EQ(settings.keySequence(QStringLiteral("commaAct")), QKeySequence(Qt::CTRL | Qt::Key_Comma));
  EXPECT_TRUE(settings.keySequence(QStringLiteral("emptyAct")).isEmpty());
  EXPECT_TRUE(settings.keySequence(QStringLiteral("zoomIn")).isEmpty());  // another group's key
  settings.recordSequence(QStringLiteral("manual"), QKeySequence());       // nothing to record
  ASSERT_EQ(settings.recordedSequences().size(), 3);
  EXPECT_EQ(settings.recordedSequences()[0].group, QStringLiteral("Menu"));
  EXPECT_EQ(settings.recordedSequences()[0].name, QStringLiteral("exitAct"));

  QWidget parent;
  EXPECT_EQ(settings.createShortcut(&parent, QStringLiteral("emptyAct")), nullptr);
  QShortcut *shortcut = settings.createShortcut(&parent, QStringLiteral("exitAct"), ShortcutSettings::eSHIFT);
  ASSERT_NE(shortcut, nullptr);
  EXPECT_EQ(shortcut->key(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
  EXPECT_EQ(shortcut->parent(), &parent);

  ShortcutSettings missing(folder.filePath(QStringLiteral("none.ini")));
  missing.setGroup(QStringLiteral("Menu"));
  EXPECT_TRUE(missing.keySequence(QStringLiteral("exitAct")).isEmpty());
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none.ini"))));
}

TEST(ShortcutSettingsValues, TheRecordKeepsOneEntryPerActionWithItsSequencesInOrder) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("shortcuts.ini"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[CropWindow]\nmoveLeft=Qt::Key_Left\nmoveUp=Qt::Key_Up\n[Menu]\nopenProjectAct=QKeySequence::Open\n"
               "[RawModule]\nzoomIn=F5\n");
  }
  ShortcutSettings settings(path);
  settings.setGroup(QStringLiteral("CropWindow"));
  for (int modifier : {0, 1, 2, 0, 2}) settings.keySequence(QStringLiteral("moveLeft"), modifier);
  settings.keySequence(QStringLiteral("moveUp"), 1);
  settings.setGroup(QStringLiteral("Menu"));
  for (int modifier : {0, 1, 2}) settings.keySequence(QStringLiteral("openProjectAct"), modifier);
  settings.setGroup(QStringLiteral("RawModule"));
  EXPECT_EQ(settings.keySequence(QStringLiteral("zoomIn"), 2), QKeySequence(Qt::CTRL | Qt::Key_F5));
  settings.setGroup(QStringLiteral("CropWindow"));
  settings.keySequence(QStringLiteral("moveLeft"), 1);  // again: nothing new

  const QString crop = QStringLiteral("CropWindow"), left = QStringLiteral("moveLeft");
  ASSERT_EQ(settings.sequenceCount(crop, left), 3);
  EXPECT_EQ(settings.sequenceAt(crop, left, 0), QKeySequence(Qt::Key_Left));
  EXPECT_EQ(settings.sequenceAt(crop, left, 1), QKeySequence(Qt::SHIFT | Qt::Key_Left));
  EXPECT_EQ(settings.sequenceAt(crop, left, 2), QKeySequence(Qt::CTRL | Qt::Key_Left));
  EXPECT_TRUE(settings.sequenceAt(crop, left, 3).isEmpty());
  EXPECT_TRUE(settings.sequenceAt(crop, left, -1).isEmpty());
  EXPECT_EQ(settings.sequenceCount(QStringLiteral("Menu"), QStringLiteral("openProjectAct")), 1);
  EXPECT_EQ(settings.sequenceAt(QStringLiteral("Menu"), QStringLiteral("openProjectAct"), 0),
            QKeySequence(QKeySequence::Open));
  EXPECT_EQ(settings.sequenceCount(crop, QStringLiteral("moveRight")), 0);
  EXPECT_EQ(settings.sequenceCount(QStringLiteral("Other"), left), 0);
  EXPECT_TRUE(settings.sequenceAt(QStringLiteral("Other"), left, 0).isEmpty());

  // Groups and entries in the order of their first sequence.
  const QList<ShortcutSettings::ShortcutGroup> &groups = settings.recordedGroups();
  ASSERT_EQ(groups.size(), 3);
  EXPECT_EQ(groups[0].name, crop);
  ASSERT_EQ(groups[0].entries.size(), 2);
  EXPECT_EQ(groups[0].entries[0].name, left);
  EXPECT_EQ(groups[0].entries[1].name, QStringLiteral("moveUp"));
  EXPECT_EQ(groups[1].name, QStringLiteral("Menu"));
  EXPECT_EQ(groups[2].name, QStringLiteral("RawModule"));
  EXPECT_EQ(settings.recordedSequences().size(), 6);
}

TEST_F(Shortcuts, WithoutTheFileThereAreNoShortcutsAtAll) {
  QTemporaryDir empty;
  HDRMainWindow::setShortcutFolder(empty.path());
  KeyTranslator texts;
  texts.add(QStringLiteral("HDRPostProcessingDockWidget"), QStringLiteral("tooltip Radar groupBox"),
            QStringLiteral("lock with %1"));
  const InstalledTranslator installed(&texts);
  Build();
  for (const QString &name : window->actionNames())
    EXPECT_TRUE(window->actionByName(name)->shortcut().isEmpty()) << name.toStdString();
  for (QShortcut *shortcut : {window->m_pZoomInShortcut, window->m_pZoomOutShortcut,
                              window->m_pZoomFitToScreenShortcut, window->m_pZoomActualSizeShortcut,
                              window->m_pRealtimeModeShortcut, window->m_pRadarShortcut})
    EXPECT_EQ(shortcut, nullptr);
  // The colour module's and the RAW panel's Escape (which end a pick) and
  // the selective painter's (which stops painting or leaves a page) are
  // their own, not configured.
  QList<QShortcut *> configured = window->findChildren<QShortcut *>();
  configured.removeAll(window->m_pColorModule->AbortShortcut());
  configured.removeAll(window->m_pRawModule->Controls()->AbortShortcut());
  for (QShortcut *own : window->m_pSelectivePainter->findChildren<QShortcut *>()) {
    EXPECT_EQ(own->key(), QKeySequence(Qt::Key_Escape));
    configured.removeAll(own);
  }
  EXPECT_TRUE(configured.isEmpty());
  EXPECT_EQ(radarToolTip(), PPOperators::tooltipFrame(QStringLiteral("lock with ")));
  EXPECT_EQ(window->m_pShortcutSettings, nullptr);
}

TEST_F(Shortcuts, TheInstalledFileGivesActionsViewShortcutsAndModuleGroups) {
  HDRMainWindow::setShortcutFolder(MainWindowTest::DataPath(QString()));
  KeyTranslator texts;
  texts.add(QStringLiteral("HDRPostProcessingDockWidget"), QStringLiteral("tooltip Radar groupBox"),
            QStringLiteral("lock with %1"));
  const InstalledTranslator installed(&texts);
  Build();
  HDRMainWindow &w = *window;
  EXPECT_EQ(w.newProjectAct->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(w.openProjectAct->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_TRUE(w.saveProjectAct->shortcut().isEmpty());    // unknown standard key
  EXPECT_TRUE(w.saveProjectAsAct->shortcut().isEmpty());  // a standard key past "Quit"
  EXPECT_TRUE(w.exitAct->shortcut().isEmpty());           // "Qt::" key outside the eight
  EXPECT_EQ(w.aboutAct->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  EXPECT_EQ(w.showFullscreenAct->shortcut(), QKeySequence(Qt::Key_Enter));
  EXPECT_TRUE(w.propertiesAct->shortcut().isEmpty());
  EXPECT_EQ(w.frameColorAct->shortcut(),
            QKeySequence::fromString(QStringLiteral("Ctrl+NoSuchKey"), QKeySequence::PortableText));
  // "zoomIn" under "Menu" is not a view shortcut.
  EXPECT_EQ(w.m_pZoomInShortcut, nullptr);
  ASSERT_NE(w.m_pZoomOutShortcut, nullptr);
  EXPECT_EQ(w.m_pZoomOutShortcut->key(), QKeySequence(Qt::Key_Minus));
  EXPECT_EQ(w.m_pZoomFitToScreenShortcut, nullptr);
  ASSERT_NE(w.m_pRealtimeModeShortcut, nullptr);
  EXPECT_EQ(w.m_pRealtimeModeShortcut->context(), Qt::WindowShortcut);
  EXPECT_EQ(w.m_pRealtimeModeShortcut->parent(), &w);
  ASSERT_NE(w.m_pRadarShortcut, nullptr);
  EXPECT_EQ(radarToolTip(), PPOperators::tooltipFrame(QStringLiteral("lock with Ctrl+M")));

  // Every module window was lent the configuration once.
  // The geometry painter took its group: the file's moveLeft as written,
  // with Shift and with Ctrl, and nothing of the actions it leaves out.
  QList<QKeySequence> geometryKeys;
  for (const QShortcut *shortcut : w.m_pGeometryPainter->findChildren<QShortcut *>()) geometryKeys.append(shortcut->key());
  EXPECT_EQ(geometryKeys, (QList<QKeySequence>{QKeySequence(Qt::Key_Left), QKeySequence(Qt::SHIFT | Qt::Key_Left),
                                               QKeySequence(Qt::CTRL | Qt::Key_Left)}));
  // The stencil painter took its own group, which this file leaves empty.
  EXPECT_TRUE(w.m_pStencilPainter->ShortcutsCreated());
  EXPECT_TRUE(w.m_pStencilPainter->findChildren<QShortcut *>().isEmpty());
  // The file has no "RawModule" group: the RAW window's preview has no shortcuts.
  EXPECT_TRUE(w.m_pRawModule->Image()->findChildren<QShortcut *>().isEmpty());
  // The painter took its own group, which this file leaves empty: it holds
  // only its own Escape keys.
  for (const QShortcut *shortcut : w.m_pSelectivePainter->findChildren<QShortcut *>())
    EXPECT_EQ(shortcut->key(), QKeySequence(Qt::Key_Escape));
  // The colour module took its own group, which this file leaves empty.
  EXPECT_EQ(w.m_pColorModule->findChildren<QShortcut *>(), QList<QShortcut *>{w.m_pColorModule->AbortShortcut()});
  // The variants browser took its own group, which this file leaves empty.
  EXPECT_TRUE(w.m_pAlgorithmBrowser->findChildren<QShortcut *>().isEmpty());
  // So did the history viewer.
  EXPECT_TRUE(w.m_pHistoryView->findChildren<QShortcut *>().isEmpty());
  // The crop window took its own group, which this file leaves empty.
  EXPECT_TRUE(w.m_pCropWindow->findChildren<QShortcut *>().isEmpty());
  // The compare window took its own group: the loupe key clicks its zoom button.
  QShortcut *toggleZoom = w.m_pSRCompareWindow->Controls()->zoomShortcut();
  ASSERT_NE(toggleZoom, nullptr);
  EXPECT_EQ(toggleZoom->key(), QKeySequence(Qt::Key_Z));
  EXPECT_EQ(toggleZoom->parent(), w.m_pSRCompareWindow->Controls());
  EXPECT_EQ(w.m_pSRCompareWindow->findChildren<QShortcut *>(), QList<QShortcut *>{toggleZoom});
  // The reference lists what was configured, the menu first.
  const QString page = w.m_pShortcutWindow->page();
  const QString menuHeading = QStringLiteral("<u>Category [Menu]</u></font></p></center>");
  ASSERT_TRUE(page.contains(menuHeading));
  EXPECT_TRUE(page.mid(page.indexOf(menuHeading) + menuHeading.size())
                  .startsWith(QStringLiteral("<center><p><font size=5>[Menu]newprojectact</font><br><font size=4><b>"
                                             "KEY_Ctrl N</b>")));
  EXPECT_EQ(page.count(QStringLiteral("[Other]realtimeMode</font>")), 1);
  EXPECT_TRUE(page.contains(QStringLiteral("[Other]realtimeMode</font><br><font size=4><b>KEY_Space</b>")));
  EXPECT_EQ(w.m_pShortcutSettings, nullptr);
}

TEST_F(Shortcuts, SpaceTogglesRealTimeModeWhereverTheFocusIsAndRadarKeyLocksTheRadar) {
  HDRMainWindow::setShortcutFolder(MainWindowTest::DataPath(QString()));
  Build();
  HDRMainWindow &w = *window;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QAbstractButton *realtime = w.m_pImagePreview->m_pRealtimeModeButton;
  const bool before = realtime->isChecked();
  QTest::keyClick(&w, Qt::Key_Space);
  EXPECT_NE(realtime->isChecked(), before);
  // The lock key acts only with the mouse over the preview's image.
  HDRPostProcessingDockWidget *panel = w.m_pPostProcessingDockWidget;
  panel->show();
  QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
  EXPECT_FALSE(panel->panel()->radarLocked());
  g_pPreviewLabel->setAttribute(Qt::WA_UnderMouse, true);
  QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(panel->panel()->radarLocked());
  g_pPreviewLabel->setAttribute(Qt::WA_UnderMouse, false);
}

// The shortcut file shipped beside the program: the keys every photo program
// has, as the desktop defines them, and no key used twice in one window.
TEST_F(Shortcuts, TheShippedFileGivesTheUsualKeysAndNoKeyTwiceInAWindow) {
  const QString programFolder = QStringLiteral(LMV_PROGRAM_DIR);
  const QString shipped = programFolder + QStringLiteral("/settings/shortcuts.ini");
  ASSERT_TRUE(QFile::exists(shipped));
  HDRMainWindow::setShortcutFolder(programFolder);
  Build();
  HDRMainWindow &w = *window;

  // The desktop's own keys where it has them, and the keys every photo
  // program has on any desktop.
  const struct {
    QAction *action;
    QKeySequence key;
  } expected[] = {
      {w.newProjectAct, QKeySequence(QKeySequence::New)},
      {w.openProjectAct, QKeySequence(QKeySequence::Open)},
      {w.saveProjectAct, QKeySequence(QKeySequence::Save)},
      {w.printResultImageAct, QKeySequence(QKeySequence::Print)},
      {w.clipboardResultImageAct, QKeySequence(QKeySequence::Copy)},
      {w.openProjectAct, QKeySequence(Qt::CTRL | Qt::Key_O)},
      {w.saveProjectAct, QKeySequence(Qt::CTRL | Qt::Key_S)},
      {w.saveProjectAsAct, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {w.exitAct, QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {w.showFullscreenAct, QKeySequence(Qt::Key_F11)},
      {w.loadExposureLatitudeAct, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
  };
  for (const auto &entry : expected) {
    SCOPED_TRACE(entry.action->text().toStdString());
    EXPECT_EQ(entry.action->shortcut().toString(), entry.key.toString());
    EXPECT_FALSE(entry.action->shortcut().isEmpty());
  }

  // Every "Menu" entry of the file reached its action.
  QSettings file(shipped, QSettings::IniFormat);
  file.beginGroup(QStringLiteral("Menu"));
  const QStringList menuKeys = file.childKeys();
  EXPECT_GE(menuKeys.size(), 20);
  for (const QString &name : menuKeys) {
    SCOPED_TRACE(name.toStdString());
    QAction *action = w.actionByName(name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), ShortcutSettings::parseValue(file.value(name).toString(), 0));
  }
  file.endGroup();

  // The view keys.
  ASSERT_NE(w.m_pZoomInShortcut, nullptr);
  EXPECT_EQ(w.m_pZoomInShortcut->key(), QKeySequence(QKeySequence::ZoomIn));
  ASSERT_NE(w.m_pZoomOutShortcut, nullptr);
  EXPECT_EQ(w.m_pZoomOutShortcut->key(), QKeySequence(QKeySequence::ZoomOut));
  ASSERT_NE(w.m_pZoomFitToScreenShortcut, nullptr);
  EXPECT_EQ(w.m_pZoomFitToScreenShortcut->key(), QKeySequence(Qt::CTRL | Qt::Key_0));
  ASSERT_NE(w.m_pZoomActualSizeShortcut, nullptr);
  EXPECT_EQ(w.m_pZoomActualSizeShortcut->key(), QKeySequence(Qt::CTRL | Qt::Key_1));
  ASSERT_NE(w.m_pRealtimeModeShortcut, nullptr);
  ASSERT_NE(w.m_pRadarShortcut, nullptr);

  // The variants browser's twelve actions, [Entf] marking a variant.
  QList<QKeySequence> browserKeys;
  for (const QShortcut *shortcut : w.m_pAlgorithmBrowser->findChildren<QShortcut *>()) browserKeys << shortcut->key();
  EXPECT_EQ(browserKeys.size(), 12);
  EXPECT_TRUE(browserKeys.contains(QKeySequence(Qt::Key_Delete)));

  // The history viewer's six actions, each in its own window.
  QList<QKeySequence> historyKeys;
  for (const QShortcut *shortcut : w.m_pHistoryView->findChildren<QShortcut *>()) historyKeys << shortcut->key();
  EXPECT_EQ(historyKeys,
            (QList<QKeySequence>{QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Home),
                                 QKeySequence(Qt::Key_End), QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right)}));

  // No key twice among the main window's actions and shortcuts.
  QMap<QKeySequence, QString> owners;
  auto claim = [&owners](const QKeySequence &key, const QString &owner) {
    if (key.isEmpty()) return;
    EXPECT_FALSE(owners.contains(key)) << key.toString().toStdString() << ": " << owners.value(key).toStdString()
                                       << " and " << owner.toStdString();
    owners.insert(key, owner);
  };
  for (const QString &name : w.actionNames())
    for (const QKeySequence &key : w.actionByName(name)->shortcuts()) claim(key, name);
  // Shortcuts of the module windows (dialogs among the main window's
  // children) act in their own window.
  for (QShortcut *shortcut : w.findChildren<QShortcut *>()) {
    const auto *owner = qobject_cast<const QWidget *>(shortcut->parent());
    if (owner != nullptr && owner->window() != &w) continue;
    claim(shortcut->key(), shortcut->objectName());
  }
  // The RAW window's preview zooms with the keys of its own group.
  EXPECT_EQ(w.m_pRawModule->Image()->findChildren<QShortcut *>().size(), 2);

  // Nor in any group of the file (the paint tool bar shares the main window).
  file.beginGroup(QStringLiteral("PaintToolBar"));
  // (Keys of the paint actions the window has were claimed by the actions.)
  for (const QString &name : file.childKeys())
    if (w.actionByName(name) == nullptr)
      claim(ShortcutSettings::parseValue(file.value(name).toString(), 0), QStringLiteral("PaintToolBar/") + name);
  file.endGroup();
  for (const QString &group : file.childGroups()) {
    if (group == QLatin1String("Menu") || group == QLatin1String("PaintToolBar") || group == QLatin1String("Other"))
      continue;
    SCOPED_TRACE(group.toStdString());
    owners.clear();
    file.beginGroup(group);
    for (const QString &name : file.childKeys()) {
      const QKeySequence key = ShortcutSettings::parseValue(file.value(name).toString(), 0);
      EXPECT_FALSE(key.isEmpty()) << name.toStdString();
      claim(key, name);
    }
    file.endGroup();
  }
}

TEST_F(Shortcuts, TheCropWindowMovesItsViewOnItsOwnGroup) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("settings")));
  {
    QFile file(folder.filePath(QStringLiteral("settings/shortcuts.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[CropWindow]\nmoveLeft=Qt::Key_Left\nmoveDown=Qt::Key_Down\n[GeometryPainter]\nmoveUp=Qt::Key_Up\n");
  }
  HDRMainWindow::setShortcutFolder(folder.path());
  Build();
  // Every configured move as written, with Shift and with Ctrl, on the crop
  // view, none repeating; the action left out gives none.
  QList<QKeySequence> keys;
  for (const QShortcut *shortcut : window->m_pCropWindow->Label()->findChildren<QShortcut *>()) {
    keys.append(shortcut->key());
    EXPECT_FALSE(shortcut->autoRepeat());
  }
  EXPECT_EQ(keys, (QList<QKeySequence>{QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Down),
                                       QKeySequence(Qt::SHIFT | Qt::Key_Left), QKeySequence(Qt::SHIFT | Qt::Key_Down),
                                       QKeySequence(Qt::CTRL | Qt::Key_Left), QKeySequence(Qt::CTRL | Qt::Key_Down)}));
  // Each reaches the view's move with its id: 4 x variant + action.
  const QList<QShortcut *> shortcuts = window->m_pCropWindow->Label()->findChildren<QShortcut *>();
  auto *mapper = window->m_pCropWindow->Label()->findChild<QSignalMapper *>();
  ASSERT_NE(mapper, nullptr);
  ASSERT_EQ(shortcuts.size(), 6);
  const int ids[6] = {0, 3, 4, 7, 8, 11};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(mapper->mapping(ids[i]), shortcuts[i]) << ids[i];
}
