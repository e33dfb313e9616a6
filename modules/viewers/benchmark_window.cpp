// The benchmark window and its speedometer (see the header).
#include "modules/viewers/benchmark_window.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "engine/core/params.h"
#include "engine/core/state.h"
#include "kit/combo_box.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"
#include "modules/module_host.h"
#include "modules/viewers/reference_page.h"

benchmarkQLabel::benchmarkQLabel(QWidget *parent) : QLabel(parent) {
  setMouseTracking(false);
}

// Sets both angles, so that the needle stands at the low end at once. With the target alone it
// would glide back over many paints.
void benchmarkQLabel::resetNeedle() {
  m_fTargetAngle = -120.0f;
  m_fNeedleAngle = -120.0f;
}

void benchmarkQLabel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // The frame replaces whatever lies beneath instead of being blended with it. The dial and needle
  // need SourceOver again, or their transparent pixels would overwrite the frame.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QPixmap frame = pixmap();
  if (!frame.isNull()) painter.drawPixmap(QRect(0, 0, width(), height()), frame, frame.rect());

  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing);
  // The dial is read when the label is first painted, not at every start.
  if (m_TachoImage.isNull()) m_TachoImage.load(QStringLiteral(":/images/Tacho.png"));
  painter.drawImage(4, 4, m_TachoImage);

  // A tick that computed nothing (0 ms) gives no new speed.
  if (m_fFrameMs > 0.0f && std::isfinite(m_fFrameMs)) m_fTargetAngle = BenchmarkNeedleTarget(m_fFrameMs);
  // The step depends on the number of paints, not on time, and a repaint that no tick caused moves
  // the needle too. From -120 towards 18 the first paint covers 138 x 0.075, about 10 degrees.
  m_fNeedleAngle += (m_fTargetAngle - m_fNeedleAngle) * 0.075f;

  painter.setBrush(QBrush(BenchmarkNeedleColour(m_fNeedleAngle), Qt::SolidPattern));
  painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
  // Moves the origin to the centre of the dial, including the 4 pixel offset it was drawn with,
  // before rotating; in the other order the needle would circle around the label's corner. The
  // needle's tip at (0, -26) points straight up at angle 0.
  painter.translate(m_TachoImage.width() / 2 + 4, m_TachoImage.height() / 2 + 4);
  painter.rotate(m_fNeedleAngle);
  const QPolygon needle({QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)});
  painter.drawPolygon(needle, Qt::OddEvenFill);
}

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget *parent, CBenchmarkRun::Allocator allocate)
    : HDRInfoDialog(parent), m_Allocate(allocate), m_dStartStamp(MP_GetTimeStamp()) {
  setWindowTitle(tr("Benchmark Window Title"));
  const GUI::EScreenClass screen = GUI::CurrentScreenClass();

  auto *column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  mainLayout()->addLayout(column);

  // Gives 450, 490 or 530 pixels, since a very large screen collects both additions. The combo box
  // and the result text share this width.
  const int textWidth = 450 + (screen >= GUI::eSC_LARGE ? 40 : 0) + (screen >= GUI::eSC_VERY_LARGE ? 40 : 0);
  auto *top = new QHBoxLayout();
  m_pTextSizeComboBox = new GUI::CComboBox(this);
  m_pTextSizeComboBox->setToolTip(ReferencePage::ToolTip(tr("tooltip BenchnarkWindow TextSize Combobox")));
  m_pTextSizeComboBox->setFixedSize(textWidth, screen >= GUI::eSC_VERY_LARGE ? 32 : 24);
  for (const char *size : {QT_TR_NOOP("textgröße: klein"), QT_TR_NOOP("textgröße: normal"),
                           QT_TR_NOOP("textgröße: groß"), QT_TR_NOOP("textgröße: sehr groß")})
    m_pTextSizeComboBox->addItem(QIcon(), tr(size));
  // Selected before the signal is connected: the slot would call updateReport, which writes to the
  // result browser, and that is only created further down.
  m_pTextSizeComboBox->setCurrentIndex(1);
  connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this, &HDRBenchmarkWindow::textSizeComboBoxChanged);
  top->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
  column->addLayout(top);

  auto *middle = new QHBoxLayout();
  m_pBenchmarkLabel = new benchmarkQLabel(this);
  m_pBenchmarkLabel->setScaledContents(true);
  m_pBenchmarkLabel->setFixedSize(kBenchmarkSide, kBenchmarkSide);
  middle->addWidget(m_pBenchmarkLabel);
  m_pResultBrowser = new QTextBrowser(this);
  m_pResultBrowser->setReadOnly(true);
  m_pResultBrowser->setFixedSize(textWidth, kBenchmarkSide);
  m_pResultBrowser->setContextMenuPolicy(Qt::NoContextMenu);
  m_pResultBrowser->setOpenExternalLinks(true);
  middle->addWidget(m_pResultBrowser);
  column->addLayout(middle);

  auto *bottom = new QHBoxLayout();
  m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
  // The dialogs' own close button, as the menu windows name it.
  m_pExitButton->setObjectName(QStringLiteral("close_button"));
  m_pExitButton->setFixedSize(screen >= GUI::eSC_VERY_LARGE ? QSize(120, 42) : QSize(90, 34));
  m_pExitButton->setToolTip(ReferencePage::ToolTip(tr("tooltip BenchnarkWindow verlassen")));
  GUI::SetGreenButtonStyle(m_pExitButton);
  connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
  bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
  column->addLayout(bottom);

  m_sReportHtml = QString();
}

HDRBenchmarkWindow::~HDRBenchmarkWindow() = default;

// Builds the run at its first use, which is why the pointer is mutable and a const getter such as
// run() can trigger it. Later calls return the same object, and showEvent resets it instead of
// building a new one.
CBenchmarkRun &HDRBenchmarkWindow::runState() const {
  if (!m_pRun) m_pRun = std::make_unique<CBenchmarkRun>(m_Allocate);
  return *m_pRun;
}

const CBenchmarkRun &HDRBenchmarkWindow::run() const { return runState(); }

// A given clock replaces the performance counter completely; the start stamp then has no influence
// on the elapsed time.
double HDRBenchmarkWindow::clockMs() const { return m_Clock ? m_Clock() : MP_GetElapsedMs(m_dStartStamp); }

void HDRBenchmarkWindow::showEvent(QShowEvent *event) {
  // The test picture is loaded and scaled once and kept for later runs. If loading fails the
  // member stays null, and the next show tries again.
  if (m_SourceImage.isNull()) {
    QImage picture(QStringLiteral(":/images/Benchmark1.png"));
    if (!picture.isNull())
      m_SourceImage =
          picture.scaledToHeight(kBenchmarkSide, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
  }
  // The flag, the start stamp and the run must be reset before the first calcView below, which
  // reads all three. A flag left from an earlier run would keep updateReport from sending the
  // finish codes.
  m_bFinished = false;
  m_dStartStamp = MP_GetTimeStamp();
  m_dElapsedMs = 0.0;
  runState().reset();
  // Runs one tick directly, so that the label and the text are filled from the new run before the
  // timer delivers its first timeout.
  calcView();
  updateReport();
  m_fTimerIntervalMs = 1.0f;
  // A show that was not preceded by done() still has its old timer; without the delete two timers
  // would tick the same run.
  delete m_pTimer;
  m_pTimer = new QTimer(this);
  connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
  m_pTimer->start(static_cast<int>(m_fTimerIntervalMs));
  HDRInfoDialog::showEvent(event);
}

void HDRBenchmarkWindow::done(int r) {
  // Deleting the timer stops the ticks and makes running() false. The pointer is cleared so that
  // neither running() nor the next show sees a dangling timer.
  if (m_pTimer != nullptr) {
    delete m_pTimer;
    m_pTimer = nullptr;
  }
  HDRInfoDialog::done(r);
}

void HDRBenchmarkWindow::exitClicked() {
  if (!m_bFinished) recordEventCode(QStringLiteral("0582_BenchmarkCancelled"));
  m_pBenchmarkLabel->resetNeedle();
  close();
}

// Once the ticks no longer rebuild the text, this slot is what brings a new text size to the final
// report. The finish codes are not sent again, since m_bFinished is already set.
void HDRBenchmarkWindow::textSizeComboBoxChanged(int) { updateReport(); }

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params *params, qint32 row, float v0, float v1, float v2, float v3,
                                             float v4, float v5, float v6, float v7) {
  // A null block or a row outside 0..MP_MAX_PARAMETER - 1 is ignored, so nothing is written past
  // the parameter table.
  if (params == nullptr || row < 0 || row >= MP_MAX_PARAMETER) return;
  const float values[8] = {v0, v1, v2, v3, v4, v5, v6, v7};
  for (int i = 0; i < 8; ++i) params->p[row][i] = values[i];
}

void HDRBenchmarkWindow::calcView() {
  QImage frame;
  // The tick receives the clock as a function rather than a time, so it can read the time itself.
  // The frame stays null when the tick delivers no picture, and the label then keeps the previous
  // one.
  const CBenchmarkRun::STick tick = runState().tick(
      m_SourceImage, [this] { return clockMs(); }, &frame);
  m_dElapsedMs = tick.elapsedMs;
  if (!frame.isNull()) m_pBenchmarkLabel->setPixmap(QPixmap::fromImage(frame));
  // From 25250 ms on the text is left alone, which also freezes the date and time in it and no
  // longer resets the browser on every tick.
  if (m_dElapsedMs < kBenchmarkReportUntilMs) updateReport();
  m_pBenchmarkLabel->setFrameMs(tick.frameMs);
}

void HDRBenchmarkWindow::updateReport() {
  SBenchmarkReportInput input;
  // The index of the combo box is used directly as the font size offset of the report.
  input.textSize = m_pTextSizeComboBox != nullptr ? m_pTextSizeComboBox->currentIndex() : 0;
  input.elapsedMs = m_dElapsedMs;
  input.stats = runState().stats();
  // Without a module host the system name and the OpenCL version stay empty, and the report names
  // the logical cores instead.
  if (const ModuleHost *main = ModuleHostOf(parentWidget())) {
    input.systemName = main->operatingSystemName();
    input.openCLVersion = main->openCLVersionText();
  }
  input.calcMode = MP_UI_GetCalcMode();
  input.threadCount = MP_UI_GetThreadCount();
  // The month in the language of the program's locale.
  input.dateText = QLocale().toString(QDate::currentDate(), QStringLiteral("dd.MMMM yyyy"));
  input.timeText = QTime::currentTime().toString(Qt::TextDate);
  m_sReportHtml = BenchmarkReportHtml(input);
  m_pResultBrowser->setHtml(m_sReportHtml);

  // Sends the two codes once per run, with the marks taken from the same stats as the text just
  // built. Later calls, for instance after a change of text size, find the flag set.
  if (m_dElapsedMs > kBenchmarkTimedMs && !m_bFinished) {
    m_bFinished = true;
    recordEventCode(QStringLiteral("0581_BenchmarkFinished"));
    recordEventCode(BenchmarkBandCode(BenchmarkMarks(runState().stats())));
  }
}
