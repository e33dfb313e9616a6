// The texture generator: every row of the system table drawn at its size,
// the same bytes on every run, files the texture library reads back exactly,
// pictures laid out as the kernels read them, and a contact sheet per
// texture group for looking at.

#include "tools/textures/texture_generator.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

#include "engine/core/slots.h"
#include "engine/filters/smoothcontrast/bokeh.h"
#include "model/texture_library.h"
#include "tests/support/fixtures/full_disk.h"

using namespace TexGen;

namespace {

const STextureRow &Row(const char *fileName) {
  for (const STextureRow &row : SystemTextureTable())
    if (row.fileName == QLatin1String(fileName)) return row;
  ADD_FAILURE() << "no row " << fileName;
  return SystemTextureTable().front();
}

Canvas Render(const STextureRow &row) {
  Canvas canvas(1, 1);
  QString error;
  EXPECT_TRUE(RenderTexture(row, &canvas, &error)) << qPrintable(error);
  return canvas;
}

// The row with another size (drawing at a small size keeps the tests fast).
STextureRow Resized(const STextureRow &row, int width, int height) {
  STextureRow copy = row;
  copy.width = width;
  copy.height = height;
  return copy;
}

// Leaves freed heap blocks of many sizes full of a pattern, so bytes a
// writer takes from fresh memory without setting them differ between runs.
void DirtyTheHeap() {
  static uint8_t pattern = 0x11;
  pattern = uint8_t(pattern * 7 + 3);
  std::vector<void *> blocks;
  for (size_t size = 64; size <= (size_t(8) << 20); size *= 2) {
    void *block = std::malloc(size);
    if (block) std::memset(block, pattern, size);
    blocks.push_back(block);
  }
  for (void *block : blocks) std::free(block);
}

float Mean(const Canvas &c, float Rgb::*channel) {
  double sum = 0.0;
  for (const Rgb &p : c.pixels()) sum += p.*channel;
  return float(sum / double(c.pixels().size()));
}

float Share(const Canvas &c, const std::function<bool(const Rgb &)> &test) {
  size_t n = 0;
  for (const Rgb &p : c.pixels()) n += test(p) ? 1 : 0;
  return float(n) / float(c.pixels().size());
}

}  // namespace

TEST(TextureGenerator, EveryRowOfTheTableHasAFamilyAndStaysInRange) {
  // Drawn at 48 x 40 so all 639 rows take little time; every family must
  // cope with a size other than its slot's without reaching off the canvas.
  ASSERT_EQ(SystemTextureTable().size(), 639u);
  for (const STextureRow &row : SystemTextureTable()) {
    SCOPED_TRACE(row.fileName.toStdString());
    Canvas canvas(1, 1);
    QString error;
    ASSERT_TRUE(RenderTexture(Resized(row, 48, 40), &canvas, &error)) << qPrintable(error);
    EXPECT_EQ(canvas.width(), 48);
    EXPECT_EQ(canvas.height(), 40);
    for (const Rgb &p : canvas.pixels())
      ASSERT_TRUE(std::isfinite(p.r) && std::isfinite(p.g) && std::isfinite(p.b));
    EXPECT_EQ(GeneratedFileName(row), row.fileName.left(row.fileName.size() - 4) + QStringLiteral(".tif"));
    EXPECT_EQ(StoredAt8Bit(row), row.convertTo24Bit);
  }
}

TEST(TextureGenerator, RefusesRowsItCannotDraw) {
  struct Case {
    const char *what;
    STextureRow row;
  };
  const STextureRow paper = Row("2d_paper01.dat");
  const Case cases[] = {
      {"unknown name", {eTEXGROUP_2D, QStringLiteral("zz_unknown01.dat"), 5, 64, 64, 0, true}},
      {"zero width", Resized(paper, 0, 64)},
      {"negative height", Resized(paper, 64, -3)},
      {"too wide", Resized(paper, kMaxTextureSide + 1, 8)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(2, 2);
    QString error;
    EXPECT_FALSE(RenderTexture(c.row, &canvas, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(canvas.width(), 2);  // left as it was
  }
  QString error;
  EXPECT_FALSE(RenderTexture(paper, nullptr, &error));
}

TEST(TextureGenerator, SameBytesOnEveryRunAndOtherBytesForAnotherRow) {
  QTemporaryDir first, second;
  ASSERT_TRUE(first.isValid() && second.isValid());
  const char *names[] = {"2d_linen03.dat", "an_Bokeh07.dat", "li_firework02.dat", "nat_snow.dat", "st_tech04.dat"};
  std::map<QString, QByteArray> seen;
  for (const char *name : names) {
    SCOPED_TRACE(name);
    const STextureRow &row = Row(name);
    QString error;
    ASSERT_TRUE(GenerateTexture(row, first.path(), &error)) << qPrintable(error);
    DirtyTheHeap();
    ASSERT_TRUE(GenerateTexture(row, second.path(), &error)) << qPrintable(error);
    QFile a(QDir(first.path()).filePath(GeneratedFileName(row))), b(QDir(second.path()).filePath(GeneratedFileName(row)));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, b.readAll());
    for (const auto &[other, otherBytes] : seen) EXPECT_NE(bytes, otherBytes) << qPrintable(other);
    seen[QString::fromLatin1(name)] = bytes;
  }
  // Neighbours in a run differ too.
  Canvas a = Render(Row("an_stone01.dat")), b = Render(Row("an_stone02.dat"));
  EXPECT_NE(std::memcmp(a.pixels().data(), b.pixels().data(), a.pixels().size() * sizeof(Rgb)), 0);
}

TEST(TextureGenerator, TheLibraryLoadsTheFilesExactly) {
  // An 8-bit slot and an RGB48 slot: what the loader puts into the slot is
  // the generated picture, value for value.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QStringList folders = {dir.path() + QStringLiteral("/user/"), dir.path() + QStringLiteral("/user2/"),
                               dir.path() + QStringLiteral("/")};
  MP_InitTextureSlots();
  for (const char *name : {"2d_metal03.dat", "an_light05.dat", "2d_puzzle1.dat"}) {
    SCOPED_TRACE(name);
    const STextureRow &row = Row(name);
    QString error;
    ASSERT_TRUE(GenerateTexture(row, dir.path(), &error)) << qPrintable(error);
    EXPECT_EQ(ResolveTextureFile(folders, row.fileName), QDir(dir.path()).filePath(GeneratedFileName(row)));
    MP_UI_SetTextureNeeded(row.slot, 1);
    ASSERT_EQ(LoadTextureFile(folders, row.fileName, row.slot, row.width, row.height, 6, row.tag, row.convertTo24Bit),
              eTEXLOAD_LOADED);
    ASSERT_EQ(MP_UI_GetTextureWidth(row.slot), row.width);
    ASSERT_EQ(MP_UI_GetTextureHeight(row.slot), row.height);
    ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(row.slot), row.convertTo24Bit ? 3 : 6);
    const Canvas canvas = Render(row);
    const void *data = MP_UI_GetTextureData(row.slot);
    size_t wrong = 0;
    for (int y = 0; y < row.height; ++y)
      for (int x = 0; x < row.width; ++x) {
        const Rgb &p = canvas.at(x, y);
        const float want[3] = {p.r, p.g, p.b};
        const size_t i = (size_t(y) * row.width + x) * 3;
        for (int k = 0; k < 3; ++k) {
          const long expected = long(ToSample(want[k], row.convertTo24Bit));
          const long got = row.convertTo24Bit ? static_cast<const uint8_t *>(data)[i + k]
                                              : static_cast<const uint16_t *>(data)[i + k];
          wrong += got != expected ? 1 : 0;
        }
      }
    EXPECT_EQ(wrong, 0u);
    MP_UI_ReleaseTexture(row.slot);
    MP_UI_SetTextureNeeded(row.slot, 0);
  }
}

TEST(TextureGenerator, AFailedWriteLeavesTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const STextureRow &row = Row("gr_grain01.dat");
  QString error;
  EXPECT_FALSE(GenerateTexture(row, dir.path() + QStringLiteral("/missing/folder"), &error));
  EXPECT_FALSE(error.isEmpty());
  // A folder that cannot be written keeps what it holds.
  const QString path = QDir(dir.path()).filePath(GeneratedFileName(row));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const bool written = GenerateTexture(row, dir.path(), &error);
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  if (!written) {
    EXPECT_EQ(old.readAll(), QByteArray("old"));  // (root may write anyway)
  }
}

TEST(TextureGenerator, AFullDiskFailsTheWriteAndKeepsThePreviousFile) {
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  const STextureRow &row = Row("li_glow01.dat");
  const QString name = GeneratedFileName(row);
  const QByteArray previous("previous texture bytes");
  ASSERT_TRUE(disk.put(name, previous));
  disk.fill();
  QString error;
  EXPECT_FALSE(GenerateTexture(row, disk.folder(), &error));
  EXPECT_FALSE(error.isEmpty());
  QFile old(disk.path(name));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), previous);
  EXPECT_EQ(disk.files(), QStringList{name});  // no temporary file left beside it
}

TEST(TextureGenerator, PicturesAreLaidOutAsTheKernelsReadThem) {
  struct Case {
    const char *name;
    std::function<void(const Canvas &)> check;
  };
  const Case cases[] = {
      // Aperture shapes: bright in the middle, black in the corners, and
      // the bokeh mask finds an outline in every row that crosses it.
      {"an_Bokeh01.dat",
       [](const Canvas &c) {
         EXPECT_LE(c.width(), MP_BOKEH_MAX_SHAPE);
         EXPECT_LE(c.height(), c.width());
         EXPECT_GT(c.at(c.width() / 2, c.height() / 2).g, 0.8f);
         EXPECT_EQ(c.at(0, 0).g, 0.0f);
         EXPECT_EQ(c.at(c.width() - 1, c.height() - 1).g, 0.0f);
       }},
      // Dust: white paper with a dark particle in each of the 16 cells.
      {"an_Staub03.dat",
       [](const Canvas &c) {
         const int cell = c.width() / 4;
         for (int k = 0; k < 16; ++k) {
           int dark = 0;
           for (int y = 0; y < cell; ++y)
             for (int x = 0; x < cell; ++x) dark += c.at((k % 4) * cell + x, (k / 4) * cell + y).g * 65535.0f < 65000.0f;
           EXPECT_GT(dark, 20) << "cell " << k;
         }
         EXPECT_GT(Share(c, [](const Rgb &p) { return p.g >= 65000.0f / 65535.0f; }), 0.9f);
       }},
      // Cubes: band z holds a cube 2 (2z + 1) texels across at its left,
      // transparent (red 0) beyond it and in its corners.
      {"2d_cubes.dat",
       [](const Canvas &c) {
         for (int z = 1; z <= 8; ++z) {
           const int side = 2 * (2 * z + 1), top = (z - 1) * 64;
           EXPECT_GT(c.at(side / 2, top + side / 2).r, 0.0f) << "band " << z;
           EXPECT_EQ(c.at(0, top).r, 0.0f) << "band " << z;
           EXPECT_EQ(c.at(side + 1, top + side / 2).r, 0.0f) << "band " << z;
         }
       }},
      // Snow: size class s keeps out of a border of 3s texels; the mask
      // column is lit.
      {"nat_snow.dat",
       [](const Canvas &c) {
         for (int s = 0; s < 10; ++s) {
           const int b = std::min(3 * s, 31);
           float inside = 0.0f, border = 0.0f;
           for (int k = 0; k < 8; ++k)
             for (int y = 0; y < 64; ++y)
               for (int x = 0; x < 64; ++x) {
                 const float g = c.at(k * 64 + x, s * 64 + y).g;
                 (x < b || x >= 64 - b || y < b || y >= 64 - b ? border : inside) += g;
               }
           EXPECT_GT(inside, 0.0f) << "class " << s;
           EXPECT_EQ(border, 0.0f) << "class " << s;
           EXPECT_GT(c.at(8 * 64 + 32, s * 64 + 32).g, 0.3f) << "mask " << s;
         }
       }},
      // Light textures: black where there is no light, some light.
      {"li_laser03.dat",
       [](const Canvas &c) {
         EXPECT_GT(Share(c, [](const Rgb &p) { return p.r + p.g + p.b == 0.0f; }), 0.3f);
         EXPECT_GT(Share(c, [](const Rgb &p) { return p.r + p.g + p.b > 1.5f; }), 0.001f);
       }},
      {"li_window02.dat",
       [](const Canvas &c) {
         EXPECT_EQ(c.at(0, 0).g, 0.0f);
         EXPECT_GT(Share(c, [](const Rgb &p) { return p.g > 0.5f; }), 0.1f);
       }},
      // Film frame: the picture shows (white) in the middle, the edge darkens.
      {"an_frame02.dat",
       [](const Canvas &c) {
         EXPECT_GT(c.at(c.width() / 2, c.height() / 2).r, 0.95f);
         EXPECT_LT(c.at(2, 2).r, 0.5f);
       }},
      // Normal maps lie around 0.5 in red and blue.
      {"2d_metal01.dat",
       [](const Canvas &c) {
         EXPECT_NEAR(Mean(c, &Rgb::r), 0.5f, 0.03f);
         EXPECT_NEAR(Mean(c, &Rgb::b), 0.5f, 0.03f);
       }},
      {"2d_wave02.dat",
       [](const Canvas &c) {
         EXPECT_NEAR(Mean(c, &Rgb::r), 0.5f, 0.03f);
         EXPECT_NEAR(Mean(c, &Rgb::b), 0.5f, 0.03f);
       }},
      // Grain and brush tips: strongest in the middle, nothing at the corner.
      {"gr_grain07.dat",
       [](const Canvas &c) {
         EXPECT_GT(c.at(32, 32).g, 0.5f);
         EXPECT_LT(c.at(0, 0).g, 0.02f);
       }},
      {"2d_pbrush01.dat",
       [](const Canvas &c) {
         EXPECT_GT(c.at(32, 32).g * 65535.0f, 1024.0f);
         EXPECT_LT(c.at(0, 0).g * 255.0f, 4.0f);
       }},
      // Fog density varies over the texture.
      {"nat_fog01.dat",
       [](const Canvas &c) {
         EXPECT_GT(Share(c, [](const Rgb &p) { return p.g > 0.6f; }), 0.05f);
         EXPECT_GT(Share(c, [](const Rgb &p) { return p.g < 0.2f; }), 0.05f);
       }},
      // Micro structures: detail around middle grey.
      {"st_land03.dat", [](const Canvas &c) { EXPECT_NEAR(Mean(c, &Rgb::g), 0.5f, 0.1f); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.check(Render(Row(c.name)));
  }
}

TEST(TextureGenerator, EveryApertureMakesABokehMask) {
  // The bokeh kernel's shape mask: an outline found in the middle row of
  // every shape, for both runs.
  for (const STextureRow &row : SystemTextureTable()) {
    if (!row.fileName.startsWith(QStringLiteral("an_Bokeh")) && !row.fileName.startsWith(QStringLiteral("li_bokeh")))
      continue;
    SCOPED_TRACE(row.fileName.toStdString());
    const Canvas c = Render(row);
    const int tw = c.width(), th = c.height();
    std::vector<unsigned short> turned(size_t(tw) * th * 3);
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tw; ++x)
        for (int k = 0; k < 3; ++k) {
          const Rgb &p = c.at(tw - 1 - x, th - 1 - y);
          turned[(size_t(y) * tw + x) * 3 + k] = static_cast<unsigned short>(ToSample(p.g, false));
        }
    std::vector<uint8_t> mask(size_t(tw) * (th + 2), 0xEE);
    MP_calcBokehShapeMask(turned.data(), mask.data(), tw, th);
    const uint8_t first = mask[size_t(tw) * th + th / 2], last = mask[size_t(tw) * (th + 1) + th / 2];
    EXPECT_LT(first, tw / 2);
    EXPECT_GT(last, tw / 2);
  }
}

TEST(TextureGenerator, ContactSheetPerGroup) {
  // One sheet per texture group with every picture of it as a thumbnail,
  // written to $LMV_RENDER_DIR when set (drawn at the slots' own sizes
  // then), else to a temporary folder (drawn small).
  const QByteArray target = qgetenv("LMV_RENDER_DIR");
  QTemporaryDir temporary;
  const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
  ASSERT_TRUE(QDir().mkpath(folder));
  const bool full = !target.isEmpty();
  struct Sheet {
    const char *name;
    std::vector<const STextureRow *> rows;
  };
  std::map<QString, std::vector<const STextureRow *>> groups;
  for (const STextureRow &row : SystemTextureTable()) {
    QString base = row.fileName.left(row.fileName.size() - 4);
    while (!base.isEmpty() && base.back().isDigit()) base.chop(1);
    if (base.endsWith(QLatin1Char('_')) && base.count(QLatin1Char('_')) > 1) base.chop(1);
    groups[base].push_back(&row);
  }
  constexpr int kThumb = 128, kColumns = 8;
  for (const auto &[name, rows] : groups) {
    SCOPED_TRACE(name.toStdString());
    const int count = int(rows.size());
    QImage sheet(kColumns * (kThumb + 4), ((count + kColumns - 1) / kColumns) * (kThumb + 18), QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (int i = 0; i < count; ++i) {
      const STextureRow &row = *rows[size_t(i)];
      const Canvas c = Render(full ? row : Resized(row, std::min(row.width, 96), std::min(row.height, 96)));
      QImage picture(c.width(), c.height(), QImage::Format_RGB32);
      for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
          const Rgb &p = c.at(x, y);
          picture.setPixel(x, y, qRgb(int(Clamp01(p.r) * 255.0f), int(Clamp01(p.g) * 255.0f), int(Clamp01(p.b) * 255.0f)));
        }
      const QImage thumb = picture.scaled(kThumb, kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      const int x = (i % kColumns) * (kThumb + 4) + 2, y = (i / kColumns) * (kThumb + 18) + 2;
      painter.drawImage(x, y, thumb);
      painter.drawText(x, y + kThumb + 13, row.fileName);
    }
    painter.end();
    const QString path = QDir(folder).filePath(QStringLiteral("textures_%1.png").arg(name));
    ASSERT_TRUE(sheet.save(path));
    EXPECT_FALSE(QImage(path).isNull());
  }
  EXPECT_GE(groups.size(), 40u);
}
