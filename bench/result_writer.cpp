// The result writer (model/result_writer.h) on a 24-megapixel result, one
// row per format of the save dialog's list (labelled by its extension):
//   BM_WriteResult/0 .jpg:   8-bit JPEG, quality 95;
//   BM_WriteResult/1 .tiff:  16-bit TIFF with LZW;
//   BM_WriteResult/2 .exr:   32-bit OpenEXR (half floats, uncompressed);
//   BM_WriteResult/3..10:    .tif (8-bit, LZW), .webp, .png (16-bit, not
//                            compressed), .ppm, .jp2, .hdr, .tif32 (LZW), .pfm;
// and then, printed once after the benchmark rows, a ".tif32" file rebuilt
// from the HDR fusion of a 7 x 24-MP series (time and peak resident memory
// above the series' own buffers), and each 32-bit format written from the
// scene-linear radiance of that series, as the merge view saves them.
// Every write copies the metadata of a 24-MP JPEG master (the JPEG and TIFF
// rows), which is read without decoding its pixels. Each iteration makes a
// new file through the writer and then saves the same picture with
// FreeImage_Save alone into a new plain file, so that both meet the same
// load of the machine. Counters, medians over the iterations: the whole
// write (total_ms), FreeImage's own save (save_ms), the rest (own_ms) and
// the writer's share (writer_share = own / total: everything beside
// FreeImage_Save, that is conversion, metadata, thumbnail, the flush of the
// atomic replacement and handing the memory back), what flushing the plain
// file at once after its save costs (plain_flush_ms), the master's header
// read (master_ms) and the peak resident memory.
//
// Earlier figures (each write against the fastest of three plain saves):
// Runs on 8 processor threads (CPU) at load averages of 21 to 27 (other
// builds running), so the shares vary from run to run: JPEG 113 to 250 ms
// per write against 80 to 92 ms of FreeImage's save (writer share 0.26 to
// 0.66), 16-bit TIFF LZW 1.34 to 1.86 s against 1.15 to 1.55 s (0.04 to
// 0.23), OpenEXR 0.71 to 1.0 s against 0.34 to 0.53 s (0.39 to 0.53); the
// master's header read 0.13 to 0.17 ms; peak resident 243, 312 and 587 MB.
// The ".tif32" from the fusion of 7 x 24 MP: 4.2 to 6.7 s, peak resident
// 320 to 366 MB above the 2.04 GB the series itself holds.
//
// Later, with the bitmap filled in four pool runs instead of twenty and
// without huge pages (their compaction stalled the first fill), each write
// into a new file, three runs at load averages of 34 to 39: JPEG 189 to
// 226 ms against 80 to 87 ms (writer share 0.55 to 0.62, flush 5 to 8 ms),
// TIFF 1.63 to 1.71 s against 1.24 to 1.45 s (0.11 to 0.27), OpenEXR 757
// to 893 ms against 381 to 427 ms (0.48 to 0.53, flush 62 to 76 ms). At
// these loads the pool's workers wait for processor time, and the fill of
// the 8-bit bitmap costs about as much as libjpeg's whole save. The
// ".tif32" from the fusion: 5.5 to 6.3 s, no resident memory above the
// 2.38 GB the series and the result rows already reached. Three more runs
// at load averages of 13 to 19: JPEG 100 to 131 ms against 64 to 88 ms
// (0.33 to 0.46), TIFF 1.34 to 1.37 s against 1.13 to 1.16 s (0.14 to
// 0.18), OpenEXR 486 to 537 ms against 319 to 321 ms (0.34 to 0.41; 0.22
// to 0.29 beside the flush of 61 to 64 ms).
//
// On the idle machine (load average below 1), three runs: JPEG 93, 97 and
// 103 ms against 64 to 70 ms (writer share 0.31 to 0.35, flush 2 to 3 ms),
// TIFF 1.28 to 1.49 s against 1.10 to 1.18 s (0.14 to 0.21), OpenEXR 441
// to 455 ms against 292 to 319 ms (0.28 to 0.35, flush 56 to 59 ms). Timed
// inside one JPEG write: the fill of the bitmap 15 to 21 ms, metadata and
// thumbnail 2 ms, handing the bitmap's memory back 4 to 6 ms; inside one
// OpenEXR write: the fill 29 to 45 ms, handing back the 288 MB 20 to 26 ms.
// Filling the same 8-bit bitmap again, its pages already present, still
// takes 9 to 12 ms: the fill moves 216 MB and is bound by memory traffic
// more than by its arithmetic.
// Two things tried and dropped: asking the kernel for all of the bitmap's
// pages in one call before the fill (JPEG 112 to 121 ms, OpenEXR 548 ms:
// one thread clearing the pages is slower than the workers faulting them
// in), and freeing the bitmap's memory on a thread of its own (JPEG 105 ms,
// OpenEXR 425 ms: the freeing then competes with the next write's faults).
//
// Since then the writer packs the 8-bit bytes with byte shuffles (SSSE3,
// checked at run time), copies 16-bit rows whole, fills in four bands per
// worker, samples the thumbnail on the pool, hands the bitmap's pages back
// on the pool while the file is flushed, and passes each 8 MB of a large
// file to the disk from a thread of its own while FreeImage still encodes
// (the flush before the rename then finds little left). Measured here as
// above, interleaved, medians of seven, three runs at load averages of 17
// to 21 (other engineers' builds and tests; no idle machine was to be had):
// JPEG 130 to 208 ms against 73 to 116 ms (writer share 0.40 to 0.57),
// TIFF 1.45 to 1.50 s against 1.24 to 1.27 s (0.14 to 0.18), OpenEXR 530 to
// 633 ms against 391 to 426 ms (0.25 to 0.38); peak resident 244, 443 and
// 592 MB; the ".tif32" from the fusion 4.8 to 5.4 s, nothing resident above
// the series. Timed inside the writer at a load of 18: JPEG fill 21 to
// 45 ms, metadata and thumbnail 0.9 to 2 ms, the wait for the pages handed
// back after the flush 0.1 to 2.3 ms (one JPEG run gave a share of 0.27);
// OpenEXR fill 88 to 209 ms, the same fill that takes 29 to 45 ms on the
// idle machine: at these loads the first touch of each fresh page of the
// 288-MB float bitmap competes with every other process's page faults.
// Passing the file on during the save took the OpenEXR flush from 60 to
// 97 ms down to 1 to 3 ms (load 4; 10 to 23 ms at load 40); in FreeImage's
// own thread the 17 hand-overs of one file cost 10 to 33 ms (load 43),
// which is why a thread of its own does them. Handing the pages back on the
// pool took 2 to 6 ms where free() took 7 to 13 ms (JPEG), and 10 to 20 ms
// where it took 20 to 44 ms (OpenEXR).
// Tried and dropped as well, in a separate fill of 24 MP on 8 threads:
// huge pages on the fresh bitmap (first fills of 15 to 63 ms against 14 to
// 27 ms), each worker asking for its band's pages before filling it (no
// gain), and non-temporal stores (no gain on fresh pages).

// Every format of the save list, 24 MP, one run at load averages of 26 to
// 30 with test programs running beside it (times per write, the writer's
// whole call against FreeImage's own save of the same bitmap): .jpg 611 ms
// (save 113 ms), .tiff LZW 6.4 s (2.3 s), .exr 4.5 s (2.5 s), .tif LZW
// 2.1 s (0.83 s), .webp 4.1 s (3.3 s), .png 2.9 s (2.5 s), .ppm 6.4 s
// (3.4 s), .jp2 13.0 s (11.9 s), .hdr 1.13 s (0.80 s), .tif32 LZW 9.6 s
// (3.8 s), .pfm 0.52 s (1.1 s); peak resident 246 MB (JPEG) to 1.12 GB.
// The same binary of the program before these rows, run right after at the
// same load: JPEG 706 ms and TIFF 4.6 s against 520 ms and 3.3 s of this
// one, so the slower figures are the machine's load, not the writer. The
// scene-linear radiance of 7 x 24 MP into each 32-bit format: .exr 6.6 s,
// .hdr 3.5 s, .tif32 10.6 s, .pfm 4.0 s (the fusion's .tif32 10.4 s), peak
// resident 2.57 GB with the series' own 2.47 GB.
//
// On the idle machine (load below 1 at the start), every format, median
// per write: .jpg 96 to 124 ms, .tiff 1.28 to 1.46 s, .exr 0.50 to 0.66 s,
// .tif 0.45 to 0.56 s, .webp 1.76 to 2.10 s, .png 1.18 to 1.56 s, .ppm 2.7
// to 3.3 s, .jp2 3.2 to 3.5 s, .hdr 0.44 to 0.50 s, .tif32 2.6 to 3.0 s,
// .pfm 0.38 to 0.42 s (four runs); the scene-linear radiance of 7 x 24 MP
// written as .exr 0.65 to 0.71 s, .hdr 0.71 to 0.78 s, .tif32 2.95 to
// 3.35 s, .pfm 0.52 to 0.80 s. The radiance merge alone, before and after
// it read the pictures with the sRGB curve (it now measures both curves on
// the neighbours' well-exposed samples first), alternating two builds:
// 124 and 153 ms before, 177 and 165 ms after.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/series_bench.h"
#include "engine/engine.h"
#include "model/exposure_series.h"
#include "model/result_writer.h"
#include "model/series_float_fusion.h"
#include "services/global_options.h"
#include "tests/support/synthetic_series.h"

namespace {

const int kW = 6000;
const int kH = 4000;
const int kCount = 7;

QTemporaryDir *g_Dir = nullptr;
std::vector<unsigned short> *g_Result = nullptr;
CExposureSeries *g_Series = nullptr;
QString g_Master;

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The result: a synthetic exposure scaled up to 24 MP.
std::vector<unsigned short> makeResult() {
  TestSupport::SeriesRequest request;
  request.width = 1200;
  request.height = 800;
  request.count = 1;
  const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(request);
  std::vector<unsigned short> image(static_cast<size_t>(kW) * kH * 3);
  MP_MT_ResampleRGB48(kW, kH, kW, request.width, request.height, 0, 0, request.width, request.height,
                      const_cast<unsigned short *>(rendered.exposures[0].rgb48.data()), image.data());
  return image;
}

QString makeMaster(const std::vector<unsigned short> &image) {
  const QString path = g_Dir->path() + QStringLiteral("/master.jpg");
  SResultWriteRequest request;
  request.path = path;
  request.image = image.data();
  request.width = kW;
  request.height = kH;
  WriteResultImage(request, SResultWriteOptions());
  return path;
}

std::unique_ptr<CExposureSeries> makeSeries() {
  auto series = BenchSupport::MakeScaledSyntheticSeries(kW, kH, kCount);
  if (!series) return nullptr;
  CGlobalOptions::instance()->previewMode = false;
  series->CreateHDR(true);  // the weight maps the fusion reads
  return series;
}

// Every format of the save dialog's list, with the save flags the writer
// uses under the options below; the slow encoders get fewer iterations.
struct Row {
  const char *extension;
  FREE_IMAGE_FORMAT format;
  FREE_IMAGE_TYPE type;
  int flags;
  int iterations;
};
const Row kRows[] = {
    {".jpg", FIF_JPEG, FIT_BITMAP, 95, 7},
    {".tiff", FIF_TIFF, FIT_RGB16, TIFF_LZW, 7},
    {".exr", FIF_EXR, FIT_RGBF, EXR_NONE, 7},
    {".tif", FIF_TIFF, FIT_BITMAP, TIFF_LZW, 5},
    {".webp", FIF_WEBP, FIT_BITMAP, 75, 3},
    {".png", FIF_PNG, FIT_RGB16, PNG_Z_NO_COMPRESSION, 5},
    {".ppm", FIF_PPMRAW, FIT_RGB16, 0, 5},
    {".jp2", FIF_JP2, FIT_RGB16, 0, 1},
    {".hdr", FIF_HDR, FIT_RGBF, 0, 5},
    {".tif32", FIF_TIFF, FIT_RGBF, TIFF_LZW, 3},
    {".pfm", FIF_PFM, FIT_RGBF, 0, 5},
};

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 != 0 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}

void BM_WriteResult(benchmark::State &state) {
  const Row &row = kRows[state.range(0)];
  state.SetLabel(row.extension);
  SResultWriteOptions options;
  options.jpegQuality = 95;
  options.tiffCompression = 3;
  options.masterDpi = 300;
  SResultWriteRequest request;
  request.path = g_Dir->path() + QStringLiteral("/result") + QString::fromLatin1(row.extension);
  request.image = g_Result->data();
  request.width = kW;
  request.height = kH;
  request.jpegQuality = 100;
  request.masterPath = g_Master;
  // FreeImage's own save of a bitmap of the same type, size and pixels,
  // made afresh for each save so that it never lives beside the writer's.
  const QString probe = g_Dir->path() + QStringLiteral("/probe") + row.extension;
  auto reference = [&row]() {
    FIBITMAP *bitmap = FreeImage_AllocateT(row.type, kW, kH, row.type == FIT_BITMAP ? 24 : 0);
    if (row.type == FIT_RGBF) {
      MP_RGB48ToFreeImageRGBF(kW, kH, bitmap, g_Result->data());
      return bitmap;
    }
    for (int y = 0; y < kH; ++y) {
      BYTE *line = FreeImage_GetScanLine(bitmap, y);
      const unsigned short *src = g_Result->data() + static_cast<size_t>(kH - 1 - y) * kW * 3;
      if (row.type == FIT_BITMAP)
        for (int x = 0; x < kW; ++x) {
          line[3 * x + FI_RGBA_RED] = static_cast<BYTE>(src[3 * x] >> 8);
          line[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(src[3 * x + 1] >> 8);
          line[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>(src[3 * x + 2] >> 8);
        }
      else
        std::memcpy(line, src, static_cast<size_t>(kW) * 6);
    }
    return bitmap;
  };
  // Each iteration writes through the writer and then saves the same
  // picture with FreeImage alone, both into new files (replacing a file
  // would first free the old one's blocks), so that both meet the same
  // load of the machine; the medians of both are compared.
  std::vector<double> totals, saves, flushes;
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(request.path);
    QFile::remove(ResultPathOnDisk(request.path));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    if (!WriteResultImage(request, options)) {
      state.SkipWithError("the write failed");
      break;
    }
    totals.push_back(msSince(start));
    state.PauseTiming();
    QFile::remove(probe);
    FIBITMAP *bitmap = reference();
    const auto saveStart = std::chrono::steady_clock::now();
    FreeImage_Save(row.format, bitmap, QFile::encodeName(probe).constData(), row.flags);
    saves.push_back(msSince(saveStart));
    FreeImage_Unload(bitmap);
    // What flushing that plain file to the disk costs at once.
    QFile written(probe);
    const auto flushStart = std::chrono::steady_clock::now();
    if (written.open(QIODevice::ReadWrite)) fdatasync(written.handle());
    flushes.push_back(msSince(flushStart));
    state.ResumeTiming();
  }
  const auto masterStart = std::chrono::steady_clock::now();
  FIBITMAP *header = FreeImage_Load(FIF_JPEG, QFile::encodeName(g_Master).constData(), FIF_LOAD_NOPIXELS);
  const double master = msSince(masterStart);
  if (header) FreeImage_Unload(header);
  const double total = median(totals), save = median(saves);
  state.counters["total_ms"] = total;
  state.counters["save_ms"] = save;
  state.counters["own_ms"] = total - save;
  state.counters["writer_share"] = total > 0.0 ? 1.0 - save / total : 0.0;
  state.counters["plain_flush_ms"] = median(flushes);
  state.counters["master_ms"] = master;
  state.counters["peak_MB"] = BenchSupport::PeakMemoryMiB();
}
void registerRows() {
  for (int i = 0; i < static_cast<int>(sizeof kRows / sizeof kRows[0]); ++i)
    benchmark::RegisterBenchmark("BM_WriteResult", BM_WriteResult)
        ->Arg(i)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(kRows[i].iterations);
}

}  // namespace

int main(int argc, char **argv) {
  static QTemporaryDir textures;
  MP_UI_Init((textures.path() + "/").toUtf8().constData(), static_cast<int>(std::thread::hardware_concurrency()), 1920,
             1080);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetLogOutput(0);
  QTemporaryDir dir;
  g_Dir = &dir;
  std::vector<unsigned short> result = makeResult();
  g_Result = &result;
  g_Master = makeMaster(result);
  registerRows();
  benchmark::Initialize(&argc, argv);
  // The writes of a single result first: their peak memory is not yet
  // raised by the series.
  benchmark::RunSpecifiedBenchmarks();
  const double before = BenchSupport::PeakMemoryMiB();
  std::unique_ptr<CExposureSeries> series = makeSeries();
  g_Series = series.get();
  const double withSeries = BenchSupport::PeakMemoryMiB();
  std::printf("peak resident before the series %.0f MB, with the series %.0f MB\n", before, withSeries);
  if (g_Series) {
    const auto start = std::chrono::steady_clock::now();
    SResultWriteRequest request;
    request.path = dir.path() + QStringLiteral("/fused.tif32");
    request.image = g_Series->Image;
    request.width = kW;
    request.height = kH;
    request.hdrSourceAllowed = true;
    SResultWriteHooks hooks;
    hooks.fuseHdr = [](FIBITMAP *bitmap, QString *) { return FuseSeriesIntoFloatBitmap(*g_Series, false, 0.5f, 0.5f, bitmap); };
    SResultWriteOptions options;
    options.tiffCompression = 3;
    const bool ok = WriteResultImage(request, options, hooks);
    std::printf(".tif32 from the fusion of %d x 24 MP: %s in %.0f ms, peak resident %.0f MB (%.0f MB above the "
                "series)\n",
                kCount, ok ? "written" : "FAILED", msSince(start), BenchSupport::PeakMemoryMiB(),
                BenchSupport::PeakMemoryMiB() - withSeries);
    // What the merge view saves now: the scene-linear radiance of the
    // exposures, into each 32-bit format.
    for (const char *extension : {".exr", ".hdr", ".tif32", ".pfm"}) {
      const auto radianceStart = std::chrono::steady_clock::now();
      request.path = dir.path() + QStringLiteral("/radiance") + QString::fromLatin1(extension);
      hooks.fuseHdr = [](FIBITMAP *bitmap, QString *) { return SeriesRadianceIntoFloatBitmap(*g_Series, false, bitmap); };
      const bool written = WriteResultImage(request, options, hooks);
      std::printf("%s of the scene-linear radiance of %d x 24 MP: %s in %.0f ms, peak resident %.0f MB\n", extension,
                  kCount, written ? "written" : "FAILED", msSince(radianceStart), BenchSupport::PeakMemoryMiB());
    }
    // The radiance merge alone, into a bitmap made beforehand: median of three.
    if (FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, kW, kH)) {
      std::vector<double> times;
      bool merged = true;
      for (int run = 0; run < 3; ++run) {
        const auto mergeStart = std::chrono::steady_clock::now();
        merged = SeriesRadianceIntoFloatBitmap(*g_Series, false, bitmap) && merged;
        times.push_back(msSince(mergeStart));
      }
      std::sort(times.begin(), times.end());
      std::printf("the scene-linear radiance merge of %d x 24 MP alone: %s, median %.0f ms (%.0f to %.0f)\n", kCount,
                  merged ? "merged" : "FAILED", times[1], times[0], times[2]);
      FreeImage_Unload(bitmap);
    }
  }
  benchmark::Shutdown();
  series.reset();
  MP_UI_Exit();
  return 0;
}
