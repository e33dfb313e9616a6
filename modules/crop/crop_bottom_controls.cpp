/*
 * Builds the button row of the crop window and connects its buttons to the window's slots. Accept
 * and cancel each sit in a capsule holding two alternative buttons, and ShowMode picks the
 * matching pair: mode 1 takes the exposure series variants, other values the plain ones. Both
 * buttons of a capsule call the same slot, so the mode changes texts and tooltips but not the
 * action.
 */
#include "modules/crop/crop_bottom_controls.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

#include "kit/hide_capsules.h"
#include "kit/kit_log.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"
#include "modules/crop/crop_window.h"

namespace {

QString ToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

CCropBottomControls::CCropBottomControls(CCropWindow *window) : GUI::CGlobalSectionFrame(window), m_pWindow(window) {
  auto *layout = new QHBoxLayout(this);
  const QSize size(static_cast<int>(ScaleToScreen(76) * 2.5), ScaleToScreen(34));
  auto button = [&](const QString &text, const QString &tooltip) {
    auto *b = new QPushButton(text, this);
    b->setAutoDefault(false);
    b->setFixedSize(size);
    b->setToolTip(ToolTip(tooltip));
    return b;
  };
  layout->addSpacing(6);

  m_pReset = button(tr("Reset"), tr("tooltip Crop Window Reset"));
  // Stretch 1 gives this cell the spare width, which keeps reset at the left and moves the other
  // buttons right.
  layout->addWidget(m_pReset, 1, Qt::AlignLeft);
  connect(m_pReset, &QPushButton::clicked, window, &CCropWindow::OnResetClicked);

  m_pScaleAndSave = button(tr("Skalieren und Speichern"), tr("tooltip Crop Window Skalieren und Speichern"));
  GUI::SetGreenButtonStyle(m_pScaleAndSave);
  // The layout skips a hidden button, but the spacing added after it remains.
  m_pScaleAndSave->setVisible(false);
  layout->addWidget(m_pScaleAndSave, 0, Qt::AlignRight);
  layout->addSpacing(size.width() / 2);
  connect(m_pScaleAndSave, &QPushButton::clicked, window, &CCropWindow::OnScaleAndSave);

  m_pAccept = new GUI::CPushButtonHideCapsule(this);
  QPushButton *save = button(tr("Speichern"), tr("tooltip Crop Window Speichern"));
  QPushButton *apply = button(tr("Übernehmen"), tr("tooltip Crop Window Exposure Series Übernehmen"));
  for (QPushButton *b : {save, apply}) {
    GUI::SetGreenButtonStyle(b);
    connect(b, &QPushButton::clicked, window, &CCropWindow::OnAccept);
  }
  // The page numbers come from AddObject and are kept, so nothing here depends on how the capsule
  // counts.
  m_iSavePage = m_pAccept->AddObject(save);
  m_iApplyPage = m_pAccept->AddObject(apply);
  layout->addWidget(m_pAccept);

  m_pCancel = new GUI::CPushButtonHideCapsule(this);
  QPushButton *cancel = button(tr("Abbrechen"), tr("tooltip Crop Window Abbrechen"));
  QPushButton *cancelSeries = button(tr("Abbrechen"), tr("tooltip Crop Window Exposure Series Abbrechen"));
  for (QPushButton *b : {cancel, cancelSeries}) {
    GUI::SetRedButtonStyle(b);
    connect(b, &QPushButton::clicked, window, &CCropWindow::OnReject);
  }
  m_iCancelPage = m_pCancel->AddObject(cancel);
  m_iCancelSeriesPage = m_pCancel->AddObject(cancelSeries);
  layout->addWidget(m_pCancel);
  layout->addSpacing(6);
  // Must come last, as it needs both capsules and all four page numbers.
  ShowMode(0);
}

void CCropBottomControls::ShowMode(int mode) {
  m_pAccept->Show(mode == 1 ? m_iApplyPage : m_iSavePage);
  m_pCancel->Show(mode == 1 ? m_iCancelSeriesPage : m_iCancelPage);
}

namespace {
// Can return null, after logging it, so callers have to check the result.
QPushButton *CapsuleButton(const GUI::CPushButtonHideCapsule *capsule, int index) {
  QPushButton *button = capsule->Object(index);
  if (button == nullptr) GUI::LogLine(QStringLiteral("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"));
  return button;
}
}  // namespace

QPushButton *CCropBottomControls::AcceptButton(int mode) const {
  // Stricter than ShowMode: mode 2 is passed on as index -1 instead of falling back to the save
  // button.
  return CapsuleButton(m_pAccept, mode == 0 ? m_iSavePage : mode == 1 ? m_iApplyPage : -1);
}

QPushButton *CCropBottomControls::CancelButton(int mode) const {
  return CapsuleButton(m_pCancel, mode == 0 ? m_iCancelPage : mode == 1 ? m_iCancelSeriesPage : -1);
}
