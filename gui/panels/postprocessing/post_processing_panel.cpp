// Construction of the panel's operator side: editing-mode buttons, the two
// catalogue lists with their filters, the applied list with the parameter
// pages, and the radar section.

#include "gui/panels/postprocessing/post_processing_panel.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "app/ui/hdr_slider.h"
#include "engine/core/state.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/combo_box.h"
#include "gui/kit/line_edit.h"
#include "gui/kit/push_buttons.h"
#include "gui/panels/_qlistwidget.h"

namespace {
QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

GUI::CPushButton *filterButton(const char *icon, const QString &tooltip, QWidget *parent, bool checked) {
  auto *button = new GUI::CPushButton(parent);
  if (icon) button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
  button->setToolTip(tooltip);
  button->setCheckable(true);
  button->setChecked(checked);
  return button;
}
}  // namespace

void _QRadarLabel::mousePressEvent(QMouseEvent *event) {
  QLabel::mousePressEvent(event);
  emit clicked();
}

HDRPostProcessingPanel::HDRPostProcessingPanel(QWidget *parent) : HDRPostProcessingPanel(parent, SDeferAreas()) {
  InitializeEditingMode();
  InitializeTonemappingPostprocessList();
  InitializeFilterStack();
  InitializeRadarLabel();
  m_pMainLayout->addStretch(1);
}

HDRPostProcessingPanel::HDRPostProcessingPanel(QWidget *parent, SDeferAreas) : QWidget(parent) {
  PPOperators::InitResources();
  m_pMainLayout = new QVBoxLayout(this);
  m_pMainLayout->setContentsMargins(4, 4, 4, 4);
  m_pMainLayout->setSpacing(4);
  m_checkStates.reserve(256);
}

HDRPostProcessingPanel::~HDRPostProcessingPanel() {
  // Items that never reached a list are still ours.
  for (QListWidgetItem *item : m_catalogueItems)
    if (!item->listWidget()) delete item;
}

int HDRPostProcessingPanel::screenTier() const {
  const int width = MP_UI_GetScreenWidth();
  return width < 2560 ? 80 : width < 3840 ? 150 : 250;
}

void HDRPostProcessingPanel::InitializeEditingMode() {
  auto *row = new QHBoxLayout();
  m_pFinishButton = new GUI::CPushButton(dockTr("Finalisieren"), this);
  m_pFinishButton->setToolTip(PPOperators::tooltipFrame(dockTr("tooltip Finalisieren Button")));
  m_pFinishButton->setCheckable(true);
  m_pFinishButton->setChecked(true);
  m_pExpertButton = new GUI::CPushButton(dockTr("Experte"), this);
  m_pExpertButton->setToolTip(PPOperators::tooltipFrame(dockTr("tooltip Expertenmodus Button")));
  m_pExpertButton->setCheckable(true);
  m_pExpertButton->setChecked(false);
  connect(m_pFinishButton, &QPushButton::clicked, this, &HDRPostProcessingPanel::modeButtonClicked);
  connect(m_pExpertButton, &QPushButton::clicked, this, &HDRPostProcessingPanel::modeButtonClicked);
  row->addWidget(m_pFinishButton);
  row->addWidget(m_pExpertButton);
  m_pMainLayout->addLayout(row);
}

void HDRPostProcessingPanel::InitializeTonemappingPostprocessList() {
  // Tone-mapping list with its importance buttons.
  m_pTonemappingSection = new HDRCollapsible(this);
  m_pTonemappingSection->SetTitle(dockTr("Tonemapping"));
  auto *tmButtons = new QHBoxLayout();
  const char *const tmIcons[4] = {"FilterListTM_ImportanceAll", "FilterListTM_Importance1", "FilterListTM_Importance2",
                                  "FilterListTM_Importance3"};
  for (int i = 0; i < 4; ++i) {
    m_pTMImportanceButtons[i] = filterButton(tmIcons[i], QString(), this, i == 0);
    connect(m_pTMImportanceButtons[i], &QPushButton::clicked, this, &HDRPostProcessingPanel::filterTMImportanceButtonClicked);
    tmButtons->addWidget(m_pTMImportanceButtons[i]);
  }
  m_pTonemappingSection->AddLayout(tmButtons, true);
  m_pTonemappingList = new QListWidget(this);
  m_pTonemappingList->setMouseTracking(true);
  connect(m_pTonemappingList, &QListWidget::itemEntered, this, &HDRPostProcessingPanel::listItemEntered);
  m_pTonemappingSection->AddWidget(m_pTonemappingList, true, true);
  m_pMainLayout->addWidget(m_pTonemappingSection);

  // Post-processing list with type, panorama, search and importance filters.
  m_pPostProcessSection = new HDRCollapsible(this);
  m_pPostProcessSection->SetTitle(dockTr("Post-Processing Filter"));
  struct SType {
    int code;
    const char *tooltip;
  };
  const SType types[] = {
      {eOP_ENHANCE, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Kantenfilter")},
      {eOP_GEOMETRY, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Geometriefilter")},
      {eOP_EXPOSURE, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Belichtungsfilter")},
      {eOP_COLOR, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbfilter")},
      {eOP_SMOOTH, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Glättungsfilter")},
      {eOP_ARTWORK, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "künstlerische Filter")},
      {eOP_MASK, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Masken Filter")},
      {eOP_AI, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "AI Filter")}};
  auto *typeRow = new QHBoxLayout();
  for (const SType &type : types) {
    GUI::CPushButton *button = filterButton(nullptr, dockTr(type.tooltip), this, true);
    const QColor colour = PPOperators::typeColour(type.code);
    button->setStyleSheet(QStringLiteral("QPushButton:checked { background-color: rgb(%1, %2, %3); }")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue()));
    button->setFixedSize(22, 22);
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingPanel::filterButtonClicked);
    m_pTypeButtons[type.code] = button;
    typeRow->addWidget(button);
  }
  m_pPanoramaButton = filterButton(nullptr, dockTr("Panorama"), this, false);
  m_pPanoramaButton->setText(QStringLiteral("360"));
  m_pAllTypesButton = filterButton("FilterListAllActive", dockTr("alle aktivieren"), this, false);
  m_pAllTypesButton->setCheckable(false);
  m_pNoTypesButton = filterButton("FilterListAllInActive", dockTr("alle deaktivieren"), this, false);
  m_pNoTypesButton->setCheckable(false);
  for (GUI::CPushButton *button : {m_pPanoramaButton, m_pAllTypesButton, m_pNoTypesButton}) {
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingPanel::filterButtonClicked);
    typeRow->addWidget(button);
  }
  m_pPostProcessSection->AddLayout(typeRow, true);
  m_pSearchLineEdit = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), this);
  m_pSearchLineEdit->setToolTip(PPOperators::tooltipFrame(dockTr("Tooltip PP Effekt Suchfilter")));
  connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPostProcessingPanel::updateFilterList);
  m_pPostProcessSection->AddWidget(m_pSearchLineEdit, true, true);
  auto *importanceRow = new QHBoxLayout();
  const char *const icons[4] = {"FilterList_ImportanceAll", "FilterList_Importance1", "FilterList_Importance2",
                                "FilterList_Importance3"};
  for (int i = 0; i < 4; ++i) {
    m_pImportanceButtons[i] = filterButton(icons[i], QString(), this, i == 0);
    connect(m_pImportanceButtons[i], &QPushButton::clicked, this, &HDRPostProcessingPanel::filterImportanceButtonClicked);
    importanceRow->addWidget(m_pImportanceButtons[i]);
  }
  m_pPostProcessSection->AddLayout(importanceRow, true);
  m_pPostProcessList = new QListWidget(this);
  m_pPostProcessList->setMouseTracking(true);
  m_pPostProcessList->setMinimumHeight(180);  // about ten entries
  connect(m_pPostProcessList, &QListWidget::itemEntered, this, &HDRPostProcessingPanel::listItemEntered);
  m_pPostProcessSection->AddWidget(m_pPostProcessList, true, true);
  m_pMainLayout->addWidget(m_pPostProcessSection);
}

void HDRPostProcessingPanel::InitializeFilterStack() {
  m_pStackGroup = new QGroupBox(dockTr("gewählte Filter"), this);
  auto *layout = new QVBoxLayout(m_pStackGroup);
  m_pStackList = new _QListWidget(m_pStackGroup);
  m_pStackList->setMouseTracking(true);
  m_pStackList->setDragEnabled(true);
  m_pStackList->setDragDropMode(QAbstractItemView::InternalMove);
  connect(m_pStackList, &QListWidget::itemEntered, this, &HDRPostProcessingPanel::listItemEntered);
  layout->addWidget(m_pStackList);

  // Activation buttons and the radius-display switch below the list.
  auto *buttons = new QHBoxLayout();
  const auto stackButton = [&](const char *icon, const char *tooltip) {
    GUI::CPushButton *button = filterButton(icon, PPOperators::tooltipFrame(dockTr(tooltip)), m_pStackGroup, false);
    button->setCheckable(false);
    button->setFixedSize(18, 18);
    buttons->addWidget(button);
    return button;
  };
  m_pAllActiveButton = stackButton("StacklistAllActive", "alle gewählten Filter aktivieren");
  m_pUpToSelectedButton = stackButton("StacklistUptothis", "alle bis zum selektierten Filter einschalten");
  m_pOnlySelectedButton = stackButton("StacklistOnlythis", "nur selektierten Filter einschalten");
  m_pAllInactiveButton = stackButton("StacklistAllInActive", "alle gewählten Filter deaktivieren");
  buttons->addStretch(1);
  m_pRadiusDisplayButton = filterButton("RadiusDisplay", PPOperators::tooltipFrame(dockTr("Tooltip Radiusanzeige ein/aus")),
                                        m_pStackGroup, false);
  m_pRadiusDisplayButton->setFixedSize(18, 18);
  m_pRadiusDisplayButton->setEnabled(false);
  buttons->addWidget(m_pRadiusDisplayButton);
  layout->addLayout(buttons);

  m_pParameterPages = new QStackedWidget(m_pStackGroup);
  layout->addWidget(m_pParameterPages);
  m_pMainLayout->addWidget(m_pStackGroup);
  connectStackEditing();
}

int HDRPostProcessingPanel::selectTextureForSlider(HDRSlider *slider) { return slider->value(); }

void HDRPostProcessingPanel::FillBlendModeComboBox(GUI::CComboBox *combo) {
  combo->addItem(dockTr("Blendmode Normal"), 0);
  for (int method = 1; method <= 91; ++method)
    combo->addItem(dockTr("Blendmode") + QLatin1Char(' ') + QString::number(method), method);
}
