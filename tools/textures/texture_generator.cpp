#include "tools/textures/texture_generator.h"

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <cstring>
#include <functional>
#include <memory>

#include "model/texture_library.h"
#include "tools/textures/texture_families.h"

namespace TexGen {

namespace {

using Draw = std::function<void(Canvas &, int, uint32_t)>;

struct Family {
  const char *prefix;
  Draw draw;
};

// The family that draws each run of the table, by file name prefix.
const std::vector<Family> &Families() {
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
    static const char *const kMicro[] = {"st_port", "st_land", "st_tech", "st_animal",
                                         "st_arch", "st_flower", "st_mount", "st_paper"};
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
  int start = base.size();
  while (start > 0 && base[start - 1].isDigit()) --start;
  return start < base.size() ? base.mid(start).toInt() : 0;
}

struct BitmapDeleter {
  void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
struct MemoryDeleter {
  void operator()(FIMEMORY *m) const { FreeImage_CloseMemory(m); }
};

inline unsigned Quantise(float v, float top) { return unsigned(std::lround(Clamp01(v) * top)); }

}  // namespace

QString GeneratedFileName(const STextureRow &row) { return BaseName(row) + QStringLiteral(".tif"); }

bool StoredAt8Bit(const STextureRow &row) { return row.convertTo24Bit; }

bool RenderTexture(const STextureRow &row, Canvas *canvas, QString *error) {
  auto fail = [error](const QString &why) {
    if (error) *error = why;
    return false;
  };
  if (canvas == nullptr) return fail(QStringLiteral("no canvas"));
  if (row.width < 1 || row.height < 1 || row.width > kMaxTextureSide || row.height > kMaxTextureSide)
    return fail(QStringLiteral("%1: size %2 x %3 out of range").arg(row.fileName).arg(row.width).arg(row.height));
  const QString base = BaseName(row);
  const Family *best = nullptr;
  for (const Family &f : Families()) {
    const QString prefix = QString::fromLatin1(f.prefix);
    // The longest prefix wins ("2d_paper" against "2d_p...").
    if (base.startsWith(prefix) && (!best || prefix.size() > int(std::strlen(best->prefix)))) best = &f;
  }
  if (!best) return fail(QStringLiteral("%1: no texture family draws it").arg(row.fileName));
  *canvas = Canvas(row.width, row.height);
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
  std::unique_ptr<FIBITMAP, BitmapDeleter> bitmap(eightBit ? FreeImage_Allocate(w, h, 24)
                                                           : FreeImage_AllocateT(FIT_RGB16, w, h));
  if (!bitmap) return fail(QStringLiteral("no memory for a %1 x %2 picture").arg(w).arg(h));
  for (int y = 0; y < h; ++y) {
    BYTE *line = FreeImage_GetScanLine(bitmap.get(), h - 1 - y);  // FreeImage keeps rows bottom up
    for (int x = 0; x < w; ++x) {
      const Rgb &p = canvas.at(x, y);
      if (eightBit) {
        BYTE *px = line + size_t(x) * 3;
        px[FI_RGBA_RED] = BYTE(Quantise(p.r, 255.0f));
        px[FI_RGBA_GREEN] = BYTE(Quantise(p.g, 255.0f));
        px[FI_RGBA_BLUE] = BYTE(Quantise(p.b, 255.0f));
      } else {
        FIRGB16 *px = reinterpret_cast<FIRGB16 *>(line) + x;
        px->red = WORD(Quantise(p.r, 65535.0f));
        px->green = WORD(Quantise(p.g, 65535.0f));
        px->blue = WORD(Quantise(p.b, 65535.0f));
      }
    }
  }
  std::unique_ptr<FIMEMORY, MemoryDeleter> memory(FreeImage_OpenMemory());
  if (!memory || !FreeImage_SaveToMemory(FIF_TIFF, bitmap.get(), memory.get(), TIFF_LZW))
    return fail(QStringLiteral("the TIFF encoder failed"));
  BYTE *data = nullptr;
  DWORD size = 0;
  if (!FreeImage_AcquireMemory(memory.get(), &data, &size) || data == nullptr)
    return fail(QStringLiteral("the TIFF encoder gave no bytes"));
  *bytes = QByteArray(reinterpret_cast<const char *>(data), int(size));
  return true;
}

bool GenerateTexture(const STextureRow &row, const QString &folder, QString *error) {
  Canvas canvas(1, 1);
  if (!RenderTexture(row, &canvas, error)) return false;
  QByteArray bytes;
  if (!EncodeTexture(canvas, StoredAt8Bit(row), &bytes, error)) return false;
  QSaveFile file(QDir(folder).filePath(GeneratedFileName(row)));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error) *error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
    return false;
  }
  return true;
}

}  // namespace TexGen
