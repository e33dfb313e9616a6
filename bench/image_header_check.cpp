// What the checks before a decode cost next to the decode itself, on a
// 24 MP (6000 x 4000) OpenEXR file (half float, ZIP; and uncompressed) and
// a 24 MP JPEG (and a 24 MP camera raw file): the walk over the OpenEXR
// header, its offset table and the heads of the blocks near the file's end,
// the whole pre-decode check
// (structure walk, header-only load, size and memory limits, file length),
// and the checked load with its pixels.
//
// On 8 processor threads at a load average of about 15 (other builds
// running): the OpenEXR walk 19 us (the head of the file and its 250-entry
// offset table); the whole check before the decode 1.05 ms for the OpenEXR
// file (of it about 1 ms FreeImage's header-only load) and 73 us for the
// JPEG (its segments before the scan are read, not the whole file: 56 ms
// before); the checked loads 1.89 s and 521 ms.
//
// Since the walk also reads the blocks' heads (load average about 40, where
// a system call takes about 3 us): the ZIP walk 158-195 us (19-22 us
// before; its blocks pack to 8 KB, so the 70 blocks within one block's
// pixels of the end have their heads read), the uncompressed walk 30-40 us
// (25-34 us before; 4000 blocks, one head read); the whole check before the
// decode 1.0-1.25 ms for the OpenEXR file (0.87-0.95 ms before), 65-91 us
// for the JPEG; the checked loads 3.16 s and 764 ms (2.84 s and 623 ms
// before, the same code under a varying load).
//
// A camera raw file of 24 MP (55 MB: 16-bit Bayer samples and the 24 MP
// JPEG as its preview), whose preview JPEGs' metadata segments are looked
// for in the whole file before the raw decoder sees it (load average about
// 5, three alternating runs each): the pass over a file just changed
// 8.7-8.9 ms (6 GB/s), over one found sound before 6 us (a look at its
// identity); the whole check before the decode of a file just written
// 0.63-0.66 ms without the pass, 11-13 ms with it; five loads of the preview
// of a settled file 155-158 ms each without, 158-170 ms with the pass (the
// first load reads the file); the checked load of the picture 865-894 ms
// without, 849-967 ms with it; the 24 MP JPEG's 135-136 and 133-141 ms.
//
// Since the JPEG walk goes over the whole file to the end of the picture
// (the readers take the EXIF blocks behind other segments of any length and
// between the scans of a progressive picture; the other segments are passed
// over by their lengths, the scans searched for their next marker): the
// whole check before the decode of the 24 MP JPEG 1.7-1.8 ms (load average
// about 33), next to its checked load of 424-482 ms. The whole check before
// the decode of a 24 MP PNG, whose chunks are walked for their texts,
// 149-157 us (load average about 30).
//
// The weigh of a single picture's automatic series (header, need, verdict
// against memory and disk) on the 24 MP JPEG: 60 us next to its checked
// load of 595 ms (load average about 34); before it, the picture was
// decoded and its exposures written before any question.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <sys/stat.h>

#include "bench/support/bench_support.h"
#include "model/exr_header_check.h"
#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/jpeg_metadata_check.h"
#include "model/series_loading.h"

namespace {

const int kW = 6000;
const int kH = 4000;

QTemporaryDir *g_Folder = nullptr;

QString file(FREE_IMAGE_FORMAT format);

void put16(QByteArray &b, quint32 v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
void put32(QByteArray &b, quint32 v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void entries(QByteArray &b, const std::vector<std::array<quint32, 4>> &list) {
  put16(b, static_cast<quint32>(list.size()));
  for (const auto &e : list) {
    put16(b, e[0]);
    put16(b, e[1]);
    put32(b, e[2]);
    put32(b, e[3]);
  }
  put32(b, 0);
}

// A camera raw file of the TIFF form, as cameras write it: 6000 x 4000
// Bayer samples of 16 bits (noisy, so that their bytes hold markers here
// and there) in a sub-directory, the 24 MP JPEG as the first directory's
// preview (about 55 MB).
QString rawFile() {
  const QString path = g_Folder->filePath(QStringLiteral("p.nef"));
  if (QFile::exists(path)) return path;
  QFile jpegFile(file(FIF_JPEG));
  if (!jpegFile.open(QIODevice::ReadOnly)) return QString();
  const QByteArray jpeg = jpegFile.readAll();
  const quint32 pixelBytes = kW * kH * 2, previewBytes = static_cast<quint32>(jpeg.size());
  const quint32 first = 8, firstBytes = 2 + 12 * 13 + 4, depthsAt = first + firstBytes;
  const quint32 makeAt = depthsAt + 8, modelAt = makeAt + 10, rawAt = modelAt + 16, rawBytes = 2 + 12 * 13 + 4;
  const quint32 previewAt = rawAt + rawBytes, pixelsAt = previewAt + previewBytes + (previewBytes & 1);
  QByteArray b("II*\0", 4);
  put32(b, first);
  entries(b, {{254, 4, 1, 1}, {256, 4, 1, kW}, {257, 4, 1, kH}, {258, 3, 3, depthsAt}, {259, 3, 1, 7},
              {262, 3, 1, 6}, {271, 2, 9, makeAt}, {272, 2, 16, modelAt}, {273, 4, 1, previewAt}, {277, 3, 1, 3},
              {278, 4, 1, kH}, {279, 4, 1, previewBytes}, {330, 4, 1, rawAt}});
  for (int i = 0; i < 3; ++i) put16(b, 8);
  put16(b, 0);
  b.append(QByteArray("Lumivane\0\0", 10));
  b.append(QByteArray("Synthetic Bayer\0", 16));
  entries(b, {{254, 4, 1, 0}, {256, 4, 1, kW}, {257, 4, 1, kH}, {258, 3, 1, 16}, {259, 3, 1, 1}, {262, 3, 1, 32803},
              {273, 4, 1, pixelsAt}, {277, 3, 1, 1}, {278, 4, 1, kH}, {279, 4, 1, pixelBytes}, {284, 3, 1, 1},
              {33421, 3, 2, 2 | (2u << 16)}, {33422, 1, 4, 0x02010100}});
  b.append(jpeg);
  if (previewBytes & 1) b.append('\0');
  b.reserve(b.size() + pixelBytes);
  quint32 noise = 1;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      noise = noise * 1664525u + 1013904223u;
      put16(b, static_cast<quint32>(4096 + (x * 7 + y * 5) % 40000) + (noise >> 24));
    }
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(b) != b.size()) return QString();
  return path;
}

// The files, written once per process.
QString file(FREE_IMAGE_FORMAT format) {
  if (g_Folder == nullptr) {
    g_Folder = new QTemporaryDir();
    FIBITMAP *rgbf = FreeImage_AllocateT(FIT_RGBF, kW, kH, 96);
    FIBITMAP *rgb8 = FreeImage_Allocate(kW, kH, 24);
    for (int y = 0; y < kH; ++y) {
      auto *f = reinterpret_cast<float *>(FreeImage_GetScanLine(rgbf, y));
      BYTE *b = FreeImage_GetScanLine(rgb8, y);
      for (int x = 0; x < kW * 3; ++x) {
        f[x] = 0.001f * static_cast<float>((x * 7 + y * 13) % 997);
        b[x] = static_cast<BYTE>((x + 3 * y) & 0xFF);
      }
    }
    FreeImage_Save(FIF_EXR, rgbf, QFile::encodeName(g_Folder->filePath(QStringLiteral("p.exr"))).constData(), EXR_ZIP);
    FreeImage_Save(FIF_EXR, rgbf, QFile::encodeName(g_Folder->filePath(QStringLiteral("none.exr"))).constData(),
                   EXR_NONE);
    FreeImage_Save(FIF_JPEG, rgb8, QFile::encodeName(g_Folder->filePath(QStringLiteral("p.jpg"))).constData(), 90);
    FreeImage_Save(FIF_PNG, rgb8, QFile::encodeName(g_Folder->filePath(QStringLiteral("p.png"))).constData(), 0);
    FreeImage_Unload(rgbf);
    FreeImage_Unload(rgb8);
  }
  if (format == FIF_RAW) return rawFile();
  if (format == FIF_PNG) return g_Folder->filePath(QStringLiteral("p.png"));
  return g_Folder->filePath(format == FIF_EXR ? QStringLiteral("p.exr") : QStringLiteral("p.jpg"));
}

// Arg 0: ZIP (250 blocks of 16 lines); 1: uncompressed (4000 blocks of one
// line, 288 MB).
void BM_ExrHeaderWalk(benchmark::State &state) {
  file(FIF_EXR);
  const QString path = g_Folder->filePath(state.range(0) == 0 ? QStringLiteral("p.exr") : QStringLiteral("none.exr"));
  for (auto _ : state) {
    const SExrHeaderWalk walk = WalkExrFileHeader(path);
    benchmark::DoNotOptimize(walk.end);
    if (!walk.damage.isEmpty()) state.SkipWithError("the sound file was refused");
  }
}
BENCHMARK(BM_ExrHeaderWalk)->Arg(0)->Arg(1)->ArgNames({"uncompressed"})->Unit(benchmark::kMicrosecond)->UseRealTime();

// Arg 0: the OpenEXR file; 1: the JPEG; 2: the raw file (whose preview
// JPEGs' metadata segments are looked for in the whole file); 3: a 24 MP
// PNG (whose chunks are walked for its texts).
FREE_IMAGE_FORMAT formatOf(std::int64_t arg) {
  return arg == 0 ? FIF_EXR : arg == 1 ? FIF_JPEG : arg == 2 ? FIF_RAW : FIF_PNG;
}

void BM_PreDecodeCheck(benchmark::State &state) {
  const FREE_IMAGE_FORMAT format = formatOf(state.range(0));
  const QString path = file(format);
  for (auto _ : state) {
    const QString refusal = ImageHeaderRefusal(format, path);
    if (!refusal.isEmpty()) state.SkipWithError("the sound file was refused");
  }
}
BENCHMARK(BM_PreDecodeCheck)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->ArgNames({"file"})->Unit(benchmark::kMicrosecond)->UseRealTime();

// The search for the preview JPEGs' metadata segments alone, on the raw file:
// arg 0 a file just changed (its permissions set again before each pass,
// which gives it a new change time: the whole file is read), 1 a file found
// sound before (a look at its identity).
void BM_RawPreviewSegments(benchmark::State &state) {
  const QString path = file(FIF_RAW);
  const QByteArray name = QFile::encodeName(path);
  // A file counts as settled two seconds after its last change.
  if (state.range(0) == 1) QThread::sleep(3);
  for (auto _ : state) {
    if (state.range(0) == 0) {
      state.PauseTiming();
      chmod(name.constData(), 0644);
      state.ResumeTiming();
    }
    if (!EmbeddedJpegFileMetadataDamage(path).isEmpty()) state.SkipWithError("the sound file was refused");
  }
  state.counters["MB_per_s"] = benchmark::Counter(static_cast<double>(QFileInfo(path).size()) / 1e6,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RawPreviewSegments)->Arg(0)->Arg(1)->ArgNames({"settled"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckedLoad(benchmark::State &state) {
  const FREE_IMAGE_FORMAT format = formatOf(state.range(0));
  const QString path = file(format);
  for (auto _ : state) {
    FIBITMAP *bitmap = freeImageLoad(format, path, 0);
    if (bitmap == nullptr) state.SkipWithError("the sound file did not load");
    FreeImage_Unload(bitmap);
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(static_cast<double>(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_CheckedLoad)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgNames({"file"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The raw file's embedded preview, as the preview luminance and the EXIF
// view load it, once the file has settled (as a camera's files on disk): the
// first load reads the whole file for its preview JPEGs, the others do not.
void BM_RawPreviewLoad(benchmark::State &state) {
  const QString path = file(FIF_RAW);
  QThread::sleep(3);
  for (auto _ : state) {
    FIBITMAP *bitmap = freeImageLoad(FIF_RAW, path, RAW_PREVIEW);
    if (bitmap == nullptr) state.SkipWithError("the sound file's preview did not load");
    FreeImage_Unload(bitmap);
  }
}
BENCHMARK(BM_RawPreviewLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Since the JPEG walk goes over the whole file to the end of the picture
// (the readers take the EXIF blocks behind other segments of any length and
// between the scans of a progressive picture; the other segments are passed
// over by their lengths, the scans searched for their next marker): the
// whole check before the decode of the 24 MP JPEG 1.7-1.8 ms (load average
// about 33), next to its checked load of 424-482 ms. The whole check before
// the decode of a 24 MP PNG, whose chunks are walked for their texts,
// 149-157 us (load average about 30).
//
// The weigh of a single picture's automatic series before anything of it is
// decoded: the header, the need of five exposures and the verdict against
// the free memory and the data folder's disk.
void BM_AutomaticSeriesWeigh(benchmark::State &state) {
  const QString path = file(FIF_JPEG);
  float total = 0.0f, available = 0.0f;
  LoadMemoryStatus(&total, &available);
  for (auto _ : state) {
    const SImageHeader header = ReadImageHeader(FIF_JPEG, path);
    const SAutomaticSeriesNeed need = AutomaticSeriesNeed(header.width, header.height, header.bitsPerPixel, 5, 100.0);
    const EAutomaticSeriesVerdict verdict =
        WeighAutomaticSeries(need, 5, available, LoadDiskFreeMB(QDir::tempPath()));
    benchmark::DoNotOptimize(verdict);
    if (!header.known) state.SkipWithError("the sound file has no size");
  }
}
BENCHMARK(BM_AutomaticSeriesWeigh)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
