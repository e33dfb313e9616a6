/*
 * Keeps two tables of 256 floats, defaults and current values, and binds a few spin boxes to slots
 * of the current one. Default setters for points and colours leave the current table alone until
 * refreshControls() copies it over, while setCurveCategory() copies at once. A user edit writes
 * its slot and then emits valueUpdated(); values set from code reach the boxes through
 * showValues() without a signal.
 */
#include "gui/panels/position_picker_standin.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QColor>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

HDRPositionPicker::HDRPositionPicker(int kind, const QString &caption, QWidget *parent, int flags)
    : QGroupBox(caption, parent), m_iKind(kind) {
  // Runs before the boxes exist, so buildControls() fills them from the finished curve.
  if (kind == eCurve) setCurveCategory(static_cast<unsigned>(flags), 0);
  buildControls();
}

void HDRPositionPicker::buildControls() {
  struct SField {
    const char *label;
    int index;
  };
  QList<SField> fields;
  switch (m_iKind) {
    case ePosition: fields = {{"x", 0}, {"y", 1}}; break;
    case eLine: fields = {{"x1", 0}, {"y1", 1}, {"x2", 2}, {"y2", 3}}; break;
    case eColor: fields = {{"R", 2}, {"G", 3}, {"B", 4}}; break;
    case eCurve:
      // Odd slots are the heights; the x values between them get no box.
      fields = {{"1", 1}, {"2", 3}, {"3", 5}, {"4", 7}, {"5", 9}, {"6", 11}};
      break;
    default: break;
  }
  if (fields.isEmpty()) return;
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(6, 4, 6, 4);
  int column = 0;
  for (const SField &field : fields) {
    auto *box = new QDoubleSpinBox(this);
    box->setRange(0.0, 1.0);
    box->setDecimals(3);
    box->setSingleStep(0.01);
    // Typing a number reports once, when the entry is finished, not at each digit.
    box->setKeyboardTracking(false);
    // Three fields per row pair, label above box: the fifth field (column 4) lands in rows 2 and
    // 3, grid column 1.
    grid->addWidget(new QLabel(QString::fromLatin1(field.label), this), column / 3 * 2, column % 3);
    grid->addWidget(box, column / 3 * 2 + 1, column % 3);
    const int index = field.index;
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, index](double value) {
      m_Current[index] = static_cast<float>(value);
      emit valueUpdated();
    });
    m_Editors.append({box, index});
    ++column;
  }
  showValues();
}

void HDRPositionPicker::showValues() {
  for (const SEditor &editor : m_Editors) {
    // A box clamps to 0..1 and rounds to three decimals; unblocked, setValue() would write that
    // altered number back into m_Current and emit valueUpdated().
    const QSignalBlocker block(editor.box);
    editor.box->setValue(m_Current[editor.index]);
  }
}

void HDRPositionPicker::setDefaultPosition(float x, float y, int n) {
  // Valid points are 0..127, as 2 * 127 + 1 = 255 is the last slot.
  if (n < 0 || 2 * n + 1 >= kValues) return;
  m_Default[2 * n] = x;
  m_Default[2 * n + 1] = y;
}

void HDRPositionPicker::setCurveCategory(unsigned category, unsigned preset) {
  m_uCurveCategory = category;
  m_uCurvePreset = preset;
  for (int point = 0; point < 6; ++point) {
    // Point 2 becomes (0.4, 0.4) in category 0 and (0.4, 1) in others.
    const float x = point * 0.2f;
    m_Default[2 * point] = x;
    m_Default[2 * point + 1] = category == 0 ? x : 1.0f;
  }
  m_Current = m_Default;
  showValues();
}

void HDRPositionPicker::setDefaultColor(float r, float g, float b) {
  const int red = std::clamp(static_cast<int>(r * 255.0f), 0, 255);
  const int green = std::clamp(static_cast<int>(g * 255.0f), 0, 255);
  const int blue = std::clamp(static_cast<int>(b * 255.0f), 0, 255);
  // Colour-wheel position: hue as the angle, saturation as the distance from
  // the centre.
  const QColor colour(red, green, blue);
  // Qt gives hue -1 for greys; their saturation of 0 puts them at the centre (0.5, 0.5), while
  // pure red lands at (1, 0.5).
  const float hue = colour.hsvHueF() < 0 ? 0.0f : static_cast<float>(colour.hsvHueF());
  const float saturation = static_cast<float>(colour.hsvSaturationF());
  const float angle = hue * 6.2831853f;
  m_Default[0] = 0.5f + 0.5f * saturation * std::cos(angle);
  m_Default[1] = 0.5f + 0.5f * saturation * std::sin(angle);
  m_Default[2] = red / 255.0f;
  m_Default[3] = green / 255.0f;
  m_Default[4] = blue / 255.0f;
}

void HDRPositionPicker::refreshControls(bool) {
  m_Current = m_Default;
  showValues();
}

// The buffer must hold all 256 floats.
void HDRPositionPicker::copyDefaultCurve(float *buffer) const { std::copy(m_Default.begin(), m_Default.end(), buffer); }

void HDRPositionPicker::copyCurrentValues(float *buffer) const { std::copy(m_Current.begin(), m_Current.end(), buffer); }

void HDRPositionPicker::setPosition(float x, float y, int n) {
  if (n < 0 || 2 * n + 1 >= kValues) return;
  m_Current[2 * n] = x;
  m_Current[2 * n + 1] = y;
}

void HDRPositionPicker::getPosition(float &x, float &y, int n) const {
  x = y = 0.0f;
  if (n < 0 || 2 * n + 1 >= kValues) return;
  x = m_Current[2 * n];
  y = m_Current[2 * n + 1];
}

void HDRPositionPicker::getQuad(int n, float *values) const {
  // Sets 0..31 fit, since 8 * 31 + 7 = 255.
  for (int i = 0; i < 8; ++i) values[i] = n >= 0 && 8 * n + 7 < kValues ? m_Current[8 * n + i] : 0.0f;
}

void HDRPositionPicker::setQuad(int n, const float *values) {
  if (n < 0 || 8 * n + 7 >= kValues) return;
  for (int i = 0; i < 8; ++i) m_Current[8 * n + i] = values[i];
}

void HDRPositionPicker::setColor(float r, float g, float b) {
  // The wheel position in slots 0 and 1 stays unchanged.
  m_Current[2] = r;
  m_Current[3] = g;
  m_Current[4] = b;
}
