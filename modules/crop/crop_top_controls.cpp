/*
 * Builds the crop window's top bar and ties its widgets to the crop data and the crop view. The
 * slots for switches, help lines and reset act and then emit SigUpdate, while the two aspect slots
 * hand over to the window's SetAspect. SetUpAspectRatios fills two parallel lists, ratio and row,
 * which SetFromData needs to find the row of a stored preset. Moving the aspect choice outside a
 * QSignalBlocker runs OnAspectSelected and so sets the window's aspect.
 */
#include "modules/crop/crop_top_controls.h"

#include <QtCore/QSignalBlocker>
#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <algorithm>
#include <cmath>

#include "kit/combo_box.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/spin_boxes.h"
#include "model/crop_data.h"
#include "modules/crop/crop_label.h"
#include "modules/crop/crop_ratios.h"
#include "modules/crop/crop_window.h"

namespace {

// The smaller part of a golden section, 1 - 0.618034. OnHelperChanged stores this constant and
// kThirds in helperRatio and SetFromData compares with ==, so both places have to use the same
// float values; a ratio rounded differently would match no button.
constexpr float kGoldenSection = 0.38196602f;
constexpr float kThirds = 0.33333334f;

QString ToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

CCropTopControls::CCropTopControls(CCropWindow *window) : GUI::CGlobalSectionFrame(window), m_pWindow(window) {
  auto *layout = new QHBoxLayout(this);
  const int s22 = ScaleToScreen(22);
  const int s26 = ScaleToScreen(26);
  layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));

  m_pAspectReset = new GUI::CPushButton(this);
  m_pAspectReset->setFixedSize(s22, s22);
  m_pAspectReset->setIcon(QIcon::fromTheme(QStringLiteral("CropFormatReset")));
  m_pAspectReset->setToolTip(ToolTip(tr("tooltip Crop Window Reset Aspect Ratio")));
  connect(m_pAspectReset, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
  layout->addWidget(m_pAspectReset);

  m_pAspectBox = new GUI::CComboBox(this, false);
  m_pAspectBox->setToolTip(ToolTip(tr("tooltip Crop Window Aspect Ratio")));
  // The full list arrives only after the first show (with the first image
  // large enough): the box follows its contents instead of its first entry.
  m_pAspectBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_pAspectBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pAspectBox->setMaxVisibleItems(30);
  connect(m_pAspectBox, &QComboBox::currentIndexChanged, this, &CCropTopControls::OnAspectSelected);
  layout->addWidget(m_pAspectBox);

  // Makes one side's value box and appends it to the row. The side number is captured by value
  // because the slot runs long after this call has returned. The connection comes after setRange,
  // so a start value moved into the range does not call OnAspectValueChanged while the second box
  // is still missing.
  auto valueBox = [&](const QString &tooltip, int which) {
    auto *box = new GUI::CDoubleSpinBox(this);
    box->setFixedHeight(s22);
    box->setDecimals(2);
    box->setAlignment(Qt::AlignRight);
    box->setRange(CAspectRatio::kMinSide, CAspectRatio::kMaxSide);
    box->setKeyboardTracking(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setStyleSheet(QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                      "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
    box->setToolTip(ToolTip(tooltip));
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, which](double) { OnAspectValueChanged(which); });
    layout->addWidget(box);
    return box;
  };
  m_pValueA = valueBox(tr("tooltip Crop Window Aspect Ratio Value A"), 0);
  m_pColon = new QLabel(QStringLiteral(":"), this);
  layout->addWidget(m_pColon);
  m_pValueB = valueBox(tr("tooltip Crop Window Aspect Ratio Value B"), 1);

  layout->addSpacing(20);
  m_pCenterCrop = AddToggle(QStringLiteral("CropMode_Center"), tr("tooltip Crop Window Center Crop"), s26, s26);
  connect(m_pCenterCrop, &QPushButton::toggled, this, &CCropTopControls::OnCenterCrop);

  layout->addSpacing(75);
  m_pHelperGroup = new QButtonGroup(this);
  m_pHelperGroup->setExclusive(true);
  const char *icons[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt", "CropHelplines_Drittel",
                          "CropHelplines_GoldenSpiral"};
  const QString tips[4] = {tr("tooltip Crop Window Helplines None"), tr("tooltip Crop Window Helplines GoldenerSchnitt"),
                           tr("tooltip Crop Window Helplines Drittel"),
                           tr("tooltip Crop Window Helplines GoldenSpiral")};
  // A button side of 26 gives 35.36, rounded to a width of 35.
  const int helperWidth = static_cast<int>(std::lround(s26 * 1.36));
  for (int id = 0; id < 4; ++id) {
    m_pHelpers[id] = AddToggle(QString::fromLatin1(icons[id]), tips[id], helperWidth, s26);
    // The index doubles as the EHelper value passed to OnHelperChanged, so icons, tips and
    // m_pHelpers keep the enum's order.
    m_pHelperGroup->addButton(m_pHelpers[id], id);
  }
  connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);

  layout->addSpacing(20);
  m_pCenterMarking =
      AddToggle(QStringLiteral("CropHelpLines_Center"), tr("tooltip Crop Window Center Marking"), s26, s26);
  connect(m_pCenterMarking, &QPushButton::toggled, this, &CCropTopControls::OnEnableCenter);
  m_pFlipX =
      AddToggle(QStringLiteral("CropHelplines_flipX"), tr("tooltip Crop Window Helplines GoldenSpiral FlipX"), s26, s26);
  connect(m_pFlipX, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipX);
  m_pFlipY =
      AddToggle(QStringLiteral("CropHelplines_flipY"), tr("tooltip Crop Window Helplines GoldenSpiral FlipY"), s26, s26);
  connect(m_pFlipY, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipY);
  layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
}

CCropTopControls::~CCropTopControls() = default;

GUI::CPushButton *CCropTopControls::AddToggle(const QString &icon, const QString &tooltip, int width, int height) {
  auto *button = new GUI::CPushButton(this);
  button->setCheckable(true);
  button->setChecked(false);
  button->setFixedSize(width, height);
  button->setIcon(QIcon::fromTheme(icon));
  button->setToolTip(ToolTip(tooltip));
  layout()->addWidget(button);
  return button;
}

GUI::CPushButton *CCropTopControls::HelperButton(int id) const { return id >= 0 && id < 4 ? m_pHelpers[id] : nullptr; }

void CCropTopControls::SetUpAspectRatios() {
  // Once the full list is in, later calls change nothing and the current choice survives; until
  // then each call builds the list anew.
  if (m_bListComplete) return;
  const bool enabled = m_pWindow->Label()->Selection().bEnabled;
  m_ListedRatios.clear();
  m_ListedPositions.clear();
  {
    // Clearing and filling the box moves its current index; unblocked, OnAspectSelected would set
    // an aspect from a list still being built.
    const QSignalBlocker blocker(m_pAspectBox);
    if (enabled) {
      FillAspectRatioList(m_pAspectBox);
    } else {
      m_pAspectBox->clear();
      m_pAspectBox->addItem(AspectItemDisplayText(CAspectRatio::eFREE), QVariant::fromValue(CAspectRatio::eFREE));
    }
    for (int row = 0; row < m_pAspectBox->count(); ++row) {
      const QVariant item = m_pAspectBox->itemData(row);
      if (!item.canConvert<CAspectRatio::ERatios>()) continue;  // a separator
      // Rows and list places drift apart after a separator: with one in row 2, the third ratio has
      // place 2 in both lists but sits in row 3.
      m_ListedRatios.append(static_cast<int>(item.value<CAspectRatio::ERatios>()));
      m_ListedPositions.append(row);
    }
  }
  GUI::LogLine(QStringLiteral("CCropTopControls::SetUpAspectRatios(): %1 Item(s) available.").arg(m_pAspectBox->count()));
  if (enabled) {
    // Runs after the blocker is gone, so a changed index goes through OnAspectSelected and sets
    // the image's ratio in the window. If eIMAGE is not listed, indexOf gives -1 and value() falls
    // back to row 1.
    m_pAspectBox->setCurrentIndex(m_ListedPositions.value(m_ListedRatios.indexOf(CAspectRatio::eIMAGE), 1));
    m_bListComplete = true;
  }
}

void CCropTopControls::SetFromData(const SCropData &data) {
  if (!m_ListedRatios.isEmpty() && m_ListedRatios.size() == m_ListedPositions.size()) {
    const int listed = m_ListedRatios.indexOf(static_cast<int>(data.aspectRatio.eRatio));
    if (listed >= 0 && m_ListedPositions.at(listed) < m_pAspectBox->count()) {
      const QSignalBlocker blocker(m_pAspectBox);
      m_pAspectBox->setCurrentIndex(m_ListedPositions.at(listed));
    }
  }
  // Stays null when type and ratio match no button, for example type 1 with a ratio of 0.5; no
  // help-line button is then touched.
  GUI::CPushButton *helper = nullptr;
  if (data.helperType == 0) {
    helper = m_pHelpers[eHELPER_NONE];
  } else if (data.helperType == 1) {
    if (data.helperRatio == kGoldenSection) helper = m_pHelpers[eHELPER_GOLDEN_SECTION];
    if (data.helperRatio == kThirds) helper = m_pHelpers[eHELPER_THIRDS];
  } else if (data.helperType == 2) {
    helper = m_pHelpers[eHELPER_SPIRAL];
  }
  if (helper != nullptr) GUI::SetChecked(helper, true, true);
  GUI::SetChecked(m_pCenterMarking, data.centerMarking, true);
  GUI::SetChecked(m_pCenterCrop, data.centerCrop, true);
  GUI::SetChecked(m_pFlipX, data.helperFlipX, true);
  GUI::SetChecked(m_pFlipY, data.helperFlipY, true);
  // Comes last because it emits SigUpdate, and by then the widgets already show the new data.
  OnAspectReset();
}

void CCropTopControls::OnAspectSelected(int index) {
  GUI::LogLine(QStringLiteral("CCropTopControls::OnAspectSelected(): %1").arg(index));
  if (index < 0 || index >= m_pAspectBox->count()) return;
  const QVariant item = m_pAspectBox->itemData(index);
  if (!item.canConvert<CAspectRatio::ERatios>()) return;  // a separator row
  m_pWindow->SetAspect(item.value<CAspectRatio::ERatios>());
}

// Keeps the side just typed and moves the other until a / b lies between the selection's limits.
// With limits 0.5 and 2, typing A = 10 beside B = 1 clamps B to 5 .. 20 and gives 10 : 5; typing B
// = 4 beside A = 10 clamps A to 2 .. 8 and gives 8 : 4.
void CCropTopControls::OnAspectValueChanged(int which) {
  GUI::LogLine(QStringLiteral("CCropTopControls::OnAspectValueChanged(): %1").arg(which));
  const CCropSelection &selection = m_pWindow->Label()->Selection();
  const float minAspect = selection.fMinAspect, maxAspect = selection.fMaxAspect;
  // Both limits are divisors below, and the negated form also turns away NaN. std::clamp further
  // needs the minimum not to exceed the maximum.
  if (!(minAspect > 0.0f && maxAspect > 0.0f)) return;
  float a = static_cast<float>(m_pValueA->value());
  float b = static_cast<float>(m_pValueB->value());
  if (which == 1) {
    a = Helper::RoundToDecimals(std::clamp(a, b * minAspect, b * maxAspect), 2);
  } else if (which == 0) {
    b = Helper::RoundToDecimals(std::clamp(b, a / maxAspect, a / minAspect), 2);
  } else {
    return;
  }
  // eUSER is used as a row number here, not looked up in m_ListedPositions, so the user entry has
  // to stay in the row with that number. When the list is too short for that row, the choice is
  // left alone.
  if (m_pAspectBox->currentIndex() != CAspectRatio::eUSER && m_pAspectBox->count() > CAspectRatio::eUSER) {
    const QSignalBlocker blocker(m_pAspectBox);
    m_pAspectBox->setCurrentIndex(CAspectRatio::eUSER);
  }
  // The data names the entry the choice now shows.
  m_pWindow->Data().aspectRatio.eRatio = CAspectRatio::eUSER;
  m_pWindow->SetAspect(a, b);
}

void CCropTopControls::OnAspectReset() {
  GUI::LogLine(QStringLiteral("CCropTopControls::OnAspectReset()"));
  m_pWindow->Label()->ResetView();
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

// Writes the pairs of type and ratio that SetFromData turns back into buttons, so a new help line
// needs an entry in both.
void CCropTopControls::OnHelperChanged(int id) {
  SCropData &data = m_pWindow->Data();
  switch (id) {
    case eHELPER_GOLDEN_SECTION:
      data.helperType = 1;
      data.helperRatio = kGoldenSection;
      break;
    case eHELPER_THIRDS:
      data.helperType = 1;
      data.helperRatio = kThirds;
      break;
    case eHELPER_SPIRAL:
      data.helperType = 2;
      data.helperRatio = kGoldenSection;
      break;
    default:
      data.helperType = 0;
      // Not positive, so drawRatioLines and CropSpiral yield nothing for it.
      data.helperRatio = -1.0f;
      break;
  }
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

void CCropTopControls::OnEnableCenter(bool on) {
  m_pWindow->Data().centerMarking = on;
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

void CCropTopControls::OnCenterCrop(bool on) {
  m_pWindow->Data().centerCrop = on;
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

// Stored whichever help line is chosen, but the drawing code reads it in CropSpiral, so it shows
// with helperType 2.
void CCropTopControls::OnHelperFlipX(bool on) {
  m_pWindow->Data().helperFlipX = on;
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}

void CCropTopControls::OnHelperFlipY(bool on) {
  m_pWindow->Data().helperFlipY = on;
  emit SigUpdate(eCROP_UPDATE_REFRESH_BARS | eCROP_UPDATE_FOCUS_OUT);
}
