// The panel's keys in a project file: every key written with its value,
// the structure type rule, all remembered structure groups, the stencil
// groups, the file format's spelling and the mode keys the load reads.

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>

#include "app/ui/hdr_slider.h"
#include "gui/kit/push_buttons.h"
#include "gui/panels/position_picker_standin.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

class ProjectState : public RecordingDockTest {
 protected:
  QString save() {
    const QString path = m_dir.filePath(QStringLiteral("project%1.ini").arg(++m_saves));
    QSettings settings(path, QSettings::IniFormat);
    dock->SaveProject(settings, m_dir.path());
    settings.sync();
    return path;
  }
  QTemporaryDir m_dir;
  int m_saves = 0;
};

TEST_F(ProjectState, AFreshPanelWritesItsStartStateAndTheModeKeys) {
  QSettings file(save(), QSettings::IniFormat);
  file.beginGroup(QStringLiteral("PostProcessingDock"));
  const QStringList keys = file.childKeys();
  EXPECT_EQ(file.value(QStringLiteral("FusionProfileName")).toString(), QStringLiteral("Profil auswählen"));
  EXPECT_TRUE(keys.contains(QStringLiteral("ParnoramaMode")));
  EXPECT_FALSE(keys.contains(QStringLiteral("PanoramaMode")));
  EXPECT_EQ(file.value(QStringLiteral("StencilAmount")).toUInt(), 0u);
  EXPECT_TRUE(file.childGroups().filter(QStringLiteral("Stencil")).isEmpty());
  EXPECT_EQ(file.childGroups().filter(QStringLiteral("StructureDetectionRecoverTyp")).size(), 11);
  for (int type = 0; type < 11; ++type)
    EXPECT_EQ(file.value(QStringLiteral("StructureDetectionRecoverTyp%1/Value4").arg(type)).toFloat(), 1.0f);
  EXPECT_EQ(file.value(QStringLiteral("StructureDetectionTyp")).toInt(), 0);
  EXPECT_FALSE(file.value(QStringLiteral("SplittedModeExpertChecked")).toBool());
  EXPECT_TRUE(file.value(QStringLiteral("SplittedModeFinishChecked")).toBool());
  EXPECT_TRUE(file.value(QStringLiteral("POIOnSaveActive")).toBool());
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("POIPositionX")).toFloat(), 0.5f);
  EXPECT_TRUE(file.value(QStringLiteral("ColorModuleActiveButton")).toBool());
  EXPECT_EQ(file.value(QStringLiteral("m_pGrainQualityComboBox")).toInt(), 1);
  EXPECT_TRUE(file.value(QStringLiteral("m_pGrainSpaceButton1")).toBool());
  // Three section states, nine category filters, 5 + 5 optimizer keys, the
  // radar's six, 8 + 8 virtual-detail keys among them.
  for (const char *name : {"ToneMapping", "PostProcess", "Radar", "AIButton", "PanoramaButton", "RadiusDisplay",
                           "FilmTypPrePost", "TonemappingMultipleMode", "OptimizerSharpenTrend", "RadarLocked",
                           "ScaSelectIndex", "m_pVirtualDetailPurpleSlider", "m_pFocusPeakingValueSlider",
                           "m_pGrainAnalogFormButton6", "m_pGrainAnalogMaskButton4"})
    EXPECT_TRUE(keys.contains(QLatin1String(name))) << name;
  EXPECT_EQ(keys.size(), 112);
}

TEST_F(ProjectState, WidgetsAndStatesAreWrittenAsTheyStand) {
  dock->m_bStructureTypeChecked[3] = dock->m_bStructureTypeChecked[7] = true;
  dock->m_fStructureRecover[10][2] = 0.25f;
  dock->m_fGrainAnalogISO = 0.8f;
  dock->switchPointOfInterestOn(false);
  dock->m_pPOIPositionPicker->setPosition(0.25f, 0.75f, 0);
  dock->panel()->m_pExpertButton->click();
  dock->m_pSelectivePainterOptimizerButton->setChecked(true);
  dock->m_pFusionProfileComboBox->addItem(QStringLiteral("Night"));
  dock->m_pFusionProfileComboBox->setCurrentIndex(2);
  dock->updateRadar(0.3f, 0.6f);
  QSettings file(save(), QSettings::IniFormat);
  file.beginGroup(QStringLiteral("PostProcessingDock"));
  EXPECT_EQ(file.value(QStringLiteral("StructureDetectionTyp")).toInt(), 7);
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("StructureDetectionRecoverTyp10/Value3")).toFloat(), 0.25f);
  // The centre keys hold the sliders' defaults, not their positions.
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("m_pGrainAnalogCenterISOSlider")).toFloat(), 0.5f);
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("m_pGrainAnalogISOSlider")).toFloat(), 0.8f);
  EXPECT_TRUE(file.value(QStringLiteral("POIActive")).toBool());
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("POIPositionX")).toFloat(), 0.25f);
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("POIPositionY")).toFloat(), 0.75f);
  EXPECT_TRUE(file.value(QStringLiteral("SplittedModeExpertChecked")).toBool());
  EXPECT_FALSE(file.value(QStringLiteral("SplittedModeFinishChecked")).toBool());
  EXPECT_TRUE(file.value(QStringLiteral("SelectivePainterOptimize")).toBool());
  EXPECT_EQ(file.value(QStringLiteral("FusionProfileName")).toString(), QStringLiteral("Night"));
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("RadarActualX")).toFloat(), 0.3f);
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("RadarLastY")).toFloat(), 0.6f);
  EXPECT_TRUE(file.value(QStringLiteral("EnhanceButton")).toBool());
}

}  // namespace
