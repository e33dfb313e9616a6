#pragma once
// The engine settings the deghosting tests start from and leave behind:
// luminance weights 1:2:1, local detection with method 0, the preview at the
// picture's size, no panorama, the circle brush, no log.

#include "engine/core/settings.h"
#include "engine/merge/hdr_weights.h"
#include "tests/engine/merge/merge_test_support.h"

class DeGhostFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    MP_UI_SetDeGhostLocal(1);
    MP_UI_SetDeGhostLocalMethod(0);
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetPaintPanoramaMode(0);
    MP_UI_SetBrushType(0);
    MP_UI_SetLogOutput(0);
  }
  void TearDown() override {
    MP_UI_SetDeGhostLocal(1);
    MP_UI_SetDeGhostLocalMethod(0);
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetBrushType(0);
    MP_MergeSimulateOutOfMemory(0);
    EngineFixture::TearDown();
  }
};
