// The results, names and dialogs that the project handling reads of other
// parts.

#include "gui/mainwindow/project_queries.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <atomic>

#include "kit/save_dialog.h"
#include "services/global_options.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"

namespace {
// Empty until SetProjectFileDialog() stores a callable; while it is empty, RunProjectFileDialog()
// uses the standard dialogs.
ProjectFileDialog s_FileDialog;

// Null means either no series or neither a master nor any exposure. Callers therefore test only
// this result, and a non-null result also proves that series itself can be dereferenced.
const CExposure *namingExposure(const CExposureSeries *series) {
  if (series == nullptr) return nullptr;
  if (series->MasterExposure != nullptr) return series->MasterExposure;
  return series->Exposures.isEmpty() ? nullptr : series->Exposures.first();
}
}  // namespace


QString SeriesResultFileName(const CExposureSeries *series, int maxLength, bool appendHdr) {
  const CExposure *e = namingExposure(series);
  if (e == nullptr) return QString();
  // Only the last suffix is dropped: "a.b.tif" gives "a.b".
  QString name = QFileInfo(e->GetFilePath()).completeBaseName();
  // Zero or a negative maxLength means no cut. The suffix below is added after the cut and is not
  // counted: "IMG_1234" with maxLength 5 becomes "IMG_1" and then "IMG_1_HDR", nine characters.
  if (maxLength > 0 && name.size() > maxLength) name = name.left(maxLength);
  if (appendHdr && series->Exposures.size() == 1) name += QStringLiteral("_HDR");
  return name;
}

QString SeriesCameraName(const CExposureSeries *series, bool filter) {
  const CExposure *e = namingExposure(series);
  QString text;
  // The outer trim removes the joining space when make or model is empty, so two empty parts leave
  // an empty text for the test below.
  if (e != nullptr) text = (e->GetMake().trimmed() + QStringLiteral(" ") + e->GetModel().trimmed()).trimmed();
  if (text.isEmpty()) text = QStringLiteral("Unknown");
  if (!filter) return text;
  // Letters and digits are judged by Unicode, so accented letters stay; "AB/1*" becomes "AB_1_".
  for (QChar &c : text)
    if (!c.isLetterOrNumber() && !QStringLiteral("-+()_ ").contains(c)) c = QLatin1Char('_');
  return text.trimmed();
}

void SetProjectFileDialog(ProjectFileDialog dialog) { s_FileDialog = std::move(dialog); }

QString RunProjectFileDialog(QWidget *parent, bool save, const QString &caption, const QString &start,
                             const QString &filter) {
  // A replacement dialog's save path still passes through PathForFilter() with the same filter,
  // while an open path is returned as it comes.
  if (s_FileDialog) return save ? GUI::PathForFilter(s_FileDialog(parent, save, caption, start, filter), filter)
                                : s_FileDialog(parent, save, caption, start, filter);
  return save ? GUI::GetSaveFileName(parent, caption, start, filter)
              : QFileDialog::getOpenFileName(parent, caption, start, filter);
}

// ---------------------------------------------------------------------------
// Results and output

const unsigned short *HDRMainWindow::currentResultBuffer(int &width, int &height) const {
  const unsigned short *buffer = getCurrentImage(width, height);
  // The sizes are zeroed together with a null buffer, so a caller that looks only at width and
  // height sees an empty image.
  if (buffer == nullptr) width = height = 0;
  return buffer;
}
