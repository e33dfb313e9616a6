// The quay at golden hour as a camera writes it (tools/scenes/quay.py: five
// JPEGs with EXIF at -2 .. +2 EV, a walker 65 pixels wide stepping 125 at
// 3000 x 2000, and the same bracket without them), taken through the real
// main window the way a photographer takes it: the series loaded from its
// files, "Edit exposure series", Deghosting ticked and its question
// answered, the result saved as OpenEXR at once, then as Radiance, 32-bit
// TIFF and Portable Floatmap, then tone-mapped as 16-bit TIFF and JPEG.
// Every 32-bit file holds the master's walker whole against their true light
// and no copy, and the tone-mapped saves hold no copy against the same saves
// of the walker-free bracket. Without Deghosting the walker moves no still
// region of the 32-bit file.
//
// The still bracket (the walker-free frames as the series) gives the same
// tone-mapped picture with Deghosting on and off, and after "Optimise
// automatically", at 1200 x 800 and 3000 x 2000, from frames as they are and
// through a camera's picture styles (contrast, shoulder, toe, a curve per
// channel, smooth curves drawn from a seed).
//
// A skier crossing bright, partly clipped snow (tools/scenes/snow.py), the
// skier removed by the deghosting: the rest of the tone-mapped save is the
// skier-free bracket's, from frames as they are and through a camera's
// picture styles.
//
// A white van crossing dark asphalt at dusk under two clipped street lamps
// (tools/scenes/dusk.py, five frames at -4 .. +4 EV): the same.
//
// The scenes are rendered by the scripts for the build (about a minute each,
// once); LMV_QUAY_SCENE, LMV_SNOW_SCENE and LMV_DUSK_SCENE name folders
// rendered before (any of the script's sizes, 6000 x 4000 for a run by
// hand), and LMV_QUAY_OUT a folder that keeps the saved files for the
// scripts' measure.py, still.py and outside.py.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLockFile>
#include <QtCore/QProcess>
#include <QtTest/QTest>


#include <FreeImage.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "model/exposure_series.h"
#include "model/result_writer.h"
#include "modules/raw/raw_development_window.h"
#include "kit/push_buttons.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/deghost_road_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::RunRecordingModals;
using MainWindowTest::SavedPicture;

constexpr double kLuma[3] = {0.2126, 0.7152, 0.0722};
// The script's measuring places at 6000 x 4000: the deck behind the walker
// and a strip of the walker's rows far right of them.
constexpr int kFullWidth = 6000;
constexpr int kDeck[4] = {4000, 2700, 5000, 3200};
constexpr int kStripX[2] = {4400, 5400};

// What the script says of its scene: its size, each region's true light and
// the walker's box in every frame.
struct QuayTruth {
  int width = 0, height = 0;
  double deck = 0.0;
  struct Mover {
    int box[4];
    int cx;
    double light, background;
  };
  std::vector<Mover> movers;
  // The still regions: name, true light and box.
  struct Region {
    std::string name;
    double light;
    int box[4];
  };
  std::vector<Region> regions;

  bool read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    width = o[QStringLiteral("size")].toArray()[0].toInt();
    height = o[QStringLiteral("size")].toArray()[1].toInt();
    deck = o[QStringLiteral("regions")].toObject()[QStringLiteral("deck")].toDouble();
    const QJsonObject boxes = o[QStringLiteral("boxes")].toObject();
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
      Region region{it.key().toStdString(), o[QStringLiteral("regions")].toObject()[it.key()].toDouble(), {}};
      const QJsonArray box = it.value().toArray();
      for (int k = 0; k < 4; ++k) region.box[k] = box[k].toInt();
      regions.push_back(region);
    }
    for (const QJsonValue &v : o[QStringLiteral("movers")].toArray()) {
      const QJsonObject m = v.toObject();
      Mover mover{};
      const QJsonArray box = m[QStringLiteral("box")].toArray();
      for (int k = 0; k < 4; ++k) mover.box[k] = box[k].toInt();
      mover.cx = m[QStringLiteral("cx")].toInt();
      mover.light = m[QStringLiteral("mover_Y")].toDouble();
      mover.background = m[QStringLiteral("background_Y")].toDouble();
      movers.push_back(mover);
    }
    return width > 0 && height > 0 && deck > 0.0 && movers.size() == 5;
  }
  int scale() const { return kFullWidth / width; }
};

// The mean luminance of a box given at 6000 x 4000, as linear light: the
// 32-bit files as they are, the others through the sRGB curve.
double BoxLight(const SavedPicture &p, const int box[4], int scale) {
  FIBITMAP *b = p.bitmap;
  const FREE_IMAGE_TYPE type = FreeImage_GetImageType(b);
  const unsigned bytes = FreeImage_GetBPP(b) / 8;
  const auto decode = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  double sum = 0.0;
  long n = 0;
  for (int y = box[1] / scale; y < box[3] / scale; ++y) {
    const BYTE *line = FreeImage_GetScanLine(b, p.height - 1 - y);
    for (int x = box[0] / scale; x < box[2] / scale; ++x, ++n) {
      double rgb[3];
      if (type == FIT_RGBF) {
        const auto *q = reinterpret_cast<const FIRGBF *>(line) + x;
        rgb[0] = q->red, rgb[1] = q->green, rgb[2] = q->blue;
      } else if (type == FIT_RGB16) {
        const auto *q = reinterpret_cast<const FIRGB16 *>(line) + x;
        rgb[0] = decode(q->red / 65535.0), rgb[1] = decode(q->green / 65535.0), rgb[2] = decode(q->blue / 65535.0);
      } else {
        const BYTE *q = line + x * bytes;
        rgb[0] = decode(q[FI_RGBA_RED] / 255.0), rgb[1] = decode(q[FI_RGBA_GREEN] / 255.0),
        rgb[2] = decode(q[FI_RGBA_BLUE] / 255.0);
      }
      sum += rgb[0] * kLuma[0] + rgb[1] * kLuma[1] + rgb[2] * kLuma[2];
    }
  }
  return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

constexpr int kMaster = 1;  // the -1 EV frame

// A 32-bit save: the master's share of the walker's true excess over the
// deck, and each frame's copy as a share of the master's excess.
struct Light {
  double master = 0.0;
  std::vector<double> copies;
};

Light MeasureLight(const SavedPicture &p, const QuayTruth &truth) {
  const double k = truth.deck / BoxLight(p, kDeck, truth.scale());
  std::vector<double> excess;
  for (const QuayTruth::Mover &m : truth.movers) excess.push_back(k * BoxLight(p, m.box, truth.scale()) - m.background);
  Light l;
  const QuayTruth::Mover &master = truth.movers[kMaster];
  l.master = excess[kMaster] / (master.light - master.background);
  for (double e : excess) l.copies.push_back(e / excess[kMaster]);
  return l;
}

// A tone-mapped save against the same save of the walker-free bracket: each
// copy's excess as a share of the master's, the free save scaled by a strip
// of the same rows far right of the walker.
std::vector<double> MeasureCopies(const SavedPicture &p, const SavedPicture &free, const QuayTruth &truth) {
  std::vector<double> excess;
  for (const QuayTruth::Mover &m : truth.movers) {
    const int strip[4] = {kStripX[0], m.box[1], kStripX[1], m.box[3]};
    const double r = BoxLight(p, strip, truth.scale()) / BoxLight(free, strip, truth.scale());
    excess.push_back(BoxLight(p, m.box, truth.scale()) - r * BoxLight(free, m.box, truth.scale()));
  }
  std::vector<double> copies;
  for (double e : excess) copies.push_back(e / excess[kMaster]);
  return copies;
}

std::string Figures(const std::vector<double> &copies, const QuayTruth &truth) {
  std::string s;
  for (size_t k = 0; k < copies.size(); ++k)
    if (k != kMaster) {
      char text[64];
      std::snprintf(text, sizeof text, "%sx %d: %.1f %%", s.empty() ? "" : ", ", truth.movers[k].cx,
                    100.0 * copies[k]);
      s += text;
    }
  return s;
}

// A saved picture at the size it was saved: the alignment may have cut a
// pixel or two off the bracket, and the script's places stay where they
// are.
std::unique_ptr<SavedPicture> Saved(const QString &path, const QuayTruth &truth) {
  auto p = std::make_unique<SavedPicture>(path, truth.width, truth.height);
  if (p->bitmap != nullptr) {
    p->width = static_cast<int>(FreeImage_GetWidth(p->bitmap));
    p->height = static_cast<int>(FreeImage_GetHeight(p->bitmap));
  }
  return p;
}

bool NearlyTheSceneSize(const SavedPicture &p, const QuayTruth &truth) {
  return p.bitmap != nullptr && std::abs(p.width - truth.width) <= 8 && std::abs(p.height - truth.height) <= 8;
}

// The deck round the master's walker in levels of 255 (the mean of the
// channels as saved): the rows of the jacket's box, a sixth of the width to
// either side, without the walker's boxes in any frame.
double DeckRoundTheMaster(const SavedPicture &p, const QuayTruth &truth) {
  const int scale = truth.scale();
  const QuayTruth::Mover &master = truth.movers[kMaster];
  const auto read = p.levels();
  double sum = 0.0;
  long n = 0;
  for (int y = master.box[1] / scale; y < master.box[3] / scale; ++y)
    for (int x = std::max(0, (master.cx - kFullWidth / 6) / scale);
         x < std::min(p.width, (master.cx + kFullWidth / 6) / scale); ++x) {
      bool walker = false;
      for (const QuayTruth::Mover &m : truth.movers) walker = walker || std::abs(x * scale - m.cx) < 90;
      if (walker) continue;
      sum += read(x, y);
      ++n;
    }
  return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

// A scene rendered once for the build beside the test program (the tests
// of a run share it; a second waits for the first): the script writes into
// a folder of its own, which takes the scene's name only once complete, so
// a render cut short is never taken for the scene. `scene` names the script
// (quay, snow) and its truth file (quay_truth.json, snow_truth.json);
// `size` is one of the script's sizes; with `cameraCurve` the frames go
// through that picture style of the script (contrast, shoulder, toe,
// channels, random:N); with `cameraJpeg` the JPEGs are written 4:2:0 at
// quality 88 as cameras write them, else 4:4:4 at 95.
QString RenderedScene(const QString &scene, const QString &size, const QString &cameraCurve, bool cameraJpeg,
                      QString *failure) {
  QString style = cameraCurve;
  style.replace(QLatin1Char(':'), QLatin1Char('_'));
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/scenes/") + scene +
                         QStringLiteral("_") + size +
                         (cameraCurve.isEmpty() ? QString() : QStringLiteral("_camera_") + style) +
                         (cameraJpeg ? QStringLiteral("_420q88") : QString());
  QDir().mkpath(QFileInfo(folder).path());
  QLockFile lock(folder + QStringLiteral(".lock"));
  lock.setStaleLockTime(0);
  if (!lock.tryLock(900000)) {
    *failure = QStringLiteral("the scene's lock was not had");
    return QString();
  }
  if (QFile::exists(folder + QStringLiteral("/") + scene + QStringLiteral("_truth.json"))) return folder;
  const QString staged = folder + QStringLiteral(".rendering");
  QDir(staged).removeRecursively();
  QProcess render;
  const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                            : QStringLiteral("python3");
  QStringList arguments = {QStringLiteral(LMV_SOURCE_DIR "/tools/scenes/") + scene + QStringLiteral(".py"), size,
                           staged};
  if (!cameraCurve.isEmpty()) arguments << QStringLiteral("--camera-curve") << cameraCurve;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("JPEG_SUBSAMPLING"), cameraJpeg ? QStringLiteral("2") : QStringLiteral("0"));
  environment.insert(QStringLiteral("JPEG_QUALITY"), cameraJpeg ? QStringLiteral("88") : QStringLiteral("95"));
  render.setProcessEnvironment(environment);
  render.start(python, arguments);
  if (!render.waitForFinished(600000) || render.exitCode() != 0) {
    *failure = QStringLiteral("the scene was not rendered: ") + QString::fromLocal8Bit(render.readAllStandardError());
    return QString();
  }
  if (!QDir().rename(staged, folder)) {
    *failure = QStringLiteral("the rendered scene could not be put in place");
    return QString();
  }
  return folder;
}

// A tone-mapped save as its encoded values in levels of 255, channel by
// channel, rows top first.
struct Channels {
  int width = 0, height = 0;
  std::vector<double> values;  // R, G and B of every pixel
  explicit Channels(const SavedPicture &p) : width(p.width), height(p.height) {
    FIBITMAP *b = p.bitmap;
    const bool wide = FreeImage_GetImageType(b) == FIT_RGB16;
    const unsigned bytes = FreeImage_GetBPP(b) / 8;
    values.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
      const BYTE *line = FreeImage_GetScanLine(b, height - 1 - y);
      for (int x = 0; x < width; ++x) {
        double *rgb = values.data() + 3 * (static_cast<size_t>(y) * width + x);
        if (wide) {
          const auto *q = reinterpret_cast<const FIRGB16 *>(line) + x;
          rgb[0] = q->red / 257.0, rgb[1] = q->green / 257.0, rgb[2] = q->blue / 257.0;
        } else {
          const BYTE *q = line + x * bytes;
          rgb[0] = q[FI_RGBA_RED], rgb[1] = q[FI_RGBA_GREEN], rgb[2] = q[FI_RGBA_BLUE];
        }
      }
    }
  }
  const double *at(int x, int y) const { return values.data() + 3 * (static_cast<size_t>(y) * width + x); }
};

// The same as the luma of the encoded values (0.2126, 0.7152, 0.0722).
struct Luma {
  int width = 0, height = 0;
  std::vector<double> values;
  explicit Luma(const SavedPicture &p) : Luma(Channels(p)) {}
  explicit Luma(const Channels &c) : width(c.width), height(c.height), values(static_cast<size_t>(width) * height) {
    for (size_t i = 0; i < values.size(); ++i) {
      const double *rgb = c.values.data() + 3 * i;
      values[i] = rgb[0] * kLuma[0] + rgb[1] * kLuma[1] + rgb[2] * kLuma[2];
    }
  }
  double at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

// What lies round a removed mover against the same save of the mover-free
// bracket, as outside.py compares them: the luma in 16 x 16 cells (a cell
// counts when four fifths of it lie more than `margin` pixels at 6000 x 4000
// from every box of the mover), the mean over those pixels, the share of
// the cells more than a level off and the worst cell.
struct Outside {
  double mean = 0.0, beyond = 0.0, worst = 0.0;
  int cells = 0;
  bool passes() const { return std::fabs(mean) <= 1.0 && beyond <= 0.2 && std::fabs(worst) <= 3.0; }
  std::string describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "mean %+.2f levels; %d cells: %.0f %% beyond 1 level, worst %+.2f", mean, cells,
                  100.0 * beyond, worst);
    return text;
  }
};

Outside CompareOutside(const SavedPicture &onPicture, const SavedPicture &freePicture, const QuayTruth &truth,
                       double margin = 500.0) {
  const Luma on(onPicture), free(freePicture);
  const int w = std::min(on.width, free.width), h = std::min(on.height, free.height);
  const double s = static_cast<double>(truth.width) / kFullWidth;
  std::vector<char> keep(static_cast<size_t>(w) * h, 1);
  for (const QuayTruth::Mover &m : truth.movers) {
    const int x0 = std::max(0, static_cast<int>((m.box[0] - margin) * s)),
              x1 = std::min(w, std::max(0, static_cast<int>((m.box[2] + margin) * s) + 1));
    const int y0 = std::max(0, static_cast<int>((m.box[1] - margin) * s)),
              y1 = std::min(h, std::max(0, static_cast<int>((m.box[3] + margin) * s) + 1));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) keep[static_cast<size_t>(y) * w + x] = 0;
  }
  Outside o;
  double sum = 0.0;
  long n = 0, beyond = 0;
  constexpr int kCells = 16;
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i) {
      double cellSum = 0.0;
      long kept = 0, all = 0;
      for (int y = j * h / kCells; y < (j + 1) * h / kCells; ++y)
        for (int x = i * w / kCells; x < (i + 1) * w / kCells; ++x, ++all)
          if (keep[static_cast<size_t>(y) * w + x]) {
            const double d = on.at(x, y) - free.at(x, y);
            cellSum += d, ++kept;
            sum += d, ++n;
          }
      if (all == 0 || kept < 0.8 * static_cast<double>(all)) continue;
      const double mean = cellSum / static_cast<double>(kept);
      ++o.cells;
      beyond += std::fabs(mean) > 1.0;
      if (std::fabs(mean) > std::fabs(o.worst)) o.worst = mean;
    }
  o.mean = n > 0 ? sum / static_cast<double>(n) : 0.0;
  o.beyond = o.cells > 0 ? static_cast<double>(beyond) / o.cells : 0.0;
  return o;
}

// The area round a removed mover's path against the same save of the
// mover-free bracket, as patch.py compares them: R, G and B apart (a fill of
// the right light and the wrong colour passes every luma measure), in square
// cells of 100 px at 6000 x 4000 inside the hull of the mover's boxes grown
// by `pad`, the master's own figure left out (the box where the two saves
// differ most, grown by 60 px sideways and 330 px up and down, as a figure
// reaches past its box); a cell counts when four fifths of it lie in the
// area. Per channel the mean over the area and the worst cell.
struct PathPatch {
  double mean[3] = {}, worst[3] = {};
  int cells = 0;
  bool passes() const {
    for (int c = 0; c < 3; ++c)
      if (std::fabs(mean[c]) > 1.5 || std::fabs(worst[c]) > 3.0) return false;
    return cells > 0;
  }
  std::string describe() const {
    char text[200];
    std::snprintf(text, sizeof text, "%d cells: R mean %+.2f, worst %+.2f; G mean %+.2f, worst %+.2f; B mean %+.2f, worst %+.2f",
                  cells, mean[0], worst[0], mean[1], worst[1], mean[2], worst[2]);
    return text;
  }
};

PathPatch ComparePath(const SavedPicture &onPicture, const SavedPicture &freePicture, const QuayTruth &truth,
                      double pad = 200.0) {
  const Channels on(onPicture), free(freePicture);
  const int w = std::min(on.width, free.width), h = std::min(on.height, free.height);
  const double s = static_cast<double>(truth.width) / kFullWidth;
  struct Rows {
    int y0, y1, x0, x1;
  };
  const auto pixels = [&](const int box[4], double grow) {
    return Rows{std::max(0, static_cast<int>((box[1] - grow) * s)), std::min(h, static_cast<int>((box[3] + grow) * s) + 1),
                std::max(0, static_cast<int>((box[0] - grow) * s)), std::min(w, static_cast<int>((box[2] + grow) * s) + 1)};
  };
  const auto lumaOff = [&](int x, int y) {
    const double *a = on.at(x, y), *b = free.at(x, y);
    return std::fabs((a[0] - b[0]) * kLuma[0] + (a[1] - b[1]) * kLuma[1] + (a[2] - b[2]) * kLuma[2]);
  };
  PathPatch patch;
  if (truth.movers.empty()) return patch;
  // The master: the position where the saves differ most.
  const QuayTruth::Mover *master = nullptr;
  double most = -1.0;
  for (const QuayTruth::Mover &m : truth.movers) {
    const Rows r = pixels(m.box, 0.0);
    double sum = 0.0;
    long n = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) sum += lumaOff(x, y), ++n;
    const double off = n > 0 ? sum / static_cast<double>(n) : 0.0;
    if (off > most) most = off, master = &m;
  }
  int hull[4] = {truth.movers[0].box[0], truth.movers[0].box[1], truth.movers[0].box[2], truth.movers[0].box[3]};
  for (const QuayTruth::Mover &m : truth.movers) {
    hull[0] = std::min(hull[0], m.box[0]), hull[1] = std::min(hull[1], m.box[1]);
    hull[2] = std::max(hull[2], m.box[2]), hull[3] = std::max(hull[3], m.box[3]);
  }
  const Rows area = pixels(hull, pad);
  const int figure[4] = {master->box[0] - 30, master->box[1] - 300, master->box[2] + 30, master->box[3] + 300};
  const Rows left = pixels(figure, 30.0);
  const auto inArea = [&](int x, int y) {
    return y >= area.y0 && y < area.y1 && x >= area.x0 && x < area.x1 &&
           !(y >= left.y0 && y < left.y1 && x >= left.x0 && x < left.x1);
  };
  double sum[3] = {};
  long n = 0;
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x)
      if (inArea(x, y)) {
        const double *a = on.at(x, y), *b = free.at(x, y);
        for (int c = 0; c < 3; ++c) sum[c] += a[c] - b[c];
        ++n;
      }
  for (int c = 0; c < 3; ++c) patch.mean[c] = n > 0 ? sum[c] / static_cast<double>(n) : 0.0;
  const int side = std::max(4, static_cast<int>(std::lround(100.0 * s)));
  for (int cy = area.y0; cy + side <= area.y1; cy += side)
    for (int cx = area.x0; cx + side <= area.x1; cx += side) {
      double cell[3] = {};
      long kept = 0;
      for (int y = cy; y < cy + side; ++y)
        for (int x = cx; x < cx + side; ++x)
          if (inArea(x, y)) {
            const double *a = on.at(x, y), *b = free.at(x, y);
            for (int c = 0; c < 3; ++c) cell[c] += a[c] - b[c];
            ++kept;
          }
      if (kept < 0.8 * side * side) continue;
      ++patch.cells;
      for (int c = 0; c < 3; ++c) {
        const double mean = cell[c] / static_cast<double>(kept);
        if (std::fabs(mean) > std::fabs(patch.worst[c])) patch.worst[c] = mean;
      }
    }
  return patch;
}

class QuayScene : public MainWindowTest::DeghostRoad {
 protected:
  void SetUp() override {
    DeghostRoad::SetUp();
    keptPreviewMode = options()->previewMode.load();
    SetImageFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &selected,
                              bool) { return SImageFileChoice{files, selected}; });
    folder = qEnvironmentVariable(sceneVariable);
    if (folder.isEmpty()) {
      QString failure;
      folder = RenderedScene(scene, sceneSize, cameraCurve, cameraJpeg, &failure);
      ASSERT_FALSE(folder.isEmpty()) << failure.toStdString();
    }
    ASSERT_TRUE(truth.read(folder + QStringLiteral("/") + scene + QStringLiteral("_truth.json")))
        << folder.toStdString();
    out = qEnvironmentVariable("LMV_QUAY_OUT");
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    options()->previewMode = keptPreviewMode;
    ProjectTest::QuietLoadingOptions(window.get());
    DeghostRoad::TearDown();
  }

  // Every question answered "Ja", the loading options confirmed as they
  // come.
  void Answering(const std::function<void()> &call) {
    HDRRAWDevelopmentWindow *loading = window->m_pRAWDevelopmentWindow;
    RunRecordingModals(call, [&](QWidget *dialog) {
      if (dialog == loading) {
        loading->m_pContinueButton->click();
        return;
      }
      MainWindowTest::ClickButton(QStringLiteral("Ja"))(dialog);
    });
  }

  // "Load exposure series" with the bracket's five JPEGs, then "Edit
  // exposure series".
  void Open(const QString &prefix) {
    files.clear();
    for (int k = 1; k <= 5; ++k) files << folder + QStringLiteral("/%1_%2.jpg").arg(prefix).arg(k);
    window->m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->setChecked(true);
    Answering([&] { window->loadExposureLatitudeFromAction(); });
    QTest::qWait(20);
    ASSERT_NE(window->m_pCurrentSeries, nullptr);
    ASSERT_EQ(window->m_pCurrentSeries->Exposures.size(), files.size());
    backToTheMerge();
  }
  void Deghosting(bool on) {
    Answering([&] {
      panel->m_pDeGhostGroupBox->setChecked(on);
      emit panel->m_pDeGhostGroupBox->clicked(on);
    });
  }
  QString Save(const QString &name) {
    const QString path = scratch(name);
    SetResultFileDialog([path](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return path;
    });
    Answering([&] { window->saveResultImage(); });
    SetResultFileDialog(nullptr);
    const QString written = ResultPathOnDisk(path);
    if (!out.isEmpty()) {
      const QString kept = out + QStringLiteral("/") + QFileInfo(written).fileName();
      QFile::remove(kept);
      QFile::copy(written, kept);
    }
    return written;
  }
  void ToneMapped() {
    Answering([&] { window->postProcessing(); });
    QTest::qWait(20);
  }

  // The mover-free bracket `freePrefix` and the mover's bracket
  // `moverPrefix` with Deghosting, each tone-mapped and saved as a 16-bit
  // TIFF without the preview mode's question: the paths of the free save and
  // of the deghosted one ("<scene>_free_tone_mapped.tiff",
  // "<scene>_tone_mapped.tiff").
  std::pair<QString, QString> FreeAndDeghosted(const QString &freePrefix, const QString &moverPrefix) {
    QCheckBox *noQuestion = g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox;
    const bool keptNoQuestion = noQuestion->isChecked();
    noQuestion->setChecked(true);
    Open(freePrefix);
    ToneMapped();
    const QString freePath = Save(scene + QStringLiteral("_free_tone_mapped.tiff"));
    Open(moverPrefix);
    Deghosting(true);
    ToneMapped();
    const QString onPath = Save(scene + QStringLiteral("_tone_mapped.tiff"));
    noQuestion->setChecked(keptNoQuestion);
    return {freePath, onPath};
  }

  void Check(bool previewMode) {
    options()->previewMode = previewMode;
    QCheckBox *noQuestion = g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox;
    const bool keptNoQuestion = noQuestion->isChecked();
    noQuestion->setChecked(true);
    const QString mode = previewMode ? QStringLiteral("preview_") : QString();
    const int w = truth.width, h = truth.height;

    Open(QStringLiteral("QFREE"));
    ToneMapped();
    const QString freeToneMapped = Save(mode + QStringLiteral("free_tone_mapped.tiff"));
    const QString freeJpeg = Save(mode + QStringLiteral("free_tone_mapped.jpg"));

    Open(QStringLiteral("QUAY"));
    Deghosting(true);
    QStringList light = {QStringLiteral("first.exr")};
    if (!previewMode) light << QStringLiteral("first.hdr") << QStringLiteral("first.tif32") << QStringLiteral("first.pfm");
    for (QString &name : light) name = Save(mode + name);
    ToneMapped();
    const QString toneMapped = Save(mode + QStringLiteral("tone_mapped.tiff"));
    const QString jpeg = Save(mode + QStringLiteral("tone_mapped.jpg"));
    backToTheMerge();
    light << Save(mode + QStringLiteral("last.exr"));
    noQuestion->setChecked(keptNoQuestion);

    for (const QString &path : light) {
      const std::unique_ptr<SavedPicture> saved = Saved(path, truth);
      const SavedPicture &p = *saved;
      ASSERT_TRUE(NearlyTheSceneSize(p, truth)) << path.toStdString();
      EXPECT_EQ(FreeImage_GetImageType(p.bitmap), FIT_RGBF) << path.toStdString();
      const Light l = MeasureLight(p, truth);
      const std::string name = QFileInfo(path).fileName().toStdString();
      std::printf("quay %d x %d, %s: master %.3f of the walker's true excess, copies %s\n", w, h, name.c_str(),
                  l.master, Figures(l.copies, truth).c_str());
      SCOPED_TRACE(name);
      // The merge reads a picture style's frames with a fixed response, which
      // scales the master's own light with a curve: the copies are judged
      // as shares of the master there, the master itself on frames the
      // response reads rightly.
      if (cameraCurve.isEmpty() || cameraCurve == QStringLiteral("contrast")) {
        EXPECT_GE(l.master, 0.8);
      }
      for (size_t k = 0; k < l.copies.size(); ++k)
        if (k != kMaster) {
          EXPECT_LE(std::fabs(l.copies[k]), 0.05) << "x " << truth.movers[k].cx;
        }
    }
    const struct {
      QString saved, free;
    } pairs[] = {{toneMapped, freeToneMapped}, {jpeg, freeJpeg}};
    for (const auto &pair : pairs) {
      const std::unique_ptr<SavedPicture> saved = Saved(pair.saved, truth), freeSaved = Saved(pair.free, truth);
      const SavedPicture &p = *saved, &free = *freeSaved;
      ASSERT_TRUE(NearlyTheSceneSize(p, truth) && NearlyTheSceneSize(free, truth)) << pair.saved.toStdString();
      const std::vector<double> copies = MeasureCopies(p, free, truth);
      const double deck = DeckRoundTheMaster(p, truth) - DeckRoundTheMaster(free, truth);
      const std::string name = QFileInfo(pair.saved).fileName().toStdString();
      std::printf("quay %d x %d, %s: copies %s; the deck round the master %+.2f levels from the walker-free save\n",
                  w, h, name.c_str(), Figures(copies, truth).c_str(), deck);
      SCOPED_TRACE(name);
      EXPECT_LE(std::fabs(deck), 2.0);
      // Removing the walker leaves the rest of the tone-mapped TIFF as the
      // walker-free bracket's.
      if (pair.saved == toneMapped) {
        const Outside outside = CompareOutside(p, free, truth);
        std::printf("quay %d x %d, %s: outside the walker %s\n", w, h, name.c_str(), outside.describe().c_str());
        EXPECT_TRUE(outside.passes()) << outside.describe();
        // The area the walker's copies were removed from has the walker-free
        // save's light and colour, channel by channel.
        const PathPatch patch = ComparePath(p, free, truth);
        std::printf("quay %d x %d, %s: round the walker's path %s\n", w, h, name.c_str(), patch.describe().c_str());
        EXPECT_TRUE(patch.passes()) << patch.describe();
      }
      for (size_t k = 0; k < copies.size(); ++k)
        if (k != kMaster) {
          EXPECT_LE(std::fabs(copies[k]), 0.05) << "x " << truth.movers[k].cx;
        }
    }
  }

  // Without Deghosting: every still region of the walker bracket's OpenEXR
  // save against the walker-free bracket's, and each region's light
  // against its truth.
  void CheckStill() {
  options()->previewMode = false;
  QCheckBox *noQuestion = g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox;
  const bool keptNoQuestion = noQuestion->isChecked();
  noQuestion->setChecked(true);
  Open(QStringLiteral("QFREE"));
  Deghosting(false);
  const QString free = Save(QStringLiteral("still_free.exr"));
  Open(QStringLiteral("QUAY"));
  Deghosting(false);
  const QString walker = Save(QStringLiteral("still_walker.exr"));
  noQuestion->setChecked(keptNoQuestion);
  const std::unique_ptr<SavedPicture> freeSaved = Saved(free, truth), walkerSaved = Saved(walker, truth);
  ASSERT_TRUE(NearlyTheSceneSize(*freeSaved, truth) && NearlyTheSceneSize(*walkerSaved, truth));
  const int scale = truth.scale();
  ASSERT_FALSE(truth.regions.empty());
  double proportion = 0.0;
  for (const QuayTruth::Region &r : truth.regions)
    if (r.name == "deck") proportion = BoxLight(*freeSaved, r.box, scale) / r.light;
  ASSERT_GT(proportion, 0.0);
  for (const QuayTruth::Region &r : truth.regions) {
    const double still = BoxLight(*freeSaved, r.box, scale), moved = BoxLight(*walkerSaved, r.box, scale);
    std::printf("quay %d x %d, %s: %.4f of its true light (deck 1), the walker bracket %+.2f %%\n", truth.width,
                truth.height, r.name.c_str(), still / r.light / proportion, 100.0 * (moved / still - 1.0));
    SCOPED_TRACE(r.name);
    EXPECT_NEAR(moved / still, 1.0, 0.005);
    // Through a picture style the merge's fixed response reads the light
    // with a curve: the truth is judged on frames it reads rightly.
    if (r.name != "gap" && cameraCurve.isEmpty()) {
      EXPECT_NEAR(still / r.light / proportion, 1.0, r.name == "door" ? 0.03 : 0.01);
    }
  }
}

  QStringList files;
  QString folder, out;
  QuayTruth truth;
  bool keptPreviewMode = true;
  // The scene rendered for the test unless the variable names one.
  QString scene = QStringLiteral("quay");
  const char *sceneVariable = "LMV_QUAY_SCENE";
  QString sceneSize = QStringLiteral("3000x2000");
  // A picture style of the script, none when empty.
  QString cameraCurve;
  // JPEGs 4:2:0 at quality 88 as cameras write them, not 4:4:4 at 95.
  bool cameraJpeg = false;
};

TEST_F(QuayScene, EverySaveOfTheDeghostedBracketHoldsOnlyTheMastersWalker) { Check(false); }

// Without Deghosting the walker stays in the 32-bit file where each frame
// saw it, and nothing else moves: every still region of the walker
// bracket's OpenEXR save lies within 0.5 % of the walker-free bracket's, and
// the walker-free save holds each region's true light in one proportion,
// within 1 % from the water to the sun's glow and 3 % in the door (the
// JPEG frames' eight bits hold a shadow's light only so closely; the gap
// under the pier, a few levels in the longest frame, is only printed).
TEST_F(QuayScene, WithoutDeghostingTheWalkerMovesNoStillRegionOfThe32BitFile) { CheckStill(); }
TEST_F(QuayScene, EverySaveOfTheDeghostedBracketHoldsOnlyTheMastersWalkerInThePreviewMode) { Check(true); }

// The same at 1200 x 800. There the alignment shifted the +1 EV frame of
// the walker-free bracket by a pixel and left the walker bracket's alone:
// the shift won a few tenths of a percent where the levels' boundaries
// cross the deck's grain and lost on the samples away from them, and the
// door moved by 3 % and the gap under the pier by 29 %.
class QuaySmall : public QuayScene {
 protected:
  QuaySmall() { sceneSize = QStringLiteral("1200x800"); }
};

TEST_F(QuaySmall, WithoutDeghostingTheWalkerMovesNoStillRegionOfThe32BitFile) { CheckStill(); }

// The same through a smooth curve per channel drawn from a seed, whose
// exposures the sRGB curve and the display gamma read about as well: a
// walker in one frame must not switch the curve the bracket is read with,
// nor move how the exposures' levels are matched.
class QuaySeededStyle : public QuayScene {
 protected:
  QuaySeededStyle() {
    sceneSize = QStringLiteral("1200x800");
    cameraCurve = QStringLiteral("random:7");
  }
};

TEST_F(QuaySeededStyle, WithoutDeghostingTheWalkerMovesNoStillRegionOfThe32BitFile) { CheckStill(); }

// The same from frames written through a camera's contrast curve, which the
// sRGB curve the merge reads them with does not undo: each exposure reads
// the deck a little brighter than the one before, and the places taken from
// fewer exposures must keep the deck's light all the same. At the picture's
// own size the preview is the picture itself, noise and all.
class QuayCameraCurve : public QuayScene {
 protected:
  QuayCameraCurve() {
    sceneSize = QStringLiteral("1200x800");
    cameraCurve = QStringLiteral("contrast");
  }
};

TEST_F(QuayCameraCurve, EverySaveOfTheDeghostedBracketHoldsOnlyTheMastersWalker) { Check(false); }

// The same through other picture styles: a vivid one with compressed
// highlights, a punchy one with deepened shadows, one curve per channel and
// smooth curves per channel drawn from seeds. The deghosting reads how the
// exposures map onto each other, so no style's bend is taken for movement
// and the walker is still removed; where a style bends each channel its
// own way the exposures differ in colour, and the deck the walkers are
// taken from keeps the colour the merge gives the rest of it.
class QuayPictureStyle : public QuayScene, public ::testing::WithParamInterface<const char *> {
 protected:
  QuayPictureStyle() {
    sceneSize = QStringLiteral("1200x800");
    cameraCurve = QString::fromLatin1(GetParam());
  }
};

TEST_P(QuayPictureStyle, EverySaveOfTheDeghostedBracketHoldsOnlyTheMastersWalker) { Check(false); }

INSTANTIATE_TEST_SUITE_P(Quay, QuayPictureStyle,
                         ::testing::Values("shoulder", "toe", "channels", "random:7", "random:23"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                           std::string name;
                           for (const char *c = info.param; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The punchy style from JPEGs written 4:2:0 at quality 88, as cameras write
// them. The bracket stood on a tripod, yet the alignment scaled the
// brightest frame of the walker-free bracket and cropped it by three
// pixels: it judged the scaled frame through the levels of the frame before
// the scale, and the resampling's smoothing of the JPEG noise read as
// agreement. The two saves then no longer lay pixel on pixel, and the
// picture's edges and the walker's path differed by up to five levels.
class QuayCameraJpeg : public QuayScene {
 protected:
  QuayCameraJpeg() {
    sceneSize = QStringLiteral("1200x800");
    cameraCurve = QStringLiteral("toe");
    cameraJpeg = true;
  }
};

TEST_F(QuayCameraJpeg, EverySaveOfTheDeghostedBracketHoldsOnlyTheMastersWalker) { Check(false); }

// The sun of the scene at 6000 x 4000: its centre, how far its glow is
// followed and where the sky ends.
constexpr double kSun[2] = {4350.0, 760.0};
constexpr double kGlow = 1000.0, kHorizon = 1600.0;

// On how many of 72 rays from the sun the glow, smoothed a little, gets
// brighter outward by more than a level above the horizon (a ring or the
// edge of a disc), and the largest such rise.
std::pair<int, double> RisingRays(const Luma &l, double cx, double cy, double reach, double skyEnd) {
  // A Gaussian of sigma 1 over the glow's box.
  const int x0 = std::max(0, static_cast<int>(cx - reach) - 4), x1 = std::min(l.width, static_cast<int>(cx + reach) + 5);
  const int y0 = std::max(0, static_cast<int>(cy - reach) - 4), y1 = std::min(l.height, static_cast<int>(cy + reach) + 5);
  double kernel[9], total = 0.0;
  for (int k = -4; k <= 4; ++k) total += kernel[k + 4] = std::exp(-0.5 * k * k);
  for (double &k : kernel) k /= total;
  const int bw = x1 - x0, bh = y1 - y0;
  std::vector<double> across(static_cast<size_t>(bw) * bh), smooth(across.size());
  const auto clampTo = [](int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); };
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      double v = 0.0;
      for (int k = -4; k <= 4; ++k) v += kernel[k + 4] * l.at(clampTo(x0 + x + k, 0, l.width - 1), y0 + y);
      across[static_cast<size_t>(y) * bw + x] = v;
    }
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      double v = 0.0;
      for (int k = -4; k <= 4; ++k) v += kernel[k + 4] * across[static_cast<size_t>(clampTo(y + k, 0, bh - 1)) * bw + x];
      smooth[static_cast<size_t>(y) * bw + x] = v;
    }
  int rising = 0;
  double largest = 0.0;
  for (int k = 0; k < 72; ++k) {
    const double a = 2.0 * M_PI * k / 72.0;
    double lowest = 0.0, rise = 0.0;
    for (int r = 0; r < static_cast<int>(reach); ++r) {
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (!(x >= 0 && x < l.width - 1 && y >= 0 && y < std::min(l.height - 1.0, skyEnd - 2.0))) break;
      const int px = static_cast<int>(std::lround(x)) - x0, py = static_cast<int>(std::lround(y)) - y0;
      const double v = smooth[static_cast<size_t>(py) * bw + px];
      lowest = r == 0 ? v : std::min(lowest, v);
      rise = std::max(rise, v - lowest);
    }
    rising += rise > 1.0;
    largest = std::max(largest, rise);
  }
  return {rising, largest};
}

// Two tone-mapped saves of the still bracket compared as still.py compares
// them: the mean difference, the share of pixels more than 2 levels apart,
// the sun's core and the rays rising outward in each.
struct StillComparison {
  double mean = 0.0, meanAbsolute = 0.0, over2 = 0.0, core = 0.0;
  int raysOn = 0, raysOff = 0;
  bool passes() const { return std::fabs(mean) <= 1.0 && over2 <= 0.01 && std::fabs(core) <= 1.0 && raysOn <= raysOff; }
  std::string describe() const {
    char text[200];
    std::snprintf(text, sizeof text,
                  "mean %+.2f levels (absolute %.2f), %.1f %% of pixels over 2, sun core %+.2f levels, rising rays "
                  "%d (without deghosting %d)",
                  mean, meanAbsolute, 100.0 * over2, core, raysOn, raysOff);
    return text;
  }
};

StillComparison CompareStill(const SavedPicture &onPicture, const SavedPicture &offPicture, const QuayTruth &truth) {
  const Luma on(onPicture), off(offPicture);
  const int w = std::min(on.width, off.width), h = std::min(on.height, off.height);
  const double scale = static_cast<double>(truth.width) / kFullWidth;
  const double cx = kSun[0] * scale, cy = kSun[1] * scale;
  StillComparison c;
  double sum = 0.0, absolute = 0.0, core = 0.0;
  long over = 0, inCore = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = on.at(x, y) - off.at(x, y);
      sum += d;
      absolute += std::fabs(d);
      over += std::fabs(d) > 2.0;
      if (std::hypot(x - cx, y - cy) <= 55.0 * scale) core += d, ++inCore;
    }
  const double n = static_cast<double>(w) * h;
  c.mean = sum / n;
  c.meanAbsolute = absolute / n;
  c.over2 = static_cast<double>(over) / n;
  c.core = inCore > 0 ? core / static_cast<double>(inCore) : 0.0;
  c.raysOn = RisingRays(on, cx, cy, kGlow * scale, kHorizon * scale).first;
  c.raysOff = RisingRays(off, cx, cy, kGlow * scale, kHorizon * scale).first;
  return c;
}

// The quay's still bracket (the walker-free frames) as the series: nothing
// moves, so the tone-mapped save with Deghosting on is the save without it,
// at the picture's own size (the preview is the picture itself up to a
// megapixel, noise and all) and at 3000 x 2000 (a smooth preview), from
// frames as they are and from frames written through a camera's picture
// styles, which no curve the merge assumes undoes: the deghosting reads how
// the exposures map onto each other. "Optimise automatically" then ends no
// further from the picture without deghosting than where it started. Two
// of the styles also from JPEGs written 4:2:0 at quality 88 as cameras
// write them, whose ringing at the planks' gaps and colour taken across
// the mast move pixels past their window's quantiles without moving their
// light: the punchy one, whose brightest frame the alignment once scaled
// by a fraction of a pixel at the sides, and the curve per channel, whose
// optimisation tries every local method at full intensity.
struct StillCase {
  const char *size;
  const char *cameraCurve;  // a picture style of the script, "" for none
  bool cameraJpeg = false;  // JPEGs 4:2:0 at quality 88
};

class StillBracket : public QuayScene, public ::testing::WithParamInterface<StillCase> {
 protected:
  StillBracket() {
    sceneSize = QString::fromLatin1(GetParam().size);
    cameraCurve = QString::fromLatin1(GetParam().cameraCurve);
    cameraJpeg = GetParam().cameraJpeg;
  }
  std::string name() const {
    return QStringLiteral("still %1 x %2%3%4")
        .arg(truth.width)
        .arg(truth.height)
        .arg(cameraCurve.isEmpty() ? QString() : QStringLiteral(", camera curve ") + cameraCurve)
        .arg(cameraJpeg ? QStringLiteral(", JPEGs 4:2:0 q88") : QString())
        .toStdString();
  }
  StillComparison compare(const QString &on, const QString &off) {
    const std::unique_ptr<SavedPicture> a = Saved(on, truth), b = Saved(off, truth);
    EXPECT_TRUE(NearlyTheSceneSize(*a, truth) && NearlyTheSceneSize(*b, truth)) << on.toStdString();
    if (!NearlyTheSceneSize(*a, truth) || !NearlyTheSceneSize(*b, truth)) return {};
    return CompareStill(*a, *b, truth);
  }
};

TEST_P(StillBracket, DeghostingAndItsOptimisationLeaveThePictureAsItIs) {
  QCheckBox *noQuestion = g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox;
  const bool keptNoQuestion = noQuestion->isChecked();
  noQuestion->setChecked(true);
  Open(QStringLiteral("QFREE"));
  ToneMapped();
  const QString off = Save(QStringLiteral("still_off.tiff"));
  backToTheMerge();
  Deghosting(true);
  ToneMapped();
  const QString on = Save(QStringLiteral("still_on.tiff"));
  const StillComparison started = compare(on, off);
  std::printf("%s, deghosting on against off: %s\n", name().c_str(), started.describe().c_str());
  EXPECT_TRUE(started.passes()) << started.describe();

  backToTheMerge();
  Answering([&] { panel->m_pDeGhostOptimizeButton->click(); });
  ToneMapped();
  const QString optimised = Save(QStringLiteral("still_optimised.tiff"));
  noQuestion->setChecked(keptNoQuestion);
  const StillComparison ended = compare(optimised, off);
  std::printf("%s, optimised against off: %s\n", name().c_str(), ended.describe().c_str());
  EXPECT_LE(ended.meanAbsolute, started.meanAbsolute + 0.05) << ended.describe();
  EXPECT_LE(ended.over2, started.over2 + 0.001) << ended.describe();
  EXPECT_TRUE(ended.passes()) << ended.describe();
}

INSTANTIATE_TEST_SUITE_P(Quay, StillBracket,
                         ::testing::Values(StillCase{"1200x800", ""}, StillCase{"1200x800", "contrast"},
                                           StillCase{"1200x800", "shoulder"}, StillCase{"1200x800", "toe"},
                                           StillCase{"1200x800", "channels"}, StillCase{"1200x800", "random:7"},
                                           StillCase{"1200x800", "random:23"}, StillCase{"3000x2000", ""},
                                           StillCase{"3000x2000", "contrast"}, StillCase{"3000x2000", "shoulder"},
                                           StillCase{"3000x2000", "toe"}, StillCase{"3000x2000", "channels"},
                                           StillCase{"1200x800", "toe", true}, StillCase{"1200x800", "channels", true}),
                         [](const ::testing::TestParamInfo<StillCase> &info) {
                           // The contrast style keeps the names its cases had.
                           const std::string style = info.param.cameraCurve;
                           std::string name = std::string("Quay") + info.param.size;
                           const std::string jpeg = info.param.cameraJpeg ? "Jpeg420q88" : "";
                           if (style == "contrast") return name + "CameraCurve" + jpeg;
                           for (const char c : style)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name + jpeg;
                         });

// A dark skier crossing bright, partly clipped snow (tools/scenes/snow.py,
// SNOW_1 .. 5 and the skier-free SFREE_1 .. 5): the deghosted bracket's
// tone-mapped save is the skier-free bracket's everywhere but round the
// skier, and round the master's skier the snow keeps its level, while the
// copies stay out. The skier's place, taken from the master alone, shows
// the master's own grain; it must not move the brightness of the rest. The
// same through a camera's picture styles, which bend the snow, the sky
// beside it and the forest's shadow each by its own part of the curve: a
// vivid one that compresses the highlights (sunlit snow and bright sky
// share the levels just below white), a punchy one with deepened shadows,
// a curve per channel and one drawn from a seed. The vivid one also at
// 3000 x 2000, where the forest's edge beside the skier's path holds so
// few pixels of the light above it that its band reads the light of
// things farther off, and the seeded one, whose pulled area brought the
// brightest pixel of the picture and with it the white point of the whole.
// The plain frames also from JPEGs written 4:2:0 at quality 88: the
// alignment shifted the skier's bracket by a pixel and then scaled it,
// cutting 26 columns off, for a few tenths of a percent more agreement won
// where the levels' boundaries cross the clipped snow's soft edge; on the
// samples away from those boundaries both moves agreed worse. The vivid one
// from such JPEGs at 3000 x 2000, where the brightest frames of both brackets
// were scaled by 0.85 % about a point inside the house: the house's edges
// agreed better, the forest at the other side, moved by 15 to 20 pixels,
// clearly worse, and the crop took 25 columns.
struct SnowCase {
  const char *size;
  const char *cameraCurve;  // a picture style of the script, "" for none
  bool cameraJpeg = false;  // JPEGs 4:2:0 at quality 88
};

class SnowScene : public QuayScene, public ::testing::WithParamInterface<SnowCase> {
 protected:
  SnowScene() {
    scene = QStringLiteral("snow");
    sceneVariable = "LMV_SNOW_SCENE";
    sceneSize = QString::fromLatin1(GetParam().size);
    cameraCurve = QString::fromLatin1(GetParam().cameraCurve);
    cameraJpeg = GetParam().cameraJpeg;
  }
};

TEST_P(SnowScene, RemovingTheSkierLeavesTheRestOfThePictureAsItIs) {
  const auto [freePath, onPath] = FreeAndDeghosted(QStringLiteral("SFREE"), QStringLiteral("SNOW"));

  const std::unique_ptr<SavedPicture> on = Saved(onPath, truth), free = Saved(freePath, truth);
  ASSERT_TRUE(NearlyTheSceneSize(*on, truth) && NearlyTheSceneSize(*free, truth)) << onPath.toStdString();
  const Outside outside = CompareOutside(*on, *free, truth);
  const double deck = DeckRoundTheMaster(*on, truth) - DeckRoundTheMaster(*free, truth);
  const std::vector<double> copies = MeasureCopies(*on, *free, truth);
  const std::string style = cameraCurve.isEmpty() ? std::string() : ", camera curve " + cameraCurve.toStdString();
  std::printf("snow %d x %d%s, tone-mapped TIFF: outside the skier %s; the snow round the master %+.2f levels from "
              "the skier-free save; copies %s\n",
              truth.width, truth.height, style.c_str(), outside.describe().c_str(), deck,
              Figures(copies, truth).c_str());
  EXPECT_TRUE(outside.passes()) << outside.describe();
  EXPECT_LE(std::fabs(deck), 2.0);
  for (size_t k = 0; k < copies.size(); ++k)
    if (k != kMaster) {
      EXPECT_LE(std::fabs(copies[k]), 0.05) << "x " << truth.movers[k].cx;
    }
}

INSTANTIATE_TEST_SUITE_P(Snow, SnowScene,
                         ::testing::Values(SnowCase{"1200x800", ""}, SnowCase{"3000x2000", ""},
                                           SnowCase{"1200x800", "shoulder"}, SnowCase{"1200x800", "toe"},
                                           SnowCase{"1200x800", "channels"}, SnowCase{"1200x800", "random:23"},
                                           SnowCase{"3000x2000", "shoulder"}, SnowCase{"3000x2000", "random:23"},
                                           SnowCase{"1200x800", "", true}, SnowCase{"3000x2000", "shoulder", true}),
                         [](const ::testing::TestParamInfo<SnowCase> &info) {
                           std::string name = std::string("Snow") + info.param.size;
                           for (const char *c = info.param.cameraCurve; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name + (info.param.cameraJpeg ? "Jpeg420q88" : "");
                         });

// A white van crossing dark, grainy asphalt at dusk under two clipped street
// lamps with wide glows (tools/scenes/dusk.py, DUSK_1 .. 5 at -4 .. +4 EV
// and the van-free DFREE_1 .. 5): the rest of the deghosted bracket's
// tone-mapped save is the van-free bracket's. The van is wide and its
// positions overlap, so exposures are pushed out of a large area, bright in
// every exposure but the darkest and dark round it; the asphalt's grain, the
// glows' rings (where the exposures clip channel by channel at their own
// distances from the lamps) and a doorway in deep shadow hold the darkest
// and brightest pixels the post-processing reads its points from, so what
// the removal changes there moves the whole picture: a pixel the pull makes
// darker than any the fusion shows sets the black point of the whole. The
// frames as they are, and through the flat log style with its own bend per
// channel, where the soft edge of the push round the van reaches the
// doorway, whose edge the reference reads black: kept as the push left it,
// that edge came out darker than anything the bracket shows and lifted the
// whole street. LMV_DUSK_SCENE names a folder rendered by hand.
struct DuskCase {
  const char *size;
  const char *cameraCurve;  // a picture style of the script, "" for none
};

class DuskScene : public QuayScene, public ::testing::WithParamInterface<DuskCase> {
 protected:
  DuskScene() {
    scene = QStringLiteral("dusk");
    sceneVariable = "LMV_DUSK_SCENE";
    sceneSize = QString::fromLatin1(GetParam().size);
    cameraCurve = QString::fromLatin1(GetParam().cameraCurve);
  }
};

TEST_P(DuskScene, RemovingTheVanLeavesTheRestOfThePictureAsItIs) {
  const auto [freePath, onPath] = FreeAndDeghosted(QStringLiteral("DFREE"), QStringLiteral("DUSK"));

  const std::unique_ptr<SavedPicture> on = Saved(onPath, truth), free = Saved(freePath, truth);
  ASSERT_TRUE(NearlyTheSceneSize(*on, truth) && NearlyTheSceneSize(*free, truth)) << onPath.toStdString();
  const Outside outside = CompareOutside(*on, *free, truth);
  const std::string style = cameraCurve.isEmpty() ? std::string() : ", camera curve " + cameraCurve.toStdString();
  std::printf("dusk %d x %d%s, tone-mapped TIFF: outside the van %s\n", truth.width, truth.height, style.c_str(),
              outside.describe().c_str());
  EXPECT_TRUE(outside.passes()) << outside.describe();
}

INSTANTIATE_TEST_SUITE_P(Dusk, DuskScene,
                         ::testing::Values(DuskCase{"1200x800", ""}, DuskCase{"1200x800", "channels"}),
                         [](const ::testing::TestParamInfo<DuskCase> &info) {
                           std::string name = std::string("Dusk") + info.param.size;
                           for (const char *c = info.param.cameraCurve; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
