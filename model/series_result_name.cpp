// The proposed file name of a merged result, made from the file names of the
// series' exposures.

#include <QtCore/QCoreApplication>

#include <algorithm>

#include "model/exposure_series.h"
#include "model/hosts/merge_hosts.h"
#include "model/text_utils.h"

// Sorts the usable exposures' names without their extensions, keeps the first one whole and
// appends what follows the common prefix in the others. IMG_1.jpg, IMG_2.jpg and IMG_3.jpg share
// "IMG_" and give "IMG_1_2_3".
QString CExposureSeries::GetResultFileName(int maxLength, bool appendHDR) const {
  const QString automatic = QCoreApplication::translate("CExposureSeries", "Automatic exposure");
  QStringList names;
  for (const CExposure *e : Exposures) {
    if (e->Synthetic || e->FileName.contains(automatic, Qt::CaseSensitive)) continue;
    const qsizetype dot = e->FileName.lastIndexOf(QLatin1Char('.'));
    names.append(dot >= 0 ? e->FileName.left(dot) : e->FileName);
  }
  // An empty series, or one of synthetic and automatic exposures alone, ends here; the code below
  // relies on names.first() existing.
  if (names.isEmpty()) return QString();

  const MergeMainWindowHost *window = MergeMainWindow();
  const bool descending = window && window->pluginApplicationName() == QLatin1String("Lightroom");
  if (descending)
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return CompareTextsCaseInsensitive(b, a); });
  else
    std::stable_sort(names.begin(), names.end(), CompareTextsCaseInsensitive);

  // Common prefix of every name, at most as long as the shortest one.
  qsizetype shortest = names.first().size();
  for (const QString &n : names) shortest = std::min(shortest, n.size());
  qsizetype prefix = 0;
  // Bounded by the shortest name so that at(prefix) stays inside every string.
  while (prefix < shortest) {
    const QChar c = names.first().at(prefix);
    bool same = true;
    for (const QString &n : names)
      if (n.at(prefix) != c) {
        same = false;
        break;
      }
    if (!same) break;
    ++prefix;
  }
  // Starts at 1 because the first name carries the prefix for the whole result.
  for (qsizetype i = 1; i < names.size(); ++i) names[i] = names[i].mid(prefix);

  QString result = names.first();
  for (qsizetype i = 1; i < names.size(); ++i) result += QLatin1Char('_') + names[i];
  if (appendHDR && names.size() == 1) result += QStringLiteral("_HDR");
  // A result that is too long keeps the first, second and last parts: remainders 1, 2 ... 9 become
  // "IMG_1_2___9". A single name falls back to itself, without "_HDR".
  if (result.size() > maxLength) {
    result = names.first();
    if (names.size() >= 2) result += QLatin1Char('_') + names[1];
    if (names.size() >= 3) result += QStringLiteral("___") + names.last();
  }
  return SanitisedFileName(result);
}
