#pragma once
// What the alignment stages derive from the master, kept while the stages
// of one pass run: the master's smoothed bitmaps through matched level
// tables (see AlignCommon::BuildBitmap) and the luminance indices of its
// comparison grid (for the settled comparison, MP_CountMTBSettled). Every
// stage of every exposure would build them from the whole master, and the
// stages of an exposure, and often exposures alike, match the master
// through the same table: a synthetic 7 x 24 MP series built 30 such
// bitmaps from 7 tables.

#include <cstdint>
#include <memory>

// Keeps what is derived for its lifetime: at most `kept` matched bitmaps,
// the ones asked for last, and the grid indices of as many masters. The
// masters the stages are handed must not change while a scope is open (a
// pass of the series' alignment: the master is cropped between passes).
// Scopes do not nest: a second one while one is open keeps nothing of its
// own and releases nothing.
class MasterCacheScope {
 public:
  explicit MasterCacheScope(int kept);
  ~MasterCacheScope();
  MasterCacheScope(const MasterCacheScope &) = delete;
  MasterCacheScope &operator=(const MasterCacheScope &) = delete;

 private:
  bool m_opened = false;
};

namespace MasterCache {

// The w x h `master` mapped through `table` (16384 entries, MP_MapMTB) and
// smoothed (MP_BoxBlurBitmap, radius 2, with `scratch` of w x h bytes) on
// task group g: the kept bitmap while a scope holds one of the same master,
// size and table, else built afresh (and kept while a scope is open). Null
// when its memory cannot be had even after the kept ones are let go.
std::shared_ptr<const unsigned char> MatchedBitmap(int g, const unsigned short *master, int w, int h,
                                                   const unsigned char *table, unsigned char *scratch);
// The luminance indices of the master's grid samples (MP_MTBGridIndices),
// kept and built alike; null when their memory cannot be had.
std::shared_ptr<const uint16_t> GridIndices(int g, const unsigned short *master, int w, int h);

}  // namespace MasterCache
