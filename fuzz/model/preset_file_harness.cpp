// Post-processing preset files ("pp_v2_*.ini"): shipped, imported, or written
// by add-ons, read by the operator stack when the presets dock starts.

#include <QtCore/QDir>

#include "engine/pipeline/post_processing.h"
#include "fuzz/harness.h"

namespace Fuzz {

int PresetFile(const std::uint8_t *data, std::size_t size) {
  const QString folder = Scratch() + QStringLiteral("preset_file/");
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("pp_v2_fuzz.ini");
  if (!WriteFile(path, data, size)) return 0;
  CPostProcessing stack;
  stack.setFilePath(path);
  stack.LoadPreset();
  stack.getFullDisplayName();
  return 0;
}

void PresetFileSeeds(const QString &folder) {
  // An empty stack as the program saves it; the shipped presets are kept in
  // the corpus beside it.
  CPostProcessing stack;
  stack.SavePresetAs(QDir(folder).filePath(QStringLiteral("pp_v2_empty.ini")), false);
}

}  // namespace Fuzz
