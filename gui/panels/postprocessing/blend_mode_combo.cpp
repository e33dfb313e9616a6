// The blend methods every blend-mode combo box of the panel offers; the list
// itself is shared with the module windows (modules/combo_choices.h).

#include "gui/panels/postprocessing/post_processing_panel.h"
#include "modules/combo_choices.h"

void HDRPostProcessingPanel::FillBlendModeComboBox(QComboBox *box) { FillBlendModeChoices(box); }
