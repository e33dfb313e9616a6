/*
 * Lets the user pick the interface colour and the rounded look, with a preview. A click or drag on
 * the field is reported as a relative position, from which updatePreview() redraws the field and
 * takes the picked colour. Picked values stay apart from the style values until confirmClicked()
 * copies them over.
 */
#include "modules/viewers/style_select_window.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstdint>

#include "engine/core/state.h"
#include "engine/display/color_wheel.h"
#include "kit/style_sheets.h"
#include "modules/viewers/reference_page.h"

// Turns a widget position into fractions of the width and height: 70 on a field 350 wide gives
// 0.2. A drag can leave the label while the button is held, so values are clamped; a position left
// of the edge gives 0.001. A side of zero length yields 0.5 instead of a division by zero.
void HDRStyleColorLabel::report(const QPointF &at) {
  const float x = width() > 0 ? static_cast<float>(at.x()) / static_cast<float>(width()) : 0.5f;
  const float y = height() > 0 ? static_cast<float>(at.y()) / static_cast<float>(height()) : 0.5f;
  emit valueSelected(std::clamp(x, 0.001f, 0.999f), std::clamp(y, 0.001f, 0.999f));
}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent *event) {
  QLabel::mousePressEvent(event);
  report(event->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent *event) {
  QLabel::mouseMoveEvent(event);
  // With mouse tracking on, moves arrive without a button too; those must not pick a colour.
  if (event->buttons() != Qt::NoButton) report(event->position());
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget *parent) : HDRInfoDialog(parent) {
  const bool large = MP_UI_GetScreenWidth() >= 3840;
  m_FieldSize = large ? QSize(525, 225) : QSize(350, 150);
  m_SwatchSize = large ? QSize(225, 225) : QSize(150, 150);
  const QSize button = large ? QSize(126, 42) : QSize(86, 34);
  setWindowTitle(tr("Interface Stil anpassen"));

  auto *column = new QVBoxLayout();
  mainLayout()->insertLayout(0, column);
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  auto *group = new QGroupBox(tr("Stil anpassen"), this);
  group->setFixedWidth(large ? 825 : 550);
  auto *groupColumn = new QVBoxLayout(group);
  auto *pictures = new QHBoxLayout();
  groupColumn->addLayout(pictures);
  const QString frame = QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }");
  m_pField = new HDRStyleColorLabel(group);
  m_pField->setFixedSize(m_FieldSize);
  m_pField->setScaledContents(true);
  m_pField->setStyleSheet(frame);
  m_pField->setToolTip(ReferencePage::ToolTip(tr("Tooltip ColorSelectLabel")));
  m_pField->setCursor(Qt::CrossCursor);
  m_pSwatch = new HDRStyleColorLabel(group);
  m_pSwatch->setFixedSize(m_SwatchSize);
  m_pSwatch->setScaledContents(true);
  m_pSwatch->setStyleSheet(frame);
  m_pSwatch->setToolTip(ReferencePage::ToolTip(tr("Tooltip ColorLabel")));
  pictures->addStretch(1);
  pictures->addWidget(m_pField);
  pictures->addSpacing(12);
  pictures->addWidget(m_pSwatch);
  pictures->addStretch(1);

  auto *boxes = new QHBoxLayout();
  groupColumn->addLayout(boxes);
  m_pBright = new QCheckBox(tr("helles Design"), group);
  m_pBright->setToolTip(ReferencePage::ToolTip(tr("Tooltip helles Design")));
  // A starting state only; showEvent() sets this box again from the style colour.
  m_pBright->setChecked(true);
  m_pRounded = new QCheckBox(tr("rundes Design"), group);
  m_pRounded->setToolTip(ReferencePage::ToolTip(tr("Tooltip rundes Design")));
  m_pRounded->setChecked(true);
  boxes->addWidget(m_pBright, 0, Qt::AlignLeft | Qt::AlignBottom);
  boxes->addWidget(m_pRounded, 0, Qt::AlignLeft | Qt::AlignBottom);
  boxes->addStretch(1);
  column->addWidget(group);

  auto *row = new QHBoxLayout();
  column->addLayout(row);
  row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
  m_pAccept = new QPushButton(tr("Übernehmen"), this);
  m_pAccept->setToolTip(ReferencePage::ToolTip(tr("tooltip Übernehmen")));
  m_pDiscard = new QPushButton(tr("Verwerfen"), this);
  m_pDiscard->setObjectName(QStringLiteral("close_button"));
  m_pDiscard->setToolTip(ReferencePage::ToolTip(tr("tooltip Verwerfen")));
  for (QPushButton *b : {m_pAccept, m_pDiscard}) {
    b->setAutoDefault(false);
    b->setFixedSize(button);
    row->addWidget(b, 0, Qt::AlignRight | Qt::AlignBottom);
  }
  GUI::SetRedButtonStyle(m_pDiscard);

  connect(m_pField, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);
  // clicked is sent for user actions only, so the setChecked() calls in setStyle() and showEvent()
  // don't start these slots.
  connect(m_pBright, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
  connect(m_pRounded, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
  connect(m_pAccept, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
  connect(m_pDiscard, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

// Adds the three colour channels, ignoring the top byte, and compares with half of the range:
// 0x808080 gives 3 * 128 = 384 and is bright, 0x7F8080 gives 383 and is not.
bool HDRStyleSelectWindow::UsesBrightPalette(int colour) {
  return ((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF) >= 384;
}

// Sets the style and picked values together. It draws nothing, so call it before showing the
// window; showEvent() derives the marker and preview from the colour.
void HDRStyleSelectWindow::setStyle(int colour, bool border) {
  m_iStyleColor = m_iPickedColor = colour;
  m_bStyleBorder = m_bPickedBorder = border;
  m_pRounded->setChecked(border);
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y) {
  m_fMarkerX = x;
  m_fMarkerY = y;
  updatePreview(x, y);
}

// The marker stays where it is, and the colour at that place is taken anew from the other palette.
void HDRStyleSelectWindow::brightCheckBoxClicked() { updatePreview(m_fMarkerX, m_fMarkerY); }

void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bPickedBorder = m_pRounded->isChecked(); }

void HDRStyleSelectWindow::confirmClicked() {
  m_iStyleColor = m_iPickedColor;
  m_bStyleBorder = m_bPickedBorder;
  close();
}

void HDRStyleSelectWindow::showEvent(QShowEvent *event) {
  // This must come first, because the search for the marker position and the drawing both read the
  // check box.
  m_pBright->setChecked(UsesBrightPalette(m_iStyleColor));
  const int columns = MP_UI_GetScreenWidth() >= 3840 ? 675 : 400;
  MP_UI_FindStyleColorPosition(columns, 100, static_cast<unsigned>(m_iStyleColor), m_pBright->isChecked() ? 1 : 0,
                               &m_fMarkerX, &m_fMarkerY);
  updatePreview(m_fMarkerX, m_fMarkerY);
  QDialog::showEvent(event);
}

// Drawing the field also returns the colour under the marker, which becomes the picked colour. If
// the field image can't be allocated, the previous pick stays and the swatch still shows it.
void HDRStyleSelectWindow::updatePreview(float x, float y) {
  QImage field(m_FieldSize, QImage::Format_ARGB32);
  if (!field.isNull()) {
    // The row stride is passed in pixels, hence the division by four bytes: 1400 bytes per line
    // are 350 pixels.
    m_iPickedColor = static_cast<int>(MP_UI_DrawStyleColorField(reinterpret_cast<uint32_t *>(field.bits()),
                                                                field.width(), field.height(),
                                                                static_cast<int>(field.bytesPerLine() / 4), x, y,
                                                                m_pBright->isChecked() ? 1 : 0));
    m_pField->setPixmap(QPixmap::fromImage(field));
  }
  QImage swatch(m_SwatchSize, QImage::Format_ARGB32);
  if (swatch.isNull()) return;
  // Only the colour bits are kept and the alpha is set to opaque, so 0x123456 fills as 0xFF123456.
  swatch.fill(QColor::fromRgb(0xFF000000u | static_cast<QRgb>(m_iPickedColor & 0xFFFFFF)));
  m_pSwatch->setPixmap(QPixmap::fromImage(swatch));
}
