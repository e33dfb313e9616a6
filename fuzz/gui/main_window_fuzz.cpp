/*
 * Keeps one main window for the process, makes it write small project files, and converts folders
 * to and from a single byte string. In that string parts are separated by kProjectSeparator, and a
 * file's part holds its relative path, a newline and its bytes; PackFolder builds this form and
 * UnpackParts writes it back to disk. WriteSmallProject works on the shared window, so the series
 * and project path it sets are still there after it returns.
 */
#include "fuzz/gui/main_window_fuzz.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstdlib>

#include "engine/engine.h"
#include "fuzz/harness.h"
#include "gui/mainwindow/main_window.h"
#include "model/exposure_series.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_description.h"
#include "modules/selectivepainter/selective_painter.h"

namespace Fuzz {

// Built on the first call and not deleted here. The style mode is set inside the initialiser, so
// that happens once, before a caller gets the pointer.
HDRMainWindow *MainWindow() {
  static HDRMainWindow *window = [] {
    auto *w = new HDRMainWindow(true, QString(), QStringLiteral("Debian 12"));
    w->setDefaultTonemappingStyleMode();
    return w;
  }();
  return window;
}

QString WriteSmallProject(const QString &path, int compression) {
  HDRMainWindow *window = MainWindow();
  // A current series with two exposures is reused whatever its content; with none, or another
  // count, a new one is built.
  if (window->m_pCurrentSeries == nullptr || window->m_pCurrentSeries->Exposures.size() != 2) {
    auto *series = new CExposureSeries();
    const int width = 48, height = 32;
    for (int i = 0; i < 2; ++i) {
      auto *e = new CExposure();
      e->Width = width;
      e->Height = height;
      e->WidthPrev = width / 4;
      e->HeightPrev = height / 4;
      if (!e->Allocate()) return QString();
      // The values fit 16 bits: the second exposure peaks at 12000 + 37 * 699 = 37863.
      for (size_t k = 0; k < size_t(width) * height * 3; ++k)
        e->Image[k] = static_cast<unsigned short>(6000 * (i + 1) + 37 * (k % 700));
      e->FilePath = QStringLiteral("/photos/shot%1.tif").arg(i);
      e->FileName = QStringLiteral("shot%1.tif").arg(i);
      e->AvgLuminance = 0.2f + 0.3f * i;
      e->Active = true;
      e->UpdatePreview();
      series->Exposures.append(e);
    }
    series->MasterExposure = series->Exposures.at(1);
    series->MasterExposure->Master = true;
    series->Width = width;
    series->Height = height;
    series->WidthPrev = width / 4;
    series->HeightPrev = height / 4;
    series->Image = static_cast<unsigned short *>(std::malloc(size_t(width) * height * 6));
    series->ImagePrev = static_cast<unsigned short *>(std::malloc(size_t(width / 4) * (height / 4) * 6));
    for (size_t k = 0; k < size_t(width) * height * 3; ++k) series->Image[k] = 0x8000;
    for (size_t k = 0; k < size_t(width / 4) * (height / 4) * 3; ++k) series->ImagePrev[k] = 0x8000;
    window->m_pCurrentSeries = series;
    window->setupLoadedSeries(false, false);
    if (window->undoLevel() < 0) window->saveUndoSnapshot();
    // One painted standard mask, so that the painter's folder carries a
    // buffer file.
    if (CSelectivePainter *painter = window->m_pSelectivePainter; painter != nullptr && painter->Show(15, CSePa_MaskDescription())) {
      const CSePa_MaskDescription slot(CSePa_MaskDescription::eSTANDARD,
                                       CSePa_MaskDescription::sSubTypeAt(CSePa_MaskDescription::eSTANDARD, 0));
      if (painter->Masks()->IsCreated()) {
        TSePa_MaskBuffer &mask = painter->Masks()->GetMaskBuffer(slot);
        quint16 *pixels = mask.Pixels();
        // The cast keeps the low 16 bits, so the ramp wraps: element 5957 gets 65534, element 5958
        // gets 9.
        for (size_t i = 0; pixels != nullptr && i < mask.ElementCount(); ++i) pixels[i] = static_cast<quint16>(i * 11 + 7);
        mask.Param().bOccupied = true;
        mask.Param().bActive = true;
      }
    }
  }
  // The compression setting outlives this call, so it is put back after the write, whether or not
  // that succeeded.
  const int kept = MP_UI_GetProjectCompression();
  MP_UI_SetProjectCompression(compression);
  window->setProjectPath(path);
  const bool written = window->writeProjectFile();
  MP_UI_SetProjectCompression(kept);
  return written ? path : QString();
}

// A null `first` adds no leading part. An empty but non-null one still makes the output open with
// a separator once a file follows, so files then start at part 1.
QByteArray PackFolder(const QString &folder, const QByteArray &first, const QStringList &leftOut) {
  QStringList names;
  QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString name = QDir(folder).relativeFilePath(files.next());
    // Entries are compared as plain prefixes of the relative path: "log" leaves out log/a.txt and
    // also logo.png.
    if (std::none_of(leftOut.begin(), leftOut.end(), [&name](const QString &start) { return name.startsWith(start); }))
      names << name;
  }
  // The iterator promises no order; sorting makes equal folders give equal bytes.
  names.sort();
  QByteArray packed = first;
  bool separate = !first.isNull();
  for (const QString &name : names) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    if (separate) packed += kProjectSeparator;
    separate = true;
    packed += name.toUtf8() + '\n' + file.readAll();
  }
  return packed;
}

// Returns all parts, also those before `from` and those not written to disk. Without a separator
// in the input, the single part can share the caller's memory, so `data` must outlive the list.
QList<QByteArray> UnpackParts(const std::uint8_t *data, std::size_t size, const QString &folder, int from) {
  const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  QList<QByteArray> parts;
  qsizetype start = 0;
  while (true) {
    const qsizetype at = input.indexOf(QByteArray(kProjectSeparator), start);
    parts.append(input.mid(start, at < 0 ? -1 : at - start));
    if (at < 0) break;
    start = at + static_cast<qsizetype>(qstrlen(kProjectSeparator));
  }
  // Admits one to four path components and no leading slash. ".." fits the pattern too, which is
  // why the loop tests the components for it separately.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.][A-Za-z0-9_. -]*(/[A-Za-z0-9_.][A-Za-z0-9_. -]*){0,3}$"));
  for (qsizetype k = from; k < parts.size() && k < 200; ++k) {
    const qsizetype end = parts[k].indexOf('\n');
    if (end < 0 || end > 200) continue;
    const QString name = QString::fromUtf8(parts[k].left(end));
    if (!plain.match(name).hasMatch() || name.split(QLatin1Char('/')).contains(QStringLiteral(".."))) continue;
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteFile(path, parts[k].mid(end + 1));
  }
  return parts;
}

}  // namespace Fuzz
