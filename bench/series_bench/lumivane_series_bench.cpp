// End-to-end series benchmark: loads a bracketed series from image files
// through the series model, aligns it, merges it at full size and writes the
// 16-bit result, printing the wall time of each stage and the peak memory.
//
//   lumivane-series-bench [--threads N] [--dump-aligned DIR] [--out FILE] IMAGE...
//
// It runs with a new user's settings: the loading options' defaults
// (alignment on, no optimisation or deghosting) and the merge operator
// "MP_calcPixelHDRaverage" with the merge panel's defaults. --dump-aligned
// writes every loaded exposure after the alignment, in series order, as a
// 16-bit TIFF "aligned_NN.tif" (NN from 01, the size of the merged result),
// so that the alignment can be scored by another tool. --out names the
// merged result (default "merged.tif"). Any failure ends with one line on
// standard error and a non-zero exit code.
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

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "bench/support/bench_support.h"
#include "engine/engine.h"
#include "model/exposure_series.h"
#include "model/loading_options.h"
#include "model/seams/global_options_seam.h"

namespace {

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

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  int threads = static_cast<int>(std::thread::hardware_concurrency());
  QString dumpFolder, out = QStringLiteral("merged.tif");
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
    } else if (a == QLatin1String("--out")) {
      if (!hasValue) return fail(QStringLiteral("--out needs a file name"));
      out = args[++i];
    } else if (a.startsWith(QLatin1String("--"))) {
      return fail(QStringLiteral("unknown option ") + a);
    } else {
      files << a;
    }
  }
  if (files.size() < 2) return fail(QStringLiteral("at least two images are needed"));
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

    if (status == 0) {
      timer.start();
      {
        const LoadingOptionsScope scope(defaults);
        series->RunImportSteps(nullptr);
      }
      stage("align", timer);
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
