/*
 * Finds icons by the program's names, preferring the desktop's picture where the table gives a
 * freedesktop name. ThemeIcon asks FreedesktopIconName for that name and keeps the program's own
 * icon as the fallback. ApplicationIcon bypasses the table and falls back to embedded pictures.
 */
#include "kit/theme_icons.h"

#include <iterator>

#include "kit/style_sheets.h"

namespace GUI {

namespace {

struct SIconName {
  const char *program;
  const char *freedesktop;
};

// Only the standard freedesktop icon names every desktop theme knows, each
// for the same action as the program's picture.
const SIconName kFreedesktopNames[] = {
    {"newProject", "document-new"},
    {"openProject", "document-open"},
    {"saveProject", "document-save"},
    {"saveProjectAs", "document-save-as"},
    {"ErgebnisbildDrucken", "document-print"},
    {"Clipboard", "edit-copy"},
    {"ProgramQuit", "application-exit"},
    {"properties", "preferences-system"},
    {"About", "help-about"},
    {"HideInterface", "view-fullscreen"},
    {"Web", "internet-web-browser"},
    {"UpdateCheck", "system-software-update"},
    {"Zoom1to1", "zoom-original"},
    {"ZoomFit2Screen", "zoom-fit-best"},
    {"RotateLeft", "object-rotate-left"},
    {"RotateRight", "object-rotate-right"},
    {"Mirror", "object-flip-horizontal"},
    {"Flip", "object-flip-vertical"},
    {"LineeditClear", "edit-clear"},
    {"LineeditSearch", "edit-find"},
    {"Play", "media-playback-start"},
};

}  // namespace

// The match is case-sensitive; an empty result makes ThemeIcon use the program's own icon alone.
QString FreedesktopIconName(const QString &programName) {
  for (const SIconName &entry : kFreedesktopNames)
    if (programName == QLatin1String(entry.program)) return QString::fromLatin1(entry.freedesktop);
  return {};
}

QIcon ThemeIcon(const QString &programName) {
  const QString freedesktop = FreedesktopIconName(programName);
  // Fetched first because it serves as the fallback below: "Zoom1to1" shows "zoom-original" if the
  // theme has it, otherwise this icon.
  const QIcon own = QIcon::fromTheme(programName);
  return freedesktop.isEmpty() ? own : QIcon::fromTheme(freedesktop, own);
}

QIcon ThemeIcon(const char *programName) { return ThemeIcon(QString::fromLatin1(programName)); }

QIcon ApplicationIcon() {
  InitKitResources();
  QIcon embedded;
  // Giving the size with each file lets Qt choose a suitable picture for the size asked for.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    embedded.addFile(QStringLiteral(":/appicon/%1.png").arg(size), QSize(size, size));
  return QIcon::fromTheme(QStringLiteral("com.brightmoor.Lumivane10"), embedded);
}

}  // namespace GUI
