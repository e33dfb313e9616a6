/*
 * Checks the painted effect stack, which applies masked effects to a 16-bit RGB picture. A test
 * fills an EffectScene with pictures and masks, runs MP_UI_CalcSPEffects on its parameter record
 * and compares the destination with the source, another run or a computed value. The flags select
 * groups of steps: 0 just copies, 1 is enough for standard effects, 8 for textures, and 15 covers
 * both. Scene destinations start filled with 7, so a remaining 7 marks a pixel no run has written.
 * Armed allocation failures, texture slots and log output outlive a scene, so the fixture resets
 * them after each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/effect_stack.h"
#include "engine/selectivepainter/local_effects.h"
#include "engine/selectivepainter/overlay_masks.h"
#include "engine/selectivepainter/relief_maps.h"
#include "tests/engine/selectivepainter/effect_scene.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using Plane = std::vector<unsigned short>;

class EffectStack : public EngineFixture {
 protected:
  // Runs even when a fatal assertion ends the test early, so an armed failure cannot leak into the
  // next test. -1 disarms a failure counter.
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    MP_UI_SetLogOutput(1);
    for (int slot : {9, 10}) MP_UI_ReleaseTexture(slot);
    EngineFixture::TearDown();
  }

  // Fills a square RGB texture with blocks 3 pixels wide and 4 high that alternate between (40,
  // 50, 60) and (190, 200, 210). The steps between blocks give the texture some structure, and the
  // largest value, 210, still fits a byte.
  static void GreyTexture(int slot, int size) {
    MP_UI_AllocTexture(slot, size, size, 3, 1);
    auto *t = static_cast<unsigned char *>(MP_UI_GetTextureData(slot));
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        for (int c = 0; c < 3; ++c)
          t[(static_cast<size_t>(y) * size + x) * 3 + c] = static_cast<unsigned char>(((x / 3 + y / 4) % 2) * 150 + 40 + c * 10);
  }

  // slot is the texture layer in the parameter record, while index is the engine texture slot that
  // the layer reads. The two are independent: Texture(s, 2, 9) makes layer 2 use texture slot 9.
  static void Texture(EffectScene &s, int slot, int index, unsigned short mask = 65535) {
    SSePa_EffectParams &p = s.params;
    p.TextureMask[slot] = s.Mask(mask);
    p.TextureActive[slot] = 1;
    p.TextureStrength[slot] = 0.9f;
    p.TextureIndex[slot] = index;
    p.TextureQuality[slot] = 1;
    p.TextureScale[slot] = 2.0f;
    p.TextureLuminance[slot] = 1.0f;
    p.TextureContrast[slot] = 0.2f;
    p.TextureGammaR[slot] = p.TextureGammaG[slot] = p.TextureGammaB[slot] = 0.5f;
    p.TextureColorSource[slot] = 0.3f;
    p.TextureSpecularity[slot] = 20.0f;
    p.TextureImageStructure[slot] = 0.4f;
    p.TextureDistortH[slot] = 0.2f;
    p.TexturePerspectiveV[slot] = 0.3f;
  }

  // Every group active: standard effects, colour filters, a composite, a
  // texture, on a mask with soft structure.
  static void Everything(EffectScene &s, Plane &composite) {
    for (int e = 0; e < SSePa_EffectParams::kStandardSlots; ++e) {
      // The effect blend brings back the reference where its mask is low, which would hide the
      // work of the other steps.
      if (e == MP_SP_EFFECTBLEND) continue;
      // The mask value 0 is a placeholder that the loop below overwrites. Odd effect numbers ask
      // for the smart variant, so both kinds take part.
      s.Standard(e, 0, 0.4f, e % 2);
      unsigned short *m = s.params.StandardMask[e];
      // Gives each effect a different mask that wraps through the 16-bit range. For effect 0,
      // pixel 67 gets 65459 and pixel 68 wraps to 900.
      for (int i = 0; i < s.mw * s.mh; ++i) m[i] = static_cast<unsigned short>((i * 977 + e * 4111) % 65536);
    }
    s.params.ColorFilterMask[3] = s.Mask(40000);
    s.params.ColorFilterActive[3] = 1;
    s.params.ColorFilterStrength[3] = 0.7f;
    composite.assign(EffectScene::Size(s.mw, s.mh) * 3, 0);
    EffectScene::Ramp(composite, s.mw, s.mh, 9);
    s.params.CompositeMask[1] = s.Mask(30000);
    // The record holds a bare pointer into composite, so the caller has to keep that vector alive
    // until the run is over.
    s.params.CompositeImage[1] = composite.data();
    s.params.CompositeActive[1] = 1;
    s.params.CompositeStrength[1] = 0.8f;
    s.params.CompositeZoom[1] = 1.1f;
    s.params.CompositeLuminance[1] = 1.2f;
    s.params.CompositeContrast[1] = 0.7f;
    s.params.CompositeSaturation[1] = 0.6f;
    s.params.CompositeTemperature[1] = 0.6f;
    s.params.CompositeAspect[1] = 1.0f;
    GreyTexture(9, 40);
    Texture(s, 2, 9, 50000);
  }
};

TEST_F(EffectStack, RefusesMissingRecordAndImages) {
  EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 15), MP_ZEROPOINTER);
  // A freshly constructed record has no images set, so it is refused like a missing one.
  SSePa_EffectParams reset;
  EXPECT_EQ(MP_UI_CalcSPEffects(&reset, 15), MP_ZEROPOINTER);
  EffectScene s(4, 4, 4, 4);
  // Clears one image pointer at a time and puts it back, so each refusal can come from that
  // pointer alone.
  for (unsigned short **image : {&s.params.Reference, &s.params.Source, &s.params.Destination}) {
    unsigned short *kept = *image;
    *image = nullptr;
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, 15), MP_ZEROPOINTER);
    *image = kept;
  }
  // The refused calls must return before writing anything, not even the plain copy of the source.
  for (unsigned short v : s.destination) EXPECT_EQ(v, 7);
}

TEST_F(EffectStack, FlagsZeroOnlyCopiesTheRegionAndTheRestKeepsItsResult) {
  EffectScene s(40, 30, 20, 15);
  EffectScene::Ramp(s.source, 40, 30);
  s.Standard(MP_SP_DARKEN, 65535);
  s.params.BrushX = 0;  // at the left border: columns 0 .. trunc(r / mask width x width)
  s.params.BrushY = 7;
  s.params.BrushScale = 4.0f / 707.0f;  // r = 4 mask pixels
  // The darkening is painted at full weight, but flags 0 runs no step, so the square receives the
  // plain source.
  EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, 0), MP_SUCCESS);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      // In x the 4 mask columns become trunc(4 / 20 x 40) = 8 image columns. In y the mask rows 7
      // - 4 = 3 up to 11 double to 6 up to 22.
      const bool inside = x < 8 && y >= 6 && y < 22;  // mask [0, 4) x [3, 11) on a 2x image
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(s.Pixel(s.destination, x, y)[c], inside ? s.Pixel(s.source, x, y)[c] : 7) << x << "," << y;
    }
  // Brush x -1 with any brush y: the whole image.
  s.params.BrushX = -1;
  s.params.BrushY = 12;
  EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, 0), MP_SUCCESS);
  EXPECT_EQ(s.destination, s.source);
}

TEST_F(EffectStack, EmptyMasksLeaveThePictureBitExactAndFullMasksEqualTheGlobalEffect) {
  for (int effect = 0; effect < SSePa_EffectParams::kStandardSlots; ++effect) {
    if (effect == MP_SP_EFFECTBLEND) continue;  // an empty mask brings back the reference
    SCOPED_TRACE(MP_SPStandardEffectName(effect));
    EffectScene zero(30, 20, 30, 20);
    EffectScene::Ramp(zero.source, 30, 20);
    EffectScene::Ramp(zero.reference, 30, 20, 3);
    // Full strength and the smart variant are requested on purpose: the empty mask alone has to
    // keep the picture exact, without any rounding loss.
    zero.Standard(effect, 0, 1.0f, 1);
    EXPECT_EQ(MP_UI_CalcSPEffects(&zero.params, 15), MP_SUCCESS);
    EXPECT_EQ(zero.destination, zero.source);

    // A full mask at a quarter of the image size gives the same result as a
    // full mask at the image size.
    EffectScene small(30, 20, 15, 10), full(30, 20, 30, 20);
    for (EffectScene *s : {&small, &full}) {
      EffectScene::Ramp(s->source, 30, 20);
      EffectScene::Ramp(s->reference, 30, 20, 3);
      s->Standard(effect, 65535, 0.7f, 0);
    }
    ASSERT_EQ(MP_UI_CalcSPEffects(&small.params, 1), MP_SUCCESS);
    ASSERT_EQ(MP_UI_CalcSPEffects(&full.params, 1), MP_SUCCESS);
    EXPECT_EQ(small.destination, full.destination);
  }
}

TEST_F(EffectStack, SmallerMasksAreReadThroughTheColumnAndRowMaps) {
  // Each mask pixel covers a 3 x 3 block of the image. The single painted one, column 2 of row 1,
  // therefore covers x 6..8 and y 3..5.
  EffectScene s(9, 6, 3, 2);
  // On a flat picture only the mask can cause a difference. Contrast up at full weight doubles the
  // distance from 32767: 32767 + 2 x 7233 = 47233, and rounding down in the weighting leaves the
  // 47232 expected below.
  for (auto &v : s.source) v = 40000;
  s.Standard(MP_SP_CONTRAST_UP, 0);
  // Mask column x covers image columns 3x .. 3x+2, mask row y image rows 3y .. 3y+2.
  s.params.StandardMask[MP_SP_CONTRAST_UP][1 * 3 + 2] = 65535;
  ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, 1), MP_SUCCESS);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x)
      EXPECT_EQ(s.Pixel(s.destination, x, y)[0], (x >= 6 && y >= 3) ? 47232 : 40000) << x << "," << y;
}

TEST_F(EffectStack, StepsRunInTheirFixedOrder) {
  // The blur runs in the first stage on the source, the darkening in the
  // last: the result is darken(blur(source)), not blur(darken(source)).
  const int w = 40, h = 30;
  // both runs the two effects in one call. blurOnly feeds darkenAfter and darkenOnly feeds
  // blurAfter, which gives the two possible orders as separate runs.
  EffectScene both(w, h, w, h), blurOnly(w, h, w, h), darkenAfter(w, h, w, h), darkenOnly(w, h, w, h),
      blurAfter(w, h, w, h);
  for (EffectScene *s : {&both, &blurOnly, &darkenOnly}) EffectScene::Ramp(s->source, w, h);
  both.Standard(MP_SP_BLUR, 65535);
  both.Standard(MP_SP_DARKEN, 65535, 0.6f);
  blurOnly.Standard(MP_SP_BLUR, 65535);
  darkenOnly.Standard(MP_SP_DARKEN, 65535, 0.6f);
  ASSERT_EQ(MP_UI_CalcSPEffects(&both.params, 1), MP_SUCCESS);
  ASSERT_EQ(MP_UI_CalcSPEffects(&blurOnly.params, 1), MP_SUCCESS);
  ASSERT_EQ(MP_UI_CalcSPEffects(&darkenOnly.params, 1), MP_SUCCESS);
  darkenAfter.source = blurOnly.destination;
  // Bind follows the vector assignment because the record points into the scene's vectors, and an
  // assignment may move their storage.
  darkenAfter.Bind();
  darkenAfter.Standard(MP_SP_DARKEN, 65535, 0.6f);
  ASSERT_EQ(MP_UI_CalcSPEffects(&darkenAfter.params, 1), MP_SUCCESS);
  blurAfter.source = darkenOnly.destination;
  blurAfter.Bind();
  blurAfter.Standard(MP_SP_BLUR, 65535);
  ASSERT_EQ(MP_UI_CalcSPEffects(&blurAfter.params, 1), MP_SUCCESS);
  EXPECT_EQ(both.destination, darkenAfter.destination);
  // Without this check the test would also pass if the two effects gave the same result in either
  // order, and would then prove nothing about the order.
  EXPECT_NE(both.destination, blurAfter.destination);
}

TEST_F(EffectStack, SkippedSlotsAndLoadedValues) {
  const int w = 16, h = 12;
  EffectScene s(w, h, w, h);
  EffectScene::Ramp(s.source, w, h);
  s.Standard(MP_SP_DARKEN, 65535);
  struct Case {
    const char *what;
    int active;
    float strength;
  };
  // These slots count as switched off, not as failed: the run reports success and copies the
  // source. Only an active flag of exactly 1 switches a slot on, so 2 does not.
  for (const Case &c : {Case{"active flag 2", 2, 1.0f}, Case{"strength 0", 1, 0.0f},
                        Case{"strength not a number", 1, std::numeric_limits<float>::quiet_NaN()}}) {
    SCOPED_TRACE(c.what);
    s.params.StandardActive[MP_SP_DARKEN] = c.active;
    s.params.StandardStrength[MP_SP_DARKEN] = c.strength;
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, 15), MP_SUCCESS);
    EXPECT_EQ(s.destination, s.source);
  }
  // Masks without a size cannot be read: the painted steps are reported.
  s.params.StandardActive[MP_SP_DARKEN] = 1;
  // The last case above left the strength at not-a-number. It has to be valid again so that the
  // missing mask width is the only reason for the skip.
  s.params.StandardStrength[MP_SP_DARKEN] = 1.0f;
  s.params.MaskWidth = 0;
  EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, 15), MP_SP_STEPSKIPPED);
  // The copy of the source does not depend on the masks, so the destination is still complete.
  EXPECT_EQ(s.destination, s.source);
  s.params.MaskWidth = w;
  // A strength above 1 (a damaged file) counts as 1.
  s.params.StandardActive[MP_SP_DARKEN] = 1;
  s.params.StandardStrength[MP_SP_DARKEN] = 1.0f;
  ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, 15), MP_SUCCESS);
  // A copy is needed because the next run writes into the same destination. Each run starts again
  // from the source, so the darkening does not add up.
  const Plane atOne = s.destination;
  s.params.StandardStrength[MP_SP_DARKEN] = 1e9f;
  ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, 15), MP_SUCCESS);
  EXPECT_EQ(s.destination, atOne);

  // A texture quality outside 0..4 counts as 0.
  EffectScene q0(w, h, w, h), q9(w, h, w, h);
  GreyTexture(9, 20);
  for (EffectScene *t : {&q0, &q9}) {
    EffectScene::Ramp(t->source, w, h);
    Texture(*t, 0, 9);
  }
  q0.params.TextureQuality[0] = 0;
  q9.params.TextureQuality[0] = 9;
  ASSERT_EQ(MP_UI_CalcSPEffects(&q0.params, 8), MP_SUCCESS);
  ASSERT_EQ(MP_UI_CalcSPEffects(&q9.params, 8), MP_SUCCESS);
  EXPECT_EQ(q0.destination, q9.destination);
  // Two skipped textures would also compare equal, so this makes sure that the texture really ran.
  EXPECT_NE(q0.destination, q0.source);
}

TEST_F(EffectStack, TextureThatCannotRunIsReportedAndTheOtherStepsStillRun) {
  const int w = 20, h = 16;
  // The expected picture for every case below: the contrast step alone, with no texture layer.
  EffectScene reference(w, h, w, h);
  EffectScene::Ramp(reference.source, w, h);
  reference.Standard(MP_SP_CONTRAST_UP, 65535, 0.5f);
  ASSERT_EQ(MP_UI_CalcSPEffects(&reference.params, 15), MP_SUCCESS);
  EXPECT_STREQ(MP_SPSkippedSteps(), "");

  GreyTexture(9, 16);
  struct Case {
    const char *what;
    int index;
    // Number of allocations that still succeed before one fails. With 3, the column map, row map
    // and work plane are granted and the fourth request fails.
    int frameworkSuccesses;  // -1: no failure
    // Counts the same way for scratch buffers: 0 makes the first request fail, here the one for
    // the UV map.
    int scratchSuccesses;
    const char *reported;
  };
  const Case cases[] = {
      {"no texture chosen", -1, -1, -1, "Texturemask: 4 - Index:-1 - no texture"},
      {"index past the slots", 1280, -1, -1, "Texturemask: 4 - Index:1280 - no texture"},
      {"empty slot", 10, -1, -1, "Texturemask: 4 - Index:10 - the texture slot is empty"},
      {"no UV map memory", 9, -1, 0, "Texturemask: 4 - Index:9 - no memory for the UV map"},
      // maps and the work plane succeed, the perspective profiles fail
      {"no profile memory", 9, 3, -1, "Texturemask: 4 - Index:9 - no memory for the perspective profiles"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EffectScene s(w, h, w, h);
    EffectScene::Ramp(s.source, w, h);
    s.Standard(MP_SP_CONTRAST_UP, 65535, 0.5f);
    Texture(s, 4, c.index);
    // Cleared before arming, so that a scratch buffer kept from an earlier case cannot stand in
    // for the allocation that has to fail.
    MP_ClearBuffer();
    MP_ArmFrameworkAllocFailure(c.frameworkSuccesses);
    MP_ArmScratchBufferFailure(c.scratchSuccesses);
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, 15), MP_SP_STEPSKIPPED);
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    // The exact comparison also shows that each run starts a new report, since the text of the
    // previous case must be gone. The std::string makes it compare text instead of pointers.
    EXPECT_EQ(std::string(MP_SPSkippedSteps()), c.reported);
    EXPECT_EQ(s.destination, reference.destination);  // the contrast still ran, the texture did not
  }
}

TEST_F(EffectStack, DetailPlaneWithoutMemoryIsReported) {
  // A brush square blurs its plane in a rectangle of its own, which cannot
  // be had here.
  EffectScene s(60, 40, 60, 40);
  EffectScene::Ramp(s.source, 60, 40);
  s.Standard(MP_SP_DETAILS_UP, 65535);
  s.Standard(MP_SP_DARKEN, 65535, 0.5f);
  s.params.BrushX = 30;
  s.params.BrushY = 20;
  // A radius of 8 mask pixels. Mask and image have the same size, so the square is x 22..37 and y
  // 12..27, with the pixel checked below at its centre.
  s.params.BrushScale = 8.0f / 707.0f;
  MP_ArmFrameworkAllocFailure(3);  // column map, row map and work plane only
  EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, 1), MP_SP_STEPSKIPPED);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(std::string(MP_SPSkippedSteps()), "MP_CalcSPEffects_Details - no memory for its plane");
  EXPECT_LT(s.Pixel(s.destination, 30, 20)[0], s.Pixel(s.source, 30, 20)[0]);  // the darkening still ran
}

// Unlike a step that cannot run, a missing map or work plane stops the whole call: it returns
// MP_OUTOFMEMORY and does not even copy the source.
TEST_F(EffectStack, WorkBufferFailureChangesNothing) {
  EffectScene s(20, 16, 20, 16);
  EffectScene::Ramp(s.source, 20, 16);
  s.Standard(MP_SP_SHARPEN, 65535);
  // The value is the number of allocations granted, so 0 fails the column map, 1 the row map and 2
  // the work plane.
  for (int successes : {0, 1, 2}) {  // column map, row map, work plane
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.params, 15), MP_OUTOFMEMORY);
    for (unsigned short v : s.destination) ASSERT_EQ(v, 7);
  }
}

TEST_F(EffectStack, InPlaceRunEqualsSeparateBuffersAndBrushSquaresEqualTheWholeRun) {
  const int w = 64, h = 48;
  Plane composite;
  EffectScene separate(w, h, 32, 24), inPlace(w, h, 32, 24);
  for (EffectScene *s : {&separate, &inPlace}) {
    EffectScene::Ramp(s->source, w, h);
    EffectScene::Ramp(s->reference, w, h, 4);
    Everything(*s, composite);
  }
  inPlace.destination = inPlace.source;
  inPlace.Bind();
  // Makes both pointers name one buffer, which already holds the picture. Bind has to come first,
  // because it sets the Destination pointer copied here.
  inPlace.params.Source = inPlace.params.Destination;
  ASSERT_EQ(MP_UI_CalcSPEffects(&separate.params, 15), MP_SUCCESS);
  ASSERT_EQ(MP_UI_CalcSPEffects(&inPlace.params, 15), MP_SUCCESS);
  EXPECT_EQ(separate.destination, inPlace.destination);
  // Guards against both runs agreeing merely because no effect was applied.
  EXPECT_NE(separate.destination, separate.source);

  // A brush square away from the borders recomputes the same square as the
  // whole run and leaves everything else as it was. Effects that read
  // neighbours (sharpen, detail, skin smoothing, texture relief) see the
  // previous result just outside the square, so they agree with the whole
  // run only farther inside; the per-pixel effects agree everywhere in it.
  const int W = 128, H = 96;
  for (bool neighbours : {false, true}) {
    SCOPED_TRACE(neighbours ? "all effects" : "per-pixel effects");
    EffectScene whole(W, H, 64, 48), brush(W, H, 64, 48);
    for (EffectScene *s : {&whole, &brush}) {
      EffectScene::Ramp(s->source, W, H);
      EffectScene::Ramp(s->reference, W, H, 4);
      Everything(*s, composite);
      if (!neighbours) {
        // The blur stays active even in the per-pixel round: it reads the source, which is
        // complete outside the square as well.
        for (int e : {MP_SP_SHARPEN, MP_SP_DETAILS_UP, MP_SP_DETAILS_DOWN, MP_SP_BEAUTY})
          s->params.StandardActive[e] = 0;
        s->params.TextureActive[2] = 0;
      }
    }
    brush.params.BrushX = 32;
    brush.params.BrushY = 24;
    brush.params.BrushScale = 12.0f / 707.0f;  // mask [20, 44) x [12, 36): image [40, 88) x [24, 72)
    ASSERT_EQ(MP_UI_CalcSPEffects(&whole.params, 15), MP_SUCCESS);
    ASSERT_EQ(MP_UI_CalcSPEffects(&brush.params, 15), MP_SUCCESS);
    // With neighbour-reading effects only x 54..73 and y 38..57 are compared, the middle 20 x 20
    // pixels of the 48 x 48 square.
    const int inset = neighbours ? 14 : 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool inside = x >= 40 && x < 88 && y >= 24 && y < 72;
        const bool deep = x >= 40 + inset && x < 88 - inset && y >= 24 + inset && y < 72 - inset;
        // Pixels in the outer ring of the square may differ from the whole run, so they are not
        // compared. Pixels outside the square are still checked and must hold 7.
        if (inside && !deep) continue;
        for (int c = 0; c < 3; ++c)
          ASSERT_EQ(brush.Pixel(brush.destination, x, y)[c], inside ? whole.Pixel(whole.destination, x, y)[c] : 7)
              << x << "," << y;
      }
  }
}

TEST_F(EffectStack, TimingLinesOnlyWhileLoggingIsOn) {
  EffectScene s(16, 12, 16, 12);
  EffectScene::Ramp(s.source, 16, 12);
  s.Standard(MP_SP_BLUR, 65535);
  s.Standard(MP_SP_DARKEN, 65535);
  MP_UI_SetLogOutput(1);
  testing::internal::CaptureStdout();
  ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, 15), MP_SUCCESS);
  const std::string on = testing::internal::GetCapturedStdout();
  EXPECT_NE(on.find(" ms - MP_CalcSPEffects_Blur \r\n"), std::string::npos);
  EXPECT_NE(on.find(" ms - MP_CalcSPEffects_Expose_Neg \r\n"), std::string::npos);
  // The full-run line counts the steps that ran, here the blur and the darkening.
  EXPECT_NE(on.find(" ms - MP_UI_CalcSPEffects Full (Active: 2) \r\n"), std::string::npos);
  MP_UI_SetLogOutput(0);
  testing::internal::CaptureStdout();
  ASSERT_EQ(MP_UI_CalcSPEffects(&s.params, 15), MP_SUCCESS);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(EffectStack, TextureSlotsShareOneReliefBuiltOnlyWhenATextureRuns) {
  // Counts how often a text occurs in the log, moving on by one character after each hit.
  const auto count = [](const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  GreyTexture(9, 16);
  MP_UI_SetLogOutput(1);
  struct Case {
    std::vector<int> indices;
    // Expected number of luminance maps, and also of gradients, built in one run.
    int reliefs;
    int textures;
  };
  // Two valid textures share one relief but each builds its own lighting table. A lone unusable
  // index builds no relief at all, and an unusable first layer does not keep the second from
  // running.
  for (const Case &c : {Case{{9, 9}, 1, 2}, Case{{-1}, 0, 0}, Case{{1280, 9}, 1, 1}}) {
    SCOPED_TRACE(c.indices.size());
    EffectScene s(24, 16, 24, 16);
    EffectScene::Ramp(s.source, 24, 16);
    // Uses layers 0 and 3, so the layers in use need not be adjacent.
    for (size_t i = 0; i < c.indices.size(); ++i) Texture(s, static_cast<int>(i) * 3, c.indices[i]);
    testing::internal::CaptureStdout();
    // The result is not checked, because the cases with an unusable index report a skipped step.
    MP_UI_CalcSPEffects(&s.params, 15);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(count(out, "ms - MP_CalcSPLuminanceMap"), c.reliefs) << out;
    EXPECT_EQ(count(out, "ms - MP_CalcGradientFromLuminanceMap"), c.reliefs);
    EXPECT_EQ(count(out, "ms - Phongtable"), c.textures);
    EXPECT_EQ(count(out, "ms - Texturemask: "), c.textures);
  }
}

TEST_F(EffectStack, EveryEntryWaitsForTheEngineRunLock) {
  const int w = 16, h = 12;
  EffectScene s(w, h, w, h);
  EffectScene::Ramp(s.source, w, h);
  // The entries called directly work on the destination in place, so it has to start with a real
  // picture.
  s.destination = s.source;
  s.Bind();
  s.Standard(MP_SP_DARKEN, 65535);
  s.params.ColorFilterMask[0] = s.Mask(65535);
  s.params.ColorFilterStrength[0] = 1.0f;
  Plane composite(EffectScene::Size(w, h) * 3, 30000);
  s.params.CompositeMask[0] = s.Mask(65535);
  s.params.CompositeImage[0] = composite.data();
  s.params.CompositeStrength[0] = 1.0f;
  GreyTexture(9, 8);
  Texture(s, 0, 9);
  Plane plane(EffectScene::Size(w, h) * 3, 0);
  // Identity maps: the mask has the size of the image, so each column and row maps to itself.
  std::vector<int> columns(w), rows(h);
  for (int i = 0; i < w; ++i) columns[i] = i;
  for (int i = 0; i < h; ++i) rows[i] = i;
  const unsigned char uv[8 * 8 * 3] = {};
  SSePa_EffectParams *p = &s.params;
  // The lambdas capture the locals above by reference and run on another thread, so those locals
  // must live until that thread is joined.
  const std::vector<std::pair<const char *, std::function<void()>>> entries = {
      {"stack", [&] { MP_UI_CalcSPEffects(p, 15); }},
      {"standard", [&] { MP_CalcSPStandardEffect(p, MP_SP_DARKEN, 0, 0, w, h, columns.data(), rows.data(), nullptr, 0); }},
      {"colour filter", [&] { MP_CalcSPEffects_ColorFilter(p, 0, 0, 0, w, h, columns.data(), rows.data(), 0.0f, 0.45f); }},
      {"luminance", [&] { MP_CalcSPLuminanceMap(p, plane.data(), 0, 0, w, h, 0); }},
      {"gradient", [&] { MP_CalcGradientFromLuminanceMap(p, plane.data(), 0, 0, w, h, 0, 1.0f); }},
      {"lighting", [&] { MP_CalcSPPhongTable(p, 0); }},
      {"uv map", [&] { MP_CalcSPUVMap(p, 0); }},
      {"composite table", [&] { MP_CalcSPCompositeTable(p, 0); }},
      {"composite", [&] { MP_CalcSPCompositeMask(p, 0, 0, 0, w, h, columns.data(), rows.data()); }},
      {"texture", [&] { MP_CalcSPTextureMask(p, 0, 0, 0, w, h, w, h, columns.data(), rows.data(), plane.data(), uv); }},
  };
  for (const auto &[name, entry] : entries) {
    SCOPED_TRACE(name);
    // locked reports that the holder owns the run lock, and release tells it to let go. Both are
    // made anew for each entry because a promise can be fulfilled only once.
    std::promise<void> locked, release;
    std::thread holder([&] {
      MP_EngineRunLock lock;
      locked.set_value();
      release.get_future().wait();
    });
    // The caller may start only after the holder has the lock; otherwise the entry could take it
    // first and finish.
    locked.get_future().wait();
    std::atomic<bool> done{false};
    std::thread caller([&] {
      entry();
      done = true;
    });
    // Gives an entry that takes no lock time to finish and set done. An entry that waits cannot
    // set it before the release, however long this sleep lasts.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Not a fatal assertion: leaving the loop body here would destroy two threads that are still
    // joinable, which terminates the program.
    EXPECT_FALSE(done.load());  // still waiting for the run to end
    // Has to come before the joins, since the holder waits for it and the caller waits for the
    // holder's lock.
    release.set_value();
    holder.join();
    caller.join();
    EXPECT_TRUE(done.load());
  }
}

}  // namespace
