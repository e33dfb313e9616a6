// The position picker (position_picker.h): widgets, points, mouse and spin
// box editing, the preview and picks on the central image view.

#include "gui/panels/assistants/position_picker.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/settings.h"
#include "engine/display/color_wheel.h"
#include "engine/display/position_picker.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/combo_box.h"
#include "kit/cursors.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/spin_boxes.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"

// Holds a set of points as fractions of width and height and lets the user edit them by dragging
// on a preview, typing in spin boxes or clicking in the main image view. Edits by position pass
// through constrainPoint, setPosition and updatePreview in that order, because the constraint
// compares with the old stored point; colours given as numbers go through setColorRGB instead. In
// the colour kind point 0 is the place on the wheel, while points 1 and 2 carry red, green and
// blue. The mode below is shared by all pickers and is -1 while no pick runs.
int g_PositionPickerMode = -1;

namespace {

constexpr unsigned short kBackground = 11776;
// Setting a style sheet replaces the one before it, so setKind joins this text with the coloured
// border into one sheet for the colour boxes.
const char kHideArrows[] =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

bool veryLargeScreen() { return GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE; }

// std::clamp hands a NaN straight through, and turning that into an integer later would be
// undefined, so the finite test comes first. Infinities also give 0, not 1.
float clampUnit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

QString toolTipText(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

// ---------------------------------------------------------------------------
// Preview label

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget *parent) : QLabel(parent) {}

// During a drag Qt keeps sending positions after the cursor has left the label, so they can be
// negative or beyond its size; these are held to the edge. At width 313, x = -10 gives 0 and x =
// 400 gives 1.
void HDRPositionPickerLabel::fractions(const QPointF &position, float *x, float *y) const {
  *x = width() > 0 ? clampUnit(static_cast<float>(position.x() / width())) : 0.0f;
  *y = height() > 0 ? clampUnit(static_cast<float>(position.y() / height())) : 0.0f;
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent *event) {
  QLabel::mousePressEvent(event);
  float x, y;
  fractions(event->position(), &x, &y);
  emit mousePress(x, y);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent *event) {
  QLabel::mouseReleaseEvent(event);
  float x, y;
  fractions(event->position(), &x, &y);
  emit mouseRelease(x, y);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent *event) {
  QLabel::mouseMoveEvent(event);
  float x, y;
  fractions(event->position(), &x, &y);
  // For move events button() is always NoButton, so the held state has to come from buttons(). A
  // move with only another button held counts as hovering.
  if (event->buttons() & Qt::LeftButton)
    emit mouseDrag(x, y);
  else
    emit mouseMove(x, y);
}

// ---------------------------------------------------------------------------
// Construction and kinds

HDRPositionPicker::HDRPositionPicker(int kind, const QString &caption, QWidget *parent, int curveCategory)
    : QWidget(parent) {
  const bool large = veryLargeScreen();
  auto *outer = new QVBoxLayout(this);
  outer->setSpacing(0);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The owner may fix the picker's width (the operator pages do); the
  // layout follows it instead of forcing its own size.
  auto *top = new QHBoxLayout();
  top->setSpacing(0);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSizeConstraint(QLayout::SetFixedSize);
  outer->addLayout(top);

  // The geometry kind gets neither caption nor preview, which is why updatePreview, adaptToImage
  // and mouseMove test m_pPreview before using it.
  if (kind != ePickerGeometry) {
    m_pCaption = new QLabel(caption, this);
    m_pCaption->setStyleSheet(large ? QStringLiteral("font-size: 18px;") : QStringLiteral("font-size: 14px;"));
    top->addWidget(m_pCaption, 1, Qt::AlignLeft | Qt::AlignVCenter);
  }
  m_pStack = new QStackedWidget(this);
  m_pStack->setMaximumWidth(large ? 220 : 120);
  top->addWidget(m_pStack, 2);
  auto *page = new QWidget(m_pStack);
  auto *pageLayout = new QHBoxLayout(page);
  pageLayout->setSpacing(0);
  pageLayout->setContentsMargins(2, 2, 2, 2);
  pageLayout->setAlignment(Qt::AlignRight);
  // Being added first makes this page index 0, which setKind selects for the position and colour
  // kinds and showEvent styles.
  m_pStack->addWidget(page);

  const int buttonSide = large ? 30 : 22;
  // Both buttons start hidden and setKind shows the one that fits the kind. The line and triangle
  // kinds own them too, but their whole stack is hidden.
  if (kind != ePickerSpline && kind != ePickerGeometry) {
    m_pPipetteButton = new GUI::CPushButton(page);
    m_pPipetteButton->setIcon(QIcon::fromTheme(QStringLiteral("Pipette"), QIcon()));
    m_pPipetteButton->setToolTip(toolTipText(tr("Pipette")));
    m_pPipetteButton->setCheckable(true);
    m_pPipetteButton->hide();
    m_pPipetteButton->setFixedSize(buttonSide, buttonSide);
    pageLayout->addWidget(m_pPipetteButton);
    // clicked comes from user clicks and not from setChecked, so OnGlobalStateEnd can uncheck the
    // button without running this slot. The slot sees the state after the toggle.
    connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);

    m_pPositionButton = new GUI::CPushButton(page);
    m_pPositionButton->setIcon(QIcon::fromTheme(QStringLiteral("PositionPicker"), QIcon()));
    m_pPositionButton->setToolTip(toolTipText(tr("tooltip Position Picker Position Pick Button")));
    m_pPositionButton->setCheckable(true);
    m_pPositionButton->hide();
    m_pPositionButton->setFixedSize(buttonSide, buttonSide);
    pageLayout->addWidget(m_pPositionButton);
    connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
  }
  if (kind == ePickerPosition || kind == ePickerColor) {
    for (int i = 0; i < 3; ++i) {
      m_pCoordinateLabels[i] = new QLabel(QStringLiteral("#:"), page);
      m_pCoordinateLabels[i]->setFixedWidth(20);
      m_pCoordinateLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      pageLayout->addWidget(m_pCoordinateLabels[i]);
      auto *box = new GUI::CSpinBox(page);
      box->setFixedWidth(large ? 50 : 40);
      box->setButtonSymbols(QAbstractSpinBox::NoButtons);
      // This range suits colour components; for the position kind adaptToImage later raises the
      // maxima to the image size.
      box->setRange(0, 255);
      box->setContextMenuPolicy(Qt::NoContextMenu);
      // Without keyboard tracking the value is reported when typing is finished, so entering 120
      // does not first move the point to 1 and then to 12.
      box->setKeyboardTracking(false);
      pageLayout->addWidget(box);
      // valueChanged also fires when code sets the value, so every setValue in setPosition and
      // setColorRGB runs under a signal blocker.
      connect(box, &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
      m_pSpinBoxes[i] = box;
    }
  }

  if (kind != ePickerGeometry) {
    m_pPreview = new HDRPositionPickerLabel(this);
    // Moves without a button arrive only with tracking on. The line, triangle and spline kinds
    // depend on them: mousePress does nothing there, so hovering is what selects the point to
    // drag.
    m_pPreview->setMouseTracking(true);
    m_pPreview->setScaledContents(false);
    const int side = previewSide();
    m_pPreview->setFixedSize(side, side);
    outer->addWidget(m_pPreview);
    connect(m_pPreview, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
    connect(m_pPreview, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
    connect(m_pPreview, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
    connect(m_pPreview, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
  }
  // Has to come before setKind, which turns to page 1 only if the stack already has a second page.
  if (kind == ePickerSpline) buildCurveControls(outer, curveCategory);

  setKind(kind);
  m_bAdjusted = false;
}

// The mode is shared, so it alone does not tell whose pick is running. A checked button on this
// picker does, and keeps its destruction from ending another picker's pick.
HDRPositionPicker::~HDRPositionPicker() {
  // A pick that is still running must not reach a destroyed receiver.
  if (g_PositionPickerMode >= 0 && ((m_pPipetteButton != nullptr && m_pPipetteButton->isChecked()) ||
                                    (m_pPositionButton != nullptr && m_pPositionButton->isChecked()))) {
    CGlobalState::Release();
    g_PositionPickerMode = -1;
    // Takes back the override cursor pushed in OnGlobalStateBegin; Qt stacks these, so each push
    // needs one restore.
    QGuiApplication::restoreOverrideCursor();
  }
}

// Gives 483, 383 or 313 pixels for very large, large and other screens. It is the full width of
// the preview and the upper limit of its height.
int HDRPositionPicker::previewSide() const {
  const GUI::EScreenClass screen = GUI::CurrentScreenClass();
  const int s = screen == GUI::eSC_VERY_LARGE ? 250 : screen == GUI::eSC_LARGE ? 150 : 80;
  return s + 233;
}

// Shows, hides and styles what the constructor built but creates nothing, so widgets missing for
// the given kind stay missing. The null tests cover that case.
void HDRPositionPicker::setKind(int kind) {
  const bool large = veryLargeScreen();
  const QString labelSheet = large ? QStringLiteral("font-size: 14px;") : QStringLiteral("font-size: 11px;");
  switch (kind) {
    case ePickerPosition:
      for (int i = 0; i < 3; ++i) {
        if (m_pSpinBoxes[i] == nullptr) continue;
        m_pSpinBoxes[i]->setStyleSheet(QString::fromLatin1(kHideArrows));
        m_pCoordinateLabels[i]->setStyleSheet(labelSheet);
      }
      m_pStack->setCurrentIndex(0);
      // Labels and boxes are created together in one loop, so testing the first label answers for
      // all six widgets.
      if (m_pCoordinateLabels[0] != nullptr) {
        m_pCoordinateLabels[0]->setText(QStringLiteral(" X:"));
        m_pCoordinateLabels[1]->setText(QStringLiteral(" Y:"));
        m_pCoordinateLabels[2]->hide();
        m_pSpinBoxes[2]->hide();
      }
      // Shown before the width is measured below, since a layout leaves hidden widgets out of its
      // size hint.
      if (m_pPositionButton != nullptr) m_pPositionButton->show();
      // Room for the button and both coordinates of a large image.
      m_pStack->setMaximumWidth(std::max(m_pStack->maximumWidth(), m_pStack->widget(0)->sizeHint().width()));
      break;
    case ePickerLine:
    case ePickerTriangle:
    case ePickerGeometry: m_pStack->hide(); break;
    case ePickerSpline:
      if (m_pStack->count() > 1) m_pStack->setCurrentIndex(1);
      break;
    case ePickerColor: {
      m_pStack->setCurrentIndex(0);
      m_pStack->widget(0)->setMinimumWidth(180);
      // Room for the page: the pipette and all three components stay visible.
      m_pStack->setMaximumWidth(std::max(m_pStack->maximumWidth(), 180));
      m_pStack->setMaximumWidth(std::max(m_pStack->maximumWidth(), m_pStack->widget(0)->sizeHint().width()));
      if (m_pPipetteButton != nullptr) m_pPipetteButton->show();
      if (m_pCoordinateLabels[0] != nullptr) {
        // One blank label stays as a spacer; the border colours tell the three boxes apart in
        // place of letters.
        m_pCoordinateLabels[0]->setText(QStringLiteral(" "));
        m_pCoordinateLabels[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        m_pCoordinateLabels[1]->hide();
        m_pCoordinateLabels[2]->hide();
        const char *colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
          m_pSpinBoxes[i]->setStyleSheet(
              QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                  .arg(QLatin1String(colours[i])) +
              QString::fromLatin1(kHideArrows));
      }
      break;
    }
    default: break;
  }
  m_iKind = kind;
}

void HDRPositionPicker::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (m_pStack != nullptr && m_pStack->widget(0) != nullptr)
    m_pStack->widget(0)->setStyleSheet(GUI::ResolveStyle(QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }")));
  // Only the first show fits the picker to its contents; later shows keep whatever size it has by
  // then.
  if (!m_bAdjusted) {
    m_bAdjusted = true;
    adjustSize();
  }
  // Qt has already marked the widget visible when this event arrives, so the postponed drawing now
  // passes the visibility test in updatePreview.
  if (m_bPreviewStale) updatePreview();
}

// ---------------------------------------------------------------------------
// Points

void HDRPositionPicker::setDefaultPosition(float x, float y, unsigned n) {
  // Changes only the stored default. The points in use follow when refreshControls copies them
  // over.
  if (n >= static_cast<unsigned>(kPoints)) return;
  m_DefaultPoints[n][0] = x;
  m_DefaultPoints[n][1] = y;
}

void HDRPositionPicker::setDefaultColor(float r, float g, float b) {
  setDefaultColorRGB(static_cast<int>(clampUnit(r) * 255.0f), static_cast<int>(clampUnit(g) * 255.0f),
                     static_cast<int>(clampUnit(b) * 255.0f));
}

// Does nothing unless the kind is already ePickerColor, so the kind must be set first. Stores the
// wheel position in point 0, red and green in point 1 and blue as the x of point 2; the y of point
// 2 is left alone.
void HDRPositionPicker::setDefaultColorRGB(int r, int g, int b) {
  if (m_iKind != ePickerColor) return;
  r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
  MP_UI_FindColorWheelPosition(r / 255.0f, g / 255.0f, b / 255.0f, &m_DefaultPoints[0][0], &m_DefaultPoints[0][1]);
  m_DefaultPoints[1][0] = r / 255.0f;
  m_DefaultPoints[1][1] = g / 255.0f;
  m_DefaultPoints[2][0] = b / 255.0f;
}

// In the colour kind n is ignored and x, y is a place on the wheel from which the components are
// derived. Otherwise it stores the point as given, without constraint, redraw or signal; callers
// see to those.
void HDRPositionPicker::setPosition(float x, float y, unsigned n) {
  if (m_iKind == ePickerColor) {
    float r = 0, g = 0, b = 0;
    MP_UI_ColorWheelToRGB(x, y, &r, &g, &b);
    m_Points[0][0] = x;
    m_Points[0][1] = y;
    // Components are cut to whole steps before being stored, so the points agree exactly with the
    // boxes: 0.5 becomes 127 and is stored as 127/255, about 0.498.
    const int red = static_cast<int>(clampUnit(r) * 255.0f);
    const int green = static_cast<int>(clampUnit(g) * 255.0f);
    const int blue = static_cast<int>(clampUnit(b) * 255.0f);
    m_Points[1][0] = red / 255.0f;
    m_Points[1][1] = green / 255.0f;
    m_Points[2][0] = blue / 255.0f;
    const int values[3] = {red, green, blue};
    for (int i = 0; i < 3; ++i) {
      if (m_pSpinBoxes[i] == nullptr) continue;
      // Unblocked, the first setValue would run spinboxEditingFinished while the other boxes still
      // hold the old colour, and that mix would be written back as the new one.
      const QSignalBlocker block(m_pSpinBoxes[i]);
      m_pSpinBoxes[i]->setValue(values[i]);
    }
    return;
  }
  if (n >= static_cast<unsigned>(kPoints)) return;
  m_Points[n][0] = x;
  m_Points[n][1] = y;
  if (m_iKind == ePickerPosition && n == 0 && m_pSpinBoxes[0] != nullptr) {
    for (int i = 0; i < 2; ++i) {
      const QSignalBlocker block(m_pSpinBoxes[i]);
      // The added 1 makes this the inverse of value / maximum in spinboxEditingFinished despite
      // truncation. With maximum 4000, a typed 3 is stored as 0.00075 and comes back as 3.00075,
      // so 3, where a plain product could round to just below 3. For x = 1 the result 4001 is held
      // to 4000 by the box.
      const float value = (static_cast<float>(m_pSpinBoxes[i]->maximum()) + 1.0f) * (i == 0 ? x : y);
      // Converting a float outside the int range is undefined, so the value is bounded first; the
      // box then applies its own range.
      m_pSpinBoxes[i]->setValue(std::isfinite(value) ? static_cast<int>(std::clamp(value, -1.0f, 1.0e9f)) : 0);
    }
  }
}

void HDRPositionPicker::getPosition(float *x, float *y, unsigned n) const {
  // A bad index leaves the targets unwritten, so callers should give them a value beforehand.
  if (n >= static_cast<unsigned>(kPoints)) return;
  if (x != nullptr) *x = m_Points[n][0];
  if (y != nullptr) *y = m_Points[n][1];
}

void HDRPositionPicker::setColor(float r, float g, float b) {
  setColorRGB(static_cast<int>(clampUnit(r) * 255.0f), static_cast<int>(clampUnit(g) * 255.0f),
              static_cast<int>(clampUnit(b) * 255.0f));
}

// Works the opposite way to setPosition: the given components are kept exactly and the wheel
// position is looked up from them. It neither redraws nor emits valueUpdated.
void HDRPositionPicker::setColorRGB(int r, int g, int b) {
  if (m_iKind != ePickerColor) return;
  r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
  MP_UI_FindColorWheelPosition(r / 255.0f, g / 255.0f, b / 255.0f, &m_Points[0][0], &m_Points[0][1]);
  m_Points[1][0] = r / 255.0f;
  m_Points[1][1] = g / 255.0f;
  m_Points[2][0] = b / 255.0f;
  const int values[3] = {r, g, b};
  for (int i = 0; i < 3; ++i) {
    if (m_pSpinBoxes[i] == nullptr) continue;
    const QSignalBlocker block(m_pSpinBoxes[i]);
    m_pSpinBoxes[i]->setValue(values[i]);
  }
}

void HDRPositionPicker::getQuad(float *x1, float *y1, float *x2, float *y2, float *x3, float *y3, float *x4,
                                float *y4, unsigned n) const {
  // The whole-number division leaves out points at the end that do not fill a group of four.
  if (n >= static_cast<unsigned>(kPoints / 4)) return;
  // Order matters here: in the loop i / 2 picks the corner and i % 2 picks x or y. For n = 1 and i
  // = 5 that is point 6, y, which goes to y3.
  float *const places[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
  for (int i = 0; i < 8; ++i)
    if (places[i] != nullptr) *places[i] = m_Points[4 * n + i / 2][i % 2];
}

void HDRPositionPicker::setQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                unsigned n) {
  if (n >= static_cast<unsigned>(kPoints / 4)) return;
  setPosition(x1, y1, 4 * n);
  setPosition(x2, y2, 4 * n + 1);
  setPosition(x3, y3, 4 * n + 2);
  setPosition(x4, y4, 4 * n + 3);
}

// The target needs room for kValues floats, laid out as x, y pairs in point order.
void HDRPositionPicker::copyPoints(float *target) const {
  if (target != nullptr) std::copy(&m_Points[0][0], &m_Points[0][0] + kValues, target);
}

void HDRPositionPicker::copyDefaultCurve(float *target) const {
  if (target != nullptr) std::copy(&m_DefaultPoints[0][0], &m_DefaultPoints[0][0] + kValues, target);
}

// Puts the points back to their defaults, or for a spline to the current preset. No valueUpdated
// is emitted.
void HDRPositionPicker::refreshControls(bool redraw) {
  switch (m_iKind) {
    case ePickerPosition: setPosition(m_DefaultPoints[0][0], m_DefaultPoints[0][1], 0); break;
    case ePickerLine:
    case ePickerTriangle:
      // The number of the kind serves as the last point index, so ePickerLine must stay 1 and
      // ePickerTriangle 2 to match the two and three points in constrainPoint.
      for (int n = 0; n <= m_iKind; ++n) setPosition(m_DefaultPoints[n][0], m_DefaultPoints[n][1], n);
      break;
    case ePickerSpline: setCurvePreset(m_iCurveCategory, m_iPresetIndex); break;
    // Only the wheel position is taken from the defaults; setPosition derives the components from
    // it anew.
    case ePickerColor: setPosition(m_DefaultPoints[0][0], m_DefaultPoints[0][1], 0); break;
    case ePickerGeometry:
      for (int n = 0; n < kPoints; ++n) setPosition(m_DefaultPoints[n][0], m_DefaultPoints[n][1], n);
      break;
    default: break;
  }
  if (redraw) updatePreview();
}

void HDRPositionPicker::setCoordinatesVisible(bool visible) {
  if (m_iKind != ePickerPosition && m_iKind != ePickerColor) return;
  for (int i = 0; i < 3; ++i) {
    if (m_pSpinBoxes[i] == nullptr) continue;
    // The position kind never shows its third pair; the colour kind shows one label.
    const bool pairUsed = m_iKind == ePickerColor || i < 2;
    m_pSpinBoxes[i]->setVisible(visible && pairUsed);
    m_pCoordinateLabels[i]->setVisible(visible && pairUsed && (m_iKind == ePickerPosition || i == 0));
  }
}

void HDRPositionPicker::adaptToImage() {
  const CExposureSeries *series = g_pExposureSeries;
  if (series == nullptr || series->Width <= 0 || series->Height <= 0) return;
  if (m_iKind == ePickerPosition && m_pSpinBoxes[0] != nullptr) {
    m_pSpinBoxes[0]->setMaximum(series->Width);
    m_pSpinBoxes[1]->setMaximum(series->Height);
    // Values shown before the image was known were held to the old range.
    setPosition(m_Points[0][0], m_Points[0][1], 0);
  }
  if (m_pPreview != nullptr) {
    const float side = static_cast<float>(previewSide());
    // Follows the image's proportions, but between three quarters of the width and a square. With
    // side 313, a 6000 x 4000 image gives 208.7, raised to 234.75 and cut to 234, while a 4000 x
    // 6000 image is held to 313.
    const float height = std::clamp(static_cast<float>(series->Height) / static_cast<float>(series->Width) * side,
                                    0.75f * side, side);
    m_pPreview->setFixedHeight(static_cast<int>(height));
  }
}

void HDRPositionPicker::updatePreview() {
  if (m_pPreview == nullptr) return;
  // Most pickers sit on operator pages that are not shown: they draw when
  // they are.
  if (!isVisible()) {
    m_bPreviewStale = true;
    return;
  }
  m_bPreviewStale = false;
  const int w = m_pPreview->width(), h = m_pPreview->height();
  if (w <= 0 || h <= 0) return;
  const unsigned short *source = nullptr;
  int sourceWidth = 0, sourceHeight = 0;
  const CExposureSeries *series = g_pExposureSeries;
  // Relies on the picture kinds being numbered without a gap from ePickerPosition to
  // ePickerSpline. For other kinds, or without a preview image, source stays null and the drawing
  // call is told so by two flags.
  if (m_iKind >= ePickerPosition && m_iKind <= ePickerSpline && series != nullptr && series->ImagePrev != nullptr &&
      series->WidthPrev > 0 && series->HeightPrev > 0) {
    source = series->ImagePrev;
    sourceWidth = series->WidthPrev;
    sourceHeight = series->HeightPrev;
  }
  QImage image(w, h, QImage::Format_ARGB32);
  if (image.isNull()) return;
  std::vector<unsigned int> pixels(static_cast<size_t>(w) * h, 0u);
  MP_UI_DrawPositionPickerImage(sourceWidth, sourceHeight, source, w, h, pixels.data(), &m_Points[0][0], kBackground,
                                kBackground, kBackground, source == nullptr, source != nullptr,
                                m_iKind == ePickerPosition, m_iKind == ePickerLine, m_iKind == ePickerTriangle,
                                m_iKind == ePickerSpline, m_iKind == ePickerColor, m_iPositionType, m_iCurveColor,
                                m_iCurveCategory == 0);
  // Copied row by row through scanLine, so the packed buffer does not depend on how the image pads
  // its rows.
  for (int y = 0; y < h; ++y)
    std::copy(pixels.begin() + static_cast<size_t>(y) * w, pixels.begin() + static_cast<size_t>(y + 1) * w,
              reinterpret_cast<unsigned int *>(image.scanLine(y)));
  m_pPreview->setPixmap(QPixmap::fromImage(image));
}

// ---------------------------------------------------------------------------
// Editing

void HDRPositionPicker::constrainPoint(float &x, float &y, unsigned n) const {
  // Corrects x and y in place. m_Points[n] must still hold the old position, since refused moves
  // fall back to it.
  if (n >= static_cast<unsigned>(kPoints)) return;
  auto tooClose = [&](unsigned other) {
    const float dx = x - m_Points[other][0], dy = y - m_Points[other][1];
    return std::sqrt(dx * dx + dy * dy) <= kMinimumGap;
  };
  switch (m_iKind) {
    case ePickerColor: {
      const float dx = x - 0.5f, dy = y - 0.5f;
      const float r = std::sqrt(dx * dx + dy * dy);
      // The wheel has radius 0.5 around (0.5, 0.5), and points outside are drawn back along their
      // ray to the rim: (1, 1) has r = 0.707 and becomes about (0.854, 0.854). The condition also
      // rules out a division by zero.
      if (r > 0.5f) x = 0.5f + 0.5f * dx / r, y = 0.5f + 0.5f * dy / r;
      break;
    }
    case ePickerLine:
    case ePickerTriangle: {
      const unsigned count = m_iKind == ePickerLine ? 2 : 3;
      if (n >= count) break;
      for (unsigned other = 0; other < count; ++other) {
        // A move that would end too near another point is refused as a whole, so the point stays
        // where it was instead of sliding along.
        if (other != n && tooClose(other)) {
          x = m_Points[n][0], y = m_Points[n][1];
          break;
        }
      }
      break;
    }
    case ePickerSpline:
      if (n >= static_cast<unsigned>(kCurvePoints)) break;
      // Curve points must keep their order in x with a gap between neighbours. Only x falls back
      // to its old value, so a point pushed against its neighbour can still move up and down.
      if (n > 0 && x < m_Points[n - 1][0] + kMinimumGap) x = m_Points[n][0];
      if (n < 5 && x > m_Points[n + 1][0] - kMinimumGap) x = m_Points[n][0];
      // Done after the neighbour tests so that it wins: the end points stay at x = 0 and x = 1 and
      // move only in y.
      if (n == 0) x = 0.0f;
      if (n == 5) x = 1.0f;
      break;
    default: break;
  }
}

// Emits nothing; the callers send valueUpdated themselves.
void HDRPositionPicker::movePoint(float x, float y, unsigned n) {
  constrainPoint(x, y, n);
  setPosition(x, y, n);
  updatePreview();
}

int HDRPositionPicker::hoverLimit() const {
  switch (m_iKind) {
    case ePickerLine: return 1;
    case ePickerTriangle: return 2;
    case ePickerSpline: return 5;
    case ePickerGeometry: return kPoints - 1;
    // Position and colour have one point to grab. In the colour kind points 1 and 2 are colour
    // components, so they must not be hit by the mouse.
    default: return 0;
  }
}

void HDRPositionPicker::mouseMove(float x, float y) {
  m_iHoveredPoint = -1;
  if (m_pPreview == nullptr || m_pPreview->width() <= 0 || m_pPreview->height() <= 0) return;
  // The reach is in pixels and converted per axis, so it stays square on screen when the label is
  // not. A marker size of 5 gives 10 pixels, about 0.032 of a width of 313.
  const float t = 2.0f * static_cast<float>(MP_UI_GetPickerMarkerSize());
  const float dx = t / static_cast<float>(m_pPreview->width());
  const float dy = t / static_cast<float>(m_pPreview->height());
  for (int n = 0; n <= hoverLimit(); ++n) {
    const float px = m_Points[n][0];
    // Curve values grow upwards while label positions grow downwards, so y is mirrored here and
    // again in mouseDrag. Where points overlap, the lowest index wins.
    const float py = m_iKind == ePickerSpline ? 1.0f - m_Points[n][1] : m_Points[n][1];
    if (px - dx < x && x < px + dx && py - dy < y && y < py + dy) {
      m_iHoveredPoint = n;
      return;
    }
  }
}

void HDRPositionPicker::mousePress(float x, float y) {
  // These kinds let the point jump to the click. The others keep the point found by hovering, so a
  // press beside their points changes nothing.
  if (m_iKind != ePickerPosition && m_iKind != ePickerColor) return;
  constrainPoint(x, y, 0);
  setPosition(x, y, 0);
  updatePreview();
  // Marks the moved point as held, which lets the drag continue and makes the release report the
  // change.
  mouseMove(x, y);
  if (m_iKind == ePickerColor) m_iHoveredPoint = 0;
}

void HDRPositionPicker::mouseDrag(float x, float y) {
  if (m_iHoveredPoint < 0) return;
  const unsigned n = static_cast<unsigned>(m_iHoveredPoint);
  // Turned into curve direction before the comparison and the constraint, since both work on
  // stored values.
  if (m_iKind == ePickerSpline) y = 1.0f - y;
  const float beforeX = m_Points[n][0], beforeY = m_Points[n][1];
  constrainPoint(x, y, n);
  setPosition(x, y, n);
  updatePreview();
  // Once a drag really changes the curve it no longer matches the chosen preset, so the list goes
  // to entry 0. A drag refused by constrainPoint leaves the choice alone.
  if (m_iKind == ePickerSpline && (x != beforeX || y != beforeY)) setComboEntrySilently(0);
}

void HDRPositionPicker::mouseRelease(float, float) {
  // Dragging redraws without a signal, so receivers hear of a drag once, at its end.
  if (m_iHoveredPoint >= 0) emit valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished() {
  // sender() is set only while a signal is being delivered. A direct call finds no box and leaves
  // the point unchanged, yet still emits valueUpdated.
  QObject *from = sender();
  if (m_iKind == ePickerPosition && m_pSpinBoxes[0] != nullptr) {
    if (from == m_pSpinBoxes[0]) {
      // Keeps the division valid if the maximum is 0. A value of 1000 with maximum 4000 gives
      // 0.25.
      const int maximum = std::max(1, m_pSpinBoxes[0]->maximum());
      float x = static_cast<float>(m_pSpinBoxes[0]->value()) / static_cast<float>(maximum);
      float y = m_Points[0][1];
      constrainPoint(x, y, 0);
      setPosition(x, y, 0);
      updatePreview();
    } else if (from == m_pSpinBoxes[1]) {
      const int maximum = std::max(1, m_pSpinBoxes[1]->maximum());
      movePoint(m_Points[0][0], static_cast<float>(m_pSpinBoxes[1]->value()) / static_cast<float>(maximum), 0);
    }
    emit valueUpdated();
  } else if (m_iKind == ePickerColor && m_pSpinBoxes[0] != nullptr) {
    if (from == m_pSpinBoxes[0] || from == m_pSpinBoxes[1] || from == m_pSpinBoxes[2]) {
      // All three boxes are read whichever one changed, because the wheel position depends on the
      // whole colour.
      setColorRGB(m_pSpinBoxes[0]->value(), m_pSpinBoxes[1]->value(), m_pSpinBoxes[2]->value());
      updatePreview();
    }
    emit valueUpdated();
  }
}

// ---------------------------------------------------------------------------
// Picks on the central image view

void HDRPositionPicker::pipetteButtonClicked() {
  if (m_pPipetteButton == nullptr) return;
  // If a pick ended with the cursor over this button, OnGlobalStateEnd has already unchecked it
  // and the click then checks it again. The flag undoes that toggle, so the click ends the pick
  // instead of starting another.
  if (m_bPipetteUnderMouse) {
    m_bPipetteUnderMouse = false;
    m_pPipetteButton->setChecked(false);
  } else if (m_pPipetteButton->isChecked()) {
    CGlobalState::Install(this);
  }
}

void HDRPositionPicker::OnPositionButtonClicked() {
  if (m_pPositionButton == nullptr) return;
  if (m_bPositionUnderMouse) {
    m_bPositionUnderMouse = false;
    m_pPositionButton->setChecked(false);
  } else if (m_pPositionButton->isChecked()) {
    CGlobalState::Install(this);
  }
}

void HDRPositionPicker::OnGlobalStateBegin() {
  // Clears what an earlier pick may have left, so a stray release is not taken as the second half
  // of a handled click.
  m_bPressHandled = false;
  ensureApplicationCursors();
  if (m_pPipetteButton != nullptr && m_pPipetteButton->isChecked()) {
    QGuiApplication::setOverrideCursor(g_CursorPipette);
    g_PositionPickerMode = 4;
  } else if (m_pPositionButton != nullptr && m_pPositionButton->isChecked()) {
    QGuiApplication::setOverrideCursor(g_CursorCross);
    g_PositionPickerMode = 0;
  }
}

void HDRPositionPicker::OnGlobalStateEnd() {
  // Noted for the click slots, which use it to tell the click that ended a pick from one that
  // starts a pick.
  m_bPipetteUnderMouse = m_pPipetteButton != nullptr && m_pPipetteButton->isVisible() && m_pPipetteButton->underMouse();
  m_bPositionUnderMouse =
      m_pPositionButton != nullptr && m_pPositionButton->isVisible() && m_pPositionButton->underMouse();
  // Has to be read before the mode is reset below, otherwise the override cursor would never be
  // restored.
  const bool cursorSet = g_PositionPickerMode >= 0;
  if (m_pPipetteButton != nullptr && m_pPipetteButton->isChecked()) m_pPipetteButton->setChecked(false);
  if (m_pPositionButton != nullptr && m_pPositionButton->isChecked()) m_pPositionButton->setChecked(false);
  g_PositionPickerMode = -1;
  if (cursorSet && QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

bool HDRPositionPicker::eventFilter(QObject *watched, QEvent *event) {
  if (event == nullptr) return true;
  QLabel *view = g_pPreviewLabel;
  if (event->type() == QEvent::MouseButtonPress) {
    auto *mouse = static_cast<QMouseEvent *>(event);
    if ((mouse->buttons() & Qt::LeftButton) && view != nullptr && watched == view) {
      // Carried over to the release, so that both halves of a click get the same answer, false;
      // everything else is answered with true.
      m_bPressHandled = true;
      if (m_iKind == ePickerColor) {
        const QPixmap pixmap = view->pixmap();
        if (!pixmap.isNull() && view->width() > 0) {
          // The view may show the pixmap scaled, so the click is converted to pixmap pixels. A
          // 2000 pixel wide pixmap in a 1000 pixel wide view gives 2, and a click at (300, 200)
          // reads pixel (600, 400). The width factor serves both axes, which assumes equal
          // proportions.
          const float s = static_cast<float>(pixmap.width()) / static_cast<float>(view->width());
          const QPoint at(static_cast<int>(static_cast<float>(mouse->position().toPoint().x()) * s),
                          static_cast<int>(static_cast<float>(mouse->position().toPoint().y()) * s));
          const QImage picture = pixmap.toImage();
          if (picture.rect().contains(at)) {
            const QColor colour = picture.pixelColor(at);
            setColorRGB(colour.red(), colour.green(), colour.blue());
            updatePreview();
            emit valueUpdated();
            // The click was taken: say so where the photographer looks.
            if (g_pImagePreview != nullptr)
              g_pImagePreview->showStatusMessage(tr("Farbe übernommen: R %1, G %2, B %3")
                                                     .arg(colour.red())
                                                     .arg(colour.green())
                                                     .arg(colour.blue()));
          }
        }
      } else if (m_iKind == ePickerPosition) {
        if (view->width() > 0 && view->height() > 0) {
          const QPointF at = mouse->position();
          movePoint(clampUnit(static_cast<float>(at.x() / view->width())),
                    clampUnit(static_cast<float>(at.y() / view->height())), 0);
          emit valueUpdated();
          // The click was taken: say so where the photographer looks.
          if (g_pImagePreview != nullptr)
            g_pImagePreview->showStatusMessage(tr("Position übernommen: X %1 %, Y %2 % (weitere Klicks setzen sie neu)")
                                                   .arg(qRound(m_Points[0][0] * 100.0f))
                                                   .arg(qRound(m_Points[0][1] * 100.0f)));
        }
      }
      // The pick is not ended here, so further clicks in the view can set the value again.
      return false;
    }
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease && m_bPressHandled) {
    m_bPressHandled = false;
    return false;
  }
  return true;
}
