#include "modules/module_standins.h"

#include "gui/mainwindow/main_window.h"

#define LMV_STANDIN_CTOR(Name, Base) \
  Name::Name(QWidget *parent) : Base(parent) {}

LMV_STANDIN_CTOR(HDRShortcutWindow, HDRInfoDialog)
LMV_STANDIN_CTOR(HDRRawformatWindow, HDRInfoDialog)
LMV_STANDIN_CTOR(HDRGrainDefaultWindow, HDRInfoDialog)
LMV_STANDIN_CTOR(HDRGradientWindow, HDRInfoDialog)
LMV_STANDIN_CTOR(HDRPanoramaView, HDRInfoDialog)
LMV_STANDIN_CTOR(HDRHistoryView, HDRInfoDialog)
LMV_STANDIN_CTOR(HDRStatisticWindow, HDRInfoDialog)
LMV_STANDIN_CTOR(CGeometryPainter, GUI::CDialog)
LMV_STANDIN_CTOR(CStencilPainter, GUI::CDialog)
LMV_STANDIN_CTOR(CSequencePlayer, GUI::CDialog)
CRawModule::CRawModule(QWidget *parent) : GUI::CDialog(parent), StandInParticipant("CRawModule") {}
CSelectivePainter::CSelectivePainter(QWidget *parent) : GUI::CDialog(parent), StandInParticipant("CSelectivePainter") {}
CColorModule::CColorModule(QWidget *parent) : GUI::CDialog(parent), StandInParticipant("CColorModule") {}
LMV_STANDIN_CTOR(CSRCompareWindow, GUI::CDialog)
LMV_STANDIN_CTOR(HDRAlgorithmBrowser, QDialog)
LMV_STANDIN_CTOR(CTextureSelector, QDialog)
CCropWindow::CCropWindow(QWidget *parent) : GUI::CDialog(parent), StandInParticipant("CCropWindow") {}
LMV_STANDIN_CTOR(HDRTMStyleWindow, HDRInfoDialog)
LMV_STANDIN_CTOR(HDRStyleSelectWindow, HDRInfoDialog)

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget *parent) : QDialog(parent) {
  if (auto *main = qobject_cast<HDRMainWindow *>(parent))
    m_sSystemText = main->operatingSystemName() + QStringLiteral(" / ") + main->openCLVersionText();
}

void HDRTMStyleWindow::chooseStyle(int index) {
  choice = index;
  close();
}

void HDRTMStyleWindow::showEvent(QShowEvent *event) {
  choice = -1;
  HDRInfoDialog::showEvent(event);
}

void HDRStyleSelectWindow::setStyle(int colour, bool rounded) {
  committedColor = workingColor = colour;
  committedRounded = workingRounded = rounded;
}

void HDRStyleSelectWindow::confirmClicked() {
  committedColor = workingColor;
  committedRounded = workingRounded;
  close();
}

HDRWelcomeWindow::HDRWelcomeWindow(const QString &html, const QString &dataFolder, QWidget *parent)
    : HDRInfoDialog(parent), m_sHtml(html), m_sDataFolder(dataFolder) {}

HDRBatchWindow::HDRBatchWindow(QWidget *parent, HDROperatorDockWidget *operatorDock_,
                               HDRPresetsDockWidget *presetsDock_)
    : HDRInfoDialog(parent), operatorDock(operatorDock_), presetsDock(presetsDock_) {}

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock_)
    : HDRInfoDialog(parent), presetsDock(presetsDock_) {}
