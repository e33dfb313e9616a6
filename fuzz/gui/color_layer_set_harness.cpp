// The colour module's layer-set files (".cml"): checked for size and syntax,
// then read into the layer list, as the list's load button does once the
// file is chosen.

#include <QtCore/QDir>

#include <vector>

#include "fuzz/harness.h"
#include "modules/colormodule/color_controls.h"
#include "modules/colormodule/color_module.h"
#include "services/settings_file.h"

namespace Fuzz {

namespace {
// A small mid-grey picture for the module's source.
CColorModule *colorModule() {
  static std::vector<quint16> pixels(16 * 16 * 3, 32768);
  static CColorModule *window = [] {
    CColorModule::SetSourceProvider([](int &width, int &height) -> quint16 * {
      width = 16;
      height = 16;
      return pixels.data();
    });
    return new CColorModule(nullptr);
  }();
  return window;
}
}  // namespace

int ColorLayerSet(const std::uint8_t *data, std::size_t size) {
  ColorModule::CColorControls *controls = colorModule()->ColorControls();
  const QString path = Scratch() + QStringLiteral("layers.cml");
  if (!WriteFile(path, data, size)) return 0;
  if (!SettingsFiles::IsReadableSettingsFile(path)) return 0;
  controls->LoadLayerSet(path);
  return 0;
}

void ColorLayerSetSeeds(const QString &folder) {
  ColorModule::CColorControls *controls = colorModule()->ColorControls();
  const QDir dir(folder);
  controls->RemoveAllLayers();
  controls->SaveLayerSet(dir.filePath(QStringLiteral("empty.cml")));
  controls->AddLayer();
  controls->SaveLayerSet(dir.filePath(QStringLiteral("one_layer.cml")));
  controls->AddLayer();
  controls->AddLayer();
  controls->SaveLayerSet(dir.filePath(QStringLiteral("three_layers.cml")));
  controls->RemoveAllLayers();
}

}  // namespace Fuzz
