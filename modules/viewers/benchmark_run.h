#pragma once
// One benchmark run: the working RGB48 picture and its display copy (768 x
// 768 each, allocated once), the view into the 3840 x 768 test picture that
// slides from tile to tile, the statistics of the five timed phases, and the
// tick that computes one frame: copy the visible tile, run the phase's
// kernels through the kernel executor with parameters drifting with time,
// convert the result for display and slide the view. The elapsed time is the
// caller's, so that a tick can be run at any chosen time.
//
// GUI thread only. A tick sets the engine settings the benchmark runs with
// and restores every one of them (the log switch included) before it
// returns.

#include <QtGui/QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "modules/viewers/benchmark_score.h"

struct MP_Params;

class CBenchmarkRun {
 public:
  // Where the two pictures come from; MP_AllocBytes unless a test passes
  // its own. Either may come back null: such a run computes nothing.
  using Allocator = void *(*)(uint64_t bytes);
  explicit CBenchmarkRun(Allocator allocate = nullptr);
  ~CBenchmarkRun();
  CBenchmarkRun(const CBenchmarkRun &) = delete;
  CBenchmarkRun &operator=(const CBenchmarkRun &) = delete;

  bool hasPictures() const { return m_pWork != nullptr && m_pDisplay != nullptr; }

  // Empties the statistics and puts the view on the first tile.
  void reset();

  // One frame on the source picture (3840 x 768 RGB; smaller or null
  // pictures are not read). The clock gives the run's elapsed time in ms; it
  // is read once, after the visible tile was copied, and decides the phase.
  // The frame time is that of the kernels only (0 when the pictures are
  // missing: such a tick runs no kernel, moves nothing and counts in no
  // statistics). While frame is non-null it receives the frame when one was
  // computed, a view of the display picture valid until the next tick.
  struct STick {
    double elapsedMs = 0.0;
    float frameMs = 0.0f;
  };
  STick tick(const QImage &source, const std::function<double()> &clock, QImage *frame);

  const BenchmarkStats &stats() const { return m_Stats; }
  float viewX() const { return m_fViewX; }
  float viewTarget() const { return m_fViewTarget; }
  const unsigned short *workPicture() const { return m_pWork; }

  // The kernels of a phase with their transfer flags, in calling order.
  struct SKernelCall {
    const char *name;
    bool upload;
    bool download;
  };
  static std::vector<SKernelCall> kernelsOf(int phase);
  // Fills the record's parameter rows for call `pass` of the phase at time t
  // (the header fields are the caller's).
  static void fillParams(MP_Params *params, int phase, int pass, double t);

 private:
  void copySource(const QImage &source);
  void runPhase(int phase, double t);

  unsigned short *m_pWork = nullptr;  // RGB48, 768 x 768
  uint32_t *m_pDisplay = nullptr;     // ARGB32, 768 x 768
  float m_fViewX = 0.0f;
  float m_fViewTarget = 0.0f;
  BenchmarkStats m_Stats{};
};
