/*
 * Turns mouse input and time into frames of a 360-degree view. Presses, drags and wheel steps
 * reach the scroll area, leave it as signals and change m_Motion, without painting anything
 * themselves. Each timer tick enters calcView, which advances m_Motion, renders if something moved
 * and hands the result to the picture label as a pixmap. showEvent must draw one frame before it
 * creates the timer, because the interval is derived from that frame's measured time. The invert
 * flags exist as button states, as members and in an ini file, and showEvent brings the three
 * together.
 */
#include "modules/viewers/panorama_view.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cstdint>

#include "engine/core/state.h"
#include "engine/display/panorama_view.h"
#include "kit/cursors.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "kit/theme_icons.h"
#include "modules/module_host.h"
#include "modules/viewers/reference_page.h"
#include "services/helper_services.h"

void panoviewQScrollArea::mousePressEvent(QMouseEvent *event) {
  m_Press = event->position().toPoint();
  QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  // The distance runs from the press point, not from the last move, so holding the mouse further
  // away asks for a faster turn. A press at x = 100 followed by a move to x = 130 emits dx = -30.
  emit cursorDrag(m_Press.x() - at.x(), m_Press.y() - at.y());
  QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent *event) {
  // Accepted before the button test, so a wheel step during a left-button drag is swallowed here
  // and does not travel on to the parent widget.
  event->accept();
  if (event->buttons() & Qt::LeftButton) return;
  emit wheelZoom(Helper::WheelDelta(event));
}

void panoviewQLabel::paintEvent(QPaintEvent *) {
  const QPixmap shown = pixmap();
  if (shown.isNull()) return;
  QPainter painter(this);
  // Source mode overwrites the target pixels instead of blending, so the alpha of the frame has no
  // influence on what is shown.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(QRect(0, 0, width(), height()), shown, shown.rect());
}

HDRPanoramaView::HDRPanoramaView(QWidget *parent) : HDRInfoDialog(parent) {
  const QRect screen = Helper::ScreenGeometry();
  const QSize view = screen.isEmpty() ? PanoramaViewSize(1920, 1080) : PanoramaViewSize(screen.width(), screen.height());
  // The renderer works in 32-pixel blocks; a tiny screen still gets one.
  m_iViewW = std::max(64, view.width());
  m_iViewH = std::max(32, view.height());
  setWindowTitle(tr("Panorama Viewer"));

  auto *column = new QVBoxLayout();
  mainLayout()->insertLayout(0, column);
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  m_pArea = new panoviewQScrollArea(this);
  m_pArea->setAlignment(Qt::AlignCenter);
  ensureApplicationCursors();
  m_pArea->setCursor(g_CursorDragDirection);
  m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pArea->setFrameShape(QFrame::NoFrame);
  m_pArea->setFixedSize(m_iViewW, m_iViewH);
  m_pArea->setMouseTracking(true);
  column->addWidget(m_pArea);
  connect(m_pArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
  connect(m_pArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);

  m_pPicture = new panoviewQLabel(m_pArea);
  // With tracking off, Qt sends the picture move events only while a button is held, so merely
  // hovering over it starts no drag.
  m_pPicture->setMouseTracking(false);
  m_pPicture->setScaledContents(true);
  m_pPicture->setFixedSize(m_iViewW, m_iViewH);
  m_pPicture->setStyleSheet(QStringLiteral("QLabel { background-color: black; }"));
  m_pArea->setWidget(m_pPicture);

  const bool large = MP_UI_GetScreenWidth() >= 3840;
  const int h = large ? 42 : 34;
  auto *row = new QHBoxLayout();
  column->addLayout(row);
  m_pResetButton = new QPushButton(tr("Panorama Reset"), this);
  m_pResetButton->setToolTip(ReferencePage::ToolTip(tr("tooltip Panoramaview reset")));
  m_pResetButton->setFixedSize(large ? 150 : 120, h);
  row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
  m_pInvertVertical = new GUI::CPushButton(this, false);
  m_pInvertVertical->setIcon(GUI::ThemeIcon("MouseInvertVertikal"));
  m_pInvertVertical->setCheckable(true);
  m_pInvertVertical->setToolTip(ReferencePage::ToolTip(tr("tooltip Panoramaview MouseVertikalInvert")));
  m_pInvertVertical->setFixedSize(h, h);
  row->addWidget(m_pInvertVertical, 0, Qt::AlignRight | Qt::AlignBottom);
  m_pInvertHorizontal = new GUI::CPushButton(this, false);
  m_pInvertHorizontal->setIcon(GUI::ThemeIcon("MouseInvertHorizontal"));
  m_pInvertHorizontal->setCheckable(true);
  m_pInvertHorizontal->setToolTip(ReferencePage::ToolTip(tr("tooltip Panoramaview MouseHorizontalInvert")));
  m_pInvertHorizontal->setFixedSize(h, h);
  row->addWidget(m_pInvertHorizontal, 0, Qt::AlignLeft | Qt::AlignBottom);
  m_pTourButton = new QPushButton(tr("Panorama Automatic"), this);
  m_pTourButton->setCheckable(true);
  m_pTourButton->setToolTip(ReferencePage::ToolTip(tr("tooltip Panoramaview automatic")));
  m_pTourButton->setFixedSize(large ? 120 : 90, h);
  row->addWidget(m_pTourButton, 0, Qt::AlignLeft | Qt::AlignBottom);
  m_pExitButton = new QPushButton(tr("Panorama Exit"), this);
  m_pExitButton->setObjectName(QStringLiteral("close_button"));
  m_pExitButton->setToolTip(ReferencePage::ToolTip(tr("tooltip Panoramaview verlassen")));
  m_pExitButton->setFixedSize(large ? 120 : 90, h);
  GUI::SetGreenButtonStyle(m_pExitButton);
  row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then click one of
  // them. The casts give the list a single element type.
  for (QPushButton *button : {m_pResetButton, static_cast<QPushButton *>(m_pInvertVertical),
                              static_cast<QPushButton *>(m_pInvertHorizontal), m_pTourButton, m_pExitButton})
    button->setAutoDefault(false);

  // The slots hang on clicked, which setChecked does not emit. The code can therefore set the tour
  // and invert buttons itself without running autoClicked or writing the settings file.
  connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
  connect(m_pInvertVertical, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
  connect(m_pInvertHorizontal, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
  connect(m_pTourButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
  connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);
}

// Runs from the timer and once directly from showEvent. The image is fetched anew each time, so a
// result that changes or disappears while the viewer is open is noticed on the next tick.
bool HDRPanoramaView::calcView() {
  const double stamp = MP_GetTimeStamp();
  const ModuleHost *host = ModuleHostOf(parentWidget());
  int sourceW = 0, sourceH = 0;
  const unsigned short *source = host != nullptr ? host->currentImage(sourceW, sourceH) : nullptr;
  if (source == nullptr || sourceW <= 0 || sourceH <= 0) {
    // Nothing to show: no busy timer while there is no image.
    stopTimer();
    return false;
  }
  // A still view leaves here before any rendering. The last pixmap and its frameTime stay as they
  // are.
  if (!m_Motion.tick(m_fInterval)) return false;
  // Widened before multiplying so that the product is formed in 64 bits. A view of 1728 x 864
  // needs 1728 * 864 * 4 = 5971968 bytes.
  const uint64_t bytes = static_cast<uint64_t>(m_iViewW) * static_cast<uint64_t>(m_iViewH) * 4u;
  auto *frame = static_cast<uint32_t *>(MP_UI_GetScratchBuffer(bytes));
  bool drawn = false;
  if (frame != nullptr) {
    MP_UI_DrawPanoramaView(m_Motion.yaw, m_Motion.pitch, m_Motion.zoom, m_iViewW, m_iViewH, m_iViewW, sourceW, sourceH,
                           source, frame);
    // The top byte carries no meaning: the view is opaque.
    const QImage wrapped(reinterpret_cast<const uchar *>(frame), m_iViewW, m_iViewH, m_iViewW * 4,
                         QImage::Format_RGB32);
    // The QImage only wraps the scratch buffer and ends with this block, so the label is given a
    // pixmap made from it rather than the wrapper.
    m_pPicture->setPixmap(QPixmap::fromImage(wrapped));
    drawn = true;
  }
  // Measured from the entry of the method, so the time covers fetching the image, rendering and
  // the pixmap conversion. showEvent derives the timer interval from it.
  m_pPicture->frameTime = static_cast<float>(MP_GetElapsedMs(stamp));
  // Must be cleared once the frame is done, otherwise the motion would never count as still and
  // each tick would render again.
  m_Motion.redraw = false;
  return drawn;
}

void HDRPanoramaView::resetClicked() {
  m_Motion.reset();
  m_pTourButton->setChecked(false);
}

void HDRPanoramaView::mouseVertikalInvertClicked() {
  // The click has already toggled the button, so its state is the new flag. The next drag event
  // uses it, and it is saved at once.
  m_bInvertVertical = m_pInvertVertical->isChecked();
  writeMouseSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked() {
  m_bInvertHorizontal = m_pInvertHorizontal->isChecked();
  writeMouseSettings();
}

void HDRPanoramaView::autoClicked() { m_Motion.setTour(m_pTourButton->isChecked()); }

void HDRPanoramaView::wheelZoom(qint32 delta) {
  // With a zoom of 1.3, a delta of 120 gives the factor 120 * 0.004 + 1 = 1.48 and the target
  // 1.924. The zoom itself eases there over the following ticks.
  m_Motion.wheel(delta);
  m_pTourButton->setChecked(false);
}

void HDRPanoramaView::cursorDrag(qint32 dx, qint32 dy) {
  m_Motion.drag(dx, dy, m_bInvertHorizontal, m_bInvertVertical);
  // A drag ends the tour in m_Motion, so the button has to follow or it would still show the tour
  // as running.
  m_pTourButton->setChecked(false);
}

void HDRPanoramaView::stopTimer() {
  // Deleting null does nothing, so this may be called with no timer. Setting the pointer to null
  // keeps timer() truthful and a second call harmless.
  delete m_pTimer;
  m_pTimer = nullptr;
}

void HDRPanoramaView::done(int result) {
  stopTimer();
  QDialog::done(result);
}

void HDRPanoramaView::showEvent(QShowEvent *event) {
  // Forces the first tick to draw even if the view was still when it was last hidden. Without it
  // calcView could return early and leave an old frame time for the interval.
  m_Motion.redraw = true;
  stopTimer();
  calcView();
  int sourceW = 0, sourceH = 0;
  const ModuleHost *host = ModuleHostOf(parentWidget());
  // The same test as in calcView: no timer is created for a missing or empty image, since its
  // first tick would only remove it again.
  if (host != nullptr && host->currentImage(sourceW, sourceH) != nullptr && sourceW > 0 && sourceH > 0) {
    // The interval is both the timer period and the step handed to tick, which keeps the turning
    // speed in real time. A frame of 20 ms gives 31 ms, one of 5 ms gives 8.5 and is raised to 15.
    m_fInterval = PanoramaTimerInterval(m_pPicture->frameTime);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(static_cast<int>(m_fInterval));
  }
  readMouseSettings();
  QDialog::showEvent(event);
}

QString HDRPanoramaView::settingsPath() const {
  return ReferencePage::DataFolderOf(this) + QStringLiteral("panorama.ini");
}

void HDRPanoramaView::readMouseSettings() {
  const QString path = settingsPath();
  // Without a file the flags and buttons keep their present state, which is not inverted in a new
  // viewer.
  if (!QFileInfo::exists(path)) return;
  const QSettings settings(path, QSettings::IniFormat);
  m_bInvertVertical = settings.value(QStringLiteral("mousevertikalinvert"), false).toBool();
  m_bInvertHorizontal = settings.value(QStringLiteral("mousehorizontalinvert"), false).toBool();
  m_pInvertVertical->setChecked(m_bInvertVertical);
  m_pInvertHorizontal->setChecked(m_bInvertHorizontal);
}

void HDRPanoramaView::writeMouseSettings() {
  QSettings settings(settingsPath(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("mousevertikalinvert"), m_bInvertVertical);
  settings.setValue(QStringLiteral("mousehorizontalinvert"), m_bInvertHorizontal);
  // Writes the file now instead of leaving it to the event loop or the destructor.
  settings.sync();
}
