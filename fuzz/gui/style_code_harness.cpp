// "stylecode.ini", the per-user style, colour, border and font choice, read
// and applied by the main window at start-up and by its style menus.

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "fuzz/gui/main_window_fuzz.h"
#include "fuzz/harness.h"
#include "gui/mainwindow/kit_host.h"
#include "gui/mainwindow/main_window.h"
#include "kit/style_sheets.h"
#include "services/helper_services.h"

namespace Fuzz {

namespace {
QString styleFile() { return Helper::UserDataFolder() + QStringLiteral("stylecode.ini"); }
}  // namespace

int StyleCode(const std::uint8_t *data, std::size_t size) {
  HDRMainWindow *window = MainWindow();
  QDir().mkpath(Helper::UserDataFolder());
  if (!WriteFile(styleFile(), data, size)) return 0;
  // What applyStoredStyle does, but with the sheet's placeholders filled
  // rather than the sheet set on every widget (seconds per input).
  window->m_iStyleCode = HDRMainWindow::StyleCodeFromFolderSettings();
  window->m_iStyleColor = HDRMainWindow::StyleColorFromFolderSettings();
  window->m_bStyleBorder = HDRMainWindow::StyleBorderFromFolderSettings();
  window->m_iStyleFontSize = HDRMainWindow::StyleFontSizeFromFolderSettings();
  window->m_sStyleFontFamily = HDRMainWindow::StyleFontFamilyFromFolderSettings();
  PublishMainWindowStyle();
  QFile sheet(GUI::MainStyleSheetPath());
  if (sheet.open(QIODevice::ReadOnly)) window->replaceStylePlaceholders(QString::fromUtf8(sheet.readAll()));
  window->updateStyleMenu();
  window->updateFontSizeMenu();
  window->updateFontMenuTitle();
  return 0;
}

void StyleCodeSeeds(const QString &folder) {
  HDRMainWindow *window = MainWindow();
  const struct {
    int code, colour;
    bool rounded;
    int fontSize;
    const char *family;
  } choices[] = {{2, 0x5F5F5F, false, 2, ""}, {99, 0x6F675F, true, 4, "DejaVu Sans"}};
  int index = 0;
  for (const auto &c : choices) {
    window->storeStyleSettings(c.code, c.colour, c.rounded, c.fontSize, QString::fromLatin1(c.family));
    QFile::copy(styleFile(), QDir(folder).filePath(QStringLiteral("stylecode%1.ini").arg(index++)));
  }
  QFile::remove(styleFile());
  window->applyStoredStyle();
}

}  // namespace Fuzz
