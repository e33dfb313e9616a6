#pragma once
// Every mask of the selective painter: one Grey16 mask and one type record
// per slot of each type, the selection, a one-slot clipboard, the pick
// tool's temporary mask, the undo and redo history of the selected mask and
// the ARGB overlays through which the canvas shows the selected mask and the
// pick mask. Masks and records stay here between openings of the window.
//
// History: five pool buffers serve an undo and a redo list (newest first, at
// most four entries each). Storing a state takes a free pool buffer; when
// all five are in use, the oldest undo state gives up its buffer, so the
// present state is always kept.
//
// Creating the masks at the size they have keeps them with their history;
// creating them at another size keeps every occupied mask, scaled to the new
// size, and empties the rest and the history.

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "modules/selectivepainter/brush_area.h"
#include "modules/selectivepainter/buffer_container.h"
#include "modules/selectivepainter/mask_description.h"
#include "modules/selectivepainter/mask_sources.h"
#include "modules/selectivepainter/mask_type_param.h"
#include "modules/selectivepainter/painter_data_files.h"

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<TSePa_MaskBuffer> {
  Q_OBJECT

 public:
  static constexpr int kUndoPoolSize = 5;
  static constexpr int kHistoryDepth = 4;

  explicit CSePa_MaskContainer(QObject *owner = nullptr);
  ~CSePa_MaskContainer() override;

  // Engine paste mode of a copy mode: 1 maximum, 2 minimum, 3 maximum minus
  // minimum, anything else 0 (copy).
  static int TranslateCopyMode(int copyMode);

  // ---- life and selection ----
  // Allocates the masks of the enabled slots (zeroed on first use), the
  // clipboard and pick masks and the undo pool. Throws
  // Helper::CExceptionInvalidParameter for a side of 0 or less.
  void tCreateMasks(const QSize &size);
  // Destroys every mask and the history; every record is reset.
  void tDestroyMasks();
  void ResetSelection();
  // Resets the selection and creates the two overlay buffers at the
  // container's size; throws CSePa_ExceptionMasksNotAvailable when the masks
  // do not exist.
  void InitOverlays();
  // Frees the overlay buffers and images; the overlays need InitOverlays again.
  void ReleaseOverlays();
  bool IsInitialised() const { return m_bInitialised; }

  // ---- look-ups; an invalid description or missing masks give the
  // emptied scratch objects ----
  TSePa_MaskBuffer &GetMaskBuffer(const CSePa_MaskDescription &description);
  SSePa_MaskTypeParam &GetTypeParam(const CSePa_MaskDescription &description);
  SSePa_MaskBufferParam &GetOccupiedParam(const CSePa_MaskDescription &description);
  TSePa_MaskBuffer &GetPickMask() { return m_PickMask; }
  TSePa_MaskBuffer &GetClipboardMask() { return m_ClipboardMask; }

  CSePa_MaskDescription Selected() const { return m_Selected; }
  bool HasSelectedMask() const { return m_bInitialised && m_Selected.IsValid(); }
  bool IsSelectedMaskActive();
  bool HasClipboard() const { return HasSelectedMask() && m_Clipboard.IsValid(); }
  bool IsClipboardSelected() const { return HasClipboard() && m_Clipboard == m_Selected; }

  // ---- overlays ----
  // The colour of the overlays (the mask display controls' mask colour).
  void SetOverlayColor(const QColor &color) { m_OverlayColor = color; }
  // Renders the selected mask into the overlay, whole or only around a valid
  // brush area; without an active selected mask the overlay is transparent.
  void UpdateOverlay(const SSePa_BrushArea &brushArea = SSePa_BrushArea());
  // Renders the pick mask into the pick overlay.
  void UpdatePickOverlay();
  // Marks a pick mask that holds data occupied and shows it.
  void ShowOverlayMask();
  // Empties an occupied pick mask and its overlay.
  void ClearOverlayMask();
  QImage GetOverlayImage() const;
  QImage GetPickOverlayImage() const;

  // ---- clipboard and history ----
  bool CopySelectedMask();
  // Records the selected mask's state before a change; a history that
  // belongs to another mask is emptied first, the redo list too when asked.
  void StoreUndo(bool clearRedo);
  void StoreRedo();
  // 0 undo, 1 redo: the present state goes to the other list, the newest
  // state of the list comes back into the selected mask.
  bool CanUndoRedo(int mode) const;
  bool UndoRedo(int mode);
  // 1 empties the redo list, 2 forgets the owner and empties both lists.
  void ClearUndoRedo(int mode);
  // The pool buffer is on the undo or the redo list.
  bool IsUndoRedoSlotInUse(const TSePa_MaskBuffer *buffer) const;
  int UndoCount() const { return static_cast<int>(m_UndoList.size()); }
  int RedoCount() const { return static_cast<int>(m_RedoList.size()); }

  // ---- operations on the selected mask: true when it changed; nothing
  // happens without created masks, a valid selection and a selected mask
  // holding data. After a change the overlay is rebuilt in full. ----
  void SetMaskSources(const SSePa_MaskSources &sources) { m_Sources = sources; }
  const SSePa_MaskSources &MaskSources() const { return m_Sources; }
  // 0 erode, 1 dilate (strength = passes), 2 gamma (strength / 1000).
  bool PerformOnSelectedMask(int operation, int strength);
  bool InvertSelectedMask();
  bool ClearSelectedMask();
  // Soften levels 0..2.
  bool SmoothSelectedMask(int level);
  // Gradient picture 1..88 drawn over the whole mask, the brighter of
  // gradient and mask kept; false only for another number or an empty mask.
  bool AddGradientToSelectedMask(int gradient);
  // After a dab: occupied and active, the overlay updated around the brush.
  bool MarkSelectedMaskPainted(const SSePa_BrushArea &brushArea);
  // The clipboard mask combined in by the copy mode (TranslateCopyMode).
  bool PasteToSelectedMask(int copyMode);
  // `refusedFile` (when given) names a chosen file that could not be loaded.
  bool LoadToSelectedMask(QString *refusedFile = nullptr);
  bool CreateAIMaskSkyToSelectedMask();
  bool CreateAIMaskDepthmapToSelectedMask();
  void SaveSelectedMask();
  void RefreshSelectedMaskOverlay();

  // The mask commands: a changing command first records the selected mask's
  // state on the undo list (and empties the redo list); after a change
  // SigMaskChanged asks for the result to be computed again. Copy and save
  // change nothing and return false.
  enum ECommand {
    eCmdErode, eCmdDilate, eCmdGamma, eCmdInvert, eCmdClear, eCmdSmooth, eCmdGradient,
    eCmdPaste, eCmdLoad, eCmdAISky, eCmdAIDepth, eCmdCopy, eCmdSave, eCmdUndo, eCmdRedo,
  };
  bool RunCommand(ECommand command, int argument = 0);

  // ---- project storage ----
  // Writes "MaskResolution" and the "Type_" and "Mask_" groups of every
  // enabled slot and lists the file of each occupied mask in `files`;
  // nothing without created masks.
  void tSave(QSettings *settings, const QString &folder, QList<SSePa_DataFile> *files);
  // Destroys the masks, then reads them back at the stored size (refused by
  // `acceptSize` with Helper::CExceptionInvalidParameter) and lists the file
  // of each occupied mask in `files`. Nothing more without a stored size.
  void tLoad(QSettings *settings, const QString &folder, const SSePa_DataVersion &version,
             const std::function<bool(const QSize &)> &acceptSize, QList<SSePa_DataFile> *files);

  // ---- geometry (every enabled mask; the selector is not used) ----
  void tPerformCrop(int selector, const QRect &rect, TSePa_MaskBuffer &work) override;
  void tPerformMirror(int selector, TSePa_MaskBuffer &work) override;
  void tPerformFlip(int selector, TSePa_MaskBuffer &work) override;
  void tPerformRotateLeft(int selector, TSePa_MaskBuffer &work) override;
  void tPerformRotateRight(int selector, TSePa_MaskBuffer &work) override;

 public slots:
  // Before InitOverlays nothing happens. Otherwise the mask becomes the
  // selected one, its overlay is rebuilt, the painter is asked for the
  // whole result (SigRecompute) and the window updates its controls.
  void OnSelectMask(CSePa_MaskDescription description);

 signals:
  void SigUpdate(quint32 flags);
  void SigMaskChanged();
  // The painter computes its result anew over the whole image.
  void SigRecompute();

 private:
  template <class F>
  void ForEachEnabledSlot(F f);
  void PerformMaskTask(int task, const QRect &rect, TSePa_MaskBuffer &work);
  bool StoreInto(QList<TSePa_MaskBuffer *> &list, int mode, const TSePa_MaskBuffer *exclude);
  void StoreUndoKeeping(bool clearRedo, const TSePa_MaskBuffer *exclude);
  void StoreRedoKeeping(const TSePa_MaskBuffer *exclude);
  void RenderInto(Helper::CARGB32Buffer &target, TSePa_MaskBuffer &mask, const QRect &area);
  static QImage ImageOf(Helper::CARGB32Buffer &buffer);
  // The selected mask when the operations may run on it, else nullptr.
  TSePa_MaskBuffer *OperableMask();
  bool FinishChange(TSePa_MaskBuffer &mask, bool activate);
  bool FillFromSource(const char *name, const std::function<int(int, int, unsigned short *)> &source);

  std::array<std::vector<std::unique_ptr<TSePa_MaskBuffer>>, CSePa_MaskDescription::TypeCount> m_Masks;
  std::array<std::vector<SSePa_MaskTypeParam>, CSePa_MaskDescription::TypeCount> m_TypeParams;
  TSePa_MaskBuffer m_ClipboardMask;
  TSePa_MaskBuffer m_PickMask;
  std::array<TSePa_MaskBuffer, kUndoPoolSize> m_UndoPool;
  QList<TSePa_MaskBuffer *> m_UndoList;
  QList<TSePa_MaskBuffer *> m_RedoList;
  TSePa_MaskBuffer m_ScratchMask;
  SSePa_MaskTypeParam m_ScratchTypeParam;

  Helper::CARGB32Buffer m_OverlayBuffer;
  Helper::CARGB32Buffer m_PickOverlayBuffer;
  QImage m_OverlayImage;
  // The overlay buffer holds only zeros (new or cleared, nothing rendered
  // into it since).
  bool m_bOverlayBlank = false;
  QImage m_PickOverlayImage;
  QColor m_OverlayColor{255, 0, 0};
  SSePa_MaskSources m_Sources = SSePa_MaskSources::Defaults();

  bool m_bInitialised = false;
  bool m_bOverlayValid = false;
  bool m_bPickOverlayValid = false;
  bool m_bUndoEnabled = true;
  CSePa_MaskDescription m_Selected;
  CSePa_MaskDescription m_Clipboard;
  CSePa_MaskDescription m_UndoOwner;
};
