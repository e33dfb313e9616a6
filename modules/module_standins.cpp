// Stand-ins for the module windows whose owners are not built yet (see the header).
#include "modules/module_standins.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <QtGui/QPainter>

#include "services/hdr_statistic.h"
#include "model/crop_data.h"
#include "model/exposure_series.h"
#include "modules/crop/crop_subtitle.h"
#include "modules/module_host.h"
#include "modules/viewers/shortcut_settings.h"

#define LMV_STANDIN_CTOR(Name, Base) \
  Name::Name(QWidget *parent) : Base(parent) {}

QVBoxLayout *AddStandInBody(QDialog *dialog, QBoxLayout *into, const QString &text, const QString &closeText) {
  // The body holds the window at a usable size also under a fixed-size layout.
  auto *body = new QWidget(dialog);
  body->setMinimumSize(440, 180);
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  if (!text.isEmpty()) {
    auto *label = new QLabel(text, dialog);
    label->setWordWrap(true);
    label->setMinimumWidth(380);
    column->addWidget(label);
  }
  auto *buttons = new QHBoxLayout();
  buttons->addStretch(1);
  auto *close = new QPushButton(closeText, dialog);
  close->setObjectName(QStringLiteral("close_button"));
  close->setAutoDefault(false);
  close->setMinimumSize(126, 34);
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
  buttons->addWidget(close);
  column->addStretch(1);
  column->addLayout(buttons);
  into->addWidget(body);
  return column;
}

namespace {
QTextBrowser *addBrowser(QDialog *dialog, QVBoxLayout *column, QSize size) {
  auto *browser = new QTextBrowser(dialog);
  browser->setReadOnly(true);
  browser->setOpenLinks(false);
  browser->setMinimumSize(size);
  column->insertWidget(column->count() - 2, browser, 1);
  return browser;
}
}  // namespace

HDRPanoramaView::HDRPanoramaView(QWidget *parent) : HDRInfoDialog(parent) {
  setWindowTitle(tr("Panorama Viewer"));
  AddStandInBody(this, mainLayout(), tr("Der Panorama-Betrachter zeigt das Ergebnis als Rundumsicht."),
                 tr("Schließen"));
}

HDRStatisticWindow::HDRStatisticWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setWindowTitle(tr("Statistic Window Title"));
  QVBoxLayout *column = AddStandInBody(this, mainLayout(), QString(), tr("Statistic Exit"));
  m_pBrowser = addBrowser(this, column, QSize(560, 420));
}

void HDRStatisticWindow::showEvent(QShowEvent *event) {
  const ModuleHost *host = ModuleHostOf(parentWidget());
  if (HDRStatistic *statistic = host != nullptr ? host->usageStatistic() : nullptr)
    m_pBrowser->setHtml(statistic->reportHtml());
  HDRInfoDialog::showEvent(event);
}

LMV_STANDIN_CTOR(CGeometryPainter, GUI::CDialog)

int CGeometryPainter::Show(const IGeometrySets *sets, const QString &operatorName) {
  if (sets == nullptr) return 0;
  int inUse = 0;
  for (int set = 0; set < sets->count(); ++set) {
    float values[8];
    sets->corners(static_cast<unsigned>(set), values);
    if (values[0] != 0.0f) ++inUse;
  }
  delete layout();
  qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
  setWindowTitle(operatorName);
  auto *layout = new QHBoxLayout(this);
  QVBoxLayout *column = AddStandInBody(this, layout, tr("Geometrien in Verwendung: %1").arg(inUse), tr("Schließen"));
  auto *accept = new QPushButton(tr("Übernehmen"), this);
  accept->setAutoDefault(false);
  accept->setMinimumSize(126, 34);
  connect(accept, &QPushButton::clicked, this, &QDialog::accept);
  // Beside the close button, in the body's last row.
  if (auto *row = qobject_cast<QBoxLayout *>(column->itemAt(column->count() - 1)->layout()))
    row->insertWidget(1, accept);
  else
    column->addWidget(accept);
  return GUI::CDialog::Show() == GUI::CDialog::eACCEPTED ? 1 : 0;
}
LMV_STANDIN_CTOR(CStencilPainter, GUI::CDialog)

namespace {
// A module window that has no contents yet says what it does and closes
// with its own button; true unless the program closed it.
bool RunModuleStandIn(GUI::CDialog *dialog, const QString &title, const QString &text, const QString &closeText) {
  if (dialog->layout() == nullptr) {
    dialog->setWindowTitle(title);
    AddStandInBody(dialog, new QHBoxLayout(dialog), text, closeText);
  }
  return dialog->Show() != GUI::CDialog::eCONTROLLED_CLOSED;
}
}  // namespace

bool CStencilPainter::Show(const unsigned short *image, int width, int height) {
  if (image == nullptr || width <= 0 || height <= 0) return false;
  return RunModuleStandIn(this, tr("Kratzer/Sensorverunreinigungen"),
                          tr("Klon-Stempel entfernen Kratzer und Sensorflecken aus dem Ergebnis."), tr("Schließen"));
}

CSequencePlayer::CSequencePlayer(QWidget *parent) : GUI::CDialog(parent) {
  setWindowTitle(tr("Sequence Player"));
  auto *layout = new QHBoxLayout(this);
  AddStandInBody(this, layout, tr("Der Sequenz-Player spielt die Bilder der Belichtungsreihe nacheinander ab."),
                 tr("Schließen"));
}
CSRCompareWindow::CSRCompareWindow(QWidget *parent) : GUI::CDialog(parent) {
  auto *layout = new QVBoxLayout(this);
  QVBoxLayout *column = AddStandInBody(this, layout, QString(), tr("Schließen"));
  auto *row = new QHBoxLayout();
  for (QLabel *&label : m_pImageLabels) {
    label = new QLabel(this);
    label->setFixedSize(400, 300);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background-color: #1e1e1e;"));
    row->addWidget(label);
  }
  column->insertLayout(0, row);
}

namespace {
// The high bytes of an RGB48 image fitted into the label; an empty picture
// for a null or empty image.
QPixmap comparePicture(const unsigned short *image, int width, int height, QSize box) {
  if (image == nullptr || width <= 0 || height <= 0) return QPixmap();
  QImage rgb(width, height, QImage::Format_RGB888);
  if (rgb.isNull()) return QPixmap();
  for (int y = 0; y < height; ++y) {
    uchar *out = rgb.scanLine(y);
    const unsigned short *in = image + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
    for (int i = 0; i < width * 3; ++i) out[i] = static_cast<uchar>(in[i] >> 8);
  }
  return QPixmap::fromImage(rgb.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
}  // namespace

void CSRCompareWindow::prepare(const SSRCompareShow &record) {
  m_Shown = record;
  // The title is needed only while the window starts; it is copied here.
  setWindowTitle(record.title != nullptr ? QString::fromUtf16(record.title) : tr("Compare view"));
  m_Shown.title = nullptr;
  m_pImageLabels[0]->setPixmap(comparePicture(record.image1, record.width1, record.height1, m_pImageLabels[0]->size()));
  m_pImageLabels[1]->setPixmap(comparePicture(record.image2, record.width2, record.height2, m_pImageLabels[1]->size()));
}

bool CSRCompareWindow::Show(const SSRCompareShow &record) {
  prepare(record);
  return exec() == QDialog::Accepted;
}

LMV_STANDIN_CTOR(CTextureSelector, QDialog)
CCropWindow::CCropWindow(QWidget *parent) : GUI::CDialog(parent), StandInParticipant("CCropWindow") {}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setWindowTitle(tr("Interface Stil anpassen"));
  QVBoxLayout *column = AddStandInBody(this, mainLayout(), QString(), tr("Verwerfen"));
  m_pColorButton = new QPushButton(tr("Stil anpassen"), this);
  m_pColorButton->setAutoDefault(false);
  m_pColorButton->setMinimumHeight(34);
  connect(m_pColorButton, &QPushButton::clicked, this, [this] {
    const QColor picked = QColorDialog::getColor(QColor::fromRgb(QRgb(workingColor)), this, windowTitle());
    if (picked.isValid()) setWorkingColor(int(picked.rgb() & 0xFFFFFF));
  });
  m_pRoundedBox = new QCheckBox(tr("rundes Design"), this);
  connect(m_pRoundedBox, &QCheckBox::toggled, this, [this](bool on) { workingRounded = on; });
  column->insertWidget(0, m_pColorButton);
  column->insertWidget(1, m_pRoundedBox);
  auto *accept = new QPushButton(tr("Übernehmen"), this);
  accept->setAutoDefault(false);
  accept->setMinimumSize(126, 34);
  connect(accept, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
  qobject_cast<QHBoxLayout *>(column->itemAt(column->count() - 1)->layout())->insertWidget(1, accept);
}

void HDRStyleSelectWindow::setWorkingColor(int colour) {
  workingColor = colour & 0xFFFFFF;
  const QColor c = QColor::fromRgb(QRgb(workingColor));
  m_pColorButton->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; }")
                                    .arg(c.name(), c.lightness() > 128 ? QStringLiteral("#000000")
                                                                       : QStringLiteral("#ffffff")));
}

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setWindowTitle(tr("Benchmark Window Title"));
  if (const ModuleHost *main = ModuleHostOf(parent))
    m_sSystemText = main->operatingSystemName() + QStringLiteral(" / ") + main->openCLVersionText();
  QVBoxLayout *column = AddStandInBody(this, mainLayout(), QString(), tr("Benchmark Exit"));
  m_pSystemLabel = new QLabel(this);
  m_pSystemLabel->setWordWrap(true);
  column->insertWidget(0, m_pSystemLabel);
  // The close button ends the window as the exit does.
  auto *close = findChild<QPushButton *>(QStringLiteral("close_button"));
  disconnect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(close, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
}

void HDRBenchmarkWindow::showEvent(QShowEvent *event) {
  // The main window learns its system texts after it built this window.
  QString shown = tr("Benchmark");
  if (const ModuleHost *main = ModuleHostOf(parentWidget())) {
    m_sSystemText = main->operatingSystemName() + QStringLiteral(" / ") + main->openCLVersionText();
    shown += QStringLiteral("\n") + main->operatingSystemName();
    if (!main->openCLVersionText().isEmpty()) shown += QStringLiteral(" - ") + main->openCLVersionText();
  }
  m_pSystemLabel->setText(shown);
  HDRInfoDialog::showEvent(event);
}

void CCropWindow::Show(SCropResult *result, int) {
  if (result == nullptr) return;
  result->data.Reset();
  result->status = 0;
}

// The subtitle as the crop view lays it out, without the darkened box (the
// writer draws its own around the text).
void CCropWindow::paintSubtitle(QPainter &painter, const SCropData &data) { PaintCropSubtitleOnDevice(painter, data); }

HDRTMStyleWindow::HDRTMStyleWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setWindowTitle(tr("Select a TMStyle Preset"));
  auto *column = new QVBoxLayout();
  column->addWidget(new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this));
  // What the choice does is said before it is made.
  m_pExplanation = new QLabel(QCoreApplication::translate("HDRMainWindow", "TMStyle Infobox Messagetext"), this);
  m_pExplanation->setObjectName(QStringLiteral("tmstyle_explanation"));
  m_pExplanation->setWordWrap(true);
  column->addWidget(m_pExplanation);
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
  committedColor = colour;
  committedRounded = workingRounded = rounded;
  setWorkingColor(colour);
  workingColor = colour;
  const bool blocked = m_pRoundedBox->blockSignals(true);
  m_pRoundedBox->setChecked(rounded);
  m_pRoundedBox->blockSignals(blocked);
}

void HDRStyleSelectWindow::confirmClicked() {
  committedColor = workingColor;
  committedRounded = workingRounded;
  close();
}

HDRWelcomeWindow::HDRWelcomeWindow(const QString &html, const QString &dataFolder, QWidget *parent)
    : HDRInfoDialog(parent), m_sHtml(html), m_sDataFolder(dataFolder) {}

HDRBatchWindow::HDRBatchWindow(QWidget *parent) : HDRInfoDialog(parent) {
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

#define LMV_STANDIN_SHORTCUTS(Name)                       \
  void Name::createShortcuts(ShortcutSettings *settings) { \
    ++createShortcutsCalls;                                \
    if (settings != nullptr) settings->setGroup(shortcutGroup()); \
  }
LMV_STANDIN_SHORTCUTS(CGeometryPainter)
LMV_STANDIN_SHORTCUTS(CStencilPainter)
LMV_STANDIN_SHORTCUTS(CCropWindow)
LMV_STANDIN_SHORTCUTS(CSRCompareWindow)
#undef LMV_STANDIN_SHORTCUTS

bool HDRWelcomeWindow::showAlways() const {
  const QSettings settings(m_sDataFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
  return settings.value(QStringLiteral("ShowAlways"), true).toBool();
}

void HDRWelcomeWindow::enableShowAlways() {
  QSettings settings(m_sDataFolder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
  settings.setValue(QStringLiteral("ShowAlways"), true);
  settings.sync();
}

