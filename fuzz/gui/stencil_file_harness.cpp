// The stencil painter's export files (".sec"): imported into the stencil
// list as the painter's import button does once the file is chosen, then
// refreshed for an image of 4000 x 3000 pixels and applied as the
// processing run applies the stencils (here to a small picture).

#include <QtCore/QDir>

#include <vector>

#include "engine/stencil/stencil_copy.h"
#include "fuzz/harness.h"
#include "modules/stencil/stencil_file.h"
#include "modules/stencil/stencil_list.h"

namespace Fuzz {

namespace {
CStencilList &stencils() {
  static CStencilList *list = new CStencilList;
  return *list;
}
}  // namespace

int StencilFile(const std::uint8_t *data, std::size_t size) {
  const QString path = Scratch() + QStringLiteral("stencils.sec");
  if (!WriteFile(path, data, size)) return 0;
  CStencilList &list = stencils();
  list.RemoveAll();
  list.SetImageSize(QSize(0, 0));
  if (::StencilFile::Import(list, path) != ::StencilFile::EImport::eImported) return 0;
  list.SetImageSize(QSize(4000, 3000));
  list.ClampAll();
  const SStencilCopyList &copies = list.BuildCopyList();
  constexpr int kWidth = 64, kHeight = 48;
  std::vector<uint16_t> image(kWidth * kHeight * 3, 7);
  MP_StencilApplyCopies(static_cast<int>(copies.count), copies.destX, copies.destY, copies.radius, copies.srcX,
                        copies.srcY, kWidth, kHeight, image.data(), image.data());
  return 0;
}

void StencilFileSeeds(const QString &folder) {
  const QDir dir(folder);
  CStencilList list;
  ::StencilFile::Export(list, dir.filePath(QStringLiteral("empty.sec")));
  SStencil stencil;
  list.SetStencil(0, stencil);
  stencil.bFindBestMatch = false;
  stencil.fRadiusRel = 0.05f;
  stencil.fOpacity = 0.4f;
  stencil.fPntDstPosRel = QPointF(0.12, 0.87);
  stencil.fPntSrcPosRel = QPointF(0.6, 0.3);
  list.SetStencil(1, stencil);
  stencil.fRadiusRel = 0.009f;
  stencil.fPntDstPosRel = QPointF(0.999, 0.0);
  list.SetStencil(2, stencil);
  ::StencilFile::Export(list, dir.filePath(QStringLiteral("three.sec")));
  for (unsigned i = 3; i < 12; ++i) list.SetStencil(i, stencil);
  ::StencilFile::Export(list, dir.filePath(QStringLiteral("twelve.sec")));
}

}  // namespace Fuzz
