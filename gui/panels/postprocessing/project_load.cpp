// Reading the panel's share of a project back: every key under
// "PostProcessingDock/" that the project writer stores is applied to the
// panel's widgets, the engine's switches and the stencil painter. A key that
// is absent leaves its control as it is or puts it back to its start value;
// a value that does not convert reads as Qt's null value. Loading starts no
// computation: the switches take effect at the next one.

#include <QtCore/QSettings>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/collapsible.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "modules/stencil/stencil_painter.h"

namespace {

// The stencil painter keeps at most this many clone stencils.
constexpr int kMaxStencils = eMAX_STENCILS;

// Start values of the assistants the loader puts back when a project holds
// none of their keys, or a value that is not one.
constexpr float kStructureSmoothStart = 0.25f;
constexpr float kStructureStrengthStart = 1.0f;
constexpr float kEdgeProtectStart = 0.0f;

class CProjectKeys {
 public:
  explicit CProjectKeys(QSettings &settings) : m_Settings(settings) {}
  static QString key(const QString &name) { return QStringLiteral("PostProcessingDock/") + name; }
  bool has(const QString &name) const { return m_Settings.contains(key(name)); }
  bool flag(const QString &name) const { return m_Settings.value(key(name), false).toBool(); }
  int number(const QString &name) const { return m_Settings.value(key(name), 0).toInt(); }
  float fraction(const QString &name) const { return m_Settings.value(key(name), 0.0).toFloat(); }
  QString text(const QString &name) const { return m_Settings.value(key(name), QString()).toString(); }

  // A stored fraction held to 0..1; the fallback when the key is missing or
  // its value is no number.
  float fractionOr(const QString &name, float fallback) const {
    bool ok = false;
    const float value = m_Settings.value(key(name)).toFloat(&ok);
    return ok && std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback;
  }
  // A stored whole number inside lo..hi; the fallback otherwise.
  int numberIn(const QString &name, int lo, int hi, int fallback) const {
    bool ok = false;
    const int value = m_Settings.value(key(name)).toInt(&ok);
    return ok && value >= lo && value <= hi ? value : fallback;
  }

  // Each setter applies the stored value only when the key is present.
  void readFlag(const QString &name, bool &target) const {
    if (has(name)) target = flag(name);
  }
  void readFraction(const QString &name, float &target) const {
    if (has(name)) target = fraction(name);
  }
  void readNumber(const QString &name, int &target) const {
    if (has(name)) target = number(name);
  }
  void readChecked(const QString &name, QAbstractButton *button) const {
    if (button == nullptr || !has(name)) return;
    const QSignalBlocker blocker(button);
    button->setChecked(flag(name));
  }
  void readComboIndex(const QString &name, QComboBox *combo) const {
    if (combo == nullptr || !has(name)) return;
    const int index = number(name);
    if (index < 0 || index >= combo->count()) return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
  }

 private:
  QSettings &m_Settings;
};

QString numbered(const char *prefix, int n, const char *suffix = "") {
  return QLatin1String(prefix) + QString::number(n) + QLatin1String(suffix);
}

// Brings a checkable filter button to the stored state with a click, so the
// list refilters as it does for the user.
void clickToState(QAbstractButton *button, bool on) {
  if (button != nullptr && button->isChecked() != on) button->click();
}

}  // namespace

void HDRPostProcessingDockWidget::LoadProject(QSettings &settings, const QString &) {
  HDRPostProcessingDockPanel *panel = m_pPanel;
  const CProjectKeys keys(settings);

  if (panel->m_pTonemappingSection != nullptr) panel->m_pTonemappingSection->SetOpened(keys.flag("ToneMapping"));
  if (panel->m_pPostProcessSection != nullptr) panel->m_pPostProcessSection->SetOpened(keys.flag("PostProcess"));

  if (keys.has("FusionProfileName") && m_pFusionProfileComboBox != nullptr) {
    const QString name = keys.text("FusionProfileName");
    int row = 0;
    for (int i = 0; i < m_pFusionProfileComboBox->count(); ++i)
      if (m_pFusionProfileComboBox->itemText(i) == name) row = i;
    const QSignalBlocker blocker(m_pFusionProfileComboBox);
    m_pFusionProfileComboBox->setCurrentIndex(row);
  }

  // Category filters: an absent key keeps its button as it is, so a project
  // written without the panel's keys keeps every category visible.
  const char *categories[8] = {"EnhanceButton", "GeometryButton", "ExposureButton", "ColorizeButton",
                               "SmoothButton",  "ArtisticButton", "MaskButton",     "AIButton"};
  for (int type = 1; type <= 8; ++type)
    if (keys.has(categories[type - 1])) clickToState(panel->m_pTypeButtons[type], keys.flag(categories[type - 1]));
  clickToState(panel->m_pPanoramaButton, keys.flag("PanoramaButton"));

  if (keys.has("ParnoramaMode") && panel->m_pPanoramaModeCheckBox != nullptr) {
    keys.readChecked("ParnoramaMode", panel->m_pPanoramaModeCheckBox);
    MP_UI_SetPanoramaMode(panel->m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
  }
  if (keys.has("RadiusDisplay") && panel->m_pRadiusDisplayButton != nullptr) {
    keys.readChecked("RadiusDisplay", panel->m_pRadiusDisplayButton);
    MP_UI_SetRadiusDisplay(panel->m_pRadiusDisplayButton->isChecked() ? 1 : 0);
  }

  // Grey conversion: both values or the neutral pair, handed to every stack.
  {
    const bool pair = keys.has("GreyScaleColor") && keys.has("GreyScaleSaturation");
    const QSignalBlocker hue(m_pGreyScaleColorSlider);
    const QSignalBlocker intensity(m_pGreyScaleIntensitySlider);
    m_pGreyScaleColorSlider->setValueRel(pair ? keys.fractionOr("GreyScaleColor", 0.5f) : 0.5f);
    m_pGreyScaleIntensitySlider->setValueRel(pair ? keys.fractionOr("GreyScaleSaturation", 0.0f) : 0.0f);
  }
  updateColorFilterResetButton();
  if (m_pCurrentPostProcessing != nullptr) {
    m_pCurrentPostProcessing->setGreyScaleColor(greyScaleColor());
    m_pCurrentPostProcessing->setGreyScaleSaturation(greyScaleSaturation());
  }
  if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->applyGreyScaleToPresets(greyScaleColor(), greyScaleSaturation());

  // Film type: the stored row when it holds a film type of this list, else
  // no film; then the stored intensity and grain (the film's grain without
  // one). The preset boxes and the stack take the film type; nothing runs.
  if (m_pFilmTypComboBox != nullptr) {
    int row = keys.has("FilmTyp") ? keys.number("FilmTyp") : -1;
    bool ok = false;
    const int film = row >= 0 && row < m_pFilmTypComboBox->count()
                         ? m_pFilmTypComboBox->itemData(row, Qt::UserRole).toInt(&ok)
                         : -1;
    if (!ok || film < 0 || film >= m_FilmTypes.size()) row = std::max(0, filmTypeRow(0));
    {
      const QSignalBlocker blocker(m_pFilmTypComboBox);
      m_pFilmTypComboBox->setCurrentIndex(row);
    }
    handleFilmTypIndexChanged();
    const auto restore = [&keys](const char *name, HDRSlider *slider) {
      if (!keys.has(name)) return;
      const float value = keys.fraction(name);
      if (!std::isfinite(value)) return;
      const QSignalBlocker blocker(slider);
      slider->setValueRel(std::clamp(value, 0.0f, 1.0f));
    };
    restore("FilmTypIntensitySlider", m_pFilmTypIntensitySlider);
    restore("FilmTypGrainingSlider", m_pFilmTypGrainingSlider);
  }

  // Light effect: the stored mode and detail protection, else the start
  // values; both change every tone-mapping result, so the engine gets them.
  MP_UI_SetTonemappingMultipleMode(keys.numberIn("TonemappingMultipleMode", 0, 2, 0));
  updateLightEffectButtons();
  {
    const QSignalBlocker block(m_pTonemappingEdgeProtectSlider);
    m_pTonemappingEdgeProtectSlider->setValueRel(keys.fractionOr("TonemappingEdgeProtectExponent", kEdgeProtectStart));
  }
  MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueRel());

  // The film-type position: before (0) or after (1, also for anything else).
  MP_UI_SetFilmTypPrePost(keys.has("FilmTypPrePost") && keys.number("FilmTypPrePost") == 0 ? 0 : 1);
  if (m_pFilmTypPreButton != nullptr) {
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() == 1);
  }

  // Structure assistant: the stored type, sliders and per-type strengths,
  // else type 0 at the start values; every stack gets them, without a run.
  for (int type = 0; type < kStructureTypes; ++type)
    for (int i = 0; i < 4; ++i)
      m_fStructureRecover[type][i] = keys.fractionOr(
          numbered("StructureDetectionRecoverTyp", type, "/Value") + QString::number(i + 1), kStructureStrengthStart);
  float strengths[4];
  for (int i = 0; i < 4; ++i)
    strengths[i] = keys.fractionOr(numbered("StructureDetectionValue", i + 1), kStructureStrengthStart);
  setStructureType(keys.numberIn("StructureDetectionTyp", 0, kStructureTypes - 1, 0));
  setStructureSliders(keys.fractionOr("StructureDetectionValueSmooth", kStructureSmoothStart), strengths[0],
                      strengths[1], strengths[2], strengths[3]);
  applyStructureSettings();

  // Optimizer assistant.
  if (m_pOptimizeOpacitySlider != nullptr) {
    const QSignalBlocker blocker(m_pOptimizeOpacitySlider);
    const float opacity = keys.fraction("m_pOptimizeOpacitySlider");
    if (keys.has("m_pOptimizeOpacitySlider") && std::isfinite(opacity))
      m_pOptimizeOpacitySlider->setValueRel(std::clamp(opacity, 0.0f, 1.0f));
    else
      m_pOptimizeOpacitySlider->resetToDefault();
  }
  for (int i = 0; i < kOptimizerSteps; ++i) {
    SOptimizerStep &step = m_OptimizerSteps[i];
    const QString name = QStringLiteral("Optimizer") + QLatin1String(optimizerGroup(i));
    if (keys.has(name + QStringLiteral("Trend"))) {
      const float trend = keys.fraction(name + QStringLiteral("Trend"));
      step.trend = std::isfinite(trend) ? std::clamp(trend, -1.0f, 1.0f) : 0.0f;
    }
    keys.readChecked(name + QStringLiteral("Checked"), step.button);
    // A checked step starts from its trend, as when it is switched on.
    if (step.button != nullptr && step.button->isChecked()) step.offset = step.trend;
    setOptimum(i, step.optimum);
  }
  // A stored row outside the combo selects the first row.
  for (const auto &[name, combo] : {std::pair<const char *, QComboBox *>{"OptimizeType", m_pOptimizeTypComboBox},
                                    {"m_pOptimizeProtectComboBox", m_pOptimizeProtectComboBox}}) {
    if (combo == nullptr || !keys.has(name)) continue;
    const int row = keys.number(name);
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(row >= 0 && row < combo->count() ? row : 0);
  }
  updateOptimizerVisibility();
  updateOptimizerAllButtons();

  // Point of interest, handed to the engine by the area's refresh.
  keys.readChecked("POIActive", m_pPOIButton);
  if (m_pPOIPositionPicker != nullptr) {
    const float x = keys.has("POIPositionX") ? keys.fraction("POIPositionX") : 0.5f;
    const float y = keys.has("POIPositionY") ? keys.fraction("POIPositionY") : 0.5f;
    const QSignalBlocker blocker(m_pPOIPositionPicker);
    m_pPOIPositionPicker->setPosition(x, y, 0);
  }
  if (m_pPOISizeSlider != nullptr && keys.has("POISize")) {
    const QSignalBlocker blocker(m_pPOISizeSlider);
    m_pPOISizeSlider->setValueRel(keys.fraction("POISize"));
  }
  keys.readChecked("POIOnSaveActive", m_pPOIOnSaveRemoveButton);
  applyPointOfInterest();

  keys.readChecked("SplittedModeExpertChecked", panel->m_pExpertButton);
  keys.readChecked("SplittedModeFinishChecked", panel->m_pFinishButton);
  SetupDockWidgetByMode();

  // Clone stencils, into slots 0..n-1 in order. The count comes from the
  // file: it is bounded by what the painter can hold before any group is
  // read. Positions and opacity are held to 0..1 and the radius to its
  // range (a value that is no number takes the default), so a forged file
  // never reaches the copy with a point off the image; the painter's next
  // refresh fits the source circles to the image.
  const PostProcessingHost *host = CurrentPostProcessingHost();
  CStencilPainter *painter = host != nullptr ? host->stencilPainter() : nullptr;
  if (painter != nullptr) {
    painter->Clear();
    const int count = std::clamp(keys.number("StencilAmount"), 0, kMaxStencils);
    for (int i = 0; i < count; ++i) {
      const QString group = numbered("Stencil", i, "/");
      const SStencil defaults;
      SStencil stencil;
      const auto position = [&](const char *name, double fallback) {
        return static_cast<double>(keys.fractionOr(group + QLatin1String(name), static_cast<float>(fallback)));
      };
      stencil.fPntSrcPosRel = QPointF(position("srcx", defaults.fPntSrcPosRel.x()), position("srcy", defaults.fPntSrcPosRel.y()));
      stencil.fPntDstPosRel = QPointF(position("dstx", defaults.fPntDstPosRel.x()), position("dsty", defaults.fPntDstPosRel.y()));
      stencil.fRadiusRel = std::clamp(keys.fractionOr(group + QStringLiteral("radius"), defaults.fRadiusRel),
                                      CStencilPainter::kMinRadius, CStencilPainter::kMaxRadius);
      stencil.fOpacity = keys.fractionOr(group + QStringLiteral("opacity"), defaults.fOpacity);
      keys.readFlag(group + QStringLiteral("findbestmatch"), stencil.bFindBestMatch);
      painter->SetStencil(static_cast<unsigned>(i), stencil);
    }
  }

  keys.readChecked("StencilActive", m_pStencilActiveButton);
  if (keys.has("StencilActive")) MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
  keys.readChecked("SelectivePainterActive", m_pSelectivePainterActiveButton);
  keys.readChecked("SelectivePainterOptimize", m_pSelectivePainterOptimizerButton);
  if (keys.has("SelectivePainterActive") && m_pSelectivePainterActiveButton != nullptr)
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
  keys.readChecked("ColorModuleActiveButton", m_pColorModuleActiveButton);
  if (keys.has("ColorModuleActiveButton") && m_pColorModuleActiveButton != nullptr)
    MP_UI_SetColorModuleActive(m_pColorModuleActiveButton->isChecked() ? 1 : 0);
  // Smart colour space: a stored mode outside the four is the first one.
  if (keys.has("ScaSelectIndex")) {
    {
      const QSignalBlocker block(m_pSCAComboBox);
      m_pSCAComboBox->setCurrentIndex(keys.numberIn("ScaSelectIndex", 0, m_pSCAComboBox->count() - 1, 0));
    }
    applySCAMode();
  }

  loadGrainEngineKeys(settings);
  loadVirtualDetailKeys(settings);
  loadFocusPeakingKeys(settings);
  if (isFocusPeakingChecked()) updateFocusPeakingPreview();

  RecalcExpertInfoArea();
}
