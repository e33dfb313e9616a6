// The clone stencils of the stencil painter (see the header).
#include "modules/stencil/stencil_list.h"

#include <QtCore/QSettings>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/stencil/stencil_match.h"

namespace {

// The settings value as a float; `fallback` when it is missing or no finite
// number.
float ReadFloat(QSettings &settings, const QString &key, float fallback) {
  bool ok = false;
  const double v = settings.value(key, fallback).toDouble(&ok);
  return ok && std::isfinite(v) ? static_cast<float>(v) : fallback;
}

QPointF ReadPoint(QSettings &settings, const QString &key, const QPointF &fallback) {
  const QVariant v = settings.value(key, fallback);
  if (!v.canConvert<QPointF>()) return fallback;
  const QPointF p = v.toPointF();
  // One bad coordinate rejects the whole point, so a stored x is never combined with the
  // fallback's y.
  return std::isfinite(p.x()) && std::isfinite(p.y()) ? p : fallback;
}

double Finite(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

// ---- SStencil ----------------------------------------------------------------

void SStencil::Save(QSettings &settings) const {
  settings.setValue(QStringLiteral("bFindBestMatch"), bFindBestMatch);
  // Widened to double, which QSettings writes to an INI file as plain decimal text.
  settings.setValue(QStringLiteral("fRadiusRel"), static_cast<double>(fRadiusRel));
  settings.setValue(QStringLiteral("fOpacity"), static_cast<double>(fOpacity));
  settings.setValue(QStringLiteral("fPntDstPosRel"), fPntDstPosRel);
  settings.setValue(QStringLiteral("fPntSrcPosRel"), fPntSrcPosRel);
}

// The fields' present values serve as the fallbacks, so a missing key keeps what the stencil
// already holds. Whoever wants defaults for missing keys must reset the stencil first.
void SStencil::Load(QSettings &settings) {
  bFindBestMatch = settings.value(QStringLiteral("bFindBestMatch"), bFindBestMatch).toBool();
  fRadiusRel = ReadFloat(settings, QStringLiteral("fRadiusRel"), fRadiusRel);
  fOpacity = ReadFloat(settings, QStringLiteral("fOpacity"), fOpacity);
  fPntDstPosRel = ReadPoint(settings, QStringLiteral("fPntDstPosRel"), fPntDstPosRel);
  fPntSrcPosRel = ReadPoint(settings, QStringLiteral("fPntSrcPosRel"), fPntSrcPosRel);
}

// ---- CStencilHandle --------------------------------------------------------

void CStencilHandle::Release() {
  m_bHovered = false;
  m_bGrabbed = false;
  m_GrabOffset = QPointF(0, 0);
}

QPointF CStencilHandle::Centre() const {
  // A handle stores no position of its own. It reads its owner's data each time, so changing the
  // data moves the handle.
  return m_iKind == eSOURCE ? m_pOwner->m_Data.fPntSrcPosRel : m_pOwner->m_Data.fPntDstPosRel;
}

QPointF CStencilHandle::CentreInWidget() const { return m_pOwner->List().WidgetPosFromImage(Centre()); }

float CStencilHandle::RadiusInWidget() const { return m_pOwner->List().RadiusInWidget(m_pOwner->m_Data.fRadiusRel); }

// ---- CStencil ----------------------------------------------------------------

CStencil::CStencil(CStencilList *list)
    : m_pList(list), m_Destination(this, CStencilHandle::eDESTINATION), m_Source(this, CStencilHandle::eSOURCE) {}

int CStencil::GetHoveredHandleKind() const {
  if (!m_bInUse) return 0;
  // The source is asked first and wins where both handles are hovered.
  if (m_Source.IsHovered()) return CStencilHandle::eSOURCE;
  if (m_Destination.IsHovered()) return CStencilHandle::eDESTINATION;
  return 0;
}

// Changes this stencil's two handles and no others. The list calls ReleaseAllGrabs beforehand so
// that a single stencil ends up selected.
void CStencil::SelectByDestination() {
  m_Source.SetGrabbed(false);
  m_Destination.SetGrabbed(true);
}

void CStencil::MoveBy(const QPoint &delta) {
  const QSize size = m_pList->ImageSize();
  if (!m_bInUse || size.width() <= 0 || size.height() <= 0) return;
  // The delta counts image pixels: 40 pixels on a 4000 pixel wide image add 0.01. The result isn't
  // limited to the image here; Clamp does that.
  m_Data.fPntDstPosRel += QPointF(static_cast<double>(delta.x()) / size.width(),
                                  static_cast<double>(delta.y()) / size.height());
}

void CStencil::Clamp() {
  if (!m_bInUse) return;
  const SStencil defaults;
  // At least 1, so the divisions below hold even while the image size is unknown.
  const double w = std::max(1, m_pList->ImageSize().width());
  const double h = std::max(1, m_pList->ImageSize().height());
  // NaN has to be replaced before std::clamp, which would pass it through.
  const float radius = std::isfinite(m_Data.fRadiusRel) ? m_Data.fRadiusRel : defaults.fRadiusRel;
  m_Data.fRadiusRel = std::clamp(radius, kStencilMinRadius, kStencilMaxRadius);
  const double r = m_Data.fRadiusRel;

  QPointF &dst = m_Data.fPntDstPosRel;
  // The upper bound is the last pixel, not 1.0: for a width of 4000 it is 3999 / 4000 = 0.99975.
  dst.setX(std::clamp(Finite(dst.x(), 0.5), 0.0, (w - 1.0) / w));
  dst.setY(std::clamp(Finite(dst.y(), 0.5), 0.0, (h - 1.0) / h));

  // The source circle lies inside the image.
  const double rx = w < h ? r : r * h / w;
  // The radius is a fraction of the shorter side, so it is rescaled for the longer one. At 6000 x
  // 4000 and r = 0.05 the circle measures 200 pixels: rx = 0.0333, ry = 0.05, and the source's x
  // stays within 0.0333..0.9667.
  const double ry = w < h ? r * w / h : r;
  QPointF &src = m_Data.fPntSrcPosRel;
  src.setX(std::clamp(Finite(src.x(), 0.5), rx, 1.0 - rx));
  src.setY(std::clamp(Finite(src.y(), 0.5), ry, 1.0 - ry));
}

void CStencil::Reset() {
  m_bInUse = false;
  m_Data = SStencil();
  m_Destination.Release();
  m_Source.Release();
}

// Not symmetric: this stencil's source circle is tested against the other's destination circle.
// The test runs in widget coordinates because fractions of width and height have different scales.
// Without a display area all positions and radii are 0, so any two stencils in use count as
// touching.
bool CStencil::SourceTouches(const CStencil &other) const {
  if (!m_bInUse || !other.m_bInUse) return false;
  const QPointF d = SourceToWidget() - other.DestinationToWidget();
  const double reach = static_cast<double>(m_pList->RadiusInWidget(m_Data.fRadiusRel)) +
                       static_cast<double>(m_pList->RadiusInWidget(other.m_Data.fRadiusRel));
  return std::hypot(d.x(), d.y()) <= reach;
}

QPointF CStencil::DestinationToWidget() const { return m_pList->WidgetPosFromImage(m_Data.fPntDstPosRel); }

QPointF CStencil::SourceToWidget() const { return m_pList->WidgetPosFromImage(m_Data.fPntSrcPosRel); }

void CStencil::ExportToSettings(QSettings &settings, unsigned index) const {
  if (!m_bInUse) return;
  settings.beginGroup(QStringLiteral("Stencil%1").arg(index));
  settings.setValue(QStringLiteral("m_bInUse"), true);
  m_Data.Save(settings);
  settings.endGroup();
}

void CStencil::ImportFromSettings(QSettings &settings, unsigned index) {
  settings.beginGroup(QStringLiteral("Stencil%1").arg(index));
  // A group without this key leaves the flag as it is, so an unused slot stays unused and a slot
  // must be reset before it is filled from a file.
  m_bInUse = settings.value(QStringLiteral("m_bInUse"), m_bInUse).toBool();
  if (m_bInUse) m_Data.Load(settings);
  settings.endGroup();
}

// ---- CStencilList ----------------------------------------------------------

CStencilList::CStencilList(IStencilListOwner *owner) : m_pOwner(owner) {
  // The stencils are created once and stay at their addresses, which their handles rely on as they
  // point back to their owner. Sorting exchanges the pointers in the slots, not the objects.
  for (auto &slot : m_Slots) slot = std::make_unique<CStencil>(this);
}

CStencilList::~CStencilList() = default;

unsigned CStencilList::GetStencilCount() const {
  return static_cast<unsigned>(
      std::count_if(m_Slots.begin(), m_Slots.end(), [](const auto &slot) { return slot->m_bInUse; }));
}

const SStencil &CStencilList::GetStencil(unsigned index) const {
  if (index < eMAX_STENCILS && m_Slots[index]->m_bInUse) return m_Slots[index]->m_Data;
  // The same member serves each call with an unused or invalid index and is refilled here, so
  // changes to an earlier result don't last.
  m_Default = SStencil();
  return m_Default;
}

int CStencilList::GetSelectedIndex() const {
  for (unsigned i = 0; i < eMAX_STENCILS; ++i)
    if (m_Slots[i]->IsSelected()) return static_cast<int>(i);
  return -1;
}

int CStencilList::GetHoveredIndex() const {
  for (unsigned i = 0; i < eMAX_STENCILS; ++i)
    if (m_Slots[i]->IsHovered()) return static_cast<int>(i);
  return -1;
}

// Takes the count as the first free slot, which holds while the slots in use have no gaps. A full
// list is left unchanged and its count returned, which is no valid index.
unsigned CStencilList::AddStencil(const QPointF &position) {
  const unsigned n = GetStencilCount();
  if (n >= eMAX_STENCILS) return n;
  CStencil &slot = *m_Slots[n];
  slot.m_Data = m_pOwner ? m_pOwner->GetDefaultStencil() : SStencil();
  slot.m_Data.fPntDstPosRel = position;
  slot.m_bInUse = true;
  FindBestMatch(n);
  // Other stencils may be copying from the spot the new one now covers, so they search again.
  RematchOverlapping(n);
  // Sorting can move the new stencil, so it is found again by address. Adding radius 0.02 to
  // stencils of 0.03 and 0.01 fills slot 2, but the returned index is 1.
  const CStencil *added = &slot;
  SortByRadius();
  for (unsigned i = 0; i < eMAX_STENCILS; ++i)
    if (m_Slots[i].get() == added) return i;
  return n;
}

// Stores the values as given, without search, clamping, sorting or notification. An index beyond
// the first free slot leaves a gap, which AddStencil can't handle.
void CStencilList::SetStencil(unsigned index, const SStencil &stencil) {
  if (index >= eMAX_STENCILS) return;
  m_Slots[index]->m_Data = stencil;
  m_Slots[index]->m_bInUse = true;
}

void CStencilList::FindBestMatch(unsigned index) {
  if (index >= eMAX_STENCILS || !m_pOwner) return;
  CStencil &slot = *m_Slots[index];
  const quint16 *image = m_pOwner->StencilImage();
  const QSize size = m_pOwner->StencilImageSize();
  if (!slot.m_bInUse || !image || size.width() <= 0 || size.height() <= 0 || !slot.m_Data.bFindBestMatch) return;
  // The stencil's entry of the copy list: the slots in use before it come
  // first (entry i is slot i while the slots in use have no gaps).
  unsigned entry = 0;
  // With slots 0, 1 and 3 in use, slot 3 is entry 2.
  for (unsigned i = 0; i < index; ++i) entry += m_Slots[i]->m_bInUse ? 1u : 0u;
  const SStencilCopyList &list = BuildCopyList();
  if (entry >= list.count) return;
  MP_StencilSetQuality(m_pOwner->StencilQuality());
  float x = -1.0f, y = -1.0f;
  const int result =
      MP_StencilFindBestMatch(1.0f, static_cast<int>(list.count), static_cast<int>(entry), list.destX, list.destY,
                              list.radius, size.width(), size.height(), image, &x, &y);
  // Zero means a source was found. Any other result keeps the old source and turns the search off
  // for this stencil, so later calls return early until the flag is set again.
  if (result == 0)
    slot.m_Data.fPntSrcPosRel = QPointF(x, y);
  else
    slot.m_Data.bFindBestMatch = false;
  slot.m_bInUse = true;
  NotifyCreatePixmap();
}

// One pass is enough: a new search changes the source of stencil j but no destination, so it can't
// make further stencils touch this one.
void CStencilList::RematchOverlapping(unsigned index) {
  if (index >= eMAX_STENCILS || !m_Slots[index]->m_bInUse) return;
  for (unsigned j = 0; j < eMAX_STENCILS; ++j)
    if (j != index && m_Slots[j]->SourceTouches(*m_Slots[index])) FindBestMatch(j);
}

void CStencilList::SwapSlots(unsigned a, unsigned b) { std::swap(m_Slots[a], m_Slots[b]); }

// Exchange sort, largest radius first; unused slots stay where they are. Equal radii aren't
// swapped with each other but can still change order when a larger one passes them. Indices held
// from before the call may then mean other stencils.
void CStencilList::SortByRadius() {
  for (unsigned i = 0; i + 1 < eMAX_STENCILS; ++i) {
    if (!m_Slots[i]->m_bInUse) continue;
    for (unsigned j = i + 1; j < eMAX_STENCILS; ++j)
      if (m_Slots[j]->m_bInUse && m_Slots[j]->m_Data.fRadiusRel > m_Slots[i]->m_Data.fRadiusRel) SwapSlots(i, j);
  }
}

// Rebuilt from nothing on each call, in slot order and without the unused slots. The returned
// reference is to a member that the next call overwrites, and FindBestMatch makes such a call.
const SStencilCopyList &CStencilList::BuildCopyList() {
  m_CopyList = SStencilCopyList();
  for (const auto &slot : m_Slots) {
    if (!slot->m_bInUse) continue;
    const unsigned k = m_CopyList.count++;
    m_CopyList.destX[k] = static_cast<float>(slot->m_Data.fPntDstPosRel.x());
    m_CopyList.destY[k] = static_cast<float>(slot->m_Data.fPntDstPosRel.y());
    m_CopyList.srcX[k] = static_cast<float>(slot->m_Data.fPntSrcPosRel.x());
    m_CopyList.srcY[k] = static_cast<float>(slot->m_Data.fPntSrcPosRel.y());
    m_CopyList.radius[k] = slot->m_Data.fRadiusRel;
  }
  return m_CopyList;
}

void CStencilList::ReleaseAllGrabs() {
  for (auto &slot : m_Slots)
    if (slot->m_bInUse) {
      slot->Destination().SetGrabbed(false);
      slot->Source().SetGrabbed(false);
    }
}

void CStencilList::SelectOther(int current, bool forward) {
  for (int step = 0; step < eMAX_STENCILS; ++step) {
    current += forward ? 1 : -1;
    ReleaseAllGrabs();
    // Wraps at both ends. It also takes -1 for no selection: forward starts at slot 0, backward at
    // the last slot. From a valid index the search ends at that index, so a lone stencil is
    // selected again.
    if (current < 0 || current >= eMAX_STENCILS) current = forward ? 0 : eMAX_STENCILS - 1;
    if (m_Slots[current]->m_bInUse) {
      m_Slots[current]->SelectByDestination();
      return;
    }
  }
}

void CStencilList::DeleteSelected() {
  const int selected = GetSelectedIndex();
  if (selected < 0) return;
  // Moves the following stencils down by one, which keeps the slots without gaps and in radius
  // order. Values are copied, not pointers swapped, so hover and grab states don't travel along.
  for (int j = selected; j < eMAX_STENCILS - 1; ++j) {
    m_Slots[j]->Reset();
    m_Slots[j]->m_Data = m_Slots[j + 1]->m_Data;
    m_Slots[j]->m_bInUse = m_Slots[j + 1]->m_bInUse;
  }
  // Needed when the list was full, as the last stencil would otherwise be there twice.
  m_Slots[eMAX_STENCILS - 1]->Reset();
  // The previous stencil becomes the selected one.
  int c = selected == 0 ? eMAX_STENCILS - 1 : selected - 1;
  // Walks down to the nearest stencil in use. After deleting slot 0 it starts at the top and so
  // lands on the last stencil; in an empty list nothing gets selected.
  for (int step = 0; step < eMAX_STENCILS; ++step) {
    ReleaseAllGrabs();
    if (m_Slots[c]->m_bInUse) {
      m_Slots[c]->SelectByDestination();
      break;
    }
    c = c == 0 ? eMAX_STENCILS - 1 : c - 1;
  }
  NotifyCreatePixmap();
}

void CStencilList::MoveSelected(const QPoint &delta) {
  const int selected = GetSelectedIndex();
  if (selected < 0) return;
  CStencil &slot = *m_Slots[selected];
  slot.MoveBy(delta);
  if (!slot.m_bInUse) return;
  // Both searches need the new destination, so they follow the move. No sorting is needed because
  // the radius is unchanged.
  FindBestMatch(static_cast<unsigned>(selected));
  RematchOverlapping(static_cast<unsigned>(selected));
}

void CStencilList::RemoveAll() {
  for (auto &slot : m_Slots) slot->Reset();
}

void CStencilList::ClampAll() {
  for (auto &slot : m_Slots) slot->Clamp();
}

QPointF CStencilList::WidgetPosFromImage(const QPointF &p) const {
  // Written as a negated comparison so that a NaN size is caught as well.
  if (!(m_DisplayRect.width() > 0) || !(m_DisplayRect.height() > 0)) return QPointF(0, 0);
  // With a display area 800 wide starting at 100, x = 0.25 gives 300.
  return QPointF(static_cast<float>(p.x() * m_DisplayRect.width() + m_DisplayRect.left()),
                 static_cast<float>(p.y() * m_DisplayRect.height() + m_DisplayRect.top()));
}

float CStencilList::RadiusInWidget(float r) const {
  if (!(m_DisplayRect.width() > 0) || !(m_DisplayRect.height() > 0)) return 0.0f;
  // Uses the shorter side, as Clamp does: 0.05 in an 800 x 600 area gives 30.
  return static_cast<float>(r * std::min(m_DisplayRect.width(), m_DisplayRect.height()));
}
