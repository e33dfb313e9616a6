// An operator record whose slots outgrew the room inside it: copies, moves,
// assignments and destruction keep every value and free the grown storage
// once (run under AddressSanitizer by the sanitizer build).

#include <gtest/gtest.h>

#include <utility>

#include "engine/pipeline/post_processing.h"

namespace {

SPostProcessingOperator Record(int count, float base) {
  SPostProcessingOperator op;
  op.Kernel = QStringLiteral("MP_calcPixelGrown");
  op.name = QStringLiteral("Grown operator with a name too long for any small-string buffer");
  for (int i = 0; i < count; ++i) {
    SOperatorParameter slot;
    slot.eType = i % 7;
    slot.fValues[0] = base + float(i);
    slot.fValues[MP_MAX_PARAMETERSETS - 1] = -float(i);
    op.pfValues.append(slot);
  }
  return op;
}

void ExpectSlots(const SPostProcessingOperator &op, int count, float base) {
  ASSERT_EQ(op.pfValues.size(), count);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(op.pfValues[i].eType, i % 7);
    EXPECT_EQ(op.pfValues[i].fValues[0], base + float(i));
    EXPECT_EQ(op.pfValues[i].fValues[MP_MAX_PARAMETERSETS - 1], -float(i));
  }
}

TEST(OperatorRecord, GrownSlotsSurviveCopiesMovesAndAssignments) {
  for (int count : {MP_MAX_PARAMETER, MP_MAX_PARAMETER + 1, 300}) {
    SCOPED_TRACE(count);
    SPostProcessingOperator original = Record(count, 1.0f);
    SPostProcessingOperator copy = original;
    ExpectSlots(copy, count, 1.0f);
    SPostProcessingOperator moved = std::move(copy);
    ExpectSlots(moved, count, 1.0f);

    // Assigning over a grown record of another size frees or reuses its storage.
    SPostProcessingOperator target = Record(count == 300 ? 2 : 400, 9.0f);
    target = original;
    ExpectSlots(target, count, 1.0f);
    target = Record(5, 3.0f);
    ExpectSlots(target, 5, 3.0f);

    // A stack of grown records, reordered and shrunk.
    CPostProcessing stack;
    stack.m_vOperators = {original, Record(2, 4.0f), original};
    stack.m_vOperators.move(0, 2);
    stack.m_vOperators.removeFirst();
    ExpectSlots(stack.m_vOperators.last(), count, 1.0f);
    ExpectSlots(original, count, 1.0f);
  }
}

}  // namespace
