/*
 * Builds the tool strip and keeps the painter's mode, the selected mask's brush and the visible
 * controls in step. User input runs from a widget signal into a slot, which writes the brush or
 * the painter and then emits SigUpdate with flags for the listener. UpdateControls runs the other
 * way, from brush to widgets, and is needed whenever the selection or the brush changes by another
 * route. Visibility is derived afresh from the image mode and the painter's mode, so it has to be
 * recomputed after either changes.
 */
#include "modules/selectivepainter/paint_controls.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QFont>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QShortcut>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kit/dialogs.h"
#include "kit/hide_capsules.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/save_dialog.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "kit/theme_icons.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "modules/viewers/shortcut_settings.h"

namespace {

constexpr int kButtonSide = 34;
constexpr quint32 kUpdateBrush = 4;
constexpr quint32 kUpdatePick = 8;
constexpr quint32 kUpdateBrushSlider = 36;
// 44 is 32 + 8 + 4, so a tolerance change also refreshes the pick preview, which the 36 = 32 + 4
// of the other sliders leaves alone.
constexpr quint32 kUpdateTolerance = 44;
const char *const kExtension = "spb";

// One tool button. Its row number in kTools is the button id, and OnEdit translates that id into
// the painter mode and the update flags.
struct SToolEntry {
  const char *icon;
  const char *sign;
  const char *tooltip;
  // Not the same as the id: ids run from 0 to 6, while the modes are 1 to 6 and 8, so id 6
  // activates mode 8.
  int mode;
  quint32 flags;
};

// The row order is relied on elsewhere: SetShortcuts lists its action names in the same order, and
// CreateToolButtons places its gaps by row number. Moving a row means changing both.
const SToolEntry kTools[CSePa_PaintControls::ToolCount] = {
    {"SP_paint_add", "+", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"), 1,
     kUpdateBrush},
    {"SP_paint_add_clip", "+|",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"), 2,
     kUpdateBrush},
    {"SP_paint_sub", "−", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"),
     3, kUpdateBrush},
    {"SP_paint_sub_clip", "−|",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"), 4,
     kUpdateBrush},
    {"SP_paint_smooth", "~", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"),
     5, kUpdateBrush},
    {"SP_create_mask", "P", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"), 6,
     kUpdatePick},
    {"SP_fill_mask", "F", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"), 8,
     0},
};

// One brush-mode or pick-mode button. A null icon marks a row without a function, for which
// makeButton builds a transparent, uncheckable button.
struct SModeEntry {
  const char *icon;
  const char *sign;
  const char *tooltip;
};

// Row 1 has to stay the raycast row, because OnBrushMode compares the id with 1 and UpdateControls
// picks the button by the same number. The empty third row matches the three pick modes, since
// each capsule takes one button from both tables.
const SModeEntry kBrushModes[3] = {
    {"SP_mode_fill", "RG", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Fill")},
    {"SP_mode_raycast", "RC",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Raycast")},
    {nullptr, nullptr, nullptr},
};

// Row i is stored in the brush as pick mode i + 1, so the row order is part of what a saved brush
// means.
const SModeEntry kPickModes[3] = {
    {"SP_create_fromcolor", "C",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Color")},
    {"SP_create_fromluminance", "L",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Luminanz")},
    {"SP_create_fromdetail", "D",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Detail")},
};

QIcon ToolIcon(const char *name, const char *sign) { return SePa_Icon(name, sign); }
QString ToolTip(const QString &text) { return SePa_Tooltip(text); }

// NaN needs its own test, because its comparisons are all false and std::clamp would hand it
// through unchanged.
float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// The lambdas keep the parent as a bare pointer, so the returned set may be used only while that
// widget lives.
SSePa_PaintControlsDialogs SSePa_PaintControlsDialogs::Defaults(QWidget *parent) {
  SSePa_PaintControlsDialogs d;
  d.startFolder = [] { return QDir::currentPath(); };
  d.saveFile = [parent](const QString &proposed, const QString &filter, const QString &title) {
    return QFileDialog::getSaveFileName(parent, title, proposed, filter);
  };
  d.openFile = [parent](const QString &folder, const QString &filter, const QString &title) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
  };
  d.confirm = [parent](const QString &title, const QString &text, const QString &yes, const QString &no) {
    return GUI::SecurityQuery(parent, title, text, yes, no);
  };
  // Does nothing by default, so startFolder keeps answering with the current directory until
  // SetDialogs installs a pair that works together.
  d.rememberFolder = [](const QString &) {};
  d.showError = [](const std::exception &e) { ShowCriticalError(e); };
  return d;
}

// The Create methods must all have run before UpdateControls, which touches every slider and
// capsule without a null test. The image mode starts as a function returning true, so the tools do
// not depend on SetImageModeSource having been called.
CSePa_PaintControls::CSePa_PaintControls(QWidget *parent, CSePa_Painter *painter, CSePa_MaskContainer *masks,
                                         int windowWidth)
    : GUI::CGlobalSectionFrame(parent),
      m_pPainter(painter),
      m_pMasks(masks),
      m_Dialogs(SSePa_PaintControlsDialogs::Defaults(this)),
      m_ImageMode([] { return true; }) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
  auto *layout = new QHBoxLayout(this);

  // Enabled only while a tool is active. An enabled shortcut would take the Escape key from the
  // rest of the window even when there is no painting to stop.
  m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  m_pEscape->setEnabled(false);
  connect(m_pEscape, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);

  // Below 1500 the gaps shrink from 30 to 10. The default windowWidth of 0 therefore gives the
  // narrow layout.
  const int groupSpacing = windowWidth < 1500 ? 10 : 30;
  layout->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  CreateToolButtons(layout);
  layout->addSpacing(groupSpacing);
  CreateModeButtons(layout);
  layout->addSpacing(groupSpacing);
  const int sliderSpacing = windowWidth < 1500 ? 10 : 20;
  auto *sliders = new QHBoxLayout();
  sliders->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(sliders, 1);
  CreateSliders(sliders);
  // Works from the back so that the positions still to come do not shift. With capsules at 0 to 3,
  // the gaps go in at 3, 2 and 1, one between each pair; counting upwards would put the second gap
  // right beside the first.
  for (int i = 3; i > 0; --i) sliders->insertSpacing(i, sliderSpacing);
  layout->addSpacing(groupSpacing);
  CreateFileButtons(layout);
  layout->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

  // The brushes get their defaults first, because UpdateControls then copies them into the sliders
  // and buttons.
  ResetPaintParams();
  UpdateControls();
}

CSePa_PaintControls::~CSePa_PaintControls() = default;

// The loop index serves as group id, as index into m_ToolButtons and as row of kTools, which is
// how OnEdit finds its way back from a pressed button to its mode.
void CSePa_PaintControls::CreateToolButtons(QHBoxLayout *layout) {
  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  m_pToolGroup = new GUI::CButtonGroup(true, this);
  const int side = ScaleToScreen(kButtonSide);
  for (int id = 0; id < ToolCount; ++id) {
    auto *button = new GUI::CPushButton(this);
    button->setFixedSize(side, side);
    button->setIcon(ToolIcon(kTools[id].icon, kTools[id].sign));
    button->setToolTip(ToolTip(tr(kTools[id].tooltip)));
    button->setCheckable(true);
    button->setChecked(false);
    m_pToolGroup->AddButton(button, id);
    m_ToolButtons[static_cast<size_t>(id)] = button;
    row->addWidget(button);
    // The gaps split the row into the add pair, the subtract pair, smooth alone, and pick with
    // fill.
    if (id == 1 || id == 3 || id == 4) row->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Maximum, QSizePolicy::Fixed));
  }
  layout->addLayout(row, 1);
  connect(m_pToolGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
}

// Each of the three capsules holds a brush-mode button and a pick-mode button in the same place,
// and UpdateControlVisibility chooses between them. The two exclusive groups are separate, so a
// brush mode and a pick mode can be checked at the same time.
void CSePa_PaintControls::CreateModeButtons(QHBoxLayout *layout) {
  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(row, 1);
  m_pBrushModeGroup = new QButtonGroup(this);
  m_pPickModeGroup = new QButtonGroup(this);
  m_pBrushModeGroup->setExclusive(true);
  m_pPickModeGroup->setExclusive(true);
  // idPressed comes from a press or from click(), not from setChecked(). UpdateControls can
  // therefore change the checked button without these slots writing to the brush again.
  connect(m_pBrushModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
  connect(m_pPickModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
  const int side = ScaleToScreen(kButtonSide);
  auto makeButton = [&](const SModeEntry &entry) {
    auto *button = new GUI::COpacityPushButton(this);
    button->setFixedSize(side, side);
    if (entry.icon != nullptr) {
      button->setIcon(ToolIcon(entry.icon, entry.sign));
      button->setToolTip(ToolTip(tr(entry.tooltip)));
      button->setCheckable(true);
      button->SetOpacity(1.0f);
    } else {
      // A placeholder that keeps the place of a button.
      button->setCheckable(false);
      button->SetOpacity(0.0f);
    }
    button->setChecked(false);
    return button;
  };
  for (int i = 0; i < 3; ++i) {
    auto *capsule = new GUI::CPushButtonHideCapsule(this);
    m_ButtonCapsules[static_cast<size_t>(i)] = capsule;
    GUI::COpacityPushButton *brush = makeButton(kBrushModes[i]);
    GUI::COpacityPushButton *pick = makeButton(kPickModes[i]);
    m_BrushModeButtons[static_cast<size_t>(i)] = brush;
    m_PickModeButtons[static_cast<size_t>(i)] = pick;
    m_pBrushModeGroup->addButton(brush, i);
    m_pPickModeGroup->addButton(pick, i);
    // One pair of page numbers serves all three capsules, so every capsule must receive the brush
    // button first and the pick button second.
    m_iBrushModePage = capsule->AddObject(brush);
    m_iPickModePage = capsule->AddObject(pick);
    row->addWidget(capsule, 0, Qt::AlignVCenter);
  }
}

// Leaves the slider unconnected and outside any capsule; CreateSliders does both. The default of 0
// set here lasts only until UpdateControls puts in the selected brush's own default. A max of 1000
// also marks the per-mille slider, which passes 10 instead of 0 ahead of max.
GUI::CSlider *CSePa_PaintControls::MakeSlider(const QString &title, const QString &unit, int max,
                                              const QString &tooltip) {
  auto *slider = new GUI::CSlider(this, title, tr("-"), tr("+"), unit, max == 1000 ? 10 : 0, max, 0);
  slider->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
  slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
  slider->setMinimumWidth(110);
  slider->setMaximumWidth(330);
  slider->setToolTip(ToolTip(tooltip));
  slider->SetDefaultValue(0);
  return slider;
}

// Five sliders share four capsules: size and tolerance take turns in the first, since a brush
// needs the one and the pick tool the other.
void CSePa_PaintControls::CreateSliders(QHBoxLayout *layout) {
  m_pSize = MakeSlider(tr("Size"), QStringLiteral("‰"), 1000, tr("tooltip Selective Painter Window Brush Size"));
  m_pSize->SetSingleStep(5);
  m_pTolerance =
      MakeSlider(tr("Toleranz"), QStringLiteral("%"), 100, tr("tooltip Selective Painter Window Pick Tolerance"));
  m_pOpacity =
      MakeSlider(tr("Opacity"), QStringLiteral("%"), 100, tr("tooltip Selective Painter Window Brush Opacity"));
  m_pEdgeDetect =
      MakeSlider(tr("Edgedetect"), QStringLiteral("%"), 100, tr("tooltip Selective Painter Window Brush Edgedetect"));
  m_pSoftness =
      MakeSlider(tr("Softness"), QStringLiteral("%"), 100, tr("tooltip Selective Painter Window Brush Softness"));
  for (int i = 0; i < 4; ++i) {
    m_SliderCapsules[static_cast<size_t>(i)] = new GUI::CSliderHideCapsule(this);
    layout->addWidget(m_SliderCapsules[static_cast<size_t>(i)], 0, Qt::AlignVCenter);
  }
  // Only the first capsule needs its page numbers kept. The others hold a single slider, which
  // UpdateControlVisibility addresses as page 0.
  m_iSizePage = m_SliderCapsules[0]->AddObject(m_pSize);
  m_iTolerancePage = m_SliderCapsules[0]->AddObject(m_pTolerance);
  m_SliderCapsules[1]->AddObject(m_pOpacity);
  m_SliderCapsules[2]->AddObject(m_pEdgeDetect);
  m_SliderCapsules[3]->AddObject(m_pSoftness);
  connect(m_pSize, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
  connect(m_pTolerance, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);
  connect(m_pOpacity, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnOpacity);
  connect(m_pEdgeDetect, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnEdgeDetect);
  connect(m_pSoftness, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnSoftness);
}

// The two buttons need no members: the strip owns them as their parent, and nothing changes them
// after their clicks are connected.
void CSePa_PaintControls::CreateFileButtons(QHBoxLayout *layout) {
  const int side = ScaleToScreen(kButtonSide);
  auto *save = new GUI::CPushButton(this);
  save->setFixedSize(side, side);
  save->setIcon(ToolIcon("SP_save_mask", "↓"));
  save->setToolTip(ToolTip(tr("tooltip Selective Painter Window Save Brush Settings")));
  auto *load = new GUI::CPushButton(this);
  load->setFixedSize(side, side);
  load->setIcon(ToolIcon("SP_load_mask", "↑"));
  load->setToolTip(ToolTip(tr("tooltip Selective Painter Window Load Brush Settings")));
  layout->addWidget(save, 0, Qt::AlignRight);
  layout->addWidget(load, 0, Qt::AlignRight);
  connect(save, &QPushButton::clicked, this, &CSePa_PaintControls::OnSave);
  connect(load, &QPushButton::clicked, this, &CSePa_PaintControls::OnLoad);
}

// Tool and mode keys go through click() on the button, so a key takes the same path as the mouse
// and ends in the same slots. Call it after construction, because the lambdas use the finished
// buttons, capsules and sliders.
void CSePa_PaintControls::SetShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  const auto bind = [&](const char *name, auto &&action) {
    if (QShortcut *shortcut = settings->createShortcut(this, QLatin1String(name)))
      connect(shortcut, &QShortcut::activated, this, action);
  };
  // Must stay in the order of kTools, since the position is used as the button id.
  const char *const tools[ToolCount] = {"paintModeAdd",   "paintModeAddClip", "paintModeSubtract", "paintModeSubtractClip",
                                        "paintModeSmooth", "paintModePick",    "paintModeFill"};
  // click() has no effect on a disabled button, so the key cannot start a tool whose button is
  // disabled.
  for (int id = 0; id < ToolCount; ++id) bind(tools[id], [this, id] { m_ToolButtons[static_cast<size_t>(id)]->click(); });
  // The brush-mode buttons: the control the capsule shows now.
  const char *const modes[2] = {"brushModeFill", "brushModeRaycast"};
  for (int i = 0; i < 2; ++i)
    bind(modes[i], [this, i] {
      // currentIndex() is one higher than the number Object() expects, so index 0 asks for object
      // -1, and a null answer is logged instead of clicked. While the pick buttons are showing,
      // brushModeFill clicks the C button and brushModeRaycast the L button.
      GUI::CPushButtonHideCapsule *capsule = m_ButtonCapsules[static_cast<size_t>(i)];
      if (QPushButton *button = capsule->Object(capsule->currentIndex() - 1)) button->click();
      else GUI::LogLine(QStringLiteral("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"));
    });
  // The size slider, or the tolerance slider where the pick shows it.
  const auto firstSlider = [this]() -> GUI::CSlider * {
    // Looked up at each key press and not when binding, because the capsule swaps its slider
    // whenever the tool changes between a brush and pick.
    GUI::CSliderHideCapsule *capsule = m_SliderCapsules[0];
    GUI::CSlider *slider = capsule->Object(capsule->currentIndex() - 1);
    if (slider == nullptr) GUI::LogLine(QStringLiteral("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"));
    return slider;
  };
  for (const char *name : {"brushSizePlusA", "brushSizePlusB", "brushSizePlusBFast"})
    bind(name, [firstSlider] {
      if (GUI::CSlider *slider = firstSlider()) slider->SingleStepPlus();
    });
  for (const char *name : {"brushSizeMinusA", "brushSizeMinusB", "brushSizeMinusBFast"})
    bind(name, [firstSlider] {
      if (GUI::CSlider *slider = firstSlider()) slider->SingleStepMinus();
    });
  // These three sliders are alone in their capsules, so their pointers can be fixed at binding
  // time, unlike the first capsule's.
  const struct {
    const char *plus, *minus;
    GUI::CSlider *slider;
  } steps[] = {{"brushOpacityPlus", "brushOpacityMinus", m_pOpacity},
               {"brushEdgeDetectPlus", "brushEdgeDetectMinus", m_pEdgeDetect},
               {"brushSoftnessPlus", "brushSoftnessMinus", m_pSoftness}};
  for (const auto &step : steps) {
    // The lambdas need their own copy of the pointer, because the steps array is gone by the time
    // a key is pressed.
    GUI::CSlider *slider = step.slider;
    bind(step.plus, [slider] { slider->SingleStepPlus(); });
    bind(step.minus, [slider] { slider->SingleStepMinus(); });
  }
}

// ---- brushes -------------------------------------------------------------------

CSePa_PaintParam *CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription &description) {
  return m_Brushes.GetPaintParam(description);
}

// With no mask container or no selection, a default-constructed description is looked up instead.
// Callers use the result without a null test, so the table has to hold a brush for that
// description too.
CSePa_PaintParam *CSePa_PaintControls::SelectedPaintParam() {
  return GetPaintParam(m_pMasks != nullptr && m_pMasks->HasSelectedMask() ? m_pMasks->Selected()
                                                                           : CSePa_MaskDescription());
}

// Changes the brushes alone. The widgets show the old values until UpdateControls runs.
void CSePa_PaintControls::ResetPaintParams() { m_Brushes.ResetPaintParams(); }

void CSePa_PaintControls::Init(int imageWidth, int imageHeight) {
  m_Brushes.InitBrushSizeLimits(imageWidth, imageHeight);
  // -1 is no tool's id; OnEdit answers such an id with painter mode 0.
  m_pToolGroup->SetCurrent(-1, true);
}

bool CSePa_PaintControls::IsEscapeEnabled() const { return m_pEscape->isEnabled(); }

// ---- controls ------------------------------------------------------------------

void CSePa_PaintControls::UpdateControls() {
  // Everything passes as a relative value, so the same calls serve the per-mille size slider and
  // the percent sliders.
  const CSePa_PaintParam *p = SelectedPaintParam();
  m_pSize->SetValueRel(p->current.m_fBrushSizeRel, true);
  m_pTolerance->SetValueRel(p->current.m_fToleranceRel, true);
  m_pOpacity->SetValueRel(p->current.m_fOpacityRel, true);
  m_pEdgeDetect->SetValueRel(p->current.m_fEdgeDetectRel, true);
  m_pSoftness->SetValueRel(p->current.m_fSoftnessRel, true);
  m_pSize->SetDefaultValueRel(p->defaults.m_fBrushSizeRel);
  m_pTolerance->SetDefaultValueRel(p->defaults.m_fToleranceRel);
  m_pOpacity->SetDefaultValueRel(p->defaults.m_fOpacityRel);
  m_pEdgeDetect->SetDefaultValueRel(p->defaults.m_fEdgeDetectRel);
  m_pSoftness->SetDefaultValueRel(p->defaults.m_fSoftnessRel);
  GUI::SetChecked(m_BrushModeButtons[p->current.m_bRayCastEnabled ? 1 : 0], true, true);
  const int pick = p->current.m_iPickMode;
  // Modes 1 to 3 belong to buttons 0 to 2; any other number leaves all three unchecked.
  if (pick >= 1 && pick <= 3) {
    GUI::SetChecked(m_PickModeButtons[static_cast<size_t>(pick - 1)], true, true);
  } else {
    // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is
    // lifted for the loop and restored before the user can press again.
    m_pPickModeGroup->setExclusive(false);
    for (auto *button : m_PickModeButtons) GUI::SetChecked(button, false, true);
    m_pPickModeGroup->setExclusive(true);
  }
  UpdateControlVisibility();
}

// Works from the painter's mode, not from the checked button. Mode 2 shows the brush-mode buttons
// with size, opacity, edge detection and softness; mode 6 shows the pick buttons and the
// tolerance; mode 8 shows opacity alone; mode 0, or leaving the image, shows none of them.
void CSePa_PaintControls::UpdateControlVisibility() {
  const bool imageMode = m_ImageMode ? m_ImageMode() : true;
  const int tool = m_pPainter != nullptr ? m_pPainter->Mode() : 0;
  // The tool buttons also need a selected mask, because without one there is nothing to paint
  // into.
  m_pToolGroup->SetEnabled(imageMode && m_pMasks != nullptr && m_pMasks->HasSelectedMask());
  // These numbers are the mode column of kTools, so a new tool needs a place here as well as a row
  // there.
  const bool brush = imageMode && tool >= 1 && tool <= 5;
  const bool pick = imageMode && tool == 6;
  const bool fill = imageMode && tool == 8;
  for (auto *capsule : m_ButtonCapsules) capsule->Show(brush ? m_iBrushModePage : (pick ? m_iPickModePage : -1));
  m_SliderCapsules[0]->Show(brush ? m_iSizePage : (pick ? m_iTolerancePage : -1));
  m_SliderCapsules[1]->Show(brush || fill ? 0 : -1);
  m_SliderCapsules[2]->Show(brush ? 0 : -1);
  m_SliderCapsules[3]->Show(brush ? 0 : -1);
}

// ---- slots ---------------------------------------------------------------------

void CSePa_PaintControls::OnEdit(int id) {
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnEdit() -> Button id: %1").arg(id));
  // An id outside the table, such as -1, means no tool: the painter gets mode 0 and the signal
  // carries no flags.
  const bool known = id >= 0 && id < ToolCount;
  if (m_pPainter != nullptr) m_pPainter->SetActive(known ? kTools[id].mode : 0, -1);
  // The painter is asked for its mode after the call, so Escape follows the state it really took
  // on and not the one requested.
  m_pEscape->setEnabled(m_pPainter != nullptr && m_pPainter->Mode() != 0);
  // Has to come after SetActive, because it reads the painter's mode again. The signal goes out
  // last, so listeners find both the painter and the controls up to date.
  UpdateControlVisibility();
  emit SigUpdate(known ? kTools[id].flags : 0);
}

// Does not call the painter itself. The mode changes only in OnEdit, which is reached through the
// tool group's signal.
void CSePa_PaintControls::OnStopPainting() {
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnStopPainting()"));
  m_pEscape->setEnabled(false);
  m_pToolGroup->SetCurrent(-1, false);
}

// Gives the keyboard focus back to the checked tool button, for instance after a dialog took it.
// With no tool checked, the focus stays where it is.
void CSePa_PaintControls::OnRestoreEditFocus() {
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnRestoreEditFocus()"));
  for (auto *button : m_ToolButtons)
    if (button->isChecked()) {
      button->setFocus(Qt::OtherFocusReason);
      return;
    }
}

void CSePa_PaintControls::OnBrushMode(int id) {
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnBrushMode() -> %1").arg(id));
  // Any id other than 1 means fill. GetBrushValues turns this flag into the footprint type, which
  // is why the cursor has to be rebuilt.
  SelectedPaintParam()->current.m_bRayCastEnabled = id == 1;
  emit SigUpdate(kUpdateBrush);
}

void CSePa_PaintControls::OnPickMode(int id) {
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnPickMode() -> %1").arg(id));
  // Ids 0 to 2 become modes 1 to 3, so the D button with id 2 stores 3. Other ids leave the brush
  // as it is and send no signal.
  if (id < 0 || id > 2) return;
  SelectedPaintParam()->current.m_iPickMode = id + 1;
  emit SigUpdate(0);
}

// The member pointer names the value to write, so four sliders share one path: log, limit to 0 to
// 1, store in the selected brush, signal. The name is used only for the log line.
void CSePa_PaintControls::SetRel(float SSePa_PaintValues::*field, GUI::CSlider *slider, const char *name,
                                 quint32 flags) {
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::%1()").arg(QLatin1String(name)));
  SelectedPaintParam()->current.*field = Unit(slider->ValueRel());
  emit SigUpdate(flags);
}

// Uses the brush's own setter instead of SetRel. The two differ for NaN: the setter keeps the
// previous size, where SetRel would store 0.
void CSePa_PaintControls::OnBrushSize() {
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnBrushSize()"));
  SelectedPaintParam()->SetBrushSizeRel(m_pSize->ValueRel());
  emit SigUpdate(kUpdateBrushSlider);
}

void CSePa_PaintControls::OnTolerance() {
  SetRel(&SSePa_PaintValues::m_fToleranceRel, m_pTolerance, "OnTolerance", kUpdateTolerance);
}
void CSePa_PaintControls::OnOpacity() {
  SetRel(&SSePa_PaintValues::m_fOpacityRel, m_pOpacity, "OnOpacity", kUpdateBrushSlider);
}
void CSePa_PaintControls::OnEdgeDetect() {
  SetRel(&SSePa_PaintValues::m_fEdgeDetectRel, m_pEdgeDetect, "OnEdgeDetect", kUpdateBrushSlider);
}
void CSePa_PaintControls::OnSoftness() {
  SetRel(&SSePa_PaintValues::m_fSoftnessRel, m_pSoftness, "OnSoftness", kUpdateBrushSlider);
}

// The whole body sits in the try block, because an exception must not leave a slot and pass
// through Qt's signal delivery. Errors from the dialogs and from writing the file end up in
// showError.
void CSePa_PaintControls::OnSave() {
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnSave()"));
  try {
    const QString folder = m_Dialogs.startFolder ? m_Dialogs.startFolder() : QString();
    const QString proposed = folder + QStringLiteral("/") + tr("Meine Pinsel Einstellungen");
    const QString filter = QStringLiteral("*.%1").arg(QLatin1String(kExtension));
    // The name passes through PathForFilter before the test for empty, so a cancelled dialog has
    // to come out of that call still empty.
    const QString file = GUI::PathForFilter(
        m_Dialogs.saveFile ? m_Dialogs.saveFile(proposed, filter, tr("Pinsel Einstellungen speichern")) : QString(),
        filter);
    if (file.isEmpty()) return;
    CSePa_PaintParamTable::SaveBrushFile(file, *SelectedPaintParam());
  } catch (const std::exception &e) {
    if (m_Dialogs.showError) m_Dialogs.showError(e);
  }
}

void CSePa_PaintControls::OnLoad() {
  GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnLoad()"));
  try {
    // Asked before the file dialog opens, so a refusal costs no file choice. If no confirm
    // function is set, loading goes ahead without asking.
    if (m_Dialogs.confirm &&
        !m_Dialogs.confirm(tr("Pinsel Einstellungen"),
                           tr("Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?"), tr("Ja"),
                           tr("Nein")))
      return;
    const QString folder = m_Dialogs.startFolder ? m_Dialogs.startFolder() : QString();
    const QString filter = tr("Pinsel Einstellungen (*.%1)").arg(QLatin1String(kExtension));
    const QString file =
        m_Dialogs.openFile ? m_Dialogs.openFile(folder, filter, tr("Pinsel Einstellungen einladen")) : QString();
    // Empty when the dialog was cancelled or no openFile function is set; the brush then stays as
    // it was.
    if (file.isEmpty()) return;
    // Called before loading, so the folder is remembered even when the file turns out to be
    // unreadable.
    if (m_Dialogs.rememberFolder) m_Dialogs.rememberFolder(file);
    // Loading writes into the selected brush directly, past the widgets, so they have to be
    // refreshed from it afterwards.
    if (CSePa_PaintParamTable::LoadBrushFile(file, *SelectedPaintParam())) UpdateControls();
  } catch (const std::exception &e) {
    if (m_Dialogs.showError) m_Dialogs.showError(e);
  }
}
