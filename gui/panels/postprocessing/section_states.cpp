// What the main window asks of the panel at fixed moments of its own life:
// the data folder, the open states of three sections kept in
// "collapsibles.ini" across runs, and the plug-in export buttons' styles
// after a colour-scheme change.

#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "kit/collapsible.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"

namespace {
// The sections whose state is kept, with their keys, in this order.
struct SSection {
  const char *key;
  HDRCollapsible *HDRPostProcessingPanel::*section;
};
const SSection kSections[] = {
    {"PostProcessingDock/ToneMapping", &HDRPostProcessingPanel::m_pTonemappingSection},
    {"PostProcessingDock/PostProcess", &HDRPostProcessingPanel::m_pPostProcessSection},
    {"PostProcessingDock/Radar", &HDRPostProcessingPanel::m_pRadarSection},
};
}  // namespace

void HDRPostProcessingDockWidget::setDataFolder(QString path) { m_sDataFolder = path; }

void HDRPostProcessingDockWidget::restoreSectionStates() {
  const PostProcessingHost *host = CurrentPostProcessingHost();
  if (host == nullptr) return;
  for (const SSection &entry : kSections) {
    HDRCollapsible *section = m_pPanel->*entry.section;
    const QString key = QString::fromLatin1(entry.key);
    if (section != nullptr && host->hasCollapsibleState(key)) section->SetOpened(host->collapsibleState(key));
  }
}

void HDRPostProcessingDockWidget::storeSectionStates() {
  PostProcessingHost *host = CurrentPostProcessingHost();
  if (host == nullptr) return;
  for (const SSection &entry : kSections)
    if (HDRCollapsible *section = m_pPanel->*entry.section)
      host->setCollapsibleState(QString::fromLatin1(entry.key), section->IsOpened());
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets() {
  if (m_pExportLRButton == nullptr) return;
  for (GUI::CPushButton *button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
    GUI::SetGreenButtonStyle(button);
  GUI::SetRedButtonStyle(m_pExportCancelButton);
}
