/*
 * Builds the row of subtitle widgets and carries the settings both ways between them and the crop
 * data. A user's change runs through a slot that first stores the value in the window's data and
 * then emits SigUpdate, so a listener already finds the new value there. SetFromData goes the
 * other way and fills the widgets from the data it is given.
 */
#include "modules/crop/crop_subtitle_controls.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/crop_data.h"
#include "modules/crop/crop_window.h"

namespace {

constexpr int kMaximumTextLength = 1000;

QString ToolTip(const QString &text) {
  // The tags make Qt show the tooltip as rich text, which wraps long lines.
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

CCropSubtitleControls::CCropSubtitleControls(CCropWindow *window) : QWidget(window), m_pWindow(window) {
  auto *layout = new QHBoxLayout(this);
  auto *label = new QLabel(tr("Texteingabe"), this);
  label->setFixedWidth(90);
  layout->addWidget(label);

  m_pText = new GUI::CLineEdit(0, QString(), this);
  // Taken from the window's width at construction; a later resize is not followed here.
  m_pText->setFixedWidth(window->width() / 2);
  m_pText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_pText->setMaxLength(kMaximumTextLength);
  m_pText->setToolTip(ToolTip(tr("tooltip Crop Window SubTitle")));
  connect(m_pText, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
  layout->addWidget(m_pText);
  layout->addStretch(1);

  m_pBackground = AddToggle(QStringLiteral("CropTextBackground"), tr("tooltip Crop Window Background"));
  connect(m_pBackground, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);

  layout->addSpacerItem(new QSpacerItem(50, 0, QSizePolicy::Maximum, QSizePolicy::Minimum));
  auto *sizes = new QButtonGroup(this);
  sizes->setExclusive(true);
  const char *sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
  const QString sizeTips[3] = {tr("tooltip Crop Window Font Small"), tr("tooltip Crop Window Font Normal"),
                               tr("tooltip Crop Window Font Large")};
  for (int id = 0; id < 3; ++id) {
    m_pSizes[id] = AddToggle(QString::fromLatin1(sizeIcons[id]), sizeTips[id]);
    sizes->addButton(m_pSizes[id], id);
  }
  // idPressed comes from a press and not from setChecked, so checking a button in code does not
  // reach the slot. Pressing the button that is already checked does, with the same id.
  connect(sizes, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);

  layout->addSpacerItem(new QSpacerItem(50, 0, QSizePolicy::Maximum, QSizePolicy::Minimum));
  auto *positions = new QButtonGroup(this);
  positions->setExclusive(true);
  m_pBottom = AddToggle(QStringLiteral("CropTextBottom"), tr("tooltip Crop Window Position Bottom"));
  m_pTop = AddToggle(QStringLiteral("CropTextTop"), tr("tooltip Crop Window Position Top"));
  // The group ids run opposite to the stored position: bottom is id 0 but stored as 1, so
  // OnPositionChanged has to translate.
  positions->addButton(m_pBottom, 0);
  positions->addButton(m_pTop, 1);
  connect(positions, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

// Appends the button to the layout the constructor installed, so that layout must exist first, and
// the order of calls is the order on screen.
GUI::CPushButton *CCropSubtitleControls::AddToggle(const QString &icon, const QString &tooltip) {
  const int s26 = ScaleToScreen(26);
  auto *button = new GUI::CPushButton(this);
  button->setCheckable(true);
  button->setChecked(false);
  button->setFixedSize(s26, s26);
  button->setIcon(QIcon::fromTheme(icon));
  button->setToolTip(ToolTip(tooltip));
  layout()->addWidget(button);
  return button;
}

void CCropSubtitleControls::SetFromData(const SCropData &data) {
  {
    // setText emits textChanged, which would send the shown text back through OnSubTitleChanged
    // and announce an update.
    const QSignalBlocker blocker(m_pText);
    m_pText->setText(data.text);
  }
  GUI::SetChecked(m_pBackground, data.textBackground, true);
  const bool bottom = data.subtitlePosition != 0;
  GUI::SetChecked(m_pBottom, bottom, true);
  GUI::SetChecked(m_pTop, !bottom, true);
  for (int id = 0; id < 3; ++id) GUI::SetChecked(m_pSizes[id], id == data.subtitleSize, true);
}

void CCropSubtitleControls::OnSubTitleChanged(const QString &text) {
  m_pWindow->Data().text = text;
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

void CCropSubtitleControls::OnBackgroundChanged(bool on) {
  m_pWindow->Data().textBackground = on;
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

void CCropSubtitleControls::OnSizeChanged(int id) {
  // An id outside the range keeps the stored size but still sends the update.
  if (id >= 0 && id <= 2) m_pWindow->Data().subtitleSize = id;
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

void CCropSubtitleControls::OnPositionChanged(int id) {
  // Bottom is stored as 1, the value CropSubtitleLayout turns into Qt::AlignBottom.
  if (id == 0) m_pWindow->Data().subtitlePosition = 1;
  if (id == 1) m_pWindow->Data().subtitlePosition = 0;
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}
