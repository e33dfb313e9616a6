/*
 * Shows a picture scaled to a fixed label, with an optional second picture under the mouse and
 * buttons that report what to do with the slot. SetImage is the way in: it stores the kind, sets
 * the buttons, computes one fitted size and has RenderInto turn each picture into a pixmap for its
 * label. The pages change through ShowImage, which the mouse and show events call and which
 * refuses a page marked as empty. Each button press ends in a signal with the element's type and
 * position; the element itself changes no mask or image.
 */
#include "modules/selectivepainter/transfer_element.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "engine/display/display_conversion.h"
#include "engine/primitives/resample.h"
#include "kit/geometry_helpers.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "modules/selectivepainter/painter_widgets.h"

namespace SelectivePainterTransfer {

// ---------------------------------------------------------------------------
// Picture label

CElementImage::CElementImage(QWidget *parent) : QLabel(parent) {}

// The fitted size is kept beside the pixmap because paintEvent centres the picture by it.
void CElementImage::SetThumbnail(const QSize &size, const QPixmap &pixmap) {
  m_ThumbnailSize = size;
  setPixmap(pixmap);
  m_bHasImage = true;
  update();
}

// Replaces QLabel's own painting, so the label's alignment has no part in where the picture lands.
void CElementImage::paintEvent(QPaintEvent *) {
  // The size starts at -1 x -1, so nothing is drawn before the first picture.
  if (m_ThumbnailSize.width() <= 0 || m_ThumbnailSize.height() <= 0) return;
  QPainter painter(this);
  // Pixels are overwritten, not blended with what lies beneath.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect contents = contentsRect();
  painter.fillRect(contents, Qt::black);
  // Half of the spare width goes to the left: 320 for a picture 240 wide gives 40. The lower bound
  // of 0 keeps an oversized picture at the corner instead of shifting it out.
  const int dx = std::max(0, contents.width() - m_ThumbnailSize.width()) / 2;
  const int dy = std::max(0, contents.height() - m_ThumbnailSize.height()) / 2;
  painter.drawPixmap(QRect(contents.topLeft() + QPoint(dx, dy), m_ThumbnailSize), pixmap());
}

// ---------------------------------------------------------------------------
// Stacked pages

CElement::CNestedStackedWidget::CNestedStackedWidget(CElement *element, QWidget *parent)
    : QStackedWidget(parent), m_pElement(element) {
  setMouseTracking(true);
}

void CElement::CNestedStackedWidget::enterEvent(QEnterEvent *event) {
  // Does nothing for an element without a second picture, because ShowImage checks the page.
  m_pElement->ShowImage(1);
  QStackedWidget::enterEvent(event);
}

void CElement::CNestedStackedWidget::leaveEvent(QEvent *event) {
  m_pElement->ShowImage(0);
  QStackedWidget::leaveEvent(event);
}

// ---------------------------------------------------------------------------
// Element

namespace {

// Icon name, the sign drawn where the theme has no such icon, and the tooltip.
struct SButtonDef {
  const char *icon;
  const char *sign;
  const char *tooltip;
};

// The paste button's tooltip follows the kind (SetImage).
const SButtonDef kButtons[CElement::eBTN_COUNT] = {
    {"SP_Transfer_MaskPaste", "=", QT_TRANSLATE_NOOP("SelectivePainterTransfer::CElement", "Placeholder")},
    {"SP_Transfer_MaskPaste_Max", "\u2191",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CElement", "Selective Painter Transfer Window Paste Mask Max")},
    {"SP_Transfer_MaskPaste_Min", "\u2193",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CElement", "Selective Painter Transfer Window Paste Mask Min")},
    {"SP_Transfer_MaskPaste_MaxSubMin", "\u2212",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CElement",
                       "Selective Painter Transfer Window Paste Mask MaxSubMin")},
    {"SP_Transfer_open", "\u270E",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CElement", "Selective Painter Transfer Window Open Painter")},
};

// Any class other than the two large ones gets 14.
int TitlePixelSize() {
  switch (GUI::CurrentScreenClass()) {
    case GUI::eSC_VERY_LARGE: return 18;
    case GUI::eSC_LARGE: return 16;
    case GUI::eSC_NORMAL: break;
  }
  return 14;
}

}  // namespace

// Builds all parts once; the kind is still eKIND_NONE, so the button column stays hidden until
// SetImage names another kind.
CElement::CElement(QWidget *parent, int type, int position, bool withTitle, bool openSwitch)
    : QWidget(parent), m_eType(static_cast<CSePa_MaskDescription::EType>(type)), m_iIdx(position),
      m_bSwitch(openSwitch) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto *layout = new QVBoxLayout(this);
  // Without a title m_pTitle stays null, which SetTitle and Title allow for.
  if (withTitle) {
    m_pTitle = new QLabel(tr("Placeholder"), this);
    QFont font = m_pTitle->font();
    font.setBold(true);
    font.setPixelSize(TitlePixelSize());
    m_pTitle->setFont(font);
    m_pTitle->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_pTitle, 0, Qt::AlignHCenter);
  }
  auto *row = new QHBoxLayout();
  layout->addLayout(row);
  m_pStack = new CNestedStackedWidget(this, this);
  for (CElementImage *&label : m_Labels) {
    label = new CElementImage(m_pStack);
    // Both labels have the same fixed size, so SetImage can measure the first and use the result
    // for both. The stack takes that size too, which keeps the layout still when the page changes.
    label->setFixedSize(ScaleToScreen(320, 4), ScaleToScreen(240, 4));
    label->setToolTip(SePa_Tooltip(tr("Selective Painter Transfer Window Image")));
    m_pStack->addWidget(label);
  }
  m_pStack->setFixedSize(m_Labels[0]->size());
  row->addWidget(m_pStack);

  m_pButtonColumn = new QWidget(this);
  auto *column = new QVBoxLayout(m_pButtonColumn);
  column->setContentsMargins(0, 0, 0, 0);
  const int side = ScaleToScreen(32);
  // The loop index is the EButton value, so kButtons has to keep the order of that enum.
  for (int i = 0; i < eBTN_COUNT; ++i) {
    auto *button = new GUI::CPushButton(m_pButtonColumn);
    button->setFixedSize(side, side);
    button->setIcon(SePa_Icon(kButtons[i].icon, kButtons[i].sign));
    button->setToolTip(SePa_Tooltip(tr(kButtons[i].tooltip)));
    m_Buttons[static_cast<size_t>(i)] = button;
    // The stretch pushes the open button to the bottom of the column, away from the paste buttons.
    if (i == eBTN_OPEN) column->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(button, 0, i == eBTN_PASTE ? Qt::AlignTop : Qt::Alignment());
    // Sets the plain paste apart from the three combining ones: a side of 32 leaves a gap of 16.
    if (i == eBTN_PASTE) column->addSpacing(side / 2);
  }
  row->addWidget(m_pButtonColumn);
  // The buttons act when pressed, not when released.
  connect(m_Buttons[eBTN_PASTE], &QPushButton::pressed, this, &CElement::OnPaste);
  connect(m_Buttons[eBTN_PASTE_MAX], &QPushButton::pressed, this, &CElement::OnPasteMax);
  connect(m_Buttons[eBTN_PASTE_MIN], &QPushButton::pressed, this, &CElement::OnPasteMin);
  connect(m_Buttons[eBTN_PASTE_MAX_SUB_MIN], &QPushButton::pressed, this, &CElement::OnPasteMaxSubMin);
  connect(m_Buttons[eBTN_OPEN], &QPushButton::pressed, this, &CElement::OnOpenPainter);
  UpdateButtons();
}

CElement::~CElement() = default;

void CElement::SetTitle(const QString &text) {
  // An unchanged text is not set again, which spares a needless update of the label.
  if (m_pTitle != nullptr && m_pTitle->text() != text) m_pTitle->setText(text);
}

QString CElement::Title() const { return m_pTitle != nullptr ? m_pTitle->text() : QString(); }

int CElement::CurrentPage() const { return m_pStack->currentIndex(); }

// Derives the visible buttons from m_iKind and m_bOpen alone, so both have to be stored before the
// call.
void CElement::UpdateButtons() {
  if (m_iKind == eKIND_NONE) {
    m_pButtonColumn->hide();
    return;
  }
  m_pButtonColumn->show();
  m_Buttons[eBTN_PASTE]->show();
  const bool mask = m_iKind == eKIND_MASK;
  m_Buttons[eBTN_PASTE_MAX]->setVisible(mask);
  m_Buttons[eBTN_PASTE_MIN]->setVisible(mask);
  m_Buttons[eBTN_PASTE_MAX_SUB_MIN]->setVisible(mask);
  m_Buttons[eBTN_OPEN]->setVisible(m_bOpen);
}

// All checks come before the first assignment, so a refused picture leaves the old one with its
// buttons in place.
bool CElement::SetImage(const quint16 *first, const quint16 *second, const QSize &size, int kind, bool openAllowed) {
  const QSize box = m_Labels[0]->size();
  if (box.width() <= 0 || box.height() <= 0 || first == nullptr || size.width() <= 0 || size.height() <= 0)
    return false;
  m_iKind = kind;
  m_bOpen = openAllowed;
  UpdateButtons();
  if (kind == eKIND_IMAGE)
    m_Buttons[eBTN_PASTE]->setToolTip(SePa_Tooltip(tr("Selective Painter Transfer Window Paste Image")));
  else if (kind == eKIND_MASK)
    m_Buttons[eBTN_PASTE]->setToolTip(SePa_Tooltip(tr("Selective Painter Transfer Window Paste Mask")));
  // A picture of 4000 x 2000 in a box of 320 x 240 becomes 320 x 160, which leaves black bands of
  // 40 above and below.
  m_ThumbnailSize = Helper::FitSizeToAspect(box, size, 0);
  // Guards the edges of the fit: 10000 x 10 would be only 0.32 high at a width of 320, and a size
  // of zero could not be rendered.
  m_ThumbnailSize = m_ThumbnailSize.boundedTo(box).expandedTo(QSize(1, 1));
  RenderInto(m_Labels[0], first, size, m_ThumbnailSize);
  // Without a second picture, page 1 keeps its old pixmap but is marked empty, which is enough for
  // ShowImage to refuse it.
  if (second != nullptr)
    RenderInto(m_Labels[1], second, size, m_ThumbnailSize);
  else
    m_Labels[1]->SetHasImage(false);
  return true;
}

void CElement::RenderInto(CElementImage *label, const quint16 *pixels, const QSize &size, const QSize &fitted) {
  // Scratch space of three values per pixel, reused by both pages and by later calls.
  m_Thumbnail.assign(static_cast<size_t>(fitted.width()) * static_cast<size_t>(fitted.height()) * 3, 0);
  // With four bytes per pixel the rows of a QImage have no padding, so the conversion below can
  // write them as one run of 32-bit values.
  m_Display = QImage(fitted, QImage::Format_ARGB32);
  m_Display.fill(Qt::black);
  // Scales before converting, so only the pixels of the small picture go through the colour
  // conversion.
  MP_MT_ResampleRGB48(static_cast<float>(fitted.width()), static_cast<float>(fitted.height()),
                      static_cast<float>(fitted.width()), static_cast<float>(size.width()),
                      static_cast<float>(size.height()), 0.0f, 0.0f, static_cast<float>(size.width()),
                      static_cast<float>(size.height()), pixels, m_Thumbnail.data());
  MP_UI_ConvertRGB48ToARGB(fitted.width(), fitted.height(), m_Thumbnail.data(),
                           reinterpret_cast<uint32_t *>(m_Display.bits()));
  // The label gets a pixmap of its own, so m_Display is free for the next page.
  label->SetThumbnail(fitted, QPixmap::fromImage(m_Display));
}

void CElement::ShowImage(int page) {
  // Must come before the lookup below, since page indexes m_Labels; the current page also ends
  // here, without a log line.
  if (page == m_pStack->currentIndex() || page < 0 || page >= m_pStack->count()) return;
  if (!m_Labels[static_cast<size_t>(page)]->HasImage()) return;
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CElement::ShowImage() -> %1").arg(page));
  m_pStack->setCurrentIndex(page);
}

void CElement::showEvent(QShowEvent *event) {
  // An element hidden while its second picture was up starts again with the first.
  ShowImage(0);
  QWidget::showEvent(event);
}

void CElement::leaveEvent(QEvent *event) {
  // Covers the mouse leaving the whole element, besides the leave event of the stack alone.
  ShowImage(0);
  QWidget::leaveEvent(event);
}

void CElement::OnPaste() {
  GUI::LogLine(QStringLiteral("electivePainterTransfer::CElement::OnPaste()"));
  // Sends the position in the mask panel's order, not the slot index, so the receiver has to
  // translate it before it reaches a mask or image.
  emit SigPaste(m_eType, m_iIdx);
}

void CElement::OnPasteMax() {
  GUI::LogLine(QStringLiteral("electivePainterTransfer::CElement::OnPasteMax()"));
  emit SigPasteMax(m_eType, m_iIdx);
}

void CElement::OnPasteMin() {
  GUI::LogLine(QStringLiteral("electivePainterTransfer::CElement::OnPasteMin()"));
  emit SigPasteMin(m_eType, m_iIdx);
}

void CElement::OnPasteMaxSubMin() {
  GUI::LogLine(QStringLiteral("electivePainterTransfer::CElement::OnPasteMaxSubMin()"));
  emit SigPasteMaxSubMin(m_eType, m_iIdx);
}

void CElement::OnOpenPainter() {
  GUI::LogLine(QStringLiteral("electivePainterTransfer::CElement::OnOpenPainter()"));
  // Sent for images and masks alike; whether the button can be pressed at all depends on the open
  // switch given to SetImage.
  emit SigOpenPainter(m_eType, m_iIdx);
}

}  // namespace SelectivePainterTransfer
