// The selective painter's part of a project: the folder "SelectivePainter"
// in the project's data folder with the settings file "SelectivePainter.ini"
// (version 2.1): the brush of every enabled mask slot that has one, the
// order and names of the mask panel's subtypes and the mask display values.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <exception>

#include "app/services/settings_file.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/exceptions.h"
#include "gui/kit/kit_log.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/mask_display_controls.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/selective_painter.h"

namespace {

const QString kFolder = QStringLiteral("SelectivePainter");

QString PainterFolder(const QString &dataFolder) { return dataFolder + QStringLiteral("/") + kFolder; }

}  // namespace

QString CSelectivePainter::SettingsFile(const QString &folder) {
  return folder + QStringLiteral("/") + QStringLiteral("SelectivePainter.ini");
}

void CSelectivePainter::SaveProject(QSettings &, const QString &dataFolder) {
  GUI::LogLine(QStringLiteral("CSelectivePainter::SaveProject() -> ") + dataFolder);
  try {
    const QString folder = PainterFolder(dataFolder);
    const QFileInfo info(folder);
    // A link in place of the folder is replaced by a folder of our own; what
    // it pointed to stays untouched.
    if (info.isSymLink() && !QFile::remove(folder)) throw Helper::CExceptionIOFailure();
    if (!info.isSymLink() && info.exists() && !info.isDir()) throw Helper::CExceptionIOFailure();
    if (!QDir().mkpath(folder)) throw Helper::CExceptionIOFailure();
    const bool written = SettingsFiles::WriteSettingsFile(SettingsFile(folder), [this](QSettings &settings) {
      settings.setValue(QStringLiteral("VersionMajor"), 2);
      settings.setValue(QStringLiteral("VersionMinor"), 1);
      GUI::LogLine(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V2.1"));
      GUI::LogLine(QStringLiteral("CSePa_PaintControls::tSave()"));
      m_pPaintControls->Brushes().SaveToProject(&settings);
      m_pMaskControls->tSave(&settings);
      m_pMaskDisplayControls->tSave(&settings);
    });
    if (!written) throw Helper::CExceptionIOFailure();
  } catch (const std::exception &e) {
    ShowCriticalError(e);
  }
}

void CSelectivePainter::LoadProject(QSettings &, const QString &dataFolder) {
  GUI::LogLine(QStringLiteral("CSelectivePainter::LoadProject() -> ") + dataFolder);
  Clear();
  const QString path = SettingsFile(PainterFolder(dataFolder));
  if (!QFileInfo(PainterFolder(dataFolder)).isDir() || !QFileInfo::exists(path)) return;
  if (!SettingsFiles::IsReadableSettingsFile(path)) return;
  QSettings settings(path, QSettings::IniFormat);
  const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt();
  const int minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt();
  GUI::LogLine(QStringLiteral("CSelectivePainter::LoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
  if (major < 1 || major > 2) return;
  m_pPaintControls->Brushes().LoadFromProject(&settings, major, minor);
  m_pMaskControls->tLoad(&settings, major, minor);
  m_pMaskDisplayControls->tLoad(&settings);
}
