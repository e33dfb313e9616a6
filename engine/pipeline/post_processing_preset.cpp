// Preset files: one operator stack as INI settings.
//
// Header keys at the top level, one group "Operator_%06i" per operator, and
// inside it one group per parameter slot ("Parameter_0".."Parameter_9",
// "Parameter_a".."Parameter_f") with the slot's kind and the settings array
// "pfValues" of its values as unsigned thousandths ("uiValue"), up to the
// last non-zero value. Key and group names are matched without regard to case.
//
// Values are stored as unsigned 32-bit thousandths: negative values (and NaN)
// are written as 0 and values of 4,294,967.295 and above as that largest
// count; such values do not survive a save and a load.
//
// A file is read from a private snapshot copy and written through a temporary
// file that replaces the target in one step (both staged where the next start
// finds them after a kill, engine/core/staging_mark.h), so a failed save leaves the old
// file as it was and a failed load leaves the stack in memory as it was.

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/checked_save_file.h"
#include "engine/core/regular_file.h"
#include "engine/core/staging_mark.h"
#include "engine/pipeline/kernel_catalogue.h"
#include "engine/pipeline/post_processing.h"
#include "lmv_version.h"

namespace {

const QString kUserCategory = QStringLiteral("user");

constexpr int kVersionMajor = LMV_VERSION_MAJOR;
constexpr int kVersionMinor = LMV_VERSION_MINOR;
constexpr int kVersionBuild = LMV_VERSION_BUILD;
constexpr int kVersionFamily = 0;

// One line on standard output (the engine's trace channel, not the start-up log).
void PrintLine(const QString &line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QString OperatorGroupName(int index) { return QString::asprintf("Operator_%06i", index); }

// Number of values a slot of the kind keeps when read; -1 for an unknown kind.
int ValueLimit(int kind) {
  switch (kind) {
    case eSLIDER: return 1;
    case ePOS: return 2;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    case eLINE: return 4;
    case eCOMBO: return 2;
    case eGEO: return MP_MAX_PARAMETERSETS;
    default: return -1;
  }
}

// Unsigned thousandths of a value, truncated towards zero. A value that is
// the float nearest to (u + 1) / 1000 counts as u + 1 thousandths: the value
// read back from u + 1 can lie just below it, and plain truncation would
// lose a thousandth at every save.
quint32 ToThousandths(float value) {
  if (!(value > 0.0f)) return 0;  // zero, negative, NaN
  constexpr quint32 kMax = std::numeric_limits<quint32>::max();
  const double scaled = static_cast<double>(value) * 1000.0;
  if (scaled >= static_cast<double>(kMax)) return kMax;
  quint32 count = static_cast<quint32>(scaled);
  if (static_cast<float>((static_cast<double>(count) + 1.0) * 0.001) == value) ++count;
  return count;
}

float FromThousandths(quint32 count) { return static_cast<float>(static_cast<double>(count) * 0.001); }

// The keys of a settings file, looked up without regard to case. When two
// keys differ only in case, the first in Qt's key order wins.
class CaseInsensitiveKeys {
 public:
  explicit CaseInsensitiveKeys(const QSettings &settings) {
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
      const QString folded = key.toLower();
      if (!m_values.contains(folded)) m_values.insert(folded, settings.value(key));
    }
  }

  bool contains(const QString &key) const { return m_values.contains(key.toLower()); }

  QVariant value(const QString &key) const { return m_values.value(key.toLower()); }

  QString text(const QString &key) const {
    const QVariant v = value(key);
    // An unquoted value with commas reads as a list; keep it as written.
    if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
  }

  // Integer value; `present` tells whether the key exists, `valid` whether
  // its text is an integer. Missing or invalid values give 0.
  qint64 integer(const QString &key, bool *present = nullptr, bool *valid = nullptr) const {
    const QVariant v = value(key);
    if (present) *present = v.isValid();
    bool ok = false;
    const qint64 n = v.isValid() ? v.toLongLong(&ok) : 0;
    if (valid) *valid = ok;
    return ok ? n : 0;
  }

  bool boolean(const QString &key) const {
    const QVariant v = value(key);
    return v.isValid() && v.toBool();
  }

  // Names (lower case, sorted) of the groups directly below `prefix`, which
  // is empty for the top level or ends with '/'.
  QStringList childGroups(const QString &prefix) const {
    const QString folded = prefix.toLower();
    QStringList groups;
    for (auto it = m_values.lowerBound(folded); it != m_values.cend() && it.key().startsWith(folded); ++it) {
      const int slash = it.key().indexOf(QLatin1Char('/'), folded.size());
      if (slash > folded.size()) groups.append(it.key().mid(folded.size(), slash - folded.size()));
    }
    groups.sort();
    groups.removeDuplicates();
    return groups;
  }

 private:
  QMap<QString, QVariant> m_values;
};

// Copies the preset file into `snapshot` so that the settings reader sees
// one fixed state of it and never the file itself.
SPresetResult TakeSnapshot(const QString &path, const QString &snapshotPath) {
  if (path.isEmpty()) return {EPresetStatus::FileMissing};
  const QFileInfo info(path);
  if (!info.exists()) return {EPresetStatus::FileMissing};
  // A FIFO or device in the file's place is refused, never waited on.
  QFile file;
  if (!MP_OpenRegularFile(file, path)) return {EPresetStatus::FileUnreadable};
  const QByteArray data = file.read(CPostProcessing::kMaxPresetFileBytes + 1);
  if (file.error() != QFileDevice::NoError || data.size() > CPostProcessing::kMaxPresetFileBytes)
    return {EPresetStatus::FileUnreadable};
  // Settings text never holds a NUL byte; such a file is binary (or UTF-16).
  if (data.contains('\0')) return {EPresetStatus::FileUnreadable};

  QFile snapshot(snapshotPath);
  if (!snapshot.open(QIODevice::WriteOnly | QIODevice::NewOnly) || snapshot.write(data) != data.size() ||
      !snapshot.flush())
    return {EPresetStatus::FileUnreadable};
  snapshot.close();
  return {};
}

}  // namespace

QString CPostProcessing::parameterGroupName(int slot) {
  if (slot < 0 || slot > 15) return QString();
  return QStringLiteral("Parameter_") + QString::number(slot, 16);
}

SPresetResult CPostProcessing::LoadPreset() {
  const QString path = m_sFilePath;
  // The snapshot lies in a scratch folder the next start removes should
  // the program be killed while it reads.
  const CScratchFolder scratch;
  if (!scratch.isValid()) return {EPresetStatus::FileUnreadable};
  const QString snapshot = scratch.filePath(QStringLiteral("preset.ini"));
  SPresetResult result = TakeSnapshot(path, snapshot);
  if (!result) {
    PrintLine(path + (result.eStatus == EPresetStatus::FileMissing ? QStringLiteral(" - Preset file missing")
                                                                   : QStringLiteral(" - Preset file unreadable")));
    return result;
  }

  const QSettings settings(snapshot, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    PrintLine(path + QStringLiteral(" - Preset file unreadable"));
    return {EPresetStatus::FileUnreadable};
  }
  const CaseInsensitiveKeys ini(settings);
  const IKnownKernelCatalogue *catalogue = PP_KnownKernelCatalogue();

  bool missingEffect = false;
  bool tooManySlots = false;
  QVector<SPostProcessingOperator> loaded;
  const QStringList groups = ini.childGroups(QString());
  for (int i = 0; i < groups.size(); ++i) {
    if (groups.at(i) != OperatorGroupName(i).toLower()) break;  // operators are numbered from 0 without gaps
    if (i >= kMaxPresetOperators) {
      PrintLine(path + QStringLiteral(" - Too many operators"));
      return {EPresetStatus::FileUnreadable};
    }
    const QString group = groups.at(i) + QLatin1Char('/');

    SPostProcessingOperator op;
    op.bActive = false;
    op.Kernel = ini.text(group + QStringLiteral("Kernel"));
    if (catalogue && !catalogue->containsKernel(op.Kernel)) {
      PrintLine(path + QStringLiteral(" - Missing Effect: ") + op.Kernel);
      missingEffect = true;
      continue;
    }
    op.uiKernelHash = kernelHash(op.Kernel);
    op.eType = static_cast<int>(ini.integer(group + QStringLiteral("eType")));
    op.bActive = ini.boolean(group + QStringLiteral("bActive"));
    op.iprecalcSmooth = static_cast<int>(ini.integer(group + QStringLiteral("iprecalcSmooth")));
    op.bReadBWPoint = ini.boolean(group + QStringLiteral("bReadBWPoint"));
    op.bCalcBW = ini.boolean(group + QStringLiteral("bCalcBW"));
    op.bCalcGradation = ini.boolean(group + QStringLiteral("bCalcGradation"));

    // Parameter slots, numbered from 0 without gaps. An operator holds at
    // most as many slots as a kernel record has parameter rows.
    bool overflow = false;
    bool hasGeometry = false;
    const QStringList slotGroups = ini.childGroups(group);
    for (int j = 0; j < slotGroups.size(); ++j) {
      if (slotGroups.at(j) != parameterGroupName(j).toLower()) break;
      const QString slotGroup = group + slotGroups.at(j) + QLatin1Char('/');

      bool kindPresent = false;
      bool kindValid = false;
      const qint64 kind = ini.integer(slotGroup + QStringLiteral("eType"), &kindPresent, &kindValid);
      const int limit = (kindPresent && !kindValid) ? -1 : ValueLimit(static_cast<int>(kind));
      if (limit < 0 || kind != static_cast<int>(kind)) continue;  // unknown kinds are left out

      SOperatorParameter slot;
      slot.eType = static_cast<int32_t>(kind);
      const QString array = slotGroup + QStringLiteral("pfValues/");
      const qint64 size = ini.integer(array + QStringLiteral("size"));
      const int count = static_cast<int>(std::clamp<qint64>(size, 0, limit));
      for (int k = 0; k < count; ++k) {
        const QString key = array + QString::number(k + 1) + QStringLiteral("/uiValue");
        const QVariant v = ini.value(key);
        if (!v.isValid()) continue;
        bool ok = false;
        const qulonglong stored = v.toString().toULongLong(&ok);
        if (ok && stored <= std::numeric_limits<quint32>::max())
          slot.fValues[k] = FromThousandths(static_cast<quint32>(stored));
        else
          PrintLine(path + QStringLiteral(" - Bad value ignored: ") + op.Kernel + QLatin1Char(' ') +
                    parameterGroupName(j) + QStringLiteral(" value ") + QString::number(k));
      }
      if (op.pfValues.size() >= MP_MAX_PARAMETER) {
        overflow = true;
        break;
      }
      hasGeometry = hasGeometry || slot.eType == eGEO;
      op.pfValues.append(slot);
    }

    if (!overflow && !hasGeometry) {
      if (op.pfValues.size() >= MP_MAX_PARAMETER) {
        overflow = true;
      } else {
        PrintLine(op.Kernel + QStringLiteral(" - added missing eGEO Param"));
        SOperatorParameter geometry;
        geometry.eType = eGEO;
        op.pfValues.append(geometry);
      }
    }
    if (overflow) {
      PrintLine(path + QStringLiteral(" - Too many parameters: ") + op.Kernel);
      tooManySlots = true;
      continue;
    }
    loaded.append(op);
  }

  if (!m_bAppendMode) {
    m_iTimeStamp = static_cast<int>(static_cast<quint32>(ini.integer(QStringLiteral("TimeStamp"))));
    m_sDisplayName = ini.text(QStringLiteral("DisplayName"));
    m_sDisplayNameKey = ini.contains(QStringLiteral("DisplayNameKey")) ? ini.text(QStringLiteral("DisplayNameKey"))
                                                                       : QString();
    m_sCategory = ini.text(QStringLiteral("Category"));
    if (ini.contains(QStringLiteral("SearchTag"))) {
      m_sSearchTag = ini.text(QStringLiteral("SearchTag"));
      m_sSearchTagTranslated = QCoreApplication::translate("PPPresetCategory", m_sSearchTag.toUtf8().constData());
    } else {
      m_sSearchTag.clear();
      m_sSearchTagTranslated.clear();
    }
    m_vOperators = loaded;
  } else {
    m_vOperators += loaded;
  }

  if (missingEffect) return {EPresetStatus::MissingEffect};
  if (tooManySlots) return {EPresetStatus::TooManySlots};
  return {};
}

SPresetResult CPostProcessing::AppendPreset(const QString &path) {
  const QString ownPath = m_sFilePath;
  m_sFilePath = path;
  m_bAppendMode = true;
  const SPresetResult result = LoadPreset();
  m_bAppendMode = false;
  m_sFilePath = ownPath;
  return result;
}

SPresetResult CPostProcessing::SavePreset(bool asUserPreset) {
  const SPresetResult result = writePreset(m_sFilePath, asUserPreset);
  if (!result) PrintLine(m_sFilePath + QStringLiteral(" - Preset file not written"));
  return result;
}

SPresetResult CPostProcessing::SavePresetAs(const QString &path, bool asUserPreset) {
  const QString ownPath = m_sFilePath;
  m_sFilePath = path;
  const SPresetResult result = SavePreset(asUserPreset);
  m_sFilePath = ownPath;
  return result;
}

SPresetResult CPostProcessing::writePreset(const QString &path, bool asUserPreset) const {
  if (path.isEmpty()) return {EPresetStatus::WriteFailed, QStringLiteral("no file name")};

  // The settings are built in a scratch folder first; the finished text
  // then replaces the target in one step.
  QString error;
  const bool built = WriteSettingsAtomically(path, [this, asUserPreset](QSettings &settings) {
    const bool copyOfShipped = asUserPreset && m_sCategory != kUserCategory;
    // The current UTC time as whole seconds since 1970, unsigned 32 bits.
    const quint32 stamp = copyOfShipped ? static_cast<quint32>(QDateTime::currentSecsSinceEpoch())
                                        : static_cast<quint32>(m_iTimeStamp);
    settings.setValue(QStringLiteral("TimeStamp"), stamp);
    // A user copy of a shipped preset carries the name in the language
    // running, for readers that know no key, and the shipped name as the
    // key that names it in whichever language reads it.
    settings.setValue(QStringLiteral("DisplayName"), copyOfShipped ? getDisplayName() : m_sDisplayName);
    const QString nameKey = copyOfShipped                  ? m_sDisplayName
                            : m_sCategory == kUserCategory ? m_sDisplayNameKey
                                                           : QString();
    if (!nameKey.isEmpty()) settings.setValue(QStringLiteral("DisplayNameKey"), nameKey);
    settings.setValue(QStringLiteral("Category"), asUserPreset ? kUserCategory : m_sCategory);
    settings.setValue(QStringLiteral("SearchTag"), m_sSearchTag);
    settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
    settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
    settings.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
    settings.setValue(QStringLiteral("VersionFamily"), kVersionFamily);

    for (int i = 0; i < m_vOperators.size(); ++i) {
      const SPostProcessingOperator &op = m_vOperators.at(i);
      settings.beginGroup(OperatorGroupName(i));
      settings.setValue(QStringLiteral("Kernel"), op.Kernel);
      settings.setValue(QStringLiteral("eType"), op.eType);
      settings.setValue(QStringLiteral("bActive"), op.bActive);
      settings.setValue(QStringLiteral("iprecalcSmooth"), op.iprecalcSmooth);
      settings.setValue(QStringLiteral("bReadBWPoint"), op.bReadBWPoint);
      settings.setValue(QStringLiteral("bCalcBW"), op.bCalcBW);
      settings.setValue(QStringLiteral("bCalcGradation"), op.bCalcGradation);
      for (int j = 0; j < op.pfValues.size(); ++j) {
        const QString name = parameterGroupName(j);
        if (name.isEmpty()) break;  // slots past the 16th cannot be named
        const SOperatorParameter &slot = op.pfValues.at(j);
        settings.beginGroup(name);
        settings.setValue(QStringLiteral("eType"), slot.eType);
        int count = MP_MAX_PARAMETERSETS;
        while (count > 0 && slot.fValues[count - 1] == 0.0f) --count;
        settings.beginWriteArray(QStringLiteral("pfValues"), count);
        for (int k = 0; k < count; ++k) {
          if (slot.fValues[k] == 0.0f) continue;  // a zero value has an entry without key
          settings.setArrayIndex(k);
          settings.setValue(QStringLiteral("uiValue"), ToThousandths(slot.fValues[k]));
        }
        settings.endArray();
        settings.endGroup();
      }
      settings.endGroup();
    }
  }, &error);
  if (!built) return {EPresetStatus::WriteFailed, error};
  return {};
}
