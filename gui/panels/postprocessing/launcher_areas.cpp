// The launcher areas of the post-processing panel (stencil painter, colour
// module, selective painter: open the module's window, switch its stage of
// the run on or off) and the plug-in export buttons that send the result
// back to the host editor or cancel.

#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/settings.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/result_export_host.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"

namespace {


bool largeScreen() { return GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE; }

// Makes the frame of a launcher area; the caller still has to add it to the panel's layout.
QGroupBox *launcherGroup(QWidget *parent, const QString &title, const QString &tooltip) {
  auto *group = new QGroupBox(title, parent);
  group->setToolTip(PPOperators::tooltipFrame(tooltip));
  group->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  group->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  // The layout installs itself on the group, which owns it, so the pointer need not be kept.
  // Callers fetch it again through layout().
  new QVBoxLayout(group);
  return group;
}

// An open or transfer button: icon, text, tooltip, 32 (40) px high.
void setUpOpenButton(QPushButton *button, const char *icon, const QString &text, const QString &tooltip) {
  // A null icon gives a button with text only, as for the stencil window. The transfer buttons do
  // the opposite and pass an empty text.
  if (icon != nullptr) button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
  button->setText(text);
  button->setToolTip(PPOperators::tooltipFrame(tooltip));
  button->setFixedHeight(largeScreen() ? 40 : 32);
}

// An on/off or optimize button: a checkable square.
GUI::CPushButton *switchButton(QWidget *parent, const char *icon, const QString &tooltip, bool checked, int side) {
  auto *button = new GUI::CPushButton(parent);
  button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
  button->setToolTip(PPOperators::tooltipFrame(tooltip));
  button->setCheckable(true);
  // This raises no clicked, so the engine does not learn the start state from here. An area that
  // wants both to agree has to send it itself.
  button->setChecked(checked);
  button->setFixedSize(side, side);
  return button;
}

}  // namespace

// The switch starts checked. Its first message to the engine comes from
// stencilActiveButtonClicked(), when the user presses it.
void HDRPostProcessingDockWidget::InitializeStencilPainter() {
  m_pStencilGroup = launcherGroup(m_pPanel, tr("Kratzer/Sensorverunreinigungen"), tr("tooltip Kratzer & Sensorfehler"));
  m_pPanel->mainLayout()->addWidget(m_pStencilGroup);
  auto *row = new QHBoxLayout();
  m_pStencilOpenButton = new QPushButton(m_pStencilGroup);
  setUpOpenButton(m_pStencilOpenButton, nullptr, tr("Korrekturfenster Öffnen"), tr("tooltip Korrekturfenster Öffnen"));
  m_pStencilActiveButton = switchButton(m_pStencilGroup, "StencilView", tr("tooltip Stencil an/aus"), true,
                                        largeScreen() ? 28 : 22);
  row->addWidget(m_pStencilOpenButton);
  row->addWidget(m_pStencilActiveButton);
  // layout() returns the base class, which has no addLayout(), hence the cast. It finds its type
  // because launcherGroup() installs a QVBoxLayout.
  qobject_cast<QVBoxLayout *>(m_pStencilGroup->layout())->addLayout(row);
  connect(m_pStencilOpenButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
  connect(m_pStencilActiveButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
  // The engine's stencil switch keeps its start value.
}

// Builds the row and then brings the engine's stage switch in line with the button. It starts no
// run of the stack, unlike a later click on the same button.
void HDRPostProcessingDockWidget::InitializeColorModule() {
  m_pColorModuleGroup = launcherGroup(m_pPanel, tr("ColorModule Title"), tr("tooltip ColorModule"));
  m_pPanel->mainLayout()->addWidget(m_pColorModuleGroup);
  auto *row = new QHBoxLayout();
  m_pColorModuleOpenButton = new GUI::CPushButton(m_pColorModuleGroup);
  // The leading spaces separate the text from the icon. They stay outside tr(), as the key has to
  // match the translation entry exactly.
  setUpOpenButton(m_pColorModuleOpenButton, "CM_open", QStringLiteral("  ") + tr("ColorModule öffnen"),
                  tr("tooltip ColorModule Öffnen"));
  m_pColorModuleActiveButton = switchButton(m_pColorModuleGroup, "StencilView", tr("tooltip ColorModule an/aus"),
                                            true, largeScreen() ? 28 : 22);
  row->addWidget(m_pColorModuleOpenButton);
  row->addWidget(m_pColorModuleActiveButton);
  qobject_cast<QVBoxLayout *>(m_pColorModuleGroup->layout())->addLayout(row);
  connect(m_pColorModuleOpenButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::colorModuleOpenButtonClicked);
  connect(m_pColorModuleActiveButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::colorModuleActiveButtonClicked);
  m_pColorModuleActiveButton->setChecked(true);
  // Sent by hand, because setChecked() does not reach the slot connected above. The value is read
  // from the button, so the button and the engine cannot start out different.
  MP_UI_SetColorModuleActive(m_pColorModuleActiveButton->isChecked() ? 1 : 0);
}

// Two rows: the optimize switch, the open button and the stage switch, then three transfer
// buttons. The first row is handled by this dock, the transfers by slots of the panel.
void HDRPostProcessingDockWidget::InitializeSelectivePainter() {
  m_pSelectivePainterGroup = launcherGroup(m_pPanel, tr("lokale Anpassungen"), tr("tooltip SelectivePainter"));
  m_pPanel->mainLayout()->addWidget(m_pSelectivePainterGroup);
  auto *column = qobject_cast<QVBoxLayout *>(m_pSelectivePainterGroup->layout());
  const int side = largeScreen() ? 28 : 22;
  auto *row = new QHBoxLayout();
  m_pSelectivePainterOptimizerButton =
      switchButton(m_pSelectivePainterGroup, "SP_optimize", tr("tooltip SelectivePainter Optimizer an/aus"), false, side);
  m_pSelectivePainterOpenButton = new GUI::CPushButton(m_pSelectivePainterGroup);
  setUpOpenButton(m_pSelectivePainterOpenButton, "SP_open", tr("Lokale Anpassungen öffnen"),
                  tr("tooltip SelectivePainter Öffnen"));
  m_pSelectivePainterActiveButton = switchButton(m_pSelectivePainterGroup, "StencilView",
                                                 tr("tooltip SelectivePainter an/aus"), true, largeScreen() ? 29 : 22);
  row->addWidget(m_pSelectivePainterOptimizerButton);
  row->addWidget(m_pSelectivePainterOpenButton);
  row->addWidget(m_pSelectivePainterActiveButton);
  column->addLayout(row);
  column->addSpacing(4);

  auto *transfers = new QHBoxLayout();
  // Each entry joins a button field with its looks and its slot. member is the address of the
  // field, filled in by the loop; the tooltips are keys that tr() translates there.
  const struct {
    GUI::CPushButton **member;
    const char *icon;
    const char *tooltip;
    void (HDRPostProcessingPanel::*slot)();
  } rowTwo[] = {
      {&m_pSelectivePainterTransferFusionButton, "SP_Transfer_Fusion", QT_TR_NOOP("tooltip SelectivePainter TransferFusion Button"),
       &HDRPostProcessingPanel::selectivePainterOpenTransferFusion},
      {&m_pSelectivePainterTransferImageButton, "SP_Transfer_Image", QT_TR_NOOP("tooltip SelectivePainter TransferImage Button"),
       &HDRPostProcessingPanel::selectivePainterOpenTransferImage},
      {&m_pSelectivePainterTransferMaskButton, "SP_Transfer_Mask", QT_TR_NOOP("tooltip SelectivePainter TransferMask Button"),
       &HDRPostProcessingPanel::selectivePainterOpenTransferMask},
  };
  for (const auto &entry : rowTwo) {
    auto *button = new GUI::CPushButton(m_pSelectivePainterGroup);
    setUpOpenButton(button, entry.icon, QString(), tr(entry.tooltip));
    // The receiver has to be the panel, since the table's slots are members of
    // HDRPostProcessingPanel and not of this dock.
    connect(button, &QPushButton::clicked, m_pPanel, entry.slot);
    transfers->addWidget(button);
    *entry.member = button;
  }
  column->addLayout(transfers);

  connect(m_pSelectivePainterOptimizerButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked);
  connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
  connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked);
  m_pSelectivePainterOptimizerButton->setChecked(false);
  m_pSelectivePainterActiveButton->setChecked(true);
  // As in the colour module, the start state goes to the engine directly. The optimize state is
  // not passed along here.
  MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
}

// Creates the four buttons hidden in one row. A hidden widget takes no room in the layout, so the
// row stays empty until a button is shown.
void HDRPostProcessingDockWidget::InitializeExportArea() {
  m_pExportLayout = new QHBoxLayout();
  m_pExportLayout->setContentsMargins(0, 0, 0, 0);
  // The panel's layout takes over the row here. Until then the row has no parent, and the buttons
  // get the panel as theirs because a layout cannot be a parent widget.
  m_pPanel->mainLayout()->addLayout(m_pExportLayout);
  const struct {
    GUI::CPushButton **member;
    const char *icon;
    const char *text;
    const char *tooltip;
    int height;
    // These slots belong to this dock, so the connection below uses this as receiver, unlike the
    // transfer buttons.
    void (HDRPostProcessingDockWidget::*slot)();
  } buttons[] = {
      {&m_pExportLRButton, "PluginSendTo", QT_TR_NOOP("Export -> Lightroom"), QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46,
       &HDRPostProcessingDockWidget::exportLRButtonClicked},
      {&m_pExportPSButton, "PluginSendTo", QT_TR_NOOP("Export -> Photoshop"), QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46,
       &HDRPostProcessingDockWidget::exportPSButtonClicked},
      {&m_pExportPSEButton, "PluginSendTo", QT_TR_NOOP("Export -> Photoshop Elements"),
       QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46, &HDRPostProcessingDockWidget::exportPSEButtonClicked},
      {&m_pExportCancelButton, "PluginCancel", QT_TR_NOOP("Abbrechen"), QT_TR_NOOP("tooltip Export Abbrechen"), 36,
       &HDRPostProcessingDockWidget::exportCancelButtonClicked},
  };
  for (const auto &entry : buttons) {
    auto *button = new GUI::CPushButton(m_pPanel);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(entry.icon)));
    button->setText(QStringLiteral("  ") + tr(entry.text));
    button->setToolTip(PPOperators::tooltipFrame(tr(entry.tooltip)));
    button->setFixedHeight(entry.height);
    button->setFlat(true);
    // Hidden explicitly, which keeps the button hidden even when the panel around it is shown.
    button->hide();
    connect(button, &QPushButton::clicked, this, entry.slot);
    m_pExportLayout->addWidget(button);
    *entry.member = button;
  }
  // Comes after the loop, when all four button fields are set.
  SetDynamicStyleSheets();
}

// The project reset: the area at its start, optimize off and the stage on in
// the button and in the engine, then redrawn.
void HDRPostProcessingDockWidget::resetSelectivePainterArea() {
  // A reset may arrive before the area is built; there is nothing to reset then, and the engine is
  // not called.
  if (m_pSelectivePainterGroup == nullptr) return;
  // The buttons are reset first, because the next line reads the engine's value from the stage
  // button. No run of the stack is started here; that is left to the caller.
  ResetSelectivePainterSwitches();
  MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
  m_pSelectivePainterGroup->update();
}

// ---- Stage switches ----

void HDRPostProcessingDockWidget::setLauncherSwitch(GUI::CPushButton *button, void (*engineSwitch)(int)) {
  // The engine is switched before the rerun, which would otherwise use the old setting. With no
  // current stack the switch is still stored, but nothing is run. The button is read as it stands:
  // after a click it already has its new state.
  engineSwitch(button->isChecked() ? 1 : 0);
  recomputeLive();
}

// The stage slots differ only in the button and the engine function handed over. An unchecked
// button passes 0, a checked one 1, and the stack then runs again.
void HDRPostProcessingDockWidget::stencilActiveButtonClicked() {
  setLauncherSwitch(m_pStencilActiveButton, MP_UI_SetStencilActive);
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked() {
  setLauncherSwitch(m_pSelectivePainterActiveButton, MP_UI_SetSelectivePainterActive);
}

void HDRPostProcessingDockWidget::colorModuleActiveButtonClicked() {
  setLauncherSwitch(m_pColorModuleActiveButton, MP_UI_SetColorModuleActive);
}

// Pressing optimize switches the stage on as well, whether optimize itself went on or off. If the
// stage was off, its button becomes checked, the engine receives 1 and the stack runs once;
// setChecked() raises no clicked that would start a second run.
void HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked() {
  // Where the stage runs follows the optimize button; it runs in either case.
  m_pSelectivePainterActiveButton->setChecked(true);
  setLauncherSwitch(m_pSelectivePainterActiveButton, MP_UI_SetSelectivePainterActive);
}

// Has the effect of a click on the optimize button, but leaves that button's checked state as it
// is. This works because the slot called does not ask for its sender.
void HDRPostProcessingDockWidget::selectivePainterLUTButtonClicked() { selectivePainterOptimizerButtonClicked(); }


// ---- Plug-in export ----

void HDRPostProcessingDockWidget::exportLRButtonClicked() { sendResultImageToHost(); }
// The export slots all end in the same call. The host is not told which button was pressed, so the
// target does not depend on it.
void HDRPostProcessingDockWidget::exportPSButtonClicked() { sendResultImageToHost(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { sendResultImageToHost(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked() {
  // No question about unsaved work: the host gets nothing back.
  MP_UI_SetAskForSave(0);
  // Follows the flag, which has to be cleared before the program starts to close. Without a host
  // the flag is still cleared, but nothing exits.
  exitProgram();
}

// ---- The main window as the launchers see it ----

void HDRPostProcessingDockWidget::sendResultImageToHost() {
  // The host is looked up at each use and no pointer to it is kept. If there is none, the click
  // has no effect and no message is shown.
  if (ResultExportHost *host = CurrentResultExportHost()) host->sendResultImageToHost();
}

// Leaves the closing to the host as well, and does nothing when there is none.
void HDRPostProcessingDockWidget::exitProgram() {
  if (ResultExportHost *host = CurrentResultExportHost()) host->exit();
}
