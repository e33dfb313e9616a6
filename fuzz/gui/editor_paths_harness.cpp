// The options dialog's editor path files (".pth"): imported into the
// external editors' fields as the import button does once the file is
// chosen, then the paths and names read back as the program uses them.

#include <QtCore/QDir>

#include "fuzz/harness.h"
#include "gui/panels/options_window.h"
#include "kit/line_edit.h"

namespace Fuzz {

namespace {
HDROptionsWindow *optionsWindow() {
  static HDROptionsWindow *window = new HDROptionsWindow(nullptr);
  return window;
}
}  // namespace

int EditorPaths(const std::uint8_t *data, std::size_t size) {
  HDROptionsWindow *window = optionsWindow();
  const QString path = Scratch() + QStringLiteral("editors.pth");
  if (!WriteFile(path, data, size)) return 0;
  window->importExternalPaths(path);
  for (int k = 0; k < HDROptionsWindow::kExternalPrograms; ++k) {
    window->externalEditorPath(k);
    window->externalProgramName(k);
  }
  window->externalProgramPath();
  return 0;
}

void EditorPathsSeeds(const QString &folder) {
  HDROptionsWindow *window = optionsWindow();
  const QDir dir(folder);
  window->exportExternalPaths(dir.filePath(QStringLiteral("factory.pth")));
  window->m_pExternalEditorLineEdits[0]->setText(QStringLiteral("/usr/bin/gimp"));
  window->m_pExternalEditorLineEdits[4]->setText(QStringLiteral("/opt/Photo Tools/editor ä"));
  window->m_sExternalEditorNames[4] = QStringLiteral("Retusche");
  window->exportExternalPaths(dir.filePath(QStringLiteral("edited.pth")));
}

}  // namespace Fuzz
