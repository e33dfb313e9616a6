// The white-balance group of the loading options dialog: the light sources,
// the temperature box and the colour-temperature strip. The chosen
// temperature is held in m_fWhiteBalanceKelvin and never stored in the
// settings file, so every start begins with "automatisch".

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "modules/raw/raw_development_window.h"
#include "engine/engine.h"

// ------------------------------------------------------------ strip label

float HDRWhiteBalanceLabel::kelvinAt(float x, float width) {
  // Linear from the left edge to the right. With the limits 1000 and 16500 shown beside the strip,
  // x = 205 on a width of 410 gives 0.5 * 15500 + 1000 = 8750. The width must not be 0, and an x
  // outside the strip gives a temperature outside the limits.
  return x / width * (HDRRAWDevelopmentWindow::kKelvinMax - HDRRAWDevelopmentWindow::kKelvinMin) +
         HDRRAWDevelopmentWindow::kKelvinMin;
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent *event) {
  QLabel::mousePressEvent(event);
  // The width test avoids a division by zero in kelvinAt. The mouse button is not looked at, so
  // any of them picks a temperature.
  if (width() > 0) emit valueSelected(kelvinAt(static_cast<float>(event->position().x()), static_cast<float>(width())));
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent *event) {
  QLabel::mouseMoveEvent(event);
  // During a drag Qt keeps sending moves after the pointer has left the label, so x can be
  // negative or beyond the width. The float overload of whiteBalanceSelected clamps such values.
  if (width() > 0) emit valueSelected(kelvinAt(static_cast<float>(event->position().x()), static_cast<float>(width())));
}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent *event) {
  // From the first focus on, the box can also take focus through the mouse wheel. The signal is
  // sent last, after the base class has handled the event.
  setFocusPolicy(Qt::WheelFocus);
  QAbstractSpinBox::focusInEvent(event);
  emit gotFocus();
}

// ------------------------------------------------------------- the group

void HDRRAWDevelopmentWindow::createWhiteBalanceItem(const QString &text, int kelvin) {
  // Giving the list as parent appends the item and makes the list its owner, so the count below
  // already includes it.
  auto *item = new QListWidgetItem(text, m_pWhiteBalanceListWidget);
  // whiteBalanceSelected(int) reads the temperature back from this role.
  item->setData(Qt::UserRole, kelvin);
  // The first row is the automatic one; its -1 is no temperature, so it gets no colour.
  if (m_pWhiteBalanceListWidget->count() > 1) {
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_CalcKelvinGains(static_cast<float>(kelvin), &r, &g, &b);
    // Gains of 0 to 1 become colour parts of 0 to 255, a gain of 0.5 giving 127. The alpha of 64
    // leaves about a quarter of the tint, which keeps the text readable.
    item->setBackground(QColor(static_cast<int>(255.0f * r), static_cast<int>(255.0f * g),
                               static_cast<int>(255.0f * b), 64));
  }
}

void HDRRAWDevelopmentWindow::buildWhiteBalanceGroup() {
  m_pWhiteBalanceGroupBox = new QGroupBox(tr("Weißabgleich"), this);
  m_pWhiteBalanceGroupBox->setObjectName(QStringLiteral("m_pWhiteBalanceGroupBox"));
  m_pWhiteBalanceGroupBox->setCheckable(true);
  m_pWhiteBalanceGroupBox->setFixedWidth(450);
  m_pWhiteBalanceGroupBox->setToolTip(QStringLiteral("<H4><p>") + tr("RAW WhiteBalance Groupbox") +
                                      QStringLiteral("</p></H4><p></p>"));
  auto *layout = new QVBoxLayout(m_pWhiteBalanceGroupBox);
  layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
  m_pWhiteBalanceListWidget->setObjectName(QStringLiteral("m_pWhiteBalanceListWidget"));
  m_pWhiteBalanceListWidget->setFixedHeight(250);
  m_pWhiteBalanceListWidget->setToolTip(QStringLiteral("<H4><p>") + tr("RAW WhiteBalance Listbox") +
                                        QStringLiteral("</p></H4><p></p>"));
  // The automatic entry has to be added first, since createWhiteBalanceItem leaves just the first
  // row untinted.
  createWhiteBalanceItem(tr("automatisch"), -1);
  createWhiteBalanceItem(tr("Kerzenschein"), 1500);
  createWhiteBalanceItem(tr("Glühbirne 60 Watt"), 2680);
  createWhiteBalanceItem(tr("Glühbirne 100 Watt"), 2800);
  createWhiteBalanceItem(tr("Glühbirne 200 Watt"), 3000);
  createWhiteBalanceItem(tr("Halogenlampe"), 3200);
  createWhiteBalanceItem(tr("Leuchtstofflampe"), 4000);
  createWhiteBalanceItem(tr("Morgen-/Abendsonne"), 5000);
  createWhiteBalanceItem(tr("Vor-/Nachmittagssonne"), 5500);
  createWhiteBalanceItem(tr("Mittagssonne"), 5700);
  createWhiteBalanceItem(tr("bedeckter Himmel"), 7000);
  createWhiteBalanceItem(tr("Nebel"), 8000);
  createWhiteBalanceItem(tr("Blauer Himmel (Schatten)"), 9000);
  createWhiteBalanceItem(tr("nördliches Himmelslicht"), 15000);
  // The current row while the temperature comes from the strip or the box.
  createWhiteBalanceItem(QStringLiteral("###invisible###"), 0);
  // kWhiteBalanceRows must match the number of items created above, 15 with the hidden one. The
  // hidden item has to stay last, because the handlers address it by this index; a new light
  // source goes before it and raises the constant.
  m_pWhiteBalanceListWidget->item(kWhiteBalanceRows - 1)->setHidden(true);
  layout->addWidget(m_pWhiteBalanceListWidget);

  auto *stripArea = new QWidget(m_pWhiteBalanceGroupBox);
  stripArea->setStyleSheet(QStringLiteral("background-color: transparent;"));
  stripArea->setFixedHeight(75);
  auto *grid = new QGridLayout(stripArea);
  grid->setContentsMargins(0, 0, 0, 0);
  // The labels carry their own numbers, here and for the maximum, so a change of kKelvinMin or
  // kKelvinMax has to be repeated in them.
  m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(1000), stripArea);
  m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_pWhiteBalanceCaptionLabel = new QLabel(tr("Farbtemperatur") + QStringLiteral(" "), stripArea);
  m_pWhiteBalanceCaptionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_pWhiteBalanceCaptionLabel->setMinimumWidth(100);
  m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(stripArea, static_cast<int>(kKelvinMin),
                                                      static_cast<int>(kKelvinMax));
  m_pWhiteBalanceSpinBox->setObjectName(QStringLiteral("m_pWhiteBalanceSpinBox"));
  m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
  m_pWhiteBalanceSpinBox->setFixedWidth(MP_UI_GetScreenWidth() >= 3840 ? 70 : 50);
  m_pWhiteBalanceSpinBox->setToolTip(QStringLiteral("<H4><p>") + tr("RAW WhiteBalance Temperatur Slider") +
                                     QStringLiteral("</p></H4><p></p>"));
  m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
  m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(16500), stripArea);
  m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(stripArea);
  m_pWhiteBalanceLabel->setObjectName(QStringLiteral("m_pWhiteBalanceLabel"));
  // The strip is 410 pixels wide, 40 less than the fixed width of the group.
  m_pWhiteBalanceLabel->setFixedSize(450 - 40, 30);
  // The strip is drawn only 100 pixels wide, so the label has to stretch the picture to its own
  // size.
  m_pWhiteBalanceLabel->setScaledContents(true);
  m_pWhiteBalanceLabel->setStyleSheet(
      QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
  grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0);
  grid->addWidget(m_pWhiteBalanceCaptionLabel, 0, 1);
  grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2);
  grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3);
  grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4);
  layout->addWidget(stripArea);
}

void HDRRAWDevelopmentWindow::updateWhiteBalanceStrip(float kelvin) {
  constexpr int kWidth = 100;
  constexpr int kHeight = 30;
  // Relative place of the marker: with limits of 1000 and 16500, 5000 gives 4000 / 15500, about
  // 0.26. The automatic entry's -1 gives a slightly negative position.
  const float position = (kelvin - kKelvinMin) / (kKelvinMax - kKelvinMin);
  QImage image(kWidth, kHeight, QImage::Format_ARGB32);
  // The member takes the value the drawing call returns, not the argument, so callers read the
  // member after this step. ARGB32 has 4 bytes per pixel, which turns the line length in bytes
  // into a stride in pixels.
  m_fWhiteBalanceKelvin = MP_UI_DrawKelvinStrip(reinterpret_cast<uint32_t *>(image.bits()), kWidth, kHeight,
                                              image.bytesPerLine() / 4, kKelvinMin, kKelvinMax, position);
  m_pWhiteBalanceLabel->setPixmap(QPixmap::fromImage(image));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row) {
  // Leaves out -1 (no current row) and the hidden last row. The other two handlers select that
  // row, and without this test its 0 would replace the temperature they have just set.
  if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1) return;
  const float kelvin = m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat();
  updateWhiteBalanceStrip(kelvin);
  m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fWhiteBalanceKelvin));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(float kelvin) {
  // std::clamp would hand a NaN through, so it is replaced by the minimum first.
  updateWhiteBalanceStrip(std::isnan(kelvin) ? kKelvinMin : std::clamp(kelvin, kKelvinMin, kKelvinMax));
  // Moves the selection off any named light source, since the temperature now comes from the
  // strip.
  m_pWhiteBalanceListWidget->setCurrentRow(kWhiteBalanceRows - 1);
  m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fWhiteBalanceKelvin));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated() {
  // The box is the source here and is not written back, so a number being typed is not disturbed.
  updateWhiteBalanceStrip(static_cast<float>(m_pWhiteBalanceSpinBox->value()));
  m_pWhiteBalanceListWidget->setCurrentRow(kWhiteBalanceRows - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged() {}
