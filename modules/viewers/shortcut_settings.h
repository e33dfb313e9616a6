#pragma once
// The keyboard-shortcut configuration read from the installation's shortcut
// file ("settings/shortcuts.ini" beside the program). Groups are window or
// area names, keys are action names, each value is one key sequence:
//   "QKeySequence::Open"   a standard key by its enumerator name
//                          ("HelpContents" 1 .. "Quit" 65);
//   "Qt::Key_Space"        one of eight single keys (arrows, plus, minus,
//                          space, enter);
//   "Ctrl+Shift+S"         anything else, in Qt's portable text form.
// A missing or empty value, an unknown name or an unreadable file gives no
// shortcut. The object is created for one pass over the windows that take
// their shortcuts from it and is destroyed afterwards; every sequence found
// is recorded so the shortcut reference can list them.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QKeySequence>

#include <memory>

class QSettings;
class QShortcut;
class QWidget;

class ShortcutSettings {
 public:
  // How a lookup modifies the configured key.
  enum EModifier { eAS_WRITTEN = 0, eSHIFT = 1, eCTRL = 2 };

  // One configured shortcut as recorded.
  struct SRecord {
    QString group;
    QString name;
    QKeySequence sequence;
  };
  // The record: an action and the sequences handed out for it, each once, in
  // the order they were handed out; a group and its actions in the order of
  // their first sequence.
  struct ShortcutEntry {
    QString name;
    QList<QKeySequence> sequences;
  };
  struct ShortcutGroup {
    QString name;
    QList<ShortcutEntry> entries;
  };

  explicit ShortcutSettings(const QString &filePath);
  ~ShortcutSettings();
  ShortcutSettings(const ShortcutSettings &) = delete;
  ShortcutSettings &operator=(const ShortcutSettings &) = delete;

  void setGroup(const QString &group);
  QString group() const { return m_sGroup; }

  // The sequence stored under group + "/" + name, modified as asked; empty
  // when there is none. A non-empty result is recorded.
  QKeySequence keySequence(const QString &name, int modifier = eAS_WRITTEN);

  // A new shortcut on parent (window-wide context) for keySequence(name,
  // modifier), or null when that sequence is empty.
  QShortcut *createShortcut(QWidget *parent, const QString &name, int modifier = eAS_WRITTEN);

  // Adds the sequence under the current group and name, unless group, name or
  // sequence is empty or the sequence is listed already.
  void recordSequence(const QString &name, const QKeySequence &sequence);
  const QList<ShortcutGroup> &recordedGroups() const { return m_Groups; }
  // The record flattened: group by group, entry by entry, sequence by sequence.
  QList<SRecord> recordedSequences() const;
  // The number of sequences recorded for group and action (0 when the pair
  // is not in the record), and the one at index (empty outside 0 .. count - 1).
  int sequenceCount(const QString &group, const QString &name) const;
  QKeySequence sequenceAt(const QString &group, const QString &name, int index) const;

  // The value interpretation on its own (no file, no recording).
  static QKeySequence parseValue(const QString &value, int modifier);

 private:
  std::unique_ptr<QSettings> m_pSettings;
  QString m_sGroup;
  const ShortcutEntry *findEntry(const QString &group, const QString &name) const;

  QList<ShortcutGroup> m_Groups;
};
