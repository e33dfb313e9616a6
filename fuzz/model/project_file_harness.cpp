// A project file with the series' data files, read as opening a project
// does: the check of the claimed sizes against the data, then every
// participant's loading (here the exposure series).

#include <QtCore/QDir>
#include <QtCore/QSettings>

#include "engine/engine.h"
#include "fuzz/harness.h"
#include "model/exposure_series.h"
#include "model/project_registry.h"
#include "model/hosts/panel_hosts.h"
#include "model/hosts/project_frame_host.h"
#include "model/series_persistence.h"
#include "services/settings_file.h"

namespace Fuzz {

const char kProjectSeparator[] = "\n=====\n";

int ProjectFile(const std::uint8_t *data, std::size_t size) {
  if (size < 1) return 0;
  const QString folder = Scratch() + QStringLiteral("project");
  QDir(folder).removeRecursively();
  QDir().mkpath(folder + QStringLiteral(".data"));
  const int flags = data[0];
  const QByteArray input(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
  QList<QByteArray> parts;
  qsizetype from = 0;
  while (true) {
    const qsizetype at = input.indexOf(kProjectSeparator, from);
    parts.append(input.mid(from, at < 0 ? -1 : at - from));
    if (at < 0) break;
    from = at + static_cast<qsizetype>(sizeof kProjectSeparator - 1);
  }
  const QString project = folder + QStringLiteral(".lmvProject");
  const QString dataFolder = folder + QStringLiteral(".data");
  WriteFile(project, parts.value(0));
  for (int k = 1; k < parts.size() && k <= 2 * CExposureSeries::kMaxExposures; ++k) {
    const int index = (k - 1) / 2;
    WriteFile(k % 2 == 1 ? ProjectImagePath(dataFolder, index) : ProjectWeightPath(dataFolder, index), parts[k]);
  }
  MP_UI_SetProjectCompression(flags & 1);
  SetProjectSaveMode((flags >> 1) & 15);
  // As opening a project does: the file is bounded before QSettings reads it.
  if (SettingsFiles::CheckSettingsFile(project, kMaxProjectFileBytes, kMaxProjectLineBytes) !=
      SettingsFiles::ESettingsFileCheck::eOk)
    return 0;
  QSettings settings(project, QSettings::IniFormat);
  SeriesProjectDataComplete(settings, dataFolder);
  CExposureSeries series;
  IProject::LoadAll(settings, dataFolder);
  return 0;
}

void ProjectFileSeeds(const QString &folder) {
  // One part per data file, as the harness's input holds them.
  struct SequentialWriter : OptionsWindowHost {
    bool luminanceAuto() const override { return false; }
    void applyLuminanceWeights() override {}
    bool luminanceSliderWeights(float *, float *, float *) const override { return false; }
    bool multithreadCompression() const override { return false; }
  };
  static SequentialWriter sequential;
  SetOptionsWindowHost(&sequential);
  for (int compression = 0; compression <= 1; ++compression) {
    const QString scratch = Scratch() + QStringLiteral("seed");
    QDir(scratch).removeRecursively();
    QDir().mkpath(scratch);
    MP_UI_SetProjectCompression(compression);
    SetProjectSaveMode(8);
    const QString ini = scratch + QStringLiteral("/p.lmvProject");
    {
      CExposureSeries series;
      for (int i = 0; i < 2; ++i) {
        auto *e = new CExposure();
        e->Width = e->Height = 500;
        e->WidthPrev = e->HeightPrev = 125;
        if (!e->Allocate()) return;
        for (size_t k = 0; k < size_t(500) * 500 * 3; ++k) e->Image[k] = static_cast<unsigned short>(k % 1500 * 40);
        e->FilePath = QStringLiteral("/photos/shot%1.tif").arg(i);
        e->Master = i == 0;
        e->Active = true;
        // The stretch the loading's balance records, as a real series has it.
        const float low[3] = {0.02f, 0.03f, 0.04f}, high[3] = {0.9f, 0.95f, 1.0f};
        if (i == 0) e->SetRecordedLevels(low, high);
        series.Exposures.append(e);
      }
      series.MasterExposure = series.Exposures[0];
      series.Width = series.Height = 500;
      series.WidthPrev = series.HeightPrev = 125;
      QSettings settings(ini, QSettings::IniFormat);
      IProject::SaveAll(settings, scratch);
      settings.sync();
    }
    QByteArray seed(1, static_cast<char>(compression | (8 << 1)));
    QFile file(ini);
    file.open(QIODevice::ReadOnly);
    seed += file.readAll();
    for (int i = 0; i < 2; ++i)
      for (const QString &path : {ProjectImagePath(scratch, i), ProjectWeightPath(scratch, i)}) {
        QFile data(path);
        data.open(QIODevice::ReadOnly);
        seed += kProjectSeparator + data.readAll();
      }
    // Only the compressed project is small enough to be a useful seed whole;
    // the plain one is cut to its file and first data file.
    if (compression == 0) seed = seed.left(seed.indexOf(kProjectSeparator) + 64);
    WriteFile(QDir(folder).filePath(QStringLiteral("series%1").arg(compression)), seed);
  }
  SetOptionsWindowHost(nullptr);
}

}  // namespace Fuzz
