/*
 * Lays an icon and a clear button over a line edit and decides which events count as the end of
 * editing. Show and resize events size the two children and reserve text padding for them, while
 * text changes show or hide the button. Qt's editingFinished passes through a focus flag before it
 * is forwarded, and Tab is reported separately from event().
 */
#include "kit/line_edit.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include "kit/kit_log.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"
#include "kit/theme_icons.h"

namespace GUI {

CLineEdit::CLineEdit(int mode, const QString &iconName, QWidget *parent)
    : QLineEdit(parent), m_iMode(mode), m_sIconName(iconName) {
  setFixedHeight(ScaleToScreen(24, 1.0f));
  if (!m_sIconName.isEmpty() || (m_iMode & 1) != 0) {
    InitIconTheme();
    // The layout sits on the edit itself, so the children cover the text area. UpdatePaddings()
    // has to keep the text clear of them.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!m_sIconName.isEmpty()) {
      layout->addSpacing(4);
      m_pIconLabel = new QLabel(this);
      m_pIconLabel->setPixmap(QIcon::fromTheme(m_sIconName).pixmap(20, 20, QIcon::Normal, QIcon::Off));
      layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if ((m_iMode & 1) != 0) {
      m_pClearButton = new QToolButton(this);
      m_pClearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
      m_pClearButton->setIcon(ThemeIcon("LineeditClear"));
      // Without its own cursor the button would show the text cursor inherited from the edit.
      m_pClearButton->setCursor(Qt::ArrowCursor);
      const QString tip = QCoreApplication::translate("GUI::CLineEdit", "tooltip LineEdit Clear Button");
      m_pClearButton->setToolTip(QStringLiteral("<H4><p>") + tip + QStringLiteral("</p></H4><p></p>"));
      m_pClearButton->setEnabled(false);
      m_pClearButton->setVisible(false);
      layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
      connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
      // textChanged also fires for text set by code, so the button follows that as well as typing.
      connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
      layout->addSpacing(2);
    }
  }
  connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

void CLineEdit::UpdatePaddings() {
  const int h = height();
  QString left;
  QString right;
  if (m_pIconLabel != nullptr) {
    // At a height of 24 the icon is 22 wide after 4 pixels of spacing, ending at 26, and the text
    // starts at 30. The right padding of 26 likewise covers the button and its 2 pixels.
    left = QStringLiteral("padding-left: %1px;").arg(h + 6);
    if (m_pIconLabel->size() != QSize(h - 2, h - 2)) m_pIconLabel->setFixedSize(h - 2, h - 2);
  }
  if (m_pClearButton != nullptr) {
    right = QStringLiteral("padding-right: %1px;").arg(h + 2);
    if (m_pClearButton->size() != QSize(h - 2, h - 2)) m_pClearButton->setFixedSize(h - 2, h - 2);
  }
  if (left.isEmpty() && right.isEmpty()) return;
  const QString sheet = QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}");
  // This runs on every resize, so the comparison avoids needless restyling.
  if (sheet != styleSheet()) setStyleSheet(sheet);
}

void CLineEdit::showEvent(QShowEvent *event) {
  LogLine(QStringLiteral("GUI::CLineEdit::showEvent()"));
  UpdatePaddings();
  QLineEdit::showEvent(event);
}

void CLineEdit::resizeEvent(QResizeEvent *event) {
  LogLine(QStringLiteral("GUI::CLineEdit::resizeEvent()"));
  UpdatePaddings();
  QLineEdit::resizeEvent(event);
}

void CLineEdit::focusInEvent(QFocusEvent *event) {
  m_bFocusLeft = false;
  QLineEdit::focusInEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent *event) {
  // Must precede the base call, which emits editingFinished while the focus leaves.
  // OnEditingFinished() then sees the flag and stays quiet.
  m_bFocusLeft = true;
  QLineEdit::focusOutEvent(event);
}

void CLineEdit::OnEditingFinished() {
  if (!m_bFocusLeft) emit SigEditingFinished();
}

bool CLineEdit::event(QEvent *event) {
  const bool handled = QLineEdit::event(event);
  if (event->type() != QEvent::KeyPress) return handled;
  const int key = static_cast<QKeyEvent *>(event)->key();
  if (key == Qt::Key_Tab) {
    // By now the base class has normally moved the focus, and the flag has suppressed the ordinary
    // route, so Tab is reported here.
    emit SigEditingFinished();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The base class has already emitted editingFinished for acceptable input. Accepting the key
    // stops it from travelling on to the parent.
    event->accept();
    return true;
  }
  return handled;
}

void CLineEdit::OnClearBtn() {
  LogLine(QStringLiteral("GUI::CLineEdit::OnClearBtn()"));
  // clear() emits textChanged, which in turn hides the button through OnUpdateClearBtn().
  clear();
}

void CLineEdit::OnUpdateClearBtn(const QString &text) {
  if (m_pClearButton == nullptr) return;
  m_pClearButton->setEnabled(!text.isEmpty());
  m_pClearButton->setVisible(!text.isEmpty());
}

}  // namespace GUI
