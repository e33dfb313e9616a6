/*
 * Turns a picked preset or a finished entry into a target size in the shared SCropData record,
 * then shows that record in the boxes. A preset goes from its list row through
 * CScalePresetValues::Find() to a setter for width, height or factor. A typed percentage or side
 * ends in FinishEntry(), which also stores the size that the user row brings back. The record
 * needs its source size before UpdatePresets() fills the list, because the offered rows depend on
 * it. Rebuilding the list or moving the focus could fire the same handlers again, so those steps
 * block signals.
 */
#include "modules/crop/scale_and_save_window.h"

#include <QtCore/QSignalBlocker>
#include <QtCore/QVariant>
#include <QtGui/QShowEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "kit/combo_box.h"
#include "kit/kit_log.h"
#include "kit/labels_frames.h"
#include "kit/numeric_helpers.h"
#include "kit/screen_scale.h"
#include "kit/spin_boxes.h"
#include "kit/style_sheets.h"

namespace {

constexpr int kMinimumSide = 32;
// Just the upper end of the side boxes. The real limit is the source side, which FinishSideEntry()
// applies once an entry is finished.
constexpr int kLargestSide = 999999;

QString ToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

int Scaled(int side, float factor) { return Helper::RoundToInt(static_cast<float>(side) * factor); }

QLabel *BoldLabel(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setStyleSheet(QStringLiteral("font-weight: bold"));
  return label;
}

}  // namespace

// The save and back buttons in a section frame.
class CScaleAndSaveWindow::CNestedBottomControls : public GUI::CGlobalSectionFrame {
 public:
  // The buttons are children of this frame and report straight to the window's slots, so the frame
  // keeps no state beyond the two pointers.
  explicit CNestedBottomControls(CScaleAndSaveWindow *window) : GUI::CGlobalSectionFrame(window) {
    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QSize size(static_cast<int>(2.5 * ScaleToScreen(76)), ScaleToScreen(34));

    m_pSave = new QPushButton(CScaleAndSaveWindow::tr("Speichern"), this);
    GUI::SetGreenButtonStyle(m_pSave);
    m_pSave->setToolTip(ToolTip(CScaleAndSaveWindow::tr("tooltip Crop Window Scale Speichern")));
    m_pSave->setFixedSize(size);
    layout->addWidget(m_pSave, 1);
    connect(m_pSave, &QPushButton::clicked, window, &CScaleAndSaveWindow::OnSave);

    m_pBack = new QPushButton(CScaleAndSaveWindow::tr("Zurück"), this);
    GUI::SetRedButtonStyle(m_pBack);
    m_pBack->setToolTip(ToolTip(CScaleAndSaveWindow::tr("tooltip Crop Window Scale Abbrechen")));
    m_pBack->setFixedSize(size);
    layout->addWidget(m_pBack, 1, Qt::AlignRight);
    connect(m_pBack, &QPushButton::clicked, window, &CScaleAndSaveWindow::OnBack);
  }

  QPushButton *Save() const { return m_pSave; }
  QPushButton *Back() const { return m_pBack; }

 protected:
  // A button left under the mouse when the dialog closed would show its
  // hover colour again on the next show.
  void showEvent(QShowEvent *event) override {
    GUI::LogLine(QStringLiteral("CScaleAndSaveWindow::CNestedBottomControls::showEvent()"));
    m_pSave->setAttribute(Qt::WA_UnderMouse, false);
    m_pBack->setAttribute(Qt::WA_UnderMouse, false);
    GUI::CGlobalSectionFrame::showEvent(event);
  }

 private:
  QPushButton *m_pSave = nullptr;
  QPushButton *m_pBack = nullptr;
};

// The record is chosen in the initializer list because MinimumWidth() and MinimumHeight() read it
// while the boxes are built below. The preset list stays empty here; UpdatePresets() has to be
// called once the source size is known, and again when it changes.
CScaleAndSaveWindow::CScaleAndSaveWindow(SCropData *data, QWidget *parent)
    : GUI::CDialog(parent), m_pData(data != nullptr ? data : &m_OwnData) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(tr("Skalieren und Speichern"));

  auto *layout = new QVBoxLayout(this);
  // Ties the dialog to its size hint, so it follows its contents and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addSpacing(5);
  layout->addWidget(BoldLabel(tr("Crop Window Scale Parameter Headline"), this));

  m_pPresetBox = new GUI::CComboBox(this, false);
  m_pPresetBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pPresetBox->setSizePolicy(QSizePolicy::Expanding, m_pPresetBox->sizePolicy().verticalPolicy());
  m_pPresetBox->setMaxVisibleItems(30);
  m_pPresetBox->setToolTip(ToolTip(tr("tooltip Crop Window Scale Presets")));
  connect(m_pPresetBox, &QComboBox::currentIndexChanged, this, &CScaleAndSaveWindow::OnPresetSelected);
  layout->addWidget(m_pPresetBox);
  layout->addSpacing(15);
  layout->addWidget(BoldLabel(tr("Crop Window Scale User Parameter Headline"), this));

  auto *row = new QHBoxLayout();
  row->setSizeConstraint(QLayout::SetFixedSize);
  row->setSpacing(2);
  row->addWidget(new QLabel(tr("Skalierung:"), this), 1);
  row->addSpacing(15);
  m_pScaleBox = new GUI::CSpinBox(this, 1, 100);
  m_pScaleBox->setToolTip(ToolTip(tr("tooltip Crop Window Scale Percent Value")));
  row->addWidget(m_pScaleBox);
  row->addWidget(new QLabel(QStringLiteral("%"), this));
  row->addSpacing(50);
  auto *resolution = new QLabel(tr("Auflösung:"), this);
  resolution->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(resolution);
  row->addSpacing(10);
  // The sides' boxes take their lower end from the record as it is now; the
  // minimum that depends on the source is applied when an entry is finished.
  m_pWidthBox = new GUI::CSpinBox(this, std::max(kMinimumSide, MinimumWidth()), kLargestSide);
  m_pWidthBox->setToolTip(ToolTip(tr("tooltip Crop Window Scale Width Value")));
  row->addWidget(m_pWidthBox);
  row->addWidget(new QLabel(QStringLiteral("x"), this));
  m_pHeightBox = new GUI::CSpinBox(this, std::max(kMinimumSide, MinimumHeight()), kLargestSide);
  m_pHeightBox->setToolTip(ToolTip(tr("tooltip Crop Window Scale Height Value")));
  row->addWidget(m_pHeightBox);
  // Text below a box's lower end is raised to that end instead of falling back to the previous
  // value: 12 typed into a box that starts at 32 becomes 32.
  for (GUI::CSpinBox *box : {m_pScaleBox, m_pWidthBox, m_pHeightBox})
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // A fixed width overrides the size hint, which would leave room for the six digits of
  // kLargestSide.
  m_pWidthBox->setFixedWidth(ScaleToScreen(50));
  m_pHeightBox->setFixedWidth(ScaleToScreen(50));
  // editingFinished comes on Enter or when the box loses focus, so typing 1200 does not rescale at
  // 1, 12 and 120 on the way.
  connect(m_pScaleBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnScaleFinished);
  connect(m_pWidthBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnWidthFinished);
  connect(m_pHeightBox, &QSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnHeightFinished);
  layout->addLayout(row);

  layout->addSpacing(15);
  // A line one pixel high above the buttons; showEvent() gives it its colour.
  m_pFiller = new QWidget(this);
  m_pFiller->setMinimumSize(0, 1);
  m_pFiller->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  layout->addWidget(m_pFiller);
  layout->addSpacing(5);
  m_pBottom = new CNestedBottomControls(this);
  layout->addWidget(m_pBottom);
}

// Qt's parent tree deletes the child widgets and the caller keeps its record, so there is nothing
// to free here.
CScaleAndSaveWindow::~CScaleAndSaveWindow() = default;

// Defined here because CNestedBottomControls is a complete type only in this source file.
QPushButton *CScaleAndSaveWindow::SaveButton() const { return m_pBottom->Save(); }
QPushButton *CScaleAndSaveWindow::BackButton() const { return m_pBottom->Back(); }

// Changes the record alone; the list and the boxes keep their contents until UpdatePresets() and
// UpdateControls() run. The -1 sizes mean "not set", which the tests for a source below 1 and a
// last size above 0 rely on.
void CScaleAndSaveWindow::Reset() {
  GUI::LogLine(QStringLiteral("CScaleAndSaveWindow::Reset()"));
  SCropData &d = *m_pData;
  d.sourceWidth = d.sourceHeight = -1;
  d.targetWidth = d.targetHeight = -1;
  d.scaleUsed = false;
  d.scale = 1.0f;
  d.lastWidth = d.lastHeight = -1;
  d.scalePreset = -1;
}

// The 1 % part takes over for sides above 3200: a source of 5000 gives 50, one of 1000 stays at
// 32. An unset source of -1 scales to 0 and also ends at 32.
int CScaleAndSaveWindow::MinimumWidth() const { return std::max(kMinimumSide, Scaled(m_pData->sourceWidth, 0.01f)); }

int CScaleAndSaveWindow::MinimumHeight() const {
  return std::max(kMinimumSide, Scaled(m_pData->sourceHeight, 0.01f));
}

// Both low bounds are applied in turn, so the stricter one wins. For a 4000 x 100 source they are
// 40 / 4000 = 0.01 and 32 / 100 = 0.32, and a factor of 0.1 becomes 0.32. There is no upper bound
// here; a factor that is large enough comes back unchanged, bit for bit, which FinishSideEntry()
// uses to detect a raise.
float CScaleAndSaveWindow::ClampScale(float factor) const {
  const SCropData &d = *m_pData;
  // The negated comparisons also lift a NaN factor.
  if (d.sourceWidth >= 1 && d.sourceHeight >= 1) {
    const float lowW = static_cast<float>(MinimumWidth()) / static_cast<float>(d.sourceWidth);
    const float lowH = static_cast<float>(MinimumHeight()) / static_cast<float>(d.sourceHeight);
    if (!(factor >= lowW)) factor = lowW;
    if (!(factor >= lowH)) factor = lowH;
  } else if (!(factor >= 1.0f)) {
    factor = 1.0f;
  }
  return factor;
}

// The upper comparison is strict because a target equal to the source would not scale anything: a
// source 1200 wide does not offer 1200 but does offer 820.
bool CScaleAndSaveWindow::IsWidthOffered(int width) const {
  return width >= MinimumWidth() && width < m_pData->sourceWidth;
}

bool CScaleAndSaveWindow::IsHeightOffered(int height) const {
  return height >= MinimumHeight() && height < m_pData->sourceHeight;
}

// Checks both sides after rounding, unlike the width and height presets, which check just the side
// they set. A 100 x 100 source refuses 0.2, since 20 is below 32, and accepts 0.5. The negated
// test also turns away NaN and the 0 that PixelCountFactor() returns for an unset source.
bool CScaleAndSaveWindow::IsFactorOffered(float factor) const {
  if (!(factor >= 0.01f && factor < 1.0f)) return false;
  return IsWidthOffered(Scaled(m_pData->sourceWidth, factor)) &&
         IsHeightOffered(Scaled(m_pData->sourceHeight, factor));
}

bool CScaleAndSaveWindow::IsOffered(int id) const {
  const CScalePresetValues::SEntry entry = m_Presets.Find(id);
  switch (entry.kind) {
    case CScalePresetValues::eKIND_NONE:
    case CScalePresetValues::eKIND_USER:
      // These two must stay unconditional: they then occupy rows 0 and 1, and the entry handlers
      // store eSP_USER as a row number.
      return true;
    case CScalePresetValues::eKIND_WIDTH:
      return IsWidthOffered(static_cast<int>(entry.value));
    case CScalePresetValues::eKIND_HEIGHT:
      return IsHeightOffered(static_cast<int>(entry.value));
    case CScalePresetValues::eKIND_FACTOR:
      return IsFactorOffered(static_cast<float>(entry.value));
    case CScalePresetValues::eKIND_PIXELCOUNT:
      // For a 4000 x 3000 source, 20 million pixels need a factor of about 1.29 and are refused,
      // while 10 million need about 0.91 and are offered.
      return IsFactorOffered(CScalePresetValues::PixelCountFactor(static_cast<qint64>(entry.value),
                                                                  m_pData->sourceWidth, m_pData->sourceHeight));
    case CScalePresetValues::eKIND_UNKNOWN:
      break;
  }
  return false;
}

void CScaleAndSaveWindow::UpdatePresets() {
  // clear() and the first added item change the current index. Without the blocker
  // OnPresetSelected() would run in the middle of the rebuild and overwrite the scale and target
  // in the record.
  const QSignalBlocker blocker(m_pPresetBox);
  m_pPresetBox->clear();
  bool separatorDue = false;
  for (int position = 0; position < CScalePresetValues::kCount; ++position) {
    const int id = ScalePresetOrder[position];
    // The flag is raised even when the group's first identifier is not offered, so it carries over
    // to the next row that is. With a source 1000 wide, 1200 is skipped and the separator lands
    // before 820.
    if (std::find(std::begin(ScalePresetGroupStarts), std::end(ScalePresetGroupStarts), id) !=
        std::end(ScalePresetGroupStarts))
      separatorDue = true;
    if (!IsOffered(id)) continue;
    // An empty group leaves no separator, so two never follow each other.
    if (separatorDue) m_pPresetBox->insertSeparator(m_pPresetBox->count());
    separatorDue = false;
    // The identifier travels with the row because separators and skipped presets shift the rows:
    // when identifier 37 is offered it sits in row 3, behind the separator in row 2.
    // OnPresetSelected() checks for exactly this type.
    m_pPresetBox->addItem(ScalePresetDisplayText(position), QVariant::fromValue(static_cast<EScalePreset>(id)));
    // Rows of the former list may now mean other presets, so the selection returns to row 0. The
    // scale and target in the record are left alone.
    if (id == CScalePresetValues::eSP_NONE) m_pData->scalePreset = 0;
  }
}

void CScaleAndSaveWindow::TargetToSource() {
  m_pData->targetWidth = m_pData->sourceWidth;
  m_pData->targetHeight = m_pData->sourceHeight;
}

// Just the stored scale is clamped. The target sides use the raw factor, so the requested width is
// kept exactly: 1200 from a 6000 x 4000 source gives 0.2 and a height of 800. Without a source the
// record stays untouched, which also avoids dividing by zero.
void CScaleAndSaveWindow::SetTargetWidth(int width) {
  SCropData &d = *m_pData;
  if (d.sourceWidth < 1) return;
  const float factor = static_cast<float>(width) / static_cast<float>(d.sourceWidth);
  d.scale = ClampScale(factor);
  d.targetWidth = width;
  d.targetHeight = Scaled(d.sourceHeight, factor);
}

void CScaleAndSaveWindow::SetTargetHeight(int height) {
  SCropData &d = *m_pData;
  if (d.sourceHeight < 1) return;
  const float factor = static_cast<float>(height) / static_cast<float>(d.sourceHeight);
  d.scale = ClampScale(factor);
  d.targetWidth = Scaled(d.sourceWidth, factor);
  d.targetHeight = height;
}

// Unlike the two setters above, the sides follow the clamped factor. With an unset source
// ClampScale() lifts 0 to 1, and the targets remain -1.
void CScaleAndSaveWindow::SetScaleFactor(float factor) {
  SCropData &d = *m_pData;
  d.scale = ClampScale(factor);
  d.targetWidth = Scaled(d.sourceWidth, d.scale);
  d.targetHeight = Scaled(d.sourceHeight, d.scale);
}

// Copies the record to the widgets and never the other way. A scalePreset of -1 leaves the list on
// its current row, as after the "None" preset, which is already showing.
void CScaleAndSaveWindow::UpdateControls() {
  const SCropData &d = *m_pData;
  GUI::SetSpinBoxValue(m_pScaleBox, Helper::RoundToInt(d.scale * 100.0f), true);
  GUI::SetSpinBoxValue(m_pWidthBox, d.targetWidth, true);
  GUI::SetSpinBoxValue(m_pHeightBox, d.targetHeight, true);
  if (d.scalePreset >= 0) GUI::SetComboBoxIndex(m_pPresetBox, d.scalePreset, true);
}

// A spin box that loses focus emits editingFinished. Since this runs at the end of the handlers
// for that signal, the move would enter them again without the blockers, which last until the
// function returns.
void CScaleAndSaveWindow::FocusSaveButton() {
  const QSignalBlocker presets(m_pPresetBox);
  const QSignalBlocker scale(m_pScaleBox);
  const QSignalBlocker width(m_pWidthBox);
  const QSignalBlocker height(m_pHeightBox);
  SaveButton()->setFocus(Qt::OtherFocusReason);
}

// Common end of every finished entry: the scale flag, the last size and the boxes.
void CScaleAndSaveWindow::FinishEntry() {
  SCropData &d = *m_pData;
  // Compares whole pixels rather than the factor, so a scale that rounds back to the source size
  // counts as no scaling.
  d.scaleUsed = d.targetWidth != d.sourceWidth || d.targetHeight != d.sourceHeight;
  // The "User" preset restores this size. Picking other presets does not come through here, so
  // trying them out does not lose what the user typed.
  d.lastWidth = d.targetWidth;
  d.lastHeight = d.targetHeight;
  UpdateControls();
  FocusSaveButton();
}

void CScaleAndSaveWindow::showEvent(QShowEvent *event) {
  GUI::LogLine(QStringLiteral("CScaleAndSaveWindow::QShowEvent()"));
  // The line takes the border colour of the current style; without style
  // settings the placeholder stays and the line stays plain.
  const QString filler = GUI::ResolveStyle(QStringLiteral("background-color: #STYLE_BORDERCOLOR;"));
  // Setting a style sheet makes Qt restyle the widget, so this is skipped when the text has not
  // changed since the last show.
  if (!filler.contains(QLatin1String("STYLE_")) && m_pFiller->styleSheet() != filler)
    m_pFiller->setStyleSheet(filler);
  // The record may have changed while the dialog was hidden, so the boxes are refreshed on each
  // show.
  UpdateControls();
  FocusSaveButton();
  GUI::CDialog::showEvent(event);
}

void CScaleAndSaveWindow::OnPresetSelected(int index) {
  GUI::LogLine(QStringLiteral("CScaleAndSaveWindow::OnPresetSelected(): %1").arg(index));
  // Qt reports -1 when the list has no current row.
  if (index < 0 || index >= m_pPresetBox->count()) return;
  const QVariant item = m_pPresetBox->itemData(index);
  // A separator line carries no identifier.
  if (item.metaType() != QMetaType::fromType<EScalePreset>()) return;
  SCropData &d = *m_pData;
  // Stores the row, separators included, because UpdateControls() passes it back as a list index.
  // The "None" case below replaces it with -1.
  d.scalePreset = index;
  const CScalePresetValues::SEntry entry = m_Presets.Find(static_cast<int>(item.value<EScalePreset>()));
  switch (entry.kind) {
    case CScalePresetValues::eKIND_NONE:
      d.scaleUsed = false;
      d.scale = 1.0f;
      d.scalePreset = -1;
      TargetToSource();
      break;
    case CScalePresetValues::eKIND_USER:
      if (d.lastWidth > 0 && d.lastHeight > 0) {
        // The longer side leads because rounding distorts it least. For a 4000 x 100 source and a
        // last size of 1510 x 38, the width gives the height 38 again, while starting from 38
        // would give a width of 1520. With no last size the target stays as it is.
        if (d.lastWidth >= d.lastHeight)
          SetTargetWidth(d.lastWidth);
        else
          SetTargetHeight(d.lastHeight);
      }
      break;
    case CScalePresetValues::eKIND_WIDTH:
      SetTargetWidth(static_cast<int>(entry.value));
      break;
    case CScalePresetValues::eKIND_HEIGHT:
      SetTargetHeight(static_cast<int>(entry.value));
      break;
    case CScalePresetValues::eKIND_FACTOR:
      SetScaleFactor(static_cast<float>(entry.value));
      break;
    case CScalePresetValues::eKIND_PIXELCOUNT:
      SetScaleFactor(
          CScalePresetValues::PixelCountFactor(static_cast<qint64>(entry.value), d.sourceWidth, d.sourceHeight));
      break;
    case CScalePresetValues::eKIND_UNKNOWN:
      break;
  }
  if (entry.kind != CScalePresetValues::eKIND_NONE)
    d.scaleUsed = d.targetWidth != d.sourceWidth || d.targetHeight != d.sourceHeight;
  UpdateControls();
}

void CScaleAndSaveWindow::OnScaleFinished() {
  int percent = m_pScaleBox->value();
  if (percent < 2) percent = 1;
  GUI::LogLine(QStringLiteral("CScaleAndSaveWindow::OnScaleFinished(): %1").arg(percent));
  SCropData &d = *m_pData;
  // An identifier used as a row number; this holds because "User" is in row 1 of each rebuilt
  // list.
  d.scalePreset = CScalePresetValues::eSP_USER;
  // At 100 the source sides are copied, so FinishEntry() finds no difference and clears scaleUsed.
  // Smaller values may be raised: 2 % of 1500 x 1000 becomes 0.032 for the height's sake, giving
  // 48 x 32, and the box then shows 3.
  if (percent > 99) {
    d.scale = ClampScale(1.0f);
    TargetToSource();
  } else {
    SetScaleFactor(static_cast<float>(percent) / 100.0f);
  }
  FinishEntry();
}

void CScaleAndSaveWindow::OnWidthFinished() { FinishSideEntry(true); }

void CScaleAndSaveWindow::OnHeightFinished() { FinishSideEntry(false); }

void CScaleAndSaveWindow::FinishSideEntry(bool horizontal) {
  SCropData &d = *m_pData;
  const int source = horizontal ? d.sourceWidth : d.sourceHeight;
  const int entered = horizontal ? m_pWidthBox->value() : m_pHeightBox->value();
  const int side = Helper::ClampInterval(entered, horizontal ? MinimumWidth() : MinimumHeight(), source);
  GUI::LogLine(QStringLiteral("CScaleAndSaveWindow::%1(): %2")
                   .arg(horizontal ? QStringLiteral("OnWidthFinished") : QStringLiteral("OnHeightFinished"))
                   .arg(side));
  // With no source there is nothing to scale; the record stays as it was and FinishEntry() is not
  // reached.
  if (side < 1 || source < 1) return;
  d.scalePreset = CScalePresetValues::eSP_USER;
  if (side < source) {
    const float factor = static_cast<float>(side) / static_cast<float>(source);
    // Entering a width of 400 for a 4000 x 100 source gives 0.1, which the height's minimum raises
    // to 0.32. The target becomes 1280 x 32, and FinishEntry() replaces the typed 400 with 1280.
    d.scale = ClampScale(factor);
    // The side keeps the entered value unless the other side's minimum raised the factor.
    const int entrySide = d.scale != factor ? Scaled(source, d.scale) : side;
    if (horizontal) {
      d.targetWidth = entrySide;
      d.targetHeight = Scaled(d.sourceHeight, d.scale);
    } else {
      d.targetWidth = Scaled(d.sourceWidth, d.scale);
      d.targetHeight = entrySide;
    }
  } else {
    d.scale = ClampScale(1.0f);
    TargetToSource();
  }
  FinishEntry();
}

// The handlers have already written the target size to the record, so accepting just closes the
// dialog with its result.
void CScaleAndSaveWindow::OnSave() {
  GUI::LogLine(QStringLiteral("CScaleAndSaveWindow::OnSave()"));
  accept();
}

// Closes with the rejected result and does not roll the record back; it keeps the last edits.
void CScaleAndSaveWindow::OnBack() {
  GUI::LogLine(QStringLiteral("CScaleAndSaveWindow::OnBack()"));
  reject();
}
