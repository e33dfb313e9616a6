/*
 * Collects what an engine run hands to its stage filters, so tests can assert on order, buffers,
 * parameters and progress. A RecordingStages object installs a table of captureless lambdas; each
 * forwards its arguments to record(), which appends a StageCall to the one shared Recorder and
 * then runs the optional effect. That shared recorder is emptied when a RecordingStages is built
 * and again when it is destroyed, so an effect must be set after construction and calls must be
 * read while the object lives.
 */
#pragma once
// Recording stage table for the iterative tone mapping: every stage filter
// call is recorded with its buffers, a copy of the record it was given, the
// progress triple at the call and (aura) its pass count. By default a stage
// leaves the picture as it is; a test can give the stages an effect.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace itertest {

// The picture and plane pointers are borrowed from the running kernel. After the run they serve
// for comparing addresses, not for reading pixels; params is a full copy and stays valid.
struct StageCall {
  std::string stage;
  unsigned short* source = nullptr;
  unsigned short* destination = nullptr;
  unsigned short* planes[3] = {};
  MP_Params params;
  int key = 0;
  float base = 0.0f;
  float span = 0.0f;
  int passes = 0;
};

// Effect of a stage on its picture: (stage, source, destination).
using Effect = std::function<void(const std::string&, unsigned short*, unsigned short*)>;

struct Recorder {
  std::vector<StageCall> calls;
  Effect effect;
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const StageCall& c : calls) out.push_back(c.stage);
    return out;
  }
};

// The function-local static in an inline function gives one recorder for the whole program, which
// the table's plain function pointers can reach without any captured state.
inline Recorder& recorder() {
  static Recorder r;
  return r;
}

inline int record(const char* stage, unsigned short* s, unsigned short* d, MP_Params* p, unsigned short* a = nullptr,
                  unsigned short* b = nullptr, unsigned short* c = nullptr, int passes = 0) {
  StageCall call;
  call.stage = stage;
  call.source = s;
  call.destination = d;
  call.planes[0] = a;
  call.planes[1] = b;
  call.planes[2] = c;
  // Copied by value, so rows the caller rewrites for a later stage do not alter this entry.
  call.params = *p;
  call.passes = passes;
  // The triple has to be read during the call, since it changes from stage to stage.
  MP_GetProgressTriple(&call.key, &call.base, &call.span);
  recorder().calls.push_back(call);
  // The call is stored before the effect runs, so an effect that looks at the recorder already
  // finds its own stage there.
  if (recorder().effect) recorder().effect(stage, s, d);
  return 0;
}

using U = unsigned short;

inline MP_IterTMStages recordingStages() {
  // Value initialisation leaves any entry not assigned below null instead of indeterminate.
  MP_IterTMStages s{};
  s.fattal = [](int, int, U* a, U* b, int, int, MP_Params* p, U* g, U* m) { return record("fattal", a, b, p, g, m); };
  s.lumRetinex = [](int, int, U* a, U* b, int, int, MP_Params* p, U* r, U* m) {
    return record("lumRetinex", a, b, p, r, m);
  };
  s.retinex = [](int, int, U* a, U* b, int, int, MP_Params* p, U* r) { return record("retinex", a, b, p, r); };
  s.ai[0] = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("AI01", a, b, p); };
  s.ai[1] = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("AI02", a, b, p); };
  s.ai[2] = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("AI03", a, b, p); };
  s.ai[3] = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("AI04", a, b, p); };
  s.ai[4] = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("AIU01", a, b, p); };
  s.ai[5] = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("AIU02", a, b, p); };
  s.ai[6] = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("AIU03", a, b, p); };
  s.ai[7] = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("AIU04", a, b, p); };
  s.softDetail = [](int, int, U* a, U* b, int, int, MP_Params* p, U* g, U* m, U* r) {
    return record("softDetail", a, b, p, g, m, r);
  };
  s.localContrast = [](int, int, U* a, U* b, int, int, MP_Params* p, U* g, U* m, U* r) {
    return record("localContrast", a, b, p, g, m, r);
  };
  s.smartColorVibrance = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("colorVibrance", a, b, p); };
  s.gradationLagrange = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("gradation", a, b, p); };
  s.lightShadow = [](int, int, U* a, U* b, int, int, MP_Params* p, U* g, U* m) {
    return record("lightShadow", a, b, p, g, m);
  };
  s.balanceShadowLight = [](int, int, U* a, U* b, int, int, MP_Params* p) { return record("balance", a, b, p); };
  // The pass count comes first in this signature but last in record(), hence the explicit nullptr
  // for the third plane.
  s.gaussAura = [](int passes, int, int, U* a, U* b, int, int, MP_Params* p, U* m, U* r) {
    return record("aura", a, b, p, m, r, nullptr, passes);
  };
  s.softContrast = [](int, int, U* a, U* b, int, int, MP_Params* p, U* g, U* m, U* r) {
    return record("softContrast", a, b, p, g, m, r);
  };
  return s;
}

// Installs the recording table for its lifetime.
struct RecordingStages {
  // Because the recorder is shared, building a second object while another lives also empties the
  // list seen through the first.
  RecordingStages() {
    recorder().calls.clear();
    recorder().effect = nullptr;
    const MP_IterTMStages s = recordingStages();
    MP_SetIterTMStages(&s);
  }
  ~RecordingStages() {
    // A null table ends the recording; the lists are cleared only after that.
    MP_SetIterTMStages(nullptr);
    recorder().calls.clear();
    recorder().effect = nullptr;
  }
  const std::vector<StageCall>& calls() const { return recorder().calls; }
};

}  // namespace itertest
