#pragma once
// The RAW module's account of its controls, values and groups: which exist
// ("available") and which the current series allows ("active"). Eight
// process-wide lists of ids, each holding an id at most once, in insertion
// order. The "Available" lists grow while the module window is built and are
// never emptied; an activation pass empties and refills the "Active" ones.
// GUI thread only.

#include <QtCore/QVector>

namespace RawContent {

enum EList {
  eAVAILABLE_ITEMS = 0,
  eACTIVE_ITEMS,
  eAVAILABLE_FLOAT_VALUES,
  eACTIVE_FLOAT_VALUES,
  eAVAILABLE_BOOL_VALUES,
  eACTIVE_BOOL_VALUES,
  eAVAILABLE_GROUPS,
  eACTIVE_GROUPS,
  eLIST_COUNT
};

// The list's name as the module's log reports it ("Active float-values").
const char *ListName(EList list);

// Appends the id unless the list holds it already.
void Add(EList list, int id);
bool Contains(EList list, int id);
int Count(EList list);
const QVector<int> &Ids(EList list);

// Empties the four "Active" lists before an activation pass refills them.
void ClearActive();

inline void AddAvailableItem(int id) { Add(eAVAILABLE_ITEMS, id); }
inline void AddActiveItem(int id) { Add(eACTIVE_ITEMS, id); }
inline void AddAvailableFloatValue(int id) { Add(eAVAILABLE_FLOAT_VALUES, id); }
inline void AddActiveFloatValue(int id) { Add(eACTIVE_FLOAT_VALUES, id); }
inline void AddAvailableBoolValue(int id) { Add(eAVAILABLE_BOOL_VALUES, id); }
inline void AddActiveBoolValue(int id) { Add(eACTIVE_BOOL_VALUES, id); }
inline void AddAvailableGroup(int id) { Add(eAVAILABLE_GROUPS, id); }
inline void AddActiveGroup(int id) { Add(eACTIVE_GROUPS, id); }

}  // namespace RawContent
