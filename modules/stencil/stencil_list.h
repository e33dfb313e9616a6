#pragma once
// The clone stencils ("Korrekturen") of the stencil painter: the stencil
// record, the 500 slots of the list with their two handles each, and the list
// operations the view's mouse handling, the painter's buttons and keys, the
// ".sec" files and the project call. No widgets: the view (CStencilLabel)
// builds on this class, hands in the image size and the displayed image
// rectangle and turns the pixmap requests into its signal.
//
// Invariant: the slots in use are the slots 0..count-1 without gaps. Adding
// fills slot count, deleting closes the gap, the project reader and the file
// import fill slots in ascending order.

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSize>

#include <array>
#include <memory>

class QSettings;
class CStencil;
class CStencilList;

enum { eMAX_STENCILS = 500 };

// The range of a stencil's radius (fraction of the shorter image side).
constexpr float kStencilMinRadius = 0.009f;
constexpr float kStencilMaxRadius = 0.05f;

// One stencil: copies a soft circle from the source centre to the destination
// centre. Positions are fractions of the image width and height, the radius a
// fraction of the shorter image side.
struct SStencil {
  bool bFindBestMatch = true;  // the source is found by the automatic search
  float fRadiusRel = 0.025f;
  float fOpacity = 1.0f;  // stored with the stencil; the copy does not use it
  QPointF fPntDstPosRel{0.5, 0.5};
  QPointF fPntSrcPosRel{0.5, 0.5};

  SStencil() = default;
  // Writes and reads the five keys in the settings' current group; a missing
  // key keeps the current value. Read values are not range-checked here
  // (CStencil::Clamp does that); a value that is no finite number keeps the
  // current one.
  void Save(QSettings &settings) const;
  void Load(QSettings &settings);
  bool operator==(const SStencil &) const = default;
};

// What the engine applies: one entry per stencil in use, in slot order.
struct SStencilCopyList {
  unsigned count = 0;
  float destX[eMAX_STENCILS] = {};
  float destY[eMAX_STENCILS] = {};
  float srcX[eMAX_STENCILS] = {};
  float srcY[eMAX_STENCILS] = {};
  float radius[eMAX_STENCILS] = {};
};

// One of the two circles of a stencil.
class CStencilHandle {
 public:
  enum EKind { eDESTINATION = 1, eSOURCE = 2 };

  CStencilHandle(CStencil *owner, int kind) : m_pOwner(owner), m_iKind(kind) {}

  CStencil &Owner() const { return *m_pOwner; }
  int Kind() const { return m_iKind; }
  bool IsHovered() const { return m_bHovered; }
  void SetHovered(bool on) { m_bHovered = on; }
  // A grabbed handle is being dragged and marks its stencil as selected.
  bool IsGrabbed() const { return m_bGrabbed; }
  void SetGrabbed(bool on) { m_bGrabbed = on; }
  // Pointer image position minus the handle's centre when it was grabbed.
  QPointF GrabOffset() const { return m_GrabOffset; }
  void SetGrabOffset(const QPointF &offset) { m_GrabOffset = offset; }
  // Not hovered, not grabbed, offset 0.
  void Release();

  // The handle's centre (destination or source of its stencil), fractions.
  QPointF Centre() const;
  // In view pixels over the list's displayed rectangle.
  QPointF CentreInWidget() const;
  float RadiusInWidget() const;

 private:
  CStencil *m_pOwner;
  int m_iKind;
  bool m_bHovered = false;
  bool m_bGrabbed = false;
  QPointF m_GrabOffset;
};

// One slot of the list. Slots keep their identity; reordering exchanges
// whole slots.
class CStencil {
 public:
  explicit CStencil(CStencilList *list);
  CStencil(const CStencil &) = delete;
  CStencil &operator=(const CStencil &) = delete;

  CStencilList &List() const { return *m_pList; }
  bool m_bInUse = false;
  SStencil m_Data;

  CStencilHandle &Destination() { return m_Destination; }
  const CStencilHandle &Destination() const { return m_Destination; }
  CStencilHandle &Source() { return m_Source; }
  const CStencilHandle &Source() const { return m_Source; }

  bool IsSelected() const { return m_bInUse && (m_Destination.IsGrabbed() || m_Source.IsGrabbed()); }
  bool IsHovered() const { return m_bInUse && (m_Destination.IsHovered() || m_Source.IsHovered()); }
  // 2 source hovered, else 1 destination hovered, else 0 (0 when not in use).
  int GetHoveredHandleKind() const;
  // Releases both handles, then grabs the destination (keyboard selection).
  void SelectByDestination();

  // Destination += (dx / image width, dy / image height) for a slot in use
  // when both sizes are positive.
  void MoveBy(const QPoint &delta);
  // For a slot in use: radius into 0.009..0.05, destination centre onto an
  // image pixel, source circle inside the image. A value that is no finite
  // number first takes its default.
  void Clamp();
  // Not in use, default record, both handles released.
  void Reset();
  // Whether this stencil's source circle touches the other's destination
  // circle, in view pixels; false unless both are in use.
  bool SourceTouches(const CStencil &other) const;

  QPointF DestinationToWidget() const;
  QPointF SourceToWidget() const;

  // The ".sec" group "Stencil<index>" of a slot in use ("m_bInUse" and the
  // record); a free slot writes nothing. Import reads "m_bInUse" (the current
  // flag as default) and, when true, the record.
  void ExportToSettings(QSettings &settings, unsigned index) const;
  void ImportFromSettings(QSettings &settings, unsigned index);

 private:
  CStencilList *m_pList;
  CStencilHandle m_Destination;
  CStencilHandle m_Source;
};

// What the list needs of the painter that owns it.
class IStencilListOwner {
 public:
  virtual ~IStencilListOwner() = default;
  // The image searched (RGB48, interleaved); null or an empty size when there
  // is none.
  virtual const quint16 *StencilImage() const = 0;
  virtual QSize StencilImageSize() const = 0;
  // Search quality 0..4 (fast .. ultra wide range).
  virtual int StencilQuality() const = 0;
  // The template of new stencils.
  virtual SStencil GetDefaultStencil() const = 0;
};

class CStencilList {
 public:
  // The owner may be null (no image: searches do nothing, new stencils take
  // the defaults). It must outlive the list.
  explicit CStencilList(IStencilListOwner *owner = nullptr);
  virtual ~CStencilList();
  CStencilList(const CStencilList &) = delete;
  CStencilList &operator=(const CStencilList &) = delete;

  void SetOwner(IStencilListOwner *owner) { m_pOwner = owner; }

  // From the view: the image size in pixels and the displayed image
  // rectangle in view pixels.
  void SetImageSize(const QSize &size) { m_ImageSize = size; }
  QSize ImageSize() const { return m_ImageSize; }
  void SetDisplayRect(const QRectF &rect) { m_DisplayRect = rect; }
  QRectF DisplayRect() const { return m_DisplayRect; }

  CStencil &Slot(unsigned index) { return *m_Slots[index]; }
  const CStencil &Slot(unsigned index) const { return *m_Slots[index]; }

  // Slots in use (all 500 counted).
  unsigned GetStencilCount() const;
  // The slot's record when index < 500 and in use; else the defaults.
  const SStencil &GetStencil(unsigned index) const;
  // Lowest slot in use with a grabbed handle, else -1.
  int GetSelectedIndex() const;
  bool HasSelection() const { return GetSelectedIndex() >= 0; }
  // Lowest slot in use with a hovered handle, else -1.
  int GetHoveredIndex() const;

  // A new stencil from the owner's template with its destination at the
  // image position (fractions): searched, neighbours searched again, sorted.
  // Returns its slot, or a value >= 500 when the list is full (nothing added).
  unsigned AddStencil(const QPointF &position);
  // Copies the record into the slot and marks it in use; index > 499 is
  // ignored. No clamp, no search, no reordering (project reader).
  void SetStencil(unsigned index, const SStencil &stencil);
  // Automatic source search for one stencil with its best-match flag on; a
  // failed search switches the flag off and keeps the source.
  void FindBestMatch(unsigned index);
  // Searches again every other stencil whose source touches this destination.
  void RematchOverlapping(unsigned index);
  // Larger radii first.
  void SortByRadius();
  // The copy list of the stencils in use (rebuilt on every call).
  const SStencilCopyList &BuildCopyList();
  // Selects the next or previous stencil after `current`, wrapping; -1
  // selects the first (forward) or the last (backward).
  void SelectOther(int current, bool forward);
  // Removes the selected stencil, closes the gap and selects the previous.
  void DeleteSelected();
  // Moves the selected stencil's destination by image pixels, then searches.
  void MoveSelected(const QPoint &delta);
  // Every slot free with the default record.
  void RemoveAll();
  // CStencil::Clamp on every slot.
  void ClampAll();

  // View mappings over the displayed rectangle; 0 when it is empty.
  QPointF WidgetPosFromImage(const QPointF &p) const;
  float RadiusInWidget(float r) const;

 protected:
  // The stencils changed so that the preview must be rebuilt (the view emits
  // SigCreatePixmap).
  virtual void NotifyCreatePixmap() {}

 private:
  void ReleaseAllGrabs();
  void SwapSlots(unsigned a, unsigned b);

  IStencilListOwner *m_pOwner;
  std::array<std::unique_ptr<CStencil>, eMAX_STENCILS> m_Slots;
  mutable SStencil m_Default;
  SStencilCopyList m_CopyList;
  QSize m_ImageSize{0, 0};
  QRectF m_DisplayRect;
};
