/*
 * Turns a static table of layout rows into one ordered entry list per group and hands those lists,
 * with the translated group names, to whoever builds the boxes. The constructor does all the
 * building: it allocates twelve lists, fills them row by row through AddLayoutItem, then reports
 * each group that received a row through AddAvailableGroup. Afterwards the accessors only look
 * things up, and both the name and the layout lookup answer an index outside 0..11 with a
 * placeholder instead of indexing. The preset lists start out empty here and are filled by
 * CreatePresets.
 */
#include "modules/raw/raw_group_data.h"

#include <QtCore/QCoreApplication>

#include <cstdio>

#include "model/raw_content_lists.h"
#include "modules/raw/raw_value_descs.h"

namespace {

// The control ids in the table below run from 0 to 109, so neither marker (126 and 127) can be
// mistaken for a control. A new control must not take one of these two ids, or its row would be
// read as a separator or a headline.
constexpr int kSeparator = kRawItemSeparator;
constexpr int kHeadline = kRawItemHeadline;

// Indexed directly by EGroup, so the order must follow the enum; inserting a group there without a
// name here shifts every later name, or leaves a null pointer at the end. QT_TRANSLATE_NOOP only
// marks the literal for the translation tools. The lookup itself happens in GetGroupName, with the
// same context string.
const char *const kGroupNames[CRawModuleGroupData::eGRP_COUNT] = {
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfilter"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "AI"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein")};

// One layout entry: a separator (height, line), a headline (text) or a
// control (its item id). Groups follow each other; inside a group the rows
// are in display order.
struct LayoutRow {
  // Index into m_Layouts. AddLayoutItem drops a row whose group is outside 0..11 without any
  // message.
  int group;
  // Ids need not ascend inside a group, because the row order alone decides the display order:
  // group 6 shows 52, 63, 53, and group 8 shows 74 before 73.
  int item;
  // Read for separators only; the -1 in the other rows is a filler that matches the default of
  // SLayoutItem.
  int height;
  bool line;
  // Untranslated source text, needed for headlines and null in the other rows, where it is not
  // read.
  const char *text;
};

// clang-format off
const LayoutRow kLayoutRows[] = {
    {0, kSeparator, 0, true, nullptr},
    {0, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Chromatische Adaption")},
    {0, 0, -1, false, nullptr},
    {0, kSeparator, 10, false, nullptr},
    {0, 4, -1, false, nullptr},
    {1, kSeparator, 0, true, nullptr},
    {1, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Präzision")},
    {1, 5, -1, false, nullptr},
    {1, kSeparator, 30, true, nullptr},
    {1, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrauschen")},
    {1, 6, -1, false, nullptr},
    {1, kSeparator, 10, false, nullptr},
    {1, 7, -1, false, nullptr},
    {1, 8, -1, false, nullptr},
    {1, 9, -1, false, nullptr},
    {1, 10, -1, false, nullptr},
    {1, 11, -1, false, nullptr},
    {1, kSeparator, 30, true, nullptr},
    {1, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildschärfe")},
    {1, 12, -1, false, nullptr},
    {2, kSeparator, 0, true, nullptr},
    {2, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Balance")},
    {2, 13, -1, false, nullptr},
    {2, 14, -1, false, nullptr},
    {2, 15, -1, false, nullptr},
    {2, kSeparator, 30, true, nullptr},
    {2, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißkorrektur")},
    {2, 16, -1, false, nullptr},
    {2, 17, -1, false, nullptr},
    {2, 18, -1, false, nullptr},
    {2, 19, -1, false, nullptr},
    {2, kSeparator, 30, true, nullptr},
    {2, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schwarzkorrektur")},
    {2, 20, -1, false, nullptr},
    {2, 21, -1, false, nullptr},
    {2, 22, -1, false, nullptr},
    {2, 23, -1, false, nullptr},
    {3, kSeparator, 0, true, nullptr},
    {3, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "EV-Wert")},
    {3, 24, -1, false, nullptr},
    {3, 25, -1, false, nullptr},
    {3, kSeparator, 30, true, nullptr},
    {3, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Helligkeit & Kontrast")},
    {3, 26, -1, false, nullptr},
    {3, 27, -1, false, nullptr},
    {3, 28, -1, false, nullptr},
    {3, 29, -1, false, nullptr},
    {3, 32, -1, false, nullptr},
    {3, kSeparator, 30, true, nullptr},
    {3, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schatten & Licht")},
    {3, 37, -1, false, nullptr},
    {3, 30, -1, false, nullptr},
    {3, 31, -1, false, nullptr},
    {3, 38, -1, false, nullptr},
    {3, kSeparator, 30, true, nullptr},
    {3, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schwarz- & Weisspunkt")},
    {3, 33, -1, false, nullptr},
    {3, 34, -1, false, nullptr},
    {3, 35, -1, false, nullptr},
    {3, 36, -1, false, nullptr},
    {4, kSeparator, 0, true, nullptr},
    {4, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Details")},
    {4, 39, -1, false, nullptr},
    {4, kSeparator, 10, false, nullptr},
    {4, 40, -1, false, nullptr},
    {4, 41, -1, false, nullptr},
    {4, 42, -1, false, nullptr},
    {4, kSeparator, 30, true, nullptr},
    {4, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Mikrodetails")},
    {4, 43, -1, false, nullptr},
    {4, kSeparator, 10, false, nullptr},
    {4, 44, -1, false, nullptr},
    {4, 45, -1, false, nullptr},
    {4, 46, -1, false, nullptr},
    {4, kSeparator, 30, true, nullptr},
    {4, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weiche Details")},
    {4, 47, -1, false, nullptr},
    {5, kSeparator, 0, true, nullptr},
    {5, 102, -1, false, nullptr},
    {5, 103, -1, false, nullptr},
    {5, 104, -1, false, nullptr},
    {5, 105, -1, false, nullptr},
    {5, 106, -1, false, nullptr},
    {5, 107, -1, false, nullptr},
    {5, 108, -1, false, nullptr},
    {5, 109, -1, false, nullptr},
    {6, kSeparator, 0, true, nullptr},
    {6, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfehlerkorrektur")},
    {6, 48, -1, false, nullptr},
    {6, 49, -1, false, nullptr},
    {6, 50, -1, false, nullptr},
    {6, 51, -1, false, nullptr},
    {6, kSeparator, 30, true, nullptr},
    {6, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe")},
    {6, 52, -1, false, nullptr},
    {6, 63, -1, false, nullptr},
    {6, 53, -1, false, nullptr},
    {6, 54, -1, false, nullptr},
    {6, 55, -1, false, nullptr},
    {6, kSeparator, 30, true, nullptr},
    {6, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farb FX")},
    {6, 56, -1, false, nullptr},
    {6, 57, -1, false, nullptr},
    {6, 61, -1, false, nullptr},
    {6, 62, -1, false, nullptr},
    {6, kSeparator, 30, true, nullptr},
    {6, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbkanäle")},
    {6, 58, -1, false, nullptr},
    {6, 59, -1, false, nullptr},
    {6, 60, -1, false, nullptr},
    {7, kSeparator, 0, true, nullptr},
    {7, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbpalette")},
    {7, 64, -1, false, nullptr},
    {7, 65, -1, false, nullptr},
    {7, 66, -1, false, nullptr},
    {7, 67, -1, false, nullptr},
    {7, 68, -1, false, nullptr},
    {7, 69, -1, false, nullptr},
    {7, 70, -1, false, nullptr},
    {7, 71, -1, false, nullptr},
    {8, kSeparator, 0, true, nullptr},
    {8, 72, -1, false, nullptr},
    {8, kSeparator, 15, true, nullptr},
    {8, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Objektiv-Verzeichnung")},
    {8, 74, -1, false, nullptr},
    {8, 73, -1, false, nullptr},
    {8, kSeparator, 30, true, nullptr},
    {8, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Horizont & Perspektive")},
    {8, 76, -1, false, nullptr},
    {8, 77, -1, false, nullptr},
    {8, 78, -1, false, nullptr},
    {8, 79, -1, false, nullptr},
    {8, kSeparator, 30, true, nullptr},
    {8, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Trapez-Korrektur")},
    {8, 80, -1, false, nullptr},
    {8, 81, -1, false, nullptr},
    {8, 82, -1, false, nullptr},
    {8, 83, -1, false, nullptr},
    {8, kSeparator, 30, true, nullptr},
    {8, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Aspekt-Ratio")},
    {8, 84, -1, false, nullptr},
    {8, 85, -1, false, nullptr},
    {8, 86, -1, false, nullptr},
    {8, kSeparator, 30, false, nullptr},
    {8, 87, -1, false, nullptr},
    {9, kSeparator, 0, true, nullptr},
    {9, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrettung")},
    {9, 88, -1, false, nullptr},
    {9, 89, -1, false, nullptr},
    {9, 90, -1, false, nullptr},
    {9, 91, -1, false, nullptr},
    {9, kSeparator, 30, true, nullptr},
    {9, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Spezial-Effekte")},
    {9, 92, -1, false, nullptr},
    {9, 93, -1, false, nullptr},
    {9, 94, -1, false, nullptr},
    {9, 95, -1, false, nullptr},
    {9, 96, -1, false, nullptr},
    {9, kSeparator, 30, true, nullptr},
    {9, kHeadline, -1, false, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verläufe")},
    {9, 97, -1, false, nullptr},
    {9, 98, -1, false, nullptr},
    {9, 99, -1, false, nullptr},
    {9, 100, -1, false, nullptr},
    {11, 101, -1, false, nullptr},
};
// clang-format on

}  // namespace

// Keeps the addresses of both arguments, not copies, so later changes to the defaults are seen by
// every preset created after them. m_Presets gets its twelve empty lists at once, which lets
// AddPreset index it without growing it.
CRawModuleGroupData::CRawModuleGroupData(QObject *parent, const CRawModuleValueContainer &values,
                                         const SRawModuleData &defaults)
    : QObject(parent), m_pValues(&values), m_pDefaults(&defaults), m_Presets(eGRP_COUNT) {
  // The ids 0 to 31 are the possible list positions, independent of how many presets a group
  // really has.
  for (int id = 0; id < kMaxPresetPositions; ++id) m_PresetIds.append(id);
  // Must come before the row loop, since AddLayoutItem dereferences the list of its group. Each
  // list is a separate heap object that the destructor deletes.
  for (int group = 0; group < eGRP_COUNT; ++group) m_Layouts.append(new QVector<SLayoutItem>());
  for (const LayoutRow &row : kLayoutRows) {
    // A fresh item per row keeps the defaults for whatever its kind does not set: a control
    // carries only its id, with height -1, no line and empty text.
    SLayoutItem item;
    item.iItemId = row.item;
    if (row.item == kSeparator) {
      // For example, the row {8, kSeparator, 15, true} becomes an entry of height 15 with a line,
      // while {8, kSeparator, 30, false} gives a gap of 30 without one.
      item.iHeight = row.height;
      item.bLine = row.line;
    } else if (row.item == kHeadline) {
      // Translated once, here, so the translators must be installed before construction; a
      // language change later leaves these headlines as they are.
      item.strText = QCoreApplication::translate("CRawModuleGroupData", row.text);
    }
    AddLayoutItem(row.group, item);
  }
  // Runs after all rows are in, because an empty list is the sign that a group has nothing to
  // show. With this table, groups 0 to 9 and 11 are reported in ascending order, and group 10 is
  // skipped for lack of rows.
  for (int group = 0; group < eGRP_COUNT; ++group)
    if (!m_Layouts[group]->isEmpty()) AddAvailableGroup(group);
}

CRawModuleGroupData::~CRawModuleGroupData() {
  std::puts("CRawModuleGroupData::~CRawModuleGroupData");
  // Pushes the line out immediately, as stdout is usually buffered when it does not go to a
  // terminal.
  std::fflush(stdout);
  // Frees the twelve lists made in the constructor. The values and defaults are only borrowed and
  // stay untouched.
  qDeleteAll(m_Layouts);
}

// Translates on every call, unlike the headlines, so the result follows the language that is
// installed at that moment.
QString CRawModuleGroupData::GetGroupName(int group) {
  if (group < 0 || group >= eGRP_COUNT) return QStringLiteral("___UNKNOWN___");
  return QCoreApplication::translate("CRawModuleGroupData", kGroupNames[group]);
}

// The returned reference stays good as long as this object lives, but a later AddLayoutItem for
// the same group may move the elements, so don't hold pointers to single entries across it. The
// static empty list exists so that a bad index can also return a reference.
const QVector<CRawModuleGroupData::SLayoutItem> &CRawModuleGroupData::GetLayout(int group) const {
  static const QVector<SLayoutItem> kEmpty;
  return group >= 0 && group < eGRP_COUNT ? *m_Layouts[group] : kEmpty;
}

// Appends a copy at the end, so the order of calls is the display order. A group that gets its
// first entry after construction is not reported as available by this call.
void CRawModuleGroupData::AddLayoutItem(int group, const SLayoutItem &item) {
  if (group < 0 || group >= eGRP_COUNT) return;
  m_Layouts[group]->append(item);
}

// Forwards to the list kept in RawContent; being static, it leaves no trace in this object.
void CRawModuleGroupData::AddAvailableGroup(int group) { RawContent::AddAvailableGroup(group); }
