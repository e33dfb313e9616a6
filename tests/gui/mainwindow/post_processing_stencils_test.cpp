// The clone stencils in a project file: written from the main window's
// stencil painter and read back into its list, in order, with the record's
// defaults for missing keys, values held to their ranges and a bounded count
// for forged files.

#include <QtCore/QSettings>

#include <thread>

#include "engine/pipeline/processing_run_host.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "modules/stencil/stencil_painter.h"
#include "tests/gui/mainwindow/project_fixture.h"

using namespace ProjectTest;

namespace {

class ProjectStencils : public ProjectFixture {
 protected:
  void load(const QList<QPair<QString, QVariant>> &values) {
    const QString path = scratch(QStringLiteral("stencils%1.ini").arg(++m_files));
    {
      QSettings file(path, QSettings::IniFormat);
      for (const auto &value : values) file.setValue(QStringLiteral("PostProcessingDock/") + value.first, value.second);
    }
    QSettings file(path, QSettings::IniFormat);
    window->m_pPostProcessingDockWidget->LoadProject(file, dir.path());
  }
  CStencilPainter *painter() const { return window->m_pStencilPainter; }
  int m_files = 0;
};

TEST_F(ProjectStencils, StencilsComeBackInOrderWithTheRecordDefaults) {
  painter()->SetStencil(painter()->GetStencilCount(), SStencil());  // replaced by the load
  load({{"StencilAmount", 3},
        {"Stencil0/srcx", 0.1},
        {"Stencil0/srcy", 0.2},
        {"Stencil0/radius", 0.05},
        {"Stencil0/opacity", 0.4},
        {"Stencil0/dstx", 0.7},
        {"Stencil0/dsty", 0.8},
        {"Stencil0/findbestmatch", false},
        {"Stencil1/srcx", 0.3},
        {"Stencil2/radius", 0.01}});
  ASSERT_EQ(painter()->GetStencilCount(), 3u);
  const SStencil first = painter()->GetStencil(0);
  EXPECT_DOUBLE_EQ(first.fPntSrcPosRel.x(), 0.1f);
  EXPECT_DOUBLE_EQ(first.fPntSrcPosRel.y(), 0.2f);
  EXPECT_FLOAT_EQ(first.fRadiusRel, 0.05f);
  EXPECT_FLOAT_EQ(first.fOpacity, 0.4f);
  EXPECT_DOUBLE_EQ(first.fPntDstPosRel.x(), 0.7f);
  EXPECT_DOUBLE_EQ(first.fPntDstPosRel.y(), 0.8f);
  EXPECT_FALSE(first.bFindBestMatch);
  // A group without "radius" and the rest: the new record's values.
  const SStencil second = painter()->GetStencil(1);
  EXPECT_DOUBLE_EQ(second.fPntSrcPosRel.x(), 0.3f);
  EXPECT_DOUBLE_EQ(second.fPntSrcPosRel.y(), 0.5);
  EXPECT_FLOAT_EQ(second.fRadiusRel, 0.025f);
  EXPECT_FLOAT_EQ(second.fOpacity, 1.0f);
  EXPECT_DOUBLE_EQ(second.fPntDstPosRel.x(), 0.5);
  EXPECT_TRUE(second.bFindBestMatch);
  EXPECT_FLOAT_EQ(painter()->GetStencil(2).fRadiusRel, 0.01f);

  // Saved and loaded again: the same three.
  const QString path = scratch(QStringLiteral("saved.ini"));
  {
    QSettings file(path, QSettings::IniFormat);
    window->m_pPostProcessingDockWidget->SaveProject(file, dir.path());
  }
  painter()->Clear();
  {
    QSettings file(path, QSettings::IniFormat);
    window->m_pPostProcessingDockWidget->LoadProject(file, dir.path());
  }
  ASSERT_EQ(painter()->GetStencilCount(), 3u);
  EXPECT_DOUBLE_EQ(painter()->GetStencil(0).fPntDstPosRel.y(), 0.8f);
  EXPECT_FLOAT_EQ(painter()->GetStencil(1).fRadiusRel, 0.025f);
}

// Forged counts: a count from the file never drives more reads than the
// painter can hold, and none or a negative one leaves the painter empty.
TEST_F(ProjectStencils, ForgedCountsAreBounded) {
  const struct {
    QVariant amount;
    unsigned expected;
  } cases[] = {{2147483647, 500u}, {501, 500u}, {-5, 0u}, {QStringLiteral("many"), 0u}, {QVariant(), 0u}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.amount.toString().toStdString());
    painter()->SetStencil(painter()->GetStencilCount(), SStencil());
    if (c.amount.isValid())
      load({{"StencilAmount", c.amount}});
    else
      load({});
    EXPECT_EQ(painter()->GetStencilCount(), c.expected);
  }
}

// Forged values: positions and opacity outside 0..1 are held to it, the
// radius to 0.009..0.05, and a value that is no number takes the default;
// the list stays without gaps, so a stencil added later takes the next slot.
TEST_F(ProjectStencils, ForgedValuesAreHeldToTheirRanges) {
  load({{"StencilAmount", 2},
        {"Stencil0/srcx", -3.0},
        {"Stencil0/srcy", 7.5},
        {"Stencil0/radius", 0.2},
        {"Stencil0/opacity", 4.0},
        {"Stencil0/dstx", QStringLiteral("nan")},
        {"Stencil0/dsty", 1.5},
        {"Stencil1/radius", 0.0001},
        {"Stencil2/radius", 0.03}});  // beyond the count: not read
  ASSERT_EQ(painter()->GetStencilCount(), 2u);
  const SStencil first = painter()->GetStencil(0);
  EXPECT_DOUBLE_EQ(first.fPntSrcPosRel.x(), 0.0);
  EXPECT_DOUBLE_EQ(first.fPntSrcPosRel.y(), 1.0);
  EXPECT_FLOAT_EQ(first.fRadiusRel, 0.05f);
  EXPECT_FLOAT_EQ(first.fOpacity, 1.0f);
  EXPECT_DOUBLE_EQ(first.fPntDstPosRel.x(), 0.5);
  EXPECT_DOUBLE_EQ(first.fPntDstPosRel.y(), 1.0);
  EXPECT_FLOAT_EQ(painter()->GetStencil(1).fRadiusRel, 0.009f);
  // The copy list the processing run takes: two entries, all on the image.
  const SStencilCopyList &copies = painter()->BuildCopyList();
  ASSERT_EQ(copies.count, 2u);
  for (unsigned i = 0; i < copies.count; ++i) {
    for (float v : {copies.destX[i], copies.destY[i], copies.srcX[i], copies.srcY[i]}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LE(v, 1.0f);
    }
  }
  painter()->SetStencil(painter()->GetStencilCount(), SStencil());
  EXPECT_EQ(painter()->GetStencilCount(), 3u);
}

// The processing run takes the painter's stencils through the main
// window's run host, in slot order.
TEST_F(ProjectStencils, TheProcessingRunGetsThePaintersCopyList) {
  load({{"StencilAmount", 2},
        {"Stencil0/dstx", 0.25},
        {"Stencil0/srcx", 0.75},
        {"Stencil0/radius", 0.04},
        {"Stencil1/dsty", 0.125}});
  const PP_StencilCopies copies = PP_RunHost()->stencilCopies();
  ASSERT_EQ(copies.count, 2);
  EXPECT_FLOAT_EQ(copies.destX[0], 0.25f);
  EXPECT_FLOAT_EQ(copies.srcX[0], 0.75f);
  EXPECT_FLOAT_EQ(copies.radius[0], 0.04f);
  EXPECT_FLOAT_EQ(copies.destY[1], 0.125f);
  EXPECT_FLOAT_EQ(copies.radius[1], 0.025f);
  painter()->Clear();
  EXPECT_EQ(PP_RunHost()->stencilCopies().count, 0);
}

// A run on another thread (the batch window's, a background refresh) gets
// the stencils too: the copy the painter published on the GUI thread, as
// the user last left them.
TEST_F(ProjectStencils, ARunOnAnotherThreadGetsThePublishedCopyList) {
  const auto fromAnotherThread = [] {
    struct SSeen {
      int count = -1;
      float destX0 = 0.0f, srcX0 = 0.0f, radius1 = 0.0f;
    } seen;
    std::thread run([&seen] {
      const PP_StencilCopies copies = PP_RunHost()->stencilCopies();
      seen.count = copies.count;
      if (copies.count > 1) {
        seen.destX0 = copies.destX[0];
        seen.srcX0 = copies.srcX[0];
        seen.radius1 = copies.radius[1];
      }
    });
    run.join();
    return seen;
  };
  load({{"StencilAmount", 2},
        {"Stencil0/dstx", 0.25},
        {"Stencil0/srcx", 0.75},
        {"Stencil1/radius", 0.04}});
  const auto loaded = fromAnotherThread();
  EXPECT_EQ(loaded.count, 2);
  EXPECT_FLOAT_EQ(loaded.destX0, 0.25f);
  EXPECT_FLOAT_EQ(loaded.srcX0, 0.75f);
  EXPECT_FLOAT_EQ(loaded.radius1, 0.04f);
  // A stencil added on the GUI thread reaches the next run there too.
  painter()->SetStencil(painter()->GetStencilCount(), SStencil());
  EXPECT_EQ(fromAnotherThread().count, 3);
  painter()->Clear();
  EXPECT_EQ(fromAnotherThread().count, 0);
}

}  // namespace
