// Saving and loading a project of seven 24 MP (6000 x 4000) exposures at
// compression level 1, with the parallel data file writer (up to 8 parts per
// file, compressed at the same time) and with the sequential one. Loading
// reads the files the matching writer left. Each reports the bytes on disk
// and the peak resident memory of the process.

#include <benchmark/benchmark.h>


#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <thread>

#include "bench/support/bench_support.h"
#include "engine/engine.h"
#include "model/exposure_series.h"
#include "model/hosts/panel_hosts.h"

namespace {

// At 16 bits a sample, one picture takes 6000 x 4000 x 3 x 2 = 144 million bytes, so the images of
// a series come to about 1.01 GB before any weight maps.
const int kW = 6000;
const int kH = 4000;
const int kExposures = 7;

// Answers in place of the options window: multithreadCompression() returns whatever the running
// benchmark last put in parallel. The luminance methods decline, and the weight pointers are left
// unwritten.
class WriterChoice : public OptionsWindowHost {
 public:
  bool parallel = true;
  bool luminanceAuto() const override { return false; }
  void applyLuminanceWeights() override {}
  bool luminanceSliderWeights(float *, float *, float *) const override { return false; }
  bool multithreadCompression() const override { return parallel; }
};
// Shared by main, which installs its address, and the benchmarks, which flip its flag before they
// save.
WriterChoice s_Writer;

// Looks only at files directly in the folder, without descending. For a project this leaves out
// the settings file, which lies beside the data folder.
double folderBytes(const QString &folder) {
  double total = 0.0;
  QDirIterator it(folder, QDir::Files);
  while (it.hasNext()) total += static_cast<double>(QFileInfo(it.next()).size());
  return total;
}

// Seven exposures with smooth texture and noise, and one painted weight map.
std::unique_ptr<CExposureSeries> makeSeries() {
  auto series = std::make_unique<CExposureSeries>();
  series->Width = kW;
  series->Height = kH;
  series->WidthPrev = 1200;
  series->HeightPrev = 800;
  unsigned state = 12345;
  for (int i = 0; i < kExposures; ++i) {
    auto *e = new CExposure;
    e->Width = kW;
    e->Height = kH;
    e->WidthPrev = 1200;
    e->HeightPrev = 800;
    // The exposure is not in the list yet, so it has to be deleted here; the series itself goes
    // with its unique_ptr.
    if (!e->Allocate()) {
      delete e;
      return nullptr;
    }
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c) {
          // The generator runs on across exposures, so their noise differs, while the fixed seed
          // makes each call build the same series.
          state = state * 214013u + 2531011u;
          // The largest possible sum is 2000 * 6 + 29999 + 511 = 42510, so the cast to 16 bits
          // never wraps.
          e->Image[(static_cast<size_t>(y) * kW + x) * 3 + c] = static_cast<unsigned short>(
              2000 * i + ((x * 7 + y * 5 + c * 999) % 30000) + ((state >> 16) & 511));
        }
    // The map has one value per pixel, not three. The painted block is 1000 rows of 1500 pixels,
    // 1.5 of 24 million.
    if (i == 2)
      for (int y = 1000; y < 2000; ++y)
        for (int x = 2000; x < 3500; ++x) e->ManualWeightMap[static_cast<size_t>(y) * kW + x] = 12000;
    e->FilePath = QStringLiteral("/shots/exposure%1.tif").arg(i);
    e->FileName = QStringLiteral("exposure%1.tif").arg(i);
    e->Master = i == 3;
    series->Exposures << e;
  }
  // Must name the exposure whose Master flag was set in the loop, index 3.
  series->MasterExposure = series->Exposures[3];
  return series;
}

// Member order matters: folder and settings take their paths from dir, so dir is built first. It
// is also destroyed last, after QSettings has written its pending changes into it.
struct Project {
  QTemporaryDir dir;
  QString folder;
  std::unique_ptr<QSettings> settings;
  Project() : folder(dir.filePath("bench.data")) {
    QDir().mkpath(folder);
    settings = std::make_unique<QSettings>(dir.filePath("bench.lvp"), QSettings::IniFormat);
  }
};

void BM_SaveProject(benchmark::State &state) {
  s_Writer.parallel = state.range(0) != 0;
  auto series = makeSeries();
  if (!series) {
    state.SkipWithError("not enough memory for the series");
    return;
  }
  Project project;
  for (auto _ : state) {
    // SaveAll is not handed the series, yet the outcome is read from it, so the series must stay
    // alive around the call. Later iterations save into the same folder again.
    IProject::SaveAll(*project.settings, project.folder);
    if (!series->LastProjectSaveOk()) state.SkipWithError("saving failed");
  }
  state.counters["disk_MB"] = folderBytes(project.folder) / 1e6;
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_SaveProject)->Arg(1)->Arg(0)->ArgNames({"parallel"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_LoadProject(benchmark::State &state) {
  s_Writer.parallel = state.range(0) != 0;
  Project project;
  {
    // The block ends the source series before the timed loop, so its pixels are not held while the
    // project is loaded.
    auto series = makeSeries();
    if (!series) {
      state.SkipWithError("not enough memory for the series");
      return;
    }
    IProject::SaveAll(*project.settings, project.folder);
  }
  for (auto _ : state) {
    // Has to exist before LoadAll, which gets no series as an argument. Building and destroying it
    // count towards the measured time.
    CExposureSeries loaded;
    IProject::LoadAll(*project.settings, project.folder);
    if (!loaded.LastProjectLoadOk() || loaded.Exposures.size() != kExposures) state.SkipWithError("loading failed");
  }
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_LoadProject)->Arg(1)->Arg(0)->ArgNames({"parallel"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  QTemporaryDir textures;
  // Kept in a variable so that the pointer given to MP_UI_Init stays valid until main returns.
  const QByteArray folder = (textures.path() + "/").toUtf8();
  MP_UI_Init(folder.constData(), static_cast<int>(std::thread::hardware_concurrency()), 1920, 1080);
  MP_UI_SetLogOutput(0);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetProjectCompression(1);
  MP_UI_SetCompressionLevel(1);
  SetOptionsWindowHost(&s_Writer);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SetOptionsWindowHost(nullptr);
  MP_UI_Exit();
  return 0;
}
