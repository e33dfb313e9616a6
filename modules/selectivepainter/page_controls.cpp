/*
 * Builds a fixed-width strip with one centred close button and hands its click straight to the
 * painter window's OnClose, so no closing logic lives here. Both widths derive from
 * SePa_PanelWidth, which keeps the button narrower than the strip by a scaled 20.
 */
#include "modules/selectivepainter/page_controls.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "kit/screen_scale.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "modules/selectivepainter/selective_painter.h"

CSePa_PageControls::CSePa_PageControls(CSelectivePainter *window) : CSePa_ControlBase(window) {
  setFixedWidth(SePa_PanelWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto *layout = new QVBoxLayout(this);
  m_pClose = new QPushButton(tr("Schließen"), this);
  m_pClose->setFixedSize(SePa_PanelWidth() - ScaleToScreen(20), ScaleToScreen(34));
  m_pClose->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Close")));
  layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
  connect(m_pClose, &QPushButton::clicked, window, &CSelectivePainter::OnClose);
}
