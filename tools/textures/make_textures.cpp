// Writes the system texture library: one "<base>.tif" for every row of the
// system texture table, drawn procedurally (the same bytes on every run).
//
//   make_textures [--group NAME] <folder>
//
//   --group NAME   only the rows of one texture group: 2d, cd0, cd2, an, nat,
//                  li or always (the film grain and the micro structures)
//
// The folder is created when missing. Exit status 0 when every file was
// written, 1 when one failed (its reason on stderr), 2 for a wrong command.

#include <QtCore/QDir>
#include <QtCore/QString>
#include <cstdio>
#include <cstring>

#include "model/texture_library.h"
#include "tools/textures/texture_generator.h"

namespace {

int GroupOf(const char *name) {
  static const char *const kNames[eTEXGROUP_COUNT] = {"2d", "cd0", "cd2", "an", "nat", "li", "always"};
  for (int g = 0; g < eTEXGROUP_COUNT; ++g)
    if (std::strcmp(name, kNames[g]) == 0) return g;
  return -1;
}

int Usage() {
  std::fprintf(stderr, "usage: make_textures [--group 2d|cd0|cd2|an|nat|li|always] <folder>\n");
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  int group = -1;
  QString folder;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--group") == 0 && i + 1 < argc) {
      group = GroupOf(argv[++i]);
      if (group < 0) return Usage();
    } else if (argv[i][0] == '-' || !folder.isEmpty()) {
      return Usage();
    } else {
      folder = QString::fromLocal8Bit(argv[i]);
    }
  }
  if (folder.isEmpty()) return Usage();
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "make_textures: cannot create %s\n", qPrintable(folder));
    return 1;
  }
  int written = 0, failed = 0;
  for (const STextureRow &row : SystemTextureTable()) {
    if (group >= 0 && row.group != group) continue;
    QString error;
    if (TexGen::GenerateTexture(row, folder, &error)) {
      ++written;
    } else {
      ++failed;
      std::fprintf(stderr, "make_textures: %s\n", qPrintable(error));
    }
  }
  std::printf("make_textures: %d textures written to %s\n", written, qPrintable(folder));
  return failed == 0 ? 0 : 1;
}
