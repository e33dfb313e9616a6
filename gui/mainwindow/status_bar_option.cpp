/*
 * Shows or hides the preview's status bar from one check box's present state, storing nothing.
 */
#include "gui/mainwindow/status_bar_option.h"

#include <QtWidgets/QCheckBox>

#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"

void ApplyStatusBarOption(HDRMainWindow *window) {
  if (window == nullptr || window->m_pImagePreview == nullptr || window->m_pImagePreview->m_pStatusBar == nullptr)
    return;
  const HDROptionsWindow *options = window->m_pOptionsWindow;
  // A missing check box counts as checked, so the bar stays visible by default.
  const bool shown = options == nullptr || options->m_pStatusbarCheckBox == nullptr ||
                     options->m_pStatusbarCheckBox->isChecked();
  window->m_pImagePreview->m_pStatusBar->setHidden(!shown);
}
