// Style, colour-scheme and font settings: "stylecode.ini" in the per-user
// data folder, the titles, icons and check marks of the three style menus,
// and the restyling of the running window.

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>

#include <iostream>

#include "services/helper_services.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/kit_host.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/preview/image_preview.h"
#include "modules/viewers/style_select_window.h"

namespace {
// Entry i is the colour of styleSheetActs[i], so the order must match the style menu;
// styleSheetActClicked relies on it.
const int kFixedStyleColors[7] = {0x635F67, 0x67675F, 0x676767, 0xBFBFBF, 0x5F5F67, 0x6F5F5F, 0x6F675F};

QString styleFile() { return Helper::UserDataFolder() + QStringLiteral("stylecode.ini"); }

// The stored value, or the default when the file is missing; a missing key in
// an existing file reads as an invalid value converted to the type.
QVariant readStyleKey(const char *key, const QVariant &fileMissingDefault) {
  const QString path = styleFile();
  // The default covers only a missing file. If the file exists without "stylecode", the invalid
  // value converts to 0, which selects the first style, not the default 2.
  if (!QFileInfo::exists(path)) return fileMissingDefault;
  const QSettings settings(path, QSettings::IniFormat);
  return settings.value(QString::fromLatin1(key));
}

void log(const QString &text) { std::cout << text.toStdString() << std::endl; }
}  // namespace

// Counts from 1, unlike the table: 1 gives 0x635F67 and 7 gives 0x6F675F. Outside that range the
// result is 0, which no entry uses.
int HDRMainWindow::fixedStyleColor(int index) { return index >= 1 && index <= 7 ? kFixedStyleColors[index - 1] : 0; }

int HDRMainWindow::StyleCodeFromFolderSettings() {
  const int value = readStyleKey("stylecode", 2).toInt();
  log(QStringLiteral("StyleCodeFromFolderSettings: %1").arg(value));
  return value;
}

int HDRMainWindow::StyleColorFromFolderSettings() {
  const int value = readStyleKey("stylecolor", 0x5F5F5F).toInt();
  // Logged in hexadecimal, so the default appears as 5f5f5f; %x expects an unsigned value, hence
  // the cast.
  log(QStringLiteral("StyleColorFromFolderSettings: ") + QString::asprintf("%x", static_cast<unsigned>(value)));
  return value;
}

bool HDRMainWindow::StyleBorderFromFolderSettings() {
  const bool value = readStyleKey("styleborder", false).toBool();
  log(QStringLiteral("StyleBorderFromFolderSettings: %1").arg(value ? 1 : 0));
  return value;
}

int HDRMainWindow::StyleFontSizeFromFolderSettings() {
  const int value = readStyleKey("stylefontsize", 2).toInt();
  log(QStringLiteral("StyleFontSizeFromFolderSettings: %1").arg(value));
  return value;
}

QString HDRMainWindow::StyleFontFamilyFromFolderSettings() {
  // An empty name means that no family was chosen; updateFontMenuTitle then shows the plain title.
  const QString value = readStyleKey("stylefontfamily", QString()).toString();
  log(QStringLiteral("StyleFontFamilyFromFolderSettings: ") + value);
  return value;
}

// Writes the five settings to the file and then mirrors them in the members. The file has to be
// kept current because styleSheetActClicked starts from it, not from the members.
void HDRMainWindow::storeStyleSettings(int code, int colour, bool rounded, int fontSize, const QString &family) {
  {
    QSettings settings(styleFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("stylecode"), code);
    settings.setValue(QStringLiteral("stylecolor"), colour);
    settings.setValue(QStringLiteral("styleborder"), rounded);
    settings.setValue(QStringLiteral("stylefontsize"), fontSize);
    settings.setValue(QStringLiteral("stylefontfamily"), family);
    settings.sync();
  }
  m_iStyleCode = code;
  m_iStyleColor = colour;
  m_bStyleBorder = rounded;
  m_iStyleFontSize = fontSize;
  m_sStyleFontFamily = family;
  // Called after all five members are set, as in applyStoredStyle, so that no mixture of old and
  // new style is published.
  PublishMainWindowStyle();
}

void HDRMainWindow::updateStyleMenu() {
  if (styleMenu == nullptr) return;
  QAction *current = nullptr;
  // The bounds protect the seven-entry array. Code 99 stands for the freely chosen style; with any
  // other code, such as 50, title and icon stay as they were and all the style entries end
  // unchecked.
  if (m_iStyleCode >= 0 && m_iStyleCode <= 6) current = styleSheetActs[m_iStyleCode];
  if (m_iStyleCode == 99) current = styleSheetFreeAct;
  if (current != nullptr) {
    styleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + current->text() + QStringLiteral(")"));
    styleMenu->setIcon(current->icon());
  }
  for (int i = 0; i < 7; ++i) styleSheetActs[i]->setChecked(m_iStyleCode == i);
  styleSheetFreeAct->setChecked(m_iStyleCode == 99);
  updateFontMenuTitle();
}

void HDRMainWindow::applyStoredStyle() {
  m_iStyleCode = StyleCodeFromFolderSettings();
  m_iStyleColor = StyleColorFromFolderSettings();
  m_bStyleBorder = StyleBorderFromFolderSettings();
  m_iStyleFontSize = StyleFontSizeFromFolderSettings();
  m_sStyleFontFamily = StyleFontFamilyFromFolderSettings();
  PublishMainWindowStyle();
  loadStyleSheet();
}

void HDRMainWindow::updateFontMenuTitle() {
  if (fontFamilyMenu == nullptr) return;
  if (m_sStyleFontFamily.isEmpty())
    fontFamilyMenu->setTitle(tr("Font..."));
  else
    fontFamilyMenu->setTitle(tr("Font...") + QStringLiteral(" (") + m_sStyleFontFamily + QStringLiteral(")"));
}

void HDRMainWindow::updateFontSizeMenu() {
  if (fontSizeMenu == nullptr) return;
  // Sizes count from 0 and icon names from 1, so size 2 uses "FontSize3". A size outside 0 to 4
  // keeps the former icon and leaves all five entries unchecked.
  if (m_iStyleFontSize >= 0 && m_iStyleFontSize <= 4)
    fontSizeMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(m_iStyleFontSize + 1), QIcon()));
  for (int i = 0; i < 5; ++i) fontSizeActs[i]->setChecked(m_iStyleFontSize == i);
}

// One slot serves the style, free style, font size and font family actions. It starts from the
// stored values, lets the sender replace its own part, stores the result and restyles the window
// only if something differs.
void HDRMainWindow::styleSheetActClicked() {
  // 1: the file is the reference, not the members.
  const int storedCode = StyleCodeFromFolderSettings();
  const int storedColor = StyleColorFromFolderSettings();
  const bool storedBorder = StyleBorderFromFolderSettings();
  const int storedSize = StyleFontSizeFromFolderSettings();
  const QString storedFamily = StyleFontFamilyFromFolderSettings();
  // 2: the rounded-corner flag starts as true for every non-style action.
  int code = storedCode;
  int colour = storedColor;
  bool rounded = true;
  int size = storedSize;
  QString family = storedFamily;

  QObject *source = sender();
  for (int i = 0; i < 7; ++i) {
    if (source == styleSheetActs[i]) {
      code = i;
      colour = kFixedStyleColors[i];
      rounded = false;
    }
  }
  // sender() is null when the slot is called directly, and would then equal a null action; the
  // second test rules that out. The font family loop guards its empty slots likewise.
  if (source == styleSheetFreeAct && styleSheetFreeAct != nullptr) {
    rounded = storedBorder;
    if (m_pStyleSelectWindow != nullptr) {
      // The dialog opens with the stored look. Its exec() result is not examined: what counts is
      // the colour and border it holds after closing.
      m_pStyleSelectWindow->setStyle(storedColor, storedBorder);
      m_pStyleSelectWindow->exec();
      colour = m_pStyleSelectWindow->styleColor();
      rounded = m_pStyleSelectWindow->styleBorder();
    }
    // Only a real difference switches to the free style. With stored code 2 and an unchanged
    // dialog, the code stays 2.
    if (colour != storedColor || rounded != storedBorder) code = 99;
  }
  for (int i = 0; i < 5; ++i)
    if (source == fontSizeActs[i]) size = i;
  for (int k = 0; k < 100; ++k)
    if (fontFamilyActs[k] != nullptr && source == fontFamilyActs[k]) family = fontFamilyNames[k];

  // Must precede the refresh below, since the menu updates read the members set here.
  storeStyleSettings(code, colour, rounded, size, family);
  const bool changed = code != storedCode || colour != storedColor || rounded != storedBorder ||
                       size != storedSize || family != storedFamily;
  if (changed) {
    updateStyleMenu();
    updateFontSizeMenu();
    loadStyleSheet();
    if (m_pImagePreview != nullptr) m_pImagePreview->updateFrameColor(m_pImagePreview->frameColorOwn());
    applyMenuStyle();
    if (m_pHDROperatorDock != nullptr) {
      m_pHDROperatorDock->refreshStyleImage();
      m_pHDROperatorDock->refreshStyleSheets();
      m_pHDROperatorDock->refreshButtonStyles();
    }
    // In Qt isHidden() is not the opposite of isVisible(): a dock that is not hidden itself but
    // sits in a hidden parent is neither, so neither this branch nor the preset branch runs.
    if (m_pPresetsDockWidget != nullptr && m_pPresetsDockWidget->isHidden()) {
      updateExposureDisplay(false, true, false);
      if (m_pExposureSeriesDock != nullptr && m_pCurrentSeries != nullptr && editWeightMapsAct != nullptr &&
          !editWeightMapsAct->isChecked())
        m_pExposureSeriesDock->resetWeightColors();
    }
    // The selected preset is applied again, so that the result and its box
    // are drawn in the new look.
    if (m_pPresetsDockWidget != nullptr && m_pPresetsDockWidget->isVisible() && m_pCurrentPostProcessing != nullptr) {
      // There may be no selected preset, in which case nothing is applied again.
      if (HDRPresetGroupBox *box = m_pPresetsDockWidget->selectedPresetBox()) {
        box->labelClicked();
        box->setHighlighted(true);
        box->update();
      }
    }
    if (m_pPostProcessingDockWidget != nullptr) {
      m_pPostProcessingDockWidget->SetDynamicStyleSheets();
      if (m_pPostProcessingDockWidget->isVisible()) m_pPostProcessingDockWidget->update();
    }
    const bool workDockVisible = (m_pHDROperatorDock != nullptr && m_pHDROperatorDock->isVisible()) ||
                                 (m_pPostProcessingDockWidget != nullptr && m_pPostProcessingDockWidget->isVisible());
    // Refresh() is last in the condition, so it runs only when a compare dock exists and one of
    // the two work docks is visible.
    if (workDockVisible && m_pCompareDock != nullptr && m_pCompareDock->Refresh())
      std::cout << "m_pCompareDock->Refresh()" << std::endl;
    // The start page's HTML is made from the style's background colour, so it is rebuilt before
    // the info dock receives it.
    buildStartPageText();
    if (m_pInfoDockWidgetStart != nullptr) m_pInfoDockWidgetStart->setInfoText(m_sStartPageText);
    if (m_pImagePreview != nullptr && m_pCurrentSeries != nullptr) m_pImagePreview->OnSwapImage(false);
  }
  // The menus end with exactly the stored choices checked.
  updateStyleMenu();
  // Needed even when nothing changed: clicking a checkable action can toggle it, so choosing the
  // active size again could otherwise leave it unchecked.
  updateFontSizeMenu();
}
