// The selective painter's brush files (".spb"): read into the selected
// slot's brush as the paint controls' load button does once the file is
// chosen, then turned into what the brush engine gets, as the controls do
// when they show the loaded values.

#include <QtCore/QDir>

#include <exception>

#include "fuzz/harness.h"
#include "modules/selectivepainter/paint_param_table.h"

namespace Fuzz {

namespace {
// The table of an image of 4000 x 3000 pixels.
CSePa_PaintParamTable &brushes() {
  static CSePa_PaintParamTable *table = [] {
    auto *t = new CSePa_PaintParamTable;
    t->InitBrushSizeLimits(4000, 3000);
    return t;
  }();
  return *table;
}
}  // namespace

int BrushFile(const std::uint8_t *data, std::size_t size) {
  CSePa_PaintParam &brush = *brushes().At(0);
  const QString path = Scratch() + QStringLiteral("brush.spb");
  if (!WriteFile(path, data, size)) return 0;
  try {
    if (CSePa_PaintParamTable::LoadBrushFile(path, brush)) {
      brush.GetBrushValues();
      brush.RadiusPixels();
    }
  } catch (const std::exception &) {
    // Shown to the user as an error message by the controls.
  }
  return 0;
}

void BrushFileSeeds(const QString &folder) {
  const QDir dir(folder);
  CSePa_PaintParam brush = *brushes().At(0);
  CSePa_PaintParamTable::SaveBrushFile(dir.filePath(QStringLiteral("factory.spb")), brush);
  brush.current.m_bRayCastEnabled = true;
  brush.current.m_iPickMode = 3;
  brush.current.m_fBrushSizeRel = 0.125f;
  brush.current.m_fOpacityRel = 0.9f;
  brush.current.m_fEdgeDetectRel = 0.1f;
  brush.current.m_fSoftnessRel = 1.0f;
  brush.current.m_fToleranceRel = 0.0f;
  CSePa_PaintParamTable::SaveBrushFile(dir.filePath(QStringLiteral("edited.spb")), brush);
  brush.Reset();
  CSePa_PaintParamTable::SaveBrushFile(dir.filePath(QStringLiteral("uninitialised.spb")), brush);
}

}  // namespace Fuzz
