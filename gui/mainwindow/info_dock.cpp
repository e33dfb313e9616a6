/*
 * Shows HTML in a text browser whose size follows the dock by hand-set fixed sizes rather than by
 * the layout alone. Start mode gives the browser nearly the whole dock and centres its contents
 * without scroll bars. The size limits depend on whether the dock floats and on which side it is
 * docked, so they take effect only once it is visible: setSizeLimited stores the wish, and the
 * show event carries it out.
 */
#include "gui/mainwindow/info_dock.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

HDRInfoDockWidget *g_pInfoDockWidget = nullptr;

namespace {
constexpr int kMaxSize = 16777215;  // QWIDGETSIZE_MAX
}

HDRInfoDockWidget::HDRInfoDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::TopDockWidgetArea |
                  Qt::BottomDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  m_pTextBrowser = new QTextBrowser(this);
  m_pTextBrowser->setReadOnly(true);
  m_pTextBrowser->setOpenExternalLinks(true);
  m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
  m_pContentLayout->addWidget(m_pTextBrowser, 0);
}

// More than one dock of this class can exist, so only the one registered in the global pointer
// clears it.
HDRInfoDockWidget::~HDRInfoDockWidget() {
  if (g_pInfoDockWidget == this) g_pInfoDockWidget = nullptr;
}

void HDRInfoDockWidget::setInfoText(const QString &html) {
  m_strInfoText = html;
  m_pTextBrowser->setHtml(html);
}

QString HDRInfoDockWidget::html() const { return m_pTextBrowser->toHtml(); }

void HDRInfoDockWidget::setStartMode(bool on) { m_bStartMode = on; }

// Switching off has to reset minimum and maximum on both axes, because a fixed width or height
// sets both.
void HDRInfoDockWidget::setSizeLimited(bool on) {
  m_bSizeLimited = on;
  if (on) {
    applySizeLimits();
    return;
  }
  setMinimumWidth(1);
  setMaximumWidth(kMaxSize);
  setMinimumHeight(1);
  setMaximumHeight(kMaxSize);
}

QSize HDRInfoDockWidget::sizeHint() const { return QSize(1, 1); }

void HDRInfoDockWidget::infoText(QString &) {}

void HDRInfoDockWidget::paintEvent(QPaintEvent *event) { QDockWidget::paintEvent(event); }

// Half the maximum is the middle of the range, so a maximum of 300 scrolls to 150.
void HDRInfoDockWidget::centreScrollBars() {
  for (QScrollBar *bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()}) {
    bar->setValue(bar->maximum() / 2);
    bar->hide();
  }
}

// For a dock of 300 x 200, start mode gives a content of 290 x 190 and a browser of 290 x 192;
// otherwise they are 290 x 170 and 280 x 170. qMax keeps a very small dock from producing negative
// sizes.
void HDRInfoDockWidget::resizeEvent(QResizeEvent *event) {
  const int w = width();
  const int h = height();
  if (m_bStartMode) {
    m_pContentWidget->setFixedWidth(qMax(0, w - 10));
    m_pContentWidget->setFixedHeight(qMax(0, h - 10));
    m_pTextBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
    centreScrollBars();
  } else {
    m_pContentWidget->setFixedWidth(qMax(0, w - 10));
    m_pContentWidget->setFixedHeight(qMax(0, h - 30));
    m_pTextBrowser->setFixedSize(qMax(0, m_pContentWidget->width() - 10), m_pContentWidget->height());
  }
  QDockWidget::resizeEvent(event);
}

// The signal goes out before the base class handles the event, so directly connected slots run
// first.
void HDRInfoDockWidget::closeEvent(QCloseEvent *event) {
  emit closeClicked();
  QDockWidget::closeEvent(event);
}

void HDRInfoDockWidget::applySizeLimits() {
  if (!m_bSizeLimited || !isVisible()) return;
  if (isFloating()) {
    setMinimumWidth(282);
    setMaximumWidth(kMaxSize);
    setMinimumHeight(200);
    setMaximumHeight(kMaxSize);
    return;
  }
  // Without a main window as parent the area stays NoDockWidgetArea, and the present limits are
  // kept.
  Qt::DockWidgetArea area = Qt::NoDockWidgetArea;
  if (auto *main = qobject_cast<QMainWindow *>(parentWidget())) area = main->dockWidgetArea(this);
  // Only the side across the dock area is fixed. The other is opened again, since an earlier area
  // may have fixed it.
  if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
    setMinimumWidth(1);
    setMaximumWidth(kMaxSize);
    setFixedHeight(188);
  } else if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
    setFixedWidth(282);
    setMinimumHeight(200);
    setMaximumHeight(kMaxSize);
  }
}

void HDRInfoDockWidget::showEvent(QShowEvent *event) {
  if (m_bStartMode) centreScrollBars();
  // The dock counts as visible inside its own show handling.
  if (m_bSizeLimited) {
    if (isFloating()) {
      setMinimumWidth(282);
      setMaximumWidth(kMaxSize);
      setMinimumHeight(200);
      setMaximumHeight(kMaxSize);
    } else {
      applySizeLimits();
    }
  }
  QDockWidget::showEvent(event);
}
