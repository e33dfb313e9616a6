/*
 * Holds the painter's masks and helper buffers at one image size and turns the selected mask and
 * the pick mask into ARGB overlays. tCreateMasks has to run first, then InitOverlays; after that
 * OnSelectMask accepts a selection, and without one copying, undo and redo do nothing. Pixels flow
 * from a mask through RenderInto into an overlay buffer, which a QImage shares without a copy. The
 * undo and redo lists hold plain pointers into a fixed pool, so code here that resizes or destroys
 * the pool empties the lists first.
 */
#include "modules/selectivepainter/mask_container.h"

#include <cstring>

#include "engine/selectivepainter/mask_operations.h"
#include "kit/numeric_helpers.h"
#include "modules/selectivepainter/painter_exceptions.h"

namespace {
constexpr quint32 kUpdateSelection = 17;
}

// Masks and records are added in slot order because GetMaskBuffer and GetTypeParam index both
// vectors with the same SlotIndex(). No pixels are allocated here; tCreateMasks does that for the
// enabled slots.
CSePa_MaskContainer::CSePa_MaskContainer(QObject *owner) : QObject(owner), CSePa_BufferContainer(owner) {
  for (int type = 0; type < CSePa_MaskDescription::TypeCount; ++type) {
    const int slotCount = CSePa_MaskDescription::sNumSubTypes(type);
    auto &masks = m_Masks[static_cast<size_t>(type)];
    auto &records = m_TypeParams[static_cast<size_t>(type)];
    for (int slot = 0; slot < slotCount; ++slot) {
      auto mask = std::make_unique<TSePa_MaskBuffer>();
      // Type and slot together make the key, so no two masks share one: type 1, slot 0 gives {14,
      // 0}.
      mask->Param().key = SSePa_DataKey{13 + type, slot};
      mask->m_bAlphaOverlay = type != CSePa_MaskDescription::e3D;
      masks.push_back(std::move(mask));
      // The single 3D record stands for the whole type.
      records.emplace_back(1 + type, type == CSePa_MaskDescription::e3D ? -1 : slot);
    }
  }
  ResetSelection();
}

CSePa_MaskContainer::~CSePa_MaskContainer() = default;

// Other modes fall back to 0 instead of failing: 2 stays 2, while 4 and -1 both give 0.
int CSePa_MaskContainer::TranslateCopyMode(int copyMode) {
  const int result = (copyMode >= 1 && copyMode <= 3) ? copyMode : 0;
  GUI::LogLine(
      QStringLiteral("CSePa_MaskContainer::TranslateCopyMode() -> Enum: %1   Int: %2").arg(copyMode).arg(result));
  return result;
}

// Disabled slots keep their mask object but are passed over. sIsEnabled asks for a subtype while
// m_Masks is indexed by slot, hence the translation through sSubTypeAt.
template <class F>
void CSePa_MaskContainer::ForEachEnabledSlot(F f) {
  for (int type = 0; type < CSePa_MaskDescription::TypeCount; ++type)
    for (int slot = 0; slot < CSePa_MaskDescription::sNumSubTypes(type); ++slot)
      if (CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sSubTypeAt(type, slot)))
        f(type, slot, *m_Masks[static_cast<size_t>(type)][static_cast<size_t>(slot)]);
}

// ---- life and selection ------------------------------------------------------

void CSePa_MaskContainer::tCreateMasks(const QSize &size) {
  // Checked before anything is touched, so a bad size leaves masks and history as they were.
  if (size.width() <= 0 || size.height() <= 0) throw Helper::CExceptionInvalidParameter();
  // One buffer that does not fit is enough to rebuild them all, since rendering and pasting need
  // equal sizes. Returning early when all fit is what preserves the history and the clipboard.
  if (m_bCreated) {
    bool valid = IsBufferValid(m_ClipboardMask, size) && IsBufferValid(m_PickMask, size);
    for (auto &buffer : m_UndoPool) valid = valid && IsBufferValid(buffer, size);
    ForEachEnabledSlot([&](int, int, TSePa_MaskBuffer &mask) { valid = valid && IsBufferValid(mask, size); });
    if (valid) return;
  }
  // A new size: the history and the helpers start again, occupied masks
  // keep their content scaled to the size.
  ClearUndoRedo(2);
  m_Clipboard = CSePa_MaskDescription();
  // Every buffer handled below is counted again, so the totals have to restart here.
  ResetCounters();
  for (TSePa_MaskBuffer *buffer : {&m_ClipboardMask, &m_PickMask}) {
    buffer->Destroy();
    buffer->Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    buffer->Param().Reset();
    Count(*buffer);
  }
  for (auto &buffer : m_UndoPool) {
    buffer.Destroy();
    buffer.Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    buffer.Param().Reset();
    Count(buffer);
  }
  ForEachEnabledSlot([&](int type, int slot, TSePa_MaskBuffer &mask) {
    // The occupied flag alone is not enough: without data there is nothing to scale, and the mask
    // is created anew with its parameters reset.
    if (mask.IsOccupied() && mask.HoldsData()) {
      mask.tResample(size);
      GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tCreateMasks() -> Occupied mask %1/%2 scaled to %3/%4.")
                       .arg(type)
                       .arg(slot)
                       .arg(size.width())
                       .arg(size.height()));
    } else {
      // Zeroing waits for the first use, unlike for the helper buffers above, so a slot that is
      // never painted costs no clearing.
      mask.Destroy();
      mask.Create(size, Helper::CGrowingBufferBase::eCP_ON_FIRST_USE);
      mask.Param().Reset();
    }
    Count(mask);
  });
  SetCreated(size);
  // Five pool buffers of 4000 x 3000 elements at 2 bytes each make 120,000,000 bytes, logged as
  // 114.4 MB.
  quint64 poolBytes = 0;
  for (auto &buffer : m_UndoPool) poolBytes += static_cast<quint64>(buffer.ElementCount()) * sizeof(quint16);
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tCreateMasks() -> Memory needed for UNDO/REDO: %1 MB.")
                   .arg(QString::number(static_cast<double>(poolBytes) / 1048576.0, 'f', 1)));
}

// Walks every slot, enabled or not. The lists are emptied before the pool buffers go, so that no
// entry points at a destroyed buffer. Keep the DestroyBuffer calls between BeginDestroy and
// CommitDestroy.
void CSePa_MaskContainer::tDestroyMasks() {
  BeginDestroy();
  DestroyBuffer(m_ClipboardMask);
  DestroyBuffer(m_PickMask);
  ClearUndoRedo(2);
  for (auto &buffer : m_UndoPool) DestroyBuffer(buffer);
  for (int type = 0; type < CSePa_MaskDescription::TypeCount; ++type) {
    for (auto &mask : m_Masks[static_cast<size_t>(type)]) DestroyBuffer(*mask);
    for (auto &record : m_TypeParams[static_cast<size_t>(type)]) record.Clear();
  }
  m_Clipboard = CSePa_MaskDescription();
  CommitDestroy();
}

// Mask pixels and type records stay untouched. Emptying the lists also frees the pool, because a
// buffer counts as used only while it is on a list.
void CSePa_MaskContainer::ResetSelection() {
  m_bInitialised = false;
  m_bOverlayValid = false;
  m_bPickOverlayValid = false;
  m_bUndoEnabled = true;
  m_Selected = CSePa_MaskDescription();
  m_Clipboard = CSePa_MaskDescription();
  m_UndoOwner = CSePa_MaskDescription();
  m_UndoList.clear();
  m_RedoList.clear();
}

// The reset comes first and m_bInitialised is set last, so an exception on the way leaves the
// container uninitialised and OnSelectMask without effect.
void CSePa_MaskContainer::InitOverlays() {
  ResetSelection();
  if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();
  // New storage reads as zero; a reused one still holds the last overlay.
  const size_t bytes = static_cast<size_t>(m_Size.width()) * m_Size.height() * 4;
  if (!m_OverlayBuffer.Create(m_Size, Helper::CGrowingBufferBase::eCP_ON_CREATE))
    std::memset(m_OverlayBuffer.HandleClearPolicy(), 0, bytes);
  if (!m_PickOverlayBuffer.Create(m_Size, Helper::CGrowingBufferBase::eCP_ON_CREATE))
    std::memset(m_PickOverlayBuffer.HandleClearPolicy(), 0, bytes);
  // Both buffers are zero by now, whichever way they were obtained, so UpdateOverlay may skip its
  // first wipe.
  m_bOverlayBlank = true;
  m_OverlayImage = ImageOf(m_OverlayBuffer);
  m_PickOverlayImage = ImageOf(m_PickOverlayBuffer);
  m_bInitialised = true;
}

// The images point into the buffers' memory and are therefore dropped before it is freed. Copies
// handed out by the getters share that memory too, so callers must not keep them past this call.
// m_Selected keeps its value, but HasSelectedMask turns false.
void CSePa_MaskContainer::ReleaseOverlays() {
  m_OverlayImage = QImage();
  m_PickOverlayImage = QImage();
  m_OverlayBuffer.Destroy();
  m_PickOverlayBuffer.Destroy();
  m_bOverlayValid = false;
  m_bOverlayBlank = false;
  m_bPickOverlayValid = false;
  m_bInitialised = false;
}

// The overlay is rebuilt before the signals, so directly connected slots already find the new one.
// An invalid description deselects: the overlay is blanked and GetOverlayImage returns a null
// image.
void CSePa_MaskContainer::OnSelectMask(CSePa_MaskDescription description) {
  if (!m_bInitialised) return;
  m_Selected = description;
  m_bOverlayValid = false;
  UpdateOverlay();
  emit SigRecompute();
  emit SigUpdate(kUpdateSelection);
}

// ---- look-ups ----------------------------------------------------------------

TSePa_MaskBuffer &CSePa_MaskContainer::GetMaskBuffer(const CSePa_MaskDescription &description) {
  if (m_bCreated && description.IsValid())
    return *m_Masks[static_cast<size_t>(description.m_eType)][static_cast<size_t>(description.SlotIndex())];
  // Callers get a reference either way and test HoldsData() instead of a null pointer. All failed
  // look-ups share this one object, and nothing written to it reaches a real mask.
  m_ScratchMask.Empty();
  return m_ScratchMask;
}

SSePa_MaskTypeParam &CSePa_MaskContainer::GetTypeParam(const CSePa_MaskDescription &description) {
  if (m_bCreated && description.IsValid())
    return m_TypeParams[static_cast<size_t>(description.m_eType)][static_cast<size_t>(description.SlotIndex())];
  // Values written to this fallback record are lost at the next failed look-up.
  m_ScratchTypeParam.Clear();
  return m_ScratchTypeParam;
}

SSePa_MaskBufferParam &CSePa_MaskContainer::GetOccupiedParam(const CSePa_MaskDescription &description) {
  return GetMaskBuffer(description).Param();
}

bool CSePa_MaskContainer::IsSelectedMaskActive() {
  return HasSelectedMask() && GetOccupiedParam(m_Selected).bActive;
}

// ---- overlays ----------------------------------------------------------------

QImage CSePa_MaskContainer::ImageOf(Helper::CARGB32Buffer &buffer) {
  const QSize s = buffer.Size();
  quint32 *pixels = buffer.HandleClearPolicy();
  if (pixels == nullptr || s.width() <= 0 || s.height() <= 0) return QImage();
  // QImage wraps the memory without copying it, with packed rows: a width of 100 gives 400 bytes
  // per line. Later rendering into the buffer shows through the same image, but a reallocated
  // buffer needs a new one.
  return QImage(reinterpret_cast<uchar *>(pixels), s.width(), s.height(), 4 * s.width(), QImage::Format_ARGB32);
}

// The area has to lie inside the target, as nothing is clipped here. Mask and target must be equal
// in size because one width serves both.
void CSePa_MaskContainer::RenderInto(Helper::CARGB32Buffer &target, TSePa_MaskBuffer &mask, const QRect &area) {
  const QSize s = target.Size();
  quint32 *pixels = target.HandleClearPolicy();
  if (pixels == nullptr || !mask.HoldsData() || mask.Size() != s) return;
  // The area's top-left pixel of the target is the rendering's origin.
  quint32 *origin = pixels + static_cast<size_t>(area.top()) * s.width() + area.left();
  // QRect's right() and bottom() are inclusive, hence the + 1. For an area at left 10, top 20 of a
  // 100 x 80 target, the origin is pixel 20 * 100 + 10 = 2010 and 60 rows remain from there.
  MP_UI_RenderMaskImage(s.width(), s.height(), area.left(), area.top(), area.right() + 1, area.bottom() + 1, s.width(),
                        s.height() - area.top(), mask.Pixels(), origin, mask.m_bAlphaOverlay ? 1 : 0, 1.0f,
                        m_OverlayColor.red(), m_OverlayColor.green(), m_OverlayColor.blue());
}

void CSePa_MaskContainer::UpdateOverlay(const SSePa_BrushArea &brushArea) {
  const QSize s = m_OverlayBuffer.Size();
  if (m_OverlayBuffer.Data() == nullptr || s.width() <= 0 || s.height() <= 0) return;
  TSePa_MaskBuffer &mask = GetMaskBuffer(m_Selected);
  if (!IsSelectedMaskActive() || mask.Size() != s) {
    // Cleared once: a selection among inactive masks does not wipe a blank
    // full-size overlay again.
    if (!m_bOverlayBlank)
      std::memset(m_OverlayBuffer.HandleClearPolicy(), 0, static_cast<size_t>(s.width()) * s.height() * 4);
    m_bOverlayBlank = true;
    m_OverlayImage = ImageOf(m_OverlayBuffer);
    return;
  }
  // Cleared before either way of rendering; otherwise a later switch to an inactive mask would
  // skip the wipe and leave old pixels in the buffer.
  m_bOverlayBlank = false;
  // A partial drawing is right only on top of a complete one, hence the validity test. The image
  // needs no renewal because it shares the buffer's pixels.
  if (m_bOverlayValid && brushArea.IsValid()) {
    const int half = Helper::RoundToInt(static_cast<float>(brushArea.iSize) / 2.0f);
    // Size 10 at (50, 50) gives half = 5 and a square from 45 to 54, widened by the two-pixel
    // border to 43 to 56. At (0, 0) the clipping leaves 0 to 6.
    const QRect square(brushArea.imagePos.x() - half, brushArea.imagePos.y() - half, brushArea.iSize,
                       brushArea.iSize);
    const QRect area = square.adjusted(-2, -2, 2, 2).intersected(QRect(QPoint(0, 0), s));
    if (!area.isEmpty()) RenderInto(m_OverlayBuffer, mask, area);
    return;
  }
  m_bOverlayValid = false;
  RenderInto(m_OverlayBuffer, mask, QRect(QPoint(0, 0), s));
  m_OverlayImage = ImageOf(m_OverlayBuffer);
  m_bOverlayValid = true;
}

// The flag drops first, so after an early return GetPickOverlayImage gives a null image, not an
// outdated one.
void CSePa_MaskContainer::UpdatePickOverlay() {
  m_bPickOverlayValid = false;
  const QSize s = m_PickOverlayBuffer.Size();
  if (m_PickOverlayBuffer.Data() == nullptr || s.width() <= 0 || s.height() <= 0) return;
  RenderInto(m_PickOverlayBuffer, m_PickMask, QRect(QPoint(0, 0), s));
  m_PickOverlayImage = ImageOf(m_PickOverlayBuffer);
  m_bPickOverlayValid = true;
}

// The occupied flag is also what lets ClearOverlayMask act later; without it that method returns
// at once.
void CSePa_MaskContainer::ShowOverlayMask() {
  if (!m_PickMask.HoldsData()) return;
  m_PickMask.Param().bOccupied = true;
  UpdatePickOverlay();
}

// Rendering the zeroed mask is what refreshes the overlay. Repeated calls cost nothing, since the
// first one drops the occupied flag.
void CSePa_MaskContainer::ClearOverlayMask() {
  if (!m_PickMask.HoldsData() || !m_PickMask.IsOccupied()) return;
  m_PickMask.Param().bOccupied = false;
  std::memset(m_PickMask.Pixels(), 0, m_PickMask.ElementCount() * sizeof(quint16));
  UpdatePickOverlay();
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
}

QImage CSePa_MaskContainer::GetOverlayImage() const {
  return (HasSelectedMask() && m_bOverlayValid) ? m_OverlayImage : QImage();
}

QImage CSePa_MaskContainer::GetPickOverlayImage() const {
  return (m_bInitialised && m_bPickOverlayValid) ? m_PickOverlayImage : QImage();
}

// ---- clipboard and history -----------------------------------------------------

bool CSePa_MaskContainer::CopySelectedMask() {
  if (!HasSelectedMask()) return false;
  // The pixels are copied before the description is recorded, so a failed copy never makes
  // m_Clipboard name a mask that was not copied.
  if (!m_ClipboardMask.tCopyFrom(GetMaskBuffer(m_Selected))) return false;
  m_Clipboard = m_Selected;
  return true;
}

// The casts only match the lists' element type; nothing is written through the pointer.
bool CSePa_MaskContainer::IsUndoRedoSlotInUse(const TSePa_MaskBuffer *buffer) const {
  return m_UndoList.contains(const_cast<TSePa_MaskBuffer *>(buffer)) ||
         m_RedoList.contains(const_cast<TSePa_MaskBuffer *>(buffer));
}

// Only pointers are removed. The pool buffers keep their storage and become free for the next
// StoreInto.
void CSePa_MaskContainer::ClearUndoRedo(int mode) {
  if (mode == 2) {
    m_UndoOwner = CSePa_MaskDescription();
    m_UndoList.clear();
  }
  m_RedoList.clear();
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::ClearUndoRedo() -> Mode: %1 -> Done.").arg(mode));
}

// `exclude` is a buffer that is on no list but still needed, namely the state UndoRedo is about to
// restore. `mode` only reaches the log.
bool CSePa_MaskContainer::StoreInto(QList<TSePa_MaskBuffer *> &list, int mode, const TSePa_MaskBuffer *exclude) {
  TSePa_MaskBuffer &selected = GetMaskBuffer(m_Selected);
  if (!selected.HoldsData()) return false;
  auto freeBuffer = [&]() {
    for (int i = 0; i < kUndoPoolSize; ++i) {
      const TSePa_MaskBuffer *buffer = &m_UndoPool[static_cast<size_t>(i)];
      if (buffer != exclude && !IsUndoRedoSlotInUse(buffer)) return i;
    }
    return -1;
  };
  int free = freeBuffer();
  if (free < 0 && !m_UndoList.isEmpty()) {
    // Every pool buffer holds a state: the oldest undo state makes room, so
    // the present one is never lost.
    m_UndoList.removeLast();
    free = freeBuffer();
  }
  if (free < 0) return false;
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: %1").arg(free));
  TSePa_MaskBuffer *buffer = &m_UndoPool[static_cast<size_t>(free)];
  if (!buffer->HoldsData() || !buffer->tCopyFrom(selected)) return false;
  // Listed only after a successful copy. With four undo states A to D and no redo, a new one takes
  // the fifth buffer, the list grows to five and the oldest entry drops off, which frees its
  // buffer for the next store.
  list.prepend(buffer);
  while (list.size() > kHistoryDepth) list.removeLast();
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: %1 -> Done.").arg(mode));
  return true;
}

void CSePa_MaskContainer::StoreUndo(bool clearRedo) { StoreUndoKeeping(clearRedo, nullptr); }

// States of one mask must not be restored into another, so a change of owner empties both lists.
// The new owner is recorded only once a state has really been stored.
void CSePa_MaskContainer::StoreUndoKeeping(bool clearRedo, const TSePa_MaskBuffer *exclude) {
  if (!m_bUndoEnabled || !HasSelectedMask()) return;
  if (m_UndoOwner != m_Selected) ClearUndoRedo(2);
  else if (clearRedo) ClearUndoRedo(1);
  if (StoreInto(m_UndoList, 0, exclude)) m_UndoOwner = m_Selected;
}

// Redo states belong beside the undo history of the same mask, so another owner ends the call and
// leaves the lists alone.
void CSePa_MaskContainer::StoreRedoKeeping(const TSePa_MaskBuffer *exclude) {
  if (!m_bUndoEnabled || !HasSelectedMask() || m_UndoOwner != m_Selected) return;
  StoreInto(m_RedoList, 1, exclude);
}

void CSePa_MaskContainer::StoreRedo() { StoreRedoKeeping(nullptr); }

bool CSePa_MaskContainer::CanUndoRedo(int mode) const {
  if (!m_bUndoEnabled || !HasSelectedMask() || !m_UndoOwner.IsValid() || m_UndoOwner != m_Selected) return false;
  const QList<TSePa_MaskBuffer *> &list = mode == 0 ? m_UndoList : m_RedoList;
  return !list.isEmpty() && list.front()->HoldsData();
}

bool CSePa_MaskContainer::UndoRedo(int mode) {
  if (mode != 0 && mode != 1) return false;
  if (!CanUndoRedo(mode)) return false;
  TSePa_MaskBuffer &selected = GetMaskBuffer(m_Selected);
  if (!selected.HoldsData()) return false;
  // The state to come back to leaves its list first and is kept out of the
  // store of the present state, which therefore always finds a buffer.
  QList<TSePa_MaskBuffer *> &list = mode == 0 ? m_UndoList : m_RedoList;
  // With undo states B, A (newest first) and C in the mask, an undo leaves A on the undo list,
  // puts C on the redo list and shows B. B's buffer is then on no list and free again.
  TSePa_MaskBuffer *state = list.takeFirst();
  if (mode == 0) StoreRedoKeeping(state);
  else StoreUndoKeeping(false, state);
  if (!selected.tCopyFrom(*state)) return false;
  // Undoing a clear has to mark the mask occupied again, or tCreateMasks would empty it at the
  // next change of size.
  selected.Param().bOccupied = true;
  m_bOverlayValid = false;
  UpdateOverlay();
  return true;
}

// ---- geometry --------------------------------------------------------------------

void CSePa_MaskContainer::PerformMaskTask(int task, const QRect &rect, TSePa_MaskBuffer &work) {
  // Stored states and the clipboard have the old geometry, so they are forgotten, not transformed.
  ClearUndoRedo(2);
  m_Clipboard = CSePa_MaskDescription();
  const QSize size = work.Size();
  if (size.width() <= 0 || size.height() <= 0) throw Helper::CExceptionInvalidParameter();
  // Helper buffers only follow the size of `work`; the task itself runs on the enabled masks
  // alone.
  for (TSePa_MaskBuffer *buffer : {&m_ClipboardMask, &m_PickMask})
    if (buffer->HoldsData()) buffer->tResize(size);
  for (auto &buffer : m_UndoPool)
    if (buffer.HoldsData()) buffer.tResize(size);
  ForEachEnabledSlot([&](int, int, TSePa_MaskBuffer &mask) { tPerformTask(task, rect, work, mask); });
  // A quarter turn exchanges the sides: an original of 1920 x 1080 is recorded as 1080 x 1920.
  if (task == eTASK_ROTATE_LEFT || task == eTASK_ROTATE_RIGHT)
    for (auto &record : m_TypeParams[CSePa_MaskDescription::eCOMPOSITE])
      std::swap(record.iCOM_OriginalWidth, record.iCOM_OriginalHeight);
  // The overlays had the old size; the next opening creates them again.
  ReleaseOverlays();
}

// The one task with a rectangle; the other four pass a null QRect through the same path.
void CSePa_MaskContainer::tPerformCrop(int, const QRect &rect, TSePa_MaskBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformCrop()"));
  PerformMaskTask(eTASK_CROP, rect, work);
}

void CSePa_MaskContainer::tPerformMirror(int, TSePa_MaskBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformMirror()"));
  PerformMaskTask(eTASK_MIRROR, QRect(), work);
}

void CSePa_MaskContainer::tPerformFlip(int, TSePa_MaskBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformFlip()"));
  PerformMaskTask(eTASK_FLIP, QRect(), work);
}

void CSePa_MaskContainer::tPerformRotateLeft(int, TSePa_MaskBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformRotateLeft()"));
  PerformMaskTask(eTASK_ROTATE_LEFT, QRect(), work);
}

void CSePa_MaskContainer::tPerformRotateRight(int, TSePa_MaskBuffer &work) {
  GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformRotateRight()"));
  PerformMaskTask(eTASK_ROTATE_RIGHT, QRect(), work);
}
