// Construction of the post-processing dock and the attachment of a stack.

#include "gui/panels/postprocessing/post_processing_dock.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtXml/QDomDocument>

#include <cstdio>

#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/main_window_docks.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_host.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "services/global_options.h"

// The constructor builds the dock's widgets step by step and registers the finished dock with the
// engine, and the destructor hands those registrations to the newest dock still alive. The inner
// panel's overrides pass preview requests to the main window; the two for preview mode use the
// base class when there is none, while the caption and repaint ones do nothing. Once built, the
// dock receives its stacks through setPostProcessing, which writes the finishing values into the
// stack before the panel shows it. The global pointer, the list of live docks and the two engine
// registrations must stay in step.
HDRPostProcessingDockWidget *g_pPostProcessingDock = nullptr;

namespace {
// Docks alive, oldest first: when the newest goes, the one before it takes
// its place as the panel and the catalogue.
QList<HDRPostProcessingDockWidget *> &liveDocks() {
  // Created at the first call, so it does not depend on the order in which other globals are
  // initialised.
  static QList<HDRPostProcessingDockWidget *> docks;
  return docks;
}

// One line per construction step: " <ms> ms - <name>", whole milliseconds.
class StepClock {
 public:
  StepClock() : m_dStart(MP_GetTimeStamp()) {}
  // Restarts the clock after printing, so each line covers only the work since the previous one.
  // The flush makes the line visible at once even when standard output is buffered.
  void done(const char *name) {
    std::printf(" %lld ms - %s\n", static_cast<long long>(MP_GetElapsedMs(m_dStart)), name);
    std::fflush(stdout);
    restart();
  }
  // Also called alone, to keep a step out of the next printed time.
  void restart() { m_dStart = MP_GetTimeStamp(); }

 private:
  double m_dStart;
};
}  // namespace

bool HDRPostProcessingDockPanel::previewModeOn() const {
  if (g_pMainWindow != nullptr) return g_pMainWindow->previewModeOn();
  return HDRPostProcessingPanel::previewModeOn();
}

void HDRPostProcessingDockPanel::togglePreviewMode() {
  if (g_pMainWindow != nullptr) {
    g_pMainWindow->togglePreviewModeButton();
    // Without this return the base class would switch the mode a second time.
    return;
  }
  HDRPostProcessingPanel::togglePreviewMode();
}

void HDRPostProcessingDockPanel::showRealtimeCaption(const QString &text) {
  if (g_pMainWindow == nullptr || g_pMainWindow->m_pImagePreview == nullptr) return;
  g_pMainWindow->m_pImagePreview->setRealtimeCaption(text);
  g_pMainWindow->m_pImagePreview->update();
}

// As a result shown by the image preview does: the project can be saved and
// the title says it changed.
void HDRPostProcessingDockPanel::markProjectModified() {
  if (PreviewHost *window = CurrentPreviewHost()) window->resultShown();
}

void HDRPostProcessingDockPanel::repaintPreview() {
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pImagePreview != nullptr) g_pMainWindow->m_pImagePreview->update();
}

// Resizes the dock's content widget, the parent the panel was given, because the panel's own size
// is only part of it.
void HDRPostProcessingDockPanel::fitContentToPage() { m_pDock->contentWidget()->adjustSize(); }

// The calls that add an area to the main layout fix its place from top to bottom, so moving one
// also moves the area on screen. Steps after the filter stack work on areas that must already
// exist.
HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), IProject() {
  StepClock clock;

  // The panel's constructor defers its areas; the steps below build them. Its Qt parent, the
  // content widget, owns it.
  m_pPanel = new HDRPostProcessingDockPanel(contentWidget(), this);
  m_pPanel->setMainWindow(parent);
  m_pPanel->m_kernelNames.clear();
  m_pPanel->m_typeNames.clear();
  // The mode row and the area tool bar stay fixed above the scrolling column.
  auto *header = new QWidget();
  // Taken once from the width at construction: a dock 400 wide gets a header of 390, and later
  // resizing does not change it.
  header->setFixedWidth(width() - 10);
  header->setLayout(innerLayout());
  setTitleBarWidget(header);
  m_pPanel->setHeaderLayout(innerLayout());
  std::fill(std::begin(m_geometryClipboard), std::end(m_geometryClipboard), 0.0f);
  // The member initialiser leaves these at 0; this loop makes every scene type start with its
  // strengths at full.
  for (auto &set : m_fStructureRecover) std::fill(std::begin(set), std::end(set), 1.0f);
  QVBoxLayout *layout = contentLayout();
  layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Keeps the content at its size hint, so the column grows and shrinks as areas are shown or
  // hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setSpacing(5);
  layout->setContentsMargins(9, 11, 7, 11);
  layout->addWidget(m_pPanel);
  // The dock's content layout gives the margins.
  m_pPanel->mainLayout()->setContentsMargins(0, 0, 0, 0);
  // Set before any area is built, so code run by the steps below can already reach this dock,
  // though its areas may still be null.
  g_pPostProcessingDock = this;
  liveDocks().append(this);
  connect(m_pPanel, &HDRPostProcessingPanel::updateCurrentPostProcessing, this,
          &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
  clock.done("Clear Data");

  // Every step starts from the analysed optimum 0.5 shifted by its trend.
  SetupOptimizerTrends();
  // SetupOptimizerTrends leaves the offsets alone, so they are copied here. With an optimum of
  // 0.5, a trend of 0.1 puts the slider at 0.6.
  for (SOptimizerStep &step : m_OptimizerSteps) step.offset = step.trend;
  clock.done("SetupOptimizerTrends");
  m_pPanel->InitializeEditingMode();
  clock.done("InitializeEditingMode");
  InitializeToolbarArea();
  clock.done("InitializeToolbarArea");
  InitializeExportArea();
  clock.done("InitializeExportArea");
  clock.done("InitializeVideoSplitArea");
  m_pPanel->InitializeRadarLabel();
  clock.done("InitializeRadarLabel");
  InitializePointOfInterestArea();
  clock.done("InitializePointOfInterestArea");
  InitializeFusionProfileArea();
  clock.done("InitializeFusionProfileArea");
  InitializeHDRAlgorithmArea();
  clock.done("InitializeHDRAlgorithmArea");
  InitializeExpertInfoArea();
  clock.done("InitializeExpertInfoArea");
  InitializeSCAArea();
  clock.done("InitializeSCAArea");
  m_pPanel->InitializeTonemappingPostprocessList();
  clock.done("InitializeTonemappingPostprocessList");
  InitializeGreyConversion();
  clock.done("InitializeGreyConversion");
  InitializeFilmtypes();
  clock.done("InitializeFilmtypes");
  InitializeMultipleTonemapping();
  clock.done("InitializeMultipleTonemapping");
  InitializeStructureDetection();
  clock.done("InitializeStructureDetection");
  InitializeOptimizerArea();
  clock.done("InitializeOptimizerArea");
  InitializeColorTones();
  clock.done("InitializeColorTones");
  InitializeVirtualDetailArea();
  clock.done("InitializeVirtualDetailArea");
  InitializeGrainEngine();
  clock.done("InitializeGrainEngine");
  InitializeSelectivePainter();
  clock.done("InitializeSelectivePainter");
  InitializeColorModule();
  clock.done("InitializeColorModule");
  InitializeStencilPainter();
  clock.done("InitializeStencilPainter");
  InitializeFocusPeakingArea();
  clock.done("InitializeFocusPeakingArea");
  InitializeWebAnimArea();
  clock.done("InitializeWebAnimArea");
  m_pPanel->InitializeFilterStack();
  m_pPanel->mainLayout()->addStretch(1);
  clock.done("InitializeFilterStack");

  m_pPanel->AddEffectsToStackedWidget(PPOperators::embeddedDocument({}));
  clock.done("AddEffectsToStackedWidget");
  // With a parent that is not the main window, or with none, the cast gives null and no add-on
  // operators are read.
  if (auto *window = qobject_cast<HDRMainWindow *>(parent)) {
    m_pPanel->readAddonDefinitions(window->dataFolderPath(),
                                   {[window](int slot) { return window->isAddonLoaded(slot); },
                                    [window](int slot) { return window->addonPpxml(slot); }});
  }
  clock.done("Addons AddEffectsToStackedWidget");
  m_pPanel->AddEffectsToListWidgets();
  // Registered only after the built-in and add-on definitions are read, because containsKernel
  // answers from the panel's kernel names.
  PP_SetKnownKernelCatalogue(this);
  clock.done("AddEffectsToListWidgets");
  m_pPanel->RecalcExpertInfoArea();
  clock.done("RecalcExpertInfoArea");
  m_pPanel->updateListHeader();
  clock.done("updateListHeader");
  m_pPanel->updateFilterTMList();
  // Leaves the time of updateFilterTMList out of the style sheet line.
  clock.restart();
  SetDynamicStyleSheets();
  clock.done("SetDynamicStyleSheets");
  // A real click rather than setChecked, so that the slots connected to clicked run too.
  m_pPanel->m_pAllTypesButton->click();
  clock.done("ResetAllFilterButtons");
  m_pPanel->SetupDockWidgetByMode();
  clock.done("SetupDockWidgetByMode");
  m_pPanel->ApplyToolbarState();
  updateFusionProfileList();
  updateHDRAlgorithmLists();
  // Every area exists now: the finishing stages of a run may read them.
  PP_SetFinishingPanel(this);
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget() {
  // Removed first, so the successor can never be this dock. Each registration is changed only if
  // it still points here: with docks A and then B, closing A leaves B in place, while closing B
  // hands over to A. With no dock left they become null.
  liveDocks().removeAll(this);
  HDRPostProcessingDockWidget *successor = liveDocks().isEmpty() ? nullptr : liveDocks().last();
  if (PP_KnownKernelCatalogue() == this) PP_SetKnownKernelCatalogue(successor);
  if (PP_FinishingPanel() == this) PP_SetFinishingPanel(successor);
  if (g_pPostProcessingDock == this) g_pPostProcessingDock = successor;
}


bool HDRPostProcessingDockWidget::containsKernel(const QString &kernel) const {
  // Case counts: "Blur" does not find "blur".
  return m_pPanel->m_kernelNames.contains(kernel, Qt::CaseSensitive);
}

void HDRPostProcessingDockWidget::InitializeFusionProfileArea() {
  const int width = MP_UI_GetScreenWidth();
  // Equal minimum and maximum widths fix the group: a 1920 screen gives 80 + 254 = 334, 2560 gives
  // 404, and 3840 or more gives 504.
  const int b = width < 2560 ? 80 : width < 3840 ? 150 : 250;
  const bool large = width >= 3840;
  m_pFusionProfileGroup = new QGroupBox(tr("HDR-Fusions Profile"), m_pPanel);
  m_pFusionProfileGroup->setMinimumWidth(b + 254);
  m_pFusionProfileGroup->setMaximumWidth(b + 254);
  m_pPanel->mainLayout()->addWidget(m_pFusionProfileGroup);
  auto *outer = new QVBoxLayout(m_pFusionProfileGroup);
  auto *row = new QHBoxLayout();
  outer->addLayout(row);
  m_pFusionProfileBrowserButton = new GUI::CPushButton(m_pFusionProfileGroup);
  m_pFusionProfileBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
  m_pFusionProfileBrowserButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip Fusion Profile Browser Button")));
  m_pFusionProfileBrowserButton->setFixedSize(32, large ? 32 : 26);
  m_pFusionProfileBrowserButton->setFlat(true);
  m_pFusionProfileBrowserButton->setCheckable(false);
  row->addWidget(m_pFusionProfileBrowserButton);
  m_pFusionProfileComboBox = new GUI::CComboBox(m_pFusionProfileGroup);
  m_pFusionProfileComboBox->setToolTip(PPOperators::tooltipFrame(tr("tooltip Fusion Profile Combobox")));
  m_pFusionProfileComboBox->setMaxVisibleItems(30);
  m_pFusionProfileComboBox->setFixedHeight(large ? 32 : 26);
  row->addWidget(m_pFusionProfileComboBox);
  // Nothing has been added to the box yet, so the group starts hidden; updateFusionProfileList
  // decides again at the end of construction.
  m_pFusionProfileGroup->setVisible(m_pFusionProfileComboBox->count() > 2);
  connect(m_pFusionProfileBrowserButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::fusionProfileBrowserButtonClicked);
}

// Null is accepted: the title then ends after the colon, no values are written, and the panel is
// still told, so it does not keep showing the old stack.
void HDRPostProcessingDockWidget::setPostProcessing(CPostProcessing *stack) {
  m_sTitle = tr("Expertenmodus") + QStringLiteral(": ") + (stack ? stack->getDisplayName() : QString());
  setHighlighted(false);
  // Set before attachStack, so anything that asks for the current stack during the attachment gets
  // the new one. The dock only keeps the pointer and does not delete the stack.
  m_pCurrentPostProcessing = stack;
  if (stack) {
    // The values go from the panel to the stack: whatever grey conversion, film type and structure
    // settings it carried are replaced by those shown now.
    stack->setGreyScaleColor(greyScaleColor());
    stack->setGreyScaleSaturation(greyScaleSaturation());
    stack->setFilmType(filmTypeIndex());
    storeStructureSettings(stack);
  }
  CExposureSeries *series = g_pMainWindow != nullptr ? g_pMainWindow->m_pCurrentSeries : nullptr;
  m_pPanel->attachStack(stack, series);
}

