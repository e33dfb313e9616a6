/*
 * Builds the fixed-size help dialog and the scrolling dock panel, and passes help text and the
 * info switch between them and the host. When shown, a dialog takes the switch state and text from
 * the host and hides the main info dock; in done() it reports its own button state back.
 * createInfoPanel has to run before the dialog is shown for the panel to take part; without a
 * panel or a host the steps concerned are skipped.
 */
#include "kit/dock_dialog_base.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "engine/engine.h"
#include "kit/kit_host.h"

// ---------------------------------------------------------------- HDRInfoDialog

HDRInfoDialog::HDRInfoDialog(QWidget *parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
  m_pMainLayout = new QHBoxLayout(this);
  m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Holds the dialog at its layout's size hint, so it grows and shrinks as the browser is shown or
  // hidden and the user cannot resize it.
  m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

HDRInfoDialog::~HDRInfoDialog() = default;

void HDRInfoDialog::createInfoPanel() {
  if (m_pInfoButton != nullptr) return;
  auto *separator = new QWidget(this);
  separator->setFixedWidth(2);
  separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
  m_pMainLayout->addWidget(separator);

  m_pInfoLayout = new QVBoxLayout();
  m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pMainLayout->addLayout(m_pInfoLayout);

  m_pInfoButton = new QPushButton(QIcon::fromTheme(QStringLiteral("help"), QIcon()), QString(), this);
  m_pInfoButton->setFixedSize(34, 34);
  m_pInfoButton->setCheckable(true);
  m_pInfoButton->setToolTip(QStringLiteral("<H4><p>") + QCoreApplication::translate("HDRMainWindow", "Informationen") +
                            QStringLiteral("</p></H4><p></p>"));
  connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
  // An explicitly hidden child stays hidden when its dialog is shown, so the button appears only
  // after an explicit show.
  m_pInfoButton->hide();
  m_pInfoLayout->addWidget(m_pInfoButton);

  m_pInfoBrowser = new _QTextBrowser(this);
  m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pInfoBrowser->setFixedWidth(300);
  m_pInfoBrowser->setOpenExternalLinks(true);
  m_pInfoLayout->addWidget(m_pInfoBrowser);

  if (GUI::IKitHost *host = GUI::KitHost()) host->InfoPanelCreated(this);
}

// Runs on clicks only: the setChecked call in showEvent sends no clicked signal, so restoring the
// state does not emit showInfo.
void HDRInfoDialog::infoButtonClicked() {
  if (m_pInfoButton == nullptr) return;
  const bool on = m_pInfoButton->isChecked();
  if (m_pInfoBrowser != nullptr) m_pInfoBrowser->setVisible(on);
  emit showInfo(on);
  adjustSize();
}

// QDialog's accept() and reject() both pass through here, so the host learns the button state
// whichever way the dialog ends.
void HDRInfoDialog::done(int r) {
  GUI::IKitHost *host = GUI::KitHost();
  if (host != nullptr && m_pInfoButton != nullptr) host->InfoDialogDone(m_pInfoButton->isChecked());
  QDialog::done(r);
}

void HDRInfoDialog::showEvent(QShowEvent *event) {
  GUI::IKitHost *host = GUI::KitHost();
  if (host != nullptr && host->HasMainWindow()) {
    const bool infoOn = host->InfoSwitchOn();
    if (m_pInfoButton != nullptr) m_pInfoButton->setChecked(infoOn);
    if (m_pInfoBrowser != nullptr) {
      QString html;
      // When the host supplies no text, the browser keeps what it has.
      if (host->InfoDockHtml(&html)) m_pInfoBrowser->setHtml(html);
      m_pInfoBrowser->setVisible(infoOn);
    }
    host->HideInfoDock();
  }
  adjustSize();
  adjustSize();
  centreOnMainWindow();
  QDialog::showEvent(event);
}

void HDRInfoDialog::adjustSizeAndCenter(bool centre) {
  adjustSize();
  if (!centre) return;
  adjustSize();
  centreOnMainWindow();
}

QPoint HDRInfoDialog::centreOf(const QRect &g) {
  // QRect's right and bottom are one less than left + width and top + height: a 1920 x 1080 window
  // at 0, 0 gives (1919 / 2, 1079 / 2) = (959, 539).
  return QPoint((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2);
}

void HDRInfoDialog::centreOnMainWindow() {
  GUI::IKitHost *host = GUI::KitHost();
  QRect main;
  if (host == nullptr || !host->MainWindowGeometry(&main)) return;
  QRect frame = frameGeometry();
  frame.moveCenter(centreOf(main));
  move(frame.topLeft());
}

// ---------------------------------------------------------------- HDRDockWidget

int HDRDockWidget::dockWidthFor(int screenWidth) {
  // A 1920 pixel screen gives 282 + 80 = 362, 2560 gives 432 and 3840 gives 532; each limit
  // belongs to the wider class.
  const int extra = screenWidth >= 3840 ? 250 : (screenWidth >= 2560 ? 150 : 80);
  return 282 + extra;
}

HDRDockWidget::HDRDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sTitle(title) {
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setFixedWidth(dockWidthFor(MP_UI_GetScreenWidth()));
  m_pContentWidget = new QWidget();
  // width() already returns the fixed width set above, so a 362 pixel dock holds content 352 wide.
  m_pContentWidget->setFixedWidth(width() - 10);
  m_pScrollArea = new QScrollArea();
  m_pScrollArea->setWidget(m_pContentWidget);
  m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  setWidget(m_pScrollArea);
  m_pContentLayout = new QVBoxLayout();
  m_pContentWidget->setLayout(m_pContentLayout);
  // Created without a parent; the layout a subclass adds it to becomes its owner.
  m_pInnerLayout = new QVBoxLayout();
  m_pInnerLayout->setContentsMargins(4, 5, 4, 5);
  setWindowTitle(title);
}

HDRDockWidget::~HDRDockWidget() {
  // The inner layout belongs to the dock until a subclass places it.
  if (m_pInnerLayout != nullptr && m_pInnerLayout->parent() == nullptr) delete m_pInnerLayout;
}

void HDRDockWidget::setHighlighted(bool on) {
  // Switching off leaves the info dock's text as it is.
  if (!on) {
    setWindowTitle(m_sTitle);
    return;
  }
  setWindowTitle(QStringLiteral(">> ") + m_sTitle + QStringLiteral(" <<"));
  QString text;
  infoText(text);
  if (GUI::IKitHost *host = GUI::KitHost()) host->SetInfoDockText(text);
}
