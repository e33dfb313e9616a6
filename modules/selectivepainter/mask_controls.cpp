/*
 * Builds the side panel that edits the selected mask: it picks a mask type and subtype, changes
 * the mask's settings, runs the mask commands, and keeps the order and names of the subtypes. The
 * masks live in the container reached through m_pSelectivePainter->Masks(). A handler writes
 * there, has the picture recomputed where it changed, and emits SigUpdate, while Update and
 * UpdateSelectedMaskControls carry the state back into the widgets. A subtype is handled by three
 * numbers: its row in the selector, its slot, which indexes the name list and is the row's item
 * data, and its id in CSePa_MaskDescription. The constructor must have built the widgets before a
 * handler or update runs, because they use the widget pointers unchecked.
 */
#include "modules/selectivepainter/mask_controls.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QPixmap>
#include <QtGui/QShortcut>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <vector>

#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "kit/theme_icons.h"
#include "modules/combo_choices.h"
#include "modules/selectivepainter/central_controls.h"
#include "modules/selectivepainter/gradient_dialog.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/painter_canvas.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/selectivepainter/type_control_stack.h"
#include "modules/viewers/shortcut_settings.h"

namespace {

constexpr int kTypes = CSePa_MaskDescription::TypeCount;

// Indexed by slot, so the order of these lines must match the slots of the standard type. There
// are 15 names, but the display order set in the constructor lists 12 of them. QT_TRANSLATE_NOOP
// only marks a text for the translation tools; the constructor translates it with tr, in the same
// context.
const char *const kStandardNames[] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_effectblend"),
};
// Indexed by slot, like the standard names. The constructor lists slots 0 to 9, so this table
// needs ten entries.
const char *const kColorFilterNames[] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_red"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_orange"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_cyan"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_skyblue"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_blue"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_purple"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_magenta"),
};

// Describes the button that opens one mask type. The table below is indexed by type number, while
// position gives the place in the button row, so the two orders may differ.
struct STypeButton {
  const char *icon;
  const char *sign;
  const char *tooltip;
  // Counted from 1. InitTypeButtons puts the button at position - 1, so the positions must be the
  // numbers 1 to kTypes, each used once; a gap would leave a null button in the row.
  int position;
};
// On screen the row reads standard, colour filter, colorize, composite, texture, 3D. Colorize, for
// example, is the last type here but has position 3, so it becomes the third button.
const STypeButton kTypeButtons[kTypes] = {
    {"SP_ModeEffects", "E", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard"), 1},
    {"SP_ModeComposite", "C", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite"), 4},
    {"SP_ModeTexture", "T", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture"), 5},
    {"SP_Mode3D", "3D", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D"), 6},
    {"SP_ModeColorFilter", "F", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorfilter"), 2},
    {"SP_ModeColorize", "Z", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorize"), 3},
};

struct SMenuText {
  int action;
  const char *text;
  const char *icon;
};
// OnSubTypeContextMenu pairs line i of this table with entry i of MenuEntries. That works because
// MenuEntries walks this same table and appends one entry per line.
const SMenuText kMenu[] = {
    {CSePa_MaskControls::eMENU_ACTIVATE_THIS, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Nur diese Maske aktivieren"), "SP_KontextMenuActivateThis"},
    {CSePa_MaskControls::eMENU_ACTIVATE_ALL, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Alle belegte Maske aktivieren"), "SP_KontextMenuActivateAll"},
    {CSePa_MaskControls::eMENU_FIRST, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Anfang"), "SP_KontextMenu_First"},
    {CSePa_MaskControls::eMENU_UP, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Hoch"), "SP_KontextMenu_Up"},
    {CSePa_MaskControls::eMENU_DOWN, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Runter"), "SP_KontextMenu_Down"},
    {CSePa_MaskControls::eMENU_LAST, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Ende"), "SP_KontextMenu_Last"},
    {CSePa_MaskControls::eMENU_RENAME, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Umbenennen"), "SP_KontextMenu_Rename"},
};

// Looks of one command button: an icon for the enabled state, one for the disabled state, and a
// sign that is handed to SePa_Icon with both.
struct SCommand {
  const char *icon;
  const char *disabledIcon;
  const char *sign;
  const char *tooltip;
};
// The line number is the eBTN_ value, as CreateToolPanel reads kCommands[b]. A new command needs
// its line at the same place as its enum value, and a matching entry in the enabled list of
// UpdateSelectedMaskControls.
const SCommand kCommands[CSePa_MaskControls::eBTN_COUNT] = {
    {"SP_Undo", "SP_Undo_disabled", "\u21B6", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Undo")},
    {"SP_Redo", "SP_Redo_disabled", "\u21B7", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Redo")},
    {"SP_SmoothLight", "SP_SmoothLight_disabled", "s", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Light")},
    {"SP_SmoothStrong", "SP_SmoothStrong_disabled", "S", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Strong")},
    {"SP_SmoothVeryStrong", "SP_SmoothVeryStrong_disabled", "S+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Very Strong")},
    {"SP_MaskInvert", "SP_MaskInvert_disabled", "\u25D1", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Invert Mask")},
    {"SP_MaskClear", "SP_MaskClear_disabled", "\u2715", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Clear Mask")},
    {"SP_ErodeSmall", "SP_ErodeSmall_disabled", "e", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Light")},
    {"SP_ErodeLarge", "SP_ErodeLarge_disabled", "E", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Strong")},
    {"SP_DilateSmall", "SP_DilateSmall_disabled", "d", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Light")},
    {"SP_DilateLarge", "SP_DilateLarge_disabled", "D", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Strong")},
    {"SP_IntensityDecrease", "SP_IntensityDecrease_disabled", "\u2212", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Decrease")},
    {"SP_IntensityIncrease", "SP_IntensityIncrease_disabled", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Increase")},
    {"SP_MaskCopy", "SP_MaskCopy_disabled", "C", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Copy Mask")},
    {"SP_MaskPaste", "SP_MaskPaste_disabled", "P", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask")},
    {"SP_MaskPaste_Max", "SP_MaskPaste_Max_disabled", "P\u2191", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Max")},
    {"SP_MaskPaste_Min", "SP_MaskPaste_Min_disabled", "P\u2193", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Min")},
    {"SP_MaskPaste_MaxSubMin", "SP_MaskPaste_MaxSubMin_disabled", "P\u2212", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask MaxSubMin")},
    {"SP_AddGradient", "SP_AddGradient_disabled", "G", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Add Gradient")},
    {"SP_save_mask", "SP_save_mask_disabled", "\u2193", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Save Mask")},
    {"SP_load_mask", "SP_load_mask_disabled", "\u2191", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Load Mask")},
};

// The active and inactive markers are both 5 x 5 pixels, one green and one fully transparent, so a
// row's text stays in place when its mask is switched.
QIcon MarkerIcon(const QColor &colour) {
  QPixmap pixmap(5, 5);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

}  // namespace

CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter *window)
    : CSePa_ScrollArea(window), m_pSelectivePainter(window) {
  m_InactiveIcon = MarkerIcon(QColor(0, 0, 0, 0));
  m_ActiveIcon = MarkerIcon(QColor(Qt::green));
  // The questions to the user go through replaceable function members. RenameSubItem does nothing
  // when this one is empty.
  m_RenameQuery = [this](const QString &title, const QString &label, const QString &name) {
    return GUI::TextQuery(this, title, label, name, tr("OK"), tr("Abbrechen"));
  };
  // Common_OnDefaults and OnRemove ask through this member. When it is empty they go ahead without
  // asking.
  m_RemoveQuery = [this](const QString &title, const QString &text, const QString &yes, const QString &no) {
    return GUI::SecurityQuery(this, title, text, yes, no, true, true);
  };
  m_pGradientDialog = new CGradientDialog(this);
  // Gives -1 unless the dialog was accepted. OnAddGradient drops values below 1, so a cancelled
  // dialog changes nothing and stores no undo step.
  m_GradientChooser = [this] {
    return m_pGradientDialog->Show() == GUI::CDialog::eACCEPTED ? m_pGradientDialog->Gradient() : -1;
  };
  // These are subtype ids, not slots. UpdateSelectedMaskControls turns the slot into an id before
  // it looks here to decide whether the standard section is shown.
  m_SmartModeSubTypes = {1, 2, 3, 4, 10, 11, 6, 8, 9, 13};

  // Standard (12 listed), 3D and colour filter keep these for the whole run.
  m_SubTypeOrder[CSePa_MaskDescription::eSTANDARD] = {0, 12, 13, 1, 2, 3, 4, 8, 9, 10, 11, 6};
  for (const char *key : kStandardNames) m_SubTypeNames[CSePa_MaskDescription::eSTANDARD].append(tr(key));
  m_SubTypeOrder[CSePa_MaskDescription::e3D] = {0};
  m_SubTypeNames[CSePa_MaskDescription::e3D] = {tr("mask_3d_depth_map")};
  for (unsigned int i = 0; i < 10; ++i) m_SubTypeOrder[CSePa_MaskDescription::eCOLORFILTER].append(i);
  for (const char *key : kColorFilterNames) m_SubTypeNames[CSePa_MaskDescription::eCOLORFILTER].append(tr(key));
  ResetTypes();

  setFixedWidth(SePa_PanelWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the vertical bar permanently shown, the usable width is the same for a short page and a
  // long one. The horizontal bar is off, so the box has to be narrower than the panel.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  auto *inner = new QWidget(this);
  auto *innerLayout = new QVBoxLayout(inner);
  // Keeps the inner widget at the size its layout asks for, so it grows and shrinks when pages and
  // sections are shown or hidden, and the scroll range follows.
  innerLayout->setSizeConstraint(QLayout::SetFixedSize);
  m_pBox = new QGroupBox(tr("Mask control"), inner);
  m_pBox->setFixedWidth(SePa_PanelWidth() - ScaleToScreen(20) - ScaleToScreen(10));
  m_pBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
  // The layout installs itself on the box. The Create and Init helpers below cast m_pBox->layout()
  // to QVBoxLayout without a check, so this must come first and keep this type.
  new QVBoxLayout(m_pBox);
  innerLayout->addWidget(m_pBox);
  // The calls run in screen order from top to bottom, as each helper appends to the layout of the
  // box. The type stack comes last, so until then no signal may reach a handler that calls
  // OpenType, which uses the stack pointer unchecked.
  InitTypeButtons(m_pBox);
  static_cast<QVBoxLayout *>(m_pBox->layout())->addSpacing(10);
  CreateMaskHeader(m_pBox);
  CreateIntensityControls(m_pBox);
  CreateToolPanel(m_pBox);
  static_cast<QVBoxLayout *>(m_pBox->layout())->addSpacing(10);
  InitTypeControlStack(m_pBox);
  // The scroll area takes ownership of the inner widget. Its layout is already in place at this
  // point, which QScrollArea needs to show the content properly.
  setWidget(inner);
  ResetThumbnails();
}

CSePa_MaskControls::~CSePa_MaskControls() = default;

// Gives the three editable types their default order and numbered names again; the other types are
// not touched. It changes only the lists: a filled selector keeps its old texts until
// InitSubTypeSelector runs.
void CSePa_MaskControls::ResetTypes() {
  const struct {
    int type;
    int count;
    const char *pattern;
  } editable[] = {{CSePa_MaskDescription::eCOMPOSITE, 8, QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_composite_%1")},
                  {CSePa_MaskDescription::eTEXTURE, 16, QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_texture_%1")},
                  {CSePa_MaskDescription::eCOLORIZE, 8, QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorize_%1")}};
  for (const auto &e : editable) {
    QVector<unsigned int> &order = m_SubTypeOrder[static_cast<size_t>(e.type)];
    QVector<QString> &names = m_SubTypeNames[static_cast<size_t>(e.type)];
    order.clear();
    names.clear();
    for (int i = 0; i < e.count; ++i) {
      order.append(static_cast<unsigned int>(i));
      // The pattern is translated before the number goes in, so one translation serves a whole
      // type. Slots count from 0 and names from 1: slot 0 of the composite type is filled in with
      // 1, slot 7 with 8.
      names.append(tr(e.pattern).arg(i + 1));
    }
  }
}

// Counts the types that have at least one enabled subtype, then builds one button per type. It
// adds to m_iNumAvailableTypes instead of setting it, so it is meant to run once per panel.
void CSePa_MaskControls::InitTypeButtons(QGroupBox *box) {
  for (int type = 0; type < kTypes; ++type) {
    bool any = false;
    for (int j = 0; j < CSePa_MaskDescription::sNumSubTypes(type); ++j)
      any |= CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sSubTypeAt(type, j));
    if (!any) continue;
    ++m_iNumAvailableTypes;
    // Types are walked upwards and the first hit is kept, so this ends as the lowest available
    // type number.
    if (m_iFirstAvailableType < 0) m_iFirstAvailableType = type;
  }
  auto *row = new QHBoxLayout();
  static_cast<QVBoxLayout *>(box->layout())->addLayout(row);
  m_pTypeGroup = new QButtonGroup(this);
  // Exclusive, so checking one button releases the previous one. OpenTypeByForce relies on this
  // and checks just the new button.
  m_pTypeGroup->setExclusive(true);
  // The page opens on the press, not on the release. setChecked does not emit this signal, so
  // checking a button from code does not come back into OnTypeSelected.
  connect(m_pTypeGroup, &QButtonGroup::idPressed, this, [this](int id) { OnTypeSelected(id); });
  std::array<GUI::CPushButton *, kTypes> byPosition{};
  for (int type = 0; type < kTypes; ++type) {
    auto *button = new GUI::CPushButton(this);
    // Wider than high: where ScaleToScreen(26) gives 26, the width is 26 * 1.55 = 40.3, rounded to
    // 40.
    button->setFixedSize(Helper::RoundToInt(ScaleToScreen(26) * 1.55f), ScaleToScreen(26));
    button->setCheckable(true);
    button->setChecked(false);
    button->setIcon(SePa_Icon(kTypeButtons[type].icon, kTypeButtons[type].sign));
    button->setToolTip(SePa_Tooltip(tr(kTypeButtons[type].tooltip)));
    // Buttons start hidden. SetAvailableTypes shows them once it knows which types are offered.
    button->hide();
    // The type number is the button's id in the group, which idPressed hands to OnTypeSelected.
    m_pTypeGroup->addButton(button, type);
    m_TypeButtons[static_cast<size_t>(type)] = button;
    byPosition[static_cast<size_t>(kTypeButtons[type].position - 1)] = button;
  }
  for (GUI::CPushButton *button : byPosition) row->addWidget(button);
  // The growing spacer takes up the spare width and keeps the buttons together on the left.
  row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// Builds the line with the activate button, the subtype selector and the remove button. Both
// buttons use clicked, which a user's click emits and setChecked does not, so refreshing the panel
// does not run their handlers.
void CSePa_MaskControls::CreateMaskHeader(QGroupBox *box) {
  auto *row = new QHBoxLayout();
  m_pActivate = new GUI::CPushButton(box);
  m_pActivate->setCheckable(true);
  m_pActivate->setFixedSize(ScaleToScreen(26), ScaleToScreen(26));
  m_pActivate->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Activate Mask")));
  row->addWidget(m_pActivate, 0, Qt::AlignLeft);
  connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
  m_pSubTypeSelector = new GUI::CComboBox(box);
  m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pSubTypeSelector->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Subtype Selector")));
  row->addWidget(m_pSubTypeSelector);
  m_pRemove = new GUI::CPushButton(box);
  m_pRemove->setFixedSize(ScaleToScreen(26), ScaleToScreen(26));
  m_pRemove->setIcon(SePa_Icon("SP_RemoveMask", "\u2715"));
  m_pRemove->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Remove Mask")));
  row->addWidget(m_pRemove, 0, Qt::AlignRight);
  connect(m_pRemove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
  static_cast<QVBoxLayout *>(box->layout())->addLayout(row);
  // Connected while the selector is still empty. OnSubTypeSelected needs the type stack, which is
  // created later, so nothing may be added to the selector before that.
  connect(m_pSubTypeSelector, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
  connect(m_pSubTypeSelector, &GUI::CComboBox::SigContextMenu, this, &CSePa_MaskControls::OnSubTypeContextMenu);
}

// Adds one page per type in rising type order, so that a type number can serve as the page number
// in SetCurrentType. Standard, texture and composite pages get controls of their own; the others
// stay empty, with their margins removed.
void CSePa_MaskControls::InitTypeControlStack(QGroupBox *box) {
  m_pTypeStack = new CSePa_TypeControlStack(this);
  m_pTypeStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
  static_cast<QVBoxLayout *>(box->layout())->addWidget(m_pTypeStack);
  // Entering and leaving the stack is reported to the canvas. Without a canvas at this moment the
  // two links are simply not made here.
  if (CSePa_Image *canvas = m_pSelectivePainter->Canvas()) {
    connect(m_pTypeStack, &CSePa_TypeControlStack::SigEnter, canvas, &CSePa_Image::OnShowOnMaskControls);
    connect(m_pTypeStack, &CSePa_TypeControlStack::SigLeave, canvas, &CSePa_Image::OnHideOnMaskControls);
  }
  for (int type = 0; type < kTypes; ++type) {
    CSePa_TypeControlStack::CNestedTypeControl *page = m_pTypeStack->AddTypePage(box);
    if (type == CSePa_MaskDescription::eSTANDARD) InitStandardControls(page);
    else if (type == CSePa_MaskDescription::eTEXTURE) InitTextureControls(page);
    else if (type == CSePa_MaskDescription::eCOMPOSITE) InitCompositeControls(page);
    else page->layout()->setContentsMargins(0, 0, 0, 0);
  }
}

// ---------------------------------------------------------------------------
// Types and subtypes

QString CSePa_MaskControls::TypeName(int type) {
  // The order must follow the type numbers, as in kTypeButtons. These names are plain and
  // untranslated.
  static const char *const kNames[kTypes] = {"Standard", "Composite", "Texture", "3D", "Colorfilter", "Colorize"};
  return type >= 0 && type < kTypes ? QString::fromLatin1(kNames[type]) : QStringLiteral("___UNKNOWN___");
}

// Takes a slot, not a selector row; GetSubTypeIndex turns a position into a slot first. The slot
// goes to the subtype id and back to an index, and an index outside the name list gives an empty
// string. A bad type gives the unknown marker instead.
QString CSePa_MaskControls::GetSubTypeName(int type, int slot) const {
  if (type < 0 || type >= kTypes) return QStringLiteral("___UNKNOWN___");
  const int index = CSePa_MaskDescription::sIndexOf(type, CSePa_MaskDescription::sSubTypeAt(type, slot));
  const QVector<QString> &names = m_SubTypeNames[static_cast<size_t>(type)];
  return index >= 0 && index < names.size() ? names.at(index) : QString();
}

// Turns a position in the display order into a slot. In the initial standard order position 1
// gives 12, and position 12 gives -1, because the list has just 12 entries. InitSubTypeSelector
// counts on that -1 to pass over slots that have no position.
int CSePa_MaskControls::GetSubTypeIndex(int type, int position) const {
  if (type < 0 || type >= kTypes) return -1;
  const QVector<unsigned int> &order = m_SubTypeOrder[static_cast<size_t>(type)];
  return position >= 0 && position < order.size() ? static_cast<int>(order.at(position)) : -1;
}

int CSePa_MaskControls::OpenType() const { return m_pTypeStack->CurrentType(); }

// Starts from hidden buttons and shows those of the offered types, but only when there are at
// least two, as a single type leaves nothing to choose. With no type offered, m_iFirstEnabledType
// stays -1 and InitTypeSelector has no type to fall back on. The page that is open now is not
// changed.
int CSePa_MaskControls::SetAvailableTypes(int typeFlags) {
  m_iNumEnabledTypes = 0;
  m_iFirstEnabledType = -1;
  for (GUI::CPushButton *button : m_TypeButtons) button->hide();
  for (int type = 0; type < kTypes; ++type) {
    if (!CSelectivePainter::IsTypeOffered(typeFlags, type)) continue;
    ++m_iNumEnabledTypes;
    if (m_iFirstEnabledType < 0) m_iFirstEnabledType = type;
  }
  if (m_iNumEnabledTypes > 1)
    for (int type = 0; type < kTypes; ++type)
      if (CSelectivePainter::IsTypeOffered(typeFlags, type)) m_TypeButtons[static_cast<size_t>(type)]->show();
  return m_iNumEnabledTypes;
}

void CSePa_MaskControls::showEvent(QShowEvent *event) {
  InitTypeSelector();
  // The request in m_OpenDescription serves one showing. It is reset after InitTypeSelector,
  // because both the type and the subtype selection read it during that call.
  m_OpenDescription = CSePa_MaskDescription();
  CSePa_ScrollArea::showEvent(event);
}

// Opens a type even if it is open already, which also rebuilds the subtype selector. The type must
// lie in 0 to kTypes - 1, as it indexes the button array unchecked. The stack has to switch before
// InitSubTypeSelector, which asks the stack for the current type.
void CSePa_MaskControls::OpenTypeByForce(int type) {
  m_TypeButtons[static_cast<size_t>(type)]->setChecked(true);
  m_pTypeStack->SetCurrentType(type);
  InitSubTypeSelector();
  // 16 is the bit that Update tests before it refreshes the image and texture data.
  emit SigUpdate(16);
}

// A valid type in m_OpenDescription wins; otherwise the first enabled type opens. With neither,
// the panel stays as it is.
void CSePa_MaskControls::InitTypeSelector() {
  const int requested = m_OpenDescription.m_eType;
  if (requested >= 0 && requested < kTypes) {
    m_TypeButtons[static_cast<size_t>(requested)]->setChecked(true);
    OpenTypeByForce(requested);
  } else if (m_iFirstEnabledType >= 0 && m_iFirstEnabledType < kTypes) {
    m_TypeButtons[static_cast<size_t>(m_iFirstEnabledType)]->setChecked(true);
    // Forced, because the stack may already be on this type. Without force OnTypeSelected would
    // return early and the subtype selector would not be filled.
    OnTypeSelected(m_iFirstEnabledType, true);
  }
}

void CSePa_MaskControls::OnTypeSelected(int type, bool force) {
  if (type < 0 || type >= kTypes) return;
  if (!force && type == m_pTypeStack->CurrentType()) return;
  OpenTypeByForce(type);
}

// Rebuilds the selector for the current type and then reports the chosen subtype once. Signals are
// blocked because clear, addItem and setCurrentIndex all move the current index; without the
// block, passing rows would be announced as selections.
void CSePa_MaskControls::InitSubTypeSelector() {
  const QSignalBlocker block(m_pSubTypeSelector);
  m_pSubTypeSelector->clear();
  const int t = m_pTypeStack->CurrentType();
  if (t >= 0 && t < kTypes) {
    const int count = CSePa_MaskDescription::sNumSubTypes(t);
    // The popup is tall enough for the full list without scrolling. A type with no subtypes still
    // passes 1.
    m_pSubTypeSelector->setMaxVisibleItems(std::max(1, count));
    for (int i = 0; i < count; ++i) {
      const int slot = GetSubTypeIndex(t, i);
      // Passes over slots without a position and subtypes that are disabled. Skipped entries leave
      // no gap in the rows, so the slot is stored as item data and later code reads it from there.
      if (slot < 0 || !CSePa_MaskDescription::sIsEnabled(t, CSePa_MaskDescription::sSubTypeAt(t, slot))) continue;
      m_pSubTypeSelector->addItem(QIcon(), GetSubTypeName(t, slot), slot);
    }
  }
  // Row 0 is the fallback. The subtype asked for in m_OpenDescription is used only if it belongs
  // to the current type and was really listed; findData searches by slot, since its row depends on
  // the display order.
  int row = 0;
  if (m_OpenDescription.m_eType == t) {
    const int slot = CSePa_MaskDescription::sIndexOf(t, m_OpenDescription.m_iSubType);
    const int found = slot >= 0 ? m_pSubTypeSelector->findData(slot) : -1;
    if (found >= 0) row = found;
  }
  if (m_pSubTypeSelector->count() > 0) {
    m_pSubTypeSelector->setCurrentIndex(row);
    // Called by hand because the blocker has held back the signal that setCurrentIndex would send.
    // With an empty selector nothing is selected and nothing is announced.
    OnSubTypeSelected(row);
  }
}

// Announces the mask behind a row, then asks for painting to stop. A row of -1, which a combo box
// reports when it becomes empty, is dropped by the range check.
void CSePa_MaskControls::OnSubTypeSelected(int row) {
  const int t = m_pTypeStack->CurrentType();
  if (t < 0 || t >= kTypes || row < 0 || row >= m_pSubTypeSelector->count()) return;
  const int slot = m_pSubTypeSelector->itemData(row).toInt();
  emit SigSelected(CSePa_MaskDescription(t, CSePa_MaskDescription::sSubTypeAt(t, slot)));
  emit SigStopPainting();
}

// ---------------------------------------------------------------------------
// Context menu

bool CSePa_MaskControls::IsValidRow(int type, int row, int *slot) const {
  if (type < 0 || type >= kTypes) return false;
  const int s = GetSubTypeIndex(type, row);
  if (s < 0 || s >= m_SubTypeNames[static_cast<size_t>(type)].size()) return false;
  if (slot != nullptr) *slot = s;
  return true;
}

// Decides for one row which menu entries are shown and which can be used. The two activate entries
// stay visible and depend on the mask flags; moving and renaming are hidden for types that are not
// editable. Of three rows, row 0 cannot move up or first, and row 2 cannot move down or last.
QList<CSePa_MaskControls::SMenuEntry> CSePa_MaskControls::MenuEntries(int type, int row) const {
  QList<SMenuEntry> entries;
  const bool editable = IsSubTypeEditable(type);
  const int rows = m_pSubTypeSelector->count();
  for (const SMenuText &m : kMenu) {
    SMenuEntry e{m.action, true, false};
    switch (m.action) {
      case eMENU_ACTIVATE_THIS: e.enabled = CanActivateThisOnly(type, row); break;
      case eMENU_ACTIVATE_ALL: e.enabled = CanActivateAll(type, row); break;
      case eMENU_FIRST:
      case eMENU_UP: e = {m.action, editable, editable && row > 0}; break;
      case eMENU_DOWN:
      case eMENU_LAST: e = {m.action, editable, editable && row < rows - 1}; break;
      default: e = {m.action, editable, editable}; break;
    }
    entries.append(e);
  }
  return entries;
}

// Type and row are read before the menu opens and then used for the action, so the action applies
// to the row that was clicked. The 3D type gets no menu; it has a single entry.
void CSePa_MaskControls::OnSubTypeContextMenu(int row, const QPoint &pos) {
  const int t = m_pTypeStack->CurrentType();
  if (t == CSePa_MaskDescription::e3D || t < 0 || t >= kTypes || row < 0 || row >= m_pSubTypeSelector->count()) return;
  QMenu menu(this);
  const QList<SMenuEntry> entries = MenuEntries(t, row);
  for (int i = 0; i < entries.size(); ++i) {
    auto *action = new QAction(SePa_Icon(kMenu[i].icon, ""), tr(kMenu[i].text), &menu);
    action->setData(entries[i].action);
    action->setVisible(entries[i].visible);
    action->setEnabled(entries[i].enabled);
    menu.addAction(action);
  }
  // The size must be settled first, because the next line uses the height to put the menu's lower
  // edge at the click. With pos.y() 500 and a height of 180, the menu starts at 320. exec takes
  // global coordinates, so pos must be global too.
  menu.adjustSize();
  QAction *chosen = menu.exec(QPoint(pos.x(), pos.y() - menu.height()));
  // exec returns null when the menu is closed without a choice.
  if (chosen == nullptr) return;
  menu.hide();
  // The open list is closed before the action runs, because PerformMenuAction ends by rebuilding
  // the selector.
  m_pSubTypeSelector->hidePopup();
  PerformMenuAction(t, row, chosen->data().toInt());
}

void CSePa_MaskControls::PerformMenuAction(int type, int row, int action) {
  // Only the editable types are reordered and renamed.
  if (action <= eMENU_RENAME && !IsSubTypeEditable(type)) return;
  switch (action) {
    case eMENU_FIRST: SetSubTypeItemPos(type, row, 0); break;
    case eMENU_UP: ShiftSubTypeItem(type, row, -1); break;
    case eMENU_DOWN: ShiftSubTypeItem(type, row, 1); break;
    case eMENU_LAST:
      if (type >= 0 && type < kTypes)
        SetSubTypeItemPos(type, row, static_cast<int>(m_SubTypeOrder[static_cast<size_t>(type)].size()) - 1);
      break;
    case eMENU_RENAME: RenameSubItem(type, row); break;
    case eMENU_ACTIVATE_THIS: ActivateThisOnly(type, row); break;
    case eMENU_ACTIVATE_ALL: ActivateAll(type, row); break;
    default: return;
  }
  // Rebuilds the selector, so that the new order, names and markers appear. The default branch
  // returns before this, so an unknown action leaves the panel untouched.
  OpenTypeByForce(type);
}

// Swaps an entry with its neighbour: {0, 1, 2} with position 1 and direction 1 becomes {0, 2, 1}.
// At either end of the list nothing happens. Only the display order changes; names and mask data
// hang on the slot and stay where they are.
void CSePa_MaskControls::ShiftSubTypeItem(int type, int position, int direction) {
  if (type < 0 || type >= kTypes) return;
  QVector<unsigned int> &order = m_SubTypeOrder[static_cast<size_t>(type)];
  if (position < 0 || position >= order.size()) return;
  if (direction > 0 && position + 1 < order.size()) std::swap(order[position], order[position + 1]);
  else if (direction < 0 && position >= 1) std::swap(order[position], order[position - 1]);
}

// Moves one entry and lets those in between close up. With {0, 1, 2, 3}, moving from 3 to 0 gives
// {3, 0, 1, 2}.
void CSePa_MaskControls::SetSubTypeItemPos(int type, int from, int to) {
  if (type < 0 || type >= kTypes) return;
  QVector<unsigned int> &order = m_SubTypeOrder[static_cast<size_t>(type)];
  if (from < 0 || to < 0 || from >= order.size() || to >= order.size() || from == to) return;
  const unsigned int entry = order.takeAt(from);
  // The index counts in the list after removal, so it is the entry's final place. Moving from 0 to
  // 3 leaves {1, 2, 3} and then inserts at 3, the end, which gives {1, 2, 3, 0}.
  order.insert(to, entry);
}

void CSePa_MaskControls::RenameSubItem(int type, int row) {
  int slot = -1;
  if (!IsValidRow(type, row, &slot) || !m_RenameQuery) return;
  QString &name = m_SubTypeNames[static_cast<size_t>(type)][slot];
  const QString answer = m_RenameQuery(tr("Maske umbenennen"), tr("Vergeben sie einen neuen Namen:"), name);
  // An empty answer, whether cancelled or cleared, keeps the old name. The name is stored by slot,
  // so it moves along when the row is reordered.
  if (!answer.isEmpty()) name = answer;
}

// Walks the slots of the type and switches on the clicked one and switches off the rest, whether
// or not they hold a mask. CanActivateThisOnly decides beforehand whether the menu offers this.
void CSePa_MaskControls::ActivateThisOnly(int type, int row) {
  int slot = -1;
  if (!IsValidRow(type, row, &slot)) return;
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  for (int i = 0; i < CSePa_MaskDescription::sNumSubTypes(type); ++i)
    masks->GetOccupiedParam(CSePa_MaskDescription(type, CSePa_MaskDescription::sSubTypeAt(type, i))).bActive =
        i == slot;
}

// Copies the occupied flag to the active flag for each slot of the type, so empty masks are
// switched off as well. The row is needed only for the validity check.
void CSePa_MaskControls::ActivateAll(int type, int row) {
  if (!IsValidRow(type, row, nullptr)) return;
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  for (int i = 0; i < CSePa_MaskDescription::sNumSubTypes(type); ++i) {
    SSePa_MaskBufferParam &param =
        masks->GetOccupiedParam(CSePa_MaskDescription(type, CSePa_MaskDescription::sSubTypeAt(type, i)));
    param.bActive = param.bOccupied;
  }
}

// True when the clicked mask holds something and ActivateThisOnly would change at least one flag.
bool CSePa_MaskControls::CanActivateThisOnly(int type, int row) const {
  int slot = -1;
  if (!IsValidRow(type, row, &slot)) return false;
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  if (!masks->GetOccupiedParam(CSePa_MaskDescription(type, CSePa_MaskDescription::sSubTypeAt(type, slot))).bOccupied)
    return false;
  for (int i = 0; i < CSePa_MaskDescription::sNumSubTypes(type); ++i) {
    const bool active =
        masks->GetOccupiedParam(CSePa_MaskDescription(type, CSePa_MaskDescription::sSubTypeAt(type, i))).bActive;
    // The flag ought to be set exactly for the clicked slot. If slot 2 is clicked and slots 2 and
    // 5 are active, slot 5 differs and the entry is enabled; with only slot 2 active there is
    // nothing to do.
    if ((i == slot) != active) return true;
  }
  return false;
}

// True as soon as one slot's active flag differs from its occupied flag, which is exactly what
// ActivateAll would change.
bool CSePa_MaskControls::CanActivateAll(int type, int row) const {
  if (!IsValidRow(type, row, nullptr)) return false;
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  for (int i = 0; i < CSePa_MaskDescription::sNumSubTypes(type); ++i) {
    const SSePa_MaskBufferParam &param =
        masks->GetOccupiedParam(CSePa_MaskDescription(type, CSePa_MaskDescription::sSubTypeAt(type, i)));
    if (param.bActive != param.bOccupied) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Refresh and keys

void CSePa_MaskControls::Update(quint32 flags) {
  // Refreshes the panel from the mask container. Markers and controls are brought up to date on
  // each call; the flags add the costlier parts.
  const int t = m_pTypeStack->CurrentType();
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  if (t >= 0 && t < kTypes) {
    for (int row = 0; row < m_pSubTypeSelector->count(); ++row) {
      const int slot = m_pSubTypeSelector->itemData(row).toInt();
      const bool active =
          masks->GetOccupiedParam(CSePa_MaskDescription(t, CSePa_MaskDescription::sSubTypeAt(t, slot))).bActive;
      m_pSubTypeSelector->setItemIcon(row, active ? m_ActiveIcon : m_InactiveIcon);
    }
  }
  // Bit 16 asks for fresh image and texture data. The value 17 from TXT_OnSelect contains it, the
  // plain 0 and 1 do not. This has to run before the controls are updated, as
  // UpdateTextureControls reads m_TextureContent.
  if (flags & 16u) {
    UpdateImageParam();
    UpdateTextureParam();
  }
  UpdateSelectedMaskControls();
  const bool enabled = m_pSelectivePainter->IsImageMode();
  // Acts only on a change of state. The scroll position is saved before the panel is disabled and
  // the visible region restored after either switch; saving later would record the position after
  // the change.
  if (enabled != isEnabled()) {
    GUI::LogLine(QStringLiteral("CSePa_ScrollArea::setEnabled(): %1").arg(enabled ? 1 : 0));
    if (!enabled) SavePosition();
    setEnabled(enabled);
    RestoreVisibleRegion();
  }
}

void CSePa_MaskControls::SetShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  // The keys act only while their buttons do.
  if (QShortcut *undo = settings->createShortcut(this, QStringLiteral("undo")))
    connect(undo, &QShortcut::activated, this, [this] {
      if (m_Commands[eBTN_UNDO]->isEnabled()) OnUndo();
    });
  if (QShortcut *redo = settings->createShortcut(this, QStringLiteral("redo")))
    connect(redo, &QShortcut::activated, this, [this] {
      if (m_Commands[eBTN_REDO]->isEnabled()) OnRedo();
    });
}

// ---------------------------------------------------------------------------
// Settings of the selected mask and the commands

void CSePa_MaskControls::CreateIntensityControls(QGroupBox *box) {
  auto *column = new QVBoxLayout();
  m_pIntensity = new GUI::CSlider(box, tr("Intensity"), tr("-"), tr("+"));
  m_pIntensity->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
  m_pIntensity->SetDefaultValueRel(SSePa_MaskBufferParam::kIntensityDefault);
  // No live tracking: a drag recomputes the picture once, when it ends.
  m_pIntensity->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Mask Intensity")));
  m_pIntensity->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
  column->addWidget(m_pIntensity);
  // The blend method sits below the slider, as wide as the panel.
  m_pLayerFX = new GUI::CComboBox(box);
  m_pLayerFX->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pLayerFX->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pLayerFX->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Layer FX Selector")));
  // Filled before the signal is connected at the end. Adding the first item makes it current, and
  // OnLayerFXSelected would then ask the type stack, which does not exist yet.
  FillBlendModeChoices(m_pLayerFX);
  m_pLayerFX->setMaxVisibleItems(50);
  column->addWidget(m_pLayerFX);
  static_cast<QVBoxLayout *>(box->layout())->addLayout(column);
  connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
  connect(m_pLayerFX, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);
}

// Builds three rows of command buttons from a table and then connects them.
void CSePa_MaskControls::CreateToolPanel(QGroupBox *box) {
  static_cast<QVBoxLayout *>(box->layout())->addSpacing(10);
  // Each row lists its buttons; a stretch entry is a growing 1 x 1 gap, a
  // half-button gap parts the plain paste from the paste modes.
  constexpr int kStretch = -1, kHalfGap = -2;
  // Each eBTN_ value must appear here exactly once. One left out would stay null in m_Commands and
  // be dereferenced by the connections below and by UpdateSelectedMaskControls.
  const std::vector<int> rows[] = {
      {eBTN_UNDO, eBTN_REDO, kStretch, eBTN_SMOOTH_LIGHT, eBTN_SMOOTH_STRONG, eBTN_SMOOTH_VERY_STRONG, kStretch,
       eBTN_INVERT, eBTN_CLEAR},
      {eBTN_OPERATION_0, eBTN_OPERATION_0 + 1, kStretch, eBTN_OPERATION_0 + 2, eBTN_OPERATION_0 + 3, kStretch,
       eBTN_OPERATION_0 + 4, eBTN_OPERATION_5},
      {eBTN_COPY, eBTN_PASTE, kHalfGap, eBTN_PASTE_MAX, eBTN_PASTE_MIN, eBTN_PASTE_MAX_SUB_MIN, kStretch,
       eBTN_GRADIENT, kStretch, eBTN_SAVE, eBTN_LOAD}};
  const int side = ScaleToScreen(26);
  auto *column = new QVBoxLayout();
  for (const std::vector<int> &entries : rows) {
    auto *row = new QHBoxLayout();
    for (int b : entries) {
      if (b == kStretch) {
        row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
        continue;
      }
      if (b == kHalfGap) {
        // With a button side of 26 the gap is 13.
        row->addSpacing(side / 2);
        continue;
      }
      auto *button = new GUI::CPushButton(box);
      button->setFixedSize(side, side);
      button->SetIcons(SePa_Icon(kCommands[b].icon, kCommands[b].sign),
                       SePa_Icon(kCommands[b].disabledIcon, kCommands[b].sign));
      button->setToolTip(SePa_Tooltip(tr(kCommands[b].tooltip)));
      m_Commands[static_cast<size_t>(b)] = button;
      row->addWidget(button);
    }
    column->addLayout(row);
  }
  static_cast<QVBoxLayout *>(box->layout())->addLayout(column);
  // Looks the button up in m_Commands, so it may be used only after the rows above have filled
  // that array.
  auto on = [this](int b, void (CSePa_MaskControls::*slot)()) {
    connect(m_Commands[static_cast<size_t>(b)], &QPushButton::clicked, this, slot);
  };
  on(eBTN_UNDO, &CSePa_MaskControls::OnUndo);
  on(eBTN_REDO, &CSePa_MaskControls::OnRedo);
  on(eBTN_SMOOTH_LIGHT, &CSePa_MaskControls::OnSmoothLight);
  on(eBTN_SMOOTH_STRONG, &CSePa_MaskControls::OnSmoothStrong);
  on(eBTN_SMOOTH_VERY_STRONG, &CSePa_MaskControls::OnSmoothVeryStrong);
  on(eBTN_INVERT, &CSePa_MaskControls::OnInvert);
  on(eBTN_CLEAR, &CSePa_MaskControls::OnClear);
  on(eBTN_COPY, &CSePa_MaskControls::OnCopy);
  on(eBTN_GRADIENT, &CSePa_MaskControls::OnAddGradient);
  on(eBTN_SAVE, &CSePa_MaskControls::OnSave);
  on(eBTN_LOAD, &CSePa_MaskControls::OnLoad);
  // Relies on the six operation buttons having consecutive enum values. The index i is the
  // operation number that OnOperation looks up.
  for (int i = 0; i < 6; ++i)
    connect(m_Commands[static_cast<size_t>(eBTN_OPERATION_0 + i)], &QPushButton::clicked, this,
            [this, i] { OnOperation(i); });
  // The paste buttons must be consecutive too, as their distance from eBTN_PASTE is the mode: 0
  // plain, 1 max, 2 min, 3 max-sub-min.
  for (int mode = 0; mode < 4; ++mode)
    connect(m_Commands[static_cast<size_t>(eBTN_PASTE + mode)], &QPushButton::clicked, this,
            [this, mode] { OnPaste(mode); });
}

void CSePa_MaskControls::InitStandardControls(QWidget *page) {
  page->layout()->setContentsMargins(0, 0, 0, 0);
  // The smart mode switch and the defaults button share one container widget, so
  // UpdateSelectedMaskControls can show or hide them together.
  m_pStandardSection = new QWidget(page);
  auto *column = new QVBoxLayout(m_pStandardSection);
  m_pSmartMode = new GUI::CCheckBox(tr("Smart Mode"), m_pStandardSection);
  m_pSmartMode->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Standard Smart Mode")));
  column->addWidget(m_pSmartMode);
  column->addSpacing(20);
  auto *row = new QHBoxLayout();
  m_pStandardDefaults = new GUI::CPushButton(m_pStandardSection);
  m_pStandardDefaults->setFixedSize(ScaleToScreen(26), ScaleToScreen(26));
  m_pStandardDefaults->setIcon(SePa_Icon("SP_ToDefault", "\u21BA"));
  m_pStandardDefaults->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Defaults")));
  row->addWidget(m_pStandardDefaults, 0, Qt::AlignLeft);
  row->addStretch();
  column->addLayout(row);
  page->layout()->addWidget(m_pStandardSection);
  connect(m_pSmartMode, &GUI::CCheckBox::SigValueChanged, this, &CSePa_MaskControls::STD_OnSmartMode);
  connect(m_pStandardDefaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

// Brings the widgets in line with the selected mask. Nearly everything follows from two
// conditions: a, the mask is active, and d, it is active and also holds something.
void CSePa_MaskControls::UpdateSelectedMaskControls() {
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  const CSePa_MaskDescription selected = masks->Selected();
  TSePa_MaskBuffer &mask = masks->GetMaskBuffer(selected);
  const SSePa_MaskBufferParam &p = mask.Param();
  const SSePa_MaskTypeParam &r = masks->GetTypeParam(selected);
  const bool a = p.bActive, d = a && p.bOccupied;
  {
    // setCurrentIndex would otherwise emit currentIndexChanged and run OnLayerFXSelected, which
    // recomputes the picture and asks for another update although the user changed nothing.
    const QSignalBlocker b1(m_pActivate), b2(m_pLayerFX);
    m_pActivate->setChecked(a);
    m_pActivate->setIcon(a ? SePa_Icon("SP_MaskActive", "\u25CF") : SePa_Icon("SP_MaskInActive", "\u25CB"));
    m_pIntensity->SetValueRel(p.fIntensityRel, true);
    const int fx = m_pLayerFX->findData(p.iLayerFX);
    // A stored method that is missing from the list leaves the shown choice as it was; the stored
    // value is not altered.
    if (fx >= 0) m_pLayerFX->setCurrentIndex(fx);
  }
  m_pRemove->setEnabled(a);
  m_pTypeStack->SetCurrentType(OpenType());
  m_pTypeStack->ShowTypePage(a);
  m_pActivate->setEnabled(true);
  m_pIntensity->SetEnabled(a);
  m_pLayerFX->setEnabled(a);
  const bool clipboard = masks->HasClipboard();
  // In the order of the eBTN_ values; a shift here would enable the wrong buttons. Most commands
  // need d, while inverting needs just an active mask. Plain paste needs a clipboard, but the
  // three combining modes also need content in the mask and a clipboard that is not this same
  // mask. Gradient and load stay available even on an inactive mask.
  const bool enabled[eBTN_COUNT] = {
      a && masks->CanUndoRedo(0), a && masks->CanUndoRedo(1), d, d, d, a, d, d, d, d, d, d, d, d, clipboard,
      d && clipboard && !masks->IsClipboardSelected(), d && clipboard && !masks->IsClipboardSelected(),
      d && clipboard && !masks->IsClipboardSelected(), true, d, true};
  for (int b = 0; b < eBTN_COUNT; ++b) m_Commands[static_cast<size_t>(b)]->setEnabled(enabled[b]);
  const int t = OpenType();
  // The intensity slider is hidden for the 3D type, and the blend method is shown for composite,
  // texture and colorize.
  m_pIntensity->setVisible(t >= 0 && t < kTypes && t != CSePa_MaskDescription::e3D);
  m_pLayerFX->setVisible(t == CSePa_MaskDescription::eCOMPOSITE || t == CSePa_MaskDescription::eTEXTURE ||
                         t == CSePa_MaskDescription::eCOLORIZE);
  if (t == CSePa_MaskDescription::eTEXTURE) UpdateTextureControls(r, a);
  if (t == CSePa_MaskDescription::eCOMPOSITE) UpdateCompositeControls(r, a);
  if (t == CSePa_MaskDescription::eSTANDARD) {
    const int slot = m_pSubTypeSelector->currentData().toInt();
    const int id = CSePa_MaskDescription::sSubTypeAt(CSePa_MaskDescription::eSTANDARD, slot);
    // The list holds unsigned ids, so max keeps a negative id from wrapping to a huge number, and
    // the second test then rejects it. For an empty selector currentData is invalid and toInt
    // gives slot 0.
    m_pStandardSection->setVisible(m_SmartModeSubTypes.contains(static_cast<unsigned int>(std::max(id, 0))) && id >= 0);
    m_pSmartMode->SetChecked(r.bSTD_SmartMode, true);
    SSePa_MaskTypeParam defaults;
    defaults.SetDefaults();
    // The button can be used only if resetting would change something, judged against a fresh
    // record filled with defaults.
    m_pStandardDefaults->setEnabled(r.DiffersFromDefaults(defaults));
  }
}

void CSePa_MaskControls::Recompute() { m_pSelectivePainter->Painter()->CalcResult(); }

// Common path of the mask commands: store an undo step, change the mask, then recompute and
// announce the result. alwaysRecompute treats a failed change like a successful one; otherwise a
// failure sends SigUpdate(0), or nothing when silentFailure is set. The change runs before this
// returns, so callers may capture their locals by reference.
void CSePa_MaskControls::RunChange(const std::function<bool()> &change, bool storeUndo, bool alwaysRecompute,
                                   bool silentFailure) {
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  // The undo step has to be stored before the change overwrites the mask. OnUndo and OnRedo pass
  // false, because they walk the stored steps themselves.
  if (storeUndo) masks->StoreUndo(true);
  const bool ok = change();
  if (ok || alwaysRecompute) {
    Recompute();
    emit SigUpdate(1);
  } else if (!silentFailure) {
    emit SigUpdate(0);
  }
}

// Translates the button number into the two arguments of PerformOnSelectedMask: operation 3, the
// strong dilate button, passes 1 and 5. Numbers outside 0 to 5 are dropped before an undo step is
// stored. A failure is silent, so then no signal is sent.
void CSePa_MaskControls::OnOperation(int operation) {
  static const int kOps[6][2] = {{0, 1}, {0, 5}, {1, 1}, {1, 5}, {2, 1160}, {2, 840}};
  if (operation < 0 || operation > 5) return;
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  RunChange([&] { return masks->PerformOnSelectedMask(kOps[operation][0], kOps[operation][1]); }, true, false, true);
}

void CSePa_MaskControls::OnUndo() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::OnUndo()"));
  // 0 means undo and 1 redo, the same numbers CanUndoRedo takes when the buttons are enabled.
  // Nothing is recomputed when no step was applied.
  RunChange([this] { return m_pSelectivePainter->Masks()->UndoRedo(0); }, false, false, false);
}

void CSePa_MaskControls::OnRedo() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::OnRedo()"));
  RunChange([this] { return m_pSelectivePainter->Masks()->UndoRedo(1); }, false, false, false);
}

void CSePa_MaskControls::OnSmoothLight() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::OnSmoothLight()"));
  // The argument is the strength; the three smoothing handlers pass 0, 1 and 2. The picture is
  // recomputed whatever the result.
  RunChange([this] { return m_pSelectivePainter->Masks()->SmoothSelectedMask(0); }, true, true, false);
}

void CSePa_MaskControls::OnSmoothStrong() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::OnSmoothStrong()"));
  RunChange([this] { return m_pSelectivePainter->Masks()->SmoothSelectedMask(1); }, true, true, false);
}

void CSePa_MaskControls::OnSmoothVeryStrong() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::OnSmoothVeryStrong()"));
  RunChange([this] { return m_pSelectivePainter->Masks()->SmoothSelectedMask(2); }, true, true, false);
}

void CSePa_MaskControls::OnInvert() {
  RunChange([this] { return m_pSelectivePainter->Masks()->InvertSelectedMask(); }, true, true, false);
}

void CSePa_MaskControls::OnClear() {
  RunChange([this] { return m_pSelectivePainter->Masks()->ClearSelectedMask(); }, true, true, false);
}

// Copying leaves the picture as it is, so there is no recompute. The signal still goes out, since
// the paste buttons depend on the clipboard.
void CSePa_MaskControls::OnCopy() {
  m_pSelectivePainter->Masks()->CopySelectedMask();
  emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste(int mode) {
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  // The undo step is stored here, so RunChange below gets false for storeUndo. With true, one
  // paste would store two steps.
  masks->StoreUndo(true);
  if (mode < 0 || mode > 3) {
    emit SigUpdate(0);
    return;
  }
  RunChange([&] { return masks->PasteToSelectedMask(mode); }, false, false, false);
}

void CSePa_MaskControls::OnAddGradient() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::OnAddGradient()"));
  const int gradient = m_GradientChooser ? m_GradientChooser() : -1;
  // Covers a cancelled dialog and a missing chooser, which both give -1. Returning here keeps the
  // undo history free of a step that changed nothing.
  if (gradient < 1) return;
  RunChange([&] { return m_pSelectivePainter->Masks()->AddGradientToSelectedMask(gradient); }, true, true, false);
}

void CSePa_MaskControls::OnSave() {
  m_pSelectivePainter->Masks()->SaveSelectedMask();
  emit SigUpdate(0);
}

// Loads a picture into the mask and recomputes only on success. The container writes the name of a
// picture it could not load into refused; if that stays empty, a failure passes without a message.
// The message comes after RunChange, when the panel has already been told.
void CSePa_MaskControls::OnLoad() {
  QString refused;
  RunChange([&] { return m_pSelectivePainter->Masks()->LoadToSelectedMask(&refused); }, true, false, false);
  if (!refused.isEmpty())
    GUI::Critical(this, tr("Maske laden"),
                  tr("Das Bild \"%1\" konnte nicht geladen werden.").arg(QFileInfo(refused).fileName()), tr("OK"),
                  true);
}

// Like the depth map handler below, this stores an undo step and recomputes only if the mask could
// be created.
void CSePa_MaskControls::OnAIMaskSky() {
  RunChange([this] { return m_pSelectivePainter->Masks()->CreateAIMaskSkyToSelectedMask(); }, true, false, false);
}

void CSePa_MaskControls::OnAIMaskDepthmap() {
  RunChange([this] { return m_pSelectivePainter->Masks()->CreateAIMaskDepthmapToSelectedMask(); }, true, false,
            false);
}

void CSePa_MaskControls::OnActivate() {
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  // A checkable button has already flipped when clicked arrives, so isChecked gives the new state.
  // The overlay is refreshed before the recompute.
  masks->GetOccupiedParam(masks->Selected()).bActive = m_pActivate->isChecked();
  masks->RefreshSelectedMaskOverlay();
  Recompute();
  emit SigUpdate(1);
}

// Runs when a drag ends, as the slider does not track live. The value goes to the mask selected at
// that moment.
void CSePa_MaskControls::OnIntensity() {
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  masks->GetOccupiedParam(masks->Selected()).fIntensityRel = m_pIntensity->ValueRel();
  Recompute();
  emit SigUpdate(1);
}

void CSePa_MaskControls::OnLayerFXSelected(int row) {
  const int t = OpenType();
  if (t < 0 || t >= kTypes || row < 0 || row >= m_pLayerFX->count()) return;
  // The item data holds the blend method's number, which need not equal the row.
  // UpdateSelectedMaskControls finds the row again through the same data.
  const int fx = m_pLayerFX->itemData(row).toInt();
  GUI::LogLine(QStringLiteral("OCSePa_MaskControls::OnLayerFXSelected() -> Index: %1   FX: %2").arg(row).arg(fx));
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  masks->GetOccupiedParam(masks->Selected()).iLayerFX = fx;
  Recompute();
  emit SigUpdate(1);
}

void CSePa_MaskControls::STD_OnSmartMode() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::STD_OnSmartMode()"));
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  masks->GetTypeParam(masks->Selected()).bSTD_SmartMode = m_pSmartMode->isChecked();
  Recompute();
  emit SigUpdate(1);
}

// Shared by the defaults buttons of the standard and texture pages. The checks come before the
// question, so the user is not asked when there is no valid mask to reset.
void CSePa_MaskControls::Common_OnDefaults() {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::Common_OnDefaults()"));
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  if (!masks->IsCreated() || !masks->Selected().IsValid()) return;
  if (m_RemoveQuery && !m_RemoveQuery(tr("Einstellungen zurücksetzen"),
                                      tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"),
                                      tr("Ja"), tr("Nein")))
    return;
  // The texture, the image path and the switches stay.
  masks->GetTypeParam(masks->Selected()).SetDefaults();
  Recompute();
  emit SigUpdate(1);
}

// Removes the mask with its settings and, for a composite, its image. Unlike OnClear, it stores no
// undo step.
void CSePa_MaskControls::OnRemove() {
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  if (!masks->HasSelectedMask()) return;
  if (m_RemoveQuery && !m_RemoveQuery(tr("Maske Löschen"), tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?"),
                                      tr("Ja"), tr("Nein")))
    return;
  // Taken as a copy, because the steps below keep addressing the same mask while its data are
  // being cleared.
  const CSePa_MaskDescription selected = masks->Selected();
  if (selected.m_eType == CSePa_MaskDescription::eCOMPOSITE) {
    GUI::LogLine(QStringLiteral("CSePa_MaskControls::RemoveImage()"));
    // Image buffers are addressed by slot, so the id is turned back into an index. The
    // checkerboard replaces the picture only if the buffer holds one.
    TSePa_ImageBuffer &image = m_pSelectivePainter->Images()->GetImageBuffer(
        CSePa_MaskDescription::sIndexOf(CSePa_MaskDescription::eCOMPOSITE, selected.m_iSubType));
    if (image.HoldsData()) image.SetCheckerboard();
  }
  masks->ClearUndoRedo(2);
  masks->ClearSelectedMask();
  masks->GetOccupiedParam(selected).Reset();
  SSePa_MaskTypeParam &r = masks->GetTypeParam(selected);
  // SetDefaults leaves the texture, the image path and the switches alone, so a removed mask has
  // to drop them one by one. A texture index of -1 means no texture, which disables the texture
  // sliders.
  r.strCOM_ImagePath.clear();
  r.bCOM_Tiling = false;
  r.bCOM_AutoAspect = false;
  r.iCOM_OriginalWidth = 0;
  r.iCOM_OriginalHeight = 0;
  r.iTXT_TextureIdx = -1;
  r.SetDefaults();
  ResetThumbnails();
  masks->RefreshSelectedMaskOverlay();
  Recompute();
  emit SigUpdate(1);
}

// ---------------------------------------------------------------------------
// Project storage

namespace {
// Shared by tSave and tLoad. Changing it would make the stored orders and names of existing
// projects unreachable.
const QString kSubTypesGroup = QStringLiteral("SubTypes");
// A stored name longer than this is not a name the user typed.
constexpr int kMaxNameLength = 200;
}  // namespace

// Writes the display order for each type except 3D, which has a single subtype and nothing to
// order. Names are stored just for the editable types; the names of the others come from the
// translation at start-up. The keys must stay equal to those in tLoad.
void CSePa_MaskControls::tSave(QSettings *settings) const {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::tSave()"));
  settings->beginGroup(kSubTypesGroup);
  for (int type = 0; type < kTypes; ++type) {
    if (type == CSePa_MaskDescription::e3D) continue;
    const QString word = CSePa_MaskDescription::sTypeWord(type);
    settings->setValue(QStringLiteral("Order_%1").arg(word),
                       QVariant::fromValue(QList<unsigned int>(m_SubTypeOrder[static_cast<size_t>(type)])));
    if (IsSubTypeEditable(type))
      settings->setValue(QStringLiteral("Name_%1").arg(word),
                         QVariant::fromValue(QList<QString>(m_SubTypeNames[static_cast<size_t>(type)])));
  }
  settings->endGroup();
}

// Reads what tSave wrote, but takes over a list only if it fits the present one; otherwise the
// present list stays. The selector is not refilled here, so loaded values show up when
// InitSubTypeSelector next runs.
void CSePa_MaskControls::tLoad(QSettings *settings, int, int) {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::tLoad()"));
  // A stored QVariant names its type, so the list types have to be registered before the settings
  // are read.
  qRegisterMetaType<QList<unsigned int>>();
  qRegisterMetaType<QList<QString>>();
  settings->beginGroup(kSubTypesGroup);
  for (int type = 0; type < kTypes; ++type) {
    if (type == CSePa_MaskDescription::e3D) continue;
    const QString word = CSePa_MaskDescription::sTypeWord(type);
    QVector<unsigned int> &order = m_SubTypeOrder[static_cast<size_t>(type)];
    const QVariant storedOrder = settings->value(QStringLiteral("Order_%1").arg(word));
    // A missing key gives an invalid variant, which cannot be converted, so the present order is
    // kept.
    if (storedOrder.canConvert<QList<unsigned int>>()) {
      QList<unsigned int> loaded = storedOrder.value<QList<unsigned int>>();
      QList<unsigned int> sortedLoaded = loaded, sortedPresent = order;
      std::sort(sortedLoaded.begin(), sortedLoaded.end());
      std::sort(sortedPresent.begin(), sortedPresent.end());
      // Equal sorted lists mean the stored order is a permutation of the present one. For {0, 1,
      // 2} the list {2, 0, 1} is accepted, while {0, 1} and {0, 1, 1} are refused. Order entries
      // are used as slots, so this keeps out unknown numbers and makes sure no subtype is lost or
      // doubled.
      if (sortedLoaded == sortedPresent) order = loaded;
    }
    if (!IsSubTypeEditable(type)) continue;
    QVector<QString> &names = m_SubTypeNames[static_cast<size_t>(type)];
    const QVariant storedNames = settings->value(QStringLiteral("Name_%1").arg(word));
    if (storedNames.canConvert<QList<QString>>()) {
      const QList<QString> loaded = storedNames.value<QList<QString>>();
      // All or nothing: the count must match and no name may be blank or over the limit. One bad
      // name keeps the whole present list, so names and slots cannot slip against each other.
      const bool fits = loaded.size() == names.size() &&
                        std::all_of(loaded.begin(), loaded.end(), [](const QString &n) {
                          return !n.trimmed().isEmpty() && n.size() <= kMaxNameLength;
                        });
      if (fits) names = loaded;
    }
  }
  settings->endGroup();
}

// ---------------------------------------------------------------------------
// Texture section

namespace {

// One texture slider as data. The member pointer ties it to its setting, so one handler and one
// update loop serve all of them.
struct STextureSlider {
  const char *title;
  const char *left;
  const char *right;
  const char *tooltip;
  const char *groove;
  float SSePa_MaskTypeParam::*field;
};

const char *const kGrey = "stop:0 #3f3f3f, stop:1 #bfbfbf";
const char *const kScaleAxis =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
    "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f";
const char *const kPerspective =
    "stop:0 #3f2f2f, stop:0.24 #bfafaf, stop:0.25 #afbfaf, stop:0.5 #3f4f3f, stop:0.75 #afbfaf, stop:0.76 #bfafaf, "
    "stop:1 #3f2f2f";
const char *const kOffset = "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf";

// The 17 sliders in the order on screen; 3 and 4 sit in the pick rows.
const STextureSlider kTextureSliders[CSePa_MaskControls::TextureSliderCount] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scale"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Scale"), kGrey, &SSePa_MaskTypeParam::fTXT_ScaleRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleH"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleH"), kScaleAxis, &SSePa_MaskTypeParam::fTXT_ScaleHRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleV"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleV"), kScaleAxis, &SSePa_MaskTypeParam::fTXT_ScaleVRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "PerspectiveH"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Links"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Rechts"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture PerspectiveH"), kPerspective, &SSePa_MaskTypeParam::fTXT_PerspectiveHRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "PerspectiveV"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Oben"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Unten"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture PerspectiveV"), kPerspective, &SSePa_MaskTypeParam::fTXT_PerspectiveVRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetH"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetH"), kOffset, &SSePa_MaskTypeParam::fTXT_OffsetHRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetV"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetV"), kOffset, &SSePa_MaskTypeParam::fTXT_OffsetVRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Luminance"), "stop:0 #2f2f2f, stop:1 #dfdfdf", &SSePa_MaskTypeParam::fTXT_LuminanceRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Contrast"), "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef", &SSePa_MaskTypeParam::fTXT_ContrastRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaR"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaR"), "stop:0 #5fafaf, stop:1 #af5f5f", &SSePa_MaskTypeParam::fTXT_GammaRRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaG"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaG"), "stop:0 #af5faf, stop:1 #5faf5f", &SSePa_MaskTypeParam::fTXT_GammaGRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaB"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaB"), "stop:0 #afaf5f, stop:1 #5f5faf", &SSePa_MaskTypeParam::fTXT_GammaBRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Color source"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Color source"),
     "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 #7f7faf, "
     "stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef",
     &SSePa_MaskTypeParam::fTXT_ColorSourceRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Specularity"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Specularity"), "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef", &SSePa_MaskTypeParam::fTXT_SpecularityRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Image structure"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Image Structure"),
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, "
     "stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, "
     "stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     &SSePa_MaskTypeParam::fTXT_ImageStructureRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion horizontal"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Horizontal"), kGrey, &SSePa_MaskTypeParam::fTXT_DistortHRel},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion vertical"), "-", "+", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Vertical"), kGrey, &SSePa_MaskTypeParam::fTXT_DistortVRel},
};

}  // namespace

void CSePa_MaskControls::InitTextureControls(QWidget *page) {
  auto *layout = static_cast<QVBoxLayout *>(page->layout());
  // A filled record is needed so that each slider can take its default value through its member
  // pointer.
  const SSePa_MaskTypeParam defaults = [] {
    SSePa_MaskTypeParam d;
    d.SetDefaults();
    return d;
  }();
  m_pTXT_Thumbnail = new CSePa_Thumbnail(true, page);
  // Multiplying first keeps the precision of the integer division: a base of 100 gives 900 / 16 =
  // 56.
  const int side = SePa_ThumbnailBaseSize() * 9 / 16;
  m_pTXT_Thumbnail->SetThumbnailSize(QSize(side, side));
  m_pTXT_Thumbnail->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Texture Selector")));
  layout->addWidget(m_pTXT_Thumbnail, 0, Qt::AlignHCenter);
  connect(m_pTXT_Thumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
  layout->addSpacing(10);
  m_pTXT_Quality = new GUI::CComboBox(page);
  m_pTXT_Quality->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pTXT_Quality->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  m_pTXT_Quality->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Texture Quality")));
  // The five qualities carry the numbers 0 to 4 as item data, the range that the update and the
  // handler clamp to. They are added before the signal is connected, so filling the list sets
  // nothing on a mask.
  for (int q = 0; q < 5; ++q) m_pTXT_Quality->addItem(QIcon(), tr("Texture quality %1").arg(q), q);
  layout->addWidget(m_pTXT_Quality);
  connect(m_pTXT_Quality, &QComboBox::currentIndexChanged, this,
          [this](int row) { TXT_OnQualityChanged(m_pTXT_Quality->itemData(row).toInt()); });

  // Creates slider i, stores it in m_TextureSliders and connects it. The calls below must cover
  // each index from 0 to 16 once, because UpdateTextureControls walks the whole array unchecked.
  auto makeSlider = [&](int i) {
    const STextureSlider &d = kTextureSliders[i];
    auto *slider = new GUI::CSlider(page, tr(d.title), tr(d.left), tr(d.right));
    slider->SetGradient(QString::fromLatin1(d.groove));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->setToolTip(SePa_Tooltip(tr(d.tooltip)));
    slider->SetDefaultValueRel(defaults.*(d.field));
    // Unlike the intensity slider, these follow a drag live, so the picture is recomputed while
    // the handle moves.
    slider->SetTracking(true);
    m_TextureSliders[static_cast<size_t>(i)] = slider;
    // Captures only this and a copy of i. The outer lambda's references to page and layout end
    // with this method, but the connection lives on.
    connect(slider, &GUI::CSlider::SigValueChanged, this, [this, i] {
      if (i == 3) GUI::LogLine(QStringLiteral("CSePa_MaskControls::TXT_OnPerspectiveH()"));
      if (i == 4) GUI::LogLine(QStringLiteral("CSePa_MaskControls::TXT_OnPerspectiveV()"));
      CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
      // The mask is looked up when the signal arrives, so the value goes to the mask selected
      // then, not to the one selected when the slider was built.
      masks->GetTypeParam(masks->Selected()).*(kTextureSliders[i].field) = m_TextureSliders[static_cast<size_t>(i)]->ValueRel();
      Recompute();
      emit SigUpdate(1);
    });
    return slider;
  };
  auto squareButton = [&](const char *icon, const char *sign, const char *tooltip) {
    auto *button = new GUI::CPushButton(page);
    button->setCheckable(true);
    button->setFixedSize(ScaleToScreen(26), ScaleToScreen(26));
    button->setIcon(SePa_Icon(icon, sign));
    button->setToolTip(SePa_Tooltip(tr(tooltip)));
    return button;
  };
  for (int i = 0; i < 3; ++i) layout->addWidget(makeSlider(i));
  layout->addSpacing(20);
  // pick and helper point to the panel's members, which the loop below fills. The four toggled
  // connections therefore have to come after the loop.
  const struct {
    int slider;
    GUI::CPushButton **pick;
    GUI::CPushButton **helper;
    const char *pickIcon, *helperIcon, *pickTip, *helperTip;
  } rows[] = {{3, &m_pTXT_PickH, &m_pTXT_HelperH, "SP_PickVerHorizon", "SP_ShowVerHorizon",
               QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Pick PerspectiveH"),
               QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Pick PerspectiveH Helper")},
              {4, &m_pTXT_PickV, &m_pTXT_HelperV, "SP_PickHorHorizon", "SP_ShowHorHorizon",
               QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Pick PerspectiveV"),
               QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Pick PerspectiveV Helper")}};
  for (const auto &r : rows) {
    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    layout->addLayout(row);
    *r.pick = squareButton(r.pickIcon, r.slider == 3 ? "|" : "\u2014", r.pickTip);
    row->addWidget(*r.pick, 0, Qt::AlignLeft);
    row->addSpacing(15);
    row->addWidget(makeSlider(r.slider));
    row->addSpacing(15);
    *r.helper = squareButton(r.helperIcon, "#", r.helperTip);
    row->addWidget(*r.helper, 0, Qt::AlignRight);
  }
  connect(m_pTXT_PickH, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveH);
  connect(m_pTXT_PickV, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveV);
  connect(m_pTXT_HelperH, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveHelperH);
  connect(m_pTXT_HelperV, &QPushButton::toggled, this, &CSePa_MaskControls::TXT_OnPickPerspectiveHelperV);
  for (int i = 5; i < 7; ++i) layout->addWidget(makeSlider(i));
  layout->addSpacing(20);
  for (int i = 7; i < 13; ++i) layout->addWidget(makeSlider(i));
  layout->addSpacing(20);
  for (int i = 13; i < 17; ++i) layout->addWidget(makeSlider(i));
  layout->addSpacing(20);
  auto *row = new QHBoxLayout();
  m_pTXT_Defaults = new GUI::CPushButton(page);
  m_pTXT_Defaults->setFixedSize(ScaleToScreen(26), ScaleToScreen(26));
  m_pTXT_Defaults->setIcon(SePa_Icon("SP_ToDefault", "\u21BA"));
  m_pTXT_Defaults->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Defaults")));
  row->addWidget(m_pTXT_Defaults, 0, Qt::AlignLeft);
  row->addStretch();
  layout->addLayout(row);
  connect(m_pTXT_Defaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

// Shows the settings of a texture mask. Most controls need v: the mask is active and has a
// texture.
void CSePa_MaskControls::UpdateTextureControls(const SSePa_MaskTypeParam &record, bool active) {
  const bool v = active && record.iTXT_TextureIdx >= 0;
  if (m_TextureContent.m_iTextureIdx < 0) {
    m_pTXT_Thumbnail->Clear();
  } else if (!m_bTextureThumbnailValid) {
    m_pTXT_Thumbnail->SetTexture(m_TextureContent);
    m_bTextureThumbnailValid = true;
  }
  // Enabled without a texture too, because clicking the thumbnail is how the first one is chosen.
  m_pTXT_Thumbnail->setEnabled(active);
  {
    const QSignalBlocker block(m_pTXT_Quality);
    // A stored quality outside the range is shown as the nearest one, so 7 appears as 4. The
    // record itself is not corrected here.
    const int row = m_pTXT_Quality->findData(std::clamp(record.iTXT_TextureQuality, 0, 4));
    if (row >= 0) m_pTXT_Quality->setCurrentIndex(row);
  }
  m_pTXT_Quality->setEnabled(v);
  for (int i = 0; i < TextureSliderCount; ++i) {
    m_TextureSliders[static_cast<size_t>(i)]->SetValueRel(record.*(kTextureSliders[i].field), true);
    m_TextureSliders[static_cast<size_t>(i)]->SetEnabled(v);
  }
  // The pick mode is held by the central controls: 1 is H, 2 is V, and another value leaves both
  // buttons up. As it is one number, at most one of them appears pressed.
  const int pick = m_pSelectivePainter->CentralControls()->PickMode();
  for (auto [button, on] : {std::pair{m_pTXT_PickH, pick == 1}, std::pair{m_pTXT_PickV, pick == 2},
                            std::pair{m_pTXT_HelperH, m_bShowHelperH}, std::pair{m_pTXT_HelperV, m_bShowHelperV}}) {
    // setChecked emits toggled. If V is pressed while H is down, H is released here; without the
    // blocker that would send pick mode 0 and cancel the 2 just chosen.
    const QSignalBlocker block(button);
    button->setChecked(on);
  }
  m_pTXT_PickH->setEnabled(v);
  m_pTXT_PickV->setEnabled(v);
  const QRect display = m_pSelectivePainter->Canvas()->DisplayRect();
  // The smaller side counts: a display of 800 x 300 is not enough, 800 x 301 is.
  const bool large = std::min(display.width(), display.height()) > 300;
  m_pTXT_HelperH->setEnabled(v && large);
  m_pTXT_HelperV->setEnabled(v && large);
  SSePa_MaskTypeParam defaults;
  defaults.SetDefaults();
  m_pTXT_Defaults->setEnabled(v && record.DiffersFromDefaults(defaults));
}

// Only asks for a texture to be chosen, handing over the current index. The choice is stored by
// TXT_OnSelect.
void CSePa_MaskControls::TXT_OnTextureClicked() {
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  emit SigSelectTexture(masks->GetTypeParam(masks->Selected()).iTXT_TextureIdx);
}

void CSePa_MaskControls::TXT_OnSelect(int textureId) {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::TXT_OnSelect() -> Index: %1").arg(textureId));
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  masks->GetTypeParam(masks->Selected()).iTXT_TextureIdx = textureId;
  Recompute();
  // 17 is 16 + 1: the same 1 that goes out after other recomputes, plus the bit that makes Update
  // fetch the texture data again. Without the 16 the thumbnail would keep the former texture.
  emit SigUpdate(17);
}

void CSePa_MaskControls::TXT_OnQualityChanged(int quality) {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::TXT_OnQualityChanged() -> Quality: %1").arg(quality));
  CSePa_MaskContainer *masks = m_pSelectivePainter->Masks();
  // Clamped before storing, so the record holds 0 to 4 whatever the caller passes.
  masks->GetTypeParam(masks->Selected()).iTXT_TextureQuality = std::clamp(quality, 0, 4);
  Recompute();
  emit SigUpdate(1);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveH(bool on) {
  GUI::LogLine(QStringLiteral("CSePa_MaskControls::TXT_OnPiclPerspectiveH(): "));
  // Pressing sends mode 1 and releasing sends 0, which ends picking; the V button below does the
  // same with 2. No mask setting changes yet, so nothing is recomputed.
  emit SigPickPerspective(on ? 1 : 0);
  emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveV(bool on) {
  emit SigPickPerspective(on ? 2 : 0);
  emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveHelperH(bool on) {
  // A display switch of the panel, not a setting of the mask, so it stays on when another mask is
  // selected and needs no recompute. H and V are independent and may both be on.
  m_bShowHelperH = on;
  emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveHelperV(bool on) {
  m_bShowHelperV = on;
  emit SigUpdate(0);
}
