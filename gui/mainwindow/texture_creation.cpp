// Making the user's own textures: a picture turned into the texture of one
// slot (stretched to 1024 x 1024, brightness evened out on request, edges
// matched by the chosen method), and new textures for the empty places of
// the grid. The pixel work lives in model/texture_creation.h.

#include "model/texture_creation.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/series_questions.h"
#include "kit/dialogs.h"
#include "model/asset_images.h"
#include "model/rgb48_conversion.h"
#include "model/user_textures.h"
#include "services/progress.h"

namespace {

constexpr int kTextureProgressStep = 1;
constexpr int kQuestionButtonWidth = 190;

// Looks the text up in the same translation context, CExposureSeries, that the QT_TRANSLATE_NOOP
// markers below use. When the lookup finds nothing, Qt returns the German source text, so a
// question is never blank for lack of a translation.
QString seriesText(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }

// The pixel buffers are released with free, not with the delete[] that unique_ptr would use for an
// array by default. The block given to a TTexture must therefore come from an allocator that
// matches free.
struct FreeRelease {
  void operator()(void *block) const { std::free(block); }
};
using TTexture = std::unique_ptr<std::uint16_t[], FreeRelease>;

// Ties a FreeImage bitmap to its scope, so the early returns during decoding and scaling need no
// unload of their own.
struct BitmapRelease {
  void operator()(FIBITMAP *bitmap) const { FreeImage_Unload(bitmap); }
};
using TBitmap = std::unique_ptr<FIBITMAP, BitmapRelease>;

// The informative text arrives already translated, while text and the button labels are source
// strings. Buttons get a minimum height of 40 on screens at least 3840 wide and 30 below that, so
// a 1920 screen gives 30.
SSeriesQuestion textureQuestion(const char *text, const QString &informative, std::vector<const char *> buttons) {
  SSeriesQuestion question;
  question.text = seriesText(text);
  question.informativeText = informative;
  question.buttons = std::move(buttons);
  question.minButtonWidth = kQuestionButtonWidth;
  question.minButtonHeight = MP_UI_GetScreenWidth() >= 3840 ? 40 : 30;
  return question;
}

}  // namespace

// Asks up to three questions in a row and fills the choice as it goes. Cancelling any of them
// returns false and leaves the choice partly written, so the caller must use it only after true.
bool HDRMainWindow::askTextureCreation(STextureCreationChoice *choice) {
  const std::vector<const char *> methods = {
      QT_TRANSLATE_NOOP("CExposureSeries", "StencilCopy"), QT_TRANSLATE_NOOP("CExposureSeries", "Radial"),
      QT_TRANSLATE_NOOP("CExposureSeries", "Symmetrie"), QT_TRANSLATE_NOOP("CExposureSeries", "Kein Kantenangleich")};
  // Runs parallel to the button list above: the index of the pressed button selects the method, so
  // answer 1 gives eEDGE_RADIAL. Adding or reordering buttons means changing both lists together.
  const std::vector<int> methodOf = {eEDGE_STENCIL_COPY, eEDGE_RADIAL, eEDGE_SYMMETRY, eEDGE_NONE};
  const QString info = seriesText("Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?") +
                       seriesText("Kantenngleich StencilCopy") + seriesText("Kantenngleich Radial") +
                       seriesText("Kantenngleich Symmetrie") + seriesText("Kantenngleich Kein");
  const int method = AskSeriesQuestion(this, textureQuestion("Automatischer Kantenangleich", info, methods));
  if (method == kQuestionCancelled) return false;
  // A negative answer other than a cancel selects no edge matching, which also keeps the index
  // inside the list.
  choice->method = method >= 0 ? methodOf[static_cast<size_t>(method)] : eEDGE_NONE;

  // Set before the question, because only the stencil copy asks for a size and the field must hold
  // a value for the other methods too.
  choice->structureSize = kStructureDefault;
  if (choice->method == eEDGE_STENCIL_COPY) {
    const QString structureInfo = seriesText("Welche Art von Strukturen wollen Sie angleichen?") +
                                  seriesText("Infotext sehr feine Strukturen") +
                                  seriesText("Infotext feine Strukturen") + seriesText("Infotext grobe Strukturen");
    const int size =
        AskSeriesQuestion(this, textureQuestion("Strukturgröße", structureInfo,
                                                {QT_TRANSLATE_NOOP("CExposureSeries", "sehr feine Strukturen"),
                                                 QT_TRANSLATE_NOOP("CExposureSeries", "feine Strukturen"),
                                                 QT_TRANSLATE_NOOP("CExposureSeries", "grobe Strukturen")}));
    if (size == kQuestionCancelled) return false;
    // In the order of the three buttons, so answer 2 gives kStructureCoarse. A negative answer
    // that is not a cancel keeps the default.
    static constexpr float kSizes[3] = {kStructureVeryFine, kStructureFine, kStructureCoarse};
    if (size >= 0) choice->structureSize = kSizes[size];
  }

  const QString brightnessInfo = seriesText("Soll ein automatischer Helligkeitsangleich durchgeführt werden?") +
                                 seriesText("Infotext automatischer Helligkeitsangleich");
  const int brightness =
      AskSeriesQuestion(this, textureQuestion("Helligkeitsangleich", brightnessInfo,
                                              {QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeit angleichen"),
                                               QT_TRANSLATE_NOOP("CExposureSeries", "nicht angleichen")}));
  if (brightness == kQuestionCancelled) return false;
  // Only the first button switches the evening on; any other answer that is not a cancel leaves
  // the brightness alone.
  choice->evenBrightness = brightness == 0;
  return true;
}

// Slot, path and questions are settled before any memory is taken or progress shown, so a cancel
// leaves the slot and its file untouched. The return value tells the outcome, while error, which
// may be null, receives the file-related reason and stays eTFE_NONE for the early exits.
int HDRMainWindow::loadTextureWithEdgeMatching(QString path, int slot, int *error) {
  if (error != nullptr) *error = eTFE_NONE;
  if (!IsUserTextureSlot(slot)) return eUTX_INVALID_SLOT;
  if (path.isEmpty()) path = selectImageFileToLoad();
  if (path.isEmpty()) return eUTX_NO_PATH;
  STextureCreationChoice choice;
  if (!askTextureCreation(&choice)) return kTextureCancelled;

  // Six bytes per pixel are three 16-bit channels, so one 1024 x 1024 buffer takes 6,291,456
  // bytes. The second buffer is working space for the edge matching.
  TTexture texture(static_cast<std::uint16_t *>(MP_AllocPixels(kUserTextureSide, kUserTextureSide, 6)));
  TTexture work(static_cast<std::uint16_t *>(MP_AllocPixels(kUserTextureSide, kUserTextureSide, 6)));
  if (!texture || !work) return MP_ZEROPOINTER;

  HDRProgressThread progress(1, 0);
  ProgressBeginStep(kTextureProgressStep);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
  ProgressValue(kTextureProgressStep, 0.0f);
  // Every return after this point has to pass through here, otherwise the progress would not be
  // finished. It hands the result back unchanged.
  auto finish = [&](int result) {
    ProgressValue(kTextureProgressStep, 1.0f);
    ProgressFinish(&progress);
    return result;
  };

  TBitmap bitmap(DecodeAssetImage(path));
  ProgressValue(kTextureProgressStep, 0.25f);
  if (!bitmap) {
    if (error != nullptr) *error = eTFE_UNREADABLE;
    return finish(eUTX_FAILED);
  }
  // Width and height are scaled independently, so the proportions are not kept: a 3000 x 1500
  // picture shrinks to about 34 % across and 68 % down.
  TBitmap scaled(FreeImage_Rescale(bitmap.get(), kUserTextureSide, kUserTextureSide, FILTER_CATMULLROM));
  ProgressValue(kTextureProgressStep, 0.35f);
  // The null test comes first, so the conversion never receives a missing bitmap. Both failures
  // are reported as an unreadable file, before anything is written to disk.
  if (!scaled || !ConvertBitmapPixelsToRGB48(scaled.get(), texture.get(), true)) {
    if (error != nullptr) *error = eTFE_UNREADABLE;
    return finish(eUTX_FAILED);
  }
  ProgressValue(kTextureProgressStep, 0.4f);

  // Done before the edge matching, so that the matching works on the evened pixels.
  if (choice.evenBrightness) EvenTextureBrightness(texture.get());
  ProgressValue(kTextureProgressStep, 0.45f);
  if (MP_UI_GetLogOutput() != 0) std::cout << "TextureCreate Mode:" << choice.method << std::endl;
  switch (choice.method) {
    case eEDGE_SYMMETRY:
      MatchEdgesBySymmetry(texture.get(), work.get());
      break;
    case eEDGE_RADIAL:
      MatchEdgesRadially(texture.get(), work.get());
      break;
    case eEDGE_STENCIL_COPY:
      MatchEdgesByStencilCopy(texture.get(), work.get(), choice.structureSize,
                              [](float value) { ProgressValue(kTextureProgressStep, value); });
      break;
    default:
      break;
  }

  // The new file replaces the old one only once it is complete.
  ETextureFileError written = eTFE_NONE;
  const int result = WriteUserTextureFile(m_sDataFolder, slot, texture.get(), &written);
  ProgressValue(kTextureProgressStep, 0.8f);
  // The slot is released and loaded again before the write result is examined. After a failed
  // write it is therefore also reloaded from whatever file is on disk.
  MP_UI_ReleaseTexture(slot);
  ProgressValue(kTextureProgressStep, 0.85f);
  loadUserTexture(slot);
  ProgressValue(kTextureProgressStep, 0.99f);
  if (result != eUTX_OK) {
    if (error != nullptr) *error = written;
    // The progress is ended before the message box opens, since the box waits for the user. The
    // precise write error goes to error, while the caller gets the general eUTX_FAILED.
    finish(eUTX_FAILED);
    GUI::Critical(this, tr("Textur erzeugen"),
                  tr("Die Textur konnte nicht gespeichert werden: %1")
                      .arg(QDir::toNativeSeparators(UserTextureFilePath(m_sDataFolder, slot))),
                  tr("OK"), true);
    return eUTX_FAILED;
  }
  return finish(eUTX_OK);
}

// Returns the number that GenerateUserTextures reports and passes its reason on through error,
// which may be null. The callback handles pending events between progress values, so the window
// keeps responding, but other handlers can run in the middle of the work.
int HDRMainWindow::generateTextures(int *error) {
  HDRProgressThread progress(1, 0);
  ProgressBeginStep(kTextureProgressStep);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturen erzeugen"));
  ProgressValue(kTextureProgressStep, 0.0f);
  ETextureFileError reason = eTFE_NONE;
  const int made = GenerateUserTextures(m_sDataFolder, &reason, [](float value) {
    ProgressValue(kTextureProgressStep, value);
    QCoreApplication::processEvents();
  });
  if (error != nullptr) *error = reason;
  ProgressValue(kTextureProgressStep, 1.0f);
  ProgressFinish(&progress);
  return made;
}
