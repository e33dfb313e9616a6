// The protect-mask catalogue: the fixed rows every protect combo shows
// (HDRPostProcessingDockWidget::FillProtectMaskComboBox). The rows
// themselves are shared with the module windows (modules/combo_choices.h).

#include <QtWidgets/QComboBox>

#include "gui/panels/postprocessing/post_processing_dock.h"
#include "modules/combo_choices.h"

void HDRPostProcessingDockWidget::FillProtectMaskComboBox(QComboBox *box) { FillProtectMaskChoices(box); }

int HDRPostProcessingDockWidget::protectMaskNumber(const QComboBox *box) {
  if (box == nullptr) return 0;
  return box->itemData(box->currentIndex(), Qt::UserRole).toInt();
}
