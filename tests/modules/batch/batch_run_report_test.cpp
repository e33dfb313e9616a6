// The summary a batch run leaves on screen: one part per kind of outcome,
// long lists cut with the rest in the details, a stopped run said so.

#include <gtest/gtest.h>

#include "modules/batch/batch_run_report.h"

namespace {

TEST(BatchRunSummary, PartsListsAndStop) {
  SBatchRunReport all;
  all.targetFolder = QStringLiteral("/out");
  for (int i = 0; i < 15; ++i) all.written << QStringLiteral("r%1.jpg").arg(i);
  SBatchRunSummary summary = BatchRunSummary(all, 12);
  EXPECT_TRUE(summary.allWell);
  EXPECT_EQ(summary.headline, QStringLiteral("Stapelverarbeitung abgeschlossen"));
  EXPECT_TRUE(summary.text.startsWith(QStringLiteral("Geschrieben nach /out (15):\n  r0.jpg\n")));
  EXPECT_TRUE(summary.text.endsWith(QStringLiteral("\n  r11.jpg\n  ... und 3 weitere"))) << summary.text.toStdString();
  EXPECT_TRUE(summary.details.endsWith(QStringLiteral("\n  r14.jpg")));

  SBatchRunReport stopped;
  stopped.failedSeries = {QStringLiteral("A: kein Ergebnis")};
  stopped.notReached = 2;
  summary = BatchRunSummary(stopped, 12);
  EXPECT_FALSE(summary.allWell);
  EXPECT_EQ(summary.headline, QStringLiteral("Stapelverarbeitung abgebrochen"));
  EXPECT_EQ(summary.text, QStringLiteral("Es wurde keine Datei geschrieben.\n\n"
                                         "Nicht gespeicherte Belichtungsreihen (1):\n  A: kein Ergebnis\n\n"
                                         "Nach dem Abbruch nicht berechnete Belichtungsreihen: 2"));
  EXPECT_TRUE(summary.details.isEmpty());  // nothing was cut
}

}  // namespace
