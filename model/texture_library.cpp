/*
 * Fills the engine's texture slots from files on disk, driven by a compact table of numbered file
 * runs that is expanded once into one row per file. LoadSystemTextureLibrary walks those rows
 * group by group and passes each to LoadTextureFile, which resolves the name to a path, reads raw
 * or image pixels into the slot and may then shrink them to 3 bytes per pixel. The slots and their
 * needed flags are engine state reached through the MP_UI functions, so a flag must be set before
 * its row is loaded. A file that fails empties its slot and is noted in the report, and loading
 * goes on with the next row.
 */
#include "model/texture_library.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/display/display_conversion.h"
#include "model/asset_images.h"

namespace {

// A run of rows: names prefix + number (with `digits` digits) + ".dat" from
// `first` to `last`, slots counting up from `slot`.
struct SRun {
  ETextureGroup group;
  const char *prefix;
  int digits;  // 0: a single name, the prefix is the whole base
  int first;
  int last;
  // Slot of the file numbered `first`, not of number 0.
  int slot;
  int width;
  int height;
  int tag;
  // When true the slot ends up at 3 bytes per pixel instead of the 6 it is read at.
  bool convert;
};

// A run takes last - first + 1 consecutive slots: "2d_paper" starts at 18 with seven files and so
// ends at 24, right before "2d_metal" at 25. Runs within one group must not overlap. Between
// groups an overlap means the group loaded later replaces the pixels, as "an_paper" does on
// 18..24.
constexpr SRun kRuns[] = {
    {eTEXGROUP_2D, "2d_structure", 0, 0, 0, 2, 993, 993, 0, false},
    {eTEXGROUP_2D, "2d_cubes", 0, 0, 0, 3, 512, 512, 0, false},
    {eTEXGROUP_2D, "2d_Fabric", 2, 1, 7, 4, 512, 512, 0, true},
    {eTEXGROUP_2D, "2d_crack", 2, 1, 7, 11, 512, 512, 0, true},
    {eTEXGROUP_2D, "2d_paper", 2, 1, 7, 18, 512, 512, 0, true},
    {eTEXGROUP_2D, "2d_metal", 2, 1, 7, 25, 512, 512, 0, true},
    // The puzzles have a size each.
    {eTEXGROUP_2D, "2d_puzzle", 1, 1, 1, 33, 1024, 768, 0, true},
    {eTEXGROUP_2D, "2d_puzzle", 1, 2, 2, 34, 768, 1024, 0, true},
    {eTEXGROUP_2D, "2d_puzzle", 1, 3, 3, 35, 512, 512, 0, true},
    {eTEXGROUP_2D, "2d_puzzle", 1, 4, 4, 36, 1024, 1024, 0, true},
    {eTEXGROUP_2D, "2d_puzzle", 1, 5, 5, 37, 1024, 768, 0, true},
    {eTEXGROUP_2D, "2d_puzzle", 1, 6, 6, 38, 768, 1024, 0, true},
    {eTEXGROUP_2D, "2d_puzzle", 1, 7, 7, 39, 512, 512, 0, true},
    {eTEXGROUP_2D, "2d_bubble", 1, 1, 6, 40, 128, 128, 0, false},
    {eTEXGROUP_2D, "2d_linen", 2, 1, 7, 46, 512, 512, 0, true},
    {eTEXGROUP_2D, "2d_wave", 2, 1, 4, 400, 1024, 1024, 0, true},
    {eTEXGROUP_2D, "2d_pbrush", 2, 1, 32, 440, 64, 64, 0, false},
    {eTEXGROUP_2D, "2d_chalk", 2, 1, 4, 510, 512, 512, 1, true},
    {eTEXGROUP_2D, "2d_theme", 2, 1, 4, 540, 384, 384, 1, false},
    {eTEXGROUP_2D, "2d_Aquarell", 2, 1, 16, 770, 128, 128, 0, false},
    {eTEXGROUP_2D, "2d_harmonic", 2, 1, 30, 950, 50, 50, 1, false},
    {eTEXGROUP_CD0, "cd0_flag", 2, 1, 32, 360, 1024, 768, 1, true},
    {eTEXGROUP_CD0, "cd0_motiv_", 2, 1, 10, 420, 1024, 768, 1, true},
    {eTEXGROUP_CD2, "cd2_hwmotiv", 2, 1, 18, 480, 1024, 1024, 1, true},
    {eTEXGROUP_AN, "an_paper", 2, 1, 7, 18, 512, 512, 0, true},
    {eTEXGROUP_AN, "an_lierr", 2, 1, 10, 680, 1024, 1024, 1, true},
    {eTEXGROUP_AN, "an_stone", 2, 1, 28, 200, 512, 512, 0, true},
    {eTEXGROUP_AN, "an_Staub", 2, 1, 7, 61, 512, 512, 0, false},
    {eTEXGROUP_AN, "an_Bokeh", 2, 1, 32, 68, 64, 64, 0, false},
    {eTEXGROUP_AN, "an_light", 2, 1, 30, 110, 512, 512, 1, false},
    {eTEXGROUP_AN, "an_tone", 2, 1, 32, 140, 128, 128, 1, false},
    {eTEXGROUP_AN, "an_vignette", 2, 1, 21, 240, 320, 320, 1, true},
    {eTEXGROUP_AN, "an_double", 2, 1, 12, 280, 768, 768, 2, true},
    {eTEXGROUP_AN, "an_frame", 2, 1, 30, 300, 1024, 1024, 1, true},
    {eTEXGROUP_AN, "an_obscura", 2, 1, 6, 340, 1024, 1024, 3, true},
    {eTEXGROUP_NAT, "nat_snow", 0, 0, 0, 32, 576, 640, 1, false},
    {eTEXGROUP_NAT, "nat_moon", 0, 0, 0, 1, 1000, 1000, 0, true},
    {eTEXGROUP_NAT, "nat_fog", 2, 1, 8, 520, 512, 512, 1, true},
    {eTEXGROUP_LI, "li_glow", 2, 1, 24, 600, 1000, 1000, 1, true},
    {eTEXGROUP_LI, "li_border", 2, 1, 24, 630, 1000, 1000, 1, true},
    {eTEXGROUP_LI, "li_bokeh", 2, 1, 18, 660, 64, 64, 0, false},
    {eTEXGROUP_LI, "li_lierr", 2, 1, 10, 680, 1024, 1024, 1, true},
    {eTEXGROUP_LI, "li_firework", 2, 1, 18, 720, 512, 512, 1, true},
    {eTEXGROUP_LI, "li_spot", 2, 1, 24, 740, 600, 600, 1, true},
    {eTEXGROUP_LI, "li_window", 2, 1, 10, 790, 1000, 1000, 1, true},
    {eTEXGROUP_LI, "li_laser", 2, 1, 12, 930, 1000, 1000, 1, true},
    {eTEXGROUP_ALWAYS, "gr_grain", 2, 1, 18, 900, 64, 64, 0, false},
    {eTEXGROUP_ALWAYS, "st_port", 2, 0, 6, 1000, 512, 512, 0, true},
    {eTEXGROUP_ALWAYS, "st_land", 2, 0, 6, 1007, 512, 512, 0, true},
    {eTEXGROUP_ALWAYS, "st_tech", 2, 0, 6, 1014, 512, 512, 0, true},
    {eTEXGROUP_ALWAYS, "st_animal", 2, 0, 6, 1021, 512, 512, 0, true},
    {eTEXGROUP_ALWAYS, "st_arch", 2, 0, 6, 1028, 512, 512, 0, true},
    {eTEXGROUP_ALWAYS, "st_flower", 2, 0, 6, 1035, 512, 512, 0, true},
    {eTEXGROUP_ALWAYS, "st_mount", 2, 0, 6, 1042, 512, 512, 0, true},
    {eTEXGROUP_ALWAYS, "st_paper", 2, 0, 6, 1049, 512, 512, 0, true},
};

// Expands the runs in table order, which becomes the loading order within a group. A single name
// has first = last = 0, so it yields exactly one row.
std::vector<STextureRow> buildTable() {
  std::vector<STextureRow> rows;
  for (const SRun &run : kRuns)
    for (int n = run.first; n <= run.last; ++n) {
      QString name = QString::fromLatin1(run.prefix);
      // Pads with zeros to the run's width: "2d_Fabric" with n = 3 gives "2d_Fabric03.dat" in slot
      // 4 + 3 - 1 = 6.
      if (run.digits > 0) name += QStringLiteral("%1").arg(n, run.digits, 10, QLatin1Char('0'));
      rows.push_back({run.group, name + QStringLiteral(".dat"), run.slot + n - run.first, run.width, run.height,
                      run.tag, run.convert});
    }
  return rows;
}

// A plain texture file name: no folder parts, nothing hidden.
bool isPlainName(const QString &name) {
  // The test for ".." matches anywhere in the name, so "a..b" is refused as well.
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         !name.contains(QStringLiteral("..")) && !name.startsWith(QLatin1Char('.'));
}

// The candidate when it is a regular file that resolves inside its folder.
bool insideFolder(const QString &folder, const QString &path) {
  const QFileInfo info(path);
  if (!info.exists()) return false;
  // Both paths are made canonical, so links are resolved before they are compared. The result is
  // empty for a folder that does not exist, which the check below refuses.
  const QString canonicalFolder = QDir(folder).canonicalPath();
  const QString canonicalFile = info.canonicalFilePath();
  // The added slash keeps a sibling such as "textures2" from passing as a match for "textures".
  return !canonicalFolder.isEmpty() && info.isFile() && canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

// Copies up to the slot's bytes of a raw file; the rest stays zero.
bool readRawFile(const QString &path, unsigned char *pixels, size_t bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  size_t done = 0;
  // A read may deliver fewer bytes than asked for, so it is repeated until the slot is full or the
  // file ends. An empty file therefore counts as read and leaves the slot black.
  while (done < bytes) {
    const qint64 got = file.read(reinterpret_cast<char *>(pixels) + done, static_cast<qint64>(bytes - done));
    // Pixels read so far stay in the buffer; the caller releases the slot on failure.
    if (got < 0) return false;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  // The files are little-endian, so only a big-endian host swaps the words, and only those that
  // were read.
  if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) {
    auto *words = reinterpret_cast<std::uint16_t *>(pixels);
    for (size_t i = 0; i < done / 2; ++i) words[i] = qFromLittleEndian(words[i]);
  }
  return true;
}

void convertSlotTo24Bit(int slot, int width, int height) {
  void *rgb24 = MP_AllocPixels(width, height, 3);
  // Without the smaller buffer the slot keeps its 48-bit pixels, and the caller still reports it
  // as loaded.
  if (rgb24 == nullptr) return;
  auto *rgb48 = static_cast<unsigned short *>(MP_UI_GetTextureData(slot));
  MP_ConvertRGB48ToRGB24(width, height, width, 0, rgb48, static_cast<unsigned char *>(rgb24));
  // The conversion has to be finished before this; rgb48 is invalid from here on, and the next
  // call hands the slot its new buffer.
  std::free(rgb48);
  MP_UI_SetTexture(slot, width, height, rgb24, 3);
}

}  // namespace

const std::vector<STextureRow> &SystemTextureTable() {
  // Built on the first call and kept until the program ends, so references to the rows stay valid.
  static const std::vector<STextureRow> table = buildTable();
  return table;
}

QStringList TextureFolders(const QString &dataFolder, const QString &programFolder) {
  // `dataFolder` must already end with "/", while `programFolder` must not need one: "/u/data/"
  // gives "/u/data/textures/" and "/opt/app" gives "/opt/app/textures/".
  return {dataFolder + QStringLiteral("Addons/textures/"), dataFolder + QStringLiteral("textures/"),
          programFolder + QStringLiteral("/textures/")};
}

QString ResolveTextureFile(const QStringList &folders, const QString &fileName) {
  if (!isPlainName(fileName) || !fileName.endsWith(QStringLiteral(".dat"))) return QString();
  QString base = fileName;
  base.remove(QStringLiteral(".dat"));
  for (const QString &folder : folders) {
    // The array order is the priority inside a folder.
    const QString candidates[3] = {folder + base + QStringLiteral(".tif"), folder + base + QStringLiteral(".jpg"),
                                   folder + fileName};
    // Mere existence is tested first, apart from whether a candidate may be used, because it alone
    // decides that the search stops at this folder.
    bool any = false;
    for (const QString &candidate : candidates) any = any || QFileInfo::exists(candidate);
    if (!any) continue;
    // The first folder holding a candidate hides the others.
    for (const QString &candidate : candidates)
      if (insideFolder(folder, candidate)) return candidate;
    // Reached when the folder's candidates exist but none is a regular file inside it, for example
    // a link leading elsewhere. Lower folders are not tried, and the caller sees the texture as
    // missing.
    return QString();
  }
  return QString();
}

ETextureLoad LoadTextureFile(const QStringList &folders, const QString &fileName, int slot, int width, int height,
                             int bytesPerPixel, int tag, bool convertTo24Bit) {
  if (MP_UI_GetTextureNeeded(slot) == 0) return eTEXLOAD_NOT_NEEDED;
  // Allocation comes before the file is looked up, so a row whose file is missing also empties a
  // slot that an earlier group had filled.
  MP_UI_AllocTexture(slot, width, height, bytesPerPixel, tag);
  auto *pixels = static_cast<unsigned char *>(MP_UI_GetTextureData(slot));
  size_t bytes = 0;
  // The allocation returns no status here, so success is read from the slot's pointer. `bytes` is
  // the full slot size, 512 x 512 x 6 = 1572864 for a fabric.
  if (pixels == nullptr || !MP_PixelBytes(width, height, bytesPerPixel, &bytes)) {
    MP_UI_ReleaseTexture(slot);
    return eTEXLOAD_NO_MEMORY;
  }
  std::memset(pixels, 0, bytes);
  const QString path = ResolveTextureFile(folders, fileName);
  if (path.isEmpty()) {
    MP_UI_ReleaseTexture(slot);
    return eTEXLOAD_MISSING;
  }
  bool read = false;
  // The suffix of the resolved path picks the reader. Images are decoded to 16 bits per channel,
  // so they are accepted only for slots of 6 bytes per pixel.
  if (path.endsWith(QStringLiteral(".dat")))
    read = readRawFile(path, pixels, bytes);
  else
    read = bytesPerPixel == 6 &&
           LoadAssetImageToRGB48(path, width, height, reinterpret_cast<unsigned short *>(pixels)) == MP_SUCCESS;
  if (!read) {
    MP_UI_ReleaseTexture(slot);
    return eTEXLOAD_UNREADABLE;
  }
  // Runs only after a successful read and halves the memory: a 512 x 512 slot goes from 1572864 to
  // 786432 bytes.
  if (convertTo24Bit && bytesPerPixel == 6) convertSlotTo24Bit(slot, width, height);
  return eTEXLOAD_LOADED;
}

// The two counts are independent: a slot holding pixels counts as loaded even when it is not
// marked needed. Either pointer may be null.
void CountTextureSlots(int *needed, int *loaded) {
  int n = 0, l = 0;
  for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot) {
    if (MP_UI_GetTextureNeeded(slot) != 0) ++n;
    if (MP_UI_GetTextureData(slot) != nullptr) ++l;
  }
  if (needed != nullptr) *needed = n;
  if (loaded != nullptr) *loaded = l;
}

STextureLibraryReport LoadSystemTextureLibrary(const QStringList &folders, const STextureGroups &groups,
                                               const std::function<void(float)> &afterSlot) {
  STextureLibraryReport report;
  auto markNeeded = [](int first, int last) {
    for (int slot = first; slot <= last; ++slot) MP_UI_SetTextureNeeded(slot, 1);
  };
  // The default bounds cover all slots; the always-loaded group narrows them to load its ranges
  // one at a time.
  auto loadGroup = [&](ETextureGroup group, int firstSlot = 0, int lastSlot = MP_TEXTURE_SLOTS - 1) {
    for (const STextureRow &row : SystemTextureTable()) {
      if (row.group != group || row.slot < firstSlot || row.slot > lastSlot) continue;
      const ETextureLoad result =
          LoadTextureFile(folders, row.fileName, row.slot, row.width, row.height, 6, row.tag, row.convertTo24Bit);
      // Rows not needed appear nowhere in the report and do not trigger the callback.
      if (result == eTEXLOAD_NOT_NEEDED) continue;
      const QString entry = QStringLiteral("slot %1: %2").arg(row.slot).arg(row.fileName);
      if (result == eTEXLOAD_LOADED)
        ++report.loaded;
      else if (result == eTEXLOAD_MISSING)
        report.missing << entry;
      else
        report.unreadable << entry;
      // Failed rows report progress too, so the value can stay below 1 at the end: 3 filled of 4
      // needed gives 0.75. The max avoids a division by zero.
      if (afterSlot) {
        int needed = 0, loaded = 0;
        CountTextureSlots(&needed, &loaded);
        afterSlot(static_cast<float>(loaded) / static_cast<float>(std::max(1, needed)));
      }
    }
  };
  // The order decides who wins a shared slot. eTEXGROUP_ALWAYS must stay out, since `present` has
  // no flag for it.
  static constexpr ETextureGroup kOrder[] = {eTEXGROUP_2D, eTEXGROUP_CD0, eTEXGROUP_CD2,
                                             eTEXGROUP_AN, eTEXGROUP_NAT, eTEXGROUP_LI};
  for (ETextureGroup group : kOrder) {
    if (!groups.present[group]) continue;
    if (group == eTEXGROUP_2D) {
      // Only these slots are marked here; the group's other rows load only if their slots were
      // marked needed before the call.
      markNeeded(2, 3);
      markNeeded(40, 45);
    } else if (group == eTEXGROUP_NAT) {
      markNeeded(32, 32);
      markNeeded(1, 1);
    }
    loadGroup(group);
  }
  // Marking has to precede loading, or the rows would be skipped. A new always-loaded run outside
  // 900..917 and 1000..1055 needs its own pair of calls.
  markNeeded(900, 917);
  loadGroup(eTEXGROUP_ALWAYS, 900, 917);
  markNeeded(1000, 1055);
  loadGroup(eTEXGROUP_ALWAYS, 1000, 1055);
  return report;
}
