#pragma once
// Fuzz harnesses: one function per reader of outside input. Each takes any
// bytes, hands them to the reader the way the program would (as a file in a
// scratch folder), and returns 0. A harness never judges the result; the
// fuzzer and the sanitizers look for crashes, hangs and over-allocation.
//
// The same functions run under libFuzzer (libfuzzer_main.cpp, built with
// clang by tools/fuzz.sh) and in the replay driver (replay_main.cpp), which
// the test suite runs over the seed corpora and the kept regression inputs.

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

using Function = int (*)(const std::uint8_t *data, std::size_t size);
// Writes the seed inputs of a harness into a folder with the program's own
// writers.
using SeedWriter = void (*)(const QString &folder);

struct Harness {
  const char *name;
  Function run;
  SeedWriter seeds;
};

// Once per process, before any harness runs: HOME in a scratch folder, the
// engine, and an application object (one with widgets when `widgets`).
void Start(int *argc, char ***argv, bool widgets);
// The process's scratch folder, with a trailing "/".
QString Scratch();
bool WriteFile(const QString &path, const std::uint8_t *data, std::size_t size);
bool WriteFile(const QString &path, const QByteArray &bytes);

// Reader harnesses of the model and services layers.
int ImageFile(const std::uint8_t *data, std::size_t size);
void ImageFileSeeds(const QString &folder);
int ProjectFile(const std::uint8_t *data, std::size_t size);
void ProjectFileSeeds(const QString &folder);
int Statistics(const std::uint8_t *data, std::size_t size);
void StatisticsSeeds(const QString &folder);
int PresetFile(const std::uint8_t *data, std::size_t size);
void PresetFileSeeds(const QString &folder);
int TextureDatabase(const std::uint8_t *data, std::size_t size);
void TextureDatabaseSeeds(const QString &folder);
int TextureFile(const std::uint8_t *data, std::size_t size);
void TextureFileSeeds(const QString &folder);
int AddonDescriptor(const std::uint8_t *data, std::size_t size);
void AddonDescriptorSeeds(const QString &folder);
int KernelIni(const std::uint8_t *data, std::size_t size);
void KernelIniSeeds(const QString &folder);
int InstanceMessage(const std::uint8_t *data, std::size_t size);
void InstanceMessageSeeds(const QString &folder);

// Reader harnesses of the widget layers.
int WindowState(const std::uint8_t *data, std::size_t size);
void WindowStateSeeds(const QString &folder);
int RawDevelopmentIni(const std::uint8_t *data, std::size_t size);
void RawDevelopmentIniSeeds(const QString &folder);
int HistoryEntry(const std::uint8_t *data, std::size_t size);
void HistoryEntrySeeds(const QString &folder);
int Shortcuts(const std::uint8_t *data, std::size_t size);
void ShortcutsSeeds(const QString &folder);
int ColorLayerSet(const std::uint8_t *data, std::size_t size);
void ColorLayerSetSeeds(const QString &folder);
int BrushFile(const std::uint8_t *data, std::size_t size);
void BrushFileSeeds(const QString &folder);
int EditorPaths(const std::uint8_t *data, std::size_t size);
void EditorPathsSeeds(const QString &folder);
int ProjectWindow(const std::uint8_t *data, std::size_t size);
void ProjectWindowSeeds(const QString &folder);
int UndoHistory(const std::uint8_t *data, std::size_t size);
void UndoHistorySeeds(const QString &folder);
int DownloadEndpoints(const std::uint8_t *data, std::size_t size);
void DownloadEndpointsSeeds(const QString &folder);
int VersionFile(const std::uint8_t *data, std::size_t size);
void VersionFileSeeds(const QString &folder);
int StyleCode(const std::uint8_t *data, std::size_t size);
void StyleCodeSeeds(const QString &folder);
int StencilFile(const std::uint8_t *data, std::size_t size);
void StencilFileSeeds(const QString &folder);

// The project-file harness's input: a first byte of flags (bit 0: project
// compression, bits 1-4: the save mode), then the project file and the data
// files of the series in the order CMap0000, MWMap0000, CMap0001, ...,
// separated by kProjectSeparator. The main window's project and undo
// history harnesses use the same separator between the files of a folder.
extern const char kProjectSeparator[];

}  // namespace Fuzz
