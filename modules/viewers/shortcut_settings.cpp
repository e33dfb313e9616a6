#include "modules/viewers/shortcut_settings.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMetaEnum>
#include <QtCore/QSettings>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

namespace {
constexpr int kFirstStandardKey = 1;   // QKeySequence::HelpContents
constexpr int kLastStandardKey = 65;   // QKeySequence::Quit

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

ShortcutSettings::ShortcutSettings(const QString &filePath) {
  // A missing file is not created: QSettings only writes on change, and the
  // object never writes.
  if (!filePath.isEmpty() && QFileInfo(filePath).isFile())
    m_pSettings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

ShortcutSettings::~ShortcutSettings() = default;

void ShortcutSettings::setGroup(const QString &group) { m_sGroup = group; }

QKeySequence ShortcutSettings::parseValue(const QString &value, int modifier) {
  if (value.isEmpty()) return QKeySequence();
  static const QString kStandard = QStringLiteral("QKeySequence::");
  static const QString kQt = QStringLiteral("Qt::");
  if (value.startsWith(kStandard)) {
    const QByteArray name = value.mid(kStandard.size()).toLatin1();
    bool ok = false;
    const int key = QMetaEnum::fromType<QKeySequence::StandardKey>().keyToValue(name.constData(), &ok);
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
  if (!sequence.isEmpty()) recordSequence(name, sequence);
  return sequence;
}

QShortcut *ShortcutSettings::createShortcut(QWidget *parent, const QString &name, int modifier) {
  const QKeySequence sequence = keySequence(name, modifier);
  if (sequence.isEmpty() || parent == nullptr) return nullptr;
  auto *shortcut = new QShortcut(sequence, parent);
  shortcut->setContext(Qt::WindowShortcut);
  return shortcut;
}

void ShortcutSettings::recordSequence(const QString &name, const QKeySequence &sequence) {
  if (m_sGroup.isEmpty() || name.isEmpty() || sequence.isEmpty()) return;
  for (const SRecord &record : m_Recorded)
    if (record.group == m_sGroup && record.name == name && record.sequence == sequence) return;
  m_Recorded.append({m_sGroup, name, sequence});
}
