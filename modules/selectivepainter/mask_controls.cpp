#include "modules/selectivepainter/mask_controls.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter_scroll_area.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/viewers/shortcut_settings.h"

CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter *window) : QWidget(window), m_pWindow(window) {
  setFixedWidth(SePa_PanelWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pArea = new CSePa_ScrollArea(this);
  m_pArea->setWidgetResizable(true);
  auto *content = new QWidget(m_pArea);
  auto *column = new QVBoxLayout(content);
  column->addWidget(new QLabel(tr("Maske"), content));
  m_pList = new QComboBox(content);
  column->addWidget(m_pList);
  column->addStretch(1);
  m_pArea->setWidget(content);
  layout->addWidget(m_pArea);
  connect(m_pList, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnListIndex);
}

int CSePa_MaskControls::SetAvailableTypes(int typeFlags) {
  m_iTypeCount = 0;
  m_iFirstType = -1;
  const QSignalBlocker block(m_pList);
  m_pList->clear();
  for (int type = 0; type < CSePa_MaskDescription::TypeCount; ++type) {
    if (!CSelectivePainter::IsTypeOffered(typeFlags, type)) continue;
    ++m_iTypeCount;
    if (m_iFirstType < 0) m_iFirstType = type;
    for (int i = 0; i < CSePa_MaskDescription::sNumSubTypes(type); ++i) {
      const int id = CSePa_MaskDescription::sSubTypeAt(type, i);
      if (!CSePa_MaskDescription::sIsEnabled(type, id)) continue;
      m_pList->addItem(QStringLiteral("%1 %2").arg(CSePa_MaskDescription::sTypeWord(type)).arg(i + 1),
                       QVariant::fromValue(QPoint(type, id)));
    }
  }
  int index = 0;
  if (m_Open.IsValid())
    index = std::max(0, m_pList->findData(QVariant::fromValue(QPoint(m_Open.m_eType, m_Open.m_iSubType))));
  m_Open = CSePa_MaskDescription();
  if (m_pList->count() > 0) {
    m_pList->setCurrentIndex(index);
    OnListIndex(index);
  }
  return m_iTypeCount;
}

void CSePa_MaskControls::SetMaskToOpen(const CSePa_MaskDescription &description) {
  m_Open = description;
  const int index = m_pList->findData(QVariant::fromValue(QPoint(description.m_eType, description.m_iSubType)));
  if (index >= 0) m_pList->setCurrentIndex(index);
}

void CSePa_MaskControls::OnListIndex(int index) {
  const QPoint entry = m_pList->itemData(index).toPoint();
  if (index < 0) return;
  emit SigStopPainting();
  emit SigSelected(CSePa_MaskDescription(entry.x(), entry.y()));
  emit SigUpdate(1);
}

void CSePa_MaskControls::Update(quint32) {
  const bool enabled = m_pWindow->IsImageMode();
  if (!enabled && isEnabled()) m_pArea->SavePosition();
  const bool changed = enabled != isEnabled();
  setEnabled(enabled);
  if (changed) m_pArea->RestoreVisibleRegion();
}

void CSePa_MaskControls::SetShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  if (QShortcut *undo = settings->createShortcut(this, QStringLiteral("undo")))
    connect(undo, &QShortcut::activated, this, &CSePa_MaskControls::OnUndo);
  if (QShortcut *redo = settings->createShortcut(this, QStringLiteral("redo")))
    connect(redo, &QShortcut::activated, this, &CSePa_MaskControls::OnRedo);
}

void CSePa_MaskControls::OnUndo() {
  if (m_pWindow->IsImageMode()) m_pWindow->Masks()->RunCommand(CSePa_MaskContainer::eCmdUndo);
  emit SigUpdate(1);
}

void CSePa_MaskControls::OnRedo() {
  if (m_pWindow->IsImageMode()) m_pWindow->Masks()->RunCommand(CSePa_MaskContainer::eCmdRedo);
  emit SigUpdate(1);
}
