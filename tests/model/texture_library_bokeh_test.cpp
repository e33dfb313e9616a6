// The aperture shapes reach the bokeh operators through the texture
// library: shape files of the program's texture folder, loaded for the
// groups the program's own content declares into the slots a shown
// operator's texture slider marks, turn bright points into copies of their
// shape under "Bokeh" and "Licht-Bokeh" at the defaults of the operator
// file; the same for every aperture the build draws beside the program.
// With LMV_RENDER_DIR set, the pictures are written there as PNG.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/bokeh.h"
#include "model/image_io.h"
#include "model/texture_library.h"
#include "tests/engine/filters/smoothcontrast/bokeh_shapes.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using Picture = std::vector<uint16_t>;
using Kernel = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

// The slider defaults of an operator of the shipped operator file, in row
// order.
std::vector<float> SliderDefaults(const QString &operatorName) {
  QFile file(QStringLiteral(LMV_SOURCE_DIR "/resources/operators/PPOperators.xml"));
  std::vector<float> defaults;
  if (!file.open(QIODevice::ReadOnly)) return defaults;
  QXmlStreamReader xml(&file);
  bool inside = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("operator"))
      inside = xml.attributes().value(QLatin1String("name")) == operatorName;
    else if (inside && xml.isStartElement() && xml.name() == QLatin1String("slider"))
      defaults.push_back(xml.attributes().value(QLatin1String("default")).toFloat());
    else if (inside && xml.isEndElement() && xml.name() == QLatin1String("operator"))
      break;
  }
  return defaults;
}

// The record the executor fills for a fresh operator: the six sliders at
// their defaults, the combo row 6 at blend mode 0 and 100 %, no geometry.
std::unique_ptr<MP_Params> DefaultRecord(const QString &operatorName) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->loopstep = 1;
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  p->unit_kernel_multiplier = 1.0f;
  const std::vector<float> defaults = SliderDefaults(operatorName);
  for (size_t row = 0; row < defaults.size() && row < 6; ++row) p->p[row][0] = defaults[row];
  p->p[6][1] = 100.0f;
  return p;
}

// Dark picture with small bright points: a 7 x 7 light at each centre.
Picture Lights(int w, int h, const std::vector<std::pair<int, int>> &centres) {
  Picture pic(static_cast<size_t>(w) * h * 3, 600);
  for (const auto &[cx, cy] : centres)
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        uint16_t *px = &pic[(static_cast<size_t>(cy + dy) * w + cx + dx) * 3];
        px[0] = 65535;
        px[1] = 60000;
        px[2] = 40000;
      }
  return pic;
}

// How far the lit area reaches from (cx, cy) in each of `directions`
// directions: the last step along the ray still above a quarter of the
// brightness at the centre.
std::vector<double> Reach(const Picture &pic, int w, int h, int cx, int cy, int directions = 72) {
  const auto green = [&](int x, int y) { return pic[(static_cast<size_t>(y) * w + x) * 3 + 1]; };
  const double threshold = 600 + (green(cx, cy) - 600) * 0.25;
  std::vector<double> reach;
  for (int k = 0; k < directions; ++k) {
    const double a = 2.0 * M_PI * k / directions;
    double r = 0.0;
    for (double t = 1.0; t < std::max(w, h); t += 0.5) {
      const int x = static_cast<int>(std::lround(cx + t * std::cos(a))),
                y = static_cast<int>(std::lround(cy + t * std::sin(a)));
      if (x < 0 || y < 0 || x >= w || y >= h || green(x, y) < threshold) break;
      r = t;
    }
    reach.push_back(r);
  }
  return reach;
}

bool WriteRaw(const QString &path, const std::vector<uint16_t> &pixels) {
  QByteArray bytes(static_cast<qsizetype>(pixels.size() * 2), '\0');
  for (size_t i = 0; i < pixels.size(); ++i) qToLittleEndian<quint16>(pixels[i], bytes.data() + i * 2);
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes the pictures side by side as a 16-bit PNG into LMV_RENDER_DIR.
void Render(const char *name, int w, int h, const std::vector<Picture> &pictures) {
  const QByteArray folder = qgetenv("LMV_RENDER_DIR");
  if (folder.isEmpty()) return;
  const int n = static_cast<int>(pictures.size());
  FIBITMAP *sheet = FreeImage_AllocateT(FIT_RGB16, w * n, h, 48);
  ASSERT_NE(sheet, nullptr);
  for (int i = 0; i < n; ++i)
    for (int y = 0; y < h; ++y) {
      auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(sheet, h - 1 - y)) + i * w;
      for (int x = 0; x < w; ++x) {
        const uint16_t *px = &pictures[i][(static_cast<size_t>(y) * w + x) * 3];
        line[x] = {px[0], px[1], px[2]};
      }
    }
  EXPECT_TRUE(freeImageSave(FIF_PNG, sheet, QString::fromLocal8Bit(folder) + QLatin1Char('/') +
                                                QLatin1String(name) + QStringLiteral(".png"),
                            0));
  FreeImage_Unload(sheet);
}

class BokehFromLibrary : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
    folders = TextureFolders(dir.path() + QStringLiteral("/data/"), dir.path() + QStringLiteral("/program"));
    for (const QString &folder : folders) ASSERT_TRUE(QDir().mkpath(folder));
  }
  void TearDown() override {
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
    EngineFixture::TearDown();
  }
  // Loads the library as the window does with the program's own content:
  // the shape sliders of both operators mark their slots needed first.
  void load() {
    for (int slot = 68; slot <= 99; ++slot) MP_UI_SetTextureNeeded(slot, 1);
    for (int slot = 660; slot <= 677; ++slot) MP_UI_SetTextureNeeded(slot, 1);
    STextureGroups groups;
    for (bool &present : groups.present) present = true;
    LoadSystemTextureLibrary(folders, groups);
  }
  QTemporaryDir dir;
  QStringList folders;
};

TEST_F(BokehFromLibrary, TheOperatorDefaultsAreTheShippedOnes) {
  for (const char *name : {"Bokeh", "Licht-Bokeh"}) {
    const std::vector<float> defaults = SliderDefaults(QString::fromUtf8(name));
    ASSERT_EQ(defaults.size(), 6u) << name;
    EXPECT_EQ(defaults[0], 0.0f) << name << ": the first shape slot";
  }
}

TEST_F(BokehFromLibrary, BrightPointsBecomeCopiesOfTheLoadedShape) {
  // Two lights far enough apart for their shapes not to meet; the first
  // one is measured.
  const int w = 480, h = 320, cx = 150, cy = 160;
  const Picture lights = Lights(w, h, {{cx, cy}, {360, 120}});
  const struct {
    const char *shape;
    std::vector<uint16_t> pixels;
    bool round;
  } shapes[] = {{"star", BokehShapes::Star(64), false}, {"disc", BokehShapes::Disc(64), true}};
  const struct {
    const char *name;
    Kernel run;
    const char *file;
    int slot;
  } operators[] = {{"Bokeh", MP_calcPixelBokehBlur, "an_Bokeh01.dat", 68},
                   {"Licht-Bokeh", MP_calcPixelBokehLight, "li_bokeh01.dat", 660}};
  std::vector<Picture> rendered{lights};
  for (const auto &op : operators)
    for (const auto &shape : shapes) {
      SCOPED_TRACE(std::string(op.name) + " with a " + shape.shape);
      MP_UI_ReleaseAllTextures();
      MP_InitTextureSlots();
      ASSERT_TRUE(WriteRaw(folders[2] + QLatin1String(op.file), shape.pixels));
      load();
      ASSERT_NE(MP_UI_GetTextureData(op.slot), nullptr);
      ASSERT_EQ(MP_UI_GetTextureWidth(op.slot), 64);
      auto params = DefaultRecord(QString::fromUtf8(op.name));
      Picture in = lights, out(lights.size(), 7);
      ASSERT_EQ(op.run(w, h, in.data(), out.data(), 6, 6, params.get()), MP_SUCCESS);
      rendered.push_back(out);
      const std::vector<double> reach = Reach(out, w, h, cx, cy);
      const double nearest = *std::min_element(reach.begin(), reach.end());
      const double farthest = *std::max_element(reach.begin(), reach.end());
      // The 7 x 7 light spreads into a shape many times its size ...
      EXPECT_GT(nearest, 10.0);
      // ... and the shape is the loaded one: a disc reaches about as far in
      // every direction, a star's arms twice as far as its hollows.
      if (shape.round)
        EXPECT_GT(nearest / farthest, 0.8) << nearest << " .. " << farthest;
      else
        EXPECT_LT(nearest / farthest, 0.7) << nearest << " .. " << farthest;
    }
  Render("bokeh_from_library", w, h, rendered);
}

TEST_F(BokehFromLibrary, WithoutAShapeFileTheOperatorsAreUnavailable) {
  load();
  const Picture lights = Lights(40, 30, {{20, 15}});
  const struct {
    const char *name;
    Kernel run;
  } operators[] = {{"Bokeh", MP_calcPixelBokehBlur}, {"Licht-Bokeh", MP_calcPixelBokehLight}};
  for (const auto &[name, run] : operators) {
    auto params = DefaultRecord(QString::fromUtf8(name));
    Picture in = lights, out(lights.size(), 7);
    EXPECT_EQ(run(40, 30, in.data(), out.data(), 6, 6, params.get()), MP_OUTOFMEMORY) << name;
    EXPECT_EQ(out, Picture(lights.size(), 7)) << name;
  }
}

#ifdef LMV_PROGRAM_DIR
// Built where the build draws the textures (the program's build).
TEST_F(BokehFromLibrary, EveryDrawnApertureTurnsALightIntoItsShape) {
  // The shapes the build draws beside the program, loaded from there as on
  // a fresh installation; each through its operator at the defaults but for
  // "Typ", which picks it.
  folders = TextureFolders(dir.path() + QStringLiteral("/data/"), QStringLiteral(LMV_PROGRAM_DIR));
  load();
  const int side = 200, centre = 100;
  const Picture light = Lights(side, side, {{centre, centre}});
  const struct {
    const char *name;
    Kernel run;
    int first, count;
  } operators[] = {{"Bokeh", MP_calcPixelBokehBlur, 68, 32}, {"Licht-Bokeh", MP_calcPixelBokehLight, 660, 18}};
  std::vector<Picture> rendered;
  for (const auto &op : operators)
    for (int k = 0; k < op.count; ++k) {
      const int slot = op.first + k;
      SCOPED_TRACE(std::string(op.name) + " with the shape of slot " + std::to_string(slot));
      ASSERT_NE(MP_UI_GetTextureData(slot), nullptr);
      EXPECT_LE(MP_UI_GetTextureWidth(slot), MP_BOKEH_MAX_SHAPE);
      EXPECT_LE(MP_UI_GetTextureHeight(slot), MP_UI_GetTextureWidth(slot));
      auto params = DefaultRecord(QString::fromUtf8(op.name));
      params->p[0][0] = static_cast<float>(k) / static_cast<float>(op.count - 1);
      ASSERT_EQ(MP_bokehShapeSlot(params.get(), op.first != 68), slot);
      Picture in = light, out(light.size(), 7);
      ASSERT_EQ(op.run(side, side, in.data(), out.data(), 6, 6, params.get()), MP_SUCCESS);
      rendered.push_back(out);
      // The light spreads into a lit area many times its 7 x 7 pixels (a
      // ring or a cat's eye is no wider than it in every direction, so the
      // area is counted): above a quarter of the way from the background to
      // the brightest pixel outside the light itself.
      const auto green = [&](int x, int y) { return out[(static_cast<size_t>(y) * side + x) * 3 + 1]; };
      const auto core = [&](int x, int y) { return std::abs(x - centre) <= 3 && std::abs(y - centre) <= 3; };
      int peak = 0, background = green(0, 0);
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
          if (!core(x, y)) peak = std::max<int>(peak, green(x, y));
      int lit = 0;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
          if (!core(x, y) && green(x, y) > background + (peak - background) / 4) ++lit;
      EXPECT_GT(peak - background, 300) << "no visible light around the point";
      EXPECT_GT(lit, 4 * 49);
    }
  // A contact sheet of ten columns.
  const QByteArray folder = qgetenv("LMV_RENDER_DIR");
  if (folder.isEmpty()) return;
  const int columns = 10, rows = (static_cast<int>(rendered.size()) + columns - 1) / columns;
  std::vector<Picture> lines;
  for (int r = 0; r < rows; ++r) {
    Picture line(static_cast<size_t>(side) * columns * side * 3, 0);
    for (int c = 0; c < columns && r * columns + c < static_cast<int>(rendered.size()); ++c)
      for (int y = 0; y < side; ++y)
        std::copy_n(&rendered[r * columns + c][static_cast<size_t>(y) * side * 3], side * 3,
                    &line[(static_cast<size_t>(y) * side * columns + c * side) * 3]);
    lines.push_back(std::move(line));
  }
  Picture sheet;
  for (const Picture &line : lines) sheet.insert(sheet.end(), line.begin(), line.end());
  Render("bokeh_drawn_apertures", side * columns, side * rows, {sheet});
}
#endif

}  // namespace
