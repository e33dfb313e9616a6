/*
 * Turns a texture table row into a finished TIFF file in three stages: draw, encode, save. The
 * row's file name decides everything about the drawing but its size: its prefix picks the family,
 * its trailing digits the variant and its hash the seed. The canvas is then converted to a
 * FreeImage bitmap and encoded into a memory buffer through four I/O callbacks that share one
 * MemoryFile. Only a complete buffer is written to disk. Each stage returns false and fills the
 * optional error text on failure, and the later stages are then skipped.
 */
#include "tools/textures/texture_generator.h"

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "model/texture_library.h"
#include "tools/textures/texture_families.h"

namespace TexGen {

namespace {

using Draw = std::function<void(Canvas &, int, uint32_t)>;

// The prefix is not copied, so it must point to text that lives as long as the table, such as a
// string literal.
struct Family {
  const char *prefix;
  Draw draw;
};

// The family that draws each run of the table, by file name prefix.
const std::vector<Family> &Families() {
  // Built once on the first call and constant afterwards, so pointers into the table, like the one
  // RenderTexture holds, stay valid.
  static const std::vector<Family> families = [] {
    std::vector<Family> f = {
        {"2d_structure", DrawGlassRelief}, {"2d_cubes", DrawCubeSheet},
        {"2d_Fabric", DrawFabric},         {"2d_crack", DrawCracks},
        {"2d_paper", DrawPaper},           {"2d_metal", DrawMetal},
        {"2d_puzzle", DrawPuzzle},         {"2d_bubble", DrawBubble},
        {"2d_linen", DrawLinen},           {"2d_wave", DrawWaves},
        {"2d_pbrush", DrawBrushTip},       {"2d_chalk", DrawChalkGrain},
        {"2d_theme", DrawThemeSheet},      {"2d_Aquarell", DrawWatercolourTip},
        {"2d_harmonic", DrawColourScheme}, {"cd0_flag", DrawFlag},
        {"cd0_motiv_", DrawFootballMotif}, {"cd2_hwmotiv", DrawHalloweenMotif},
        {"an_paper", DrawPaper},           {"an_lierr", DrawLightLeak},
        {"an_stone", DrawStone},           {"an_Staub", DrawDustSheet},
        {"an_Bokeh", DrawAperture},        {"an_light", DrawLightLeak},
        {"an_tone", DrawToneField},        {"an_vignette", DrawVignette},
        {"an_double", DrawDoubleExposure}, {"an_frame", DrawFilmFrame},
        {"an_obscura", DrawProjectionWall}, {"nat_snow", DrawSnowSheet},
        {"nat_moon", DrawMoon},            {"nat_fog", DrawFog},
        {"li_glow", DrawGlow},             {"li_border", DrawLightBorder},
        {"li_bokeh", DrawAperture},        {"li_lierr", DrawLightLeak},
        {"li_firework", DrawFirework},     {"li_spot", DrawSpot},
        {"li_window", DrawLightWindow},    {"li_laser", DrawLaser},
        {"gr_grain", DrawGrain},
    };
    // The position in this list is the group number passed to DrawMicroStructure ("st_land" is 1),
    // so reordering the names changes the pictures.
    static const char *const kMicro[] = {"st_port", "st_land", "st_tech", "st_animal",
                                         "st_arch", "st_flower", "st_mount", "st_paper"};
    // The lambda captures g by value because it runs long after the loop variable is gone.
    for (int g = 0; g < 8; ++g)
      f.push_back({kMicro[g], [g](Canvas &c, int n, uint32_t seed) { DrawMicroStructure(c, g, n, seed); }});
    return f;
  }();
  return families;
}

// The name without ".dat".
QString BaseName(const STextureRow &row) {
  QString base = row.fileName;
  if (base.endsWith(QStringLiteral(".dat"))) base.chop(4);
  return base;
}

// The number at the end of a base name (0 when there is none).
int TrailingNumber(const QString &base) {
  // Scans back from the end, so digits elsewhere do not count: "2d_paper01" gives 1, not 2 or 201.
  int start = base.size();
  while (start > 0 && base[start - 1].isDigit()) --start;
  return start < base.size() ? base.mid(start).toInt() : 0;
}

struct BitmapDeleter {
  void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};

// A file in memory for FreeImage's writer. Bytes it skips over (the TIFF
// writer leaves a pad byte before a directory it places on an even offset)
// are zero, so the same picture always gives the same bytes; FreeImage's
// own memory stream leaves them as whatever the heap held.
struct MemoryFile {
  QByteArray bytes;
  // May lie beyond the end of bytes after a seek; the buffer grows only at the next write.
  qint64 position = 0;
};

unsigned DLL_CALLCONV MemoryRead(void *buffer, unsigned size, unsigned count, fi_handle handle) {
  auto *file = static_cast<MemoryFile *>(handle);
  const qint64 wanted = qint64(size) * count;
  // The outer maximum covers a position past the end, where the remaining length would be
  // negative.
  const qint64 available = std::max<qint64>(0, std::min<qint64>(wanted, file->bytes.size() - file->position));
  if (available > 0) std::memcpy(buffer, file->bytes.constData() + file->position, size_t(available));
  file->position += available;
  // Counts whole items only: with 10 bytes left, a request for 3 items of 4 bytes copies all 10
  // and returns 2. The test avoids a division by zero.
  return size == 0 ? 0 : unsigned(available / size);
}

unsigned DLL_CALLCONV MemoryWrite(void *buffer, unsigned size, unsigned count, fi_handle handle) {
  auto *file = static_cast<MemoryFile *>(handle);
  const qint64 length = qint64(size) * count;
  const qint64 end = file->position + length;
  // Fills the gap left by a seek past the end. It has to come before the resize, which leaves new
  // bytes uninitialised: with 10 bytes held and position 12, two zeros are added, then a write of
  // 4 brings the size to 16.
  if (file->position > file->bytes.size()) file->bytes.append(QByteArray(int(file->position - file->bytes.size()), '\0'));
  // Grows only, so going back to patch an earlier field does not cut off what follows it.
  if (end > file->bytes.size()) file->bytes.resize(int(end));
  std::memcpy(file->bytes.data() + file->position, buffer, size_t(length));
  file->position = end;
  return count;
}

int DLL_CALLCONV MemorySeek(fi_handle handle, long offset, int origin) {
  auto *file = static_cast<MemoryFile *>(handle);
  const qint64 base = origin == SEEK_SET ? 0 : (origin == SEEK_CUR ? file->position : file->bytes.size());
  // A target before the start is refused and the position stays unchanged.
  if (base + offset < 0) return -1;
  file->position = base + offset;
  return 0;
}

long DLL_CALLCONV MemoryTell(fi_handle handle) { return long(static_cast<MemoryFile *>(handle)->position); }

}  // namespace

QString GeneratedFileName(const STextureRow &row) { return BaseName(row) + QStringLiteral(".tif"); }

bool StoredAt8Bit(const STextureRow &row) { return row.convertTo24Bit; }

bool RenderTexture(const STextureRow &row, Canvas *canvas, QString *error) {
  auto fail = [error](const QString &why) {
    if (error) *error = why;
    return false;
  };
  if (canvas == nullptr) return fail(QStringLiteral("no canvas"));
  // Checked before the canvas is allocated, since a side comes straight from the table and a pixel
  // takes three floats.
  if (row.width < 1 || row.height < 1 || row.width > kMaxTextureSide || row.height > kMaxTextureSide)
    return fail(QStringLiteral("%1: size %2 x %3 out of range").arg(row.fileName).arg(row.width).arg(row.height));
  const QString base = BaseName(row);
  const Family *best = nullptr;
  // All families are tried, so the order of the table does not decide between a short and a longer
  // matching prefix.
  for (const Family &f : Families()) {
    const QString prefix = QString::fromLatin1(f.prefix);
    // The longest prefix wins ("2d_paper" against "2d_p...").
    if (base.startsWith(prefix) && (!best || prefix.size() > int(std::strlen(best->prefix)))) best = &f;
  }
  if (!best) return fail(QStringLiteral("%1: no texture family draws it").arg(row.fileName));
  *canvas = Canvas(row.width, row.height);
  // The seed uses the full name with its suffix, while the number comes from the base name.
  // Changing either the spelling or the suffix therefore gives a different picture.
  const QByteArray name = row.fileName.toLatin1();
  best->draw(*canvas, TrailingNumber(base), SeedOf(name.constData()));
  return true;
}

bool EncodeTexture(const Canvas &canvas, bool eightBit, QByteArray *bytes, QString *error) {
  auto fail = [error](const QString &why) {
    if (error) *error = why;
    return false;
  };
  if (bytes == nullptr) return fail(QStringLiteral("no output"));
  const int w = canvas.width(), h = canvas.height();
  // The smart pointer unloads the bitmap on every return below. The 24-bit form has 3 bytes a
  // pixel, the other three 16-bit words.
  std::unique_ptr<FIBITMAP, BitmapDeleter> bitmap(eightBit ? FreeImage_Allocate(w, h, 24)
                                                           : FreeImage_AllocateT(FIT_RGB16, w, h));
  if (!bitmap) return fail(QStringLiteral("no memory for a %1 x %2 picture").arg(w).arg(h));
  for (int y = 0; y < h; ++y) {
    // Canvas row 0 is the top, so it goes to scan line h - 1.
    BYTE *line = FreeImage_GetScanLine(bitmap.get(), h - 1 - y);  // FreeImage keeps rows bottom up
    for (int x = 0; x < w; ++x) {
      const Rgb &p = canvas.at(x, y);
      if (eightBit) {
        BYTE *px = line + size_t(x) * 3;
        // FreeImage's byte order depends on the platform, hence the index constants. ToSample
        // clamps first, so the cast cannot wrap: 0.5 becomes 128, and 1.7 becomes 255.
        px[FI_RGBA_RED] = BYTE(ToSample(p.r, true));
        px[FI_RGBA_GREEN] = BYTE(ToSample(p.g, true));
        px[FI_RGBA_BLUE] = BYTE(ToSample(p.b, true));
      } else {
        FIRGB16 *px = reinterpret_cast<FIRGB16 *>(line) + x;
        px->red = WORD(ToSample(p.r, false));
        px->green = WORD(ToSample(p.g, false));
        px->blue = WORD(ToSample(p.b, false));
      }
    }
  }
  FreeImageIO io{MemoryRead, MemoryWrite, MemorySeek, MemoryTell};
  MemoryFile file;
  // The address of file comes back to each callback as its handle, so file must outlive this call.
  // An empty buffer counts as a failure even if the writer reports success.
  if (!FreeImage_SaveToHandle(FIF_TIFF, bitmap.get(), &io, &file, TIFF_LZW) || file.bytes.isEmpty())
    return fail(QStringLiteral("the TIFF encoder failed"));
  *bytes = file.bytes;
  return true;
}

bool GenerateTexture(const STextureRow &row, const QString &folder, QString *error) {
  // A placeholder size; RenderTexture replaces the canvas with one of the row's size.
  Canvas canvas(1, 1);
  if (!RenderTexture(row, &canvas, error)) return false;
  QByteArray bytes;
  if (!EncodeTexture(canvas, StoredAt8Bit(row), &bytes, error)) return false;
  QSaveFile file(QDir(folder).filePath(GeneratedFileName(row)));
  // The order matters: commit puts the temporary file in place of the target only after every byte
  // was accepted and flushed. If an earlier step fails, commit is not reached and QSaveFile
  // discards the temporary file when it goes out of scope.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
    if (error) *error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
    return false;
  }
  return true;
}

}  // namespace TexGen
