/*
 * Runs modal windows and message boxes and reduces the way they close to a simple answer. A module
 * window's Show blocks in exec(), while CloseControlled, called from inside that event loop,
 * leaves a flag that tells a program's close from a user's cancel. The query functions first
 * decide whether to ask at all, then build a box on the stack, choose its sheet by screen class
 * and run it. HDRMessageBox settles its text format and least width in its show event, before Qt
 * sizes it.
 */
#include "kit/dialogs.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include <algorithm>

#include "kit/kit_host.h"
#include "kit/kit_log.h"
#include "kit/screen_scale.h"

namespace {
constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

bool VeryLarge() { return GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE; }

// Without a host (no options window) nothing is skipped.
bool SafetyQueriesShown() { return GUI::KitHost() == nullptr || GUI::KitHost()->SafetyQueriesShown(); }
bool InformationShown() { return GUI::KitHost() == nullptr || GUI::KitHost()->InformationShown(); }
}  // namespace

namespace GUI {

CDialog::CDialog(QWidget *parent) : QDialog(parent) {}

QString CDialog::ShowResultName(EShowResult result) {
  switch (result) {
    case eACCEPTED:
      return QStringLiteral("eACCEPTED");
    case eREJECTED:
      return QStringLiteral("eREJECTED");
    case eCONTROLLED_CLOSED:
      return QStringLiteral("eCONTROLLED_CLOSED");
  }
  // Reached by a value outside the enum, which is logged as its number.
  return QString::number(static_cast<int>(result));
}

// Both a cancel and CloseControlled end exec() with Rejected, so the flag is tested before the
// code. It is cleared first because a dialog object can be shown again. A code other than Accepted
// or Rejected also counts as eCONTROLLED_CLOSED.
CDialog::EShowResult CDialog::Show() {
  m_bControlledClose = false;
  const int code = exec();
  EShowResult result = eCONTROLLED_CLOSED;
  if (m_bControlledClose)
    result = eCONTROLLED_CLOSED;
  else if (code == QDialog::Rejected)
    result = eREJECTED;
  else if (code == QDialog::Accepted)
    result = eACCEPTED;
  LogLine(QStringLiteral("GUI::CDialog::Show() -> Return value: %1").arg(ShowResultName(result)));
  return result;
}

void CDialog::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Set before the first BringToFront, since the activation change it brings about is what clears
  // the flag in changeEvent; set later, it could stay on and let the timers pull the focus back.
  m_bActivationPending = true;
  BringToFront();
  // Again while the events of the showing go through: a progress window
  // that closed just before may take the activation along or hand it back
  // to the main window meanwhile. Once the window was active, it is left to
  // the photographer where the focus goes.
  const QPointer<CDialog> self(this);
  for (const int ms : {0, 100, 300}) {
    // The timers have this dialog as context, so Qt drops their calls when it is destroyed. Once
    // the dialog is hidden or has been active, the remaining ones do nothing.
    QTimer::singleShot(ms, this, [self] {
      if (self != nullptr && self->m_bActivationPending && self->isVisible()) self->BringToFront();
    });
  }
}

void CDialog::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // Only gaining the activation counts; ActivationChange also arrives when the window loses it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_bActivationPending = false;
}

void CDialog::BringToFront() {
  raise();
  activateWindow();
}

void CDialog::CloseControlled() {
  if (!isVisible()) return;
  // Must be set before reject(), after which exec() returns and Show reads it.
  m_bControlledClose = true;
  reject();
  LogLine(QStringLiteral("GUI::CDialog::CloseControlled() -> Window closed."));
}

QString OneButtonBoxSheet() {
  return VeryLarge() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                     : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}

QString TwoButtonBoxSheet() {
  return VeryLarge() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                     : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
}

QString TextQuerySheet() {
  return VeryLarge() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                     : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
}

QString StyledBoxSheet(int minButtonWidth, int minButtonHeight) {
  return QStringLiteral(
             "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
             "min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
             "0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, "
             "x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
             "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: "
             "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
             "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }")
      .arg(minButtonWidth)
      .arg(minButtonHeight);
}

void SetBoxTextFormat(QMessageBox *box, Qt::TextFormat format) {
  if (box == nullptr) return;
  box->setTextFormat(format);
  // The informative text's label exists once the text was set; Qt names it.
  if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
    informative->setTextFormat(format);
}

int WholeTitleWidth(const QString &title) {
  // The font Qt measures titles in, bold as many title bars draw them; the
  // room takes the window icon, up to three buttons and the bar's margins,
  // on both sides where the bar centres its title.
  constexpr int kTitleBarRoom = 200;
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

void KeepTitleWhole(QMessageBox *box) {
  if (box == nullptr) return;
  // The button row spans the whole box and outlives the box's relayouts:
  // its least width holds the box's.
  auto *buttons = box->findChild<QDialogButtonBox *>(QStringLiteral("qt_msgbox_buttonbox"));
  if (buttons == nullptr) return;
  QMargins margins = box->contentsMargins();
  if (box->layout() != nullptr) margins += box->layout()->contentsMargins();
  // A title of 300 pixels asks for 500; with 11 pixels of margin on each side the button row gets
  // at least 478. The clamp keeps the width from going negative when the margins exceed it.
  buttons->setMinimumWidth(std::max(0, WholeTitleWidth(box->windowTitle()) - margins.left() - margins.right()));
}

// Returns true without a box when ask is false, or when the question is suppressible and the host
// has confirmations switched off. Once the box is shown, only the yes button gives true, so
// closing the window or pressing Escape counts as no.
bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                   const QString &noText, bool ask, bool suppressible) {
  if (!ask) return true;
  if (suppressible && !SafetyQueriesShown()) {
    LogLine(QStringLiteral("GUI::SecurityQuery() -> Security query suppressed."));
    return true;
  }
  HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
  box.setStyleSheet(TwoButtonBoxSheet());
  box.exec();
  return box.isYesClicked();
}

void Information(QWidget *parent, const QString &title, const QString &text, const QString &buttonText, bool show,
                 bool suppressible) {
  if (!show) return;
  if (suppressible && !InformationShown()) {
    LogLine(QStringLiteral("GUI::Information() -> Information suppressed."));
    return;
  }
  // The empty yes text leaves the box with a single button, whose result is not needed.
  HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
  box.setStyleSheet(OneButtonBoxSheet());
  box.exec();
}

// Unlike Information it does not ask the host, so the host's settings cannot suppress an error
// message; only show = false skips it.
void Critical(QWidget *parent, const QString &title, const QString &text, const QString &buttonText, bool show) {
  if (!show) return;
  HDRMessageBox box(parent, QMessageBox::Critical, title, text, QString(), buttonText);
  box.setStyleSheet(OneButtonBoxSheet());
  box.exec();
}

QString TextQuery(QWidget *parent, const QString &title, const QString &label, const QString &text,
                  const QString &okText, const QString &cancelText) {
  HDRInputDialog dialog(parent, title, label, text, okText, cancelText);
  dialog.setStyleSheet(TextQuerySheet());
  // Cancel gives a null string, which callers can test with isNull(); isEmpty() would also be true
  // for an accepted empty entry.
  if (dialog.exec() != QDialog::Accepted) return QString();
  QString value = dialog.textValue();
  if (value.isNull()) value = QLatin1String("");  // accepted: never null, so callers can tell it from cancel
  return value;
}

}  // namespace GUI

HDRMessageBox::HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                             const QString &yesText, const QString &noText)
    : QMessageBox(parent) {
  setWindowFlags(kBoxFlags);
  setIcon(icon);
  setWindowTitle(title);
  setTextFormat(Qt::PlainText);
  setText(text);
  setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
  // An empty yes text adds no button and leaves m_pYesButton null, which the other methods test
  // for.
  if (!yesText.isEmpty()) m_pYesButton = addButton(yesText, QMessageBox::YesRole);
  m_pNoButton = addButton(noText, QMessageBox::NoRole);
  // Enter therefore answers no unless setYesButtonDefault is called before the box runs.
  setDefaultButton(m_pNoButton);
}

void HDRMessageBox::setYesButtonDefault() {
  if (m_pYesButton != nullptr) setDefaultButton(m_pYesButton);
}

// The null test matters: clickedButton() is null when no button was used, and comparing it with a
// missing yes button would give true.
bool HDRMessageBox::isYesClicked() const {
  return m_pYesButton != nullptr && clickedButton() == m_pYesButton;
}

void HDRMessageBox::showEvent(QShowEvent *event) {
  // Before the box takes its size: the informative text as the main text,
  // and room for the whole title.
  GUI::SetBoxTextFormat(this, textFormat());
  GUI::KeepTitleWhole(this);
  QMessageBox::showEvent(event);
}

HDRInputDialog::HDRInputDialog(QWidget *parent, const QString &title, const QString &label, const QString &text,
                               const QString &okText, const QString &cancelText)
    : QInputDialog(parent) {
  setWindowFlags(kBoxFlags);
  setInputMode(QInputDialog::TextInput);
  setWindowTitle(title);
  setLabelText(label + QString(50, QLatin1Char(' ')));
  setTextValue(text);
  setOkButtonText(okText);
  setCancelButtonText(cancelText);
}

void ShowCriticalError(const std::exception &e) {
  GUI::Critical(nullptr, QStringLiteral("Critical Error"),
                QStringLiteral("A system error has occurred: %1").arg(QString::fromLatin1(e.what())),
                QStringLiteral("Ok"), true);
}
