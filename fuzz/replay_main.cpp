// Replays inputs through the fuzz harnesses without libFuzzer: every file
// named, and every file in every folder named, once, in name order. The test
// suite runs it over the seed corpora and the kept regression inputs (in the
// sanitizer build as well); a crash, a sanitizer report or a hang fails it.
//
//   lmv_fuzz_replay <harness> <file or folder>...
//   lmv_fuzz_replay --seeds <harness> <folder>   writes the harness's seeds
//   lmv_fuzz_replay --list

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstdio>
#include <cstring>

#include "fuzz/harness.h"

namespace {

// Each row holds the name given on the command line, the function that runs one input and the one
// that writes the seeds. The order here is the order of --list. The rows inside the condition
// exist only in a build with LMV_FUZZ_WIDGETS; without it their names are unknown to find.
const Fuzz::Harness kHarnesses[] = {
    {"image_file", Fuzz::ImageFile, Fuzz::ImageFileSeeds},
    {"project_file", Fuzz::ProjectFile, Fuzz::ProjectFileSeeds},
    {"statistics", Fuzz::Statistics, Fuzz::StatisticsSeeds},
    {"preset_file", Fuzz::PresetFile, Fuzz::PresetFileSeeds},
    {"texture_database", Fuzz::TextureDatabase, Fuzz::TextureDatabaseSeeds},
    {"texture_file", Fuzz::TextureFile, Fuzz::TextureFileSeeds},
    {"addon_descriptor", Fuzz::AddonDescriptor, Fuzz::AddonDescriptorSeeds},
    {"kernel_ini", Fuzz::KernelIni, Fuzz::KernelIniSeeds},
    {"instance_message", Fuzz::InstanceMessage, Fuzz::InstanceMessageSeeds},
#ifdef LMV_FUZZ_WIDGETS
    {"window_state", Fuzz::WindowState, Fuzz::WindowStateSeeds},
    {"raw_development_ini", Fuzz::RawDevelopmentIni, Fuzz::RawDevelopmentIniSeeds},
    {"history_entry", Fuzz::HistoryEntry, Fuzz::HistoryEntrySeeds},
    {"shortcuts", Fuzz::Shortcuts, Fuzz::ShortcutsSeeds},
    {"color_layer_set", Fuzz::ColorLayerSet, Fuzz::ColorLayerSetSeeds},
    {"brush_file", Fuzz::BrushFile, Fuzz::BrushFileSeeds},
    {"editor_paths", Fuzz::EditorPaths, Fuzz::EditorPathsSeeds},
    {"project_window", Fuzz::ProjectWindow, Fuzz::ProjectWindowSeeds},
    {"undo_history", Fuzz::UndoHistory, Fuzz::UndoHistorySeeds},
    {"download_endpoints", Fuzz::DownloadEndpoints, Fuzz::DownloadEndpointsSeeds},
    {"version_file", Fuzz::VersionFile, Fuzz::VersionFileSeeds},
    {"style_code", Fuzz::StyleCode, Fuzz::StyleCodeSeeds},
    {"stencil_file", Fuzz::StencilFile, Fuzz::StencilFileSeeds},
#endif
};

// Exact, case-sensitive comparison over the table; null for an unknown name, which main turns into
// exit code 2.
const Fuzz::Harness *find(const char *name) {
  for (const Fuzz::Harness &h : kHarnesses)
    if (std::strcmp(h.name, name) == 0) return &h;
  return nullptr;
}

// Calls itself for the entries of a folder. The listing asks for files without directories, so
// subfolders are left out and the recursion goes one level deep. The first file that cannot be
// opened ends the whole replay with false; count holds the inputs run so far over all paths.
bool replay(const Fuzz::Harness &harness, const QString &path, int *count) {
  const QFileInfo info(path);
  if (info.isDir()) {
    const QFileInfoList files = QDir(path).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files)
      if (!replay(harness, file.filePath(), count)) return false;
    return true;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return false;
  }
  const QByteArray bytes = file.readAll();
  // Printed before the run, so that after a crash or a hang the last such line names the input
  // that caused it.
  std::fprintf(stderr, "%s: %s (%lld bytes)\n", harness.name, qPrintable(info.fileName()),
               static_cast<long long>(bytes.size()));
  harness.run(reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
  ++*count;
  return true;
}

}  // namespace

// Exit codes: 0 for success, 1 when an input cannot be read, 2 for a wrong command line.
int main(int argc, char **argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const Fuzz::Harness &h : kHarnesses) std::printf("%s\n", h.name);
    return 0;
  }
  const bool seeds = argc >= 2 && std::strcmp(argv[1], "--seeds") == 0;
  const int first = seeds ? 2 : 1;
  // The harness name stands at argv[first] and at least one path must follow. For "--seeds
  // statistics out" argc is 4 and first is 2, which just passes; without the folder argc is 3 and
  // the usage is shown.
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: %s [--seeds] <harness> <file or folder>...\n", argv[0]);
    return 2;
  }
  const Fuzz::Harness *harness = find(argv[first]);
  if (!harness) {
    std::fprintf(stderr, "unknown harness %s\n", argv[first]);
    return 2;
  }
#ifdef LMV_FUZZ_WIDGETS
  Fuzz::Start(&argc, &argv, true);
#else
  Fuzz::Start(&argc, &argv, false);
#endif
  if (seeds) {
    const QString folder = QString::fromLocal8Bit(argv[first + 1]);
    QDir().mkpath(folder);
    harness->seeds(folder);
    return 0;
  }
  int count = 0;
  for (int i = first + 1; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    // A missing path is no error: if none of the paths exists, the result is "0 inputs replayed"
    // and exit code 0.
    if (!QFileInfo::exists(path)) continue;  // a harness without kept inputs yet
    if (!replay(*harness, path, &count)) return 1;
  }
  std::printf("%s: %d inputs replayed\n", harness->name, count);
  return 0;
}
