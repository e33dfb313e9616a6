// Growing buffers, image buffers, block copies and the exception texts.

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <cstring>
#include <string>

#include "kit/exceptions.h"
#include "kit/image_buffers.h"
#include "tests/support/resident_memory.h"

namespace {

using Helper::CGrowingBufferBase;

// Runs f and returns what it wrote to standard output.
template <typename F>
std::string StdoutOf(F &&f) {
  ::testing::internal::CaptureStdout();
  // The capture is global to the process and cannot be nested, so f must not call StdoutOf itself.
  // A failing EXPECT inside f prints its message into the captured text as well.
  f();
  return ::testing::internal::GetCapturedStdout();
}

// Covers both outcomes of tCreate: false when the request fits the present allocation and nothing
// changes, true when new storage was made.
TEST(GrowingBuffer, ReusesAFittingAllocationAndLogsAReplacement) {
  Helper::CGrowingBuffer<quint16> buffer;
  ASSERT_TRUE(buffer.tCreate(200, CGrowingBufferBase::eCP_NO_CLEAR));
  const quint16 *data = buffer.Data();
  // The marker 1234 would read 0 afterwards if the reuse below cleared the storage.
  buffer.HandleClearPolicy()[7] = 1234;

  std::string log = StdoutOf([&] { EXPECT_FALSE(buffer.tCreate(100, CGrowingBufferBase::eCP_ON_CREATE)); });
  EXPECT_EQ(log, "");
  EXPECT_EQ(buffer.Data(), data);
  EXPECT_EQ(buffer.Capacity(), 200u);
  EXPECT_EQ(buffer.ClearPolicy(), CGrowingBufferBase::eCP_NO_CLEAR);  // the policy of the allocation stays
  EXPECT_EQ(buffer.Data()[7], 1234);                                  // contents untouched

  // 300 elements do not fit into 200, so the old block goes first and the new one follows. The log
  // counts bytes: 200 x 2 = 400 freed, 300 x 2 = 600 allocated.
  log = StdoutOf([&] { EXPECT_TRUE(buffer.tCreate(300, CGrowingBufferBase::eCP_ON_CREATE)); });
  EXPECT_EQ(log,
            "CGrowingBuffer::Destroy() -> Size: 400\n"
            "CGrowingBuffer::tCreate() -> Size: 600 - Clear policy: eCP_ON_CREATE\n");
  EXPECT_EQ(buffer.Capacity(), 300u);
  EXPECT_TRUE(buffer.IsCleared());
  for (quint32 i = 0; i < 300; ++i) ASSERT_EQ(buffer.Data()[i], 0);
}

TEST(GrowingBuffer, FirstUseClearsOnceAfterEachAllocation) {
  Helper::CGrowingBuffer<quint32> buffer;
  buffer.tCreate(16, CGrowingBufferBase::eCP_ON_FIRST_USE);
  EXPECT_FALSE(buffer.IsCleared());

  // Declared outside the lambda because StdoutOf returns only the text; the pointer has to leave
  // the capture this way.
  quint32 *data = nullptr;
  std::string log = StdoutOf([&] { data = buffer.HandleClearPolicy(); });
  EXPECT_EQ(log, "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
  ASSERT_NE(data, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(data[i], 0u);
  EXPECT_TRUE(buffer.IsCleared());

  // A second clearing would wipe this value, so its survival shows that the first use is handled
  // once per allocation.
  data[3] = 99;
  log = StdoutOf([&] { buffer.HandleClearPolicy(); });
  EXPECT_EQ(log, "");
  EXPECT_EQ(data[3], 99u);

  // A reuse by tCreate does not clear again.
  buffer.tCreate(8, CGrowingBufferBase::eCP_ON_FIRST_USE);
  // 8 elements fit into the 16 allocated, so `data` still points at live storage and may be read
  // after the call.
  buffer.HandleClearPolicy();
  EXPECT_EQ(data[3], 99u);
}

TEST(GrowingBuffer, NewStorageReadsAsZeroUnderEveryPolicy) {
  for (const auto policy : {CGrowingBufferBase::eCP_NO_CLEAR, CGrowingBufferBase::eCP_ON_CREATE,
                            CGrowingBufferBase::eCP_ON_FIRST_USE}) {
    SCOPED_TRACE(CGrowingBufferBase::ClearPolicyName(policy).toStdString());
    Helper::CGrowingBuffer<quint32> buffer;
    // A freed block of the same size first, so that the allocator may hand
    // out memory that held other values.
    {
      // The inner scope ends before the tested buffer allocates; without it this block would still
      // be in use and could not be handed out again.
      Helper::CGrowingBuffer<quint32> before;
      before.tCreate(5000, CGrowingBufferBase::eCP_NO_CLEAR);
      // Leaves every element as 0xABABABAB, so reused memory that was not zeroed cannot pass for
      // fresh memory.
      std::memset(before.HandleClearPolicy(), 0xAB, 5000 * sizeof(quint32));
    }
    buffer.tCreate(5000, policy);
    // The flag and the contents are separate matters: only eCP_ON_CREATE reports cleared at this
    // point, yet the storage has to read as zero under all three policies.
    EXPECT_EQ(buffer.IsCleared(), policy == CGrowingBufferBase::eCP_ON_CREATE);
    const quint32 *data = buffer.HandleClearPolicy();
    ASSERT_NE(data, nullptr);
    // ASSERT stops at the first wrong element instead of printing up to 5000 failures.
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(data[i], 0u) << i;
  }
}

// A painter opening holds fifty full-size buffers; cleared storage must not
// cost the time and memory of writing them all before they are used.
TEST(GrowingBuffer, ClearedStorageIsNotWrittenBeforeItIsUsed) {
  constexpr quint32 kCount = 64u << 20;  // 256 MB of quint32
  const long long before = TestSupport::ResidentBytes();
  // A reading of zero or less would make the difference taken below meaningless.
  ASSERT_GT(before, 0);
  Helper::CGrowingBuffer<quint32> created, firstUse;
  created.tCreate(kCount, CGrowingBufferBase::eCP_ON_CREATE);
  firstUse.tCreate(kCount, CGrowingBufferBase::eCP_ON_FIRST_USE);
  quint32 *a = created.HandleClearPolicy();
  quint32 *b = firstUse.HandleClearPolicy();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(created.IsCleared());
  EXPECT_TRUE(firstUse.IsCleared());
  // Writing just one of the two buffers in full would add 256 MB and break the limit of 64 MB,
  // which still leaves room for unrelated allocations. The measurement comes before the element
  // reads so that the pages they touch are not counted.
  EXPECT_LT(TestSupport::ResidentBytes() - before, 64ll << 20);  // of 512 MB asked for
  EXPECT_EQ(a[0], 0u);
  EXPECT_EQ(a[kCount - 1], 0u);
  EXPECT_EQ(b[kCount / 2], 0u);
}

TEST(GrowingBuffer, StorageWrittenBeforeItsFirstUseIsStillCleared) {
  // The checkerboard writes through the raw storage before the first use.
  Helper::CRGB48Buffer rgb;
  rgb.Create(QSize(40, 20), CGrowingBufferBase::eCP_ON_FIRST_USE);
  ASSERT_TRUE(rgb.SetCheckerboard());
  // Proves that the pattern really reached the storage; otherwise the zeros checked below would
  // show nothing about the clearing.
  EXPECT_NE(rgb.Data()[0], 0);
  const quint16 *p = rgb.HandleClearPolicy();
  for (int i = 0; i < 40 * 20 * 3; ++i) ASSERT_EQ(p[i], 0) << i;
}

TEST(GrowingBuffer, EmptyAllocationAndDestroy) {
  Helper::CGrowingBuffer<quint16> buffer;
  EXPECT_EQ(StdoutOf([&] { buffer.Destroy(); }), "");  // nothing allocated: nothing logged
  // A request for no elements still counts as a creation and returns true, but there is nothing to
  // clear: the flag stays false even under eCP_ON_CREATE and the pointer is null.
  EXPECT_TRUE(buffer.tCreate(0, CGrowingBufferBase::eCP_ON_CREATE));
  EXPECT_FALSE(buffer.IsCleared());
  EXPECT_EQ(buffer.HandleClearPolicy(), nullptr);

  // Uses a policy other than eCP_ON_CREATE so that the reset by Destroy can be seen below. The
  // logged size is 10 x 2 = 20 bytes.
  buffer.tCreate(10, CGrowingBufferBase::eCP_ON_FIRST_USE);
  EXPECT_EQ(StdoutOf([&] { buffer.Destroy(); }), "CGrowingBuffer::Destroy() -> Size: 20\n");
  EXPECT_EQ(buffer.ClearPolicy(), CGrowingBufferBase::eCP_ON_CREATE);
  EXPECT_EQ(buffer.Capacity(), 0u);
  EXPECT_EQ(buffer.Data(), nullptr);
}

TEST(ImageBuffer, CreateSizesAndReuse) {
  Helper::CRGB48Buffer rgb;
  // Three elements per pixel: 10 x 10 x 3 = 300 elements of 2 bytes make the 600 in the log.
  const std::string log = StdoutOf([&] { EXPECT_TRUE(rgb.Create(QSize(10, 10), CGrowingBufferBase::eCP_ON_CREATE)); });
  EXPECT_EQ(log, "CGrowingBuffer::tCreate() -> Size: 600 - Clear policy: eCP_ON_CREATE\n");
  EXPECT_EQ(rgb.Capacity(), 300u);
  EXPECT_EQ(rgb.Size(), QSize(10, 10));

  Helper::CARGB32Buffer argb;
  argb.Create(QSize(20, 10), CGrowingBufferBase::eCP_NO_CLEAR);
  const quint32 *data = argb.Data();
  // 5 x 5 = 25 pixels fit into the 200 allocated, so no new storage is made.
  EXPECT_FALSE(argb.Create(QSize(5, 5), CGrowingBufferBase::eCP_NO_CLEAR));
  EXPECT_EQ(argb.Size(), QSize(5, 5));  // the smaller size is stored on reuse
  EXPECT_EQ(argb.Data(), data);

  argb.Destroy();
  EXPECT_EQ(argb.Size(), QSize(0, 0));
}

TEST(ImageBuffer, GrowingThroughTheBaseResetsTheSize) {
  Helper::CMono16Buffer mono;
  // 16 elements are too few for the 100 requested next, which forces a replacement instead of a
  // reuse.
  mono.Create(QSize(4, 4), CGrowingBufferBase::eCP_ON_CREATE);
  // The replacement runs Destroy through the virtual slot.
  static_cast<Helper::CGrowingBuffer<quint16> &>(mono).tCreate(100, CGrowingBufferBase::eCP_ON_CREATE);
  // The old 4 x 4 would no longer describe the storage, which was requested as a plain element
  // count.
  EXPECT_EQ(mono.Size(), QSize(0, 0));
}

// The products must be checked in more than 32 bits: 40000 x 40000 x 3 = 4,800,000,000 would wrap
// to 505,032,704, and 65536 x 65536 is 2^32, which wraps to 0 even before the factor 3.
TEST(ImageBuffer, InvalidSizesThrowAndKeepAllocationAndSize) {
  // 40000 x 40000 x 3 elements exceed the 32-bit element count; a wrapped
  // product would allocate too little and be overrun later.
  const QSize badSizes[] = {QSize(0, 5), QSize(5, 0), QSize(-3, 4), QSize(40000, 40000), QSize(65536, 65536)};
  Helper::CRGB48Buffer rgb;
  // A valid image comes first, 8 x 6 x 3 = 144 elements, so that each rejected size has a state it
  // could damage.
  rgb.Create(QSize(8, 6), CGrowingBufferBase::eCP_ON_CREATE);
  const quint16 *data = rgb.Data();
  for (const QSize &size : badSizes) {
    EXPECT_THROW(rgb.Create(size, CGrowingBufferBase::eCP_ON_CREATE), Helper::CExceptionInvalidParameter)
        << size.width() << "x" << size.height();
    EXPECT_EQ(rgb.Size(), QSize(8, 6));
    EXPECT_EQ(rgb.Capacity(), 144u);
    EXPECT_EQ(rgb.Data(), data);
  }
}

TEST(ImageBuffer, CheckerboardFillsTheRgbImage) {
  Helper::CRGB48Buffer rgb;
  EXPECT_FALSE(rgb.SetCheckerboard());  // empty buffer
  rgb.Create(QSize(40, 20), CGrowingBufferBase::eCP_NO_CLEAR);
  const std::string log = StdoutOf([&] { EXPECT_TRUE(rgb.SetCheckerboard()); });
  EXPECT_EQ(log, "CRGB48Buffer::SetCheckerboard()\n");
  const quint16 *p = rgb.Data();
  // Squares of 16 px: (0, 0) base 0x58, (16, 0) square 0xA8.
  EXPECT_EQ(p[0], 0x58 * 257);
  // The element index is 3 * (y * width + x), and a factor of 257 repeats the byte: 0xA8 becomes
  // 0xA8A8.
  EXPECT_EQ(p[3 * 16], 0xA8 * 257);
  EXPECT_EQ(p[3 * (16 * 40 + 16)], 0x58 * 257);  // (16, 16): row 1, column 1
}

TEST(PixelBlocks, ConversionsBetweenLayouts) {
  const QSize size(2, 1);
  const quint32 argb[2] = {0x7F010203u, 0xFFFFFFFFu};
  quint16 rgb[6] = {};
  Helper::ConvertARGB32ToRGB48(size, reinterpret_cast<const uchar *>(argb), rgb);
  // The channels of 0x7F010203 are 1, 2 and 3, each times 257. The alpha of 0x7F is dropped and
  // does not scale them.
  EXPECT_EQ(rgb[0], 257);
  EXPECT_EQ(rgb[1], 514);
  EXPECT_EQ(rgb[2], 771);
  // 255 x 257 = 65535, so full 8-bit white reaches full 16-bit white.
  EXPECT_EQ(rgb[3], 65535);

  const quint16 mixed[6] = {1, 2, 4, 65535, 65535, 65534};
  quint16 grey[2] = {};
  Helper::ConvertRGB48ToGrey16(size, mixed, grey);
  EXPECT_EQ(grey[0], 2);      // 7 / 3 truncated
  // 65535 + 65535 + 65534 = 196604, and a third of that, truncated, is 65534. A 16-bit sum would
  // have wrapped.
  EXPECT_EQ(grey[1], 65534);  // no 16-bit overflow in the sum

  quint16 back[6] = {};
  Helper::ConvertGrey16ToRGB48(size, grey, back);
  // The single grey value is repeated in all three channels; elements 3 and 5 are the first and
  // last of the second pixel.
  EXPECT_EQ(back[3], 65534);
  EXPECT_EQ(back[5], 65534);

  // Null pointers and empty sizes do nothing.
  quint16 untouched[6] = {9, 9, 9, 9, 9, 9};
  Helper::ConvertARGB32ToRGB48(size, nullptr, untouched);
  Helper::ConvertGrey16ToRGB48(QSize(2, 0), grey, untouched);
  Helper::ConvertRGB48ToGrey16(QSize(2, -1), mixed, untouched);
  // With a null target there is no value to compare; the call only has to return.
  Helper::ConvertRGB48ToGrey16(size, mixed, nullptr);
  for (quint16 v : untouched) EXPECT_EQ(v, 9);
}

TEST(ImageRef, ValidOnlyWithPixelsAndAPositiveSize) {
  quint16 pixels[3] = {};
  Helper::SImageRef ref;
  EXPECT_FALSE(ref.IsValid());
  ref.Set(pixels, QSize(1, 1));
  EXPECT_TRUE(ref.IsValid());
  // A pixel pointer alone is not enough: one side of zero makes the reference invalid.
  ref.Set(pixels, QSize(1, 0));
  EXPECT_FALSE(ref.IsValid());
  ref.Clear();
  EXPECT_EQ(ref.pixels, nullptr);
  EXPECT_EQ(ref.size, QSize(0, 0));
}

TEST(Exceptions, WhatTexts) {
  // STREQ compares the characters, not the pointers. The temporary exception lives until the
  // comparison is done, so the text from what() may belong to it.
  EXPECT_STREQ(Helper::CExceptionIOFailure().what(), "Failure during IO process detected");
  EXPECT_STREQ(Helper::CExceptionInvalidParameter().what(), "Invalid parameter detected");
  EXPECT_STREQ(Helper::CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
}

}  // namespace
