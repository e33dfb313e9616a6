/*
 * Tests the two containers that own the painter's buffers: one for masks with their type records,
 * overlays and undo history, one for the composite pictures. Creating a container gives its
 * buffers one common size, and later size changes, crops and rotations have to move them all
 * together and keep what is marked as occupied. Mask storage is zeroed when first accessed, so
 * several checks depend on what is asked before the first call to Pixels(). Look-ups outside the
 * valid range return a shared scratch object instead of failing.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include <set>
#include <string>
#include <vector>

#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter_exceptions.h"
#include "tests/support/resident_memory.h"

namespace {

using D = CSePa_MaskDescription;
using Policy = Helper::CGrowingBufferBase;

// Runs f and returns what it printed. GoogleTest allows one stdout capture at a time, so calls
// must not be nested.
template <typename F>
std::string StdoutOf(F &&f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

// Pixel (x, y) of a painted mask holds y * 100 + x + 1 (below 65536 for the
// sizes used here).
void Paint(TSePa_MaskBuffer &mask) {
  const QSize s = mask.Size();
  quint16 *p = mask.Pixels();
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) p[y * s.width() + x] = static_cast<quint16>((y * 100 + x + 1) & 0xFFFF);
  // Crops and size changes keep the content of occupied masks, so painting without this flag would
  // be lost there.
  mask.Param().bOccupied = true;
}

quint16 At(TSePa_MaskBuffer &mask, int x, int y) { return mask.Pixels()[y * mask.Size().width() + x]; }

// Pixels() triggers the zeroing that is due on first use, so calling this also makes the mask take
// up real memory.
bool AllZero(TSePa_MaskBuffer &mask) {
  const quint16 *p = mask.Pixels();
  return std::all_of(p, p + mask.ElementCount(), [](quint16 v) { return v == 0; });
}

// Leaves bOccupied alone, unlike Paint. Tests rely on this to get masks that hold values but count
// as unpainted.
void SetAll(TSePa_MaskBuffer &mask, quint16 value) { std::fill_n(mask.Pixels(), mask.ElementCount(), value); }

TEST(SePaMaskContainer, HoldsASlotAndRecordForEveryMaskAndAllocatesTheEnabledOnes) {
  CSePa_MaskContainer masks;
  // Sets of addresses: their sizes tell how many distinct objects the look-ups return.
  std::set<const TSePa_MaskBuffer *> buffers;
  std::set<const SSePa_MaskTypeParam *> records;
  for (int type = 0; type < D::TypeCount; ++type)
    for (int slot = 0; slot < D::sNumSubTypes(type); ++slot) {
      const D d(type, D::sSubTypeAt(type, slot));
      if (!d.IsValid()) continue;
      buffers.insert(&masks.GetMaskBuffer(d));
      records.insert(&masks.GetTypeParam(d));
    }
  // Before creation every look-up gives the one scratch mask.
  EXPECT_EQ(buffers.size(), 1u);

  const std::string log = StdoutOf([&] { masks.tCreateMasks(QSize(800, 600)); });
  // The history has five buffers of 800 x 600 two-byte values: 5 * 960000 = 4800000 bytes, or 4.6
  // MB at 1048576 bytes each.
  EXPECT_NE(log.find("CSePa_MaskContainer::tCreateMasks() -> Memory needed for UNDO/REDO: 4.6 MB."), std::string::npos);
  buffers.clear();
  records.clear();
  int allocated = 0;
  for (int type = 0; type < D::TypeCount; ++type)
    for (int slot = 0; slot < D::sNumSubTypes(type); ++slot) {
      const D d(type, D::sSubTypeAt(type, slot));
      TSePa_MaskBuffer &mask = masks.GetMaskBuffer(d);
      if (!d.IsValid()) continue;
      buffers.insert(&mask);
      records.insert(&masks.GetTypeParam(d));
      EXPECT_EQ(mask.Param().key.iDataId, 13 + type);
      // The key holds the position within the type, not the sub-type number, so composite 100 has
      // index 0.
      EXPECT_EQ(mask.Param().key.iIdx, slot);
      EXPECT_EQ(masks.GetTypeParam(d).key.iDataId, 1 + type);
      // Only enabled masks get storage, zeroed on first use.
      EXPECT_EQ(mask.HoldsData(), D::sIsEnabled(type, d.m_iSubType));
      if (!mask.HoldsData()) continue;
      ++allocated;
      EXPECT_EQ(mask.ClearPolicy(), Policy::eCP_ON_FIRST_USE);
      // Must be asked before anything calls Pixels(), which would carry out the pending clear.
      EXPECT_FALSE(mask.IsCleared());
    }
  // Standard 5, 7 and 14 are valid slots without storage.
  EXPECT_EQ(buffers.size(), 49u);
  EXPECT_EQ(records.size(), 49u);
  EXPECT_EQ(allocated, 46);
  // Invalid descriptions hand out the emptied scratch objects.
  TSePa_MaskBuffer &scratch = masks.GetMaskBuffer(D(0, 15));
  EXPECT_FALSE(scratch.HoldsData());
  EXPECT_EQ(scratch.Param().key.iDataId, 0);
  // One scratch mask serves all invalid descriptions, so a caller must not keep it as if it
  // belonged to the mask asked for.
  EXPECT_EQ(&masks.GetMaskBuffer(D(3, 0)), &scratch);
  EXPECT_EQ(masks.GetTypeParam(D(5, 0)).key.iDataId, 0);
  EXPECT_EQ(&masks.GetOccupiedParam(D(1, 101)), &masks.GetMaskBuffer(D(1, 101)).Param());

  // The size is checked before anything is released: after the exception the container still has
  // its old one.
  EXPECT_THROW(masks.tCreateMasks(QSize(0, 600)), Helper::CExceptionInvalidParameter);
  EXPECT_EQ(masks.Size(), QSize(800, 600));
}

TEST(SePaMaskContainer, CreatingAgainKeepsPaintedMasks) {
  CSePa_MaskContainer masks;
  masks.tCreateMasks(QSize(600, 400));
  masks.InitOverlays();
  const D painted(0, 6), unpainted(2, 203);
  Paint(masks.GetMaskBuffer(painted));
  masks.GetMaskBuffer(unpainted).Pixels()[0] = 9;  // touched, not occupied
  masks.OnSelectMask(painted);
  masks.StoreUndo(true);

  // The same size keeps everything, the history included.
  masks.tCreateMasks(QSize(600, 400));
  // Paint put 3 * 100 + 17 + 1 = 318 at (17, 3).
  EXPECT_EQ(At(masks.GetMaskBuffer(painted), 17, 3), 318);
  EXPECT_EQ(masks.UndoCount(), 1);

  // Another size (the preview switch): the painted mask is still there,
  // scaled; the rest starts empty.
  masks.tCreateMasks(QSize(1200, 800));
  TSePa_MaskBuffer &mask = masks.GetMaskBuffer(painted);
  EXPECT_EQ(mask.Size(), QSize(1200, 800));
  EXPECT_TRUE(mask.IsOccupied());
  // Doubling the size puts source pixel (250, 150), with value 15251, around (501, 301).
  // Interpolation shifts it a little. The tolerance of 60 is less than the 100 between two source
  // rows, so a shift by a whole row would fail.
  EXPECT_NEAR(At(mask, 2 * 250 + 1, 2 * 150 + 1), 150 * 100 + 250 + 1, 60);
  EXPECT_FALSE(masks.GetMaskBuffer(unpainted).IsOccupied());
  // Pixel 0 was set to 9 above, but the mask was never marked as occupied, so that value must not
  // survive.
  EXPECT_TRUE(AllZero(masks.GetMaskBuffer(unpainted)));
  // The stored states have the old size and cannot be put back into the new masks.
  EXPECT_EQ(masks.UndoCount(), 0);
  EXPECT_EQ(masks.GetPickMask().Size(), QSize(1200, 800));
}

TEST(SePaMaskContainer, HistoryKeepsFourStatesPerMaskAndNeverLosesThePresent) {
  CSePa_MaskContainer masks;
  masks.tCreateMasks(QSize(8, 6));
  masks.InitOverlays();
  const D first(0, 1), second(1, 102);
  masks.OnSelectMask(first);
  TSePa_MaskBuffer &mask = masks.GetMaskBuffer(first);

  // Five changes: the history keeps the four latest states before them.
  for (quint16 v = 1; v <= 5; ++v) {
    // The state is stored before the change. The rounds store 0, 1000, 2000, 3000 and 4000, and
    // the present ends at 5000. The fifth store pushes out the oldest state.
    masks.StoreUndo(true);
    SetAll(mask, static_cast<quint16>(v * 1000));
  }
  EXPECT_EQ(masks.UndoCount(), 4);
  std::vector<quint16> seen;
  while (masks.CanUndoRedo(0)) {
    ASSERT_TRUE(masks.UndoRedo(0));
    seen.push_back(At(mask, 0, 0));
  }
  EXPECT_EQ(seen, (std::vector<quint16>{4000, 3000, 2000, 1000}));  // the first state (0) is gone
  // Each undo moved the state it replaced to the redo list, which now holds 2000 to 5000 while the
  // mask shows 1000.
  EXPECT_EQ(masks.RedoCount(), 4);
  ASSERT_TRUE(masks.UndoRedo(1));
  EXPECT_EQ(At(mask, 0, 0), 2000);
  ASSERT_TRUE(masks.UndoRedo(1));
  EXPECT_EQ(At(mask, 0, 0), 3000);

  // Undo 2, redo 2 and the present: all five pool buffers in use. An undo
  // now keeps the present state for a redo.
  EXPECT_EQ(masks.UndoCount() + masks.RedoCount(), 4);
  ASSERT_TRUE(masks.UndoRedo(1));  // 4000, undo list 3, redo list 1
  // With false the redo list stays, so four undo states and the one redo state fill the pool of
  // five. The present value then has no free buffer left.
  masks.StoreUndo(false);          // undo list 4: every buffer holds a state
  SetAll(mask, 4500);
  EXPECT_EQ(masks.UndoCount() + masks.RedoCount(), 5);
  // The undo must still find a place for 4500, the present state, which exists nowhere else. The
  // redo that follows proves it was kept.
  ASSERT_TRUE(masks.UndoRedo(0));
  EXPECT_EQ(At(mask, 0, 0), 4000);
  ASSERT_TRUE(masks.UndoRedo(1));
  EXPECT_EQ(At(mask, 0, 0), 4500);

  // A change empties the redo list; selecting another mask and storing
  // empties both.
  masks.StoreUndo(true);
  EXPECT_EQ(masks.RedoCount(), 0);
  masks.GetMaskBuffer(second).Pixels();
  masks.OnSelectMask(second);
  // Selecting does not empty the history yet. Its states belong to the first mask, however, so
  // they must not be offered for the second.
  EXPECT_GT(masks.UndoCount(), 0);
  EXPECT_FALSE(masks.CanUndoRedo(0));
  masks.StoreUndo(true);
  // Storing for the second mask drops the states of the first and leaves just the new one.
  EXPECT_EQ(masks.UndoCount(), 1);
  EXPECT_EQ(masks.RedoCount(), 0);
  EXPECT_TRUE(masks.CanUndoRedo(0));
}

TEST(SePaMaskContainer, OverlaysShowTheSelectedAndThePickMask) {
  CSePa_MaskContainer masks;
  masks.tCreateMasks(QSize(6, 4));
  // Before the overlays exist a selection is ignored.
  QSignalSpy updates(&masks, &CSePa_MaskContainer::SigUpdate);
  // The selection is dropped, not postponed: Selected() stays invalid and no signal is sent.
  masks.OnSelectMask(D(0, 0));
  EXPECT_EQ(updates.count(), 0);
  EXPECT_FALSE(masks.Selected().IsValid());

  masks.InitOverlays();
  masks.SetOverlayColor(QColor(255, 128, 0));
  TSePa_MaskBuffer &mask = masks.GetMaskBuffer(D(0, 0));
  SetAll(mask, 0);
  // Pixel (2, 1) in a mask 6 wide. It is the one value that is not zero, so the rest of the
  // overlay has to be transparent.
  mask.Pixels()[1 * 6 + 2] = 0xFF00;
  mask.Param().bOccupied = true;
  masks.OnSelectMask(D(0, 0));
  ASSERT_EQ(updates.count(), 1);
  EXPECT_EQ(updates.at(0).at(0).toUInt(), 17u);
  // Inactive: nothing shown.
  EXPECT_TRUE(masks.GetOverlayImage().isNull());
  mask.Param().bActive = true;
  // The flag was written straight into the record, which tells the container nothing. The overlay
  // has to be refreshed by hand.
  masks.UpdateOverlay();
  const QImage overlay = masks.GetOverlayImage();
  ASSERT_EQ(overlay.size(), QSize(6, 4));
  // The high byte of the mask value is the alpha: 0xFF00 gives 255. The colour is multiplied by it
  // and shifted by 8, so red 255 becomes 254 and green 128 becomes 127.
  EXPECT_EQ(overlay.pixel(2, 1), qRgba((255 * 255) >> 8, (255 * 128) >> 8, 0, 255));
  EXPECT_EQ(qAlpha(overlay.pixel(0, 0)), 0);

  // A brush area renders only around the brush; the image follows the buffer.
  mask.Pixels()[3 * 6 + 5] = 0xFFFF;
  mask.Pixels()[0] = 0xFFFF;
  SSePa_BrushArea brush;
  brush.Set(QPoint(10, 10), QPoint(5, 3), 1, 0.01f, QImage(4, 4, QImage::Format_ARGB32));
  masks.UpdateOverlay(brush);
  EXPECT_EQ(qAlpha(masks.GetOverlayImage().pixel(5, 3)), 255);
  EXPECT_EQ(qAlpha(masks.GetOverlayImage().pixel(0, 0)), 0);  // outside the brush square

  TSePa_MaskBuffer &pick = masks.GetPickMask();
  pick.Pixels()[4] = 0x8000;
  masks.ShowOverlayMask();
  EXPECT_TRUE(pick.IsOccupied());
  // 0x8000 has the high byte 128, which becomes the alpha of pixel (4, 0).
  EXPECT_EQ(qAlpha(masks.GetPickOverlayImage().pixel(4, 0)), 128);
  const std::string log = StdoutOf([&] { masks.ClearOverlayMask(); });
  EXPECT_NE(log.find("CSePa_MaskContainer::ClearOverlayMask() -> Done."), std::string::npos);
  EXPECT_FALSE(pick.IsOccupied());
  EXPECT_EQ(qAlpha(masks.GetPickOverlayImage().pixel(4, 0)), 0);

  CSePa_MaskContainer none;
  // Overlays take their size from the masks, so without masks there is nothing to build them on.
  EXPECT_THROW(none.InitOverlays(), CSePa_ExceptionMasksNotAvailable);
}

TEST(SePaMaskContainer, AnOverlayClearsEachTimeItsMaskStopsShowing) {
  CSePa_MaskContainer masks;
  masks.tCreateMasks(QSize(6, 4));
  masks.InitOverlays();
  TSePa_MaskBuffer &mask = masks.GetMaskBuffer(D(0, 0));
  SetAll(mask, 0xFFFF);
  mask.Param().bOccupied = true;
  mask.Param().bActive = true;
  masks.OnSelectMask(D(0, 0));
  // The image shares the overlay buffer: it shows what the buffer holds.
  const QImage view = masks.GetOverlayImage();
  ASSERT_FALSE(view.isNull());
  // Two rounds, because a container that remembers its overlay as cleared must notice that it was
  // drawn again in between. A single round would not show a clear that is skipped the second time.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    mask.Param().bActive = true;
    masks.OnSelectMask(D(0, 0));
    EXPECT_EQ(qAlpha(view.pixel(3, 2)), 255);
    mask.Param().bActive = false;
    masks.UpdateOverlay();
    EXPECT_EQ(qAlpha(view.pixel(3, 2)), 0);
    // Leaving a mask for one without content is the other way in which an overlay stops showing.
    masks.OnSelectMask(D(0, D::sSubTypeAt(0, 1)));  // another mask without content
    EXPECT_EQ(qAlpha(view.pixel(3, 2)), 0);
  }
}

// The painter opens with some fifty masks of the picture's size: they read as
// zero, but opening must not write them all (at 24 MP that was 2.3 GB).
TEST(SePaMaskContainer, OpeningReadsAsEmptyWithoutWritingEveryMask) {
  const QSize size(1200, 1000);  // 2.4 MB per mask
  CSePa_MaskContainer masks;
  // Measured before creation, so that the difference contains what the container itself takes into
  // real memory.
  const long long before = TestSupport::ResidentBytes();
  ASSERT_GT(before, 0);
  masks.tCreateMasks(size);
  masks.InitOverlays();
  // Has to come before the first Pixels() call: the zero check further down touches the masks and
  // would make them resident.
  const long long grown = TestSupport::ResidentBytes() - before;
  int count = 0;
  for (int type = 0; type < D::TypeCount; ++type)
    for (int slot = 0; slot < D::sNumSubTypes(type); ++slot) {
      const D d(type, D::sSubTypeAt(type, slot));
      if (!d.IsValid() || !D::sIsEnabled(d.m_eType, d.m_iSubType)) continue;
      TSePa_MaskBuffer &mask = masks.GetMaskBuffer(d);
      ASSERT_EQ(mask.Size(), size);
      ++count;
    }
  // Guards the comparison below. With few or no masks counted, the limit would say little.
  ASSERT_GT(count, 20);
  // With 46 masks of 2.4 MB this is about 110 MB, so opening may take up less than 28 MB.
  const long long asked = static_cast<long long>(count) * size.width() * size.height() * 2;
  EXPECT_LT(grown, asked / 4) << "grown " << grown << " of " << asked;
  // Every mask, the pick mask and the overlays still read as zero.
  for (int type = 0; type < D::TypeCount; ++type)
    for (int slot = 0; slot < D::sNumSubTypes(type); ++slot) {
      const D d(type, D::sSubTypeAt(type, slot));
      if (!d.IsValid() || !D::sIsEnabled(d.m_eType, d.m_iSubType)) continue;
      // This first access carries out the pending clear mask by mask.
      ASSERT_TRUE(AllZero(masks.GetMaskBuffer(d)));
    }
  EXPECT_TRUE(AllZero(masks.GetPickMask()));
  masks.tDestroyMasks();
}

TEST(SePaMaskContainer, DestroyingFreesEveryMaskAndResetsEveryRecord) {
  CSePa_MaskContainer masks;
  masks.tCreateMasks(QSize(10, 10));
  const D texture(2, 207);
  Paint(masks.GetMaskBuffer(texture));
  masks.GetTypeParam(texture).iTXT_TextureIdx = 805;
  masks.GetTypeParam(texture).fTXT_GammaRRel = 0.9f;
  const std::string log = StdoutOf([&] { masks.tDestroyMasks(); });
  // 46 masks, clipboard, pick mask and 5 undo buffers of 200 bytes each.
  EXPECT_NE(log.find("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> 53 Buffer destroyed ("), std::string::npos);
  EXPECT_FALSE(masks.IsCreated());
  EXPECT_EQ(masks.Size(), QSize(0, 0));
  EXPECT_FALSE(masks.GetMaskBuffer(texture).HoldsData());
  // Created again in the same size, so leftovers of the earlier content or records would be easy
  // to mistake for valid ones.
  masks.tCreateMasks(QSize(10, 10));
  EXPECT_FALSE(masks.GetMaskBuffer(texture).IsOccupied());
  EXPECT_EQ(masks.GetTypeParam(texture).iTXT_TextureIdx, -1);
  EXPECT_FLOAT_EQ(masks.GetTypeParam(texture).fTXT_GammaRRel, 0.5f);
  EXPECT_TRUE(AllZero(masks.GetMaskBuffer(texture)));
}

TEST(SePaContainers, CropKeepsTheChosenPartOfOccupiedMasks) {
  CSePa_MaskContainer masks;
  masks.tCreateMasks(QSize(100, 100));
  const D painted(4, 403), untouched(0, 2);
  Paint(masks.GetMaskBuffer(painted));
  masks.GetMaskBuffer(painted).Param().fIntensityRel = 0.3f;
  // Filled but not marked as occupied: the crop gives this mask the new size and leaves it empty.
  SetAll(masks.GetMaskBuffer(untouched), 500);

  // An empty rectangle throws before anything changes.
  EXPECT_THROW(masks.Crop(-1, 10, 20, 10, 100), Helper::CExceptionInvalidParameter);
  EXPECT_EQ(masks.Size(), QSize(100, 100));
  EXPECT_EQ(At(masks.GetMaskBuffer(painted), 99, 99), 9900 + 100);

  // The edges are left 10, top 20, right 60 and bottom 100, with right and bottom excluded: 50 x
  // 80 remain. The first argument, -1, applies the crop to all buffers.
  masks.Crop(-1, 10, 20, 60, 100);
  EXPECT_EQ(masks.Size(), QSize(50, 80));
  TSePa_MaskBuffer &mask = masks.GetMaskBuffer(painted);
  ASSERT_EQ(mask.Size(), QSize(50, 80));
  for (int y = 0; y < 80; y += 7)
    for (int x = 0; x < 50; x += 3) EXPECT_EQ(At(mask, x, y), (y + 20) * 100 + (x + 10) + 1);
  EXPECT_EQ(At(mask, 49, 79), 99 * 100 + 59 + 1);
  EXPECT_FLOAT_EQ(mask.Param().fIntensityRel, 0.3f);
  EXPECT_EQ(masks.GetMaskBuffer(untouched).Size(), QSize(50, 80));
  EXPECT_TRUE(AllZero(masks.GetMaskBuffer(untouched)));
  EXPECT_EQ(masks.GetPickMask().Size(), QSize(50, 80));
  // The buffer used for moving pixels has to be given back after the crop.
  EXPECT_FALSE(masks.WorkBuffer().HoldsData());
}

TEST(SePaContainers, RotationsTurnEveryBufferAndTheCompositeSizes) {
  CSePa_MaskContainer masks;
  masks.tCreateMasks(QSize(3, 2));
  const D painted(1, 100);
  Paint(masks.GetMaskBuffer(painted));
  masks.GetTypeParam(painted).iCOM_OriginalWidth = 4000;
  masks.GetTypeParam(painted).iCOM_OriginalHeight = 3000;
  masks.RotateLeft(-1);
  EXPECT_EQ(masks.Size(), QSize(2, 3));
  TSePa_MaskBuffer &mask = masks.GetMaskBuffer(painted);
  // The mask was 1 2 3 above 101 102 103. A left turn makes its last column the first row: 3 103,
  // then 2 102, then 1 101.
  EXPECT_EQ(std::vector<quint16>(mask.Pixels(), mask.Pixels() + 6), (std::vector<quint16>{3, 103, 2, 102, 1, 101}));
  // The picture's original width and height swap with the turn, or its aspect ratio would be wrong
  // afterwards.
  EXPECT_EQ(masks.GetTypeParam(painted).iCOM_OriginalWidth, 3000);
  EXPECT_EQ(masks.GetTypeParam(painted).iCOM_OriginalHeight, 4000);
  // Three more turns complete the circle and must restore size and content.
  masks.RotateLeft(-1);
  masks.RotateLeft(-1);
  masks.RotateLeft(-1);
  EXPECT_EQ(masks.Size(), QSize(3, 2));
  EXPECT_EQ(std::vector<quint16>(mask.Pixels(), mask.Pixels() + 6), (std::vector<quint16>{1, 2, 3, 101, 102, 103}));
  masks.RotateRight(-1);
  masks.RotateLeft(-1);
  EXPECT_EQ(std::vector<quint16>(mask.Pixels(), mask.Pixels() + 6), (std::vector<quint16>{1, 2, 3, 101, 102, 103}));

  // A container that was never created ignores geometry.
  CSePa_MaskContainer none;
  none.RotateLeft(-1);
  // The rectangle is empty, which throws in a created container. Here the call returns before that
  // matters.
  none.Crop(-1, 0, 0, 0, 0);
  EXPECT_EQ(none.Size(), QSize(0, 0));
}

TEST(SePaImageContainer, ImagesFollowGeometryAndSurviveASizeChange) {
  CSePa_ImageContainer images;
  EXPECT_THROW(images.CheckAvailable(), CSePa_ExceptionImagesNotAvailable);
  EXPECT_FALSE(images.GetImageBuffer(0).HoldsData());
  images.tCreateImages(QSize(400, 300));
  images.CheckAvailable();
  EXPECT_TRUE(images.IsAvailable());
  // Slots run from 0 to 7. Both 8 and -1 lead to the same scratch buffer without storage.
  EXPECT_FALSE(images.GetImageBuffer(8).HoldsData());
  EXPECT_FALSE(images.GetImageBuffer(-1).HoldsData());
  EXPECT_EQ(&images.GetImageBuffer(8), &images.GetImageBuffer(-1));
  EXPECT_EQ(images.GetImageBuffer(3).Param().key.iDataId, 19);
  EXPECT_EQ(images.GetImageBuffer(3).Param().key.iIdx, 3);

  TSePa_ImageBuffer &three = images.GetImageBuffer(3);
  TSePa_ImageBuffer &five = images.GetImageBuffer(5);
  for (TSePa_ImageBuffer *image : {&three, &five}) {
    quint16 *p = image->Pixels();
    p[0] = 11;  // pixel (0, 0), red
    image->Param().bOccupied = true;
  }
  // A selector of 3 mirrors only slot 3.
  images.WorkBuffer().Create(images.Size(), Policy::eCP_ON_CREATE);
  images.tPerformMirror(3, images.WorkBuffer());
  images.WorkBuffer().Empty();
  // In a row of 400 pixels, column 0 moves to column 399. The factor 3 steps over whole pixels.
  // Slot 5 has to keep its value at the start.
  EXPECT_EQ(three.Pixels()[399 * 3], 11);
  EXPECT_EQ(five.Pixels()[0], 11);

  images.RotateRight(-1);
  EXPECT_EQ(images.Size(), QSize(300, 400));
  // Unoccupied slots turn as well, so that all slots keep one common size.
  for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(images.GetImageBuffer(slot).Size(), QSize(300, 400));
  EXPECT_EQ(images.GetCheckerboardImage().Size(), QSize(300, 400));
  // (0, 0) of slot 5 lands at (H - 1 - 0, 0) = (299, 0).
  EXPECT_EQ(five.Pixels()[299 * 3], 11);

  // The same size keeps every image; another keeps the occupied ones.
  images.tCreateImages(QSize(300, 400));
  EXPECT_EQ(five.Pixels()[299 * 3], 11);
  images.tCreateImages(QSize(150, 200));
  EXPECT_TRUE(five.IsOccupied());
  EXPECT_EQ(five.Size(), QSize(150, 200));
  EXPECT_FALSE(images.GetImageBuffer(0).IsOccupied());
  EXPECT_EQ(images.GetImageBuffer(0).Size(), QSize(150, 200));
  EXPECT_THROW(images.tCreateImages(QSize(10, 0)), Helper::CExceptionInvalidParameter);
  EXPECT_EQ(images.Size(), QSize(150, 200));

  images.tDestroyImages();
  EXPECT_FALSE(images.IsCreated());
  EXPECT_FALSE(images.GetCheckerboardImage().HoldsData());
}

// The checkerboard that stands in for an empty composite slot is drawn when
// it is first asked for, at the images' size as it is then.
TEST(SePaImageContainer, TheCheckerboardIsDrawnWhenAskedForAtThePresentSize) {
  // Draws the board afresh at the given size, as the reference for what the container shows.
  const auto expected = [](const QSize &size) {
    Helper::CRGB48Buffer board;
    board.Create(size, Policy::eCP_NO_CLEAR);
    board.SetCheckerboard();
    return std::vector<quint16>(board.Data(), board.Data() + 3 * size.width() * size.height());
  };
  const auto shown = [](CSePa_ImageContainer &images) {
    TSePa_ImageBuffer &board = images.GetCheckerboardImage();
    // An empty result stands for a board without storage, so a comparison with a real board fails
    // instead of reading from nothing.
    if (!board.HoldsData()) return std::vector<quint16>();
    const quint16 *p = board.Pixels();
    return std::vector<quint16>(p, p + board.ElementCount());
  };
  CSePa_ImageContainer images;
  EXPECT_FALSE(images.GetCheckerboardImage().HoldsData());  // not created
  const std::string log = StdoutOf([&] { images.tCreateImages(QSize(90, 60)); });
  // The drawing would name itself in the log. Its absence shows that creation has put the work
  // off.
  EXPECT_EQ(log.find("SetCheckerboard"), std::string::npos);  // nothing drawn yet
  EXPECT_EQ(shown(images), expected(QSize(90, 60)));
  // A second request returns the same buffer, so a caller may keep the reference between calls.
  EXPECT_EQ(&images.GetCheckerboardImage(), &images.GetCheckerboardImage());

  images.RotateLeft(-1);
  EXPECT_EQ(images.GetCheckerboardImage().Size(), QSize(60, 90));
  // The board has to equal one drawn at 60 x 90. A board turned along with the pictures would have
  // its pattern turned too.
  EXPECT_EQ(shown(images), expected(QSize(60, 90)));
  images.Crop(-1, 10, 20, 50, 50);
  // The rectangle from (10, 20) to (50, 50) leaves 40 x 30.
  EXPECT_EQ(shown(images), expected(QSize(40, 30)));
  images.tCreateImages(QSize(30, 20));
  EXPECT_EQ(shown(images), expected(QSize(30, 20)));
  images.tDestroyImages();
  EXPECT_FALSE(images.GetCheckerboardImage().HoldsData());
}

TEST(SePaContainers, BufferFileNamesAndValidSizes) {
  // The index is padded to two digits, in the same way as the group names in the settings.
  EXPECT_EQ(CSePa_MaskContainer::DataFileName("/p", "StandardMask", 0), QStringLiteral("/p/StandardMask00.dat"));
  EXPECT_EQ(CSePa_MaskContainer::DataFileName("/p", "CompositeImage", 7), QStringLiteral("/p/CompositeImage07.dat"));
  TSePa_MaskBuffer fresh;
  // A buffer without storage is not valid for any real size. After Create with the size asked for,
  // it is.
  EXPECT_FALSE(CSePa_MaskContainer::IsBufferValid(fresh, QSize(10, 10)));
  fresh.Create(QSize(10, 10), Helper::CGrowingBufferBase::eCP_ON_CREATE);
  EXPECT_TRUE(CSePa_MaskContainer::IsBufferValid(fresh, QSize(10, 10)));
}

}  // namespace
