// The operations of the mask container that change the selected mask as a
// whole.

#include <QtCore/QStringList>

#include <vector>

#include "engine/core/types.h"
#include "engine/selectivepainter/mask_operations.h"
#include "model/asset_images.h"
#include "modules/selectivepainter/mask_container.h"

// Asks for initialised overlays, a valid selection and pixel data, so callers need only a null
// test. The pointer refers to the container's own mask and gives no ownership.
TSePa_MaskBuffer *CSePa_MaskContainer::OperableMask() {
  if (!HasSelectedMask()) return nullptr;
  TSePa_MaskBuffer &mask = GetMaskBuffer(m_Selected);
  return mask.HoldsData() ? &mask : nullptr;
}

// The flags are set before the refresh because UpdateOverlay draws active masks only. Callers that
// add content pass `activate`; inverting leaves the active state as it is.
bool CSePa_MaskContainer::FinishChange(TSePa_MaskBuffer &mask, bool activate) {
  mask.Param().bOccupied = true;
  if (activate) mask.Param().bActive = true;
  RefreshSelectedMaskOverlay();
  return true;
}

// Dropping the valid flag forces UpdateOverlay to render the whole mask, which is needed when
// pixels may have changed anywhere.
void CSePa_MaskContainer::RefreshSelectedMaskOverlay() {
  m_bOverlayValid = false;
  UpdateOverlay();
}

bool CSePa_MaskContainer::PerformOnSelectedMask(int operation, int strength) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   Strength: %2")
                   .arg(operation)
                   .arg(strength));
  TSePa_MaskBuffer *mask = OperableMask();
  // An unknown operation is refused here, so the last branch below can only mean gamma.
  if (mask == nullptr || operation < 0 || operation > 2) return false;
  const QSize s = mask->Size();
  int result = MP_SUCCESS;
  if (operation == 0) {
    result = MP_MT_CalcSPGrey16Erode(strength, s.width(), s.height(), mask->Pixels());
  } else if (operation == 1) {
    result = MP_MT_CalcSPGrey16Dilate(strength, s.width(), s.height(), mask->Pixels());
  } else {
    // The strength carries gamma in thousandths: 1500 gives 1.5.
    const float gamma = static_cast<float>(strength) / 1000.0f;
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: 2   fGamma: %1").arg(gamma));
    result = MP_MT_CalcSPGrey16Gamma(gamma, s.width(), s.height(), mask->Pixels());
  }
  if (result != MP_SUCCESS) return false;
  RefreshSelectedMaskOverlay();
  return true;
}

bool CSePa_MaskContainer::InvertSelectedMask() {
  TSePa_MaskBuffer *mask = OperableMask();
  if (mask == nullptr) return false;
  quint16 *p = mask->Pixels();
  const size_t n = mask->ElementCount();
  // 0 becomes 65535 and 10000 becomes 55535. An empty mask thus turns full, which is why
  // FinishChange marks it occupied.
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<quint16>(65535 - p[i]);
  return FinishChange(*mask, false);
}

bool CSePa_MaskContainer::ClearSelectedMask() {
  TSePa_MaskBuffer *mask = OperableMask();
  if (mask == nullptr) return false;
  std::fill_n(mask->Pixels(), mask->ElementCount(), quint16(0));
  // An unoccupied mask is emptied, not scaled, when tCreateMasks changes the size. The active flag
  // stays, so the overlay is still rendered, now from zeros.
  mask->Param().bOccupied = false;
  RefreshSelectedMaskOverlay();
  return true;
}

// Works in place and leaves the occupied and active flags alone.
bool CSePa_MaskContainer::SmoothSelectedMask(int level) {
  TSePa_MaskBuffer *mask = OperableMask();
  if (mask == nullptr || level < 0 || level > 2) return false;
  const QSize s = mask->Size();
  if (MP_UI_SoftenMask(level, s.width(), s.height(), mask->Pixels()) != MP_SUCCESS) return false;
  RefreshSelectedMaskOverlay();
  return true;
}

bool CSePa_MaskContainer::AddGradientToSelectedMask(int gradient) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::AddGradientToSelectedMask() -> Gradient: %1").arg(gradient));
  if (gradient < 1 || gradient > kGradientPictureCount) return false;
  TSePa_MaskBuffer &mask = GetMaskBuffer(m_Selected);
  if (!mask.HoldsData()) return false;
  // The gradient adds to what is painted: the brighter of the two stays.
  const QSize s = mask.Size();
  // A mask value of 20000 under a gradient value of 30000 becomes 30000, while 50000 stays.
  // Without a gradient source the pixels stay, but the mask still ends up occupied and active.
  if (m_Sources.addGradient) m_Sources.addGradient(gradient, mask.Pixels(), s.width(), s.height(), eGRADIENT_MAXIMUM);
  return FinishChange(mask, true);
}

// Unlike FinishChange this keeps the overlay's valid flag, so a dab redraws only the area around
// the brush. The first dab on a newly selected inactive mask finds no valid overlay and draws it
// whole.
bool CSePa_MaskContainer::MarkSelectedMaskPainted(const SSePa_BrushArea &brushArea) {
  TSePa_MaskBuffer *mask = OperableMask();
  if (mask == nullptr) return false;
  mask->Param().bOccupied = true;
  mask->Param().bActive = true;
  UpdateOverlay(brushArea);
  return true;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int copyMode) {
  TSePa_MaskBuffer *mask = OperableMask();
  // The engine call takes one width and height for both masks, so unequal sizes are refused.
  if (mask == nullptr || !HasClipboard() || !m_ClipboardMask.HoldsData() || m_ClipboardMask.Size() != mask->Size())
    return false;
  const QSize s = mask->Size();
  // With copy mode 3, clipboard 50000 and mask 20000 give 30000; equal values give 0.
  if (MP_MT_CalcSPGrey16PasteBoolean(TranslateCopyMode(copyMode), s.width(), s.height(), m_ClipboardMask.Pixels(),
                                     mask->Pixels()) != MP_SUCCESS)
    return false;
  return FinishChange(*mask, true);
}

bool CSePa_MaskContainer::FillFromSource(const char *name,
                                         const std::function<int(int, int, unsigned short *)> &source) {
  // `name` only labels the log lines. An empty `source` is caught below, since calling an empty
  // std::function throws.
  TSePa_MaskBuffer *mask = OperableMask();
  if (mask == nullptr) return false;
  const QSize s = mask->Size();
  const QString prefix = QStringLiteral("CSePa_MaskContainer::%1() -> ").arg(QLatin1String(name));
  if (!source) {
    GUI::LogLine(prefix + QStringLiteral("No model is available."));
    return false;
  }
  // The source works on a copy, so that a failing one leaves the mask as it was.
  std::vector<unsigned short> values(mask->ElementCount());
  const int result = source(s.width(), s.height(), values.data());
  if (result == MP_SUCCESS) {
    std::copy(values.begin(), values.end(), mask->Pixels());
    FinishChange(*mask, true);
  }
  GUI::LogLine(prefix + QStringLiteral("Resolution: %1/%2    Result: %3")
                            .arg(s.width())
                            .arg(s.height())
                            .arg(SePa_LoadResultName(result)));
  return result == MP_SUCCESS;
}

bool CSePa_MaskContainer::LoadToSelectedMask(QString *refusedFile) {
  if (refusedFile != nullptr) refusedFile->clear();
  // Checked before a file is asked for, so nobody chooses one that could not be used.
  if (OperableMask() == nullptr || !m_Sources.selectImageFile || !m_Sources.loadImage) return false;
  const QString path = m_Sources.selectImageFile();
  // No file chosen returns false with `refusedFile` still empty, which lets the caller tell it
  // from a file that failed to load.
  if (path.isEmpty()) return false;
  const auto load = m_Sources.loadImage;
  // The lambda binds the path, giving the loader the three-argument form that FillFromSource
  // expects.
  const bool loaded = FillFromSource("LoadToSelectedMask",
                                     [&](int w, int h, unsigned short *values) { return load(path, w, h, values); });
  if (!loaded && refusedFile != nullptr) *refusedFile = path;
  return loaded;
}

bool CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask() {
  return FillFromSource("CreateAIMaskSkyToSelectedMask", m_Sources.aiSkyMask);
}

bool CSePa_MaskContainer::CreateAIMaskDepthmapToSelectedMask() {
  return FillFromSource("CreateAIMaskDepthmapToSelectedMask", m_Sources.aiDepthMap);
}

void CSePa_MaskContainer::SaveSelectedMask() {
  TSePa_MaskBuffer *mask = OperableMask();
  if (mask == nullptr) return;
  const QSize s = mask->Size();
  GUI::LogLine(
      QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2").arg(s.width()).arg(s.height()));
  if (m_Sources.saveMask) m_Sources.saveMask(s.width(), s.height(), mask->Pixels());
}

bool CSePa_MaskContainer::RunCommand(ECommand command, int argument) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::RunCommand() -> Command: %1   Argument: %2")
                   .arg(static_cast<int>(command))
                   .arg(argument));
  // These commands are handled first because they must not record an undo state: copy and save
  // change nothing, and UndoRedo moves the states itself.
  switch (command) {
    case eCmdCopy: CopySelectedMask(); return false;
    case eCmdSave: SaveSelectedMask(); return false;
    case eCmdUndo:
    case eCmdRedo: {
      const bool changed = UndoRedo(command == eCmdUndo ? 0 : 1);
      if (changed) emit SigMaskChanged();
      return changed;
    }
    default: break;
  }
  // Tested before StoreUndo, so a command without a usable mask leaves the redo list intact.
  if (OperableMask() == nullptr) return false;
  // Has to precede the operation, which overwrites the pixels in place. The redo states are
  // dropped because they followed from the state now being changed.
  StoreUndo(true);
  bool changed = false;
  switch (command) {
    case eCmdErode: changed = PerformOnSelectedMask(0, argument); break;
    case eCmdDilate: changed = PerformOnSelectedMask(1, argument); break;
    case eCmdGamma: changed = PerformOnSelectedMask(2, argument); break;
    case eCmdInvert: changed = InvertSelectedMask(); break;
    case eCmdClear: changed = ClearSelectedMask(); break;
    case eCmdSmooth: changed = SmoothSelectedMask(argument); break;
    case eCmdGradient: changed = AddGradientToSelectedMask(argument); break;
    case eCmdPaste: changed = PasteToSelectedMask(argument); break;
    case eCmdLoad: changed = LoadToSelectedMask(); break;
    case eCmdAISky: changed = CreateAIMaskSkyToSelectedMask(); break;
    case eCmdAIDepth: changed = CreateAIMaskDepthmapToSelectedMask(); break;
    default: break;
  }
  // The operations do not emit this signal themselves, so code that calls them directly has to ask
  // for the new result on its own.
  if (changed) emit SigMaskChanged();
  return changed;
}
