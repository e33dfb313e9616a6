// "settings/shortcuts.ini", the installation's keyboard shortcuts, read
// group by group and key by key with every modifier.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include "fuzz/harness.h"
#include "modules/viewers/shortcut_settings.h"

namespace Fuzz {

int Shortcuts(const std::uint8_t *data, std::size_t size) {
  const QString path = Scratch() + QStringLiteral("shortcuts.ini");
  if (!WriteFile(path, data, size)) return 0;
  QStringList groups;
  QList<QStringList> keys;
  {
    QSettings listing(path, QSettings::IniFormat);
    groups = listing.childGroups();
    for (const QString &group : groups) {
      listing.beginGroup(group);
      keys.append(listing.childKeys());
      listing.endGroup();
    }
  }
  ShortcutSettings settings(path);
  for (int g = 0; g < groups.size(); ++g) {
    settings.setGroup(groups[g]);
    for (const QString &key : keys[g])
      for (int modifier = ShortcutSettings::eAS_WRITTEN; modifier <= ShortcutSettings::eCTRL; ++modifier)
        settings.keySequence(key, modifier);
  }
  return 0;
}

void ShortcutsSeeds(const QString &folder) {
  // The shortcut file is written by hand for an installation; the seed holds
  // each kind of value it may carry.
  const QString path = QDir(folder).filePath(QStringLiteral("shortcuts.ini"));
  QSettings seed(path, QSettings::IniFormat);
  seed.setValue(QStringLiteral("Menu/openProjectAct"), QStringLiteral("QKeySequence::Open"));
  seed.setValue(QStringLiteral("Menu/saveProjectAsAct"), QStringLiteral("Ctrl+Shift+S"));
  seed.setValue(QStringLiteral("PaintToolBar/paintSizePlusAct"), QStringLiteral("Qt::Key_Plus"));
  seed.setValue(QStringLiteral("Other/zoomIn"), QStringLiteral("Ctrl++"));
  seed.setValue(QStringLiteral("Other/realtimeMode"), QStringLiteral("Qt::Key_Space"));
}

}  // namespace Fuzz
