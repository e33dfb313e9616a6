/*
 * Reads shortcut texts from an INI file, turns them into key sequences and keeps a record of those
 * it found. A group has to be set before reading: keySequence looks up the name in that group,
 * parseValue converts the text, and recordSequence files the result under the same group.
 * createShortcut builds on keySequence. The query methods at the end look at the record and not at
 * the file, so they know only what has been recorded so far.
 */
#include "modules/viewers/shortcut_settings.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMetaEnum>
#include <QtCore/QSettings>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {
constexpr int kFirstStandardKey = 1;   // QKeySequence::HelpContents
constexpr int kLastStandardKey = 65;   // QKeySequence::Quit

// Takes the name without its "Qt::" prefix, matched case-sensitively; 0 stands for a name that is
// not in the table.
int singleKey(const QString &name) {
  static const struct {
    const char *name;
    int key;
  } kKeys[] = {{"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
               {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
               {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter}};
  for (const auto &entry : kKeys)
    if (name == QLatin1String(entry.name)) return entry.key;
  return 0;
}
}  // namespace

// Without the file m_pSettings stays null, and keySequence then answers with empty sequences.
ShortcutSettings::ShortcutSettings(const QString &filePath) {
  // A missing file is not created: QSettings only writes on change, and the
  // object never writes.
  if (!filePath.isEmpty() && QFileInfo(filePath).isFile())
    m_pSettings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

// Defined here because deleting the QSettings through the unique_ptr needs its complete type.
ShortcutSettings::~ShortcutSettings() = default;

// Affects later reads and records only; what was recorded under earlier groups stays.
void ShortcutSettings::setGroup(const QString &group) { m_sGroup = group; }

// Accepts three forms: a standard key such as "QKeySequence::Copy", a single key such as
// "Qt::Key_Left", or portable text such as "Ctrl+A". The modifier has no effect on a standard key.
QKeySequence ShortcutSettings::parseValue(const QString &value, int modifier) {
  if (value.isEmpty()) return QKeySequence();
  static const QString kStandard = QStringLiteral("QKeySequence::");
  static const QString kQt = QStringLiteral("Qt::");
  if (value.startsWith(kStandard)) {
    const QByteArray name = value.mid(kStandard.size()).toLatin1();
    bool ok = false;
    const int key = QMetaEnum::fromType<QKeySequence::StandardKey>().keyToValue(name.constData(), &ok);
    // The range also turns away names the enum knows, such as UnknownKey with the value 0.
    if (!ok || key < kFirstStandardKey || key > kLastStandardKey) return QKeySequence();
    return QKeySequence(static_cast<QKeySequence::StandardKey>(key));
  }
  if (value.startsWith(kQt)) {
    const int key = singleKey(value.mid(kQt.size()));
    if (key == 0) return QKeySequence();
    if (modifier == eSHIFT) return QKeySequence(QKeyCombination(Qt::ShiftModifier, static_cast<Qt::Key>(key)));
    if (modifier == eCTRL) return QKeySequence(QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(key)));
    return QKeySequence(key);
  }
  QString text = value;
  // The modifier goes in front of the whole text and so reaches only the first chord: with eCTRL,
  // "K, L" becomes "Ctrl+K, L".
  if (modifier == eSHIFT) text.prepend(QKeySequence(Qt::SHIFT).toString(QKeySequence::PortableText));
  if (modifier == eCTRL) text.prepend(QKeySequence(Qt::CTRL).toString(QKeySequence::PortableText));
  return QKeySequence::fromString(text, QKeySequence::PortableText);
}

QKeySequence ShortcutSettings::keySequence(const QString &name, int modifier) {
  if (m_sGroup.isEmpty() || !m_pSettings || m_pSettings->status() != QSettings::NoError || name.isEmpty())
    return QKeySequence();
  const QVariant value = m_pSettings->value(m_sGroup + QLatin1Char('/') + name);
  if (!value.isValid()) return QKeySequence();
  // An unquoted comma splits an INI value into a list ("Ctrl+A, Ctrl+B",
  // "Ctrl+,"); joined again it is the text that was written.
  const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                                 : value.toString();
  const QKeySequence sequence = parseValue(text.trimmed(), modifier);
  // Reading the same name with different modifiers collects several sequences under one entry.
  if (!sequence.isEmpty()) recordSequence(name, sequence);
  return sequence;
}

// The parent owns the returned shortcut. The sequence is read, and thereby recorded, before the
// parent is checked; callers must expect null for an empty sequence or a null parent.
QShortcut *ShortcutSettings::createShortcut(QWidget *parent, const QString &name, int modifier) {
  const QKeySequence sequence = keySequence(name, modifier);
  if (sequence.isEmpty() || parent == nullptr) return nullptr;
  auto *shortcut = new QShortcut(sequence, parent);
  shortcut->setContext(Qt::WindowShortcut);
  return shortcut;
}

// Finds or appends the group, then the entry, so each name occurs once and the order is that of
// first recording. The iterator is reassigned from insert because growing the list can invalidate
// the old one. A sequence already present is not added again.
void ShortcutSettings::recordSequence(const QString &name, const QKeySequence &sequence) {
  if (m_sGroup.isEmpty() || name.isEmpty() || sequence.isEmpty()) return;
  auto group = std::find_if(m_Groups.begin(), m_Groups.end(),
                            [this](const ShortcutGroup &g) { return g.name == m_sGroup; });
  if (group == m_Groups.end()) group = m_Groups.insert(m_Groups.end(), ShortcutGroup{m_sGroup, {}});
  auto entry = std::find_if(group->entries.begin(), group->entries.end(),
                            [&name](const ShortcutEntry &e) { return e.name == name; });
  if (entry == group->entries.end()) entry = group->entries.insert(group->entries.end(), ShortcutEntry{name, {}});
  if (!entry->sequences.contains(sequence)) entry->sequences.append(sequence);
}

QList<ShortcutSettings::SRecord> ShortcutSettings::recordedSequences() const {
  QList<SRecord> records;
  for (const ShortcutGroup &group : m_Groups)
    for (const ShortcutEntry &entry : group.entries)
      for (const QKeySequence &sequence : entry.sequences) records.append({group.name, entry.name, sequence});
  return records;
}

// Group names are unique in the record, so the search ends at the first match even if the name is
// not in it. The pointer leads into the stored lists and must not be kept across a later
// recordSequence.
const ShortcutSettings::ShortcutEntry *ShortcutSettings::findEntry(const QString &group, const QString &name) const {
  for (const ShortcutGroup &g : m_Groups) {
    if (g.name != group) continue;
    for (const ShortcutEntry &entry : g.entries)
      if (entry.name == name) return &entry;
    return nullptr;
  }
  return nullptr;
}

int ShortcutSettings::sequenceCount(const QString &group, const QString &name) const {
  const ShortcutEntry *entry = findEntry(group, name);
  return entry != nullptr ? static_cast<int>(entry->sequences.size()) : 0;
}

// Valid indices run from 0 to sequenceCount - 1; others, and unknown names, give an empty
// sequence.
QKeySequence ShortcutSettings::sequenceAt(const QString &group, const QString &name, int index) const {
  const ShortcutEntry *entry = findEntry(group, name);
  if (entry == nullptr || index < 0 || index >= entry->sequences.size()) return QKeySequence();
  return entry->sequences.at(index);
}
