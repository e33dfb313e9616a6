/*
 * Asks for one of five styles with picture buttons laid out as a row of three and a row of two.
 * The constructor builds the cells, and all buttons share one slot that finds the clicked one
 * through sender(), stores its index and closes the window. The index is cleared on show, not on
 * close, so the caller can still read it afterwards.
 */
#include "modules/viewers/tm_style_window.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/state.h"
#include "kit/push_buttons.h"
#include "kit/theme_icons.h"
#include "modules/viewers/reference_page.h"

HDRTMStyleWindow::HDRTMStyleWindow(QWidget *parent) : HDRInfoDialog(parent) {
  const bool large = MP_UI_GetScreenWidth() >= 3840;
  setWindowTitle(tr("Select a TMStyle Preset"));
  auto *column = new QVBoxLayout();
  // Index 0 puts the column ahead of anything the main layout already holds.
  mainLayout()->insertLayout(0, column);
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  m_pQuestion = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
  m_pQuestion->setAlignment(Qt::AlignCenter);
  m_pQuestion->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 24px; }")
                                   : QStringLiteral("QLabel { font: bold 16px; }"));
  column->addWidget(m_pQuestion);
  // What the choice does is said before it is made.
  m_pExplanation = new QLabel(tr("TMStyle Window Explanation"), this);
  m_pExplanation->setObjectName(QStringLiteral("tmstyle_explanation"));
  m_pExplanation->setAlignment(Qt::AlignCenter);
  m_pExplanation->setWordWrap(true);
  column->addWidget(m_pExplanation);
  column->addSpacing(10);

  // The macro only marks the texts for translation; tr() looks them up when each label is built.
  static const char *const names[5] = {QT_TR_NOOP("TMStyle 1 Name"), QT_TR_NOOP("TMStyle 2 Name"),
                                       QT_TR_NOOP("TMStyle 3 Name"), QT_TR_NOOP("TMStyle 4 Name"),
                                       QT_TR_NOOP("TMStyle 5 Name")};
  QHBoxLayout *row = nullptr;
  int columnCount = 0;
  for (int i = 0; i < 5; ++i) {
    // A new row starts at i = 0 and i = 3, because the counter wraps to 0 after three cells.
    if (columnCount == 0) {
      row = new QHBoxLayout();
      row->setAlignment(Qt::AlignHCenter);
      column->addLayout(row);
    }
    auto *cell = new QVBoxLayout();
    m_pNames[i] = new QLabel(tr(names[i]), this);
    m_pNames[i]->setAlignment(Qt::AlignCenter);
    m_pNames[i]->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 20px; }")
                                     : QStringLiteral("QLabel { font: bold 14px; }"));
    cell->addWidget(m_pNames[i]);
    m_pButtons[i] = new GUI::CPushButton(this, false);
    m_pButtons[i]->setFixedSize(370, 250);
    m_pButtons[i]->setIconSize(QSize(360, 240));
    m_pButtons[i]->setToolTip(ReferencePage::ToolTip(tr("Tooltip TMStyleButtonPreset auswählen")));
    // The icon number is one-based and padded to two digits, so i = 0 asks for "TMStyle01".
    m_pButtons[i]->setIcon(GUI::ThemeIcon(QStringLiteral("TMStyle%1").arg(i + 1, 2, 10, QLatin1Char('0'))));
    connect(m_pButtons[i], &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
    cell->addWidget(m_pButtons[i], 0, Qt::AlignRight | Qt::AlignBottom);
    row->addLayout(cell);
    if (++columnCount == 3) columnCount = 0;
  }
}

void HDRTMStyleWindow::tmstyleButtonClicked() {
  // sender() is null when the slot is called directly rather than by a signal; then no button
  // matches, the index keeps its value and the window still closes.
  for (int i = 0; i < 5; ++i)
    if (sender() == m_pButtons[i]) m_iSelected = i;
  close();
}

void HDRTMStyleWindow::showEvent(QShowEvent *event) {
  // Without this a window shown again and dismissed would report the previous choice.
  m_iSelected = -1;
  QDialog::showEvent(event);
}
