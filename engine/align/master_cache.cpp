#include "engine/align/master_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <list>
#include <mutex>
#include <vector>

#include "engine/align/threshold_bitmap.h"
#include "engine/core/alloc.h"

namespace {

constexpr size_t kTableEntries = 16384;

// One kept derivation of a master: a matched bitmap (with its table) or
// the grid indices (no table).
template <typename T>
struct Kept {
  const unsigned short *master;
  int w, h;
  std::vector<unsigned char> table;
  std::shared_ptr<const T> data;
};

// Guarded by g_lock; the last asked for first.
std::mutex g_lock;
bool g_open = false;
// Counts the scopes opened: what was built under one is never kept by the
// next.
uint64_t g_scope = 0;
size_t g_limit = 0;
std::list<Kept<unsigned char>> g_bitmaps;
std::list<Kept<uint16_t>> g_indices;

template <typename T>
bool SameKey(const Kept<T> &k, const unsigned short *master, int w, int h, const unsigned char *table) {
  if (k.master != master || k.w != w || k.h != h) return false;
  return !table || std::memcmp(k.table.data(), table, kTableEntries) == 0;
}

// The kept entry of this key, moved to the front, or null. Holds g_lock.
template <typename T>
std::shared_ptr<const T> Find(std::list<Kept<T>> &kept, const unsigned short *master, int w, int h,
                              const unsigned char *table) {
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (!SameKey(*it, master, w, h, table)) continue;
    kept.splice(kept.begin(), kept, it);
    return kept.front().data;
  }
  return nullptr;
}

// The derivation from the store, or built by `build` (and kept while the
// scope it started under stands). A build without memory lets everything
// kept go (what stages use stays with them) and is tried once more.
template <typename T, typename Build>
std::shared_ptr<const T> Derived(std::list<Kept<T>> &kept, const unsigned short *master, int w, int h,
                                 const unsigned char *table, Build build) {
  bool keeps = false;
  uint64_t scope = 0;
  {
    std::lock_guard<std::mutex> lock(g_lock);
    keeps = g_open && g_limit > 0;
    scope = g_scope;
    if (std::shared_ptr<const T> found = Find(kept, master, w, h, table)) return found;
  }
  std::shared_ptr<const T> data = build();
  if (!data && keeps) {
    std::list<Kept<unsigned char>> bitmaps;
    std::list<Kept<uint16_t>> indices;
    {
      std::lock_guard<std::mutex> lock(g_lock);
      bitmaps.swap(g_bitmaps);
      indices.swap(g_indices);
    }
    bitmaps.clear();
    indices.clear();
    data = build();
  }
  if (!data || !keeps) return data;
  std::list<Kept<T>> dropped;
  std::lock_guard<std::mutex> lock(g_lock);
  if (!g_open || g_scope != scope) return data;
  // Another stage may have built the same meanwhile.
  if (std::shared_ptr<const T> found = Find(kept, master, w, h, table)) return found;
  kept.push_front({master, w, h,
                   table ? std::vector<unsigned char>(table, table + kTableEntries) : std::vector<unsigned char>(),
                   data});
  while (kept.size() > g_limit) dropped.splice(dropped.begin(), kept, std::prev(kept.end()));
  return data;
}

}  // namespace

MasterCacheScope::MasterCacheScope(int kept) {
  std::lock_guard<std::mutex> lock(g_lock);
  if (g_open) return;
  g_open = m_opened = true;
  ++g_scope;
  g_limit = static_cast<size_t>(std::max(0, kept));
}

MasterCacheScope::~MasterCacheScope() {
  if (!m_opened) return;
  std::list<Kept<unsigned char>> bitmaps;
  std::list<Kept<uint16_t>> indices;
  std::lock_guard<std::mutex> lock(g_lock);
  g_open = false;
  g_limit = 0;
  bitmaps.swap(g_bitmaps);
  indices.swap(g_indices);
}

namespace MasterCache {

std::shared_ptr<const unsigned char> MatchedBitmap(int g, const unsigned short *master, int w, int h,
                                                   const unsigned char *table, unsigned char *scratch) {
  if (!master || !table || !scratch || w <= 0 || h <= 0) return nullptr;
  return Derived(g_bitmaps, master, w, h, table, [&]() -> std::shared_ptr<const unsigned char> {
    std::shared_ptr<unsigned char> bitmap(static_cast<unsigned char *>(MP_AllocPixels(w, h, 1)), std::free);
    if (!bitmap) return nullptr;
    MP_MapMTB(g, master, bitmap.get(), w, h, table);
    MP_BoxBlurBitmap(g, 2, w, h, bitmap.get(), scratch);
    return bitmap;
  });
}

std::shared_ptr<const uint16_t> GridIndices(int g, const unsigned short *master, int w, int h) {
  if (!master || w <= 0 || h <= 0) return nullptr;
  return Derived(g_indices, master, w, h, nullptr, [&]() -> std::shared_ptr<const uint16_t> {
    std::shared_ptr<uint16_t> indices(
        static_cast<uint16_t *>(MP_AllocPixels((w + 3) / 4, (h + 3) / 4, sizeof(uint16_t))), std::free);
    if (!indices) return nullptr;
    MP_MTBGridIndices(g, master, w, h, indices.get());
    return indices;
  });
}

}  // namespace MasterCache
