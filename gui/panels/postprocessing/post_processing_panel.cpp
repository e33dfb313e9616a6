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

#include "engine/core/state.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "kit/collapsible.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "modules/viewers/texture_chooser.h"

namespace {
// The context is the fixed name HDRPostProcessingDockWidget, not this class's name, so tr() would
// look the keys up elsewhere.
QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

}  // namespace

// Emits on press, not release, and for whichever mouse button it was, after QLabel has handled the
// event.
void _QRadarLabel::mousePressEvent(QMouseEvent *event) {
  QLabel::mousePressEvent(event);
  emit clicked();
}

// Delegates first so that the main layout exists before the sections are built; the closing
// stretch takes the spare height below what was added before it.
HDRPostProcessingPanel::HDRPostProcessingPanel(QWidget *parent, QObject *mainWindow)
    : HDRPostProcessingPanel(parent, SDeferAreas()) {
  m_pMainWindow = mainWindow;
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

// The child widgets are destroyed only later, by the QWidget base, so listWidget() still tells
// which items a list owns and will delete itself. Every pointer in m_catalogueItems is
// dereferenced, so none may dangle here.
HDRPostProcessingPanel::~HDRPostProcessingPanel() {
  // Items that never reached a list are still ours.
  for (QListWidgetItem *item : m_catalogueItems)
    if (!item->listWidget()) delete item;
  delete m_pTypeButtonRow;
}

// Each limit belongs to the upper tier: 1920 gives 80, 2560 gives 150 and 3840 gives 250.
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
  const int height = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE ? 32 : 24;
  // The casts give the braced list a single element type to loop over.
  for (QPushButton *button : {static_cast<QPushButton *>(m_pFinishButton), static_cast<QPushButton *>(m_pExpertButton)})
    button->setFixedHeight(height);
  // Both buttons share one slot. setChecked() does not emit clicked, so the initial states set
  // above never run it.
  connect(m_pFinishButton, &QPushButton::clicked, this, &HDRPostProcessingPanel::modeButtonClicked);
  connect(m_pExpertButton, &QPushButton::clicked, this, &HDRPostProcessingPanel::modeButtonClicked);
  row->addWidget(m_pFinishButton);
  row->addWidget(m_pExpertButton);
  // The row has no parent until this call hands it to the header layout.
  headerLayout()->addLayout(row);
}

// Looks the host up on each call, as it can change with the window in charge. Without a host or
// chooser it returns the slider's present value, so a slider at 3 yields 3.
int HDRPostProcessingPanel::selectTextureForSlider(HDRSlider *slider) {
  const PostProcessingHost *host = CurrentPostProcessingHost();
  CTextureSelector *chooser = host != nullptr ? host->textureSelector() : nullptr;
  if (chooser == nullptr) return slider->value();
  return chooser->SelectTexture(slider);
}
