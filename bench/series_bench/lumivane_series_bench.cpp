// End-to-end series benchmark: loads a bracketed series from image files
// through the series model, aligns it, merges it at full size and writes the
// 16-bit result, printing the wall time of each stage and the peak memory.
//
//   lumivane-series-bench [--threads N] [--dump-aligned DIR] [--out FILE] [--truth FILE] IMAGE...
//   lumivane-series-bench --help
//
// It runs with a new user's settings: the loading options' defaults
// (alignment on, no optimisation or deghosting) and the merge operator
// "MP_calcPixelHDRaverage" with the merge panel's defaults. --dump-aligned
// writes every loaded exposure after the alignment, in series order, as a
// 16-bit TIFF "aligned_NN.tif" (NN from 01, the size of the merged result),
// so that the alignment can be scored by another tool. --out names the
// merged result (default "merged.tif"). After the alignment every exposure's
// stage results are printed (pass, stage, result code, agreement before and
// after). --truth names the placement file written with the series by
// make_sample_series --truth: each exposure's remaining misplacement against
// the master is then measured on tiles with structure (the movement the
// alignment applied, found by matching the aligned exposure with its own
// unaligned copy, against the movement the known placements ask for) and
// printed as the median, mean and largest residual in pixels next to the
// unaligned misplacement. Only tiles with structure in both directions
// count: a tile of stripes or of one straight edge matches anywhere along
// them. Any failure ends with one line on standard error and a
// non-zero exit code.
//
// Series made by tools/samples/make_sample_series (the project's fixture
// generator) serve as input, e.g. 5 exposures of 4240 x 2832 (12 MP) or
// 7 of 6000 x 4000 (24 MP).
//
// One run each on 8 processor threads at a load average of about 12 (other
// builds running), peak resident memory after each stage:
//   5 x 12 MP (EV -4 .. +4): load 2849 ms (706 MB), align 3016 ms (952 MB;
//     4 passes, 2800 ms "Alignment Full"), merge 783 ms, write 1223 ms;
//     result 4193 x 2761 after the crop; 8.2 s in all.
//   7 x 24 MP (EV -6 .. +6): load 6878 ms (1527 MB), align 6257 ms (2212 MB;
//     3 passes, 5957 ms "Alignment Full"), merge 2030 ms, write 2456 ms;
//     result 5937 x 3909 after the crop; 18.0 s in all.
//
// 5 x 12 MP JPEG files with EXIF (make_sample_series --jpeg --shift 6
// --rotation 0.15, EV -4 .. +4), three runs each of the earlier alignment
// (the threshold levels of each picture's own percentiles only) and of this
// one, alternating, at a load average of about 32: whole run 14.8 s
// (median; user + system 7.9 s) before, 14.1 s (8.0 s) after; align 6.98,
// 8.37, 6.75 s before, 7.03, 7.27, 6.62 s after; peak resident memory
// 952 MB before, about 1100 MB after (a matched reference bitmap per
// running stage, kept by the allocator's per-thread arenas). With --truth
// the unaligned copies add 360 MB to the peak after "align".
//
// Residuals of that series (master -2 EV), median / mean / largest over the
// tiles with structure: -4 EV 0.05 / 0.05 / 0.09 px (151 tiles), 0 EV
// 0.38 / 0.53 / 8.0 px (77 tiles, one tile off), +2 EV 0.85 / 0.79 / 1.18 px
// (34 tiles); +4 EV, 83 % clipped white, was refused (-3) and left 10 px
// off; shifted and turned on the discs' edges alone it lies 0.86 px off
// (2 tiles). Unaligned the four lie 8 to 20 px off. The same kind of series
// with --seed 5: -4 EV 0.73 px median (1.28 largest), 0 EV 0.32 (0.54),
// +2 EV 1.39 (5.4), +4 EV 0.95 px (4 tiles, 14.7 px unaligned); with
// --seed 9 +4 EV 1.47 px (2.76 unaligned). The 2000 x 1400 series' +5 EV
// frame: 1.15 px (3.8 unaligned). Alignment alone ("Alignment
// Full"), alternating with the earlier alignment at a load average of
// 17 to 23: 3.1, 2.5, 4.2 s before, 3.5, 3.8, 4.0 s after.
//
// Aligning the mostly clipped +4 EV frame as well (make_sample_series
// --jpeg --shift 6 --rotation 0.15 --ev-step 2 --seed 1, 5 x 4240 x 2832)
// first doubled the run: its turn search judged 150 turns on a quarter of
// every row and column, about 0.9 s a pass on one thread, three passes,
// and the cancel copy of the series added about 530 MB and 0.27 s. Now the
// turns are judged in one banded pass that skips the clipped samples far
// from the frame's scene, the shift climb counts from the frame's scene
// samples, a found turn is measured on the compared rows only, and the
// cancel copy keeps unpainted weights as one byte and copies in bands;
// every stage result and the merged file are bit for bit as before.
// Three alternating runs each at a load average of 35 to 38 (wall, user +
// system, align, peak resident memory):
//   before the clipped frame was aligned (it was refused, -3):
//     8.6, 6.5, 7.2 s; 7.5, 7.6, 7.8 s; align 4.8, 3.6, 4.1 s; 1.13-1.15 GB
//   aligned, before these changes:
//     12.1, 12.4, 14.0 s; 11.5, 11.5, 12.6 s; align 8.4, 9.2, 10.5 s; 1.65-1.68 GB
//   aligned, now:
//     9.8, 8.0, 7.7 s; 9.2, 9.3, 9.0 s; align 6.4, 4.9, 4.8 s; 1.54 GB
// At a load average of about 4 the first two took 3.7-4.4 s and 7.5-8.7 s.
// With the threshold bitmaps mapped twice as fast (AVX2 and vectorised
// level steps; the main tree's loading had meanwhile changed the pixels a
// little), four alternating runs at a load average of 24 to 36:
//   before the clipped frame was aligned: wall 7.1, 7.8, 7.1, 5.1 s; user +
//     system 9.3, 8.6, 8.9, 8.7 s; align 4.3, 4.2, 3.6, 2.6 s; 1.14-1.16 GB
//   now: wall 8.1, 8.3, 6.0, 5.8 s; user + system 10.6, 10.1, 10.1, 10.1 s;
//     align 4.3, 4.5, 3.2, 3.2 s; 1.55-1.58 GB
// The alignment takes as long as before (median 3.8 against 3.9 s); the
// whole run's processor time is about 15 % higher, partly in the newer
// loading. The extra 400 MB of peak memory are the copy that a cancelled
// alignment puts back (every exposure's pixels and previews).
// That copy is now kept compressed (68 of 406 MB on this series) and the
// painted-weight planes are no longer cleared twice at loading; one run
// each, alternating, at a load average of 15: before load 6.2 s (793 MB),
// align 5.5 s (1522 MB), 14.7 s in all; after load 5.0 s (678 MB), align
// 5.7 s (1247 MB), 13.2 s in all; the merged file byte for byte the same.
// What remained at the peak: the exposures (360 MB), the alignment's work
// buffers (96 MB for each exposure being aligned), the weight planes the
// copy reads for its uniform test, and the compressed copy.
// Now the stages' transformed candidates take turns in one picture plane
// (the work buffers keep only the two bitmaps, 24 MB each), and unpainted
// weight planes are known as zeros from their written pages alone, so the
// copy, the crop and the preview rebuild leave them unread. Three runs each,
// alternating, on 8 idle threads: before 4.8-5.3 s, peak 1203-1213 MB; after
// 4.9-5.0 s, peak 984-987 MB (align 1.4 s against 1.7-1.9 s; the merge now
// first reads the unpainted planes, 0.73-0.84 s against 0.55-0.62 s); 5 x
// 24 MP: 9.4 s, 2312 MB before, 8.7 s, 1866 MB after; the merged files byte
// for byte the same.

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/engine.h"
#include "model/exposure_series.h"
#include "model/loading_options.h"
#include "services/global_options.h"
#include "model/series_alignment.h"
#include "tests/support/synthetic_series.h"

namespace {

const char *const kUsage =
    "usage: lumivane-series-bench [options] IMAGE...\n"
    "Loads the images as one bracketed series, aligns it with a new user's settings, merges it at full\n"
    "size and writes the 16-bit result, printing the time and peak memory of each stage.\n"
    "\n"
    "  --threads N         engine threads (1..64, default: processor threads)\n"
    "  --out FILE          merged result, a 16-bit TIFF (default merged.tif)\n"
    "  --dump-aligned DIR  also write every aligned exposure as DIR/aligned_NN.tif\n"
    "  --truth FILE        known placements of the exposures (make_sample_series --truth):\n"
    "                      print each exposure's residual misplacement after the alignment\n"
    "  --help              this text\n";

int fail(const QString &message) {
  std::fprintf(stderr, "lumivane-series-bench: %s\n", message.toLocal8Bit().constData());
  return 1;
}

// Writes an RGB48 picture as a 16-bit TIFF through a temporary file that is
// renamed when complete.
bool writeTiff16(const unsigned short *image, int width, int height, const QString &path) {
  if (!image || width <= 0 || height <= 0) return false;
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
  if (!bitmap) return false;
  for (int y = 0; y < height; ++y) {
    auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, height - 1 - y));
    const unsigned short *src = image + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
    for (int x = 0; x < width; ++x) {
      row[x].red = src[x * 3];
      row[x].green = src[x * 3 + 1];
      row[x].blue = src[x * 3 + 2];
    }
  }
  const QFileInfo target(path);
  const QString temp = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".part");
  const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(temp).constData(), TIFF_DEFAULT) != 0;
  FreeImage_Unload(bitmap);
  if (!saved) {
    QFile::remove(temp);
    return false;
  }
  QFile::remove(path);
  if (!QFile::rename(temp, path)) {
    QFile::remove(temp);
    return false;
  }
  return true;
}

void stage(const char *name, const QElapsedTimer &timer) {
  std::printf("%-6s %10.1f ms   peak %8.1f MB\n", name, static_cast<double>(timer.nsecsElapsed()) / 1e6,
              BenchSupport::PeakMemoryMiB());
  std::fflush(stdout);
}


// ---- Stage outcomes ---------------------------------------------------------

struct StageRecord {
  SAlignStageOutcome outcome;
  double ms = 0.0;  // time since the run's start when the stage ended
};
std::vector<StageRecord> s_records;
QElapsedTimer s_alignClock;

void recordStage(const SAlignStageOutcome &outcome) {
  s_records.push_back({outcome, static_cast<double>(s_alignClock.nsecsElapsed()) / 1e6});
}

// Wall time of each stage of each pass: from the end of the stage before (or
// the start) to the stage's first outcome.
void printStageTimes() {
  double previous = 0.0;
  for (size_t i = 0; i < s_records.size(); ++i) {
    const SAlignStageOutcome &o = s_records[i].outcome;
    if (i > 0 && s_records[i - 1].outcome.pass == o.pass && std::strcmp(s_records[i - 1].outcome.stage, o.stage) == 0)
      continue;
    std::printf("  pass %d %-12s %9.1f ms\n", o.pass, o.stage, s_records[i].ms - previous);
    previous = s_records[i].ms;
  }
}

void printOutcomes(const CExposureSeries &series) {
  for (int i = 0; i < series.Exposures.size(); ++i) {
    const CExposure *e = series.Exposures[i];
    std::printf("  %-28s%s", QFile::encodeName(e->GetFileName()).constData(), e->Master ? " master" : "");
    for (const StageRecord &r : s_records) {
      if (r.outcome.exposureIndex != i) continue;
      // "Scroll", "Rotate", ... without the common prefix.
      const char *name = std::strncmp(r.outcome.stage, "Align", 5) == 0 ? r.outcome.stage + 5 : r.outcome.stage;
      std::printf(" | %d %s %d %.4f->%.4f", r.outcome.pass, name, r.outcome.result, r.outcome.before, r.outcome.after);
    }
    std::printf("\n");
  }
}

// ---- Residual against known placements -------------------------------------

// Green channel of an RGB48 picture.
struct Plane {
  int width = 0, height = 0;
  std::vector<float> v;
  float at(int x, int y) const { return v[static_cast<size_t>(y) * width + x]; }
  // Bilinear with clamped edges.
  float sample(double x, double y) const {
    x = std::clamp(x, 0.0, width - 1.0);
    y = std::clamp(y, 0.0, height - 1.0);
    const int x0 = std::min(static_cast<int>(x), width - 2), y0 = std::min(static_cast<int>(y), height - 2);
    const double fx = x - x0, fy = y - y0;
    const double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return static_cast<float>(top * (1 - fy) + bottom * fy);
  }
};

Plane greenOf(const unsigned short *image, int width, int height) {
  Plane p;
  p.width = width;
  p.height = height;
  p.v.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < p.v.size(); ++i) p.v[i] = image[i * 3 + 1];
  return p;
}

constexpr int kTile = 64;
// How far from the movement the known placements ask for the measured one
// may lie: more than any unaligned misplacement of the sample series.
constexpr int kReach = 24;

// 1 - the correlation of the tile of `a` at (x0, y0) with the values `read`
// gives for the same positions (every `step`-th column and row): 0 for a
// perfect match up to brightness and contrast, 2 for a flat tile.
template <typename Read>
double zeroMeanMismatch(const Plane &a, int x0, int y0, int step, Read read) {
  double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
  int n = 0;
  for (int y = y0; y < y0 + kTile; y += step)
    for (int x = x0; x < x0 + kTile; x += step) {
      const double va = a.at(x, y), vb = read(x, y);
      sa += va, sb += vb, saa += va * va, sbb += vb * vb, sab += va * vb;
      ++n;
    }
  const double ma = sa / n, mb = sb / n;
  const double va = saa / n - ma * ma, vb = sbb / n - mb * mb, cov = sab / n - ma * mb;
  if (va <= 0 || vb <= 0) return 2.0;
  return 1.0 - cov / std::sqrt(va * vb);  // 0 for a perfect match up to brightness and contrast
}

// The movement (dx, dy) with aligned(x, y) ~ original(x + ox + dx, y + oy + dy)
// on the tile at (x0, y0) of the aligned picture, searched within kReach
// pixels of (ex, ey); false for a tile without structure in both
// directions (flat, clipped, or only stripes or one straight edge, which
// match anywhere along themselves) or without a clear match.
bool appliedMovement(const Plane &aligned, const Plane &original, int ox, int oy, int x0, int y0, int ex, int ey,
                     double *dx, double *dy) {
  double s = 0, ss = 0, gxx = 0, gyy = 0, gxy = 0;
  int clipped = 0;
  for (int y = y0; y < y0 + kTile; ++y)
    for (int x = x0; x < x0 + kTile; ++x) {
      const double v = aligned.at(x, y);
      s += v, ss += v * v;
      clipped += v >= 65000.0 || v <= 256.0;
      const double gx = aligned.at(x + 1, y) - aligned.at(x - 1, y), gy = aligned.at(x, y + 1) - aligned.at(x, y - 1);
      gxx += gx * gx, gyy += gy * gy, gxy += gx * gy;
    }
  const double n = kTile * kTile;
  if (ss / n - (s / n) * (s / n) < 400.0 * 400.0 || clipped > n / 4) return false;
  // The smaller eigenvalue of the gradients' structure tensor against the
  // larger one.
  const double half = (gxx + gyy) * 0.5, root = std::sqrt((gxx - gyy) * (gxx - gyy) * 0.25 + gxy * gxy);
  if (half + root <= 0 || (half - root) / (half + root) < 0.05) return false;
  double best = 1e300;
  int bx = 0, by = 0;
  for (int iy = ey - kReach; iy <= ey + kReach; ++iy)
    for (int ix = ex - kReach; ix <= ex + kReach; ++ix) {
      const int sx = x0 + ox + ix, sy = y0 + oy + iy;
      if (sx < 0 || sy < 0 || sx + kTile > original.width || sy + kTile > original.height) continue;
      const double m = zeroMeanMismatch(aligned, x0, y0, 2, [&](int x, int y) {
        return static_cast<double>(original.at(x + ox + ix, y + oy + iy));
      });
      if (m < best) best = m, bx = ix, by = iy;
    }
  if (best > 0.5) return false;
  // Eighth pixels around the best whole pixel.
  double fx = bx, fy = by;
  for (int iy = -8; iy <= 8; ++iy)
    for (int ix = -8; ix <= 8; ++ix) {
      const double cx = bx + ix / 8.0, cy = by + iy / 8.0;
      const double m = zeroMeanMismatch(aligned, x0, y0, 1, [&](int x, int y) {
        return static_cast<double>(original.sample(x + ox + cx, y + oy + cy));
      });
      if (m < best) best = m, fx = cx, fy = cy;
    }
  *dx = fx;
  *dy = fy;
  return true;
}

// Crop origin of the aligned master inside the unaligned one: the master is
// only cropped, never moved.
void cropOrigin(const Plane &aligned, const Plane &original, int *ox, int *oy) {
  double best = 1e300;
  *ox = *oy = 0;
  const int stepX = std::max(1, aligned.width / 97), stepY = std::max(1, aligned.height / 89);
  for (int y0 = 0; y0 <= original.height - aligned.height; ++y0)
    for (int x0 = 0; x0 <= original.width - aligned.width; ++x0) {
      double d = 0;
      for (int y = 0; y < aligned.height && d < best; y += stepY)
        for (int x = 0; x < aligned.width; x += stepX) d += std::fabs(aligned.at(x, y) - original.at(x + x0, y + y0));
      if (d < best) best = d, *ox = x0, *oy = y0;
    }
}

struct Unaligned {
  QString name;
  std::vector<unsigned short> image;
  int width = 0, height = 0;
};

// Prints, per exposure, the residual misplacement against the master after
// the alignment; returns false when the truth cannot be matched to the series.
bool printResiduals(const CExposureSeries &series, const std::vector<Unaligned> &before,
                    const TestSupport::SeriesTruth &truth) {
  auto truthIndex = [&](const QString &name, int position) {
    for (size_t k = 0; k < truth.names.size(); ++k)
      if (QString::fromStdString(truth.names[k]) == name) return static_cast<int>(k);
    // Without names: series order is file order.
    return position < static_cast<int>(truth.setups.size()) && truth.names[position] == "-" ? position : -1;
  };
  const CExposure *master = series.MasterExposure;
  if (!master) return false;
  int masterBefore = -1;
  for (size_t k = 0; k < before.size(); ++k)
    if (before[k].name == master->GetFileName()) masterBefore = static_cast<int>(k);
  const int masterTruth = truthIndex(master->GetFileName(), masterBefore);
  if (masterBefore < 0 || masterTruth < 0) return false;
  const int w0 = before[masterBefore].width, h0 = before[masterBefore].height;
  if (w0 != truth.width || h0 != truth.height) return false;
  int ox = 0, oy = 0;
  cropOrigin(greenOf(master->Image, series.Width, series.Height),
             greenOf(before[masterBefore].image.data(), w0, h0), &ox, &oy);
  std::printf("residual against %s (crop at %d,%d), pixels on tiles of %d x %d:\n",
              QFile::encodeName(master->GetFileName()).constData(), ox, oy, kTile, kTile);
  const TestSupport::ExposureSetup &placeMaster = truth.setups[masterTruth];
  for (int i = 0; i < series.Exposures.size(); ++i) {
    const CExposure *e = series.Exposures[i];
    if (e == master || e->Synthetic) continue;
    int b = -1;
    for (size_t k = 0; k < before.size(); ++k)
      if (before[k].name == e->GetFileName()) b = static_cast<int>(k);
    const int t = b < 0 ? -1 : truthIndex(e->GetFileName(), b);
    if (t < 0) return false;
    const Plane aligned = greenOf(e->Image, series.Width, series.Height);
    const Plane original = greenOf(before[b].image.data(), w0, h0);
    double sum = 0, largest = 0, unalignedSum = 0, unalignedLargest = 0;
    std::vector<double> residuals;
    int tiles = 0;
    const int nx = 16, ny = 12, margin = 2 * kReach + 8;
    for (int ty = 0; ty < ny; ++ty)
      for (int tx = 0; tx < nx; ++tx) {
        const int x0 = margin + tx * (series.Width - 2 * margin - kTile) / (nx - 1);
        const int y0 = margin + ty * (series.Height - 2 * margin - kTile) / (ny - 1);
        // Tile centre in the master's unaligned frame and where the known
        // placements put that scene point in this exposure.
        const double cx = x0 + ox + kTile * 0.5, cy = y0 + oy + kTile * 0.5;
        double ex = 0, ey = 0;
        TestSupport::MapBetweenExposures(placeMaster, truth.setups[t], w0, h0, cx, cy, &ex, &ey);
        double dx = 0, dy = 0;
        if (!appliedMovement(aligned, original, ox, oy, x0, y0, static_cast<int>(std::lround(ex - cx)),
                             static_cast<int>(std::lround(ey - cy)), &dx, &dy))
          continue;
        const double r = std::hypot(cx + dx - ex, cy + dy - ey);
        const double u = std::hypot(cx - ex, cy - ey);
        sum += r, unalignedSum += u;
        residuals.push_back(r);
        largest = std::max(largest, r);
        unalignedLargest = std::max(unalignedLargest, u);
        ++tiles;
      }
    if (tiles == 0) {
      std::printf("  %-28s no tile with structure\n", QFile::encodeName(e->GetFileName()).constData());
      continue;
    }
    // The median is robust against a tile whose texture matched off its
    // place.
    std::nth_element(residuals.begin(), residuals.begin() + residuals.size() / 2, residuals.end());
    std::printf("  %-28s residual median %5.2f mean %5.2f max %5.2f   unaligned mean %5.2f max %5.2f   (%d tiles)\n",
                QFile::encodeName(e->GetFileName()).constData(), residuals[residuals.size() / 2], sum / tiles, largest,
                unalignedSum / tiles, unalignedLargest, tiles);
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  int threads = static_cast<int>(std::thread::hardware_concurrency());
  QString dumpFolder, truthPath, out = QStringLiteral("merged.tif");
  QStringList files;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    const QString &a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == QLatin1String("--threads")) {
      bool ok = false;
      threads = hasValue ? args[++i].toInt(&ok) : 0;
      if (!ok || threads < 1 || threads > 64) return fail(QStringLiteral("--threads needs a number from 1 to 64"));
    } else if (a == QLatin1String("--dump-aligned")) {
      if (!hasValue) return fail(QStringLiteral("--dump-aligned needs a folder"));
      dumpFolder = args[++i];
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == QLatin1String("--truth")) {
      if (!hasValue) return fail(QStringLiteral("--truth needs a file"));
      truthPath = args[++i];
    } else if (a == QLatin1String("--out")) {
      if (!hasValue) return fail(QStringLiteral("--out needs a file name"));
      out = args[++i];
    } else if (a.startsWith(QLatin1String("--"))) {
      return fail(QStringLiteral("unknown option ") + a);
    } else {
      files << a;
    }
  }
  if (files.size() < 2) return fail(QStringLiteral("at least two images are needed (--help lists the options)"));
  TestSupport::SeriesTruth truth;
  if (!truthPath.isEmpty()) {
    std::string error;
    if (!TestSupport::ReadSeriesTruth(QFile::encodeName(truthPath).toStdString(), &truth, &error))
      return fail(QString::fromStdString(error));
  }
  for (const QString &f : files) {
    const QByteArray name = QFile::encodeName(f);
    if (!QFileInfo(f).isFile() || FreeImage_GetFileType(name.constData(), 0) == FIF_UNKNOWN)
      return fail(QStringLiteral("cannot read ") + f);
  }
  if (!dumpFolder.isEmpty() && !QDir().mkpath(dumpFolder)) return fail(QStringLiteral("cannot create ") + dumpFolder);

  QTemporaryDir textures;
  MP_UI_Init((textures.path() + QStringLiteral("/")).toLocal8Bit().constData(), threads, 1920, 1080);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetLogOutput(0);
  std::printf("%lld images, %d threads\n", static_cast<long long>(files.size()), threads);

  int status = 0;
  {
    auto series = std::make_unique<CExposureSeries>();
    series->MergeKernel = QStringLiteral("MP_calcPixelHDRaverage");
    const LoadingOptions defaults;

    // Load (with the preview merge that ends every load), alignment left for
    // the next stage.
    QElapsedTimer timer;
    timer.start();
    {
      LoadingOptions loadOnly = defaults;
      loadOnly.AlignmentGroupBox = false;
      const LoadingOptionsScope scope(loadOnly);
      QList<SLoadEntry> entries;
      for (const QString &f : files) entries << SLoadEntry{QFileInfo(f).absoluteFilePath(), nullptr, -1.0f};
      series->LoadExposures(entries);
    }
    stage("load", timer);
    int loaded = 0;
    for (const CExposure *e : series->Exposures) loaded += e->Synthetic ? 0 : 1;
    if (loaded < files.size()) {
      status = fail(QStringLiteral("only %1 of %2 images could be loaded (unreadable, of another size or out of memory)")
                        .arg(loaded)
                        .arg(files.size()));
    }

    // The unaligned exposures, kept for the residual.
    std::vector<Unaligned> before;
    if (status == 0 && !truthPath.isEmpty()) {
      for (const CExposure *e : series->Exposures) {
        if (e->Synthetic || !e->Image) continue;
        Unaligned u{e->GetFileName(), {}, e->Width, e->Height};
        u.image.assign(e->Image, e->Image + static_cast<size_t>(e->Width) * e->Height * 3);
        before.push_back(std::move(u));
      }
    }

    if (status == 0) {
      timer.start();
      s_alignClock.start();
      SetAlignStageObserver(recordStage);
      {
        const LoadingOptionsScope scope(defaults);
        series->RunImportSteps(nullptr);
      }
      SetAlignStageObserver(nullptr);
      stage("align", timer);
      printStageTimes();
      printOutcomes(*series);
      if (!truthPath.isEmpty() && !printResiduals(*series, before, truth))
        status = fail(QStringLiteral("the truth file does not describe these images"));
      before.clear();
      before.shrink_to_fit();
    }

    if (status == 0 && !dumpFolder.isEmpty()) {
      int index = 0;
      for (const CExposure *e : series->Exposures) {
        if (e->Synthetic) continue;
        const QString path = QDir(dumpFolder).filePath(QStringLiteral("aligned_%1.tif").arg(++index, 2, 10, QLatin1Char('0')));
        if (e->Width != series->Width || e->Height != series->Height ||
            !writeTiff16(e->Image, e->Width, e->Height, path)) {
          status = fail(QStringLiteral("cannot write ") + path);
          break;
        }
      }
    }

    if (status == 0) {
      timer.start();
      CGlobalOptions::instance()->previewMode = false;
      const bool merged = series->CreateHDR(true);
      CGlobalOptions::instance()->previewMode = true;
      stage("merge", timer);
      if (!merged || !series->Image) status = fail(QStringLiteral("the merge failed (out of memory)"));
    }

    if (status == 0) {
      timer.start();
      if (!writeTiff16(series->Image, series->Width, series->Height, out))
        status = fail(QStringLiteral("cannot write ") + out);
      else
        stage("write", timer);
    }
    if (status == 0)
      std::printf("result %d x %d -> %s\n", series->Width, series->Height, QFile::encodeName(out).constData());
  }
  MP_UI_Exit();
  return status;
}
