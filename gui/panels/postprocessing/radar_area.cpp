// The radar ("Lupe") section: a detail of the result around a chosen point,
// in one of two size modes.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/collapsible.h"
#include "kit/push_buttons.h"

namespace {
QString dockTr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }
}  // namespace

void HDRPostProcessingPanel::InitializeRadarLabel() {
  const int tier = screenTier();
  const bool large = MP_UI_GetScreenWidth() >= 3840;
  m_pRadarSection = new HDRCollapsible(this);
  m_pMainLayout->addWidget(m_pRadarSection);
  m_pRadarSection->SetTitle(dockTr("Lupe"));
  m_pRadarSection->setMinimumWidth(tier + 254);
  m_pRadarSection->setMaximumWidth(tier + 254);
  m_pRadarSection->setStyleSheet(QStringLiteral("padding-top: 0px;"));
  setRadarToolTip(QString());

  m_pRadarWindowButton = new GUI::CPushButton(this);
  m_pRadarWindowButton->setToolTip(PPOperators::tooltipFrame(dockTr("Tooltip RadarWindow Button")));
  m_pRadarWindowButton->setIcon(QIcon::fromTheme(QStringLiteral("RadarCompareWindow")));
  m_pRadarWindowButton->setText(QLatin1Char(' ') + dockTr("RadarWindow Button"));
  m_pRadarWindowButton->setFixedHeight(large ? 36 : 24);
  m_pRadarWindowButton->setCheckable(false);
  connect(m_pRadarWindowButton, &QPushButton::clicked, this, &HDRPostProcessingPanel::RadarWindowButtonClicked);
  m_pRadarSection->AddWidget(m_pRadarWindowButton, true, false);

  auto *spacing = new QLabel(this);
  spacing->setFixedHeight(5);
  m_pRadarSection->AddWidget(spacing, true, false);

  m_pRadarLabel = new _QRadarLabel(this);
  m_pRadarSection->AddWidget(m_pRadarLabel, true, true);
  m_pRadarLabel->setFixedSize(tier + 230, (3 * tier + 690) / 4);
  m_pRadarLabel->setStyleSheet(QStringLiteral("background-color: #2e2e2e;"));
  connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &HDRPostProcessingPanel::RadarLabelClicked);

  resetRadarState();
}

void HDRPostProcessingPanel::resetRadarState() {
  m_iRadarMode = 0;
  m_fRadarActualX = m_fRadarActualY = 0.5f;
  m_bRadarLocked = false;
  m_fRadarLastX = m_fRadarLastY = 0.5f;
}

void HDRPostProcessingPanel::setRadarToolTip(const QString &text) {
  // The translation names the lock key where it holds "%1"; one without it
  // gets the key after its text.
  QString frame = dockTr("tooltip Radar groupBox");
  if (frame.contains(QLatin1String("%1")))
    frame = frame.arg(text);
  else if (!text.isEmpty())
    frame += QStringLiteral(" (") + text + QLatin1Char(')');
  m_pRadarSection->setToolTip(PPOperators::tooltipFrame(frame));
  m_pRadarSection->MoveToolTipToHeader();
}

void HDRPostProcessingPanel::RadarLabelClicked() {
  m_iRadarMode = 1 - m_iRadarMode;
  updateRadar(-1.0f, -1.0f);
}

void HDRPostProcessingPanel::updateRadar(float x, float y) {
  if (!m_bRadarLocked && x >= 0.0f && y > 0.0f) {
    // The divisor of a reduced picture scales the position as it stands, so
    // with a divisor of 2 the right and bottom halves clamp to the edge.
    const auto divisor = static_cast<float>(MP_UI_GetPictureSizeDivisor());
    m_fRadarActualX = std::clamp(x * divisor, 0.0f, 1.0f);
    m_fRadarActualY = std::clamp(y * divisor, 0.0f, 1.0f);
  }
  m_fRadarLastX = x;
  m_fRadarLastY = y;
  radarChanged();
}
