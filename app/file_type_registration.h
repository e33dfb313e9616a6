#pragma once
// Registration of the project file type for the current user. The steps
// follow the shell's class layout (a ProgID with description, icon and open
// command, an entry under "Applications", and the extension when no other
// program owns it) and are written into a ClassesStore. On Linux the store
// is XdgClassesStore: a desktop entry and a shared-mime-info package under
// the user's XDG data folder. Nothing is registered system-wide; an installed
// program has its entry and type from the package, and the user's entry is
// then left out (a run from a build folder would otherwise hide it).

#include <QtCore/QMap>
#include <QtCore/QString>

#include <functional>
#include <optional>

// Where the class values go. Keys are relative to the user's classes root
// ("Lumivane.Project\DefaultIcon"); an empty value name is the key's default.
class ClassesStore {
 public:
  virtual ~ClassesStore() = default;
  enum class Result { Ok, CreateFailed, WriteFailed };
  // Writes one value; on CreateFailed, *systemText describes the failure.
  virtual Result setValue(const QString &key, const QString &valueName, const QString &data,
                          QString *systemText) = 0;
  // The default value of a key, nothing when it cannot be read.
  virtual std::optional<QString> defaultValue(const QString &key) const = 0;
};

class WindowsRegistryHelper {
 public:
  // Warnings go through the presenter (title, text); by default a message box.
  using WarningPresenter = std::function<void(const QString &, const QString &)>;
  explicit WindowsRegistryHelper(ClassesStore *store, WarningPresenter presenter = {});

  // Writes "Software\Classes\<key>"; true on success, otherwise it has warned.
  bool setRegistryValue(const QString &key, const QString &value, const QString &valueName);
  // Writes the whole layout, stopping at the first failed write.
  void registerFileType(const QString &progId, const QString &description, const QString &extension,
                        int iconIndex, const QString &programPath);

 private:
  ClassesStore *m_store;
  WarningPresenter m_presenter;
};

// The Linux store. Values are kept per key; the program's open command
// completes the desktop entry, and the extension's class writes the MIME
// package; each file is rewritten atomically, and only when its text
// changed. The extension's owner is the type QMimeDatabase gives a file of
// that name, from the XDG data folders of the environment (QMimeDatabase
// looks at them again at most every few seconds, so a package written in
// this run is seen by the next start). The New-menu entry has no XDG
// counterpart and is accepted without a file.
class XdgClassesStore : public ClassesStore {
 public:
  // dataHome: the XDG data folder ($XDG_DATA_HOME or ~/.local/share) the
  // desktop entry and the MIME package go into; dataDirs: the system data
  // folders searched for an installed entry; extension: the extension whose
  // MIME package this store writes.
  XdgClassesStore(const QString &dataHome, const QStringList &dataDirs, const QString &extension);
  // The current user's folders (QStandardPaths' generic data locations).
  explicit XdgClassesStore(const QString &extension);

  // The desktop entry's name without ".desktop", the same for the installed
  // entry, the user's entry and QGuiApplication::desktopFileName.
  static QString desktopId();
  // True when a system data folder holds the installed desktop entry.
  bool systemEntryInstalled() const;
  // Removes the user's desktop entry written by this program (it carries the
  // ProgID line) and the user's MIME package; true when a file went.
  bool removeOwnUserEntries();
  // The entry's Icon value: an icon file or theme name; default desktopId().
  void setIconName(const QString &icon) { m_iconName = icon; }

  Result setValue(const QString &key, const QString &valueName, const QString &data,
                  QString *systemText) override;
  std::optional<QString> defaultValue(const QString &key) const override;

  QString desktopEntryPath() const;
  QString mimePackagePath() const;
  // The MIME type that stands for a ProgID ("Lumivane.Project" ->
  // "application/x-lumivane-project").
  static QString mimeTypeOf(const QString &progId);

  // True once a file was actually rewritten (tests; update-mime-database).
  bool changedFiles() const { return m_changed; }

 private:
  Result writeIfChanged(const QString &path, const QByteArray &content, QString *systemText);
  QByteArray desktopEntry(const QString &progId, bool namesType) const;
  QString registeredProgId() const;
  QByteArray mimePackage(const QString &extension, const QString &progId) const;

  QString m_dataHome;
  QStringList m_dataDirs;
  QString m_extension;
  QString m_iconName;
  QMap<QString, QString> m_values;  // "key|name" -> data
  bool m_changed = false;
};

// The program's own values: "Lumivane.Project", "Lumivane Projektdatei",
// ".lmvProject", icon 1, the running executable (its absolute path); nothing
// but the removal of the user's old entry when the program is installed.
void registerProjectFileType();
