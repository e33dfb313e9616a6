// Start-up time of the program on the CPU path: the time to "Starting...",
// as the program prints it on its "Startup-Time: " line, and the time until
// the main window is on screen ("Window-Shown-Time: "). Each run gets a
// fresh home folder on the offscreen platform; the program is ended after
// the line has come.

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include "services/single_instance.h"

namespace {

// The milliseconds of the line "<key>: N ms"; negative when it did not come.
double startOnce(const QString &key) {
  QTemporaryDir home;
  if (!home.isValid()) return -1;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(LMV_PROGRAM), QStringList());
  QByteArray output;
  double ms = -1;
  const QRegularExpression line(key + QStringLiteral(": (\\d+) ms"));
  QDeadlineTimer deadline(120000);
  while (!deadline.hasExpired() && program.state() != QProcess::NotRunning) {
    program.waitForReadyRead(50);
    output += program.readAllStandardOutput();
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(output));
    if (match.hasMatch()) {
      ms = match.captured(1).toDouble();
      break;
    }
  }
  program.kill();
  program.waitForFinished();
  // The killed program leaves its channel behind: open and close it once.
  SingleInstance::Channel(SingleInstance::key(home.path())).open();
  return ms;
}

void runStarts(benchmark::State &state, const QString &key, const char *counter) {
  double total = 0;
  int runs = 0;
  for (auto _ : state) {
    const double ms = startOnce(key);
    if (ms < 0) {
      state.SkipWithError(("no " + key.toStdString() + " line").c_str());
      return;
    }
    state.SetIterationTime(ms / 1000.0);
    total += ms;
    ++runs;
  }
  if (runs > 0) state.counters[counter] = total / runs;
}

void BM_StartupToStarting(benchmark::State &state) {
  runStarts(state, QStringLiteral("Startup-Time"), "startup_ms");
}
BENCHMARK(BM_StartupToStarting)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Until the main window is on screen: what the user waits for.
void BM_StartupToFirstWindow(benchmark::State &state) {
  runStarts(state, QStringLiteral("Window-Shown-Time"), "first_window_ms");
}
BENCHMARK(BM_StartupToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
