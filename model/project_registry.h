#pragma once
// Participants of project files. Every component with state of its own to
// store derives from IProject; constructing it registers it in one
// process-wide list, and the project writer and reader call every listed
// participant in registration order with the project's settings and its data
// folder (without a trailing separator). GUI thread only, no locks.

#include <QtCore/QString>

class QSettings;

// Bounds of a project file, checked before QSettings reads it (the file
// holds settings and names; the pictures lie in its data folder).
constexpr qint64 kMaxProjectFileBytes = qint64(64) << 20;
constexpr qint64 kMaxProjectLineBytes = qint64(16) << 20;

class IProject {
 public:
  // Appends the object to the participant list unless it is listed already.
  IProject();
  // Removes the object's entry; nothing when it is not listed.
  virtual ~IProject();

  IProject(const IProject &) = delete;
  IProject &operator=(const IProject &) = delete;

  virtual void SaveProject(QSettings &settings, const QString &folder) = 0;
  virtual void LoadProject(QSettings &settings, const QString &folder) = 0;

  // Calls SaveProject / LoadProject of every listed participant in order; the
  // list's length is read again after every call, so a participant that
  // registers during the run is called in the same run.
  static void SaveAll(QSettings &settings, const QString &folder);
  // The loading flag is true exactly while this runs.
  static void LoadAll(QSettings &settings, const QString &folder);
  static bool IsLoading();

  // Registration as the constructor and destructor do it.
  static void Register(IProject *participant);
  static void Unregister(IProject *participant);
  static bool IsRegistered(const IProject *participant);
  static int ParticipantCount();
  // Position in the list (the order of the calls), -1 when not listed.
  static int IndexOf(const IProject *participant);

 protected:
  // A participant constructed with listed false stays out of the list
  // (temporary objects such as the batch window's series).
  explicit IProject(bool listed);
};
