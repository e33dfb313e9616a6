/*
 * Wraps Qt's save dialog and fits the extension of the answered path to the chosen filter entry.
 * FilterExtensions() reads the entry's patterns, PathForFilter() keeps, replaces or appends an
 * extension, and GetSaveFileName() feeds both from the dialog.
 */
#include "kit/save_dialog.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>

namespace GUI {

QStringList FilterExtensions(const QString &filter) {
  for (const QString &entry : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
    QString patterns = entry;
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open) patterns = entry.mid(open + 1, close - open - 1);
    QStringList extensions;
    // Patterns with a further wildcard, such as "*.*", name no usable extension and are skipped.
    for (const QString &pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      if (pattern.startsWith(QLatin1String("*.")) && pattern.size() > 2 && !pattern.mid(2).contains(QLatin1Char('*')))
        extensions << pattern.mid(1);
    if (!extensions.isEmpty()) return extensions;
  }
  return QStringList();
}

QString PathForFilter(const QString &path, const QString &filter, const std::function<bool(const QString &)> &givesWay) {
  const QStringList extensions = FilterExtensions(filter);
  if (path.isEmpty() || extensions.isEmpty()) return path;
  const QString &wanted = extensions.first();
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString typed = dot > 0 ? name.mid(dot).toLower() : QString();
  if (typed == wanted.toLower()) return path;
  // With "*.jpg *.jpeg" chosen, "a.jpeg" becomes "a.jpg", while "scan.v2" becomes "scan.v2.jpg"
  // unless givesWay accepts ".v2".
  if (!typed.isEmpty() && (extensions.contains(typed, Qt::CaseInsensitive) || (givesWay && givesWay(typed))))
    return path.left(path.size() - typed.size()) + wanted;
  return path + wanted;
}

QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter) {
  QString chosen = selectedFilter != nullptr ? *selectedFilter : QString();
  const QString path = QFileDialog::getSaveFileName(parent, caption, start, filter, &chosen);
  if (selectedFilter != nullptr) *selectedFilter = chosen;
  // A cancelled dialog returns an empty path, which passes through unchanged. If no entry is
  // reported as chosen, the whole filter list decides.
  return PathForFilter(path, chosen.isEmpty() ? filter : chosen);
}

}  // namespace GUI
