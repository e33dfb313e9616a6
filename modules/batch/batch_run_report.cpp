/*
 * Turns the report of a finished batch run into translated text and shows it in a message box.
 * BatchRunSummary builds each list twice side by side, once cut at the limit for the box's text
 * and once whole for its details, and hands out the details only when some list was cut.
 * ShowBatchRunSummary calls it with the default limit and picks the box's icon from its allWell
 * flag.
 */
#include "modules/batch/batch_run_report.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include "kit/dialogs.h"
#include "kit/text_helpers.h"

namespace {

QString reportText(const char *text) { return QCoreApplication::translate("HDRBatchRunReport", text); }

// The heading and the entries, one a line, at most `limit` of them. The
// entries name files and series: a line break in a name stays inside its
// line.
QString part(const QString &heading, const QStringList &entries, int limit) {
  QString text = heading;
  for (qsizetype i = 0; i < entries.size() && i < limit; ++i)
    text += QStringLiteral("\n  ") + GUI::ShownName(entries[i]);
  // With 15 entries and a limit of 12, twelve lines are followed by one that counts the other 3.
  if (entries.size() > limit)
    text += QStringLiteral("\n  ") + reportText("... und %1 weitere").arg(entries.size() - limit);
  return text;
}

}  // namespace

SBatchRunSummary BatchRunSummary(const SBatchRunReport &report, int listLimit) {
  SBatchRunSummary summary;
  // Entries in fallbacks do not count against the run: with a replaced operator alone the box
  // still gets the information icon.
  summary.allWell = report.failedSeries.isEmpty() && report.skippedFiles.isEmpty() && report.notReached == 0;
  summary.headline = report.notReached > 0 ? reportText("Stapelverarbeitung abgebrochen")
                                           : reportText("Stapelverarbeitung abgeschlossen");
  QStringList parts, details;
  bool cut = false;
  // The count goes in with the heading: a "%1" in the target folder's name
  // stays as it is.
  const auto add = [&](const QString &heading, const QStringList &entries) {
    if (entries.isEmpty()) return;
    parts << part(heading, entries, listLimit);
    details << part(heading, entries, static_cast<int>(entries.size()));
    // One list over the limit is enough: the details then carry the non-empty lists whole, the
    // short ones included.
    cut = cut || entries.size() > listLimit;
  };
  if (report.written.isEmpty())
    parts << reportText("Es wurde keine Datei geschrieben.");
  else
    add(reportText("Geschrieben nach %1 (%2):")
            .arg(GUI::ShownName(QDir::toNativeSeparators(report.targetFolder)), QString::number(report.written.size())),
        report.written);
  add(reportText("Nicht gespeicherte Belichtungsreihen (%1):").arg(report.failedSeries.size()), report.failedSeries);
  add(reportText("Übersprungene Dateien (%1):").arg(report.skippedFiles.size()), report.skippedFiles);
  add(reportText("Ersetzt oder nicht angewendet (%1):").arg(report.fallbacks.size()), report.fallbacks);
  if (report.notReached > 0)
    parts << reportText("Nach dem Abbruch nicht berechnete Belichtungsreihen: %1").arg(report.notReached);
  summary.text = parts.join(QStringLiteral("\n\n"));
  // The details hold the lists that were cut short, whole.
  if (cut) summary.details = details.join(QStringLiteral("\n\n"));
  return summary;
}

QMessageBox *ShowBatchRunSummary(QWidget *parent, const SBatchRunReport &report) {
  const SBatchRunSummary summary = BatchRunSummary(report);
  auto *box = new HDRMessageBox(parent, summary.allWell ? QMessageBox::Information : QMessageBox::Warning,
                                reportText("Stapelverarbeitung"), summary.headline, QString(), reportText("Ok"));
  box->setObjectName(QStringLiteral("batchRunSummary"));
  box->setInformativeText(summary.text);
  if (!summary.details.isEmpty()) box->setDetailedText(summary.details);
  box->setStyleSheet(GUI::OneButtonBoxSheet());
  // show() returns while the box is still open, so the box has to live on the heap. A caller who
  // keeps the returned pointer must expect it to die when the box is closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
  return box;
}
