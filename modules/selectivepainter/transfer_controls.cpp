/*
 * Lays out and refreshes the three panels of the transfer window and keeps which target sections
 * are on show. The top panel's Init must run before the middle panel's for a mask source, because
 * it sets the toggle states that CMainControls::Update reads through the window. A press on a
 * toggle flips its state and makes the middle panel update again from the kind, flags and open
 * switch stored by its Init. Target elements are created once in the constructor and afterwards
 * only shown, hidden and given new pictures. Their paste and open signals go straight to the
 * window, past these panels.
 */
#include "modules/selectivepainter/transfer_controls.h"

#include <QtGui/QFont>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "engine/core/picture_functions.h"
#include "kit/file_scope_constants.h"
#include "kit/geometry_helpers.h"
#include "kit/image_buffers.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/selectivepainter/transfer_element.h"
#include "modules/selectivepainter/transfer_window.h"

namespace SelectivePainterTransfer {

using D = CSePa_MaskDescription;

namespace {

// The header sizes its per-type arrays with a literal 6, so this count must not grow past 6 unless
// they grow too.
constexpr int kTypes = D::TypeCount;

// The tooltip is only marked for translation here; tr() looks it up when the button is made, so
// the marked context has to stay the class that calls tr().
struct SToggleDef {
  const char *icon;
  const char *sign;
  const char *tooltip;
};
// Indexed by type, not by place on screen: entry 4 is the colour filter, though its button stands
// second in the row.
const SToggleDef kToggles[kTypes] = {
    {"SP_ModeEffects", "E",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CTopControls",
                       "tooltip Selective Painter Window Type Select Standard")},
    {"SP_ModeComposite", "C",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CTopControls",
                       "tooltip Selective Painter Window Type Select Composite")},
    {"SP_ModeTexture", "T",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CTopControls",
                       "tooltip Selective Painter Window Type Select Texture")},
    {"SP_Mode3D", "3D",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CTopControls",
                       "tooltip Selective Painter Window Type Select 3D")},
    {"SP_ModeColorFilter", "F",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CTopControls",
                       "tooltip Selective Painter Window Type Select Colorfilter")},
    {"SP_ModeColorize", "Z",
     QT_TRANSLATE_NOOP("SelectivePainterTransfer::CTopControls",
                       "tooltip Selective Painter Window Type Select Colorize")},
};

// The toggles of a mask source by type: 3D and colourize masks are no targets.
constexpr bool kMaskToggleShown[kTypes] = {true, true, true, false, true, false};
// Order of the toggles on screen: standard, colour filter, colourize,
// composite, texture, 3D.
constexpr int kToggleOrder[kTypes] = {0, 4, 5, 1, 2, 3};

// Order of the sections with the flag bit of each.
struct SSection {
  int type;
  // Not 1 << type: the colour filter is type 4 with bit 2, while composite is type 1 with bit 4.
  int flag;
};
// Sections are built and walked in this order, which the separator logic in CMainControls::Update
// relies on. A type missing here keeps null entries in the section arrays.
constexpr SSection kSections[] = {{D::eSTANDARD, 1}, {D::eCOLORFILTER, 2}, {D::eCOLORIZE, 16},
                                  {D::eCOMPOSITE, 4}, {D::eTEXTURE, 8}};

// Has to pass before a type from a caller or a button id is used as an array index.
bool IsType(int type) { return type >= 0 && type < kTypes; }

}  // namespace

// ---------------------------------------------------------------------------
// Top controls

CTopControls::CTopControls(CTransfer *transfer) : GUI::CGlobalSectionFrame(transfer), m_pTransfer(transfer) {
  auto *layout = new QVBoxLayout(this);
  // Shows the source only: it has no type or position, and none of its signals are connected.
  m_pSource = new CElement(this, -1, -1, true, false);
  layout->addWidget(m_pSource, 0, Qt::AlignHCenter);
  AddToggleButtons(layout);
}

CTopControls::~CTopControls() {
  // Deleting the child here is sound beside Qt's ownership, since a destroyed child takes itself
  // off its parent's list and is not deleted twice.
  delete m_pSource;
  m_pSource = nullptr;
}

void CTopControls::AddToggleButtons(QVBoxLayout *layout) {
  m_pGroup = new QButtonGroup(this);
  // Several types can be on at once, so pressing one button must not release the others.
  m_pGroup->setExclusive(false);
  const int side = ScaleToScreen(26);
  for (int type = 0; type < kTypes; ++type) {
    auto *button = new GUI::CPushButton(this);
    button->setCheckable(true);
    button->setChecked(false);
    // A side of 26 gives 26 * 1.55 = 40.3, so the button is 40 wide and 26 high.
    button->setFixedSize(Helper::RoundToInt(side * 1.55f), side);
    button->setIcon(SePa_Icon(kToggles[type].icon, kToggles[type].sign));
    button->setToolTip(SePa_Tooltip(tr(kToggles[type].tooltip)));
    button->ApplyGreenStyle();
    // Stays hidden until Init knows the kind of the source.
    button->hide();
    // The type doubles as the group id, so OnToggleEnable receives a type index directly.
    m_pGroup->addButton(button, type);
    m_TypeButtons[static_cast<size_t>(type)] = button;
  }
  auto *row = new QHBoxLayout();
  row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
  // The buttons were created in type order; only their places in the row follow kToggleOrder.
  for (int type : kToggleOrder) row->addWidget(m_TypeButtons[static_cast<size_t>(type)]);
  row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
  layout->addLayout(row);
  // Reacts to the press of a button. Setting the checked state from code sends no press, so Update
  // cannot lead back into the slot.
  connect(m_pGroup, &QButtonGroup::idPressed, this, &CTopControls::OnToggleEnable);
}

GUI::CPushButton *CTopControls::TypeButton(int type) const {
  return IsType(type) ? m_TypeButtons[static_cast<size_t>(type)] : nullptr;
}

// The range test comes first, so a bad type gives false without touching m_Show. Colourize has no
// visible toggle, so after Init it counts as shown and only the type flags decide about its
// section.
bool CTopControls::IsTypeShown(int type) const { return IsType(type) && m_Show[static_cast<size_t>(type)]; }

bool CTopControls::Init(const quint16 *pixels, const QSize &size, int kind) {
  if (kind == CTransfer::eKIND_IMAGE)
    m_pSource->SetTitle(tr("Selective Painter Transfer Window Current Image"));
  else if (kind == CTransfer::eKIND_MASK)
    m_pSource->SetTitle(tr("Selective Painter Transfer Window Current Mask"));
  // The result is held back until the toggles are set, so they are reset even when the source
  // picture fails.
  const bool ok = m_pSource->SetImage(pixels, nullptr, size, CElement::eKIND_NONE, false);
  for (int type = 0; type < kTypes; ++type) {
    m_TypeButtons[static_cast<size_t>(type)]->setVisible(kind == CTransfer::eKIND_MASK && kMaskToggleShown[type]);
    // Also set for types whose button is hidden; otherwise their sections could never appear.
    m_Show[static_cast<size_t>(type)] = true;
  }
  Update();
  return ok;
}

// Carries m_Show over to the buttons, never the other way: m_Show is the state that the sections
// follow.
void CTopControls::Update() {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTopControls::Update()"));
  for (int type = 0; type < kTypes; ++type) {
    GUI::CPushButton *button = m_TypeButtons[static_cast<size_t>(type)];
    // Buttons that already agree are left alone.
    if (button != nullptr && button->isChecked() != m_Show[static_cast<size_t>(type)])
      GUI::SetChecked(button, m_Show[static_cast<size_t>(type)], false);
  }
}

void CTopControls::showEvent(QShowEvent *event) {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTopControls::showEvent()"));
  Update();
  GUI::CGlobalSectionFrame::showEvent(event);
}

void CTopControls::OnToggleEnable(int id) {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CTopControls::OnToggleEnable(): %1").arg(id));
  if (!IsType(id)) return;
  // Flips the stored state rather than reading the button, then has the sections rebuilt from it.
  m_Show[static_cast<size_t>(id)] = !m_Show[static_cast<size_t>(id)];
  m_pTransfer->MainControls()->Update();
}

// ---------------------------------------------------------------------------
// Sections of target slots

CMainControls::CMainControls(CTransfer *transfer) : CSePa_ScrollArea(transfer), m_pTransfer(transfer) {
  // The content widget fills the viewport, which lets the stretches on both sides centre the
  // column.
  setWidgetResizable(true);
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A bar that is always there keeps the usable width the same when sections come and go, and
  // ElementsPerRow subtracts its width in every case.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  auto *content = new QWidget(this);
  auto *outer = new QHBoxLayout(content);
  outer->setSizeConstraint(QLayout::SetMinAndMaxSize);
  outer->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
  auto *column = new QVBoxLayout();
  column->setSizeConstraint(QLayout::SetMinAndMaxSize);
  // Must come before AddSection, which asks the column for its parent widget; a layout not yet
  // placed in another has none.
  outer->addLayout(column);
  outer->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
  for (const SSection &section : kSections) AddSection(column, section.type);
  // Takes up the spare height, so that the sections stay at the top when few are visible.
  column->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
  setWidget(content);
}

CMainControls::~CMainControls() = default;

// Builds one section and files its widgets under the type, so that Update can find them whatever
// the section order. The painter window's mask panel must exist by now, since it supplies the
// order of the slots.
void CMainControls::AddSection(QVBoxLayout *column, int type) {
  QWidget *content = column->parentWidget();
  auto *separator = new QWidget(content);
  // Works as a vertical gap: one wide, and 120 high where the scale leaves 240 unchanged.
  separator->setFixedSize(1, ScaleToScreen(240, 1) / 2);
  column->addWidget(separator);
  auto *title = new QLabel(SelectivePainterConstants::TransferTypeLabel(type), content);
  title->setFont(QFont(QStringLiteral("Arial"), 20));
  title->setAlignment(Qt::AlignHCenter);
  column->addWidget(title);
  auto *container = new QWidget(content);
  auto *rows = new QVBoxLayout(container);
  rows->setContentsMargins(0, 0, 0, 0);
  column->addWidget(container);
  m_Separators[static_cast<size_t>(type)] = separator;
  m_Titles[static_cast<size_t>(type)] = title;
  m_Containers[static_cast<size_t>(type)] = container;

  const CSePa_MaskControls *controls = m_pTransfer->PainterWindow()->MaskControls();
  QHBoxLayout *row = nullptr;
  int inRow = 0;
  // Caps the count at the size of m_Elements: 40 subtypes would yield 32 positions.
  const int count = std::min(D::sNumSubTypes(type), kMaxPositions);
  for (int position = 0; position < count; ++position) {
    // A position is a place in the mask panel's order, a slot the index of the subtype behind it.
    // Elements are stored and signalled by position, while names, masks and images are looked up
    // by slot.
    const int slot = controls->GetSubTypeIndex(type, position);
    // A disabled slot leaves a null entry but no hole on screen: with positions 0 and 2 enabled,
    // their elements stand side by side and keep the numbers 0 and 2.
    if (!D::sIsEnabled(type, D::sSubTypeAt(type, slot))) continue;
    // Rows are made on demand, so a section never ends with an empty one.
    if (row == nullptr) {
      row = new QHBoxLayout();
      row->setContentsMargins(0, 0, 0, 0);
      rows->addLayout(row);
    }
    auto *element = new CElement(container, type, position, true, true);
    connect(element, &CElement::SigOpenPainter, m_pTransfer, &CTransfer::OnOpenPainter);
    connect(element, &CElement::SigPaste, m_pTransfer, &CTransfer::OnPaste);
    connect(element, &CElement::SigPasteMax, m_pTransfer, &CTransfer::OnPasteMax);
    connect(element, &CElement::SigPasteMin, m_pTransfer, &CTransfer::OnPasteMin);
    connect(element, &CElement::SigPasteMaxSubMin, m_pTransfer, &CTransfer::OnPasteMaxSubMin);
    row->addWidget(element);
    m_Elements[static_cast<size_t>(type)][static_cast<size_t>(position)] = element;
    // Measured once, on the first element built, and then used for all sections. Zero means not
    // measured yet; ElementsPerRow returns at least 1.
    if (m_iPerRow == 0) m_iPerRow = ElementsPerRow(element->sizeHint().width());
    // With four per row, six elements give a row of four and a row of two. The stretch at the end
    // of a row pushes its elements to the left.
    if (++inRow == m_iPerRow) {
      row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
      row = nullptr;
      inRow = 0;
    }
  }
  // Closes a last row that did not fill up.
  if (row != nullptr) row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

int CMainControls::ElementsPerRow(int elementWidth) const {
  // At most four; fewer where the window is too narrow for four, so that no
  // element lies beyond the right edge (there is no horizontal scrolling).
  const int available = m_pTransfer->width() - verticalScrollBar()->sizeHint().width() - ScaleToScreen(60);
  // Without a usable width, four is assumed; this test also keeps a zero element width out of the
  // division below.
  if (m_pTransfer->width() <= 0 || elementWidth <= 0) return 4;
  // With 1220 available and elements 400 wide, 3 fit; 2000 would fit 5 but gives 4, and 300 fits
  // none but gives 1.
  return std::clamp(available / elementWidth, 1, 4);
}

CElement *CMainControls::Element(int type, int position) const {
  // Callers may walk past the stored positions and get null instead of an index beyond the array.
  if (!IsType(type) || position < 0 || position >= kMaxPositions) return nullptr;
  return m_Elements[static_cast<size_t>(type)][static_cast<size_t>(position)];
}

void CMainControls::SetElementVisible(int type, int position, bool visible) {
  // Missing elements are skipped, which lets Init run over every type and position.
  if (CElement *element = Element(type, position)) element->setVisible(visible);
}

bool CMainControls::Init(int kind, int typeFlags, bool openAllowed) {
  // Kept as members because a later toggle press calls Update without arguments.
  m_iKind = kind;
  m_iTypeFlags = typeFlags;
  m_bOpenAllowed = openAllowed;
  for (int type = 0; type < kTypes; ++type)
    for (int position = 0; position < kMaxPositions; ++position) SetElementVisible(type, position, false);
  // All elements are hidden at this point. This matters for an image source, whose update only
  // ever shows elements and would leave those of an earlier mask opening in view.
  return Update();
}

// Hides every section first and then shows those that apply, so a type left out by the flags needs
// no handling of its own.
bool CMainControls::Update() {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CMainControls::Update(): "));
  // The 3D type has no section.
  for (const SSection &section : kSections) {
    m_Separators[static_cast<size_t>(section.type)]->hide();
    m_Titles[static_cast<size_t>(section.type)]->hide();
    m_Containers[static_cast<size_t>(section.type)]->hide();
  }
  if (m_iKind == CTransfer::eKIND_IMAGE) {
    // An image can only go to the composite slots; without their flag there is nothing to show,
    // which counts as success.
    if ((m_iTypeFlags & 4) == 0) return true;
    // Only the container appears for an image; the title and separator stay hidden.
    m_Containers[D::eCOMPOSITE]->show();
    return UpdateImageSlots();
  }
  if (m_iKind != CTransfer::eKIND_MASK) return true;
  bool result = true;
  // Starts false, so the first section gets no separator above it.
  bool previousVisible = false;
  for (const SSection &section : kSections) {
    // A type left out by the flags does not change previousVisible: with standard and colourize
    // flagged and visible but no colour filter, colourize still gets its separator.
    if ((m_iTypeFlags & section.flag) == 0) continue;
    const bool visible = m_pTransfer->TopControls()->IsTypeShown(section.type);
    // A separator stands only between two visible sections.
    m_Separators[static_cast<size_t>(section.type)]->setVisible(previousVisible && visible);
    m_Titles[static_cast<size_t>(section.type)]->setVisible(visible);
    m_Containers[static_cast<size_t>(section.type)]->setVisible(visible);
    // After a failure the later sections still get their visibility, but no more pictures are
    // made.
    if (result) result = UpdateMaskSlots(section.type, visible);
    previousVisible = visible;
  }
  return result;
}

// Sets the visibility of each element of the type and fills those on show from the painter's
// masks. Returns false once a mask has no data or a picture is refused.
bool CMainControls::UpdateMaskSlots(int type, bool visible) {
  CSelectivePainter *painter = m_pTransfer->PainterWindow();
  const CSePa_MaskControls *controls = painter->MaskControls();
  bool result = true;
  for (int position = 0; position < D::sNumSubTypes(type); ++position) {
    CElement *element = Element(type, position);
    const int slot = controls->GetSubTypeIndex(type, position);
    // The slot is checked before it is used to look up the subtype, the mask and the composite
    // image.
    if (element == nullptr || slot < 0 || slot >= kMaxPositions) continue;
    const D description(type, D::sSubTypeAt(type, slot));
    element->setVisible(visible && D::sIsEnabled(type, description.m_iSubType));
    // Asks about visibility relative to the container, so it also works while the window itself is
    // not on screen yet. Hidden elements are not converted.
    if (!result || !element->isVisibleTo(m_Containers[static_cast<size_t>(type)])) continue;
    TSePa_MaskBuffer &mask = painter->Masks()->GetMaskBuffer(description);
    element->SetTitle(controls->GetSubTypeName(type, slot));
    if (!mask.HoldsData()) {
      result = false;
      continue;
    }
    const QSize size = mask.Size();
    const quint16 *second = nullptr;
    if (type == D::eCOMPOSITE) {
      TSePa_ImageBuffer &image = painter->Images()->GetImageBuffer(slot);
      // SetImage takes one size for both pictures, so a composite image of another size is left
      // out; a smaller one would be read past its end.
      if (image.IsOccupied() && image.HoldsData() && image.Size() == size) second = image.Pixels();
    }
    // A mask never written reads as zeros: it is shown black without being
    // touched, so that the empty masks take no memory.
    const bool blank = mask.ClearPolicy() == Helper::CGrowingBufferBase::eCP_ON_FIRST_USE && !mask.IsCleared();
    if (blank && second == nullptr) {
      // Black looks the same at any scale, so the thumbnail's size is enough: 320 x 240 needs
      // 230400 values, a mask of 4000 x 3000 would need 36 million. The lower bound of 1 x 1
      // matters because SetImage refuses an empty size.
      const QSize small = Helper::FitSizeToAspect(element->ImageLabel(0)->size(), size, 0).expandedTo(QSize(1, 1));
      const std::vector<quint16> black(static_cast<size_t>(small.width()) * static_cast<size_t>(small.height()) * 3,
                                       0);
      // The local buffer may go away afterwards, because SetImage renders the pixels into a pixmap
      // before it returns.
      result = element->SetImage(black.data(), nullptr, small, CElement::eKIND_MASK, m_bOpenAllowed);
      continue;
    }
    // Three values per pixel, all zero. A blank mask with a composite image stays black at full
    // size here, since both pictures must share one size. The one buffer serves all elements in
    // turn.
    m_WorkBuffer.assign(static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()) * 3, 0);
    if (!blank) MP_MT_Grey16ToRGB48(mask.Pixels(), m_WorkBuffer.data(), size.width(), size.height());
    result = element->SetImage(m_WorkBuffer.data(), second, size, CElement::eKIND_MASK, m_bOpenAllowed);
  }
  return result;
}

// Shows every composite slot as a paste target, whether it holds an image or not.
bool CMainControls::UpdateImageSlots() {
  CSelectivePainter *painter = m_pTransfer->PainterWindow();
  const CSePa_MaskControls *controls = painter->MaskControls();
  bool result = true;
  for (int position = 0; position < CSePa_ImageContainer::kImageCount; ++position) {
    CElement *element = Element(D::eCOMPOSITE, position);
    if (element == nullptr) continue;
    element->show();
    const int slot = controls->GetSubTypeIndex(D::eCOMPOSITE, position);
    element->SetTitle(controls->GetSubTypeName(D::eCOMPOSITE, slot));
    // After a failure the remaining slots are still shown and titled, but keep their old pictures.
    if (!result) continue;
    TSePa_ImageBuffer &slotImage = painter->Images()->GetImageBuffer(slot);
    // An empty slot shows the checkerboard, so it stays visible as a target. The picture is then
    // passed with the checkerboard's own size.
    TSePa_ImageBuffer &image =
        slotImage.IsOccupied() && slotImage.HoldsData() ? slotImage : painter->Images()->GetCheckerboardImage();
    result = image.HoldsData() &&
             element->SetImage(image.Pixels(), nullptr, image.Size(), CElement::eKIND_IMAGE, m_bOpenAllowed);
  }
  return result;
}

// Swapping with an empty vector gives the memory back, which clear() would not do. The next mask
// update allocates it again.
void CMainControls::ReleaseBuffers() { std::vector<quint16>().swap(m_WorkBuffer); }

void CMainControls::showEvent(QShowEvent *event) {
  GUI::LogLine(QStringLiteral("SelectivePainterTransfer::CMainControls::showEvent()"));
  // Every showing starts at the first section, wherever the last one was scrolled to.
  verticalScrollBar()->setValue(0);
  CSePa_ScrollArea::showEvent(event);
}

// ---------------------------------------------------------------------------
// Close bar

CPageControls::CPageControls(CTransfer *transfer) : GUI::CGlobalSectionFrame(transfer) {
  auto *layout = new QHBoxLayout(this);
  m_pClose = new QPushButton(tr("Schließen"), this);
  // Where the scale leaves the numbers unchanged, this is 76 * 2.5 = 190 wide and 34 high.
  m_pClose->setFixedSize(static_cast<int>(ScaleToScreen(76) * 2.5), ScaleToScreen(34));
  m_pClose->setToolTip(SePa_Tooltip(tr("Selective Painter Transfer Window Close")));
  layout->addWidget(m_pClose, 0, Qt::AlignRight);
  connect(m_pClose, &QPushButton::clicked, transfer, &CTransfer::OnClose);
}

}  // namespace SelectivePainterTransfer
