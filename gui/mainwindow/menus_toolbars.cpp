// The menu bar with its sub-menus and the font-family menu, and the two tool
// bars; the main tool bar switches between the start and the working set.

#include <QtGui/QAction>
#include <QtGui/QFontDatabase>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>

#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/theme_icons.h"

namespace {
// A family passes when its name contains one of these as a substring, whatever the case, so the
// style words "bold", "regular" and "sans" let in families that match none of the typeface names
// here.
const char *const kWantedWords[] = {"arial", "calibri", "courier", "lucida", "verdana", "vrinda", "tahoma",
                                    "times", "bold", "regular", "sans", "century gothic", "myriad pro",
                                    "trebuchet ms"};
// A hit here outweighs a hit in the wanted list. "Arial Narrow" matches "arial" but falls to
// "narrow", and "Microsoft Sans Serif" matches "sans" but falls to "serif". Short fragments reach
// far: "cond" also catches "Condensed", so check a new entry against the wanted families first.
const char *const kRefusedWords[] = {"book", "haettenschweiler", "marlett", "mistral", "webdings", "wingdings",
                                     "Mono", "ms outlook", "curlz", "light", "black", "semi", "italic", "outline",
                                     "serif", "hand", "script", "brush", "ultra", "extra", "symbol", "calligraphy",
                                     "adobe", "rosewood", "cond", "narrow"};

// Stops at the first hit; with a count of zero nothing matches and the result is false. The words
// are read as Latin-1, so an entry outside that range would not compare correctly.
bool containsAny(const QString &text, const char *const *words, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (text.contains(QLatin1String(words[i]), Qt::CaseInsensitive)) return true;
  return false;
}

// The new menu is appended at the current end of the parent, which also owns it, so the place of
// the call among the addAction calls decides where the entry appears.
QMenu *subMenu(QMenu *parent, const char *icon, const QString &title) {
  return parent->addMenu(GUI::ThemeIcon(icon), title);
}
}  // namespace

bool HDRMainWindow::isWantedFontFamily(const QString &family) {
  return containsAny(family, kWantedWords, std::size(kWantedWords)) &&
         !containsAny(family, kRefusedWords, std::size(kRefusedWords));
}

// Keeps the order of the input and stops at 99 accepted names; rejected ones don't count towards
// the limit. createMenus stores the result from index 1 on, so 99 is also the highest index it
// writes in the font arrays.
QStringList HDRMainWindow::selectFontFamilies(const QStringList &families) {
  QStringList accepted;
  for (const QString &family : families) {
    if (accepted.size() >= 99) break;
    if (isWantedFontFamily(family)) accepted << family;
  }
  return accepted;
}

// Places existing actions in menus, so the actions must have been created before this runs. Adding
// an action doesn't transfer its ownership, which is why the same one can also sit in the tool bar
// and share its enabled and visible state there.
void HDRMainWindow::createMenus() {
  fileMenu = new QMenu(tr("Datei"), this);
  fileMenu->addAction(newProjectAct);
  fileMenu->addSeparator();
  fileMenu->addAction(loadImageAct);
  fileMenu->addAction(loadExposureLatitudeAct);
  fileMenu->addAction(loadVideoExposureLatitudeAct);
  fileMenu->addAction(loadAndStackImagesAct);
  fileMenu->addAction(loadReplaceImageAct);
  fileMenu->addAction(exposureSeriesBrowseAct);
  fileMenu->addAction(historyShowAct);
  fileMenu->addSeparator();
  fileMenu->addAction(batchProcessingAct);
  fileMenu->addAction(batchProcessingHDR32Act);
  fileMenu->addSeparator();
  fileMenu->addAction(saveResultImageAct);
  fileMenu->addAction(sendResultImageToAct);
  fileMenu->addAction(saveVideoAct);
  fileMenu->addAction(exportExposureSeriesAct);
  fileMenu->addAction(createExposureSeriesAct);
  fileMenu->addSeparator();
  fileMenu->addAction(printResultImageAct);
  fileMenu->addSeparator();
  fileMenu->addAction(clipboardResultImageAct);
  fileMenu->addSeparator();
  projectMenu = subMenu(fileMenu, "menuProject", tr("Projekte..."));
  projectMenu->addAction(openProjectAct);
  projectMenu->addAction(saveProjectAct);
  projectMenu->addAction(saveProjectAsAct);
  fileMenu->addSeparator();
  fileMenu->addAction(exitAct);

  editMenu = new QMenu(tr("Bearbeiten"), this);
  editMenu->addAction(editExposureLatitudeAct);
  editMenu->addAction(editWeightMapsAct);
  editMenu->addAction(postProcessingAct);

  viewMenu = new QMenu(tr("Ansicht"), this);
  viewMenu->addAction(showExifAct);
  viewMenu->addAction(showHistogramMenuAct);
  viewMenu->addAction(showFullscreenAct);
  viewMenu->addSeparator();
  viewMenu->addSeparator();
  styleMenu = subMenu(viewMenu, "StyleMenu", tr("Styles..."));
  styleMenu->addAction(styleSheetFreeAct);
  for (QAction *action : styleSheetActs) styleMenu->addAction(action);
  updateStyleMenu();
  fontFamilyMenu = subMenu(viewMenu, "FontFamilyMenu", tr("Font..."));
  // Index 0 is reserved for the entry that returns to the default font. fontFamilyActs and
  // fontFamilyNames run in parallel: the same index must always hold an action and its family.
  fontFamilyActs[0] = new QAction(QIcon::fromTheme(QStringLiteral("FontFamilyMenu_Reset"), QIcon()),
                                  tr("Defaultfont"), this);
  // The font entries all go to this one slot, and triggered passes only a checked flag, so the
  // slot itself has to work out which entry was clicked.
  connect(fontFamilyActs[0], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
  fontFamilyNames[0] = QString();
  fontFamilyMenu->addAction(fontFamilyActs[0]);
  fontFamilyMenu->addSeparator();
  const QStringList families = selectFontFamilies(QFontDatabase::families(QFontDatabase::Any));
  // The menu index is one ahead of the list index because of the reset entry: three accepted
  // families fill slots 1 to 3 from families[0] to families[2]. With no accepted family the loop
  // is skipped and only the default entry remains.
  for (int k = 1; k <= families.size(); ++k) {
    const QString &family = families[k - 1];
    fontFamilyActs[k] = new QAction(QIcon::fromTheme(QStringLiteral("FontFamilyMenu_Entry"), QIcon()), family, this);
    connect(fontFamilyActs[k], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    fontFamilyNames[k] = family;
    fontFamilyMenu->addAction(fontFamilyActs[k]);
  }
  fontSizeMenu = subMenu(viewMenu, "FontMenu", tr("Fontsize..."));
  for (QAction *action : fontSizeActs) fontSizeMenu->addAction(action);
  updateFontSizeMenu();
  viewMenu->addSeparator();
  viewMenu->addAction(frameColorAct);
  viewMenu->addSeparator();
  viewMenu->addAction(restoreDefaultWindowStateAct);

  extrasMenu = new QMenu(tr("Extras"), this);
  extrasMenu->addAction(rawDevelopmentAct);
  extrasMenu->addAction(rawModuleAct);
  extrasMenu->addSeparator();
  extrasMenu->addAction(benchmarkAct);
  extrasMenu->addSeparator();
  extrasMenu->addAction(propertiesAct);
  resetMenu = subMenu(extrasMenu, "GlobalReset", tr("Zurücksetzen"));
  resetMenu->addAction(resetInterfaceSettingsAct);
  resetMenu->addAction(resetGfxCalcSettingsAct);
  resetMenu->addAction(resetTMStyleSettingsAct);
  extrasMenu->addSeparator();
  extrasMenu->addAction(setUndoAct);
  extrasMenu->addAction(timelineWindowAct);

  informationMenu = new QMenu(tr("Information"), this);
  informationMenu->addAction(homepageAct);
  informationMenu->addAction(videoManualAct);
  // The action stays in the menu but is hidden; making it visible again brings the entry back at
  // this position without rebuilding the menu.
  videoManualAct->setVisible(false);
  informationMenu->addAction(newsletterAct);
  newsletterAct->setVisible(false);
  informationMenu->addAction(shortcutAct);
  informationMenu->addAction(rawFormatAct);
  informationMenu->addSeparator();
  informationMenu->addAction(updateCheckAct);
  informationMenu->addAction(aboutAct);

  addonsMenu = new QMenu(tr("Addons"), this);
  addonsMenu->addAction(importAddonAct);
  addonsMenu->addAction(removeAddonAct);
  addonsMenu->addAction(infoAddonAct);

  // This list sets the order in the menu bar, which differs from the order of creation: the
  // add-ons come before the information menu.
  for (QMenu *menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonsMenu, informationMenu})
    menuBar()->addMenu(menu);
}

void HDRMainWindow::createToolBars() {
  // The size is chosen once, when the bars are made: a width of 2560 gives 38, and 3840 or more
  // gives 46.
  const int iconSize = MP_UI_GetScreenWidth() >= 3840 ? 46 : 38;
  // The bar is passed as a reference to the pointer, so the new object lands in the member itself.
  auto make = [&](QToolBar *&bar, const char *objectName, const QString &title) {
    bar = new QToolBar(this);
    // QMainWindow saves and restores tool bar positions by object name, so renaming one loses its
    // stored place.
    bar->setObjectName(QString::fromLatin1(objectName));
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(iconSize, iconSize));
    // Disabling this action keeps the user from hiding the bar through the window's context menu.
    bar->toggleViewAction()->setEnabled(false);
    bar->setWindowTitle(title);
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  };
  make(toolBar, "toolBar", tr("Werkzeugleiste"));
  make(toolBarImage, "toolBarImage", tr("Bildfunktionen"));
  // Needs toolBar to exist and fills it with the start set.
  updateToolBar(false);
}

// Rebuilds the main bar from empty on each call, so it can be called repeatedly, in either
// direction.
void HDRMainWindow::updateToolBar(bool working) {
  // The two widgets sit in persistent widget actions, so removing them from
  // the bar hides them and adding them again shows the same widgets.
  toolBar->clear();
  // Both widget actions are made together on the first call, so testing one pointer is enough.
  // Each takes ownership of its widget, so the logo button and the combo box must exist by then.
  if (m_pLogoWidgetAction == nullptr) {
    m_pLogoWidgetAction = new QWidgetAction(this);
    m_pLogoWidgetAction->setDefaultWidget(talvernLogoButton);
    m_pOrvaloWidgetAction = new QWidgetAction(this);
    m_pOrvaloWidgetAction->setDefaultWidget(orvaloProgramComboBox);
  }
  if (working) {
    toolBar->addAction(newProjectAct);
    toolBar->addSeparator();
    toolBar->addAction(historyShowAct);
    toolBar->addSeparator();
    toolBar->addAction(saveProjectAct);
    toolBar->addSeparator();
    toolBar->addAction(editExposureLatitudeAct);
    toolBar->addAction(editWeightMapsAct);
    toolBar->addAction(postProcessingAct);
    toolBar->addSeparator();
    toolBar->addAction(saveResultImageAct);
    toolBar->addAction(printResultImageAct);
    // Without program names, both the send action and its combo box are left out.
    if (!m_slOrvaloProgramNames.isEmpty()) {
      toolBar->addAction(sendResultImageToOrvaloAct);
      orvaloProgramComboBox->adjustSize();
      // The width is fixed to what the contents need now; entries changed later take effect on the
      // width at the next rebuild.
      orvaloProgramComboBox->setFixedWidth(orvaloProgramComboBox->sizeHint().width());
      // Shown once the bar holds it: shown before, a widget without a parent
      // flashes up as a window of its own.
      toolBar->addAction(m_pOrvaloWidgetAction);
      orvaloProgramComboBox->setVisible(true);
    }
    toolBar->addSeparator();
    // The bar makes a fresh button whenever an action is added, so the popup mode has to be set
    // after this call and again on every rebuild.
    toolBar->addAction(sendResultImageToAct);
    // A click opens the result in the chosen program; the arrow beside it,
    // with room of its own, lists the programs.
    if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(sendResultImageToAct)))
      button->setPopupMode(QToolButton::MenuButtonPopup);
    toolBar->addAction(exportExposureSeriesAct);
    toolBar->addSeparator();
    toolBar->addAction(setUndoAct);
    toolBar->addAction(timelineWindowAct);
    toolBar->addSeparator();
    toolBar->addAction(sequencePlayerAct);
    toolBar->addAction(panoramaViewAct);
    toolBar->addAction(compareWindowAct);
    toolBar->addSeparator();
    toolBar->addAction(showHistogramAct);
  } else {
    toolBar->addAction(m_pLogoWidgetAction);
    talvernLogoButton->setVisible(true);
    toolBar->addSeparator();
    toolBar->addAction(exposureSeriesBrowseAct);
    toolBar->addSeparator();
    toolBar->addAction(historyShowAct);
    toolBar->addSeparator();
    toolBar->addAction(loadImageAct);
    toolBar->addAction(loadExposureLatitudeAct);
    toolBar->addAction(openProjectAct);
  }
  // Takes the keyboard focus back to the window, whichever set was built, so it doesn't stay on a
  // widget of the bar.
  setFocus(Qt::OtherFocusReason);
}
