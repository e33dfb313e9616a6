// The box "gewählte Filter": the applied-operator list with its hidden group
// tick buttons, the panorama and radius switches, the copy-to-original and
// the selective painter's transfer buttons; and the connections of all three
// operator lists to the panel.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/postprocessing/catalogue_list_widgets.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/collapsible.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"

namespace {
// Looks texts up under the dock widget's class name, because the panel's strings are filed there.
// A plain tr() in the panel would search its own context and return the untranslated key. The
// QT_TRANSLATE_NOOP marks below must name this same context.
QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

// Expects the tooltip as an untranslated key; the lookup happens here, so callers pass the bare
// string marked with QT_TRANSLATE_NOOP.
GUI::CPushButton *iconButton(QWidget *parent, const char *icon, const char *tooltip) {
  auto *button = new GUI::CPushButton(parent);
  button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
  button->setToolTip(PPOperators::tooltipFrame(dockTr(tooltip)));
  return button;
}
}  // namespace

// Needs the main layout, both catalogue lists, the post-process section, the category buttons and
// the panorama button to exist already, since their pointers are copied into tables and connected
// here without a null check. It has to run once: a second call would build a second group and
// double the connections.
void HDRPostProcessingPanel::InitializeFilterStack() {
  const int step = screenTier();
  const int screenWidth = MP_UI_GetScreenWidth();
  const bool veryLarge = screenWidth >= 3840;

  m_pStackGroup = new QGroupBox(dockTr("gewählte Filter"), this);
  // Equal minimum and maximum pin the width. The list below adds the same step to 230, so the 24
  // pixels between frame and list stay constant on every screen tier.
  m_pStackGroup->setMinimumWidth(254 + step);
  m_pStackGroup->setMaximumWidth(254 + step);
  m_pMainLayout->addWidget(m_pStackGroup);
  m_pStackGroup->setToolTip(PPOperators::tooltipFrame(dockTr("tooltip gewählte Filter groupBox")));
  auto *layout = new QVBoxLayout(m_pStackGroup);
  layout->setContentsMargins(11, veryLarge ? 11 : 5, 11, 11);
  auto *buttonRow = new QHBoxLayout();
  layout->insertLayout(0, buttonRow);
  layout->setSpacing(3);

  // The four group tick buttons: never shown, the list's menu clicks them.
  const struct {
    const char *icon;
    const char *tooltip;
    // Address of the panel member that receives the button. The creating loop writes through it,
    // and the hiding loop further down reads the finished button back through the same table.
    GUI::CPushButton **member;
  } groupButtons[4] = {
      {"StacklistAllActive", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter aktivieren"),
       &m_pAllActiveButton},
      {"StacklistUptothis", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle bis zum selektierten Filter einschalten"),
       &m_pUpToSelectedButton},
      {"StacklistOnlythis", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "nur selektierten Filter einschalten"),
       &m_pOnlySelectedButton},
      {"StacklistAllInActive", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter deaktivieren"),
       &m_pAllInactiveButton}};
  for (const auto &group : groupButtons) {
    GUI::CPushButton *button = iconButton(this, group.icon, group.tooltip);
    buttonRow->addWidget(button);
    button->setCheckable(false);
    button->setFixedSize(18, 18);
    connectHighlight(button, SIGNAL(clicked()));
    *group.member = button;
  }

  // The panel is only the first parent; addWidget hands the list over to the group box that owns
  // the layout.
  m_pStackList = new _QListWidget(this);
  layout->addWidget(m_pStackList);
  m_pStackList->setDragEnabled(true);
  // InternalMove lets the user reorder entries by dragging inside this list; drops from other
  // widgets are not taken.
  m_pStackList->setDragDropMode(QAbstractItemView::InternalMove);
  m_iChoosenFilterRows = 30;
  // Row height in single precision: 30 x 17.9f is 537, not 536.99...
  const float rowHeight = 17.9f + 5.0f * (screenWidth >= 2560) + 5.0f * veryLarge;
  // One row is 17.9 pixels, 22.9 from a width of 2560 and 27.9 from 3840, where both additions
  // apply. Thirty rows plus 2 give a height of 539, 689 or 839. The product must stay in float,
  // because the cast truncates and would lose a pixel on 536.99.
  m_pStackList->setFixedHeight(static_cast<int>(static_cast<float>(m_iChoosenFilterRows) * rowHeight) + 2);
  m_pStackList->setFixedWidth(230 + step);
  m_pStackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // NoContextMenu suppresses the scroll bar's own menu and leaves the request to its parent
  // widget.
  m_pStackList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

  // The catalogue lists add what their menus choose (double clicks are
  // connected with the stack editing); their category entries click the
  // hidden category buttons.
  for (HDRTonemappingListWidget *catalogue : {m_pTonemappingList, static_cast<HDRTonemappingListWidget *>(m_pPostProcessList)})
    connect(catalogue, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingPanel::addNewOperator);
  connect(m_pPostProcessSection, &HDRCollapsible::collapse, this, &HDRPostProcessingPanel::removeFilterButtonMargins);
  // Pairs each filter signal with the button it presses. The array size is the list's action
  // count, so a newly declared action without a row here would leave a null signal and a null
  // button.
  const struct {
    void (HDRPostProcessListWidget::*signal)();
    QPushButton *button;
  } categories[HDRPostProcessListWidget::kFilterActions] = {
      {&HDRPostProcessListWidget::contextFilterAll, m_pAllTypesButton},
      {&HDRPostProcessListWidget::contextFilterEnhance, m_pTypeButtons[eOP_ENHANCE]},
      {&HDRPostProcessListWidget::contextFilterGeometry, m_pTypeButtons[eOP_GEOMETRY]},
      {&HDRPostProcessListWidget::contextFilterExposure, m_pTypeButtons[eOP_EXPOSURE]},
      {&HDRPostProcessListWidget::contextFilterColorize, m_pTypeButtons[eOP_COLOR]},
      {&HDRPostProcessListWidget::contextFilterSmooth, m_pTypeButtons[eOP_SMOOTH]},
      {&HDRPostProcessListWidget::contextFilterArtistic, m_pTypeButtons[eOP_ARTWORK]},
      {&HDRPostProcessListWidget::contextFilterMask, m_pTypeButtons[eOP_MASK]},
      {&HDRPostProcessListWidget::contextFilterAI, m_pTypeButtons[eOP_AI]},
      {&HDRPostProcessListWidget::contextFilterPanorama, m_pPanoramaButton},
      {&HDRPostProcessListWidget::contextFilterNone, m_pNoTypesButton}};
  for (const auto &category : categories) {
    // click() works on a hidden button as long as it is enabled, and toggles a checkable one. The
    // menu entry therefore takes the same path as a mouse click, and the checked state stays
    // readable for the menu icons.
    connect(m_pPostProcessList, category.signal, category.button, &QAbstractButton::click);
    category.button->setVisible(false);
  }

  for (const auto &group : groupButtons) (*group.member)->setVisible(false);
  QListWidget *const lists[3] = {m_pTonemappingList, m_pPostProcessList, m_pStackList};
  for (QListWidget *list : lists) connectHighlight(list, SIGNAL(itemClicked(QListWidgetItem *)));
  for (QListWidget *list : lists) {
    // Without mouse tracking itemEntered would be emitted only while a mouse button is held down,
    // and plain hovering would not reach listItemEntered.
    list->setAttribute(Qt::WA_MouseTracking);
    connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingPanel::listItemEntered);
  }

  auto *switchRow = new QHBoxLayout();
  layout->addLayout(switchRow);
  m_pPanoramaModeCheckBox = new QCheckBox(dockTr("360 Grad Panorama mode"), this);
  switchRow->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
  m_pPanoramaModeCheckBox->setToolTip(PPOperators::tooltipFrame(dockTr("tooltip 360 Grad Panorama mode")));
  // Connected to clicked, not toggled, so setting the box from code does not start a new merge.
  connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingPanel::panoramaModeClicked);
  m_pRadiusDisplayButton = iconButton(this, "RadiusDisplay", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Radiusanzeige ein/aus"));
  switchRow->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
  m_pRadiusDisplayButton->setChecked(false);
  // Being checkable, the button has already flipped its state when clicked is emitted, so
  // radiusDisplayClicked reads the new value.
  m_pRadiusDisplayButton->setCheckable(true);
  m_pRadiusDisplayButton->setFixedSize(18, 18);
  // Selecting an operator leaves it enabled only for a page with a radius slider.
  m_pRadiusDisplayButton->setEnabled(true);
  connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingPanel::radiusDisplayClicked);

  layout->addSpacing(4);
  m_pCopyToOriginalButton = iconButton(this, "Copy2Original", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip CopyToOriginalButton"));
  layout->addWidget(m_pCopyToOriginalButton);
  m_pCopyToOriginalButton->setText(QStringLiteral("  ") + dockTr("copy2original"));
  m_pCopyToOriginalButton->setFlat(true);
  m_pCopyToOriginalButton->setCheckable(false);
  m_pCopyToOriginalButton->setFixedHeight(veryLarge ? 32 : 26);
  connect(m_pCopyToOriginalButton, &QPushButton::clicked, this, &HDRPostProcessingPanel::copyToOriginalClicked);

  layout->addSpacing(4);
  auto *transferRow = new QHBoxLayout();
  layout->addLayout(transferRow);
  // Same scheme as the group buttons, with the slot added to the row. The slots take no argument,
  // so the checked flag of clicked is dropped.
  const struct {
    const char *icon;
    const char *tooltip;
    GUI::CPushButton **member;
    void (HDRPostProcessingPanel::*slot)();
  } transfers[3] = {
      {"SP_Transfer_Fusion", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter TransferFusion Button"),
       &m_pTransferFusionButton, &HDRPostProcessingPanel::selectivePainterOpenTransferFusion},
      {"SP_Transfer_Image", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter TransferImage Button"),
       &m_pTransferImageButton, &HDRPostProcessingPanel::selectivePainterOpenTransferImage},
      {"SP_Transfer_Mask", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter TransferMask Button"),
       &m_pTransferMaskButton, &HDRPostProcessingPanel::selectivePainterOpenTransferMask}};
  for (const auto &transfer : transfers) {
    GUI::CPushButton *button = iconButton(this, transfer.icon, transfer.tooltip);
    transferRow->addWidget(button);
    button->setCheckable(false);
    button->setFixedHeight(veryLarge ? 40 : 32);
    connect(button, &QPushButton::clicked, this, transfer.slot);
    *transfer.member = button;
  }

  // Goes into the panel's main layout next to the group, not into the group's own layout, so the
  // toolbar can hide the pages separately.
  m_pParameterPages = new QStackedWidget(this);
  m_pMainLayout->addWidget(m_pParameterPages);
  // Comes last, when the list, the buttons and the parameter pages of this method all exist.
  connectStackEditing();
}

// Does nothing while no exposure series is loaded.
void HDRPostProcessingPanel::recomputeMerge() {
  if (g_pExposureSeries) g_pExposureSeries->CreateHDR(true);
}

// The order matters: the mode is set first so that the merge already runs with it, and recompute
// follows so that it works on the new merge.
void HDRPostProcessingPanel::panoramaModeClicked() {
  MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
  recomputeMerge();
  recompute(true);
}

// Skips the merge that the panorama switch needs; setting the flag and recomputing is enough here.
void HDRPostProcessingPanel::radiusDisplayClicked() {
  MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
  recompute(true);
}

// Runs whenever the post-process section emits collapse. It sets fixed zeros instead of changing
// the current values, so repeated calls have no further effect.
void HDRPostProcessingPanel::removeFilterButtonMargins() {
  m_pTypeButtonRow->setSpacing(0);
  m_pTypeButtonRow->setContentsMargins(0, 0, 0, 0);
}

// Letter case is ignored in the comparison, so callers need not match the spelling in which a
// kernel name was stored.
bool HDRPostProcessingPanel::isKernelLoaded(QString kernel) const {
  return m_kernelNames.contains(kernel, Qt::CaseInsensitive);
}
