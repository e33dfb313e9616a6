// The benchmark's figures and result text (see the header).
#include "modules/viewers/benchmark_score.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>

#include "engine/core/settings.h"
#include "engine/core/types.h"

namespace {

// Names of the timed phases in the result text (context "Benchmark").
const char *const kPhaseNames[kBenchmarkTimedPhases] = {
    QT_TRANSLATE_NOOP("Benchmark", "Tonemapping"),
    QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
    QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"),
    QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"),
    QT_TRANSLATE_NOOP("Benchmark", "Skizze"),
};

// Lower bounds of the star bands 1..16 (band 0 lies below 1000).
constexpr float kStarBands[] = {1000.0f, 1300.0f, 1700.0f, 2200.0f, 2800.0f,  3500.0f,  4300.0f,  5200.0f,
                                6200.0f, 7300.0f, 8500.0f, 9800.0f, 11200.0f, 12700.0f, 14300.0f, 16000.0f};

// One row of a table searched from the top for the first fitting upper bound, so the rows must
// stay in ascending order of upTo. The bound itself still belongs to the row.
struct SBand {
  float upTo;
  const char *code;
};
constexpr SBand kEventBands[] = {
    {500.0f, "0583_Benchmark_to00500pts"},   {1000.0f, "0584_Benchmark_to01000pts"},
    {1500.0f, "0585_Benchmark_to01500pts"},  {2000.0f, "0586_Benchmark_to02000pts"},
    {3000.0f, "0587_Benchmark_to03000pts"},  {4000.0f, "0588_Benchmark_to04000pts"},
    {5000.0f, "0589_Benchmark_to05000pts"},  {7500.0f, "0590_Benchmark_to07500pts"},
    {10000.0f, "0591_Benchmark_to10000pts"}, {12500.0f, "0592_Benchmark_to12500pts"},
    {15000.0f, "0593_Benchmark_to15000pts"}, {20000.0f, "0594_Benchmark_to20000pts"},
    {25000.0f, "0595_Benchmark_to25000pts"},
};

QString FontOpen(int size) { return QStringLiteral("<font size=\"%1\">").arg(size); }

}  // namespace

int BenchmarkPhaseAt(double t) {
  // Written as a negated comparison so that NaN is turned away here as well, before it can reach
  // the cast to int.
  if (!(t > 0.0)) return -1;
  if (t > kBenchmarkTimedMs) return kBenchmarkClosingPhase;
  const double phase = std::floor(t / kBenchmarkPhaseMs);
  // With 7300 ms the quotient 1.46 floors to phase 1, and 5000 differs from 7300, so 1 is
  // returned. With 10000 ms the product equals t and no phase applies. Exactly 25000 ms passes the
  // comparison above and ends here too, so the floor never hands out 5.
  if (phase * kBenchmarkPhaseMs == t) return -1;  // exactly on a boundary
  return static_cast<int>(phase);
}

int BenchmarkRunningPhase(double t) {
  if (!(t >= 0.0) || t >= kBenchmarkTimedMs) return -1;
  // The cap holds the index at 4 should a time just below 25000 ms round up to a quotient of 5. At
  // 5000 ms this gives 1, where BenchmarkPhaseAt gives -1.
  return std::min(kBenchmarkTimedPhases - 1, static_cast<int>(t / kBenchmarkPhaseMs));
}

float BenchmarkRate(const SBenchmarkPhaseStats &phase) {
  if (!(phase.frames > 0.0f)) return 0.0f;
  const float mean = phase.totalMs / phase.frames;
  // The added 0.001 keeps the divisor above zero when the frames took 0 ms in total. 100 frames in
  // 1000 ms have a mean of 10 ms and give 2560 / 10.001 x 0.589824, about 151.
  return 2560.0f / (mean + 0.001f) * static_cast<float>(kBenchmarkSide) * static_cast<float>(kBenchmarkSide) /
         1000000.0f;
}

float BenchmarkMarks(const BenchmarkStats &stats) {
  // The second phase is added first. Float addition rounds after each step, so another order can
  // change the last digits of the marks.
  float sum = BenchmarkRate(stats[1]);
  sum += BenchmarkRate(stats[0]);
  sum += BenchmarkRate(stats[2]);
  sum += BenchmarkRate(stats[3]);
  sum += BenchmarkRate(stats[4]);
  // The two factors multiply the sum by about 13.87, so rates adding up to 755 give roughly 10,469
  // marks.
  return sum * 9.80665f * 1.414f;
}

SBenchmarkStars BenchmarkStars(float marks) {
  int band = 0;
  // Counts the bounds reached, so the band equals the number of entries not above the marks: 2200
  // reaches four of them and gives band 4.
  for (float lower : kStarBands)
    if (marks >= lower) ++band;
  // Band b fills 4 + b quarters from the left: one full star at least.
  SBenchmarkStars stars;
  // Band 4 leaves 8 quarters, spread as 4, 4, 0, 0, 0. The top band 16 gives 20 quarters, which
  // fills all five stars.
  int left = 4 + band;
  for (int &q : stars.quarters) {
    q = std::min(4, left);
    left -= q;
  }
  // QString::number drops trailing zeros: band 4 reads " (2/5)", band 5 reads " (2.25/5)".
  stars.text = QStringLiteral(" (%1/5)").arg(QString::number((4 + band) / 4.0));
  return stars;
}

QString BenchmarkStarImage(int quarters) {
  // The percentage is padded to three digits to match the image names: one quarter becomes 25 and
  // then "025". Quarters outside 0..4 are clamped to the nearest existing image.
  return QStringLiteral(":images/Star%1.png").arg(std::clamp(quarters, 0, 4) * 25, 3, 10, QLatin1Char('0'));
}

QString BenchmarkBandCode(float marks) {
  // The first row whose bound is not exceeded wins: 500 marks still take the first code, 500.5
  // marks take the second.
  for (const SBand &band : kEventBands)
    if (marks <= band.upTo) return QString::fromLatin1(band.code);
  return QStringLiteral("0596_Benchmark_MOREpts");
}

float BenchmarkSlideView(float viewX, float target, float frameMs) {
  // From 0 towards 100 a frame of 16 ms gives a step of 100 x 0.005 x 16 = 8 pixels. A remaining
  // distance of 2 gives 0.16, which is raised to one pixel so that the view arrives; a 400 ms
  // frame gives 200 and is stopped at the target.
  float d = (target - viewX) * 0.005f * frameMs;
  if (d > 0.0f) {
    viewX = std::min(viewX + std::max(d, 1.0f), target);
  } else if (d < 0.0f) {
    viewX = std::max(viewX + std::min(d, -1.0f), target);
  }
  return viewX;
}

// The added 1 keeps the logarithm above zero for finite frame times, so the angle stays above
// -120. A 1000 ms frame gives about -97 degrees, a 16 ms frame about +18.
float BenchmarkNeedleTarget(float frameMs) { return MP_LogBase(1000.0f / frameMs + 1.0f, 1.35f) * 10.0f - 120.0f; }

QColor BenchmarkNeedleColour(float angle) {
  static const int stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
  float f = (angle + 120.0f) / 240.0f * 2.0f;
  // The upper limit keeps i at 0 or 1, so that stops[i + 1] stays inside the three rows. NaN is
  // replaced first because clamp would let it through to the cast. An angle of 60 gives f = 1.5,
  // halfway from yellow to green: (127, 255, 0).
  f = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.9999f);
  const int i = static_cast<int>(f);
  const float a = f - static_cast<float>(i);
  int channel[3];
  for (int c = 0; c < 3; ++c)
    channel[c] =
        static_cast<int>(static_cast<float>(stops[i + 1][c]) * a + static_cast<float>(stops[i][c]) * (1.0f - a));
  return QColor(channel[0], channel[1], channel[2], 255);
}

QString BenchmarkReportHtml(const SBenchmarkReportInput &in) {
  const int s = in.textSize;
  QString html = QStringLiteral("<center>");
  html += FontOpen(s + 5) + QCoreApplication::translate("Benchmark", "Benchmark") + QStringLiteral("<br/></font>");

  html += FontOpen(s + 3) + in.systemName;
  // The device version is named only when the GPU mode is in use and the version is known;
  // otherwise the line tells the number of logical cores.
  if (!in.openCLVersion.isEmpty() && in.calcMode == MP_CALCMODE_OPENCL_GPU)
    html += QStringLiteral(" - ") + in.openCLVersion;
  else
    html += QStringLiteral(" - ") + QCoreApplication::translate("Benchmark", "%1 logical cores").arg(in.threadCount);
  html +=
      QStringLiteral("<br/>") + in.dateText + QStringLiteral(" - ") + in.timeText + QStringLiteral("<br/><br/></font>");

  const int running = BenchmarkRunningPhase(in.elapsedMs);
  for (int k = 0; k < kBenchmarkTimedPhases; ++k) {
    // Phases that have not drawn a frame yet are left out, so the list grows as the run proceeds.
    if (!(in.stats[k].frames > 0.0f)) continue;
    html += FontOpen(s + 3) + QStringLiteral("<b>") + QCoreApplication::translate("Benchmark", kPhaseNames[k]) +
            QStringLiteral("</b><br/>");
    if (k == running) html += QStringLiteral("<font color=\"#4f0f0f\">");
    html += QString::asprintf("%6.2f ", static_cast<double>(BenchmarkRate(in.stats[k]))) +
            QCoreApplication::translate("Statistic", "Megapixel/Sekunde") + QStringLiteral("<br/>");
    if (k == running) html += QStringLiteral("</font>");
    html += QStringLiteral("</font>") + FontOpen(s + 2) + QStringLiteral("<br/></font>");
  }

  // Strictly greater, the same test with which updateReport decides that the run is finished; at
  // exactly 25000 ms the text has no marks yet.
  if (in.elapsedMs > kBenchmarkTimedMs) {
    const float marks = BenchmarkMarks(in.stats);
    html += QStringLiteral("<br/>") + FontOpen(s + 4) + QStringLiteral("<b>") +
            QCoreApplication::translate("Benchmark", "Ihr Ergebnis") + QStringLiteral("</b><br/>");
    html += QString::asprintf("%6.0f ", static_cast<double>(marks)) +
            QCoreApplication::translate("Benchmark", "Marks") + QStringLiteral("<br/>");
    const SBenchmarkStars stars = BenchmarkStars(marks);
    for (int q : stars.quarters) html += QStringLiteral("<img src=\"%1\"/>").arg(BenchmarkStarImage(q));
    html += stars.text + QStringLiteral("<br/>");
  }
  html += QStringLiteral("</font></center>");
  return html;
}
