#pragma once
// A main window with the real exposure panel and a series of its own:
// either the project fixture's plain series or a small series rendered from
// the synthetic scene, with one exposure blurred and one darkened.

#include <QtCore/QStringList>

#include "gui/panels/exposure_panel.h"
#include "tests/gui/mainwindow/project_fixture.h"

class CExposure;

namespace ExposurePanelTest {

class PanelFixture : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  HDRExposureDockWidget *panel() const { return window->m_pExposureSeriesDock; }
  // `count` exposures of width x height (at most 7 from the scene), the
  // master in the middle, merged, shown in the panel. blurred / darkened
  // name the exposure that is box-blurred (radius 2) / scaled to 1/100 of
  // its brightness; -1 for none.
  CExposureSeries *SceneSeries(int count, int width, int height, int blurred = -1, int darkened = -1);
  // A plain series of `count` exposures (more than the scene gives), shown.
  CExposureSeries *PlainSeries(int count, int width = 64, int height = 48);
  // Event codes recorded since SetUp.
  QStringList codes;
};

// Box blur of an RGB48 picture in place (radius r, edges clamped).
void BoxBlur(unsigned short *image, int width, int height, int r);

}  // namespace ExposurePanelTest
