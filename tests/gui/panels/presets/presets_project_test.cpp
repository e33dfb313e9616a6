// Preset copies read back from a project's data folder, which may come from
// anywhere: matched to their boxes, values held to what a slider can show.

#include <QtCore/QSettings>

#include "engine/pipeline/post_processing.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/presets/presets_fixture.h"

namespace {

// One operator with the given slot kinds and stored thousandths (as text).
void WriteSlots(const QString &path, const QByteArray &name, const QList<QPair<int, QByteArray>> &slotValues) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QByteArray text = "[General]\nTimeStamp=9\nDisplayName=" + name + "\nCategory=natural\n\n[Operator_000000]\n"
                    "Kernel=MP_calcPixelTMsigmoid\nbActive=true\n";
  for (int j = 0; j < slotValues.size(); ++j) {
    const QByteArray group = "[Operator_000000/Parameter_" + QByteArray::number(j, 16) + "]\n";
    text += group + "eType=" + QByteArray::number(slotValues.at(j).first) + "\npfValues\\size=1\npfValues\\1\\uiValue=" +
            slotValues.at(j).second + "\n";
  }
  file.write(text);
}

TEST_F(PresetsDockTest, ProjectCopiesBringTheirEditsBackWithSliderRowsHeldToTheirRange) {
  const QString own = system("pp_v2_1.ini");
  WriteSlots(own, "Klar", {{eSLIDER, "500"}, {eSLIDER, "500"}, {eSLIDER, "500"}, {ePOS, "500"}});
  QFile ownFile(own);
  ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
  const QByteArray ownText = ownFile.readAll();
  build();

  QTemporaryDir project;
  // 1e6, -3 (not a count: ignored, reads 0), 0.25 and a position of 7.5.
  WriteSlots(project.filePath("pp_v2_1.ini"), "Klar",
             {{eSLIDER, "1000000000"}, {eSLIDER, "-3"}, {eSLIDER, "250"}, {ePOS, "7500"}});
  WriteSlots(project.filePath("pp_v2_9.ini"), "Gone", {{eSLIDER, "100"}});  // no such preset: ignored
  QSettings settings(project.filePath("project.ini"), QSettings::IniFormat);
  dock->LoadProject(settings, project.path());

  const CPostProcessing *stack = dock->m_PresetBoxes.at(0)->m_pPostProcessing;
  ASSERT_EQ(stack->m_vOperators.size(), 1);
  const auto &slotList = stack->m_vOperators.at(0).pfValues;
  ASSERT_GE(slotList.size(), 4);
  EXPECT_FLOAT_EQ(slotList.at(0).fValues[0], 1.0f);
  EXPECT_FLOAT_EQ(slotList.at(1).fValues[0], 0.0f);
  EXPECT_FLOAT_EQ(slotList.at(2).fValues[0], 0.25f);
  EXPECT_FLOAT_EQ(slotList.at(3).fValues[0], 7.5f);  // not a slider row
  EXPECT_TRUE(dock->m_PresetBoxes.at(0)->m_pToDefaultButton->isEnabled());
  EXPECT_EQ(dock->m_PresetBoxes.size(), 1);
  // The preset's own file is untouched.
  QFile after(own);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), ownText);
}

}  // namespace
