// Construction of the HDR merge panel and its upper sections: plug-in row,
// fusion profiles, HDR method, fusion sums, operator list, presets,
// smoothing, parameter pages and the black and white point.

#include "gui/panels/hdr_operator_dock.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtXml/QDomDocument>

#include <algorithm>

#include "gui/panels/_qlabel.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "gui/panels/hdr_operator_definitions.h"
#include "gui/panels/hdr_operator_dock_support.h"
#include "gui/panels/hdr_presets.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/hosts/merge_hosts.h"

using namespace OperatorDock;

// Set near the end of the constructor and reset by the destructor, but only by the panel it points
// to.
HDROperatorDockWidget *g_pHDROperatorDock = nullptr;

namespace {

// What the merge reads of the panel each time it runs.
class MergePanelSource : public MergePanelReader {
 public:
  // Borrows the panel, which owns this object through m_pMergeSource; the destructor withdraws the
  // reader before either of them goes away.
  explicit MergePanelSource(const HDROperatorDockWidget *panel) : m_pPanel(panel) {}
  // Takes the values straight from the widgets at the time of the call and keeps no copy. All the
  // widgets named here must exist, so the reader is installed only after the sections have been
  // built.
  void readMergePanel(SMergeSettings &s) const override {
    const HDROperatorDockWidget *p = m_pPanel;
    s.FusionMode = p->m_pFusionComboBox->currentIndex();
    s.FusionMetric = p->m_pFusionMetricComboBox->currentIndex();
    s.LightProtect = p->m_pHDRModeLightProtectButton->isChecked();
    s.FusionSum1 = p->m_pHDRFusionSumButton1->isChecked();
    s.FusionSum2 = p->m_pHDRFusionSumButton2->isChecked();
    s.FusionSum3 = p->m_pHDRFusionSumButton3->isChecked();
    s.DepthMapInvert = p->m_pDepthmapInvertButton->isChecked();
    s.Compression = p->m_pSigmoidSlider->valueRel();
    s.WeighedBW = p->m_pBWCheckBox->isChecked();
    s.FusionSharp = p->m_pHDRFusionSumButtonSharpen->isChecked();
  }

 private:
  const HDROperatorDockWidget *m_pPanel;
};

// Gives the box a QVBoxLayout, which AddRow depends on.
QGroupBox *GroupBox(const QString &title, QWidget *parent, Qt::Alignment alignment) {
  auto *box = new QGroupBox(title, parent);
  auto *layout = new QVBoxLayout(box);
  layout->setAlignment(alignment);
  return box;
}

// The cast is unchecked, so this is meant only for boxes whose layout is a QVBoxLayout, as
// GroupBox makes them.
QHBoxLayout *AddRow(QGroupBox *box) {
  auto *row = new QHBoxLayout();
  static_cast<QVBoxLayout *>(box->layout())->addLayout(row);
  return row;
}

GUI::CPushButton *IconButton(QWidget *parent, const char *icon, const char *tip, int width, int height,
                             bool checkable, bool checked) {
  auto *button = new GUI::CPushButton(parent);
  button->setIcon(ThemeIcon(icon));
  button->setToolTip(Tip(tip));
  button->setFixedSize(width, height);
  // Must precede setChecked, because Qt ignores that call on a button that is not checkable.
  button->setCheckable(checkable);
  button->setChecked(checked);
  return button;
}

}  // namespace

// Builds the sections from top to bottom, and several need what an earlier one left behind: the
// preset group the operator count, the pages the stack and the slider table. Signals to the parent
// and the global registrations come after the widgets are in place.
HDROperatorDockWidget::HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags,
                                             const QString &definitionsPath)
    : HDRDockWidget(title, parent, flags) {
  m_iOperatorCount = 0;
  m_pDeGhostGradientLabel = nullptr;

  QDomDocument document;
  LoadOperatorDocument(definitionsPath.isEmpty() ? EmbeddedOperatorDefinitionsPath() : definitionsPath, document);
  // The same list fills the operator list and the parameter pages, so list row, stack page and row
  // of m_OperatorSliders all carry the same index.
  const QList<SOperatorDefinition> operators = ListedOperators(document);

  const int s = ScreenExtra();
  QVBoxLayout *L = contentLayout();
  L->setSizeConstraint(QLayout::SetFixedSize);
  L->setSpacing(5);
  L->setContentsMargins(9, 11, 7, 11);
  setFixedWidth(VeryLarge() ? s + 292 : s + 287);

  createPluginExportButtons();
  createFusionProfileGroup();
  createHDRMethodGroup();
  L->setSpacing(6);
  createFusionSumGroup();
  updateFusionSharpIcon();

  // The list is filled before the preset group is made, since that group needs the operator count,
  // but it joins the layout afterwards and so appears below the presets.
  m_pOperatorList = new _QListWidgetWithContextMenu(this);
  fillOperatorList(operators);
  createPresetGroup();
  L->addWidget(m_pOperatorList);
  createSmoothingAndParameterGroups();
  // Needs the stack from the call above and the slider table sized by fillOperatorList.
  createParameterPages(operators);
  applyParameterStackStyle();

  createBlackWhiteGroup();
  createDeGhostGroup();
  createDepthmapGroup();
  createSigmoidGroup();

  updateSigmoidGraph();
  m_pDynamicRangeLabel->hide();
  // The main window offers the two slots the panel's signals go to.
  if (parent != nullptr) {
    // Each slot is looked up by its signature first, so a parent without it is accepted and Qt
    // prints no warning about a failed connection.
    const QMetaObject *meta = parent->metaObject();
    if (meta->indexOfSlot("operatorUpdated()") >= 0)
      connect(this, SIGNAL(operatorUpdated()), parent, SLOT(operatorUpdated()));
    if (meta->indexOfSlot("operatorUpdatedForced()") >= 0)
      connect(this, SIGNAL(operatorUpdatedForced()), parent, SLOT(operatorUpdatedForced()));
  }
  // The preset group is hidden but its combo box stays alive and connected, so the index can still
  // be set from code.
  m_pHDRPresetGroupBox->hide();
  {
    // Blocks only the signals the panel itself emits, so the reset does not reach the parent
    // through operatorUpdated. Signals from the sliders and lists still arrive at the panel's
    // slots.
    const bool wasBlocked = blockSignals(true);
    resetAllOperators();
    blockSignals(wasBlocked);
  }
  g_pHDROperatorDock = this;
  m_pMergeSource = std::make_unique<MergePanelSource>(this);
  // Installed only now, because from here on a merge may read any of the widgets used in
  // readMergePanel.
  SetMergePanelReader(m_pMergeSource.get());
  linkRawDevelopmentDialog(true);
  contentWidget()->adjustSize();
  deGhostGradientLabelUpdate();
}

HDROperatorDockWidget::~HDROperatorDockWidget() {
  // If another panel has registered itself since, its reader and its link to the raw development
  // dialog stay untouched.
  if (g_pHDROperatorDock == this) {
    // The reader is taken back here because m_pMergeSource is destroyed right after this body and
    // would leave a dangling pointer.
    SetMergePanelReader(nullptr);
    linkRawDevelopmentDialog(false);
    g_pHDROperatorDock = nullptr;
  }
  // Drops the pointers only; the sliders are children of their pages and Qt deletes them along
  // with those.
  m_OperatorSliders.clear();
}

void HDROperatorDockWidget::infoText(QString &text) { text = tr("HDROperatorDockWidget"); }

// ---- upper sections ----

void HDROperatorDockWidget::createFusionProfileGroup() {
  const int s = ScreenExtra();
  const int h = BySize(26, 34);
  m_pFusionProfileGroupBox = GroupBox(tr("HDR-Fusions Profile"), this, Qt::AlignLeft | Qt::AlignVCenter);

  QHBoxLayout *row1 = AddRow(m_pFusionProfileGroupBox);
  m_pFusionProfileComboBox = new GUI::CComboBox(this, false);
  m_pFusionProfileComboBox->setToolTip(Tip("tooltip Fusion Profile Combobox"));
  m_pFusionProfileComboBox->setMaxVisibleItems(30);
  m_pFusionProfileComboBox->setFixedHeight(h);
  m_pFusionProfileComboBox->setFixedWidth(s + 171);
  // The profiles are listed before the signal is connected, so filling the box does not run
  // fusionProfileComboBoxIndexChanged.
  listFusionProfiles();
  connect(m_pFusionProfileComboBox, SIGNAL(currentIndexChanged(int)), this,
          SLOT(fusionProfileComboBoxIndexChanged(int)));
  row1->addWidget(m_pFusionProfileComboBox);
  m_pFusionProfileSaveButton =
      IconButton(this, "HDRProfileSave", "tooltip Fusion Profile Save Button", 26, h, false, false);
  connect(m_pFusionProfileSaveButton, SIGNAL(clicked()), this, SLOT(fusionProfileSaveButtonClicked()));
  row1->addWidget(m_pFusionProfileSaveButton);
  m_pFusionProfileDeleteButton =
      IconButton(this, "HDRProfileDelete", "tooltip Fusion Profile Delete Button", 26, h, false, false);
  connect(m_pFusionProfileDeleteButton, SIGNAL(clicked()), this, SLOT(fusionProfileDeleteButtonClicked()));
  row1->addWidget(m_pFusionProfileDeleteButton);

  QHBoxLayout *row2 = AddRow(m_pFusionProfileGroupBox);
  m_pFusionProfileImportButton = new QPushButton(tr("Profil importieren"), this);
  m_pFusionProfileImportButton->setToolTip(Tip("tooltip Fusion Profile Import Button"));
  m_pFusionProfileImportButton->setFixedHeight(h);
  m_pFusionProfileImportButton->setCheckable(false);
  connect(m_pFusionProfileImportButton, SIGNAL(clicked()), this, SLOT(importFusionProfileClicked()));
  row2->addWidget(m_pFusionProfileImportButton);
  m_pFusionProfileExportButton = new QPushButton(tr("Profil exportieren"), this);
  m_pFusionProfileExportButton->setToolTip(Tip("tooltip Fusion Profile Export Button"));
  m_pFusionProfileExportButton->setFixedHeight(h);
  m_pFusionProfileExportButton->setCheckable(false);
  connect(m_pFusionProfileExportButton, SIGNAL(clicked()), this, SLOT(exportFusionProfileClicked()));
  row2->addWidget(m_pFusionProfileExportButton);

  contentLayout()->addWidget(m_pFusionProfileGroupBox);
}

void HDROperatorDockWidget::createHDRMethodGroup() {
  const int s = ScreenExtra();
  m_pHDRFusionGroupBox = GroupBox(tr("HDR Methode"), this, Qt::AlignLeft | Qt::AlignVCenter);
  m_pHDRFusionGroupBox->setToolTip(Tip("tooltip HDRFusion Groupbox"));

  QHBoxLayout *row1 = AddRow(m_pHDRFusionGroupBox);
  const int modeHeight = BySize(32, 40);
  // The panel starts in the 64-bit mode with light protection on. Each mode button takes half of
  // the extra screen width, so the row grows by the whole of it.
  m_pHDRMode1Button = IconButton(this, "HDRMode1", "tooltip 32-Bit HDR", s / 2 + 96, modeHeight, true, false);
  m_pHDRMode2Button = IconButton(this, "HDRMode2", "tooltip 64-Bit ultra HDR", s / 2 + 96, modeHeight, true, true);
  m_pHDRModeLightProtectButton = IconButton(this, "HDRMode_LightProtect", "tooltip 64-Bit ultra HDR Lightprotect",
                                            32, modeHeight, true, true);
  for (GUI::CPushButton *button : {m_pHDRMode1Button, m_pHDRMode2Button, m_pHDRModeLightProtectButton}) {
    // The three buttons share one slot. It listens to clicked, so setting a button from code does
    // not run it.
    connect(button, SIGNAL(clicked()), this, SLOT(hdrFusionButtonClicked()));
    row1->addWidget(button);
  }

  QHBoxLayout *row2 = AddRow(m_pHDRFusionGroupBox);
  m_pScenarioLabel = new _QLabel(tr("Szenario"), this);
  m_pScenarioLabel->setFixedWidth(80);
  row2->addWidget(m_pScenarioLabel);
  m_pFusionMetricComboBox = new GUI::CComboBox(this, false);
  // The position in this list is the FusionMetric number the merge receives, from 0 for daylight
  // to 6 for inside and outside, so new entries belong at the end. QT_TR_NOOP only marks the
  // texts; tr translates them in the loop.
  for (const char *metric : {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"),
                             QT_TR_NOOP("Metrik: blaue Stunde"), QT_TR_NOOP("Metrik: Architektur"),
                             QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
                             QT_TR_NOOP("Metrik: Innen & Außen")})
    m_pFusionMetricComboBox->addItem(tr(metric));
  m_pFusionMetricComboBox->setToolTip(Tip("tooltip HDRFusion Metric Combobox"));
  m_pFusionMetricComboBox->setMaxVisibleItems(20);
  m_pFusionMetricComboBox->setFixedHeight(BySize(24, 32));
  m_pFusionMetricComboBox->setCurrentIndex(0);
  connect(m_pFusionMetricComboBox, SIGNAL(currentIndexChanged(int)), this,
          SLOT(fusionMetricComboBoxIndexChanged(int)));
  row2->addWidget(m_pFusionMetricComboBox);

  m_pFusionComboBox = new GUI::CComboBox(this, false);
  m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
  m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
  m_pFusionComboBox->setToolTip(Tip("tooltip HDRFusion Combobox"));
  m_pFusionComboBox->setFixedWidth(s + 245);
  // Starts at 1 to agree with m_pHDRMode2Button, which starts checked. The merge reads the fusion
  // mode from this hidden box and not from the mode buttons, so the two have to be kept in step.
  m_pFusionComboBox->setCurrentIndex(1);
  m_pFusionComboBox->setMaxVisibleItems(10);
  m_pFusionComboBox->setFixedHeight(BySize(24, 32));
  m_pFusionComboBox->hide();
  connect(m_pFusionComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(fusionComboBoxIndexChanged(int)));
  m_pHDRFusionGroupBox->layout()->addWidget(m_pFusionComboBox);

  contentLayout()->addWidget(m_pHDRFusionGroupBox);
}

void HDROperatorDockWidget::createFusionSumGroup() {
  const int s = ScreenExtra();
  const int h = BySize(36, 42);
  m_pHDRFusionSumGroupBox = GroupBox(tr("Fusion HDR-Sums Groupbox"), this, Qt::AlignLeft | Qt::AlignVCenter);
  m_pHDRFusionSumGroupBox->setToolTip(Tip("tooltip Fusion HDR-Sums Groupbox"));
  QHBoxLayout *row = AddRow(m_pHDRFusionSumGroupBox);
  // Only the first sum starts checked. The buttons are not exclusive by themselves, and the merge
  // reads each as a flag of its own.
  m_pHDRFusionSumButton1 = IconButton(this, "HDRFusionSum1", "tooltip Fusion HDR-Sums x3", s / 4 + 50, h, true, true);
  m_pHDRFusionSumButton2 = IconButton(this, "HDRFusionSum2", "tooltip Fusion HDR-Sums x5", s / 4 + 50, h, true, false);
  m_pHDRFusionSumButton3 = IconButton(this, "HDRFusionSum3", "tooltip Fusion HDR-Sums x7", s / 4 + 50, h, true, false);
  m_pHDRFusionSumButtonSharpen =
      IconButton(this, "HDRFusionSharp", "tooltip HDR-Fusion Razor Sharp", s / 4 + 32, h, true, false);
  for (GUI::CPushButton *button :
       {m_pHDRFusionSumButton1, m_pHDRFusionSumButton2, m_pHDRFusionSumButton3, m_pHDRFusionSumButtonSharpen}) {
    // The gap goes in just before the last button and sets sharpening apart from the three sums,
    // although all four report to the same slot.
    if (button == m_pHDRFusionSumButtonSharpen) row->addSpacing(36);
    row->addWidget(button);
    connect(button, SIGNAL(clicked()), this, SLOT(hdrFusionSumButtonClicked()));
  }
  contentLayout()->addWidget(m_pHDRFusionSumGroupBox);
}

void HDROperatorDockWidget::fillOperatorList(const QList<SOperatorDefinition> &operators) {
  for (const SOperatorDefinition &op : operators) {
    ++m_iOperatorCount;
    auto *item = new QListWidgetItem(op.name, m_pOperatorList);
    // The visible text is translated, so the engine's kernel name travels with the item as data
    // and can be read from the selected row in any language.
    item->setData(Qt::UserRole, op.kernel);
    // The opacity is used as the alpha of white and comes unchecked from the XML: 300 becomes 255
    // and -5 becomes 0, since QColor accepts only 0..255.
    item->setBackground(QColor(255, 255, 255, std::clamp(op.whiteOpacity, 0, 255)));
    // Nothing is connected to the list yet, so selecting the first operator runs neither
    // operatorSelected nor a page change.
    if (m_iOperatorCount == 1) m_pOperatorList->setCurrentItem(item);
  }
  // An empty list reports -1 as its row height, and the lower limit of 8 keeps the fixed height
  // positive. One spare row is added: 9 operators at 17 pixels give 10 * 17 = 170.
  const int rowHeight = std::max(8, m_pOperatorList->sizeHintForRow(0));
  m_pOperatorList->setFixedHeight(static_cast<int>(m_iOperatorCount + 1) * rowHeight);
  // Each operator gets eleven null entries, as many as kOperatorSlotCount. An entry that stays
  // null means that the slot has no slider, so readers of the table have to test for it.
  m_OperatorSliders.assign(m_iOperatorCount, std::array<HDRSlider *, 11>{});
}

void HDROperatorDockWidget::createPresetGroup() {
  const int large = AtLeastLarge() ? 1 : 0;
  const int veryLarge = VeryLarge() ? 1 : 0;
  m_pHDRPresetGroupBox = new QGroupBox(tr("HDR Presets"), this);
  m_pHDRPresetGroupBox->setToolTip(Tip("tooltip HDRPreset Groupbox"));
  // Gives 50 pixels with neither size flag set, 54 with only the large one and 50 + 4 * 4 = 66
  // with both.
  m_pHDRPresetGroupBox->setFixedHeight(50 + 4 * (large + 3 * veryLarge));
  auto *layout = new QVBoxLayout(m_pHDRPresetGroupBox);
  layout->setContentsMargins(4, 4 + 4 * (large + veryLarge), 4, 5);

  m_pHDRPresetComboBox = new GUI::CComboBox(this, false);
  // How many presets are offered depends on the number of operators, so fillOperatorList must have
  // run before.
  const int listed = HDRPresetListedCount(static_cast<int>(m_iOperatorCount));
  for (int i = 0; i < listed; ++i) m_pHDRPresetComboBox->addItem(tr(g_HDRPresetTable[i].name));
  m_pHDRPresetComboBox->setMaxVisibleItems(41);
  m_pHDRPresetComboBox->setMinimumWidth(245);
  m_pHDRPresetComboBox->setFixedHeight(BySize(24, 32));
  // Chosen before the signal is connected, so showing entry 4 does not apply that preset.
  m_pHDRPresetComboBox->setCurrentIndex(4);
  connect(m_pHDRPresetComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(comboBoxIndexChanged(int)));
  layout->addWidget(m_pHDRPresetComboBox);
  contentLayout()->addWidget(m_pHDRPresetGroupBox);
}

void HDROperatorDockWidget::createSmoothingAndParameterGroups() {
  const int large = AtLeastLarge() ? 1 : 0;
  const int veryLarge = VeryLarge() ? 1 : 0;
  m_pSmoothingGroupBox = new QGroupBox(QString(), this);
  m_pSmoothingGroupBox->setToolTip(Tip("tooltip HDRSmoothing Groupbox"));
  m_pSmoothingGroupBox->setFixedHeight(50 + 4 * (large + 3 * veryLarge));
  auto *smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
  smoothingLayout->setContentsMargins(4, 4 + 4 * (large + veryLarge), 4, 5);
  m_pSmoothingComboBox = new GUI::CComboBox(this, false);
  m_pSmoothingComboBox->setMinimumWidth(245);
  m_pSmoothingComboBox->setFixedHeight(BySize(24, 32));
  // Connected while the box is still empty. Adding the first entry later changes the index from -1
  // to 0 and so runs smoothingSelected unless signals are blocked at that time.
  connect(m_pSmoothingComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(smoothingSelected(int)));
  smoothingLayout->addWidget(m_pSmoothingComboBox);
  contentLayout()->addWidget(m_pSmoothingGroupBox);

  m_pParameterGroupBox = new QGroupBox(QString(), this);
  auto *parameterLayout = new QVBoxLayout(m_pParameterGroupBox);
  parameterLayout->setContentsMargins(0, 0, 0, 0);
  m_pParameterStack = new QStackedWidget(this);
  parameterLayout->addWidget(m_pParameterStack);
  contentLayout()->addWidget(m_pParameterGroupBox);

  // This connection comes before the one to operatorSelected, so the stack already shows the new
  // operator's page when that slot runs.
  connect(m_pOperatorList, SIGNAL(currentRowChanged(int)), m_pParameterStack, SLOT(setCurrentIndex(int)));
  connect(m_pOperatorList, SIGNAL(currentRowChanged(int)), this, SLOT(operatorSelected(int)));
  connect(m_pOperatorList, SIGNAL(itemDoubleClicked(QListWidgetItem *)), this,
          SLOT(itemDoubleClicked(QListWidgetItem *)));
  // The reset command of the context menu shares the slot of the double click, so both do the same
  // to an item.
  connect(m_pOperatorList, SIGNAL(itemContextResetClicked(QListWidgetItem *)), this,
          SLOT(itemDoubleClicked(QListWidgetItem *)));
  // Qt emits itemEntered only with mouse tracking on or a button held down; without this line
  // listItemEntered would not follow a plain hover.
  m_pOperatorList->setMouseTracking(true);
  connect(m_pOperatorList, SIGNAL(itemEntered(QListWidgetItem *)), this, SLOT(listItemEntered(QListWidgetItem *)));
}

void HDROperatorDockWidget::createParameterPages(const QList<SOperatorDefinition> &operators) {
  for (int row = 0; row < operators.size(); ++row) {
    const SOperatorDefinition &op = operators.at(row);
    auto *page = new QWidget(this);
    // An operator without sliders still gets its page, because a skipped one would shift the later
    // pages against the list rows. The first page added becomes the current one, matching the row
    // selected in fillOperatorList.
    m_pParameterStack->addWidget(page);
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The loop runs in page order, but each slider is stored under its slot. A parameter in slot 3
    // with order 0 is shown first and still sits at index 3, the kernel table row it feeds.
    for (int slot : SliderSlotsInPageOrder(op)) {
      const SOperatorDefinitionParameter &p = op.parameters.at(slot);
      auto *slider = new HDRSlider(page, p.name, p.low, p.high, p.unit, p.min, p.max, 5, p.grating, false, p.style,
                                   false, 1);
      m_OperatorSliders[static_cast<size_t>(row)][static_cast<size_t>(slot)] = slider;
      layout->addWidget(slider);
      slider->setToolTip(WrapTip(p.tooltip));
      // The default is a fraction of the range: with a minimum of 0 and a maximum of 200, 0.25
      // stands for 50. It is set before the signal is connected, so building the page reports no
      // parameter change.
      slider->setValueRel(p.defaultValue);
      slider->setDefaultValueRel(p.defaultValue);
      connect(slider, SIGNAL(valueUpdated()), this, SLOT(parameterSliderValueChanged()));
    }
  }
}

void HDROperatorDockWidget::createBlackWhiteGroup() {
  m_pBWGroupBox = GroupBox(tr("Schwarz-Weißpunkt Methode"), this, Qt::AlignLeft | Qt::AlignVCenter);
  m_pBWGroupBox->setToolTip(Tip("Tooltip HDR BW Groupbox"));
  m_pBWCheckBox = new QCheckBox(tr("gewogener Schwarz-Weißpunkt"), this);
  m_pBWCheckBox->setToolTip(Tip("Tooltip HDR BW Checkbox"));
  m_pBWCheckBox->setChecked(true);
  // Reacts to the user's click only; setting the check mark from code does not run
  // bwCheckBoxChanged.
  connect(m_pBWCheckBox, SIGNAL(clicked()), this, SLOT(bwCheckBoxChanged()));
  m_pBWGroupBox->layout()->addWidget(m_pBWCheckBox);
  contentLayout()->addWidget(m_pBWGroupBox);
}

void HDROperatorDockWidget::applyParameterStackStyle() {
  if (m_pParameterStack == nullptr) return;
  // The QWidget selector also matches the widgets inside the stack, so the pages turn transparent
  // along with it and let the group's background show through.
  const QString sheet = QStringLiteral("QWidget { background-color: transparent; }");
  m_pParameterStack->setStyleSheet(GUI::ResolveStyle(sheet));
}


