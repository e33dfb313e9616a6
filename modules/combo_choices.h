#pragma once
// The fixed choices that combo boxes of the module windows and of the
// post-processing panel offer alike: the blend methods and the protect-mask
// presets. Their texts are translated in the context of the post-processing
// panel ("HDRPostProcessingDockWidget").

class QComboBox;

// Appends the blend methods in groups, separators between the groups. The
// number stored with an entry (an ELayerMethod value), not its row, is what
// operator records and presets keep. Nothing for null.
void FillBlendModeChoices(QComboBox *box);

// Appends the protect-mask presets (model/protect_masks.h) in their fixed
// groups with their icons, separators between the groups; the number stored
// with an entry is the preset number. The row positions are stored in
// projects, so the groups, their order and the separators never change.
// Shows up to 80 rows at once. Nothing for null.
void FillProtectMaskChoices(QComboBox *box);
