/*
 * Turns brush, pick and fill input on the selected mask into a new result image. SetContext and
 * Init come first; SetActive then sets the mode, and edits run as Begin, action and End calls that
 * check the mode and the open block. For drawing, UpdateBrush must run before Draw, because it
 * calculates the footprint and brush area that Draw needs. The End methods of draw, pick and fill
 * lead to CalcResult, which gathers masks and settings through PrepareData and runs the effect
 * engine. PrepareData also publishes the parameters under a lock, with copied mask planes for
 * readers on other threads.
 */
#include "modules/selectivepainter/painter.h"

#include <QtGui/QColor>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/types.h"
#include "engine/selectivepainter/brush_footprint.h"
#include "engine/selectivepainter/effect_stack.h"
#include "engine/selectivepainter/mask_fill.h"
#include "engine/selectivepainter/mask_operations.h"
#include "engine/selectivepainter/work_buffers.h"
#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/paint_param_table.h"
#include "modules/selectivepainter/painter_exceptions.h"

namespace {
// Mode numbers as SetActive receives them, next to the draw modes 1..5. The block numbers below
// are a separate series kept in m_iBlockState, where 0 means that no block is open.
constexpr int kPickMaskMode = 7;
constexpr int kPickMode = 6;
constexpr int kFillMode = 8;
constexpr int kDrawBlock = 1;
constexpr int kPickBlock = 2;
constexpr int kPickMaskBlock = 3;
constexpr int kFillBlock = 4;

bool IsDrawMode(int mode) { return mode >= 1 && mode <= 5; }

QColor MaskColor(int index) {
  static const QColor colors[] = {{255, 255, 255}, {255, 32, 32},  {255, 165, 32}, {224, 224, 32},
                                  {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
  return index >= 0 && index < 8 ? colors[index] : colors[0];
}

QString ResultName(int rc) {
  switch (rc) {
    case MP_SUCCESS: return QStringLiteral("MP_SUCCESS");
    case MP_OUTOFMEMORY: return QStringLiteral("MP_OUTOFMEMORY");
    case MP_ZEROPOINTER: return QStringLiteral("MP_ZEROPOINTER");
    case MP_SP_STEPSKIPPED: return QStringLiteral("MP_SP_STEPSKIPPED");
    default: return QStringLiteral("___UNKNOWN___");
  }
}

// A slider position of the type record in effect units: minimum + position x
// (maximum - minimum), the position kept to 0..1 (a non-number counts as 0).
float EffectValue(const SSePa_MaskTypeParam &t, float SSePa_MaskTypeParam::*field) {
  const SSePa_RelDescriptor *d = SSePa_MaskTypeParam::Descriptor(field);
  // The test for a non-number has to come before the clamp, as std::clamp would pass it through.
  // With a range of -100..100, a position of 0.75 gives -100 + 0.75 * 200 = 50; a field without a
  // descriptor returns the plain fraction.
  const float rel = std::clamp(std::isnan(t.*field) ? 0.0f : t.*field, 0.0f, 1.0f);
  return d ? d->minimum + rel * (d->maximum - d->minimum) : rel;
}

}  // namespace

CSePa_Painter::CSePa_Painter(QObject *parent) : QObject(parent) {}

CSePa_Painter::~CSePa_Painter() = default;

void CSePa_Painter::SetContext(const SSePa_PainterContext &context) {
  // Without this, setting the same container twice would leave two connections and run CalcResult
  // twice per signal. The previous container must still exist at this point.
  if (m_Context.masks != nullptr) disconnect(m_Context.masks, nullptr, this, nullptr);
  m_Context = context;
  if (m_Context.masks != nullptr) {
    connect(m_Context.masks, &CSePa_MaskContainer::SigMaskChanged, this, [this] { CalcResult(); });
    connect(m_Context.masks, &CSePa_MaskContainer::SigRecompute, this, [this] { CalcResult(); });
  }
}

// Leaves m_iBlockState alone. An open block must be ended before the mode changes, because the End
// methods test the mode too and do nothing for a block of another mode.
void CSePa_Painter::SetActive(int mode, int dataId) {
  GUI::LogLine(QStringLiteral("CSePa_Painter::SetActive() -> Mode: %1 - DataId: %2").arg(mode).arg(dataId));
  m_iMode = mode;
  m_iDataId = mode == 0 ? -1 : dataId;
}

SSePa_PainterImage CSePa_Painter::CurrentImage() const {
  return m_Context.currentImage ? m_Context.currentImage() : SSePa_PainterImage();
}

SSePa_PainterImage CSePa_Painter::SeriesImage() const {
  return m_Context.seriesImage ? m_Context.seriesImage() : SSePa_PainterImage();
}

// ---- life ----------------------------------------------------------------------

void CSePa_Painter::Init(int typeFlags) {
  ReleaseData();
  m_iMode = 0;
  m_iDataId = -1;
  m_iBlockState = 0;
  m_bMaskWasInactive = false;
  m_LastDab = QPoint(-1, -1);
  m_iDabCount = 0;
  m_BrushArea.Reset();
  m_EffectParams = SSePa_EffectParams();
  // Published empty before the checks below, so that after an exception no reader finds pointers
  // to the masks or images of the last session.
  PublishEffectParams();
  m_iTypeFlags = typeFlags;
  if (m_Context.masks == nullptr || !m_Context.masks->IsInitialised()) throw CSePa_ExceptionMasksNotAvailable();
  const SSePa_PainterImage series = SeriesImage();
  const SSePa_PainterImage current = CurrentImage();
  // Both images must have one size, because the effect engine gets a single Width and Height for
  // reference, source and destination.
  if (!series.IsValid() || !current.IsValid() || series.width != current.width || series.height != current.height)
    throw Helper::CExceptionInvalidImageMetric();
  m_ResultImage.Create(QSize(current.width, current.height), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  // Three 16-bit channels per pixel are 6 bytes. The casts come before the multiplication, since
  // 20000 x 20000 x 6 = 2,400,000,000 would not fit into an int.
  const size_t bytes = static_cast<size_t>(current.width) * static_cast<size_t>(current.height) * 6;
  quint16 *result = m_ResultImage.HandleClearPolicy();
  MP_AdviseWholeWrite(result, bytes);  // written whole right now
  std::memcpy(result, current.pixels, bytes);
}

// Rebuilds m_EffectParams from nothing on every call, so values set afterwards, such as the brush
// position, are lost. Internal use adds the image pointers and size; external use leaves these at
// their defaults. Both publish.
void CSePa_Painter::PrepareData(bool internalUse) {
  m_EffectParams = SSePa_EffectParams();
  CSePa_MaskContainer *masks = m_Context.masks;
  if (masks != nullptr && masks->IsCreated()) {
    m_EffectParams.MaskWidth = masks->Size().width();
    m_EffectParams.MaskHeight = static_cast<uint32_t>(masks->Size().height());
  }
  // Entry i of an effect array takes its data from the slot named here, which lets the context
  // change the order of the slots. Without the function, entry i is slot i.
  const auto slotAt = [&](int type, int position) {
    return m_Context.subTypeIndex ? m_Context.subTypeIndex(type, position) : position;
  };
  // The mask of a slot; pixels only while it is active.
  const auto maskOf = [&](int type, int slot, unsigned short **pixels, int32_t *active, float *strength) {
    if (masks == nullptr || slot < 0) return static_cast<TSePa_MaskBuffer *>(nullptr);
    const CSePa_MaskDescription description(type, CSePa_MaskDescription::sSubTypeAt(type, slot));
    TSePa_MaskBuffer &mask = masks->GetMaskBuffer(description);
    const SSePa_MaskBufferParam &param = mask.Param();
    *active = param.bActive ? 1 : 0;
    *strength = std::clamp(std::isnan(param.fIntensityRel) ? 0.0f : param.fIntensityRel, 0.0f, 1.0f);
    // An active mask without data still counts as active, but its pixel pointer keeps the default.
    if (param.bActive && mask.HoldsData()) *pixels = mask.Pixels();
    return &mask;
  };
  SSePa_EffectParams &e = m_EffectParams;
  for (int s = 0; s < SSePa_EffectParams::kStandardSlots; ++s) {
    maskOf(CSePa_MaskDescription::eSTANDARD, s, &e.StandardMask[s], &e.StandardActive[s], &e.StandardStrength[s]);
    if (masks != nullptr) {
      const CSePa_MaskDescription description(CSePa_MaskDescription::eSTANDARD, s);
      e.StandardSmartMode[s] = masks->GetTypeParam(description).bSTD_SmartMode ? 1 : 0;
    }
  }
  for (int i = 0; i < SSePa_EffectParams::kCompositeSlots; ++i) {
    const int slot = slotAt(CSePa_MaskDescription::eCOMPOSITE, i);
    TSePa_MaskBuffer *mask = maskOf(CSePa_MaskDescription::eCOMPOSITE, slot, &e.CompositeMask[i],
                                    &e.CompositeActive[i], &e.CompositeStrength[i]);
    if (mask != nullptr && masks != nullptr) {
      const SSePa_MaskTypeParam &t = masks->GetTypeParam(
          CSePa_MaskDescription(CSePa_MaskDescription::eCOMPOSITE,
                                CSePa_MaskDescription::sSubTypeAt(CSePa_MaskDescription::eCOMPOSITE, slot)));
      e.CompositeZoom[i] = EffectValue(t, &SSePa_MaskTypeParam::fCOM_ZoomRel);
      e.CompositeScrollH[i] = EffectValue(t, &SSePa_MaskTypeParam::fCOM_ScrollHRel);
      e.CompositeScrollV[i] = EffectValue(t, &SSePa_MaskTypeParam::fCOM_ScrollVRel);
      e.CompositeTiling[i] = t.bCOM_Tiling ? 1 : 0;
      e.CompositeLuminance[i] = EffectValue(t, &SSePa_MaskTypeParam::fCOM_LuminanceRel);
      e.CompositeContrast[i] = EffectValue(t, &SSePa_MaskTypeParam::fCOM_ContrastRel);
      e.CompositeSaturation[i] = EffectValue(t, &SSePa_MaskTypeParam::fCOM_SaturationRel);
      e.CompositeTemperature[i] = EffectValue(t, &SSePa_MaskTypeParam::fCOM_TemperaturRel);
      // The five balance values travel along unread.
      const float balance[SSePa_EffectParams::kCompositeReserved] = {
          t.fCOM_BalanceRedRel, t.fCOM_BalanceGrnRel, t.fCOM_BalanceBluRel, t.fCOM_BalanceLightRel,
          t.fCOM_BalanceShadowRel};
      for (int r = 0; r < SSePa_EffectParams::kCompositeReserved; ++r) e.CompositeReserved[r][i] = balance[r];
      e.CompositeAutoAspect[i] = t.bCOM_AutoAspect ? 1 : 0;
      e.CompositeAspect[i] = EffectValue(t, &SSePa_MaskTypeParam::fCOM_AspectRel);
      e.CompositeOriginalWidth[i] = t.iCOM_OriginalWidth;
      e.CompositeOriginalHeight[i] = t.iCOM_OriginalHeight;
      e.CompositeLayerEffect[i] = mask->Param().iLayerFX;
    }
    if (mask == nullptr || !mask->Param().bActive || m_Context.images == nullptr) continue;
    // The image is looked up by slot and not by i, so mask, settings and image stay together when
    // the order changes. An active slot without an image of its own gets the checkerboard.
    TSePa_ImageBuffer &image = m_Context.images->GetImageBuffer(slot);
    TSePa_ImageBuffer &shown = image.IsOccupied() ? image : m_Context.images->GetCheckerboardImage();
    if (shown.HoldsData()) e.CompositeImage[i] = shown.Pixels();
  }
  for (int i = 0; i < SSePa_EffectParams::kTextureSlots; ++i) {
    const int slot = slotAt(CSePa_MaskDescription::eTEXTURE, i);
    TSePa_MaskBuffer *mask =
        maskOf(CSePa_MaskDescription::eTEXTURE, slot, &e.TextureMask[i], &e.TextureActive[i], &e.TextureStrength[i]);
    if (mask == nullptr || masks == nullptr) continue;
    const SSePa_MaskTypeParam &t = masks->GetTypeParam(CSePa_MaskDescription(
        CSePa_MaskDescription::eTEXTURE, CSePa_MaskDescription::sSubTypeAt(CSePa_MaskDescription::eTEXTURE, slot)));
    e.TextureIndex[i] = t.iTXT_TextureIdx;
    e.TextureQuality[i] = t.iTXT_TextureQuality;
    e.TextureScale[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_ScaleRel);
    e.TextureScaleH[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_ScaleHRel);
    e.TextureScaleV[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_ScaleVRel);
    e.TexturePerspectiveH[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_PerspectiveHRel);
    e.TexturePerspectiveV[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_PerspectiveVRel);
    e.TextureOffsetH[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_OffsetHRel);
    e.TextureOffsetV[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_OffsetVRel);
    e.TextureLuminance[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_LuminanceRel);
    e.TextureContrast[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_ContrastRel);
    e.TextureGammaR[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_GammaRRel);
    e.TextureGammaG[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_GammaGRel);
    e.TextureGammaB[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_GammaBRel);
    e.TextureColorSource[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_ColorSourceRel);
    e.TextureSpecularity[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_SpecularityRel);
    e.TextureImageStructure[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_ImageStructureRel);
    e.TextureDistortH[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_DistortHRel);
    e.TextureDistortV[i] = EffectValue(t, &SSePa_MaskTypeParam::fTXT_DistortVRel);
    e.TextureLayerEffect[i] = mask->Param().iLayerFX;
  }
  for (int i = 0; i < SSePa_EffectParams::kColorFilterSlots; ++i)
    maskOf(CSePa_MaskDescription::eCOLORFILTER, slotAt(CSePa_MaskDescription::eCOLORFILTER, i),
           &e.ColorFilterMask[i], &e.ColorFilterActive[i], &e.ColorFilterStrength[i]);

  if (!internalUse) {
    PublishEffectParams();
    GUI::LogLine(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for external use."));
    return;
  }
  const SSePa_PainterImage series = SeriesImage();
  const SSePa_PainterImage current = CurrentImage();
  const QSize result = m_ResultImage.Size();
  // The images go in only when series, current and result agree in size and the result buffer
  // exists; otherwise the pointers, Width and Height keep their defaults.
  if (series.IsValid() && current.IsValid() && series.width == current.width && series.height == current.height &&
      result == QSize(current.width, current.height) && m_ResultImage.Data() != nullptr) {
    e.Reference = series.pixels;
    e.Source = current.pixels;
    e.Destination = m_ResultImage.HandleClearPolicy();
    e.Width = static_cast<uint32_t>(result.width());
    e.Height = static_cast<uint32_t>(result.height());
  }
  PublishEffectParams();
  GUI::LogLine(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for internal use."));
}

void CSePa_Painter::PublishEffectParams() {
  // The planes a step will read are copied here, on the thread that paints
  // them, so a run elsewhere never reads a plane while a stroke changes it.
  // Planes of steps that do not run are left out.
  SSePa_EffectParams snapshot = m_EffectParams;
  // The snapshot points into the inner vectors. Their memory stays where it is when the outer list
  // grows, because the inner vectors are moved and not copied, so pointers taken earlier remain
  // valid.
  auto planes = std::make_shared<std::vector<std::vector<unsigned short>>>();
  // One 16-bit value per pixel: a 6000 x 4000 mask is 24,000,000 values, or 48 MB for each plane
  // that is copied. Only mask planes are copied; the image pointers stay the same as in
  // m_EffectParams.
  const size_t values = snapshot.MaskWidth > 0 ? static_cast<size_t>(snapshot.MaskWidth) * snapshot.MaskHeight : 0;
  const auto copy = [&](unsigned short **plane, int32_t active, float strength) {
    if (*plane == nullptr) return;
    // The negated comparison also catches a strength that is not a number. The pointer is cleared
    // in the snapshot only, not in m_EffectParams.
    if (active != 1 || !(strength > 0.0f) || values == 0) {
      *plane = nullptr;
      return;
    }
    planes->emplace_back(*plane, *plane + values);
    *plane = planes->back().data();
  };
  SSePa_EffectParams &e = snapshot;
  for (int i = 0; i < SSePa_EffectParams::kStandardSlots; ++i)
    copy(&e.StandardMask[i], e.StandardActive[i], e.StandardStrength[i]);
  for (int i = 0; i < SSePa_EffectParams::kColorFilterSlots; ++i)
    copy(&e.ColorFilterMask[i], e.ColorFilterActive[i], e.ColorFilterStrength[i]);
  for (int i = 0; i < SSePa_EffectParams::kCompositeSlots; ++i)
    copy(&e.CompositeMask[i], e.CompositeActive[i], e.CompositeStrength[i]);
  for (int i = 0; i < SSePa_EffectParams::kTextureSlots; ++i)
    copy(&e.TextureMask[i], e.TextureActive[i], e.TextureStrength[i]);
  // Must be declared before the lock: after the swap it holds the previous planes, and as locals
  // are destroyed in reverse order, the lock is released before that memory is freed. Planes that
  // a reader still holds live on.
  std::shared_ptr<const void> held = std::move(planes);
  const std::lock_guard<std::mutex> lock(m_PublishedLock);
  m_PublishedParams = m_EffectParams;
  m_PublishedSnapshot = snapshot;
  m_pPublishedPlanes.swap(held);
}

// The plane pointers in this copy are those of the live masks. A reader on another thread needs
// PublishedSnapshot instead.
SSePa_EffectParams CSePa_Painter::PublishedEffectParams() const {
  const std::lock_guard<std::mutex> lock(m_PublishedLock);
  return m_PublishedParams;
}

SSePa_EffectParams CSePa_Painter::PublishedSnapshot(std::shared_ptr<const void> *hold) const {
  const std::lock_guard<std::mutex> lock(m_PublishedLock);
  // Taken under the same lock as the snapshot, so the two belong together. The caller must keep it
  // as long as it reads the planes, since the next publish drops the painter's own reference.
  if (hold != nullptr) *hold = m_pPublishedPlanes;
  return m_PublishedSnapshot;
}

void CSePa_Painter::ReleaseData() {
  // Publishes parameters with default image pointers first, so the published Destination no longer
  // names the result buffer destroyed below.
  PrepareData(false);
  MP_UI_ReleaseCreateMaskBuffer();
  // The area was given an image over the memory of m_FootprintImage, so it is cleared before that
  // buffer goes.
  m_BrushArea.Reset();
  m_ResultImage.Destroy();
  m_FootprintImage.Destroy();
}

// ---- brush ---------------------------------------------------------------------

SSePa_BrushValues CSePa_Painter::SelectedBrush() const {
  if (m_Context.brushes == nullptr) return SSePa_BrushValues();
  const CSePa_MaskDescription selected = m_Context.masks ? m_Context.masks->Selected() : CSePa_MaskDescription();
  return m_Context.brushes->GetPaintParam(selected)->GetBrushValues();
}

// A quarter of the brush radius in whole pixels, kept to 1..5: radius 2 gives 0 and becomes 1,
// radius 12 gives 3, and radius 20 and above give 5.
int CSePa_Painter::DabSpacing(int brushSizePixels) { return std::clamp(brushSizePixels / 4, 1, 5); }

bool CSePa_Painter::IsDabDue(const QPoint &position) const {
  if (m_LastDab.x() < 0 || m_LastDab.y() < 0) return true;
  const int spacing = DabSpacing(SelectedBrush().iSize);
  const qint64 dx = position.x() - m_LastDab.x();
  const qint64 dy = position.y() - m_LastDab.y();
  // Compares squares and so needs no root. With spacing 5, a move of (3, 4) gives 25 and is due,
  // while (3, 3) gives 18 and is not. Since m_LastDab moves only when a dab is painted, small
  // moves add up.
  return dx * dx + dy * dy >= static_cast<qint64>(spacing) * spacing;
}

void CSePa_Painter::UpdateBrush(const QPoint &widgetPos, const QPoint &imagePos) {
  // Cleared before the checks, so after an early return Draw finds no valid area and paints
  // nothing.
  m_BrushArea.Reset();
  const SSePa_PainterImage current = CurrentImage();
  if (!IsDrawMode(m_iMode) || !current.IsValid() || !current.Contains(imagePos)) return;
  const SSePa_BrushValues brush = SelectedBrush();
  // The engine keeps this footprint, and the paint calls in Draw take only a position and the
  // mask. A change of size, edge detection or softness therefore reaches the mask only after
  // another UpdateBrush.
  MP_UI_CalcBrushFootprint(brush.iFootprintType, imagePos.x(), imagePos.y(), current.width, current.height,
                           current.pixels, brush.fSizeRel, brush.fOpacity, brush.fEdgeDetect, brush.fSoftness);
  m_FootprintImage.Create(QSize(FootprintSide, FootprintSide), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  quint32 *pixels = m_FootprintImage.HandleClearPolicy();
  const QColor color = MaskColor(m_Context.maskColorIndex ? m_Context.maskColorIndex() : 0);
  MP_UI_RenderMaskImage(FootprintSide, FootprintSide, 0, 0, FootprintSide, FootprintSide, FootprintSide,
                        FootprintSide, MP_UI_GetBrushFootprint(), pixels, 1, 0.25f, color.red(), color.green(),
                        color.blue());
  const QImage footprint(reinterpret_cast<const uchar *>(pixels), FootprintSide, FootprintSide, FootprintSide * 4,
                         QImage::Format_ARGB32);
  m_BrushArea.Set(widgetPos, imagePos, brush.iSize, brush.fSizeRel, footprint);
}

// ---- blocks --------------------------------------------------------------------

bool CSePa_Painter::SelectedMaskInactive() const {
  return m_Context.masks == nullptr || !m_Context.masks->IsSelectedMaskActive();
}

void CSePa_Painter::BeginBlock(int block, const char *name, const char *inactiveText) {
  GUI::LogLine(QStringLiteral("CSePa_Painter::%1()").arg(QLatin1String(name)));
  emit SigRestoreEditFocus();
  m_iBlockState = block;
  m_bMaskWasInactive = false;
  // An inactive mask is only logged and remembered; the block still opens and the mask can be
  // painted. EndDrawBlock uses the flag to decide about a full recalculation.
  if (SelectedMaskInactive()) {
    GUI::LogLine(QStringLiteral("CSePa_Painter::%1() -> %2").arg(QLatin1String(name), QLatin1String(inactiveText)));
    m_bMaskWasInactive = true;
  }
  // Has to come before the first change of the mask, so that undo returns to the state before the
  // whole stroke; Draw, Pick and Fill store nothing themselves.
  if (m_Context.masks != nullptr) m_Context.masks->StoreUndo(true);
}

void CSePa_Painter::BeginDrawBlock() {
  if (!IsDrawMode(m_iMode)) return;
  m_iDabCount = 0;
  // Negative coordinates make IsDabDue accept the first dab wherever the last stroke ended.
  m_LastDab = QPoint(-1, -1);
  BeginBlock(kDrawBlock, "BeginDrawBlock", "Mask needs to be enabled.");
}

void CSePa_Painter::Draw() {
  if (!IsDrawMode(m_iMode) || m_iBlockState != kDrawBlock || m_Context.masks == nullptr ||
      !m_Context.masks->HasSelectedMask())
    return;
  TSePa_MaskBuffer &mask = m_Context.masks->GetMaskBuffer(m_Context.masks->Selected());
  if (!mask.HoldsData() || !m_BrushArea.IsValid() || !IsDabDue(m_BrushArea.imagePos)) return;
  const QSize s = mask.Size();
  // The footprint lies around the brush position of the current image; a
  // mask of another size would be painted at the wrong place.
  const SSePa_PainterImage current = CurrentImage();
  if (!current.IsValid() || QSize(current.width, current.height) != s) return;
  const SSePa_BrushValues brush = SelectedBrush();
  // Opacity 0..1 becomes a mask value 0..65535. Only the clip modes 2 and 4 use it; in the others
  // opacity works through the footprint alone.
  const int level = Helper::InterpolateUShort(0, 65535, brush.fOpacity);
  const int x = m_BrushArea.imagePos.x(), y = m_BrushArea.imagePos.y();
  unsigned short *pixels = mask.Pixels();
  switch (m_iMode) {
    case 1: MP_UI_PaintMaskAdd(x, y, s.width(), s.height(), pixels); break;
    case 2: MP_UI_PaintMaskAddClip(x, y, s.width(), s.height(), pixels, level); break;
    case 3: MP_UI_PaintMaskSubtract(x, y, s.width(), s.height(), pixels); break;
    case 4: MP_UI_PaintMaskSubtractClip(x, y, s.width(), s.height(), pixels, level); break;
    default: MP_UI_PaintMaskSmooth(x, y, s.width(), s.height(), pixels); break;
  }
  m_Context.masks->MarkSelectedMaskPainted(m_BrushArea);
  ++m_iDabCount;
  m_LastDab = m_BrushArea.imagePos;
}

// Returns true only when at least one dab was painted. A stroke without dabs closes the block but
// calculates nothing.
bool CSePa_Painter::EndDrawBlock() {
  if (!IsDrawMode(m_iMode) || m_iBlockState != kDrawBlock) return false;
  GUI::LogLine(QStringLiteral("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) has/have been committed.").arg(m_iDabCount));
  m_iBlockState = 0;
  if (m_iDabCount == 0) return false;
  if (m_Context.masks != nullptr) m_Context.masks->RefreshSelectedMaskOverlay();
  // Only a single dab on a mask that was active from the start passes a brush area on. Several
  // dabs can cover more than one area, and an inactive mask gives the engine no pixels beforehand,
  // so both cases go without an area.
  CalcResult(m_iDabCount == 1 && !m_bMaskWasInactive ? m_BrushArea : SSePa_BrushArea());
  return true;
}

void CSePa_Painter::BeginPickBlock() {
  if (m_iMode != kPickMode) return;
  BeginBlock(kPickBlock, "BeginPickBlock", "Mask needs to be anabled.");
}

void CSePa_Painter::Pick(const QPoint &imagePos, bool preview) {
  if (m_iMode != kPickMode || m_Context.masks == nullptr) return;
  CSePa_MaskContainer &masks = *m_Context.masks;
  // A preview writes to the separate pick mask, so it needs neither an open block nor a selected
  // mask, and no undo step.
  if (!preview && (m_iBlockState != kPickBlock || !masks.HasSelectedMask())) return;
  TSePa_MaskBuffer &target = preview ? masks.GetPickMask() : masks.GetMaskBuffer(masks.Selected());
  const SSePa_PainterImage current = CurrentImage();
  if (!target.HoldsData() || !current.IsValid()) return;
  const QSize s = target.Size();
  if (QSize(current.width, current.height) != s) return;
  if (!current.Contains(imagePos)) {
    if (preview) masks.ClearOverlayMask();
    return;
  }
  const SSePa_BrushValues brush = SelectedBrush();
  const int rc = MP_UI_CreateMaskAtPos(brush.iPickMode, preview ? 0 : 1, imagePos.x(), imagePos.y(), s.width(),
                                       s.height(), target.Pixels(), current.pixels, brush.fTolerance);
  if (rc != MP_SUCCESS) return;
  // The proposal shows as the occupied overlay mask until it is cleared.
  if (preview) masks.ShowOverlayMask();
  else masks.MarkSelectedMaskPainted(SSePa_BrushArea());
}

bool CSePa_Painter::EndPickBlock() {
  if (m_iMode != kPickMode || m_iBlockState != kPickBlock) return false;
  GUI::LogLine(QStringLiteral("CSePa_Painter::EndPickBlock()"));
  // Calculates even when no pick changed the mask, unlike EndDrawBlock. The block stays open until
  // the calculation is done.
  CalcResult();
  m_iBlockState = 0;
  return true;
}

void CSePa_Painter::BeginFillBlock() {
  if (m_iMode != kFillMode) return;
  BeginBlock(kFillBlock, "BeginFillBlock", "Mask needs to be anabled.");
}

void CSePa_Painter::Fill(const QPoint &imagePos) {
  if (m_iMode != kFillMode || m_iBlockState != kFillBlock || m_Context.masks == nullptr ||
      !m_Context.masks->HasSelectedMask())
    return;
  TSePa_MaskBuffer &mask = m_Context.masks->GetMaskBuffer(m_Context.masks->Selected());
  const SSePa_PainterImage current = CurrentImage();
  if (!mask.HoldsData() || !current.IsValid()) return;
  const SSePa_BrushValues brush = SelectedBrush();
  const int level = Helper::InterpolateUShort(0, 65535, brush.fOpacity);
  const QSize s = mask.Size();
  // Draw and Pick demand equal sizes; here the position is tested against both instead, since the
  // fill call takes no image pixels. In a 600 x 400 image with a 300 x 200 mask, position (350,
  // 100) is refused.
  if (!current.Contains(imagePos) || imagePos.x() >= s.width() || imagePos.y() >= s.height()) {
    GUI::LogLine(QStringLiteral("CSePa_Painter::Fill() -> Position isn't within image."));
    return;
  }
  MP_UI_FillMaskAtPos(imagePos.x(), imagePos.y(), s.width(), s.height(), mask.Pixels(), level);
  m_Context.masks->MarkSelectedMaskPainted(SSePa_BrushArea());
}

bool CSePa_Painter::EndFillBlock() {
  if (m_iMode != kFillMode || m_iBlockState != kFillBlock) return false;
  GUI::LogLine(QStringLiteral("CSePa_Painter::EndFillBlock()"));
  CalcResult();
  m_iBlockState = 0;
  return true;
}

void CSePa_Painter::BeginPickMaskBlock() {
  if (m_iMode != kPickMaskMode) return;
  // Skips BeginBlock, so it stores no undo step and leaves the edit focus alone; Draw, Pick and
  // Fill refuse to change a mask in this mode.
  m_iBlockState = kPickMaskBlock;
  GUI::LogLine(QStringLiteral("CSePa_Painter::BeginPickMaskBlock()"));
}

bool CSePa_Painter::EndPickMaskBlock() {
  if (m_iMode != kPickMaskMode || m_iBlockState != kPickMaskBlock) return false;
  // Cleared before the signal, so a directly connected slot already finds no open block.
  m_iBlockState = 0;
  GUI::LogLine(QStringLiteral("CSePa_Painter::EndPickMaskBlock()"));
  emit SigStopPainting();
  return true;
}

// ---- result --------------------------------------------------------------------

void CSePa_Painter::CalcResult(const SSePa_BrushArea &area) {
  if (IsDrawMode(m_iMode))
    GUI::LogLine(QStringLiteral("CSePa_Painter::CalcResult() -> Brush area only: %1")
                     .arg(area.IsValid() ? QStringLiteral("Yes") : QStringLiteral("No")));
  // Must come first: PrepareData starts from fresh parameters and would wipe the brush values set
  // below. It also publishes before they are set, so the published parameters carry the default
  // brush values.
  PrepareData(true);
  m_EffectParams.BrushX = area.IsValid() ? area.imagePos.x() : -1;
  m_EffectParams.BrushY = area.IsValid() ? area.imagePos.y() : -1;
  m_EffectParams.BrushScale = area.IsValid() ? area.fSizeRel : 0.0f;
  const int rc = MP_UI_CalcSPEffects(&m_EffectParams, m_iTypeFlags);
  // The result code goes only to the log. A true from EndDrawBlock therefore means that dabs were
  // painted, not that the calculation succeeded.
  GUI::LogLine(QStringLiteral("CSePa_Painter::CalcResult() -> Calculation: %1").arg(ResultName(rc)));
  if (rc == MP_SP_STEPSKIPPED)
    GUI::LogLine(QStringLiteral("CSePa_Painter::CalcResult() -> Skipped: %1").arg(QString::fromUtf8(MP_SPSkippedSteps())));
}
