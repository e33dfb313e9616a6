#pragma once
// The dialog base of the module windows and the application's message boxes
// and text query. Confirmations and notices that allow it are skipped while
// the options window's "Sicherheitsabfragen immer anzeigen" or
// "Informationsdialoge immer anzeigen" is unchecked (the kit asks its host,
// kit/kit_host.h); a skipped confirmation counts as yes.
//
// The application's boxes show their texts as plain text: a file or
// folder name in a message ("<h1>OUT" as a folder name) is shown as
// written, never taken for markup. A box whose text is rich on purpose
// says so with setTextFormat(Qt::RichText) and escapes the names it holds
// (GUI::RichName, kit/text_helpers.h).

#include <QtCore/QString>
#include <QtWidgets/QDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>

#include <exception>

class QPushButton;

namespace GUI {

// Base of the module windows that run as modal dialogs. The main window can
// close an open one under program control, which the run then reports apart
// from the user's cancel.
class CDialog : public QDialog {
  Q_OBJECT

 public:
  enum EShowResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

  explicit CDialog(QWidget *parent);

  // Runs the dialog modally and reports how it ended.
  EShowResult Show();

  // Closes the dialog through reject while it is visible; a hidden dialog is left alone.
  void CloseControlled();

  static QString ShowResultName(EShowResult result);

 protected:
  // The window comes up raised and active over its parent, also when the
  // window system hands the focus back to the main window right after a
  // long computation (its progress window closing) opened it.
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  void BringToFront();

  bool m_bControlledClose = false;
  bool m_bActivationPending = false;
};

// Style sheets of the box and query buttons for the current screen class.
QString OneButtonBoxSheet();
QString TwoButtonBoxSheet();
QString TextQuerySheet();
// Sheet of a message box in the program's colours whose buttons are at least
// the given size; its "STYLE_" placeholders are still to be resolved.
QString StyledBoxSheet(int minButtonWidth, int minButtonHeight);

// Shows the box's main and informative text in `format` (Qt's own
// setTextFormat reaches only the main text). For the boxes built as plain
// QMessageBox; HDRMessageBox applies its text format to both itself.
void SetBoxTextFormat(QMessageBox *box, Qt::TextFormat format);

// The width a box needs to show `title` whole in a window manager's title
// bar, beside the window icon and buttons (Qt's message box leaves the
// title 50 pixels, and a title bar elides it to "Pres... port").
int WholeTitleWidth(const QString &title);
// Keeps a message box at least that wide for its title; call before it is
// shown (it takes its size when shown).
void KeepTitleWhole(QMessageBox *box);

bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                   const QString &noText, bool ask = true, bool suppressible = true);
void Information(QWidget *parent, const QString &title, const QString &text, const QString &buttonText,
                 bool show = true, bool suppressible = true);
void Critical(QWidget *parent, const QString &title, const QString &text, const QString &buttonText, bool show);

// The entered text when accepted, otherwise a null string (an accepted empty
// entry is empty but not null).
QString TextQuery(QWidget *parent, const QString &title, const QString &label, const QString &text,
                  const QString &okText, const QString &cancelText);

}  // namespace GUI

// A message box with at most a positive ("yes") and a negative ("no") button.
// Its main and informative text are plain text unless setTextFormat asks
// for another format before the box is shown.
class HDRMessageBox : public QMessageBox {
 public:
  HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                const QString &yesText, const QString &noText);

  void setYesButtonDefault();
  // The box was closed with the yes button.
  bool isYesClicked() const;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QPushButton *m_pYesButton = nullptr;
  QPushButton *m_pNoButton = nullptr;
};

// The application's one-line text query.
class HDRInputDialog : public QInputDialog {
 public:
  HDRInputDialog(QWidget *parent, const QString &title, const QString &label, const QString &text,
                 const QString &okText, const QString &cancelText);
};

// Reports a caught exception in the critical-error box.
void ShowCriticalError(const std::exception &e);
