#include "modules/selectivepainter/texture_selector.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "gui/kit/screen_scale.h"

CSePa_Selector::CSePa_Selector(QWidget *parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  auto *layout = new QVBoxLayout(this);
  m_pText = new QLabel(this);
  m_pText->setAlignment(Qt::AlignCenter);
  m_pText->setWordWrap(true);
  layout->addWidget(m_pText, 1);
  auto *row = new QHBoxLayout();
  row->addStretch();
  m_pClose = new QPushButton(tr("Schließen"), this);
  m_pClose->setFixedSize(static_cast<int>(ScaleToScreen(76) * 2.5), ScaleToScreen(34));
  row->addWidget(m_pClose);
  layout->addLayout(row);
  connect(m_pClose, &QPushButton::clicked, this, &CSePa_Selector::SigClose);
  UpdateThumbnails();
}

void CSePa_Selector::UpdateThumbnails() {
  m_pText->setText(tr("Für diese Maske sind noch keine Texturen vorhanden."));
}
