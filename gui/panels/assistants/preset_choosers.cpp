// The gradient and grain-default choosers (preset_choosers.h).

#include "gui/panels/assistants/preset_choosers.h"

#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "kit/push_buttons.h"
#include "kit/screen_scale.h"

namespace {

// Builds two modal-style picture windows whose buttons report a pick through a stored index. Both
// constructors put their content into a column below the base's main layout and connect their
// picture buttons to one slot per window. That slot looks up sender() in the window's button
// array, so the array position is the result. showEvent clears the index before a new round, so a
// pick has to be read after the window closes and before it is shown again.
QString toolTipText(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

bool largeScreen() { return GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE; }

// The chooser's column below the base's main layout, centred at the top.
QVBoxLayout *addColumn(HDRInfoDialog *dialog) {
  auto *column = new QVBoxLayout();
  dialog->mainLayout()->addLayout(column);
  // The alignment can only be set once the column has been added, because the main layout looks
  // the column up among its own items.
  dialog->mainLayout()->setAlignment(column, Qt::AlignHCenter | Qt::AlignTop);
  return column;
}

// Index of the sender among the buttons; -1 for any other sender.
template <int N>
int senderIndex(QObject *sender, GUI::CPushButton *const (&buttons)[N]) {
  // The null test matters because sender() is null when the slot is called directly, and a null
  // sender would otherwise match an array entry that is not filled yet.
  for (int i = 0; i < N; ++i)
    if (sender != nullptr && sender == buttons[i]) return i;
  return -1;
}

}  // namespace

HDRGradientWindow::HDRGradientWindow(QWidget *parent) : HDRInfoDialog(parent) {
  m_iSelection = -1;
  setWindowTitle(tr("Select a Gradient Preset"));
  QVBoxLayout *column = addColumn(this);
  const int side = largeScreen() ? 92 : 72;
  QHBoxLayout *row = nullptr;
  for (int n = 1; n <= kPresets; ++n) {
    // A new row starts at n = 1, 9, 17 and so on up to 81, so the 88 presets make eleven rows of
    // eight.
    if ((n - 1) % 8 == 0) {
      row = new QHBoxLayout();
      column->addLayout(row);
    }
    auto *button = new GUI::CPushButton(this);
    row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    button->setFixedSize(side, side);
    button->setToolTip(toolTipText(tr("Tooltip GradientButtonPreset auswählen")));
    connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
    // Icon names count from 01 while the stored index counts from 0: n = 1 loads Gradient01 and is
    // reported as 0. The name is padded to two digits, and a name the theme lacks gives an empty
    // icon.
    button->setIcon(QIcon::fromTheme(QStringLiteral("Gradient%1").arg(n, 2, 10, QLatin1Char('0')), QIcon()));
    // Push buttons in a dialog are auto-default unless told otherwise, and then the Enter key
    // could pick a preset.
    button->setAutoDefault(false);
    m_pGradientButtons[n - 1] = button;
  }
  auto *closeRow = new QHBoxLayout();
  column->addLayout(closeRow);
  m_pCloseButton = new QPushButton(tr("Schließen"), this);
  closeRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
  m_pCloseButton->setFixedSize(106, 34);
  m_pCloseButton->setToolTip(toolTipText(tr("Fenster schließen")));
  m_pCloseButton->setAutoDefault(false);
  connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
}

HDRGradientWindow::~HDRGradientWindow() = default;

void HDRGradientWindow::gradientButtonClicked() {
  const int index = senderIndex(sender(), m_pGradientButtons);
  // The window closes even for an unknown sender, which leaves the index as it was. The pick is
  // carried by m_iSelection alone; accept() is not called.
  if (index >= 0) m_iSelection = index;
  close();
}

void HDRGradientWindow::confirmClicked() { close(); }

void HDRGradientWindow::done(int result) { QDialog::done(result); }

void HDRGradientWindow::showEvent(QShowEvent *event) {
  // Cleared on showing and not on closing, so the pick outlives the window's end.
  m_iSelection = -1;
  QDialog::showEvent(event);
}

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget *parent) : HDRInfoDialog(parent) {
  m_iSelection = -1;
  setWindowTitle(tr("Select a GrainDefault Preset"));
  QVBoxLayout *column = addColumn(this);
  const bool large = largeScreen();

  m_pQuestionLabel = new QLabel(this);
  column->addWidget(m_pQuestionLabel, 0, Qt::AlignHCenter);
  m_pQuestionLabel->setText(tr("Welchen GrainDefault-Stil bevorzugen Sie?"));
  m_pQuestionLabel->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 24px; }")
                                        : QStringLiteral("QLabel { font: bold 18px; }"));
  column->addSpacing(10);

  auto *row = new QHBoxLayout();
  column->addLayout(row);
  column->setAlignment(row, Qt::AlignHCenter);
  // Captions, tooltips and icons share one order: i = 0 takes the first entries and
  // graindefault_01, and a click on it stores 0.
  const QString captions[kStyles] = {tr("GrainDefault 1 Name"), tr("GrainDefault 2 Name")};
  const QString tips[kStyles] = {tr("Tooltip GrainDefaultButton inaktiv auswählen"),
                                 tr("Tooltip GrainDefaultButton aktiv auswählen")};
  for (int i = 0; i < kStyles; ++i) {
    auto *styleColumn = new QVBoxLayout();
    row->addLayout(styleColumn);
    auto *caption = new QLabel(captions[i], this);
    styleColumn->addWidget(caption, 0, Qt::AlignHCenter);
    caption->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 20px; }")
                                 : QStringLiteral("QLabel { font: bold 15px; }"));
    auto *button = new GUI::CPushButton(this);
    styleColumn->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    // Leaves 12 pixels on each side of the 480 by 360 picture.
    button->setFixedSize(504, 384);
    // The style's picture fills the button, as on the tone-mapping style question.
    button->setIconSize(QSize(480, 360));
    button->setToolTip(toolTipText(tips[i]));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
    button->setIcon(QIcon::fromTheme(QStringLiteral("graindefault_%1").arg(i + 1, 2, 10, QLatin1Char('0')), QIcon()));
    m_pStyleCaptions[i] = caption;
    m_pStyleButtons[i] = button;
  }
}

HDRGrainDefaultWindow::~HDRGrainDefaultWindow() = default;

void HDRGrainDefaultWindow::graindefaultButtonClicked() {
  const int index = senderIndex(sender(), m_pStyleButtons);
  if (index >= 0) m_iSelection = index;
  close();
}

void HDRGrainDefaultWindow::confirmClicked() { close(); }

void HDRGrainDefaultWindow::done(int result) { QDialog::done(result); }

void HDRGrainDefaultWindow::showEvent(QShowEvent *event) {
  m_iSelection = -1;
  QDialog::showEvent(event);
}
