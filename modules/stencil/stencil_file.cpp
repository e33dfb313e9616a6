// Stencil export files (see the header).
#include "modules/stencil/stencil_file.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <algorithm>
#include <array>

#include "engine/core/checked_save_file.h"
#include "modules/stencil/stencil_list.h"
#include "services/settings_file.h"

namespace StencilFile {

namespace {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
const char kGroup[] = "Stencils";
const char kCapacity[] = "eMAX_STENCILS";
constexpr qint64 kMaxFileBytes = 4 << 20;
constexpr qint64 kMaxLineBytes = 64 << 10;

// The keys of a stencil group in the order they are written.
constexpr std::array<const char *, 6> kFieldOrder = {"m_bInUse",     "bFindBestMatch", "fRadiusRel",
                                                     "fOpacity",     "fPntDstPosRel",  "fPntSrcPosRel"};

// Sort rank of a line of the [Stencils] section: the capacity first, then the
// groups by slot number and their keys in the written order.
std::pair<long long, int> Rank(const QByteArray &line) {
  const int eq = line.indexOf('=');
  const QByteArray key = eq < 0 ? line : line.left(eq);
  if (key == kCapacity) return {-1, 0};
  const int slash = key.indexOf('\\');
  if (key.startsWith("Stencil") && slash > 7) {
    bool ok = false;
    const long long slot = key.mid(7, slash - 7).toLongLong(&ok);
    const QByteArray field = key.mid(slash + 1);
    const auto it = std::find(kFieldOrder.begin(), kFieldOrder.end(), field);
    if (ok) return {slot, static_cast<int>(it - kFieldOrder.begin())};
  }
  return {1LL << 40, 0};
}

// QSettings writes the keys of a section in alphabetical order; the file
// keeps the order in which they were written.
QByteArray InWrittenOrder(const QByteArray &ini) {
  QList<QByteArray> lines = ini.split('\n');
  const QByteArray header = QByteArray("[") + kGroup + "]";
  const qsizetype start = lines.indexOf(header);
  if (start < 0) return ini;
  qsizetype end = start + 1;
  while (end < lines.size() && !lines[end].startsWith('[') && !lines[end].trimmed().isEmpty()) ++end;
  std::stable_sort(lines.begin() + start + 1, lines.begin() + end,
                   [](const QByteArray &a, const QByteArray &b) { return Rank(a) < Rank(b); });
  return lines.join('\n');
}

QString WriteError(const QString &path, const QString &reason) {
  return QCoreApplication::translate("StencilFile", "Die Korrekturen konnten nicht in %1 gespeichert werden: %2")
      .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

bool Export(const CStencilList &list, const QString &path, QString *error) {
  bool settingsWritten = true;
  QString reason;
  const bool ok = WriteSettingsAtomically(
      path,
      [&list, &settingsWritten](QSettings &settings) {
        settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
        settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
        settings.beginGroup(QLatin1String(kGroup));
        settings.setValue(QLatin1String(kCapacity), static_cast<int>(eMAX_STENCILS));
        for (unsigned i = 0; i < eMAX_STENCILS; ++i) list.Slot(i).ExportToSettings(settings, i);
        settings.endGroup();
        settings.sync();
        settingsWritten = settings.status() == QSettings::NoError;
      },
      &reason, [](const QByteArray &text) { return InWrittenOrder(text); });
  if (!ok && error != nullptr)
    *error = WriteError(path, settingsWritten && !reason.isEmpty()
                                  ? reason
                                  : QCoreApplication::translate("StencilFile", "Schreibfehler"));
  return ok;
}

EImport Import(CStencilList &list, const QString &path) {
  // Bounded before QSettings parses it: a whole list of 500 stencils takes
  // about 200 KB.
  if (SettingsFiles::CheckSettingsFile(path, kMaxFileBytes, kMaxLineBytes) != SettingsFiles::ESettingsFileCheck::eOk)
    return EImport::eIgnored;
  QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return EImport::eIgnored;
  bool ok = false;
  const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt(&ok);
  if (!ok || major != kVersionMajor) return EImport::eIgnored;
  settings.value(QStringLiteral("VersionMinor"), -1);  // any minor version is read

  settings.beginGroup(QLatin1String(kGroup));
  const int capacity = settings.value(QLatin1String(kCapacity), 0).toInt(&ok);
  if (!ok || capacity < 1 || capacity > eMAX_STENCILS) {
    settings.endGroup();
    return EImport::eOutOfRange;
  }
  list.RemoveAll();
  // In-use groups fill the slots from 0 on, closing the gaps of a file
  // edited by hand.
  unsigned next = 0;
  for (unsigned i = 0; i < eMAX_STENCILS; ++i) {
    CStencil &slot = list.Slot(next);
    slot.ImportFromSettings(settings, i);
    if (!slot.m_bInUse) {
      slot.Reset();
      continue;
    }
    slot.m_Data.fRadiusRel = std::clamp(slot.m_Data.fRadiusRel, kStencilMinRadius, kStencilMaxRadius);
    ++next;
  }
  settings.endGroup();
  if (list.ImageSize().width() > 0 && list.ImageSize().height() > 0) list.ClampAll();
  return EImport::eImported;
}

}  // namespace StencilFile
