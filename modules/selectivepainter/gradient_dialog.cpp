/*
 * Builds a fixed-size, window-modal chooser: a grid of numbered picture buttons with a close
 * button beneath. Each picture button passes its number to OnItem, which stores it and accepts;
 * closing rejects and leaves the stored number alone. A caller should therefore read the number
 * only after an accepted run.
 */
#include "modules/selectivepainter/gradient_dialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "modules/selectivepainter/painter_widgets.h"

CGradientDialog::CGradientDialog(QWidget *parent) : GUI::CDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(tr("Selective Painter Gradient Window"));
  auto *layout = new QVBoxLayout(this);
  CreateGradientButtons(layout);
  CreateCloseButton(layout);
}

// Pads to two digits: 7 gives "Gradient07". The same string serves as icon name and object name.
QString CGradientDialog::IconName(int number) {
  return QStringLiteral("Gradient%1").arg(number, 2, 10, QLatin1Char('0'));
}

GUI::CPushButton *CGradientDialog::GradientButton(int number) const {
  // Numbers start at 1 and the list at 0, hence the shift.
  return number >= 1 && number <= m_Buttons.size() ? m_Buttons.at(number - 1) : nullptr;
}

void CGradientDialog::CreateGradientButtons(QVBoxLayout *layout) {
  const int side = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE ? 92 : 72;
  for (int row = 0; row < Rows; ++row) {
    auto *line = new QHBoxLayout();
    for (int column = 0; column < Columns; ++column) {
      // Counted from 0, row 2 and column 3 give 2 * 8 + 3 + 1 = 20.
      const int number = row * Columns + column + 1;
      auto *button = new GUI::CPushButton(this);
      button->setFixedSize(side, side);
      button->setObjectName(IconName(number));
      // The temporary byte arrays live until the call ends, so their character pointers are valid
      // only during it.
      button->setIcon(SePa_Icon(IconName(number).toLatin1().constData(), QString::number(number).toLatin1().constData()));
      button->setIconSize(QSize(side - 8, side - 8));
      // The number is captured by value, because the loop variable is gone when the button is
      // used.
      connect(button, &QPushButton::released, this, [this, number] { OnItem(number); });
      // Appending in number order is what lets GradientButton() find a button by its position.
      m_Buttons.append(button);
      line->addWidget(button);
    }
    layout->addLayout(line);
  }
}

void CGradientDialog::CreateCloseButton(QVBoxLayout *layout) {
  layout->addSpacing(ScaleToScreen(34) / 2);
  auto *row = new QHBoxLayout();
  row->addStretch();
  m_pClose = new QPushButton(tr("Schließen"), this);
  m_pClose->setFixedSize(static_cast<int>(ScaleToScreen(76) * 2.5), ScaleToScreen(34));
  m_pClose->setToolTip(SePa_Tooltip(tr("Selective Painter Gradient Window Close")));
  row->addWidget(m_pClose, 0, Qt::AlignRight);
  layout->addLayout(row);
  connect(m_pClose, &QPushButton::clicked, this, &CGradientDialog::OnClose);
}

void CGradientDialog::OnItem(int number) {
  GUI::LogLine(QStringLiteral("CGradientDialog::OnItem(): %1").arg(number));
  // Stored before accept(), so that whoever reacts to the acceptance already reads the new number.
  m_iGradient = number;
  accept();
}

void CGradientDialog::OnClose() {
  GUI::LogLine(QStringLiteral("CGradientDialog::OnClose(): "));
  reject();
}
