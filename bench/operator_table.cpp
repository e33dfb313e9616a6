// Every operator of the two operator files at its default values on one
// 24-megapixel picture (6000 x 4000), each alone on the CPU with all
// hardware threads:
// - every post-processing operator of "PPOperators.xml", listed or hidden
//   (hidden ones made shown for the run and marked "hidden"), in a
//   processing run as "Hinzufügen" puts it on the stack: the template record
//   and the page defaults of the panel's catalogue (sliders, positions,
//   lines, curves, colours, blend mode at 100 %, empty geometry);
// - every merge operator of "HDROperators.xml": its weight kernel turns the
//   picture, as one exposure, into its weight plane, each slider row at its
//   default.
// The textures are those the build draws beside the program (the folder
// "textures" above the benchmark's folder, or --textures=DIR), loaded for
// every group as a fresh installation loads them, so that the bokeh blurs
// find their aperture shapes.
//
// Each operator is one Google Benchmark (one iteration: the source picture is
// put into the result slot before the timer starts). After the runs a plain
// table follows on standard output, slowest first: operator, kernel, ms,
// MP/s, the processor time of all threads (on a busy machine the time per
// run grows with the load, this much less), the peak resident memory while
// the operator ran, how far it rose above the resident memory before the
// run, and a 64-bit FNV-1a hash of the result (to compare the pictures of
// two builds). An operator whose texture or network is not installed passes
// the picture through (a merge operator weights evenly) and is marked
// "unavailable"; one without a CPU kernel is marked "no CPU kernel".
//
// A run longer than the limit (--limit_s=N, default 300 s) is cancelled
// through the engine cancel flag and shown as "> limit". Pick operators with
// --benchmark_filter as usual (the names are the kernel names).
//
//   nice -n 5 build/release/bench/bench_operator_table [--limit_s=300] [--textures=DIR] [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>
#include <QtXml/QDomNodeList>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/hdr_operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/style_sheets.h"
#include "model/texture_library.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP
constexpr double kMegapixels = kW * static_cast<double>(kH) / 1.0e6;

struct Row {
  std::string name;
  std::string kernel;
  double ms = 0.0;
  double peakMiB = 0.0;
  double addedMiB = 0.0;
  bool unavailable = false;
  bool cancelled = false;
  bool hidden = false;
  bool identity = false;  // no CPU kernel: the picture passes through
  bool merge = false;     // a weight kernel of the merge
  uint64_t hash = 0;
  double cpuSeconds = 0.0;
};

// User and system time of every thread of the process so far, in seconds.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// FNV-1a over the samples.
uint64_t samplesHash(const unsigned short *image, size_t samples) {
  if (!image) return 0;
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < samples; ++i) {
    h = (h ^ (image[i] & 0xFFu)) * 1099511628211ull;
    h = (h ^ (image[i] >> 8)) * 1099511628211ull;
  }
  return h;
}

// FNV-1a over the samples of the result slot.
uint64_t resultHash(int width, int height) {
  return samplesHash(CPostProcessing::GetSlotBuffer(false), static_cast<size_t>(width) * height * 3);
}

std::vector<Row> &rows() {
  static std::vector<Row> r;
  return r;
}

double g_limitSeconds = 300.0;

const std::vector<uint16_t> &sourcePicture() {
  static const std::vector<uint16_t> picture = BenchSupport::NoisyRamp(kW, kH, 2000, 10, 2047);
  return picture;
}

// Cancels the run through the engine cancel flag once the limit has passed.
class Watchdog {
 public:
  explicit Watchdog(double seconds)
      : m_thread([this, seconds] {
          std::unique_lock<std::mutex> lock(m_mutex);
          if (!m_done.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_finished; })) {
            m_fired = true;
            MP_UI_SetAbort(1);
          }
        }) {}
  ~Watchdog() { stop(); }
  // Ends the watch; true when the limit was reached first.
  bool stop() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_finished = true;
    }
    m_done.notify_all();
    if (m_thread.joinable()) m_thread.join();
    return m_fired;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_finished = false;
  bool m_fired = false;
  std::thread m_thread;
};

// Times `run` once per iteration into `row` (time, processor seconds, peak
// and added memory, whether the watchdog stopped it), with `prepare` before
// and `collect` after it outside the timing, and reports the row.
template <typename Prepare, typename Run, typename Collect>
void measureRow(benchmark::State &state, Row &row, Prepare prepare, Run run, Collect collect) {
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    const double before = BenchSupport::ResidentMemoryMiB();
    BenchSupport::ResetHighWater();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    Watchdog watchdog(g_limitSeconds);
    run();
    row.cancelled = watchdog.stop();
    row.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    row.cpuSeconds = processCpuSeconds() - cpuStart;
    state.PauseTiming();
    row.peakMiB = BenchSupport::HighWaterMiB();
    row.addedMiB = std::max(0.0, row.peakMiB - before);
    collect();
    MP_UI_SetAbort(0);
    state.ResumeTiming();
  }
  state.counters["MPixel_per_s"] = benchmark::Counter(kMegapixels * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = row.peakMiB;
  state.counters["added_MiB"] = row.addedMiB;
  if (row.unavailable) state.SetLabel("unavailable");
  if (row.cancelled) state.SetLabel("cancelled at the limit");
  rows().push_back(row);
}

void runOperator(benchmark::State &state, SPostProcessingOperator op, bool hidden) {
  const std::vector<uint16_t> &picture = sourcePicture();
  CPostProcessing stack;
  stack.m_vOperators = {op};
  Row row;
  row.name = op.name.toStdString();
  row.kernel = op.Kernel.toStdString();
  row.hidden = hidden;
  row.identity = MP_KernelCPUIsIdentity(row.kernel.c_str());
  measureRow(
      state, row, [&] { CPostProcessing::SetSourceImage(picture.data(), kW, kH, 0, 0, false); },
      [&] { stack.Process(kW, kH, false); },
      [&] {
        row.unavailable = !stack.m_vUnavailableOperators.isEmpty();
        row.hash = resultHash(kW, kH);
      });
  CPostProcessing::ReleaseBuffers();
}

// A merge operator: its parameter rows 0..4 at their defaults, as the series
// merge hands them to the weight kernel.
struct MergeOperator {
  std::string name;
  std::string kernel;
  std::vector<float> defaults;  // row k: the k-th parameter of the definition
};

void runMerge(benchmark::State &state, MergeOperator op) {
  std::vector<uint16_t> exposure = sourcePicture();
  std::vector<uint16_t> weights(static_cast<size_t>(kW) * kH, 7);
  auto record = std::make_unique<MP_Params>();
  std::memset(record.get(), 0, sizeof(MP_Params));
  record->loopstep = 1;
  MP_UI_GetLuminanceWeights(&record->lumr, &record->lumg, &record->lumb);
  record->previewscalingfactor = 1.0f;
  record->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
  record->kernel_exponent = MP_UI_GetKernelExponent();
  record->cpu_loopstep_mulitplier = 1.0f;
  record->gpu_loopstep_mulitplier = 1.0f;
  for (size_t k = 0; k < op.defaults.size() && k < 5; ++k) record->p[k][0] = op.defaults[k];
  // As the series merge weights its master exposure: global weight 1,
  // luminance exponent 1.
  record->p[2][0] = 1.0f;
  record->p[5][0] = 1.0f;
  Row row;
  row.name = op.name;
  row.kernel = op.kernel;
  row.merge = true;
  row.identity = MP_KernelCPUIsIdentity(op.kernel.c_str());
  int result = MP_SUCCESS;
  measureRow(
      state, row, [] {},
      [&] {
        result = MP_ExecuteKernelCPU(op.kernel.c_str(), kW, kH, exposure.data(), weights.data(), 6, 2, record.get(),
                                     -1, 0.0f, 1.0f);
      },
      [&] {
        row.unavailable = result == MP_NONETWORK || result == MP_NOTEXTURE;
        row.hash = samplesHash(weights.data(), weights.size());
      });
}

// Every operator definition of the post-processing file, each made shown,
// as a document of its own.
QDomDocument everyOperatorDocument() {
  QDomDocument document = PPOperators::embeddedDocument([](const QString &) {});
  const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
  for (int i = 0; i < operators.count(); ++i) {
    QDomElement element = operators.at(i).toElement();
    element.setAttribute(QStringLiteral("visible"), QStringLiteral("1"));
    element.setAttribute(QStringLiteral("version"), QStringLiteral("0"));
  }
  return document;
}

// Every merge operator of the merge file with its slider defaults.
std::vector<MergeOperator> mergeOperators() {
  QDomDocument document;
  LoadOperatorDocument(EmbeddedOperatorDefinitionsPath(), document);
  std::vector<MergeOperator> list;
  const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
  for (int i = 0; i < operators.count(); ++i) {
    const QDomElement element = operators.at(i).toElement();
    MergeOperator op;
    op.name = element.attribute(QStringLiteral("name")).toStdString();
    op.kernel = element.attribute(QStringLiteral("kernel")).toStdString();
    const QDomNodeList parameters = element.elementsByTagName(QStringLiteral("parameter"));
    for (int k = 0; k < parameters.count(); ++k)
      op.defaults.push_back(parameters.at(k).toElement().attribute(QStringLiteral("default")).toFloat());
    list.push_back(op);
  }
  return list;
}

// The textures the build draws beside the program, every group, into the
// slots the shown operators' texture sliders marked needed (and those the
// library always loads), as the program loads them; returns the number of
// slots loaded.
int loadTextures(const QString &programFolder) {
  STextureGroups groups;
  for (bool &present : groups.present) present = true;
  static QTemporaryDir data;
  const STextureLibraryReport report =
      LoadSystemTextureLibrary(TextureFolders(data.path() + QStringLiteral("/data/"), programFolder), groups);
  return report.loaded;
}

// Registers one benchmark per operator of the panel's catalogue at its
// defaults; `listed` holds the operators the catalogue shows without help.
void registerOperators(HDRPostProcessingPanel &panel, const QSet<QString> &listed) {
  for (int k = 0; k < panel.m_catalogueOperators.size(); ++k) {
    SPostProcessingOperator op = panel.m_catalogueOperators.at(k);
    const QByteArray kernel = op.Kernel.toUtf8();
    const bool hidden = !listed.contains(op.name + QLatin1Char('|') + op.Kernel);
    op.bActive = true;
    op.pfValues = panel.templateSlots(k);
    benchmark::RegisterBenchmark(kernel.constData(), runOperator, op, hidden)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
  }
}

void registerMergeOperators() {
  for (const MergeOperator &op : mergeOperators())
    benchmark::RegisterBenchmark(op.kernel.c_str(), runMerge, op)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}

// The text padded with spaces to `width` characters (UTF-8 aware).
std::string padded(const std::string &text, size_t width) {
  size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return characters >= width ? text : text + std::string(width - characters, ' ');
}

void printTable(int texturesLoaded) {
  std::vector<Row> table = rows();
  std::stable_sort(table.begin(), table.end(), [](const Row &a, const Row &b) { return a.ms > b.ms; });
  std::printf("\nAll operators at their defaults, %d x %d (%.0f MP), %d threads, %d texture slots loaded\n", kW, kH,
              kMegapixels, MP_UI_GetThreadCount(), texturesLoaded);
  std::printf("%s %s %11s %9s %9s %9s %9s  %-16s  %s\n", padded("operator", 44).c_str(),
              padded("kernel", 40).c_str(), "ms", "MP/s", "CPU s", "peak MiB", "+MiB", "result hash", "note");
  for (const Row &row : table) {
    std::string note = row.cancelled ? "> limit, cancelled" : row.unavailable ? "unavailable" : "";
    const auto add = [&note](const char *text) { note += note.empty() ? text : std::string(", ") + text; };
    if (row.identity) add("no CPU kernel");
    if (row.hidden) add("hidden");
    if (row.merge) add("merge weights");
    std::printf("%s %s %11.0f %9.2f %9.1f %9.0f %9.0f  %016llx  %s\n", padded(row.name, 44).c_str(),
                padded(row.kernel, 40).c_str(), row.ms, row.ms > 0.0 ? kMegapixels / (row.ms / 1000.0) : 0.0,
                row.cpuSeconds, row.peakMiB, row.addedMiB, static_cast<unsigned long long>(row.hash), note.c_str());
  }
  std::fflush(stdout);
}

// Takes --limit_s=N and --textures=DIR out of the arguments.
void readOptions(int &argc, char **argv, QString *programFolder) {
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--limit_s=", 10) == 0) {
      const double value = std::atof(argv[i] + 10);
      if (value > 0.0) g_limitSeconds = value;
      continue;
    }
    if (std::strncmp(argv[i], "--textures=", 11) == 0) {
      *programFolder = QDir(QString::fromLocal8Bit(argv[i] + 11)).absoluteFilePath(QStringLiteral(".."));
      continue;
    }
    argv[out++] = argv[i];
  }
  argc = out;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QString programFolder;
  readOptions(argc, argv, &programFolder);
  QApplication app(argc, argv);
  if (programFolder.isEmpty()) programFolder = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(".."));
  BenchSupport::EnsureEngine(false);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  GUI::InitKitResources();

  auto host = std::make_unique<QMainWindow>();
  auto *listedPanel = new HDRPostProcessingPanel(host.get());
  listedPanel->setLogSink([](const QString &) {});
  listedPanel->AddEffectsToStackedWidget(PPOperators::embeddedDocument([](const QString &) {}));
  QSet<QString> listed;
  for (const SPostProcessingOperator &op : listedPanel->m_catalogueOperators)
    listed.insert(op.name + QLatin1Char('|') + op.Kernel);
  auto *panel = new HDRPostProcessingPanel(host.get());
  panel->setLogSink([](const QString &) {});
  panel->AddEffectsToStackedWidget(everyOperatorDocument());
  registerOperators(*panel, listed);
  registerMergeOperators();
  const int texturesLoaded = loadTextures(programFolder);
  if (texturesLoaded == 0)
    std::printf("No textures found in %s/textures: every operator that needs one is unavailable\n",
                programFolder.toLocal8Bit().constData());

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printTable(texturesLoaded);
  host.reset();
  return 0;
}
