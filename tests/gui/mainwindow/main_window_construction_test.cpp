// Construction of the whole window: order of the timed steps, start state,
// actions, menus and tool bars.

#include <QtWidgets/QApplication>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QWidgetAction>

#include "engine/engine.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "model/project_registry.h"
#include "modules/colormodule/color_module.h"
#include "modules/crop/crop_window.h"
#include "modules/raw/raw_module.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/viewers/sequence_player.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

using MainWindowTest::MainWindowFixture;

namespace {
// Entries of a menu or tool bar as names: action names, "|" for a separator,
// ">title" for a sub-menu, "#widget" for a widget.
QStringList Entries(const HDRMainWindow &w, const QList<QAction *> &actions) {
  // Each action is found by pointer among the window's registered actions, so the result holds
  // stable names and not the visible labels. Every action gives exactly one entry, in order, so
  // comparing two lists checks order, count and separators together.
  QStringList out;
  const QStringList names = w.actionNames();
  for (QAction *a : actions) {
    QString entry = QStringLiteral("?");
    for (const QString &n : names)
      if (w.actionByName(n) == a) entry = n;
    // The empty branch lets a registered name win over the kind of the action.
    // sendResultImageToAct carries a sub-menu and is still listed by its name, while the
    // unregistered sub-menu "Projekte..." comes out as ">Projekte...".
    if (entry != QLatin1String("?")) {
    } else if (a->isSeparator()) {
      entry = QStringLiteral("|");
    } else if (auto *wa = qobject_cast<QWidgetAction *>(a)) {
      // The meta-object gives the class name with its namespace, as in "#GUI::CPushButton" for the
      // first entry of the start tool bar.
      entry = QStringLiteral("#") + QString::fromLatin1(wa->defaultWidget()->metaObject()->className());
    } else if (a->menu() != nullptr) {
      entry = QStringLiteral(">") + a->menu()->title();
    }
    // An action of no known kind stays "?" and is still added, so it breaks the comparison instead
    // of vanishing from the list.
    out << entry;
  }
  return out;
}
}  // namespace

TEST_F(MainWindowFixture, StartUpLogListsEveryTimedStepInOrder) {
  Build();
  // The steps are searched as plain substrings, so a name that begins another one needs an end
  // mark. Without the "\n" after "createInfoDock", the line of "createInfoDockStart" would satisfy
  // both entries and a missing first step would go unnoticed.
  const char *steps[] = {
      " ms - LoadAllProductSeriesIniInformation", " ms - LoadAllLinkIniInformation",
      " ms - AddonLoadAllInformation", " ms - Create m_pHDRStatistic", "StyleCodeFromFolderSettings: 2",
      " ms - setStyleSheetFromCSS", " ms - createOptionsWindow", " ms - createToolBars",
      " ms - createExposureDock", " ms - createHDROperatorDock", " ms - createExifDock",
      " ms - createHistogramDock", " ms - createPostProcessingDock", " ms - createPresetDock",
      " ms - createStartScreen", " ms - createInfoDock\n", " ms - createInfoDockStart",
      " ms - createRAWDevelopmentWindow", " ms - createAboutWindow", " ms - createShortcutWindow",
      " ms - createRawformatWindow", " ms - createTMStyleWindow", " ms - createGrainDefaulWindow",
      " ms - createGradientWindow", " ms - createStyleSelectWindow", " ms - createPanoramaWindow",
      " ms - createHistoryWindow", " ms - createAlgorithmBrowserWindow", " ms - createGeometyPainterWindow",
      " ms - createStencilPainterWindow", " ms - createSequencePlayerWindow", " ms - createCompareDock",
      " ms - createTimelineDock", " ms - createRAWModule", " ms - createSelectivePainter",
      " ms - createColorModule", " ms - createTextureSelector", " ms - createStatisticWindow",
      " ms - createBenchmarkWindow", " ms - createCropWindow", " ms - createBatchWindow",
      " ms - createPresetCombineWindow", " ms - createImagePreview", " ms - createShortCuts",
      " ms - MainWindow Init"};
  size_t at = 0;
  for (const char *step : steps) {
    // The search starts at the previous hit, so a step that was logged before its predecessor
    // counts as missing. This is what turns the list into a check of the order.
    const size_t found = startupLog.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step;
    at = found;
  }
  // Only the fixed front of the id is compared here; the digits behind it are checked by pattern
  // in the tables test.
  EXPECT_NE(startupLog.find("GetProgramID(): 000100200_"), std::string::npos);
  EXPECT_NE(startupLog.find("Start at Difference  : 0"), std::string::npos);
  // No endpoints configured: nothing is downloaded.
  EXPECT_EQ(startupLog.find("Starting Download"), std::string::npos);
  EXPECT_EQ(window->m_pVersionDownloader, nullptr);
  EXPECT_EQ(window->m_pStatTextDownloader, nullptr);

  // Participants in project files follow this construction order.
  const std::vector<const IProject *> participants = {
      dynamic_cast<const IProject *>(window->m_pPostProcessingDockWidget),
      dynamic_cast<const IProject *>(window->m_pPresetsDockWidget),
      dynamic_cast<const IProject *>(window->m_pRawModule),
      dynamic_cast<const IProject *>(window->m_pSelectivePainter),
      dynamic_cast<const IProject *>(window->m_pColorModule),
      dynamic_cast<const IProject *>(window->m_pCropWindow)};
  for (size_t i = 0; i < participants.size(); ++i) {
    SCOPED_TRACE(i);
    // dynamic_cast gives null both for a missing widget and for one that does not implement
    // IProject. Either ends the test before the index is looked up.
    ASSERT_NE(participants[i], nullptr);
    ASSERT_GE(IProject::IndexOf(participants[i]), 0);
    if (i > 0) {
      // Strictly greater, but not "plus one": other participants may stand between two of these
      // without failing the test.
      EXPECT_GT(IProject::IndexOf(participants[i]), IProject::IndexOf(participants[i - 1]));
    }
  }
  // The order of these two declarations matters. The settings object is destroyed first and writes
  // its pending changes then, while the temporary folder still exists.
  QTemporaryDir dir;
  QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
  // The values are read back through the same QSettings object, which knows them before they reach
  // the disk, so no sync is needed in between.
  IProject::SaveAll(project, dir.path());
  // The presets dock stores its own state: the selected box among it.
  EXPECT_TRUE(project.contains(QStringLiteral("PresetsDock/Selected")));
  // The exposure panel stores its weight preset (7 after start).
  EXPECT_EQ(project.value(QStringLiteral("ExposureDock/Preset")).toInt(), 7);
  // The HDR merge panel between the exposure and the post-processing docks.
  const IProject *exposures = dynamic_cast<const IProject *>(window->m_pExposureSeriesDock);
  const IProject *postProcessing = dynamic_cast<const IProject *>(window->m_pPostProcessingDockWidget);
  ASSERT_NE(exposures, nullptr);
  ASSERT_NE(postProcessing, nullptr);
  // Here the places are exact: with the exposure dock at n, the HDR merge panel has to be at n + 1
  // and the post-processing dock at n + 2. A new participant registered between them fails this
  // test.
  EXPECT_EQ(IProject::IndexOf(window->m_pHDROperatorDock), IProject::IndexOf(exposures) + 1);
  EXPECT_EQ(IProject::IndexOf(postProcessing), IProject::IndexOf(window->m_pHDROperatorDock) + 1);
  // findChild compares object names exactly, so the name has to match the window's spelling letter
  // for letter.
  EXPECT_EQ(window->findChild<QObject *>(QStringLiteral("styleseelect_window")), (QObject *)window->m_pStyleSelectWindow);
  EXPECT_EQ(window->m_sProjectFilter[0], QStringLiteral("Lumivane Projektdatei (*.lmvProject)"));
  EXPECT_EQ(window->m_sProjectFilter[1], window->m_sProjectFilter[0]);
}

TEST_F(MainWindowFixture, StartStateAndStartTime) {
  Build();
  // Both globals have to point at the window of this test, not at one that an earlier test built
  // and destroyed.
  EXPECT_EQ(g_pMainWindow, window.get());
  EXPECT_EQ(g_pInfoDockWidget, window->m_pInfoDockWidget);
  EXPECT_EQ(window->minimumSize(), QSize(1360, 750));
  // The window itself has not been shown, so isVisible() would be false for all its children.
  // isVisibleTo(window) tells whether a child would appear once the window does.
  EXPECT_TRUE(window->m_pInfoDockWidgetStart->isVisibleTo(window.get()));
  EXPECT_TRUE(window->m_pInfoDockWidgetStart->startMode());
  // The element type is spelled out because the docks have different pointer types, from which no
  // common list type could be deduced.
  for (QWidget *dock : std::initializer_list<QWidget *>{window->m_pExposureSeriesDock, window->m_pHDROperatorDock,
                                                        window->m_pPresetsDockWidget,
                                                        window->m_pPostProcessingDockWidget, window->m_pInfoDockWidget})
    EXPECT_FALSE(dock->isVisibleTo(window.get())) << dock->objectName().toStdString();
  // The fixture's default screen width is 1920, which lies in the class below 2560 and so gives 5.
  EXPECT_EQ(MP_UI_GetPickerMarkerSize(), 5);
  EXPECT_EQ(window->m_pInfoDockWidget->m_strInfoText, window->startPageText());
  // composeWindowTitle puts the edition and document parts behind the version, so a title that
  // ends with the version carries neither of them.
  EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("V10.31.03926")));
  EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("  ")));
  // The file name is appended without a separator, so dataFolderPath() has to end with one.
  const QString startFile = window->dataFolderPath() + QStringLiteral("starttime.ini");
  EXPECT_TRUE(QFile::exists(startFile));
  // "All files" is every file, also one without a dot in its name.
  for (const QString &filter : {window->m_sImageFilter, window->m_sVideoFilter}) {
    // ";;" separates the entries of a Qt file dialog filter. The check therefore wants "All files"
    // as the first entry, with at least the start of another behind it.
    EXPECT_TRUE(filter.startsWith(window->tr("Alle Dateien") + QStringLiteral(" (*);;"))) << filter.toStdString();
    EXPECT_FALSE(filter.contains(QStringLiteral("*.*")));
  }
  // The project filter reads like the others: name, blank, pattern.
  EXPECT_EQ(window->m_sProjectFilter[0], window->tr("Lumivane Projektdatei") + QStringLiteral(" (*.lmvProject)"));
}

// Records every window that shows, however briefly.
class ShownWindows : public QObject {
 public:
  // A filter on the application object sees the events of all objects in the main thread before
  // they are delivered, so the widgets need not be known in advance. The application has to exist
  // before this object is made.
  ShownWindows() { QCoreApplication::instance()->installEventFilter(this); }
  ~ShownWindows() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *widget = qobject_cast<QWidget *>(watched);
    // isWindow() is asked at the moment of the Show event. A widget shown before it has a parent
    // is caught this way even if it is put into the tool bar right afterwards. Entries have the
    // form "GUI::CPushButton 68x38".
    if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow())
      shown << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                   QString::number(widget->width()) + QLatin1Char('x') + QString::number(widget->height());
    // The event has to go on to its receiver: returning true would swallow it and change the very
    // behaviour being recorded.
    return false;
  }
  QStringList shown;
};

TEST_F(MainWindowFixture, NoWidgetOfTheToolBarFlashesUpAsAWindowOfItsOwn) {
  // Before the window shows (the splash screen is up), nothing may show: the
  // bar's logo button and family-program box are shown only inside it.
  ShownWindows windows;
  Build();
  // The list is compared as one string so that a failure prints which windows appeared and at what
  // size.
  EXPECT_EQ(windows.shown.join(QStringLiteral(", ")).toStdString(), "");
  // The box has no entries after start, so the name list and the box both get one. The switching
  // below then runs with a family program present.
  window->m_slOrvaloProgramNames = QStringList{QStringLiteral("Family")};
  window->orvaloProgramComboBox->addItem(QStringLiteral("Family"));
  // The sequence covers both changes of layout, from start to working and back. The list is not
  // cleared between rounds, so one flash makes the later rounds fail too.
  for (bool working : {true, false, true}) {
    window->updateToolBar(working);
    // Events that were only queued by the update are delivered here, so that a late Show is
    // charged to the round that caused it.
    QCoreApplication::processEvents();
    EXPECT_EQ(windows.shown.join(QStringLiteral(", ")).toStdString(), "") << working;
    // Only the widget belonging to the current layout is checked: the box while working, otherwise
    // the logo button. Both are cast to QWidget because the conditional operator needs one common
    // type.
    EXPECT_FALSE((working ? static_cast<QWidget *>(window->orvaloProgramComboBox)
                          : static_cast<QWidget *>(window->talvernLogoButton))
                     ->isWindow());
  }
}

TEST_F(MainWindowFixture, ActionsMatchTheirTable) {
  // Without a shortcut file (the build folder holds the shipped one).
  QTemporaryDir noShortcuts;
  // This has to come before Build(), because the shortcuts are set up during construction. With an
  // empty folder all actions end up without one, which the loop over the names checks below.
  HDRMainWindow::setShortcutFolder(noShortcuts.path());
  Build();
  // The folder is a static setting that outlives the window. It is cleared before the first ASSERT
  // can leave the test, so no later test inherits the path of a deleted folder.
  HDRMainWindow::setShortcutFolder(QString());
  struct Row {
    const char *name;
    const char *text;
    bool checkable, checked, enabled;
  };
  // The rows describe the state after the whole construction, not that at the creation of each
  // action. No row expects a checked action: every toggle listed here is off at start.
  const Row rows[] = {
      {"newProjectAct", "Startseite", false, false, true},
      {"openProjectAct", "Projekt öffnen...", false, false, true},
      {"exampleProject2Act", "Beispiel laden", false, false, true},
      {"saveProjectAct", "Projekt speichern", false, false, false},
      {"saveProjectAsAct", "Projekt speichern unter...", false, false, false},
      {"saveResultImageAct", "Ergebnisbild speichern...", false, false, false},
      {"sendResultImageToAct", "Ergebnisbild extern öffnen", false, false, false},
      // The movie of the series needs a result.
      {"saveVideoAct", "Als Video speichern...", false, false, false},
      // The further ways in and the batch runs need nothing loaded; replacing
      // the master image and making a series from the result need a result.
      {"loadVideoExposureLatitudeAct", "Video-Einzelbilder laden...", false, false, true},
      {"loadAndStackImagesAct", "Bilder stapeln...", false, false, true},
      {"loadReplaceImageAct", "Bilder ersetzen...", false, false, false},
      {"batchProcessingAct", "Stapelverarbeitung...", false, false, true},
      {"batchProcessingHDR32Act", "Stapelverarbeitung von 32-Bit-HDR-Bildern...", false, false, true},
      {"createExposureSeriesAct", "Belichtungsreihe erzeugen...", false, false, false},
      // The RAW adjustments work on a loaded series.
      {"rawModuleAct", "RAW-Anpassungen...", false, false, false},
      {"exitAct", "Beenden", false, false, true},
      {"editExposureLatitudeAct", "Belichtungsreihe bearbeiten", true, false, false},
      {"editWeightMapsAct", "Gewichtungsmaps bearbeiten", true, false, false},
      {"postProcessingAct", "Tonemapping/Post-Processing", true, false, false},
      {"showExifAct", "Exif", true, false, false},
      {"showFullscreenAct", "Interface ein/ausblenden", true, false, false},
      {"styleSheet4Act", "StyleSheet 4", true, false, true},
      {"fontSize5Act", "Fontsize 5", true, false, true},
      // Checked at creation; the default layout of the start unchecks it.
      {"frameColorAct", "Rahmenfarbe: Graukarte", true, false, false},
      {"timelineWindowAct", "Timeline", true, false, false},
      {"compareWindowAct", "Compare Window", true, false, true},
      {"showInfoAct", "Informationsfenster", true, false, false},
      {"getUndoAct", "Undopunkt holen", false, false, false},
      {"sequencePlayerAct", "Bildsequenz Player", false, false, false},
      {"importAddonAct", "Addon importieren", false, false, true},
  };
  for (const Row &r : rows) {
    QAction *a = window->actionByName(QString::fromLatin1(r.name));
    // This has to stop the test, since the checks below dereference the action.
    ASSERT_NE(a, nullptr) << r.name;
    // The texts contain umlauts and are therefore read as UTF-8; read as Latin-1, "ö" would become
    // two characters. The action names are plain ASCII.
    EXPECT_EQ(a->text(), QString::fromUtf8(r.text)) << r.name;
    EXPECT_EQ(a->isCheckable(), r.checkable) << r.name;
    EXPECT_EQ(a->isChecked(), r.checked) << r.name;
    EXPECT_EQ(a->isEnabled(), r.enabled) << r.name;
  }
  for (const QString &name : window->actionNames())
    EXPECT_TRUE(window->actionByName(name)->shortcuts().isEmpty()) << name.toStdString();
  // These two are hidden but still belong to the information menu, where the menu test finds them,
  // because Entries does not look at visibility.
  EXPECT_FALSE(window->videoManualAct->isVisible());
  EXPECT_FALSE(window->newsletterAct->isVisible());
  EXPECT_EQ(window->sendResultImageToAct->menu(), window->sendResultImageToMenu);
  EXPECT_EQ(window->sendResultImageToMenu->actions().size(), 12);
  // The entries carry the options' editor names.
  EXPECT_EQ(window->sendResultImageToNoActs[0]->text(), QStringLiteral("Bildbearbeiter"));
  EXPECT_EQ(window->sendResultImageToNoActs[11]->text(), QStringLiteral("---"));
  EXPECT_EQ(window->orvaloProgramComboBox->count(), 0);
  // Only the height follows the screen: 38 at a width of 1920 and 46 at 3840, while the width
  // stays 68.
  EXPECT_EQ(window->talvernLogoButton->size(), QSize(68, 38));
  // Checked at creation without running its slot; toggling reaches the preview.
  EXPECT_EQ(window->actionNames().first(), QStringLiteral("newProjectAct"));
  // The weight painter's actions follow the window's own.
  const QStringList names = window->actionNames();
  // indexOf gives -1 for a missing name, and that cannot pass here: without infoAddonAct,
  // paintColorRedAct would have to be at 0, where newProjectAct stands.
  EXPECT_EQ(names.indexOf(QStringLiteral("infoAddonAct")), names.indexOf(QStringLiteral("paintColorRedAct")) - 1);
  // With n names in all, the painter's block runs from n - 18 to n - 1. An action added behind it
  // or inside it changes the 18.
  EXPECT_EQ(names.size() - names.indexOf(QStringLiteral("paintColorRedAct")), 18);
  EXPECT_EQ(names.last(), QStringLiteral("paintFullEraseAct"));
}

TEST_F(MainWindowFixture, MenusAndToolBarsInTheirOrder) {
  Build();
  const QList<QAction *> bar = window->menuBar()->actions();
  QStringList titles;
  for (QAction *a : bar) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));

  EXPECT_EQ(Entries(*window, window->fileMenu->actions()),
            (QStringList{"newProjectAct", "|", "loadImageAct", "loadExposureLatitudeAct",
                         "loadVideoExposureLatitudeAct", "loadAndStackImagesAct", "loadReplaceImageAct",
                         "exposureSeriesBrowseAct", "historyShowAct", "|", "batchProcessingAct",
                         "batchProcessingHDR32Act", "|", "saveResultImageAct", "sendResultImageToAct", "saveVideoAct",
                         "exportExposureSeriesAct", "createExposureSeriesAct", "|", "printResultImageAct", "|",
                         "clipboardResultImageAct", "|", ">Projekte...", "|", "exitAct"}));
  EXPECT_EQ(Entries(*window, window->styleMenu->actions()),
            (QStringList{"styleSheetFreeAct", "styleSheet1Act", "styleSheet2Act", "styleSheet3Act", "styleSheet4Act",
                         "styleSheet5Act", "styleSheet6Act", "styleSheet7Act"}));
  EXPECT_EQ(Entries(*window, window->extrasMenu->actions()),
            (QStringList{"rawDevelopmentAct", "rawModuleAct", "|", "benchmarkAct", "|", "propertiesAct", ">Zurücksetzen", "|",
                         "setUndoAct", "timelineWindowAct"}));
  EXPECT_EQ(Entries(*window, window->informationMenu->actions()),
            (QStringList{"homepageAct", "videoManualAct", "newsletterAct", "shortcutAct", "rawFormatAct", "|",
                         "updateCheckAct", "aboutAct"}));
  EXPECT_EQ(window->fontFamilyActs[0]->text(), QStringLiteral("Defaultfont"));
  // This is an upper bound because the number of families depends on the installed fonts.
  // selectFontFamilies cuts a long list to 99, the default entry makes it 100, and one place is
  // left over.
  EXPECT_LE(window->fontFamilyMenu->actions().size(), 101);
  EXPECT_TRUE(window->styleMenu->title().contains(QStringLiteral("StyleSheet 3")));

  const QStringList start{"#GUI::CPushButton", "|", "exposureSeriesBrowseAct", "|", "historyShowAct", "|",
                          "loadImageAct", "loadExposureLatitudeAct", "openProjectAct"};
  // No widget is listed here: unlike the test of flashing windows, this one sets no family program
  // name.
  const QStringList working{"newProjectAct", "|", "historyShowAct", "|", "saveProjectAct", "|",
                            "editExposureLatitudeAct", "editWeightMapsAct", "postProcessingAct", "|",
                            "saveResultImageAct", "printResultImageAct", "|", "sendResultImageToAct",
                            "exportExposureSeriesAct", "|", "setUndoAct", "timelineWindowAct", "|",
                            "sequencePlayerAct", "panoramaViewAct", "compareWindowAct", "|", "showHistogramAct"};
  EXPECT_EQ(Entries(*window, window->toolBar->actions()), start);
  // updateToolBar must leave the image tool bar alone, so its number of entries is compared again
  // after the rounds.
  const int imageEntries = window->toolBarImage->actions().size();
  // The second round shows that the switch can be repeated. A separator left behind or a logo
  // button lost while the bar is refilled would make one of the lists differ.
  for (int round = 0; round < 2; ++round) {
    window->updateToolBar(true);
    EXPECT_EQ(Entries(*window, window->toolBar->actions()), working);
    window->updateToolBar(false);
    EXPECT_EQ(Entries(*window, window->toolBar->actions()), start);
    EXPECT_EQ(window->talvernLogoButton->size(), QSize(68, 38));
  }
  EXPECT_EQ(window->toolBarImage->actions().size(), imageEntries);
  // QMainWindow::saveState identifies tool bars by object name, so a changed name would no longer
  // match a stored layout.
  EXPECT_EQ(window->toolBar->objectName(), QStringLiteral("toolBar"));
  EXPECT_EQ(window->toolBar->iconSize(), QSize(38, 38));
  // QMainWindow offers this action in its context menu; while it is disabled, the user cannot hide
  // the bar there.
  EXPECT_FALSE(window->toolBar->toggleViewAction()->isEnabled());
}

class LargeScreenWindow : public MainWindowFixture {
 protected:
  // 3840 is the smallest width of the top class in the picker marker table. The fixture applies it
  // in SetUp, before Build() creates the window.
  LargeScreenWindow() : MainWindowFixture(3840) {}
};

TEST_F(LargeScreenWindow, SizesFollowTheVeryLargeScreen) {
  // The window is never shown here, so the sizes below have to be set by the construction itself
  // and not by a later layout pass.
  Build();
  EXPECT_EQ(MP_UI_GetPickerMarkerSize(), 9);
  EXPECT_EQ(window->talvernLogoButton->size(), QSize(68, 46));
  EXPECT_EQ(window->toolBar->iconSize(), QSize(46, 46));
  EXPECT_EQ(window->orvaloProgramComboBox->height(), 32);
  EXPECT_EQ(window->m_pExposureSeriesDock->width(), 532);
}
