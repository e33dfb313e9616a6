#include "engine/framework/tone_tables.h"

#include "engine/core/table_storage.h"
#include "engine/engine.h"

#include <cmath>

namespace {

const int kEntries = 65536;
const float kInv65535 = 1.0f / 65535.0f;

float (&g_damp)[kEntries] = MP_Table<float[kEntries]>();
float (&g_power)[kEntries] = MP_Table<float[kEntries]>();
short g_signed[kEntries];

float g_dampExponent = -1.0f;
float g_dampStrength = -1.0f;
float g_powerX = -1.0f;

struct TableContext {
  float exponent;
  float strength;
};
TableContext g_table;

void dampEntries(TaskFuncParams tp) {
  const TableContext &c = *static_cast<const TableContext *>(tp.context);
  for (int i = tp.firstRow; i < tp.endRow; ++i)
    g_damp[i] = 1.0f - std::pow((float)i * kInv65535, c.exponent) * c.strength;
}

void powerEntries(TaskFuncParams tp) {
  const TableContext &c = *static_cast<const TableContext *>(tp.context);
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_power[i] = std::pow((float)i * kInv65535, c.exponent);
}

void signedEntries(TaskFuncParams tp) {
  const float s = static_cast<const TableContext *>(tp.context)->strength;
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float v = (float)(i - 32768) / 32768.0f;
    float e;
    if (s < 1.0f) {
      const float sign = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
      e = std::pow(std::fabs(v), s * 0.5f + 0.5f) * sign * s * 32767.0f;
    } else {
      float t = v * s;
      t = t < -1.0f ? -1.0f : (t > 1.0f ? 1.0f : t);
      e = t * 32767.0f;
    }
    g_signed[i] = std::isfinite(e) ? (short)e : 0;
  }
}

// A cancelled run starts none of the table's jobs (or only some of them):
// the table then counts as not filled, so that the next run with the same
// inputs fills it instead of reading what the cancel left behind.
bool fillRan() { return !MP_KernelRunWasCancelled(); }

}  // namespace

void MP_calcTMDampTable(float exponent, float strength) {
  if (exponent == g_dampExponent && strength == g_dampStrength) return;
  if (strength >= 0.001f) {
    g_table = {exponent, strength};
    TaskFuncParams tp{};
    tp.context = &g_table;
    MP_RunTableRule(dampEntries, tp);
    if (!fillRan()) {
      g_dampExponent = g_dampStrength = -1.0f;
      return;
    }
  }
  g_dampExponent = exponent;
  g_dampStrength = strength;
}

const float *MP_GetTMDampTable() { return g_damp; }

void MP_calcTMPowerTable(float x) {
  if (x == g_powerX) return;
  g_table = {x * 0.999f + 1.0f + 0.001f, 0.0f};
  TaskFuncParams tp{};
  tp.context = &g_table;
  MP_RunTableRule(powerEntries, tp);
  g_powerX = fillRan() ? x : -1.0f;
}

const float *MP_GetTMPowerTable() { return g_power; }

void MP_calcSignedCurveTable(float strength) {
  g_table = {0.0f, 2.0f * strength};
  // One job per engine thread, not capped like the table rule.
  TaskFuncParams tp{};
  tp.context = &g_table;
  MP_RunThreadRule(signedEntries, tp, kEntries);
}

const short *MP_GetSignedCurveTable() { return g_signed; }
