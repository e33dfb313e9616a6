#pragma once
// The arithmetic of the benchmark, free of widgets and clocks: which phase an
// elapsed time falls in, the megapixel rate of a phase from its frames, the
// total in marks, the star rating and the usage band of the marks, the
// sliding view, the speedometer needle and the HTML result text. Frame times
// and the elapsed time come from the caller, so every figure can be checked
// with chosen times.

#include <QtCore/QString>
#include <QtGui/QColor>
#include <array>

// Five timed phases of five seconds each, then the untimed closing phase.
constexpr int kBenchmarkTimedPhases = 5;
constexpr double kBenchmarkPhaseMs = 5000.0;
constexpr double kBenchmarkTimedMs = kBenchmarkTimedPhases * kBenchmarkPhaseMs;
// The result text is rebuilt on every tick until this time, so that the
// final report (built between 25,000 and 25,250 ms) stays on screen.
constexpr double kBenchmarkReportUntilMs = 25250.0;
// Side of the working picture and of each tile of the test picture.
constexpr int kBenchmarkSide = 768;
constexpr int kBenchmarkClosingPhase = kBenchmarkTimedPhases;

// Frames of one timed phase and their summed frame times (float sums).
struct SBenchmarkPhaseStats {
  float frames = 0.0f;
  float totalMs = 0.0f;
};
using BenchmarkStats = std::array<SBenchmarkPhaseStats, kBenchmarkTimedPhases>;

// The phase whose open interval holds t: 0..4 for the timed phases,
// kBenchmarkClosingPhase after 25,000 ms, -1 at t <= 0 and exactly on a
// phase boundary (5000, 10000, ... 25000 ms), where no kernel runs.
int BenchmarkPhaseAt(double t);
// The timed phase the result text marks as running (lower bound included):
// 0..4, or -1 outside 0 <= t < 25000.
int BenchmarkRunningPhase(double t);

// Megapixels per second of a phase: 2560 / (mean frame + 0.001) x 768 x 768
// / 1e6 (the factor 2560 is the benchmark's own scale, not 1000); 0 without
// frames.
float BenchmarkRate(const SBenchmarkPhaseStats &phase);
// Marks of the five rates: (r2 + r1 + r3 + r4 + r5) x 9.80665 x 1.414,
// summed in this order in single precision.
float BenchmarkMarks(const BenchmarkStats &stats);

// The star rating of the marks (bands closed below): the fill of each of the
// five stars in quarters (the first is always full) and the rating text
// " (n/5)".
struct SBenchmarkStars {
  std::array<int, 5> quarters{};
  QString text;
};
SBenchmarkStars BenchmarkStars(float marks);
// The image path of a star filled by quarters / 4: ":images/Star000.png" ..
// ":images/Star100.png".
QString BenchmarkStarImage(int quarters);
// The usage event code of the marks (bands closed above):
// "0583_Benchmark_to00500pts" .. "0595_Benchmark_to25000pts", above 25,000
// "0596_Benchmark_MOREpts".
QString BenchmarkBandCode(float marks);

// The left edge of the view after a frame of frameMs: it covers 0.5 % of the
// remaining distance per millisecond, at least one pixel, never beyond the
// target; a frame of 0 ms does not move it.
float BenchmarkSlideView(float viewX, float target, float frameMs);

// The speedometer: the angle in degrees (0 up, clockwise positive) the
// needle heads for after a frame of frameMs > 0, 10 x log1.35(1000 / frameMs
// + 1) - 120, not clamped; and the colour of a needle at an angle (red at
// -120, yellow at 0, green from +120).
float BenchmarkNeedleTarget(float frameMs);
QColor BenchmarkNeedleColour(float angle);

// Everything the result text shows.
struct SBenchmarkReportInput {
  int textSize = 1;        // index of the text-size combo box, 0..3
  double elapsedMs = 0.0;  // t of the run
  BenchmarkStats stats{};
  QString systemName;     // the operating system
  QString openCLVersion;  // the device's OpenCL C version, may be empty
  int calcMode = 0;       // MP_CALCMODE_...
  int threadCount = 1;
  QString dateText;  // "dd.MMMM yyyy"
  QString timeText;  // hours, minutes and seconds
};
// The HTML of the result text: title, machine line, date and time, the rate
// of every phase that has frames (the running one in dark red) and, once t
// is past 25,000 ms, the marks with the stars.
QString BenchmarkReportHtml(const SBenchmarkReportInput &input);
