/*
 * Shows the state of a run in a small fixed-size window. Messages enter through receiveMessage(),
 * which feeds the log, the bar and the highest message type seen. showErrorPrompt() and
 * enableCancel() switch the visible parts and then call placeWindow(), which must come last
 * because the size follows from what is visible. The placement is kept in file-level variables,
 * written by moveEvent() and read by placeWindow(), so one window hands it to the next. The style
 * sheets below hold placeholders and have to pass through resolve() before a widget can use them.
 */
#include "gui/windows/progress_window.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QMoveEvent>
#include <QtGui/QScreen>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextEdit>

#include "engine/core/state.h"
#include "kit/kit_host.h"
#include "kit/style_sheets.h"

namespace {

// Placement state shared by all progress windows until the program ends.
const QRect kInvalidFrame(QPoint(-1, -1), QSize(-1, -1));
// Baseline for moveEvent(): the frame at the first move event of any progress window. A negative
// width or height means that none has been seen yet.
QRect s_FirstFrame = kInvalidFrame;
// Last frame that differed from the baseline. placeWindow() uses it only while its width is
// positive, so the invalid frame stands for "nothing remembered".
QRect s_RememberedPlacement = kInvalidFrame;

// Not owned: an installed source must stay alive until it is replaced or reset to null, since
// placeWindow() calls it each time it has no remembered placement.
MainWindowGeometrySource *s_MainWindowGeometry = nullptr;

bool isLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

const char kLogSheet[] =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } "
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 "
    "#STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } QScrollBar::handle:vertical "
    "{ border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, "
    "stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; } "
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, "
    "y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 "
    "#STYLE_MAINCOLOR+1); min-height: 20px; } QScrollBar::add-line:vertical { border: 1px "
    "solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 "
    "#STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: "
    "margin; } QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); height: 20px; "
    "subcontrol-position: top; subcontrol-origin: margin; } QScrollBar::up-arrow:vertical, "
    "QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; width: 3px; "
    "height: 3px; background: white; } QScrollBar::add-page:vertical, "
    "QScrollBar::sub-page:vertical { background: none; }";

// barSheet() searches this text for the exact words "font: bold 11px;". If the font entry changes
// here, the search there must change too, or large screens keep the small font.
const char kBarSheet[] =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND, stop: 0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); "
    "border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; color: "
    "#STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } QProgressBar::chunk { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-1, stop: 0.50 #STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  "
    "border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: #STYLE_PROBARTEXTCOL; }";

// The order of the rules matters. Hover and pressed both match while the mouse holds a button
// down, and with equal weight the later rule wins, so pressed has to stay after hover. The
// combined hover and checked rule is more specific and wins over the plain checked rule although
// it stands earlier.
const char kButtonSheet[] =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
    "#STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid "
    "#STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; "
    "border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid "
    "#STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid "
    "#STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid "
    "#STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";

// The tags make Qt show the tooltip as rich text, so the text is read as markup too; a "<" or "&"
// in a translation would have to be escaped.
QString buttonTooltip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

// Passing null removes the source, and placement goes back to the kit's host or the screen.
void SetMainWindowGeometrySource(MainWindowGeometrySource *source) { s_MainWindowGeometry = source; }

QString ProgressWindowStyle::logSheet() { return QString::fromLatin1(kLogSheet); }

QString ProgressWindowStyle::barSheet(bool large) {
  QString sheet = QString::fromLatin1(kBarSheet);
  if (large) sheet.replace(QStringLiteral("font: bold 11px;"), QStringLiteral("font: bold 16px;"));
  return sheet;
}

QString ProgressWindowStyle::buttonSheet() { return QString::fromLatin1(kButtonSheet); }

// The colours are those at the moment of the call. The result is a plain string, so a later style
// change does not reach widgets that already have their sheet.
QString ProgressWindowStyle::resolve(const QString &sheet) {
  if (const GUI::SStyleSettings *style = GUI::CurrentStyle()) return GUI::ReplaceStylePlaceholders(sheet, *style);
  // No main window yet: the colours of the default style.
  const GUI::SStylePalette palette = GUI::StylePaletteFor(2, 0, false);
  return GUI::ReplaceStyleColors(sheet, palette.r, palette.g, palette.b, palette.rounded, GUI::eSG_ALL);
}

// ---------------------------------------------------------------------------

HDRProgressWindow::HDRProgressWindow() : QWidget(nullptr) {
  // Title bar only, no system buttons, always on top; it blocks the other
  // windows while it is shown.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  // Set before the window is first shown, because Qt applies a change of modality to a visible
  // window only after it has been hidden and shown again.
  setWindowModality(Qt::ApplicationModal);

  const bool large = isLargeScreen();
  // Shared by the wait icon and both buttons, so that exchanging one for another leaves the height
  // and width of the bar row unchanged.
  const int iconSize = large ? 42 : 34;

  auto *mainLayout = new QVBoxLayout(this);
  mainLayout->setContentsMargins(10, 5, 10, 5);
  auto *logRow = new QHBoxLayout();
  logRow->setContentsMargins(0, 0, 0, 0);
  auto *barRow = new QHBoxLayout();
  barRow->setContentsMargins(0, 0, 0, 0);
  mainLayout->addLayout(logRow);
  mainLayout->addLayout(barRow);

  m_pLog = new QTextEdit(this);
  m_pLog->setReadOnly(true);
  m_pLog->setFixedHeight(large ? 300 : 200);
  m_pLog->setStyleSheet(ProgressWindowStyle::resolve(ProgressWindowStyle::logSheet()));
  // A hidden widget takes no room in its layout, so the window starts with just the height of the
  // bar row and grows once the log is shown.
  m_pLog->hide();
  logRow->addWidget(m_pLog);

  m_pBar = new QProgressBar(this);
  m_pBar->setFixedWidth(large ? 600 : 400);
  m_pBar->setFixedHeight(large ? 32 : 24);
  m_pBar->setTextVisible(true);
  // Matches receiveMessage(), which turns a fraction of 1.0 into 100.
  m_pBar->setRange(0, 100);
  m_pBar->setValue(0);
  m_pBar->setStyleSheet(ProgressWindowStyle::resolve(ProgressWindowStyle::barSheet(large)));
  barRow->addWidget(m_pBar);

  m_pWaitIcon = new QLabel(this);
  m_pWaitIcon->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait")).pixmap(32, 32, QIcon::Normal, QIcon::Off));
  m_pWaitIcon->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  // Keeps the 32 pixel image at its own size, centred in the 34 or 42 pixel label, instead of
  // stretching it.
  m_pWaitIcon->setScaledContents(false);
  m_pWaitIcon->setFixedSize(iconSize, iconSize);
  barRow->addWidget(m_pWaitIcon);

  const QString buttonSheet = ProgressWindowStyle::resolve(ProgressWindowStyle::buttonSheet());
  m_pContinueButton = new ProgressWindowButton(this);
  m_pContinueButton->setAutoDefault(false);
  m_pContinueButton->setDefault(false);
  m_pContinueButton->setIcon(QIcon::fromTheme(QStringLiteral("ProgressContinue")));
  m_pContinueButton->setFixedSize(iconSize, iconSize);
  m_pContinueButton->setToolTip(buttonTooltip(tr("Fortfahren")));
  m_pContinueButton->setStyleSheet(buttonSheet);
  m_pContinueButton->hide();
  barRow->addWidget(m_pContinueButton);

  m_pStopButton = new ProgressWindowButton(this);
  m_pStopButton->setAutoDefault(false);
  m_pStopButton->setDefault(false);
  m_pStopButton->setIcon(QIcon::fromTheme(QStringLiteral("ProgressStop")));
  m_pStopButton->setFixedSize(iconSize, iconSize);
  m_pStopButton->setToolTip(buttonTooltip(tr("Abbrechen")));
  m_pStopButton->setStyleSheet(buttonSheet);
  m_pStopButton->setEnabled(false);
  m_pStopButton->hide();
  barRow->addWidget(m_pStopButton);

  // Comes last because the size hint is right only when all parts are in the layout and the
  // optional ones are hidden.
  placeWindow();
}

HDRProgressWindow::~HDRProgressWindow() = default;

// Each call of the factory makes a new window without a Qt parent, so no widget tree deletes it;
// whoever receives the pointer has to.
void HDRProgressWindow::installAsProgressWindow() {
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new HDRProgressWindow(); });
}

// The next placeWindow() centres again, and the next move event sets a new baseline. Both
// variables are reset together, since an old baseline would make the first centred position count
// as a user's choice.
void HDRProgressWindow::resetPlacementMemory() {
  s_FirstFrame = kInvalidFrame;
  s_RememberedPlacement = kInvalidFrame;
}

QObject *HDRProgressWindow::continueButtonObject() { return m_pContinueButton; }

// Drops any suffix that updateWindowTitle() added; later suffixes are appended to this new base.
void HDRProgressWindow::setBaseTitle(const QString &title) {
  m_sBaseTitle = title;
  setWindowTitle(title);
}

// Set on the window, the sheet is inherited by its children, but the log, the bar and the buttons
// keep their own sheets, which take precedence where both set the same property.
void HDRProgressWindow::setWindowStyleTemplate(const QString &sheet) {
  setStyleSheet(ProgressWindowStyle::resolve(sheet));
}

// Type 1 is yellow and type 2 is red; any other value, 0 and negative ones included, is green.
QColor HDRProgressWindow::colorForType(int type) {
  switch (type) {
    case 1:
      return QColor(255, 255, 128, 255);
    case 2:
      return QColor(255, 128, 128, 255);
    default:
      return QColor(128, 255, 128, 255);
  }
}

void HDRProgressWindow::appendLogLine(const QString &text, const QColor &color) {
  // Inserted as plain text: a file name in a message is never read as markup.
  QTextCursor cursor(m_pLog->document());
  cursor.movePosition(QTextCursor::End);
  // An empty document already has one block, so the first text goes into it; a new block there
  // would leave a blank line at the top of the log.
  if (!m_pLog->document()->isEmpty()) cursor.insertBlock();
  QTextCharFormat format;
  format.setForeground(color);
  cursor.insertText(text, format);
  m_pLog->setTextColor(color);
  // Scrolls to the widget's own cursor, not to the local one used for inserting. That cursor moves
  // along with inserted text while it stands at the end, so the view follows the newest line until
  // a click puts it elsewhere.
  m_pLog->ensureCursorVisible();
}

// The three effects are independent: a message without text still moves the bar and counts for the
// highest type. An overall value of 0 or less leaves the bar as it is. The percentage is cut off,
// not rounded, so 0.429 shows 42, and a result above 100 is ignored by the bar. The highest type
// only rises during the life of the window.
void HDRProgressWindow::receiveMessage(SMessage message, f32 overall) {
  if (!message.text.isEmpty()) appendLogLine(message.text, colorForType(message.type));
  if (overall > 0.0f) m_pBar->setValue(static_cast<int>(overall * 100.0f));
  if (static_cast<unsigned>(message.type) > m_uHighestType) m_uHighestType = static_cast<unsigned>(message.type);
}

// Starts from the base title each time, so suffixes replace one another: base "Export" with "3/10"
// gives "Export 3/10", and the next call does not add to that.
void HDRProgressWindow::updateWindowTitle(QString title) {
  setWindowTitle(m_sBaseTitle + QStringLiteral(" ") + title);
}

void HDRProgressWindow::placeWindow() {
  // Fit to the visible contents and keep that size; every call fits anew.
  setMinimumSize(0, 0);
  // Lifts the limits that setFixedSize() left from the previous call, so that the window can grow
  // or shrink again.
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (QLayout *l = layout()) {
    // Discards the cached size hints, so that parts shown or hidden just before the call are
    // counted in sizeHint() below.
    l->invalidate();
    l->activate();
  }
  setFixedSize(sizeHint());

  // Read after the resize, so that centring works with the new size.
  QRect rect = frameGeometry();
  // Only the corner of the remembered frame is used, in move() below; its size may come from a
  // window with other parts visible.
  if (s_RememberedPlacement.width() > 0) {
    rect = s_RememberedPlacement;
  } else {
    QRect main;
    const GUI::IKitHost *host = GUI::KitHost();
    // An installed source takes precedence over the kit's host, and the screen's available area
    // serves when neither gives a rectangle. Without a screen the rectangle stays null and the
    // window is centred on the point 0, 0.
    if (s_MainWindowGeometry) {
      main = s_MainWindowGeometry->mainWindowGeometry();
    } else if (host == nullptr || !host->MainWindowGeometry(&main)) {
      if (const QScreen *screen = QGuiApplication::primaryScreen()) main = screen->availableGeometry();
    }
    // right() is the last pixel inside, so a main window from 0 to 1919 gives (0 + 1919) / 2 =
    // 959.
    const int cx = (main.left() + main.right()) / 2;
    const int cy = (main.top() + main.bottom()) / 2;
    rect.moveCenter(QPoint(cx, cy));
  }
  move(rect.topLeft());
}

// The continue button takes the place of the wait icon. The line goes straight to the log, not
// through receiveMessage(), so highestMessageType() still reports only posted messages. The log is
// shown before placeWindow() so that its height is counted.
void HDRProgressWindow::showErrorPrompt() {
  m_pWaitIcon->hide();
  m_pContinueButton->show();
  appendLogLine(tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), colorForType(2));
  m_pLog->show();
  placeWindow();
}

// Leaves only the stop button beside the bar. With showLog false the log keeps its state, so one
// that is already visible stays visible. The returned button belongs to the window and must not be
// deleted by the caller.
ProgressWindowButton *HDRProgressWindow::enableCancel(bool showLog) {
  m_pWaitIcon->hide();
  m_pContinueButton->hide();
  m_pStopButton->setEnabled(true);
  m_pStopButton->show();
  if (showLog) m_pLog->show();
  placeWindow();
  return m_pStopButton;
}

void HDRProgressWindow::moveEvent(QMoveEvent *event) {
  const QRect frame = frameGeometry();
  if (s_FirstFrame.width() < 0 || s_FirstFrame.height() < 0) s_FirstFrame = frame;
  // Compares position and size with the baseline, so a move made by placeWindow() after the window
  // has grown is remembered as well as a drag by the user. A window put back exactly on the
  // baseline does not clear the placement remembered before.
  if (frame != s_FirstFrame) s_RememberedPlacement = frame;
  QWidget::moveEvent(event);
}

// close() has no effect either: it returns false and the window stays, so its owner has to hide or
// delete it.
void HDRProgressWindow::closeEvent(QCloseEvent *event) {
  // Only the progress object ends the window.
  event->ignore();
}
