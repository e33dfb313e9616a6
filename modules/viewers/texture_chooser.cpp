/*
 * Shows a range of engine texture slots as thumbnails and returns the one the user presses.
 * SelectTexture has Prepare store the range and choose a grid, then runs the dialog; showEvent has
 * FillButtons draw the pictures, and a press ends in OnTextureSelected. The buttons are created
 * once and reused, and a button's id in the group carries its slot from drawing to press. Prepare
 * must therefore come before the dialog is shown.
 */
#include "modules/viewers/texture_chooser.h"

#include <algorithm>

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>

#include "engine/core/state.h"
#include "engine/display/letterbox_views.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "services/helper_services.h"

namespace {

// Columns x rows of the candidates, by capacity.
constexpr int kCandidates[CTextureSelector::kLayoutCount][2] = {
    {3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
    {6, 4}, {7, 4}, {6, 5}, {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5},
};

}  // namespace

CTextureSelector::CTextureSelector(QWidget *parent) : QDialog(parent) {
  setWindowTitle(tr("Texture Selector"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  auto *main = new QVBoxLayout(this);
  main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  main->setSizeConstraint(QLayout::SetMinimumSize);
  auto *grid = new QGridLayout();
  grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grid->setSizeConstraint(QLayout::SetMinimumSize);
  main->addLayout(grid);
  m_pButtonGroup = new QButtonGroup(this);
  m_pButtonGroup->setExclusive(false);
  // idPressed fires when the button goes down, so the dialog closes without waiting for the
  // release.
  connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      auto *button = new GUI::CPushButton(this);
      button->setObjectName(QStringLiteral("texture_button_%1_%2").arg(r).arg(c));
      // The array is row-major with a fixed stride of kColumns, even when the chosen grid is
      // narrower; button() and FillButtons index it the same way.
      m_pButtons[r * kColumns + c] = button;
      m_pButtonGroup->addButton(button);
      grid->addWidget(button, r, c);
    }
  // Needs all buttons and the group in place, as it replaces the ids that addButton assigned.
  ResetButtons();
}

CTextureSelector::Layouts CTextureSelector::ComputeLayouts(int availWidth, int availHeight) {
  Layouts layouts{};
  for (int i = 0; i < kLayoutCount; ++i) {
    const int columns = kCandidates[i][0], rows = kCandidates[i][1];
    // The 10 pixels are the 5-pixel border on both sides of a thumbnail. An area of 1344 x 756
    // with 3 columns and 1 row gives w = 438 and h = 746, so the square edge is 438 and three
    // buttons of 448 fill the width exactly.
    const int w = availWidth / columns - 10;
    const int h = availHeight / rows - 10;
    // A candidate that does not fit stays all zero but keeps its index.
    if (w > 0 && h > 0) layouts[static_cast<size_t>(i)] = {columns, rows, std::min(w, h), 5};
  }
  return layouts;
}

int CTextureSelector::ChooseLayout(const Layouts &layouts, int count) {
  for (int i = 0; i < kLayoutCount; ++i) {
    const STextureSelectorLayout &l = layouts[static_cast<size_t>(i)];
    // A zeroed candidate has a capacity of 0 and is passed over for any positive count. Seven
    // textures skip 3, 4 and 6 places and take the 4 x 2 grid at index 3, if it fits.
    if (l.iColumns * l.iRows >= count) return i;
  }
  return kLayoutCount - 1;
}

GUI::CPushButton *CTextureSelector::button(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
  return m_pButtons[row * kColumns + column];
}

bool CTextureSelector::Prepare(int minimum, int maximum, int value) {
  const QRect screen = Helper::ScreenGeometry();
  m_iAvailWidth = static_cast<int>((screen.right() - screen.left() + 1) * 0.7);
  m_iAvailHeight = static_cast<int>((screen.bottom() - screen.top() + 1) * 0.7);
  m_sLayouts = ComputeLayouts(m_iAvailWidth, m_iAvailHeight);
  m_iMinimum = minimum;
  m_iMaximum = maximum;
  // In 64 bits: a range from INT_MIN to INT_MAX must not wrap into a count.
  const long long count = static_cast<long long>(maximum) - minimum + 1;
  // A reversed range or one too long for an int becomes 0, which makes Prepare return false; 0 to
  // INT_MAX is already one too many.
  m_iCount = count > 0 && count <= 0x7FFFFFFF ? static_cast<int>(count) : 0;
  m_iSelected = value;
  m_iLayout = ChooseLayout(m_sLayouts, m_iCount);
  return minimum >= 0 && maximum >= 0 && value >= 0 && m_iCount > 0;
}

int CTextureSelector::SelectTexture(int minimum, int maximum, int value) {
  if (!Prepare(minimum, maximum, value)) return value;
  exec();
  // Prepare stored value here, so closing without a press returns it unchanged.
  return m_iSelected;
}

int CTextureSelector::SelectTexture(const QAbstractSlider *slider) {
  if (slider == nullptr) return -1;
  return SelectTexture(slider->minimum(), slider->maximum(), slider->value());
}

void CTextureSelector::OnTextureSelected(int id) {
  if (id < 0) return;  // a button without a slot
  m_iSelected = id;
  accept();
}

void CTextureSelector::showEvent(QShowEvent *event) {
  FillButtons();
  setFocus();
  QDialog::showEvent(event);
}

void CTextureSelector::ResetButtons() {
  for (int i = 0; i < kButtonCount; ++i) {
    GUI::CPushButton *button = m_pButtons[i];
    // Everything from an earlier run is cleared first, so an old slot id can neither be reported
    // nor clash with a new one. The placeholder ids run from -2 to -51.
    button->hide();
    button->setIcon(QIcon());
    button->setEnabled(false);
    // No slot: a negative id (the group reserves -1 for "none").
    m_pButtonGroup->setId(button, -2 - i);
  }
  adjustSize();
}

void CTextureSelector::DrawSelectionFrame(uint32_t *pixels, int edge) {
  bool ok = false;
  const uint colour = GUI::ResolveStyle(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
  // The style text is read as hexadecimal RGB and made opaque; if it does not parse, the frame is
  // red.
  const uint32_t select = 0xFF000000u | (ok ? (colour & 0xFFFFFFu) : 0xFF0000u);
  const uint32_t shadow = 0xFF2E2E2Eu;
  const bool large = MP_UI_GetScreenWidth() >= 3840;
  const int lines = large ? 4 : 2;
  const int shadows = large ? 2 : 1;
  // Each pass draws one square ring, a pixel further in than the last: first the selection colour,
  // then the shadow inside it. The break ends the drawing when a tiny thumbnail has no room for
  // another ring.
  for (int k = 0; k < lines + shadows; ++k) {
    const uint32_t c = k < lines ? select : shadow;
    const int lo = k, hi = edge - 2 - k;
    if (hi < lo) break;
    for (int i = lo; i <= hi; ++i) {
      pixels[lo * edge + i] = c;
      pixels[hi * edge + i] = c;
      pixels[i * edge + lo] = c;
      pixels[i * edge + hi] = c;
    }
  }
}

void CTextureSelector::FillButtons() {
  // Also covers a show without a preceding Prepare, when the range still holds its initial -1
  // values.
  if (m_iMinimum < 0 || m_iMaximum < 0 || m_iSelected < 0 || m_iCount <= 0 || m_iLayout > kLayoutCount - 1) return;
  ResetButtons();
  const STextureSelectorLayout &l = layout();
  const int t = l.iThumbSize;
  // One buffer of t x t pixels serves every thumbnail in turn.
  if (t > 0) m_sBuffer.tCreate(static_cast<quint32>(t) * static_cast<quint32>(t), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  uint32_t *pixels = t > 0 ? m_sBuffer.HandleClearPolicy() : nullptr;
  int slot = m_iMinimum;
  // The slot advances for each cell, drawn or not, so position and slot stay in step. For slots 0
  // to 6 in a 4 x 2 grid the eighth button is shown but stays disabled and without a picture.
  // Slots beyond the grid's capacity are not shown.
  for (int r = 0; r < l.iRows && r < kRows; ++r)
    for (int c = 0; c < l.iColumns && c < kColumns; ++c, ++slot) {
      GUI::CPushButton *button = m_pButtons[r * kColumns + c];
      button->setFixedSize(t + 2 * l.iSpacing, t + 2 * l.iSpacing);
      button->setIconSize(QSize(t, t));
      button->show();
      if (slot > m_iMaximum || pixels == nullptr || MP_UI_DrawTextureSlot(t, t, pixels, slot) != 1) continue;
      if (slot == m_iSelected) DrawSelectionFrame(pixels, t);
      // The image only wraps the shared buffer, so the pixmap has to be made before the next slot
      // is drawn into it.
      const QImage image(reinterpret_cast<const uchar *>(pixels), t, t, 4 * t, QImage::Format_ARGB32);
      button->setIcon(QIcon(QPixmap::fromImage(image)));
      button->setEnabled(true);
      m_pButtonGroup->setId(button, slot);
    }
  // The dialog must take its new size before width() and height() are used for centring.
  adjustSize();
  const QRect screen = Helper::ScreenGeometry();
  const QPoint centre((screen.left() + screen.right()) / 2, (screen.top() + screen.bottom()) / 2);
  move(centre - QPoint(width() / 2, height() / 2));
}
