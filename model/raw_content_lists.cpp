/*
 * Keeps eight ordered id lists in one function-local array and checks the list index against the
 * enum's range, so an out-of-range list reads as empty and additions to it are dropped.
 */
#include "model/raw_content_lists.h"

#include <array>

namespace RawContent {
namespace {

// Built on the first call, so code running during static initialisation can already add ids.
std::array<QVector<int>, eLIST_COUNT> &lists() {
  static std::array<QVector<int>, eLIST_COUNT> all;
  return all;
}

bool valid(EList list) { return list >= 0 && list < eLIST_COUNT; }

}  // namespace

const char *ListName(EList list) {
  static const char *const kNames[eLIST_COUNT] = {
      "Available items",       "Active items",         "Available float-values", "Active float-values",
      "Available bool-values", "Active bool-values",   "Available groups",       "Active groups"};
  return valid(list) ? kNames[list] : "";
}

void Add(EList list, int id) {
  if (!valid(list)) return;
  QVector<int> &ids = lists()[list];
  // Recent ids are the likely repeats: search from the back.
  for (auto it = ids.crbegin(); it != ids.crend(); ++it)
    if (*it == id) return;
  ids.append(id);
}

bool Contains(EList list, int id) { return valid(list) && lists()[list].contains(id); }

int Count(EList list) { return valid(list) ? static_cast<int>(lists()[list].size()) : 0; }

// The reference leads into the shared array: a later Add or ClearActive changes what its holder
// sees.
const QVector<int> &Ids(EList list) {
  static const QVector<int> kNone;
  return valid(list) ? lists()[list] : kNone;
}

void ClearActive() {
  for (EList list : {eACTIVE_ITEMS, eACTIVE_FLOAT_VALUES, eACTIVE_BOOL_VALUES, eACTIVE_GROUPS}) lists()[list].clear();
}

}  // namespace RawContent
