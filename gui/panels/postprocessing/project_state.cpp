// The panel's share of a project file: every key under "PostProcessingDock/"
// in a fixed order, from the panel's widgets, the engine's switches and the
// stencil painter's stencils. Values of assistants that are not built yet
// come from the start values the panel keeps for them.

#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include "engine/core/settings.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "kit/collapsible.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "modules/stencil/stencil_painter.h"

namespace {

// Gives the full settings path, so "POISize" becomes "PostProcessingDock/POISize". The name is
// read as Latin-1.
QString key(const char *name) { return QStringLiteral("PostProcessingDock/") + QLatin1String(name); }

// These four readers accept a null widget, so a project can be saved before the widgets of an
// assistant exist. A missing button or section is stored as false.
bool checked(const QAbstractButton *button) { return button != nullptr && button->isChecked(); }
bool opened(const HDRCollapsible *section) { return section != nullptr && section->IsOpened(); }
// The -1 for a missing box is also what QComboBox reports when nothing is chosen, so the file does
// not tell the two apart.
int indexOf(const QComboBox *combo) { return combo != nullptr ? combo->currentIndex() : -1; }
// Stores the slider's relative position, not its displayed value. The caller passes the value to
// write when there is no slider.
float fraction(const HDRSlider *slider, float absent) { return slider != nullptr ? slider->valueRel() : absent; }

}  // namespace

// Only writes to the settings and changes no widget or engine state. The panel must exist, because
// its members are read without a null check. The second argument is ignored.
void HDRPostProcessingDockWidget::SaveProject(QSettings &settings, const QString &) {
  HDRPostProcessingDockPanel *panel = m_pPanel;
  // These three section keys have the same spelling as those in section_states.cpp, but here they
  // go into the project's settings and not through the host's collapsible states.
  settings.setValue(key("ToneMapping"), opened(panel->m_pTonemappingSection));
  settings.setValue(key("PostProcess"), opened(panel->m_pPostProcessSection));
  settings.setValue(key("Radar"), opened(panel->m_pRadarSection));
  // The profile is stored by its displayed text, not by its index, so reordering the box does not
  // change what a project means.
  settings.setValue(key("FusionProfileName"),
                    m_pFusionProfileComboBox != nullptr ? m_pFusionProfileComboBox->currentText() : QString());
  // The order must match the button numbers: type 1 is "EnhanceButton" and type 8 is "AIButton".
  // Moving a name would store one button's state under another's key.
  const char *categories[8] = {"EnhanceButton", "GeometryButton", "ExposureButton", "ColorizeButton",
                               "SmoothButton",  "ArtisticButton", "MaskButton",     "AIButton"};
  // The button array is used from index 1 while the names start at 0, hence the type - 1.
  for (int type = 1; type <= 8; ++type) settings.setValue(key(categories[type - 1]), checked(panel->m_pTypeButtons[type]));
  settings.setValue(key("PanoramaButton"), checked(panel->m_pPanoramaButton));
  // The key's spelling is the file format's.
  settings.setValue(key("ParnoramaMode"), checked(panel->m_pPanoramaModeCheckBox));
  settings.setValue(key("RadiusDisplay"), checked(panel->m_pRadiusDisplayButton));
  settings.setValue(key("GreyScaleColor"), greyScaleColor());
  settings.setValue(key("GreyScaleSaturation"), greyScaleSaturation());
  settings.setValue(key("FilmTyp"), indexOf(m_pFilmTypComboBox));
  // Read from the engine switch and not from a widget, so it needs no fallback.
  settings.setValue(key("FilmTypPrePost"), MP_UI_GetFilmTypPrePost());
  settings.setValue(key("FilmTypIntensitySlider"), fraction(m_pFilmTypIntensitySlider, 1.0f));
  settings.setValue(key("FilmTypGrainingSlider"), fraction(m_pFilmTypGrainingSlider, 0.2f));
  settings.setValue(key("TonemappingMultipleMode"), MP_UI_GetTonemappingMultipleMode());
  // The key holds the detail-protection slider's fraction.
  settings.setValue(key("TonemappingEdgeProtectExponent"), fraction(m_pTonemappingEdgeProtectSlider, 0.0f));

  settings.setValue(key("StructureDetectionTyp"), structureType());
  settings.setValue(key("StructureDetectionValueSmooth"), fraction(m_pStructureSmoothSlider, 0.25f));
  // The key numbers start at 1: slider 0 goes to "StructureDetectionValue1" and slider 3 to
  // "StructureDetectionValue4".
  for (int i = 0; i < 4; ++i)
    settings.setValue(key("StructureDetectionValue") + QString::number(i + 1), fraction(m_pStructureSliders[i], 1.0f));
  // Each structure type has its own group of four values, such as
  // "StructureDetectionRecoverTyp2/Value1" for type 2, value 0. They come from the stored table,
  // not from the four sliders, so every type is saved and not just the current one.
  for (int type = 0; type < kStructureTypes; ++type) {
    const QString group = key("StructureDetectionRecoverTyp") + QString::number(type) + QLatin1Char('/');
    for (int i = 0; i < 4; ++i)
      settings.setValue(group + QStringLiteral("Value") + QString::number(i + 1), m_fStructureRecover[type][i]);
  }

  settings.setValue(key("m_pOptimizeOpacitySlider"), fraction(m_pOptimizeOpacitySlider, 1.0f));
  for (int i = 0; i < kOptimizerSteps; ++i) {
    // "Checked" and "Trend" are appended directly to the group name. Any separator between them
    // has to come from optimizerGroup().
    const QString step = QStringLiteral("PostProcessingDock/Optimizer") + QLatin1String(optimizerGroup(i));
    settings.setValue(step + QStringLiteral("Checked"), checked(m_OptimizerSteps[i].button));
    settings.setValue(step + QStringLiteral("Trend"), m_OptimizerSteps[i].trend);
  }
  settings.setValue(key("OptimizeType"), indexOf(m_pOptimizeTypComboBox));
  settings.setValue(key("m_pOptimizeProtectComboBox"), indexOf(m_pOptimizeProtectComboBox));

  settings.setValue(key("POIActive"), checked(m_pPOIButton));
  // Without a picker the point is saved as the middle of the picture, 0.5 / 0.5.
  float x = 0.5f, y = 0.5f;
  if (m_pPOIPositionPicker != nullptr) m_pPOIPositionPicker->getPosition(&x, &y, 0);
  settings.setValue(key("POIPositionX"), x);
  settings.setValue(key("POIPositionY"), y);
  settings.setValue(key("POISize"), fraction(m_pPOISizeSlider, 0.0f));
  settings.setValue(key("POIOnSaveActive"), checked(m_pPOIOnSaveRemoveButton));

  const PostProcessingHost *host = CurrentPostProcessingHost();
  const CStencilPainter *stencils = host != nullptr ? host->stencilPainter() : nullptr;
  // Without a host or a painter the amount is written as 0 and the loop below does not run, so
  // stencils is never dereferenced when null.
  const unsigned count = stencils != nullptr ? stencils->GetStencilCount() : 0u;
  // Nothing here removes older groups, so the amount says how many of the "Stencil" groups belong
  // to this save. It has to match the loop's bound.
  settings.setValue(key("StencilAmount"), count);
  for (unsigned i = 0; i < count; ++i) {
    const SStencil stencil = stencils->GetStencil(static_cast<int>(i));
    // Unlike the structure values, the stencil groups count from 0: the first one is
    // "Stencil0/srcx" and so on.
    const QString group = key("Stencil") + QString::number(i) + QLatin1Char('/');
    settings.setValue(group + QStringLiteral("srcx"), stencil.fPntSrcPosRel.x());
    settings.setValue(group + QStringLiteral("srcy"), stencil.fPntSrcPosRel.y());
    settings.setValue(group + QStringLiteral("radius"), stencil.fRadiusRel);
    settings.setValue(group + QStringLiteral("opacity"), stencil.fOpacity);
    settings.setValue(group + QStringLiteral("dstx"), stencil.fPntDstPosRel.x());
    settings.setValue(group + QStringLiteral("dsty"), stencil.fPntDstPosRel.y());
    settings.setValue(group + QStringLiteral("findbestmatch"), stencil.bFindBestMatch);
  }

  settings.setValue(key("StencilActive"), checked(m_pStencilActiveButton));
  settings.setValue(key("SelectivePainterActive"), checked(m_pSelectivePainterActiveButton));
  settings.setValue(key("SelectivePainterOptimize"), checked(m_pSelectivePainterOptimizerButton));
  settings.setValue(key("ColorModuleActiveButton"), checked(m_pColorModuleActiveButton));
  // The radar's actual and last positions are separate values: updateRadar() clamps the actual
  // one, while the last one keeps the arguments as passed, including the -1 / -1 of a click on the
  // label.
  settings.setValue(key("RadarActualX"), panel->radarActualX());
  settings.setValue(key("RadarActualY"), panel->radarActualY());
  settings.setValue(key("RadarMode"), panel->radarMode());
  settings.setValue(key("RadarLastX"), panel->radarLastX());
  settings.setValue(key("RadarLastY"), panel->radarLastY());
  settings.setValue(key("RadarLocked"), panel->radarLocked());
  settings.setValue(key("ScaSelectIndex"), indexOf(m_pSCAComboBox));

  saveGrainEngineKeys(settings);
  saveVirtualDetailKeys(settings);
  saveFocusPeakingKeys(settings);
  // The mode travels with the project: the load reads these two keys.
  settings.setValue(key("SplittedModeExpertChecked"), checked(panel->m_pExpertButton));
  settings.setValue(key("SplittedModeFinishChecked"), checked(panel->m_pFinishButton));
}
