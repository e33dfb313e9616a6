// A texture database file (".tdb") loaded over the user texture files, as
// the texture page's "load set" command does.

#include <QtCore/QDir>

#include "fuzz/harness.h"
#include "model/user_textures.h"

namespace Fuzz {

int TextureDatabase(const std::uint8_t *data, std::size_t size) {
  const QString folder = Scratch() + QStringLiteral("texture-database/");
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("input.tdb");
  if (!WriteFile(path, data, size)) return 0;
  LoadTextureDatabase(folder, path);
  return 0;
}

void TextureDatabaseSeeds(const QString &folder) {
  // Only sets without entries: one entry alone is 3 MiB.
  const QString scratch = Scratch() + QStringLiteral("texture-database-seed/");
  QDir(scratch).removeRecursively();
  QDir().mkpath(scratch);
  SaveTextureDatabase(scratch, QDir(folder).filePath(QStringLiteral("empty_set.tdb")));
}

}  // namespace Fuzz
