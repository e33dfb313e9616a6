/*
 * Turns a thumbnail's mouse and paint events into hover, press and drawing of overlay buttons that
 * are not widgets themselves. The thumbnail passes its events to the buttons, and a completed
 * press comes back as SigPressed, which opens or closes the extra buttons or goes on as a load,
 * save or delete signal. Enabled, shown and hover state are kept apart: painting sets the first,
 * show and hide requests the second, pointer positions the third, and a press needs all three.
 * Layout runs on resize and show, because hit tests and drawing both use the rectangles it sets.
 */
#include "modules/selectivepainter/texture_thumbnail.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>

#include <algorithm>

#include "engine/core/settings.h"
#include "kit/kit_log.h"
#include "kit/screen_scale.h"
#include "modules/selectivepainter/painter_widgets.h"

namespace {

constexpr int kShowDelayMs = 500;
constexpr int kIconSide = 20;
constexpr int kEdgeOffset = 10;

QColor StyleRgb(unsigned int rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

}  // namespace

// ---- overlay button ----

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget *parent, bool delayed)
    : QObject(parent), m_pParent(parent), m_bDelayed(delayed) {
  m_ShowTimer.setSingleShot(true);
  m_ShowTimer.setInterval(kShowDelayMs);
  connect(&m_ShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

// Puts the square back at the origin, so a new layout can call Move again without offsets adding
// up. Side 24 gives margin 2, the square 0..23 and the icon 2..21, which is 20 pixels; side 16
// gives margin 0 and the icon fills the button.
void CSePa_ThumbnailButton::SetSize(int side) {
  m_iMargin = std::max(0, (side - kIconSide) / 2);
  m_Rect = QRect(QPoint(0, 0), QPoint(side - 1, side - 1));
  m_IconRect = m_Rect.adjusted(m_iMargin, m_iMargin, -m_iMargin, -m_iMargin);
}

void CSePa_ThumbnailButton::Move(int dx, int dy) {
  m_Rect.translate(dx, dy);
  m_IconRect.translate(dx, dy);
}

// The border pixels do not count: for a button from 0 to 23 only 1 to 22 is inside.
bool CSePa_ThumbnailButton::Inside(const QPoint &p) const {
  return p.x() > m_Rect.left() && p.x() < m_Rect.right() && p.y() > m_Rect.top() && p.y() < m_Rect.bottom();
}

void CSePa_ThumbnailButton::Repaint() {
  if (m_pParent != nullptr) m_pParent->update(m_Rect);
}

// Only states 0 and 1 change here, so a pressed button stays pressed while the pointer is dragged
// off it. The caller has to repaint when the result is true.
bool CSePa_ThumbnailButton::UpdateHover(const QPoint &position) {
  const bool inside = Inside(position);
  if (m_iState == 0 && inside) {
    m_iState = 1;
    if (!m_bTipShown && !m_sTipText.isEmpty()) {
      QToolTip::showText(QCursor::pos(), m_sTipText, m_pParent);
      m_bTipShown = true;
    }
    return true;
  }
  if (m_iState == 1 && !inside) {
    m_iState = 0;
    if (m_bTipShown) {
      QToolTip::hideText();
      m_bTipShown = false;
    }
    return true;
  }
  return false;
}

bool CSePa_ThumbnailButton::HandlePress(const QPoint &position) {
  if (!m_bEnabled || !m_bShown || m_iState != 1 || !Inside(position)) return false;
  m_iState = 2;
  Repaint();
  return true;
}

bool CSePa_ThumbnailButton::HandleRelease(const QMouseEvent *event) {
  if (!m_bEnabled || !m_bShown || m_iState != 2) return false;
  const QPoint position = event->position().toPoint();
  const bool inside = Inside(position);
  // Leaving the pressed state first lets UpdateHover go back to hovered if the pointer is still
  // inside.
  m_iState = 0;
  UpdateHover(position);
  Repaint();
  // The signal comes last because its handlers may hide this button; state and repaint are settled
  // by then.
  if (inside) emit SigPressed();
  return true;
}

bool CSePa_ThumbnailButton::ResetState() {
  if (m_bTipShown) {
    QToolTip::hideText();
    m_bTipShown = false;
  }
  const bool changed = m_iState == 1 || m_iState == 2;
  m_iState = 0;
  if (changed) Repaint();
  return changed;
}

void CSePa_ThumbnailButton::Show() {
  if (m_bShown) return;
  if (m_bDelayed) {
    // Mouse moves ask again and again; a running timer is not restarted, so the delay counts from
    // the first request.
    if (!m_ShowTimer.isActive()) m_ShowTimer.start();
    return;
  }
  m_bShown = true;
  Repaint();
}

// Stops a waiting timer even when the button is not visible yet, or it would still appear later.
// Hover state and tooltip stay as they are; ResetState clears those.
void CSePa_ThumbnailButton::Hide() {
  if (m_ShowTimer.isActive()) m_ShowTimer.stop();
  if (!m_bShown) return;
  m_bShown = false;
  Repaint();
}

void CSePa_ThumbnailButton::OnShowTimer() {
  if (!m_bEnabled) return;
  m_bShown = true;
  // A resting pointer sends no move event, so the hover state is taken from the cursor's current
  // position.
  if (m_pParent != nullptr) UpdateHover(m_pParent->mapFromGlobal(QCursor::pos()));
  Repaint();
}

void CSePa_ThumbnailButton::Paint() {
  // The range check on the state also protects the index into kModes below.
  if (!m_bEnabled || !m_bShown || m_pParent == nullptr || m_iState < 0 || m_iState > 2) return;
  QPainter painter(m_pParent);
  const QColor light(Qt::darkGray);
  const QColor dark = light.darker(200);
  painter.fillRect(m_Rect, StyleRgb(m_iState == 0 ? MP_UI_GetStyleMainColorDark() : MP_UI_GetStyleMainColor()));
  // Light top and left edges with dark bottom and right ones look raised; swapping them makes the
  // pressed button look sunken.
  const bool sunken = m_iState == 2;
  painter.setPen(sunken ? dark : light);
  painter.drawLine(m_Rect.topLeft(), m_Rect.topRight());
  painter.drawLine(m_Rect.topLeft(), m_Rect.bottomLeft());
  painter.setPen(sunken ? light : dark);
  painter.drawLine(m_Rect.bottomLeft(), m_Rect.bottomRight());
  painter.drawLine(m_Rect.topRight(), m_Rect.bottomRight());
  if (!m_Icon.isNull()) {
    static const QIcon::Mode kModes[] = {QIcon::Normal, QIcon::Active, QIcon::Selected};
    painter.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), kModes[m_iState]));
  }
}

// ---- texture thumbnail ----

CSePa_TextureThumbnail::CSePa_TextureThumbnail(QWidget *parent) : CSePa_Thumbnail(false, parent) {
  // Without tracking, move events arrive only while a mouse button is held, and neither the open
  // button nor hovering would work.
  setMouseTracking(true);
  struct ButtonEntry {
    const char *icon;
    const char *sign;
    const char *tip;
    bool delayed;
    void (CSePa_TextureThumbnail::*slot)();
  };
  // The order must match EButton, because m_Buttons is indexed by it. Open and close are the
  // delayed ones.
  static const ButtonEntry kButtons[eBUTTON_COUNT] = {
      {"SP_texture_additional", "\u2026",
       QT_TR_NOOP("tooltip Selective Painter Window Texture Open Additional"), true,
       &CSePa_TextureThumbnail::OnOpenPresssed},
      {"SP_texture_hide", "\u00D7", QT_TR_NOOP("tooltip Selective Painter Window Texture Close Additional"), true,
       &CSePa_TextureThumbnail::OnClosePresssed},
      {"SP_texture_Load", "\u2193", QT_TR_NOOP("tooltip Selective Painter Window Texture Load"), false,
       &CSePa_TextureThumbnail::OnLoadPresssed},
      {"SP_texture_Save", "\u2191", QT_TR_NOOP("tooltip Selective Painter Window Texture Save"), false,
       &CSePa_TextureThumbnail::OnSavePressed},
      {"SP_texture_Delete", "\u2212", QT_TR_NOOP("tooltip Selective Painter Window Texture Delete"), false,
       &CSePa_TextureThumbnail::OnDeletePresssed},
  };
  m_Buttons.reserve(eBUTTON_COUNT);
  for (const ButtonEntry &entry : kButtons) {
    // The thumbnail owns the button as its QObject parent; the vector only refers to it.
    auto *button = new CSePa_ThumbnailButton(this, entry.delayed);
    button->SetIcon(SePa_Icon(entry.icon, entry.sign, QColor(0xE0, 0xE0, 0xE0)));
    button->SetTipText(SePa_Tooltip(tr(entry.tip)));
    connect(button, &CSePa_ThumbnailButton::SigPressed, this, entry.slot);
    m_Buttons.push_back(button);
  }
}

CSePa_ThumbnailButton *CSePa_TextureThumbnail::Button(int index) const {
  return index >= 0 && index < static_cast<int>(m_Buttons.size()) ? m_Buttons[static_cast<size_t>(index)] : nullptr;
}

bool CSePa_TextureThumbnail::ExtraButtonsOpen() const {
  const CSePa_ThumbnailButton *close = m_Buttons[eBUTTON_CLOSE];
  // Waiting counts as open: the close button appears later than load, save and delete, and until
  // then a move would offer the open button again and leaving would hide the others.
  return close->IsShown() || close->IsWaiting();
}

void CSePa_TextureThumbnail::LayoutButtons() {
  const int iw = iconSize().width(), ih = iconSize().height();
  // A third of the shorter icon side, kept within 10 to 24 and rounded down to even: 50 gives 16,
  // 70 gives 23 and then 22.
  int v = std::clamp(std::min(iw, ih) / 3, 10, 24);
  v = (v / 2) * 2;
  const int s = ScaleToScreen(v, 2.0f);
  for (CSePa_ThumbnailButton *b : m_Buttons) b->SetSize(s);
  // The icon is 10 pixels smaller than the thumbnail, so ending at the icon's width leaves 10
  // pixels on the right, matching kEdgeOffset on the left. For a thumbnail of 100 the icon is 90,
  // and a button of side 24 covers 66 to 89.
  m_Buttons[eBUTTON_OPEN]->Move(iw - s, kEdgeOffset);
  m_Buttons[eBUTTON_CLOSE]->Move(iw - s, kEdgeOffset);
  m_Buttons[eBUTTON_LOAD]->Move(kEdgeOffset, kEdgeOffset);
  m_Buttons[eBUTTON_SAVE]->Move(kEdgeOffset, ih - s);
  m_Buttons[eBUTTON_DELETE]->Move(iw - s, ih - s);
}

void CSePa_TextureThumbnail::ResetButtons() {
  for (CSePa_ThumbnailButton *b : m_Buttons) {
    b->Hide();
    b->ResetState();
  }
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent *event) {
  // The accepted flag marks that a button took the press, so it has to start cleared.
  event->setAccepted(false);
  const QPoint position = event->position().toPoint();
  for (CSePa_ThumbnailButton *b : m_Buttons) {
    if (event->isAccepted()) break;
    if (b->HandlePress(position)) event->accept();
  }
  if (!event->isAccepted()) CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent *event) {
  // A button's signal may change this thumbnail's buttons; the list itself
  // stays.
  for (CSePa_ThumbnailButton *b : m_Buttons) b->HandleRelease(event);
  // The base gets the release in every case, since it may hold a press that no overlay button
  // took.
  CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent *event) {
  if (!ExtraButtonsOpen()) m_Buttons[eBUTTON_OPEN]->Show();
  const QPoint position = event->position().toPoint();
  for (CSePa_ThumbnailButton *b : m_Buttons)
    if (b->IsEnabled() && b->IsShown() && b->UpdateHover(position)) update(b->Rect());
  CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent *event) {
  // Opened extra buttons stay visible after the pointer leaves; only the offer to open is
  // withdrawn.
  if (!ExtraButtonsOpen()) {
    for (CSePa_ThumbnailButton *b : m_Buttons) {
      b->Hide();
      if (b->IsEnabled()) b->ResetState();
    }
  }
  CSePa_Thumbnail::leaveEvent(event);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent *event) {
  // The base paints first so that the buttons lie on top of the icon.
  CSePa_Thumbnail::paintEvent(event);
  for (int i = 0; i < eBUTTON_DELETE; ++i) m_Buttons[static_cast<size_t>(i)]->SetEnabled(true);
  // Read at each paint, so a change of the file flag takes effect with the next repaint.
  m_Buttons[eBUTTON_DELETE]->SetEnabled(Content().m_bHasTextureFile);
  for (CSePa_ThumbnailButton *b : m_Buttons) b->Paint();
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent *event) {
  LayoutButtons();
  CSePa_Thumbnail::resizeEvent(event);
}

void CSePa_TextureThumbnail::showEvent(QShowEvent *event) {
  LayoutButtons();
  CSePa_Thumbnail::showEvent(event);
}

void CSePa_TextureThumbnail::OnOpenPresssed() {
  GUI::LogLine(QStringLiteral("CSePa_TextureThumbnail::OnOpenPresssed()"));
  m_Buttons[eBUTTON_OPEN]->Hide();
  // Load, save and delete show at once, while the close button starts its delay and leaves the
  // shared corner empty until then.
  for (int i = eBUTTON_CLOSE; i < eBUTTON_COUNT; ++i) m_Buttons[static_cast<size_t>(i)]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed() {
  GUI::LogLine(QStringLiteral("CSePa_TextureThumbnail::OnClosePresssed()"));
  m_Buttons[eBUTTON_OPEN]->Show();
  for (int i = eBUTTON_CLOSE; i < eBUTTON_COUNT; ++i) m_Buttons[static_cast<size_t>(i)]->Hide();
}

void CSePa_TextureThumbnail::OnLoadPresssed() {
  GUI::LogLine(QStringLiteral("CSePa_TextureThumbnail::OnLoadPresssed()"));
  // The signal carries no slot number, so the receiver must know which thumbnail sent it. The
  // extra buttons stay open, as they do for save and delete.
  emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed() {
  GUI::LogLine(QStringLiteral("CSePa_TextureThumbnail::OnSavePressed()"));
  emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed() {
  GUI::LogLine(QStringLiteral("CSePa_TextureThumbnail::OnDeletePresssed()"));
  emit SigDelete();
}
