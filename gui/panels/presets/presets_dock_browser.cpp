// The presets dock's two runs over every shown preset: the preset browser,
// which shows the results side by side in the variants browser for a
// choice, and the HTML gallery, which writes them as JPEG files onto a page
// and opens it in the desktop's web browser. Both leave the dock as they
// found it: preview mode, view of the image, selected preset and previews.

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "gui/panels/presets/preset_gallery.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/browser_pages.h"
#include "kit/dialogs.h"
#include "lmv_version.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/main_window_hooks.h"
#include "modules/viewers/algorithm_browser.h"
#include "services/hdr_statistic.h"

namespace {

// Both runs take one path: the boxes on view are gathered in a list, runPreset makes each in turn
// the selection and emits updatePostProcessing for it, and the main window's current image is read
// back as that preset's result. The readback needs the result to be ready when runPreset returns.
// Each run moves the highlight, so the earlier selection is noted before the loop and run again
// after it. The browser keeps 8-bit copies in memory until its dialog ends, while the gallery
// hands over one image at a time for writing and can be stopped between presets with Escape.
constexpr int kMaxBrowserEntries = HDRAlgorithmBrowser::kMaxEntries;
// The limit itself raises no question: 100 shown presets start at once, 101 ask first.
constexpr int kBrowserQuestionAbove = 100;
const char *const kMakerUrl = "https://lumivane.org/";

// A missing options window or check box counts as yes, so questions are left out only when the box
// exists and is unchecked.
bool SafetyQuestionsOn() {
  return g_pOptionsWindow == nullptr || g_pOptionsWindow->m_pAutoSafeBoxCheckBox == nullptr ||
         g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
}

bool PreviewModeOn() { return g_pMainWindow != nullptr && g_pMainWindow->previewModeOn(); }

// This flips the mode and cannot set it, so callers first compare PreviewModeOn() with the state
// they want.
void TogglePreviewMode() {
  if (g_pMainWindow != nullptr) g_pMainWindow->togglePreviewModeButton();
}

void SaveViewState() {
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pImagePreview != nullptr)
    g_pMainWindow->m_pImagePreview->saveViewState();
}

void RestoreViewState() {
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pImagePreview != nullptr)
    g_pMainWindow->m_pImagePreview->restoreViewState();
}

// "VERSION_NAME_RUVAZOD VERSION_NORMAL" as translated.
QString ProductTitle() {
  return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD"),
                                     QCoreApplication::translate("Program", "VERSION_NORMAL"));
}

bool AskYesNo(QWidget *parent, const QString &title, const QString &text) {
  HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRPresetsDockWidget::tr("Ja"),
                    HDRPresetsDockWidget::tr("Nein"));
  box.setStyleSheet(GUI::TwoButtonBoxSheet());
  box.exec();
  return box.isYesClicked();
}

// An 8-bit RGB copy of an RGB48 image (the high byte of each channel);
// empty when there is no image or no memory for it.
std::vector<unsigned char> HighBytes(const unsigned short *image, int width, int height) {
  std::vector<unsigned char> rgb;
  if (image == nullptr || width <= 0 || height <= 0) return rgb;
  // The factors are widened before multiplying: 40000 x 20000 x 3 is 2.4 billion values, more than
  // a 32-bit int can hold.
  const size_t values = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
  // Running out of memory costs only this one picture: the caller passes a null entry to the
  // browser and goes on with the next preset.
  try {
    rgb.resize(values);
  } catch (const std::bad_alloc &) {
    return {};
  }
  for (size_t i = 0; i < values; ++i) rgb[i] = static_cast<unsigned char>(image[i] >> 8);
  return rgb;
}

}  // namespace

// The result keeps the order of m_PresetBoxes and stops at the limit; a negative limit takes all.
// Since isVisible() is also false while a parent widget is hidden, a box that passes the filters
// can still be left out.
QList<HDRPresetGroupBox *> HDRPresetsDockWidget::shownPresetBoxes(int limit) const {
  QList<HDRPresetGroupBox *> shown;
  for (HDRPresetGroupBox *box : m_PresetBoxes) {
    if (limit >= 0 && shown.size() >= limit) break;
    if (box->isVisible()) shown.append(box);
  }
  return shown;
}

// Gives null when nothing is highlighted. Callers must ask before their first runPreset, which
// moves the highlight.
HDRPresetGroupBox *HDRPresetsDockWidget::lastHighlightedBox() const {
  HDRPresetGroupBox *found = nullptr;
  for (HDRPresetGroupBox *box : m_PresetBoxes)
    if (box->isHighlighted()) found = box;
  return found;
}

// The old highlight goes first, so that lastHighlightedBox finds this box afterwards. Scrolling
// comes last because scrollToSelectedPreset looks for the highlighted box.
void HDRPresetsDockWidget::runPreset(HDRPresetGroupBox *box) {
  resetLabelHighlights();
  emit updatePostProcessing(box->m_pPostProcessing, box);
  box->setHighlighted(true);
  scrollToSelectedPreset();
}

// The checks that can end the click early all come before stopPreviews(), so up to there no mode,
// view or selection has changed and nothing needs putting back.
void HDRPresetsDockWidget::presetBrowserButtonClicked() {
  recordEventCode(QStringLiteral("0609_PresetBrowser"));
  // With more shown boxes than the browser has entries, the first ones in dock order are taken.
  const QList<HDRPresetGroupBox *> boxes = shownPresetBoxes(kMaxBrowserEntries);
  if (boxes.isEmpty()) {
    HDRMessageBox box(this, QMessageBox::Information, tr("Leere Auswahl"),
                      tr("Aktuell sind keine Voreinstellungen ausgewählt"), QString(), tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
    return;
  }
  if (boxes.size() > kBrowserQuestionAbove && SafetyQuestionsOn() &&
      !AskYesNo(this, tr("Viele Bilder zur Berechnung"),
                tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich "
                   "berechnen lassen?")))
    return;
  HDRAlgorithmBrowser *browser = g_pMainWindow != nullptr ? g_pMainWindow->m_pAlgorithmBrowser : nullptr;
  if (browser == nullptr) return;

  const bool previewMode = PreviewModeOn();
  stopPreviews();
  SaveViewState();
  if (!previewMode) TogglePreviewMode();
  HDRPresetGroupBox *selected = lastHighlightedBox();

  MP_UI_SetThumbnailRun(1);
  MP_UI_SetThumbnailTime(0.0f);
  const double start = MP_GetTimeStamp();
  // Sized once for all boxes, so the pointers given to setEntry stay valid until entries.clear(),
  // which must not come before run() has returned.
  std::vector<std::vector<unsigned char>> entries(static_cast<size_t>(boxes.size()));
  QStringList captions;
  // Without this an index from an earlier run could remain, as the loop sets one only if the
  // selected box is among those computed.
  browser->setSelectedIndex(-1);
  for (int i = 0; i < boxes.size(); ++i) {
    HDRPresetGroupBox *box = boxes.at(i);
    runPreset(box);
    MP_UI_SetThumbnailProgress(static_cast<float>(i + 1) / static_cast<float>(boxes.size()));
    MP_UI_SetThumbnailTime(static_cast<float>(MP_GetElapsedMs(start)));
    int width = 0, height = 0;
    // No null check is needed here: browser is non-null only if g_pMainWindow is.
    const unsigned short *image = g_pMainWindow->getCurrentImage(width, height);
    entries[static_cast<size_t>(i)] = HighBytes(image, width, height);
    const std::vector<unsigned char> &rgb = entries[static_cast<size_t>(i)];
    browser->setEntry(i, width, height, rgb.empty() ? nullptr : rgb.data());
    captions << box->m_pPostProcessing->getFullDisplayName();
    if (box == selected) browser->setSelectedIndex(i);
  }
  MP_UI_SetThumbnailRun(0);
  stopPreviews();
  std::printf("Create Images: %d ms\n", static_cast<int>(MP_GetElapsedMs(start)));
  std::fflush(stdout);

  // Entries and captions follow the order of boxes, which is what lets the index returned by run()
  // be looked up there.
  browser->setEntryCount(static_cast<int>(boxes.size()));
  browser->setEntryNames(captions);
  const int result = browser->run();
  entries.clear();
  if (result == -2) return;

  // With 12 boxes, 0 to 11 choose a box; -1 or 12 falls back to the earlier selection, which may
  // be null.
  HDRPresetGroupBox *choice = result >= 0 && result < boxes.size() ? boxes.at(result) : selected;
  if (choice != nullptr) {
    // The choice is computed again because the loop left the result of the last box as the current
    // image.
    runPreset(choice);
  } else {
    // Nothing was selected before and nothing was chosen: the restarted
    // previews select the preset last computed, whose result is shown.
    resetLabelHighlights();
  }
  if (PreviewModeOn() != previewMode) TogglePreviewMode();
  RestoreViewState();
  // A hidden dock does not start its previews again.
  if (isVisible()) restartPreviews();
}

// The question below may switch preview mode on, so the exits for a cancelled folder dialog and a
// failed folder both switch it back.
void HDRPresetsDockWidget::galleryButtonClicked() {
  recordUsage("m_iPresetGalleryCreated", "0406_PresetHtmlGallery");
  if (g_pMainWindow == nullptr) return;
  const bool previewMode = PreviewModeOn();
  SaveViewState();
  if (SafetyQuestionsOn() && !previewMode &&
      AskYesNo(this, tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")))
    TogglePreviewMode();
  const QString chosen =
      QFileDialog::getExistingDirectory(this, tr("Speicherpfad auswählen"),
                                        g_pMainWindow->getLastDialogPath(QStringLiteral("lastDialogPath")),
                                        QFileDialog::ShowDirsOnly);
  if (chosen.isEmpty()) {
    if (PreviewModeOn() != previewMode) TogglePreviewMode();
    return;
  }
  const QDir gallery(chosen + QLatin1Char('/') + PresetGallery::folderName(QDateTime::currentDateTime()));
  // One key names the image folder and the page file and is also given to the page, so the three
  // agree.
  const QString key = PresetGallery::key(selectedCategoryTitle());
  const QString imageFolder = gallery.filePath(QStringLiteral("images/") + key);
  // No preset is run for a gallery that has no place: the photographer
  // learns at once which folder could not be made, and why.
  std::error_code made;
  // This overload reports failure through the error code instead of throwing. It makes missing
  // parent folders too, and an existing folder is no error.
  std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(imageFolder).toStdString()), made);
  if (made) {
    if (PreviewModeOn() != previewMode) TogglePreviewMode();
    GUI::Critical(this, tr("Fehler"),
                  tr("Der Ordner %1 konnte nicht angelegt werden.").arg(QDir::toNativeSeparators(imageFolder)) +
                      QLatin1Char('\n') + QString::fromLocal8Bit(made.message()),
                  tr("Ok"), true);
    return;
  }
  stopPreviews();
  MP_UI_SetThumbnailRun(2);
  // Clears an Escape pressed earlier, which would otherwise raise the cancel question after the
  // first preset.
  MP_UI_SetEscapePressed(0);
  HDRPresetGroupBox *selected = lastHighlightedBox();
  // No limit is needed here, since the images are not collected in memory.
  const QList<HDRPresetGroupBox *> boxes = shownPresetBoxes(-1);

  const auto writeImage = [&](const QString &file, const unsigned short *image, int width, int height) {
    if (image == nullptr) return;
    g_pMainWindow->writeResultImage(imageFolder + QLatin1Char('/') + file, image, 100, false, nullptr, width, height,
                                    QString(), nullptr);
  };
  QStringList images;
  {
    int width = 0, height = 0;
    const unsigned short *image = g_pMainWindow->getSeriesImage(width, height);
    // Number 0 belongs to the series image, so the presets count from 1 and are fetched with n -
    // 1.
    const QString first = PresetGallery::imageName(0, tr("HDR Ergebnis"));
    writeImage(first, image, width, height);
    images << first;
  }
  MP_UI_SetThumbnailTime(0.0f);
  const double start = MP_GetTimeStamp();
  // Milliseconds spent in the cancel question, kept out of the time shown: 90000 elapsed with
  // 20000 in the question shows 70000.
  double paused = 0.0;
  for (int n = 1; n <= boxes.size(); ++n) {
    HDRPresetGroupBox *box = boxes.at(n - 1);
    // Set before the preset runs, so it tells what is finished: four boxes give 0, 0.25, 0.5 and
    // 0.75.
    MP_UI_SetThumbnailProgress(static_cast<float>(n - 1) / static_cast<float>(boxes.size()));
    runPreset(box);
    const QString file = PresetGallery::imageName(n, box->m_pPostProcessing->getFullDisplayName());
    images << file;
    int width = 0, height = 0;
    const unsigned short *image = g_pMainWindow->getCurrentImage(width, height);
    writeImage(file, image, width, height);
    // Lets waiting input be handled inside this long loop before the Escape flag is tested.
    QCoreApplication::processEvents();
    MP_UI_SetThumbnailTime(static_cast<float>(MP_GetElapsedMs(start) - paused));
    if (MP_UI_GetEscapePressed() != 0) {
      const double asked = MP_GetTimeStamp();
      MP_UI_SetThumbnailRun(0);
      const bool stop =
          AskYesNo(this, tr("Berechnung abbrechen?"), tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?"));
      // Cleared after the question, so that an Escape pressed while it was open does not raise it
      // again on the next round.
      MP_UI_SetEscapePressed(0);
      // Stopping ends only the loop: the page is still written and lists the images up to and
      // including this preset.
      if (stop) break;
      MP_UI_SetThumbnailRun(2);
      paused += MP_GetElapsedMs(asked);
    }
  }
  MP_UI_SetThumbnailRun(0);
  if (selected != nullptr) runPreset(selected);
  if (PreviewModeOn() != previewMode) TogglePreviewMode();
  RestoreViewState();
  restartPreviews();

  PresetGallery::SPage page;
  page.title = ProductTitle();
  page.galleryWord = tr("Gallery");
  page.key = key;
  page.cameraWord = tr("Kamera");
  page.isoWord = tr("ISO");
  const CExposureSeries *series = g_pMainWindow->m_pCurrentSeries;
  // Without a series or master exposure, camera model and ISO keep the defaults of SPage.
  if (series != nullptr && series->MasterExposure != nullptr) {
    page.cameraModel = series->MasterExposure->GetModel();
    page.iso = series->MasterExposure->ISO;
  }
  page.images = images;
  page.createdWith = tr("created with");
  page.makerUrl = QLatin1String(kMakerUrl);
  page.version = QStringLiteral(LMV_VERSION_CAPTION);
  page.date = QDate::currentDate().toString(Qt::TextDate);
  const QString pagePath = gallery.filePath(key + QStringLiteral(".html"));
  QString error;
  if (!PresetGallery::writePage(pagePath, PresetGallery::page(page), &error)) {
    // No browser on a page that is not there (or is an older one).
    showFileWriteError(this, pagePath, error);
    return;
  }
  GUI::OpenPageFileInBrowser(this, pagePath);
}
