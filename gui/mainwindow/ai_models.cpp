// Neural-network models: the model files registered into their fixed engine
// slots at start, and the sky mask and depth map the selective painter asks
// for.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

#include "engine/core/params.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_maps.h"
#include "engine/framework/mask_planes.h"
#include "engine/selectivepainter/mask_operations.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "gui/preview/image_preview.h"
#include "kit/dialogs.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"
#include "model/operator_availability.h"
#include "services/global_options.h"
#include "services/progress.h"

namespace {

// Runs the neural-network side of the main window in two separate flows. At loading, the model
// table is walked and each file is handed to the post-processing panel with its slot, after which
// the operator lists are refreshed. For a mask, the user picks one of three strengths, the picture
// of the series is checked against the mask's size, and the engine fills the mask under the run
// lock while the progress shows. Sky and depth share that path and differ in their command table,
// the engine call and a final blend for the sky.
constexpr int kAIProgressStep = 50;

// The two numbers go to the engine unchanged. The depth map uses both; the sky uses only first, a
// second time as the blend strength, which is why its second is 0.
struct SAIChoice {
  const char *text;
  float first;
  float second;
};

// The texts are untranslated keys, marked for the translation tools and looked up when shown. The
// context in each mark must match the lookup: CExposureSeries for the box, ProgressWindowTitle for
// the title. The position in choices is the index askAIChoice returns, and position 1 is also the
// fallback.
struct SAICommand {
  const char *text;
  const char *informative;
  SAIChoice choices[3];
  const char *progressTitle;
};

const SAICommand kSkyCommand = {
    QT_TRANSLATE_NOOP("CExposureSeries", "KI Himmel Konturenschärfe Auswahl"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden"),
    {{QT_TRANSLATE_NOOP("CExposureSeries", "Schwach"), 0.05f, 0.0f},
     {QT_TRANSLATE_NOOP("CExposureSeries", "Ausgewogen"), 0.5f, 0.0f},
     {QT_TRANSLATE_NOOP("CExposureSeries", "Intensiv"), 0.95f, 0.0f}},
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "KI Himmel Maskieren")};

const SAICommand kDepthCommand = {
    QT_TRANSLATE_NOOP("CExposureSeries", "KI Depthmap Weichheit Auswahl"),
    QT_TRANSLATE_NOOP("CExposureSeries",
                      "Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?"),
    {{QT_TRANSLATE_NOOP("CExposureSeries", "Konturiert"), 0.2f, 0.05f},
     {QT_TRANSLATE_NOOP("CExposureSeries", "Weich"), 0.4f, 0.5f},
     {QT_TRANSLATE_NOOP("CExposureSeries", "Sehr weich"), 0.6f, 0.95f}},
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "KI Tiefenkarte erzeugen")};

QString seriesText(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

// Asks for one of the three choices: its index, 1 (the middle one) when the
// box was closed otherwise, -1 for "Abbrechen".
int askAIChoice(HDRMainWindow *window, const SAICommand &command) {
  QMessageBox box;
  box.setIcon(QMessageBox::Question);
  box.setText(seriesText(command.text));
  box.setInformativeText(seriesText(command.informative));
  QPushButton *buttons[3];
  for (int i = 0; i < 3; ++i) buttons[i] = box.addButton(seriesText(command.choices[i].text), QMessageBox::ActionRole);
  // This is the only button with the reject role, so Qt takes it as the escape button too:
  // pressing Esc counts as "Abbrechen" and gives -1, not the middle choice.
  QPushButton *cancel = box.addButton(seriesText("Abbrechen"), QMessageBox::RejectRole);
  window->setGreenButtonStyle(buttons[1]);
  window->setRedButtonStyle(cancel);
  box.setStyleSheet(GUI::ResolveStyle(GUI::StyledBoxSheet(180, 30)));
  box.exec();
  const QAbstractButton *clicked = box.clickedButton();
  if (clicked == cancel) return -1;
  for (int i = 0; i < 3; ++i)
    if (clicked == buttons[i]) return i;
  return 1;
}

}  // namespace

QList<QPair<QString, int>> HDRMainWindow::aiModelTable() { return OperatorAvailability::ModelTable(); }

void HDRMainWindow::LoadAllAIFilter() {
  const double stamp = MP_GetTimeStamp();
  if (m_pPostProcessingDockWidget != nullptr && m_pPostProcessingDockWidget->panel() != nullptr) {
    const QString folder = OperatorAvailability::ModelFolder();
    // Folder and name are joined without a separator, so one of the two must bring it.
    for (const auto &[name, slot] : aiModelTable())
      m_pPostProcessingDockWidget->panel()->ImportNNFromPathToAIBuffer(folder + name, slot);
  }
  // Merge operators whose model is missing are not offered; catalogue
  // operators whose model is missing are marked.
  if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->updateNetworkOperators();
  if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->updateHDRAlgorithmLists();
  refreshOperatorAvailability();
  if (MP_UI_GetLogOutput() != 0)
    std::cout << static_cast<long long>(MP_GetElapsedMs(stamp)) << " ms - LoadAllAIFilter" << std::endl;
}

void HDRMainWindow::refreshOperatorAvailability() {
  if (m_pPostProcessingDockWidget == nullptr || m_pPostProcessingDockWidget->panel() == nullptr) return;
  m_pPostProcessingDockWidget->panel()->refreshOperatorAvailability(m_bSystemTexturesLoaded,
                                                                    textureFolders().join(QStringLiteral(", ")));
}

void HDRMainWindow::showUnavailableNotice(const QString &text) {
  if (text.isEmpty()) return;
  // The info dock gets the text escaped, the preview gets it raw: "a < b" goes to the first as "a
  // &lt; b".
  if (g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(text.toHtmlEscaped());
  if (m_pImagePreview != nullptr) m_pImagePreview->showStatusMessage(text);
}

void HDRMainWindow::showNotAppliedOperators(const CPostProcessing *stack) {
  if (stack == nullptr || m_pImagePreview == nullptr) return;
  // It stands until a run applies everything again (the operators named were
  // removed or now work).
  m_pImagePreview->showStatusNote(OperatorAvailability::NotAppliedLine(*stack));
}

// Widens the sky mask by mixing it with a dilated copy of itself. With a mask value of 1000, a
// dilated value of 3000 and strength 0.05 the result is 1100; with 0.95 it is 2900. If the copy
// cannot be allocated, the mask stays unblended and the caller is not told.
void HDRMainWindow::blendSkyMaskWithDilation(int width, int height, unsigned short *mask, float strength) {
  if (mask == nullptr || width <= 0 || height <= 0) return;
  // Both factors are widened before multiplying, so a large picture does not overflow int.
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::unique_ptr<unsigned short[]> copy(new (std::nothrow) unsigned short[count]);
  if (copy == nullptr) return;
  std::memcpy(copy.get(), mask, count * sizeof(unsigned short));
  MP_MT_CalcSPGrey16Dilate(1, width, height, copy.get());
  for (size_t i = 0; i < count; ++i) {
    // mask + (copy - mask) s equals copy s + mask (1 - s) and keeps equal
    // values exact.
    const float m = static_cast<float>(mask[i]);
    const float v = m + (static_cast<float>(copy[i]) - m) * strength;
    // The clamp keeps the value in the 16-bit range before the cast, which drops the fraction:
    // 11.5 is stored as 11.
    mask[i] = static_cast<unsigned short>(std::clamp(v, 0.0f, 65535.0f));
  }
}

// Returns kAICancelled, MP_ZEROPOINTER or MP_NORESOLUTION before any work is done, otherwise the
// engine's own result. The question comes first, so a cancel is reported even when there is no
// picture.
int HDRMainWindow::runAIMaskCommand(bool sky, int width, int height, unsigned short *mask) {
  const SAICommand &command = sky ? kSkyCommand : kDepthCommand;
  const int choice = askAIChoice(this, command);
  if (choice < 0) return kAICancelled;
  const SAIChoice &values = command.choices[choice];

  int sourceWidth = 0;
  int sourceHeight = 0;
  const unsigned short *source = getSeriesImage(sourceWidth, sourceHeight);
  if (source == nullptr || mask == nullptr) return MP_ZEROPOINTER;
  // The mask must have the picture's size: any other would be read or
  // written beyond one of the two.
  if (sourceWidth != width || sourceHeight != height) return MP_NORESOLUTION;

  // Held until the function returns. Being declared before the progress object, it is released
  // after that object has been destroyed.
  MP_EngineRunLock lock;
  HDRProgressThread progress(1, 0);
  ProgressBeginStep(kAIProgressStep);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", command.progressTitle));
  ProgressPost(kAIProgressStep, QString(), 0, 0.0f);
  MP_Params params;
  // Every field starts at zero, as the struct would otherwise hold indeterminate values when the
  // engine reads it.
  std::memset(&params, 0, sizeof params);
  const int result = sky ? MP_calcAISkyMap(values.first, width, height, source, mask, &params, kAIProgressStep, 0.0f, 1.0f)
                         : MP_calcAIDepthmap(values.first, values.second, width, height, source, mask, &params,
                                             kAIProgressStep, 0.0f, 1.0f);
  // Only a map that was made is stretched and blended: without a model the
  // mask stays as it was.
  if (result == MP_SUCCESS) {
    // The stretch comes before the blend, so the dilation works on the stretched values. Swapping
    // the two would change the mask.
    MP_normalizeMaskPlane(mask, width, height, &params);
    if (sky) blendSkyMaskWithDilation(width, height, mask, values.first);
  }
  // Reached on failure as well, so the progress is closed whatever the engine returned.
  ProgressPost(kAIProgressStep, QString(), 0, 1.0f);
  ProgressFinish(&progress);
  return result;
}

int HDRMainWindow::calcAISkyMask(int width, int height, unsigned short *mask) {
  return runAIMaskCommand(true, width, height, mask);
}

int HDRMainWindow::calcAIDepthMap(int width, int height, unsigned short *mask) {
  return runAIMaskCommand(false, width, height, mask);
}
