// Every post-processing operator of the catalogue at its default values on
// one 24-megapixel picture (6000 x 4000), each alone in a processing run on
// the CPU with all hardware threads, as "Hinzufügen" puts it on the stack: the
// template record and the page defaults of the panel's catalogue (sliders,
// positions, lines, curves, colours, blend mode at 100 %, empty geometry).
// Operators whose kernel does nothing on the CPU (MP_KernelCPUIsIdentity) are
// left out; so are those the catalogue hides, except the camera-shake
// reductions, the two bokeh blurs and the artefact reduction, whose speed is
// watched too: they follow at the defaults of their definitions, marked
// "hidden".
//
// Each operator is one Google Benchmark (one iteration: the source picture is
// put into the result slot before the timer starts). After the runs a plain
// table follows on standard output, slowest first: operator, kernel, ms,
// MP/s, the processor time of all threads (on a busy machine the time per
// run grows with the load, this much less), the peak resident memory while the operator ran, how far it rose
// above the resident memory before the run, and a 64-bit FNV-1a hash of the
// result picture (to compare the pictures of two builds). An operator whose texture or
// network is not installed passes the picture through and is marked
// "unavailable"; no network is installed here, and of the texture slots only
// the first grain shape (slot 900, what "Analoges_Korn" takes at its
// default) holds a picture: a 64 x 64 round grain.
//
// A run longer than the limit (--limit_s=N, default 300 s) is cancelled
// through the engine cancel flag and shown as "> limit". Pick operators with
// --benchmark_filter as usual (the names are the kernel names).
//
//   nice -n 5 build/release/bench/bench_operator_table [--limit_s=300] [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QtCore/QFile>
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
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/style_sheets.h"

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

// FNV-1a over the samples of the result slot.
uint64_t resultHash(int width, int height) {
  const unsigned short *image = CPostProcessing::GetSlotBuffer(false);
  if (!image) return 0;
  uint64_t h = 1469598103934665603ull;
  const size_t samples = static_cast<size_t>(width) * height * 3;
  for (size_t i = 0; i < samples; ++i) {
    h = (h ^ (image[i] & 0xFFu)) * 1099511628211ull;
    h = (h ^ (image[i] >> 8)) * 1099511628211ull;
  }
  return h;
}

// Hidden operators measured all the same.
const char *const kWatchedHidden[] = {"MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen",
                                      "MP_calcPixelLocalKernelSharpen", "MP_calcPixelBokehBlur",
                                      "MP_calcPixelBokehLight", "MP_calcPixelRemoveArtifacts"};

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

void runOperator(benchmark::State &state, SPostProcessingOperator op, bool hidden) {
  const std::vector<uint16_t> &picture = sourcePicture();
  CPostProcessing stack;
  stack.m_vOperators = {op};
  Row row;
  row.name = op.name.toStdString();
  row.kernel = op.Kernel.toStdString();
  row.hidden = hidden;
  for (auto _ : state) {
    state.PauseTiming();
    CPostProcessing::SetSourceImage(picture.data(), kW, kH, 0, 0, false);
    const double before = BenchSupport::ResidentMemoryMiB();
    BenchSupport::ResetHighWater();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    Watchdog watchdog(g_limitSeconds);
    stack.Process(kW, kH, false);
    row.cancelled = watchdog.stop();
    row.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    row.cpuSeconds = processCpuSeconds() - cpuStart;
    state.PauseTiming();
    row.peakMiB = BenchSupport::HighWaterMiB();
    row.addedMiB = std::max(0.0, row.peakMiB - before);
    row.unavailable = !stack.m_vUnavailableOperators.isEmpty();
    row.hash = resultHash(kW, kH);
    MP_UI_SetAbort(0);
    state.ResumeTiming();
  }
  CPostProcessing::ReleaseBuffers();
  state.counters["MPixel_per_s"] = benchmark::Counter(kMegapixels * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = row.peakMiB;
  state.counters["added_MiB"] = row.addedMiB;
  if (row.unavailable) state.SetLabel("unavailable");
  if (row.cancelled) state.SetLabel("cancelled at the limit");
  rows().push_back(row);
}

// The definitions of the watched hidden operators, made shown, as a
// document of their own.
QDomDocument watchedHiddenDocument() {
  const QDomDocument full = PPOperators::embeddedDocument([](const QString &) {});
  QDomDocument document;
  QDomElement root = document.createElement(QStringLiteral("operators"));
  document.appendChild(root);
  const QDomNodeList operators = full.elementsByTagName(QStringLiteral("operator"));
  for (const char *kernel : kWatchedHidden) {
    for (int i = 0; i < operators.count(); ++i) {
      QDomElement element = operators.at(i).toElement();
      if (element.attribute(QStringLiteral("kernel")) != QLatin1String(kernel)) continue;
      QDomElement copy = document.importNode(element, true).toElement();
      copy.setAttribute(QStringLiteral("visible"), QStringLiteral("1"));
      copy.setAttribute(QStringLiteral("version"), QStringLiteral("0"));
      root.appendChild(copy);
      break;
    }
  }
  return document;
}

// A 64 x 64 round grain in the grain shape slot 900.
void installGrainShape() {
  constexpr int kSlot = 900, kSide = 64;
  MP_UI_AllocTexture(kSlot, kSide, kSide, 6, 0);
  auto *shape = static_cast<uint16_t *>(MP_UI_GetTextureData(kSlot));
  if (!shape) return;
  for (int i = 0; i < kSide * kSide; ++i) {
    const int x = i % kSide - kSide / 2, y = i / kSide - kSide / 2;
    const int d = x * x + y * y;
    shape[3 * i] = shape[3 * i + 1] = shape[3 * i + 2] = static_cast<uint16_t>(d >= 1024 ? 0 : 65535 - d * 64);
  }
}

// Registers one benchmark per real operator of the panel's catalogue at its
// defaults; returns how many were left out for want of a CPU kernel.
int registerOperators(HDRPostProcessingPanel &panel, bool hidden) {
  int left = 0;
  for (int k = 0; k < panel.m_catalogueOperators.size(); ++k) {
    SPostProcessingOperator op = panel.m_catalogueOperators.at(k);
    const QByteArray kernel = op.Kernel.toUtf8();
    if (MP_KernelCPUIsIdentity(kernel.constData())) {
      ++left;
      continue;
    }
    op.bActive = true;
    op.pfValues = panel.templateSlots(k);
    benchmark::RegisterBenchmark(kernel.constData(), runOperator, op, hidden)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
  }
  return left;
}

// The text padded with spaces to `width` characters (UTF-8 aware).
std::string padded(const std::string &text, size_t width) {
  size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return characters >= width ? text : text + std::string(width - characters, ' ');
}

void printTable(int identityCount) {
  std::vector<Row> table = rows();
  std::stable_sort(table.begin(), table.end(), [](const Row &a, const Row &b) { return a.ms > b.ms; });
  std::printf("\nAll operators at their defaults, %d x %d (%.0f MP), %d threads; %d operators without a CPU kernel left out\n",
              kW, kH, kMegapixels, MP_UI_GetThreadCount(), identityCount);
  std::printf("%s %s %11s %9s %9s %9s %9s  %-16s  %s\n", padded("operator", 44).c_str(),
              padded("kernel", 40).c_str(), "ms", "MP/s", "CPU s", "peak MiB", "+MiB", "result hash", "note");
  for (const Row &row : table) {
    std::string note = row.cancelled ? "> limit, cancelled" : row.unavailable ? "unavailable" : "";
    if (row.hidden) note += note.empty() ? "hidden" : ", hidden";
    std::printf("%s %s %11.0f %9.2f %9.1f %9.0f %9.0f  %016llx  %s\n", padded(row.name, 44).c_str(),
                padded(row.kernel, 40).c_str(), row.ms, row.ms > 0.0 ? kMegapixels / (row.ms / 1000.0) : 0.0,
                row.cpuSeconds, row.peakMiB, row.addedMiB, static_cast<unsigned long long>(row.hash), note.c_str());
  }
  std::fflush(stdout);
}

// Takes --limit_s=N out of the arguments.
void readLimit(int &argc, char **argv) {
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--limit_s=", 10) == 0) {
      const double value = std::atof(argv[i] + 10);
      if (value > 0.0) g_limitSeconds = value;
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
  readLimit(argc, argv);
  QApplication app(argc, argv);
  BenchSupport::EnsureEngine(false);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  GUI::InitKitResources();
  installGrainShape();

  auto host = std::make_unique<QMainWindow>();
  auto *panel = new HDRPostProcessingPanel(host.get());
  panel->setLogSink([](const QString &) {});
  panel->AddEffectsToStackedWidget(PPOperators::embeddedDocument([](const QString &) {}));
  auto *hiddenPanel = new HDRPostProcessingPanel(host.get());
  hiddenPanel->setLogSink([](const QString &) {});
  hiddenPanel->AddEffectsToStackedWidget(watchedHiddenDocument());
  const int identityCount = registerOperators(*panel, false) + registerOperators(*hiddenPanel, true);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printTable(identityCount);
  host.reset();
  return 0;
}
