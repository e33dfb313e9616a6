// Preset files of the presets dock: the name of a new user preset, the
// import of preset files chosen by the user (checked for their header keys,
// their version, ownership and duplicates, then copied as new user presets,
// with a coloured report) and the export of the selected preset.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QScrollArea>

#include <algorithm>

#include "kit/save_dialog.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/options_window.h"
#include "gui/panels/panel_host.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/dialogs.h"
#include "kit/text_helpers.h"
#include "lmv_version.h"
#include "model/main_window_hooks.h"
#include "model/text_utils.h"
#include "services/hdr_statistic.h"

namespace {

const QString kUserPrefix = QStringLiteral("pp_vu_");
const QString kIniSuffix = QStringLiteral(".ini");
const QString kPresetFilter = QStringLiteral("ini (*.ini)");
// The category of the user's own presets, shown translated before their names
// like the categories of the shipped presets.
[[maybe_unused]] const char *const kUserCategoryText = QT_TRANSLATE_NOOP("PPPresetCategory", "user");

// A value as the text the file holds; an unquoted value with commas reads as
// a list and is joined back.
QString TextOf(const QSettings &file, const QString &key) {
  const QVariant v = file.value(key);
  if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
  return v.toString();
}

// The header a duplicate is recognised by.
struct SPresetIdentity {
  QString stamp;
  QString name;
  QString category;
  bool operator==(const SPresetIdentity &) const = default;
};

SPresetIdentity IdentityOf(const QSettings &file) {
  return {TextOf(file, QStringLiteral("TimeStamp")), TextOf(file, QStringLiteral("DisplayName")),
          TextOf(file, QStringLiteral("Category"))};
}

// Whether the file may be handed to the settings reader: a plain file no
// larger than a preset can be, and text (settings text never holds a NUL).
bool IsReadableSettingsText(const QString &path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > CPostProcessing::kMaxPresetFileBytes) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.read(CPostProcessing::kMaxPresetFileBytes + 1);
  return file.error() == QFileDevice::NoError && data.size() <= CPostProcessing::kMaxPresetFileBytes &&
         !data.contains('\0');
}

bool MatchesAnyPreset(const SPresetIdentity &identity, const QString &folder, const QString &pattern) {
  for (const QString &name : HDRPresetsDockWidget::listPresetFiles(folder, pattern)) {
    const QString path = folder + name;
    if (!IsReadableSettingsText(path)) continue;
    if (IdentityOf(QSettings(path, QSettings::IniFormat)) == identity) return true;
  }
  return false;
}

// The report's sections in the order they appear.
struct SReportSection {
  const char *colour;
  const char *heading;
  QString text;
  int entries = 0;
};

}  // namespace

void HDRPresetsDockWidget::recordUsage(const char *counter, const char *eventCode) {
  if (counter != nullptr && SeriesStatisticStore() != nullptr)
    SeriesStatisticStore()->add(QString::fromLatin1(counter), 1);
  if (eventCode != nullptr) recordEventCode(QString::fromLatin1(eventCode));
}

void HDRPresetsDockWidget::showFileWriteError(QWidget *parent, const QString &path, const QString &reason) {
  const QString file = tr("Die Datei %1 konnte nicht geschrieben werden.").arg(GUI::ShownName(QDir::toNativeSeparators(path)));
  GUI::Critical(parent, tr("Fehler"), reason.isEmpty() ? file : file + QLatin1Char('\n') + reason, tr("Ok"), true);
}

qint64 HDRPresetsDockWidget::presetVersionNumber(qint64 major, qint64 minor, qint64 build) {
  // Each part is held to nine digits so that the sum cannot overflow; any
  // such version is far beyond this program's.
  static constexpr qint64 kLimit = 999999999;
  const auto held = [](qint64 v) { return std::clamp(v, -kLimit, kLimit); };
  return (held(major) * 100 + held(minor)) * 100000 + held(build);
}

QString HDRPresetsDockWidget::createNewPresetFilePath() {
  const QString folder = userPresetFolder();
  // One above the highest number among the names, whatever their order or
  // width; a name whose middle is not a number (or too long to be one)
  // counts as 0. Without any name the first number is 0.
  qint64 highest = -1;
  for (const QString &name : listPresetFiles(folder, kUserPrefix + QStringLiteral("*") + kIniSuffix)) {
    const QString middle = name.mid(kUserPrefix.size(), name.size() - kUserPrefix.size() - kIniSuffix.size());
    const bool number = !middle.isEmpty() && middle.size() <= 9 &&
                        std::all_of(middle.cbegin(), middle.cend(),
                                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    highest = std::max(highest, number ? middle.toLongLong() : qint64(0));
  }
  qint64 number = highest + 1;
  QString path;
  do {
    path = folder + kUserPrefix + QString::asprintf("%06lld", static_cast<long long>(number++)) + kIniSuffix;
  } while (QFileInfo::exists(path));
  return path;
}

int HDRPresetsDockWidget::checkPresetForImport(const QString &path) {
  // A file the settings reader must not see (too large, binary, a folder)
  // has no header keys.
  if (!IsReadableSettingsText(path)) return eIMPORT_NO_CATEGORY;
  const QSettings file(path, QSettings::IniFormat);
  int result = eIMPORT_OK;
  if (!file.contains(QStringLiteral("Category")))
    result = eIMPORT_NO_CATEGORY;
  else if (!file.contains(QStringLiteral("DisplayName")))
    result = eIMPORT_NO_DISPLAYNAME;
  else if (!file.contains(QStringLiteral("TimeStamp")))
    result = eIMPORT_NO_TIMESTAMP;

  const QStringList versionKeys{QStringLiteral("VersionFamily"), QStringLiteral("VersionMajor"),
                                QStringLiteral("VersionMinor"), QStringLiteral("VersionBuild")};
  if (std::all_of(versionKeys.cbegin(), versionKeys.cend(), [&](const QString &key) { return file.contains(key); })) {
    const auto number = [&](const QString &key) { return TextOf(file, key).trimmed().toLongLong(); };
    const qint64 version = presetVersionNumber(number(versionKeys[1]), number(versionKeys[2]), number(versionKeys[3]));
    const qint64 own = presetVersionNumber(LMV_VERSION_MAJOR, LMV_VERSION_MINOR, LMV_VERSION_BUILD);
    if (version > own || number(versionKeys[0]) != 0) result = eIMPORT_INCOMPATIBLE;
  }
  if (result == eIMPORT_OK && path.contains(QLatin1String("pp_va_"))) result = eIMPORT_ADDON;
  if (result == eIMPORT_OK) {
    const SPresetIdentity identity = IdentityOf(file);
    if (MatchesAnyPreset(identity, systemPresetFolder(), QStringLiteral("pp_v%1_*.ini").arg(2)) ||
        MatchesAnyPreset(identity, userPresetFolder(), kUserPrefix + QStringLiteral("*") + kIniSuffix))
      result = eIMPORT_PRESENT;
  }
  return result;
}

QString HDRPresetsDockWidget::presetDialogFolder() {
  const PanelHost *host = CurrentPanelHost();
  QString folder = host != nullptr ? host->lastDialogPath(QStringLiteral("lastDialogPath")) : QString();
  if (g_pOptionsWindow != nullptr && !g_pOptionsWindow->resultsPath().isEmpty())
    folder = g_pOptionsWindow->presetsPath();
  return folder;
}

QString HDRPresetsDockWidget::importPresetFiles(const QStringList &paths) {
  if (paths.isEmpty()) return QString();
  SReportSection sections[] = {
      {"#5fbf5f", QT_TR_NOOP("Importierte Presets:"), {}},
      {"#bf5f5f", QT_TR_NOOP("Bereits vorhandene Presets:"), {}},
      {"#bf5f5f", QT_TR_NOOP("Inkompatible Presets:"), {}},
      {"#bf5f5f", QT_TR_NOOP("Fehlerhafte Presets:"), {}},
      {"#bf5f5f", QT_TR_NOOP("Zu Addons gehörende Presets:"), {}},
  };
  for (SReportSection &section : sections)
    section.text = QStringLiteral("<font color=\"%1\">").arg(QLatin1String(section.colour)) + tr(section.heading);
  enum { kImported, kPresent, kIncompatible, kFaulty, kAddon };

  for (const QString &chosen : paths) {
    QString path = chosen;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    int section = kFaulty;
    switch (checkPresetForImport(path)) {
      case eIMPORT_OK: section = kImported; break;
      case eIMPORT_INCOMPATIBLE: section = kIncompatible; break;
      case eIMPORT_PRESENT: section = kPresent; break;
      case eIMPORT_ADDON: section = kAddon; break;
      default: section = kFaulty; break;
    }
    if (section == kImported) {
      QDir().mkpath(userPresetFolder());
      const QString target = createNewPresetFilePath();
      // A file that could not be copied becomes no box and is reported as faulty.
      if (QFile::copy(path, target)) {
        recordUsage("m_iPresetsImported", "0603_PresetImport");
        HDRPresetGroupBox *box = createPresetGroupBox(target, true);
        EnableFilterButtons();
        showUserPresetsWithoutSelecting();
        box->reloadClicked(true, false);
        scrollToEnd();
      } else {
        section = kFaulty;
      }
    }
    sections[section].text += QStringLiteral("<br/> - ") + GUI::RichName(fileName);
    ++sections[section].entries;
  }
  FillFilterTagComboBoxFromPresets();

  QString report;
  for (const SReportSection &section : sections) {
    if (section.entries == 0) continue;
    if (!report.isEmpty()) report += QStringLiteral("<br/><br/>");
    report += section.text + QStringLiteral("</font>");
  }
  return report;
}

void HDRPresetsDockWidget::showUserPresetsWithoutSelecting() {
  const bool allOrUser = (!m_CategoryButtons.isEmpty() && m_CategoryButtons.at(0)->isChecked()) ||
                         (m_CategoryButtons.size() > 1 && m_CategoryButtons.at(1)->isChecked());
  if (allOrUser || m_CategoryButtons.size() < 2) {
    relayoutPresetBoxes();
    return;
  }
  m_bAutoActivate = false;
  m_CategoryButtons.at(1)->click();
  m_bAutoActivate = true;
}

void HDRPresetsDockWidget::importButtonClicked() {
  QString selected = kPresetFilter;
  const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Presets importieren"), presetDialogFolder(),
                                                          kPresetFilter, &selected);
  if (paths.isEmpty()) return;
  const QString report = importPresetFiles(paths);
  HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), report, QString(), tr("Ok"));
  box.setTextFormat(Qt::RichText);
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

void HDRPresetsDockWidget::exportButtonClicked() {
  HDRPresetGroupBox *selected = nullptr;
  for (HDRPresetGroupBox *box : m_PresetBoxes)
    if (box->isHighlighted()) selected = box;
  if (selected == nullptr) return;
  CPostProcessing *stack = selected->m_pPostProcessing;
  // The proposal comes from the preset's name, which may come from anywhere.
  QString name = SanitisedFileName(stack->getFullDisplayName());
  if (name.isEmpty()) name = tr("MyPreset");
  QString filter = kPresetFilter;
  const QString path = GUI::GetSaveFileName(this, tr("Preset exportieren"),
                                                    presetDialogFolder() + QLatin1Char('/') + name, kPresetFilter,
                                                    &filter);
  if (path.isEmpty()) return;
  recordUsage("m_iPresetsExported", "0604_PresetExport");
  const SPresetResult written = stack->SavePresetAs(path, true);
  if (!written) showFileWriteError(this, path, written.sError);
}
