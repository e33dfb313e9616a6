// The series and its result as a QuickTime movie or as an animated web page:
// the exposures revealed one after another, then the result, written frame
// by frame through the result writer. Nothing is opened that was not
// written, and a frame that fails ends the export with a message.

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>

#include <iostream>

#include "engine/core/staging_mark.h"
#include "engine/core/state.h"
#include "engine/primitives/resample.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/browser_pages.h"
#include "kit/dialogs.h"
#include "kit/text_helpers.h"
#include "lmv_version.h"
#include "model/animation_frames.h"
#include "model/crop_data.h"
#include "model/exposure_series.h"
#include "model/quicktime_movie.h"
#include "model/web_animation_page.h"
#include "modules/crop/crop_window.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace {

// Turns the current exposure series into a sequence of picture files and packs them as a movie or
// beside a web page. Both exports first fill an SAnimationSource, ask the user for a target, and
// then let writeAnimationFrames compose, scale and write the pictures one by one. For the movie
// the frames are temporary input to the movie writer; for the web page they stay in the folder the
// page is written into. The movie or page is written only once all its frames are there, and
// opened only after that succeeded.
FolderDialog s_FolderDialog;

void print(const QString &line) { std::cout << line.toStdString() << std::endl; }

QString programName() { return QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD"); }

}  // namespace

// Replaces the folder dialog for later calls of RunFolderDialog. Passing an empty one brings back
// Qt's dialog.
void SetFolderDialog(FolderDialog dialog) { s_FolderDialog = std::move(dialog); }

QString RunFolderDialog(QWidget *parent, const QString &caption, const QString &start) {
  if (s_FolderDialog) return s_FolderDialog(parent, caption, start);
  // Qt returns an empty string when the user cancels, and callers treat that as a cancel; a
  // replacement dialog should do the same.
  return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

// Tries the results folder of the options first, then the folder of the last dialog, then the
// pictures folder, so an empty setting falls through to the next.
QString HDRMainWindow::exportStartFolder() const {
  const QString results = m_pOptionsWindow != nullptr ? m_pOptionsWindow->resultsPath() : QString();
  const QString folder = results.isEmpty() ? getLastDialogPath(QStringLiteral("lastDialogPath")) : results;
  return folder.isEmpty() ? Helper::PicturesFolder() : folder;
}

bool HDRMainWindow::animationSource(SAnimationSource *source) {
  source->exposures = m_pCurrentSeries != nullptr ? static_cast<int>(m_pCurrentSeries->Exposures.size()) : 0;
  // The picture is fetched only when there are exposures, so one null test covers a missing
  // series, an empty one and a missing result. The width and height are filled by the same call
  // and must be checked after it.
  source->result = source->exposures > 0 ? getCurrentImage(source->width, source->height) : nullptr;
  if (source->result == nullptr || source->width <= 0 || source->height <= 0) {
    showExportError(tr("Für diesen Export wird eine Belichtungsreihe mit einem Ergebnisbild benötigt."));
    return false;
  }
  return true;
}

// Needs a source that animationSource has accepted, as m_pCurrentSeries is used here without a
// test. The folder must end in a slash because the frame name is appended directly. On false the
// user has already been told, and written holds the frames finished before the failure.
bool HDRMainWindow::writeAnimationFrames(const SAnimationSource &source, int frameCount, const QString &folder,
                                         int quality, int masterMetadata, int frameWidth, const SCropData *crop,
                                         bool movie, QStringList *written) {
  const int w = source.width, h = source.height;
  RGB48Buffer composition = AllocateRGB48(w, h);
  const SMoviePicture picture = MoviePicture(w, h, frameWidth);
  const SFrameSize web = WebAnimationFrameSize(w, h, frameWidth);
  // One buffer of each kind serves all frames. The movie scales into picture size and then draws
  // onto a canvas of fixed size; the web page needs no canvas. The lower bound of 1 keeps a very
  // narrow picture from asking for an empty buffer.
  RGB48Buffer scaled = movie ? AllocateRGB48(std::max(1, picture.width), std::max(1, picture.height))
                             : AllocateRGB48(web.width, web.height);
  RGB48Buffer canvas = movie ? AllocateRGB48(SMoviePicture::kCanvasWidth, SMoviePicture::kCanvasHeight) : nullptr;
  if (!composition || !scaled || (movie && !canvas)) {
    showExportError(tr("Für den Export ist nicht genügend Speicher vorhanden."));
    return false;
  }
  // Stays empty unless metadata was asked for and the series has a master exposure.
  const QString master = masterMetadata != 0 && m_pCurrentSeries->MasterExposure != nullptr
                             ? m_pCurrentSeries->MasterExposure->GetFilePath()
                             : QString();
  for (int i = 0; i < frameCount; ++i) {
    // The first frames, one per exposure, bring in that exposure's buffer. From index
    // source.exposures on there is none and null is passed: with 3 exposures, frames 0 to 2 have a
    // buffer and frame 3 does not.
    ComposeAnimationFrame(i, source.exposures, i < source.exposures ? m_pCurrentSeries->GetExposureBuffer(i) : nullptr,
                          source.result, w, h, composition.get());
    const QString path = folder + WebAnimationFrameName(i);
    bool ok = false;
    if (movie) {
      RenderMovieCanvas(composition.get(), w, h, picture, scaled.get(), canvas.get());
      ok = writeResultImage(path, canvas.get(), quality, false, nullptr, SMoviePicture::kCanvasWidth,
                            SMoviePicture::kCanvasHeight, master, crop);
    } else {
      // With a frame width the three per cent margin is cut, as for the movie.
      const float margin = frameWidth > 0 ? 0.03f : 0.0f;
      MP_MT_ResampleRGB48(static_cast<float>(web.width), static_cast<float>(web.height), static_cast<float>(web.width),
                          static_cast<float>(w), static_cast<float>(h), margin * w, margin * h, (1.0f - margin) * w,
                          (1.0f - margin) * h, composition.get(), scaled.get());
      ok = writeResultImage(path, scaled.get(), quality, false, nullptr, web.width, web.height, master, crop);
    }
    // The writer's success is not enough: the file must also exist, since the movie writer and the
    // page refer to it by name.
    if (!ok || !QFileInfo(path).isFile()) {
      showExportError(tr("Das Bild %1 der Animation konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path)));
      return false;
    }
    written->append(path);
    // Ends at 0.995 so that the last step to 1.0 is left to the caller, after the movie or page is
    // written. Frame 5 of 10 gives 0.4975.
    ProgressPost(14, QString(), 0, static_cast<float>(i + 1) / static_cast<float>(frameCount) * 0.995f);
  }
  return true;
}

// The unnamed numbers are accepted but have no effect on the movie. Cancelling the save dialog
// leaves before anything is counted or written.
void HDRMainWindow::exportVideo(int masterMetadata, int, int quality, int frameWidth, int, int, int, int,
                                QString author, QString title) {
  SAnimationSource source;
  if (!animationSource(&source)) return;
  const int frameCount = AnimationFrameCount(source.exposures);
  MP_ClearBuffer();

  const QDateTime now = QDateTime::currentDateTime();
  // The colons are taken out because Windows does not allow them in file names: 14:05:09 becomes
  // 140509.
  const QString defaultName = programName() + QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMdd")) +
                              QLatin1Char('_') + now.time().toString(Qt::TextDate).remove(QLatin1Char(':'));
  // The dialog shows the one type the movie is written as. A name typed with
  // another movie or picture type's extension gets the movie's in its place
  // (as every save dialog does), and the photographer is told the name
  // written.
  const QString movieType = QStringLiteral("Quicktime (*.mov)");
  QString adjustedName;
  const QString chosen = AskResultSavePath(this, tr("Video speichern"), exportStartFolder() + QLatin1Char('/') + defaultName,
                                           movieType, movieType, true, &adjustedName);
  if (chosen.isEmpty()) return;
  const QString moviePath = QuickTimeMoviePath(chosen);
  countUse("m_iVideoCreated", nullptr);

  // Every frame carries the subtitle of title and author at the bottom.
  SCropData crop;
  crop.bCropUsed = 1;
  crop.subtitlePosition = 1;
  crop.textBackground = true;
  crop.subtitleSize = 0;
  crop.text = WebAnimationHeading(title, author);

  HDRProgressThread progress(1, 0);
  ProgressBeginStep(14);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
  // The frames are made in a folder of their own inside the user's data
  // folder and go with it.
  QDir().mkpath(Helper::UserDataFolder());
  // This object must live until the movie is written, because the frames lie inside its folder.
  CStagingFolder frames(Helper::UserDataFolder() + QStringLiteral("video-frames-XXXXXX"), QStringLiteral("frames"));
  QStringList written;
  bool ok = frames.isValid();
  if (!ok)
    showExportError(tr("Im Ordner %1 konnte kein Ordner für die Bilder des Videos angelegt werden: %2")
                        .arg(QDir::toNativeSeparators(Helper::UserDataFolder()), frames.errorString()));
  // Each step is joined to ok, so after a failure the later ones are skipped and the user sees one
  // message, that of the step that failed.
  ok = ok && writeAnimationFrames(source, frameCount, frames.path() + QLatin1Char('/'), quality, masterMetadata,
                                  frameWidth, &crop, true, &written);
  QString error;
  if (ok && !WriteQuickTimeMovie(moviePath, written, &error)) {
    showExportError(tr("Das Video %1 konnte nicht geschrieben werden: %2").arg(QDir::toNativeSeparators(moviePath), error));
    ok = false;
  }
  // Runs after the movie writer, which reads these files, and also after a failure, for the frames
  // written until then. The log shows 1 for a deleted file and 0 for one that could not be
  // deleted.
  for (const QString &frame : written) print(QStringLiteral("Removed: %1 - %2").arg(QFile::remove(frame) ? 1 : 0).arg(frame));
  ProgressPost(14, QString(), 0, 1.0f);
  ProgressFinish(&progress);
  if (ok && !adjustedName.isEmpty() && m_pImagePreview != nullptr)
    m_pImagePreview->showStatusMessage(
        tr("Gespeichert als %1: der im Dialog gewählte Dateityp.").arg(GUI::ShownName(adjustedName)));
  // Opened after the progress has been finished, and only when both the frames and the movie were
  // written.
  if (ok) GUI::OpenFileWithItsProgram(this, moviePath);
}

void HDRMainWindow::saveVideo() {
  // Only passes the request to the dock; without a dock nothing happens.
  if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->webAnimVideoSaveButtonClicked();
}

// Asks twice, for the folder and in the crop window, and cancelling either ends the export before
// it is counted or a folder is made.
void HDRMainWindow::exportWebAnimation(int masterMetadata, int, int quality, int frameWidth, int, int, int, int,
                                       QString author, QString title) {
  SAnimationSource source;
  if (!animationSource(&source)) return;
  const int frameCount = AnimationFrameCount(source.exposures);
  MP_ClearBuffer();

  const QString parent = RunFolderDialog(this, tr("Speicherpfad auswählen"), exportStartFolder());
  if (parent.isEmpty()) return;
  SCropResult cropResult;
  RunCropWindow(m_pCropWindow, cropResult, 0);
  if (cropResult.status != 0) return;
  const SCropData crop = cropResult.data;
  // A target size alone is not applied to the frames.
  const SCropData *frameCrop = crop.bCropUsed != 0 || !crop.text.isEmpty() ? &crop : nullptr;
  countUse("m_iWebAnimCreated", nullptr);

  HDRProgressThread progress(1, 0);
  ProgressBeginStep(14);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));
  // Taken once, so that the folder name and the date and time on the page agree even when writing
  // the frames takes long.
  const QDateTime now = QDateTime::currentDateTime();
  const QString folder = QDir(parent).filePath(WebAnimationFolderName(programName(), now));
  const QString sequence = folder + QStringLiteral("/ImageSequence/");
  QStringList written;
  // mkpath also creates the folder above, the one that will hold Web.html, so no separate call is
  // needed.
  bool ok = QDir().mkpath(sequence);
  if (!ok) showExportError(tr("Der Ordner %1 konnte nicht angelegt werden.").arg(QDir::toNativeSeparators(sequence)));
  ok = ok && writeAnimationFrames(source, frameCount, sequence, quality, masterMetadata, frameWidth, frameCrop, false,
                                  &written);
  const QString pagePath = folder + QStringLiteral("/Web.html");
  // The page comes last, so a Web.html is written only when its whole image sequence is in place.
  // The frame count is the one the loop used, and both must stay the same.
  if (ok) {
    SWebAnimationPage page;
    page.pageTitle = QStringLiteral("%1 %2 - %3")
                         .arg(programName(), QCoreApplication::translate("Program", "VERSION_NORMAL"),
                              QStringLiteral(LMV_VERSION_CAPTION));
    page.heading = WebAnimationHeading(title, author);
    page.frameCount = frameCount;
    page.date = now.date().toString(Qt::TextDate);
    page.time = now.time().toString(Qt::TextDate);
    page.homepage = m_sHomepageUrl;
    page.createdWith = tr("Erstellt mit");
    QString error;
    if (!WriteWebAnimationPage(pagePath, page, &error)) {
      showExportError(tr("Die Seite %1 konnte nicht geschrieben werden: %2").arg(QDir::toNativeSeparators(pagePath), error));
      ok = false;
    }
  }
  ProgressPost(14, QString(), 0, 1.0f);
  ProgressFinish(&progress);
  if (ok) GUI::OpenPageFileInBrowser(this, pagePath);
}
