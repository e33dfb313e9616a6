#include "modules/module_standins.h"

#include <QtCore/QSettings>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <QtGui/QPainter>

#include "gui/mainwindow/main_window.h"
#include "model/crop_data.h"
#include "model/exposure_series.h"
#include "modules/viewers/shortcut_settings.h"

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
LMV_STANDIN_CTOR(HDRStyleSelectWindow, HDRInfoDialog)

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget *parent) : QDialog(parent) {
  if (auto *main = qobject_cast<HDRMainWindow *>(parent))
    m_sSystemText = main->operatingSystemName() + QStringLiteral(" / ") + main->openCLVersionText();
}

void CCropWindow::Show(SCropResult *result, int) {
  if (result == nullptr) return;
  result->data.Reset();
  result->status = 0;
}

void CCropWindow::paintSubtitle(QPainter &painter, const SCropData &data) {
  if (data.text.isEmpty() || painter.device() == nullptr) return;
  const int w = painter.device()->width(), h = painter.device()->height();
  const int bw = std::max(1, w / 3), bh = std::max(1, h / 12);
  const int top = data.subtitlePosition == 0 ? h / 20 : h - h / 20 - bh;
  painter.fillRect((w - bw) / 2, top, bw, bh, Qt::white);
}

HDRTMStyleWindow::HDRTMStyleWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setWindowTitle(tr("Select a TMStyle Preset"));
  auto *column = new QVBoxLayout();
  column->addWidget(new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this));
  auto *row = new QHBoxLayout();
  for (int i = 0; i < 5; ++i) {
    auto *cell = new QVBoxLayout();
    static const char *const names[5] = {QT_TR_NOOP("TMStyle 1 Name"), QT_TR_NOOP("TMStyle 2 Name"),
                                         QT_TR_NOOP("TMStyle 3 Name"), QT_TR_NOOP("TMStyle 4 Name"),
                                         QT_TR_NOOP("TMStyle 5 Name")};
    cell->addWidget(new QLabel(tr(names[i]), this), 0, Qt::AlignHCenter);
    m_pButtons[i] = new QPushButton(QString::number(i + 1), this);
    m_pButtons[i]->setAutoDefault(false);
    m_pButtons[i]->setMinimumSize(120, 90);
    m_pButtons[i]->setToolTip(tr("Tooltip TMStyleButtonPreset auswählen"));
    connect(m_pButtons[i], &QPushButton::clicked, this, [this, i] { chooseStyle(i); });
    cell->addWidget(m_pButtons[i]);
    row->addLayout(cell);
  }
  column->addLayout(row);
  mainLayout()->addLayout(column);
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
    : HDRInfoDialog(parent), operatorDock(operatorDock_), presetsDock(presetsDock_) {
  setObjectName(QStringLiteral("batch_window"));
  setBrowserMode(0);
  setMinimumSize(480, 320);
  auto *close = new QPushButton(tr("Schließen"), this);
  mainLayout()->addWidget(close, 0, Qt::AlignBottom | Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void HDRBatchWindow::setBrowserMode(int on) {
  browserMode = on;
  setWindowTitle(on != 0 ? tr("Belichtungsreihen-Browser") : tr("Stapelverarbeitung"));
}

CStackingWindow::CStackingWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setObjectName(QStringLiteral("stacking_window"));
  setWindowTitle(tr("Bildsequenz stapeln"));
  setMinimumSize(480, 320);
  auto *close = new QPushButton(tr("Schließen"), this);
  mainLayout()->addWidget(close, 0, Qt::AlignBottom | Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

bool CSequencePlayer::IsAvailable() { return g_pExposureSeries != nullptr && g_pExposureSeries->Exposures.size() > 1; }

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock_)
    : HDRInfoDialog(parent), presetsDock(presetsDock_) {}

#define LMV_STANDIN_SHORTCUTS(Name)                       \
  void Name::createShortcuts(ShortcutSettings *settings) { \
    ++createShortcutsCalls;                                \
    if (settings != nullptr) settings->setGroup(shortcutGroup()); \
  }
LMV_STANDIN_SHORTCUTS(CGeometryPainter)
LMV_STANDIN_SHORTCUTS(CStencilPainter)
LMV_STANDIN_SHORTCUTS(HDRHistoryView)
LMV_STANDIN_SHORTCUTS(CRawModule)
LMV_STANDIN_SHORTCUTS(CSelectivePainter)
LMV_STANDIN_SHORTCUTS(CColorModule)
LMV_STANDIN_SHORTCUTS(HDRAlgorithmBrowser)
LMV_STANDIN_SHORTCUTS(CCropWindow)
LMV_STANDIN_SHORTCUTS(CSRCompareWindow)
#undef LMV_STANDIN_SHORTCUTS

void HDRShortcutWindow::buildShortcutList(ShortcutSettings *settings) {
  m_slList.clear();
  if (settings == nullptr) return;
  QStringList others;
  for (const ShortcutSettings::SRecord &record : settings->recordedSequences()) {
    const QString line = record.group + QLatin1Char('/') + record.name + QLatin1Char('\t') +
                         record.sequence.toString(QKeySequence::NativeText);
    (record.group == QLatin1String("Menu") ? m_slList : others) << line;
  }
  m_slList << others;
}

bool HDRWelcomeWindow::showAlways() const {
  const QSettings settings(m_sDataFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
  return settings.value(QStringLiteral("ShowAlways"), true).toBool();
}

void HDRWelcomeWindow::enableShowAlways() {
  QSettings settings(m_sDataFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
  settings.setValue(QStringLiteral("ShowAlways"), true);
  settings.sync();
}

