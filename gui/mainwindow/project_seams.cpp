// The results, names and dialogs that the project handling reads of other
// parts, and the least forms of the display part's dock set-up.

#include "gui/mainwindow/project_seams.h"

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtGui/QAction>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <atomic>

#include "app/services/global_options.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/dock_standins.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"

namespace {
ProjectFileDialog s_FileDialog;

const CExposure *namingExposure(const CExposureSeries *series) {
  if (series == nullptr) return nullptr;
  if (series->MasterExposure != nullptr) return series->MasterExposure;
  return series->Exposures.isEmpty() ? nullptr : series->Exposures.first();
}
}  // namespace


QString SeriesResultFileName(const CExposureSeries *series, int maxLength, bool appendHdr) {
  const CExposure *e = namingExposure(series);
  if (e == nullptr) return QString();
  QString name = QFileInfo(e->GetFilePath()).completeBaseName();
  if (maxLength > 0 && name.size() > maxLength) name = name.left(maxLength);
  if (appendHdr && series->Exposures.size() == 1) name += QStringLiteral("_HDR");
  return name;
}

QString SeriesCameraName(const CExposureSeries *series, bool filter) {
  const CExposure *e = namingExposure(series);
  QString text;
  if (e != nullptr) text = (e->GetMake().trimmed() + QStringLiteral(" ") + e->GetModel().trimmed()).trimmed();
  if (text.isEmpty()) text = QStringLiteral("Unknown");
  if (!filter) return text;
  for (QChar &c : text)
    if (!c.isLetterOrNumber() && !QStringLiteral("-+()_ ").contains(c)) c = QLatin1Char('_');
  return text.trimmed();
}

void SetProjectFileDialog(ProjectFileDialog dialog) { s_FileDialog = std::move(dialog); }

QString RunProjectFileDialog(QWidget *parent, bool save, const QString &caption, const QString &start,
                             const QString &filter) {
  if (s_FileDialog) return s_FileDialog(parent, save, caption, start, filter);
  return save ? QFileDialog::getSaveFileName(parent, caption, start, filter)
              : QFileDialog::getOpenFileName(parent, caption, start, filter);
}

// ---------------------------------------------------------------------------
// Results and output

const unsigned short *HDRMainWindow::currentResultBuffer(int &width, int &height) const {
  const unsigned short *buffer = getCurrentImage(width, height);
  if (buffer == nullptr) width = height = 0;
  return buffer;
}

bool HDRMainWindow::writeResultImage(const QString &path, const unsigned short *buffer, int quality, int width,
                                     int height) {
  if (buffer == nullptr || width <= 0 || height <= 0 || path.isEmpty()) return false;
  QString target = path;
  const bool eightBit = target.endsWith(QStringLiteral(".pn8"), Qt::CaseInsensitive);
  if (eightBit) target = target.left(target.size() - 4) + QStringLiteral(".png");
  const QString suffix = QFileInfo(target).suffix().toLower();
  FREE_IMAGE_FORMAT format = FIF_PNG;
  if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff")) format = FIF_TIFF;
  else if (suffix != QLatin1String("png")) return false;

  FIBITMAP *bitmap = eightBit ? FreeImage_Allocate(width, height, 24) : FreeImage_AllocateT(FIT_RGB16, width, height);
  if (bitmap == nullptr) return false;
  for (int y = 0; y < height; ++y) {
    const unsigned short *row = buffer + static_cast<size_t>(y) * width * 3;
    BYTE *line = FreeImage_GetScanLine(bitmap, height - 1 - y);
    if (eightBit) {
      for (int x = 0; x < width; ++x) {
        line[x * 3 + FI_RGBA_RED] = static_cast<BYTE>(row[x * 3] >> 8);
        line[x * 3 + FI_RGBA_GREEN] = static_cast<BYTE>(row[x * 3 + 1] >> 8);
        line[x * 3 + FI_RGBA_BLUE] = static_cast<BYTE>(row[x * 3 + 2] >> 8);
      }
    } else {
      auto *pixels = reinterpret_cast<FIRGB16 *>(line);
      for (int x = 0; x < width; ++x) {
        pixels[x].red = row[x * 3];
        pixels[x].green = row[x * 3 + 1];
        pixels[x].blue = row[x * 3 + 2];
      }
    }
  }
  // Written beside the target and renamed, so a reader never sees half a file.
  const QFileInfo info(target);
  QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  bool ok = temp.open();
  if (ok) {
    temp.close();
    const int flags = format == FIF_PNG ? (quality >= 90 ? PNG_Z_DEFAULT_COMPRESSION : PNG_Z_BEST_SPEED) : TIFF_DEFAULT;
    ok = FreeImage_Save(format, bitmap, QFile::encodeName(temp.fileName()).constData(), flags) != 0;
  }
  FreeImage_Unload(bitmap);
  if (!ok) return false;
  QFile::remove(target);
  if (!temp.rename(target)) return false;
  temp.setAutoRemove(false);
  return true;
}

// ---------------------------------------------------------------------------
// Least forms of the display part

void HDRMainWindow::updateDockWidgets(int mode) {
  QDockWidget *docks[4] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                           m_pPostProcessingDockWidget};
  for (QDockWidget *dock : docks)
    if (dock == nullptr) return;
  bool blocked[4];
  for (int i = 0; i < 4; ++i) blocked[i] = docks[i]->blockSignals(true);
  const bool merge = mode == 1 || mode == 2;
  const bool post = mode == 3 || mode == 4;
  docks[0]->setVisible(merge);
  docks[1]->setVisible(merge);
  docks[2]->setVisible(post);
  docks[3]->setVisible(post);
  if (mode >= 1 && mode <= 4) docks[mode - 1]->raise();
  if (editExposureLatitudeAct != nullptr) editExposureLatitudeAct->setChecked(mode == 1);
  if (postProcessingAct != nullptr) postProcessingAct->setChecked(post);
  for (int i = 0; i < 4; ++i) docks[i]->blockSignals(blocked[i]);
}

int HDRMainWindow::getProgressDelay() const { return m_pCurrentSeries != nullptr ? 500 : 0; }
