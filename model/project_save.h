#pragma once
// Saving a project as a whole. A project is two things side by side: its
// file and its data folder. A save writes both anew into a staging folder
// beside the data folder, flushes them to the disk and only then swaps them
// in with a few renames, so that a save cut short at any instant (a crash, a
// kill, a power cut) leaves either the previous project or the new one:
//
//   <data>.lmvSaving        being written; holds the new project file under
//                           the name kStagedProjectFile and the new data
//   rename to <data>.lmvCommit   from here on the new project counts
//   rename <data> to <data>.lmvPrevious
//   rename <data>.lmvCommit to <data>
//   rename <data>/kStagedProjectFile to the project file
//   remove <data>.lmvPrevious
//
// The staging folder holds the save's mark (engine/core/staging_mark.h),
// written into it first; it travels with it to "<data>.lmvCommit" and to
// "<data>", where it is removed last; the old data folder is marked as set
// aside before it is renamed. RecoverProjectSave finishes a swap that was
// cut short after the commit and throws away a staging folder that never
// reached it, each only where the mark proves it the program's: a folder of
// those names without it is the user's and stays as it is. A staging folder
// that holds nothing, or nothing but the start of the save's mark, is what
// a save killed while it made the folder left: it goes as well; so does
// an empty previous folder while the data folder still holds the save's
// mark, which a kill between the removal of the previous folder's mark and
// of the folder itself leaves. Every save and every open calls it first.
// Paths use "/" as separator.

#include <QtCore/QString>

// Name of the new project file inside the staging folder.
extern const char *const kStagedProjectFile;

// The data folder of a project file: its path without the last extension,
// plus ".data" ("a/b/c.lmvProject" and "a/b/c" give "a/b/c.data").
QString ProjectDataFolder(const QString &projectPath);
// The names of the three helper folders of a data folder.
QString ProjectStagingFolder(const QString &dataFolder);
QString ProjectCommitFolder(const QString &dataFolder);
QString ProjectPreviousFolder(const QString &dataFolder);
// The data folder a path inside its staging folder stands for: the staging
// folder's name replaced by the data folder's ("p.data.lmvSaving/CMap0000.dat"
// gives "p.data/CMap0000.dat"); any other path as it is.
QString ProjectPathAsSaved(const QString &path);

// Brings the project at projectPath with its data folder to a complete state
// after a save that was cut short: a committed save is finished, an
// unfinished one is thrown away, the previous data folder is removed. False
// when a rename or removal failed (the project is then left as it was
// found, which is still either the old or the new one as far as the renames
// got).
bool RecoverProjectSave(const QString &projectPath, const QString &dataFolder);

// Handles at start what writes cut short at the last run left, as the
// staging register lists it (engine/core/staging_mark.h): a project save is
// finished or thrown away as RecoverProjectSave does (its staging folder
// without a whole mark only where the entry binds it), every other staged
// file or folder proven the program's is removed. Nothing is taken by its
// name alone. The number of items removed or finished.
int RemoveInterruptedSaves();

class CProjectSave {
 public:
  CProjectSave(const QString &projectPath, const QString &dataFolder);
  // Throws the staging folder away unless the save was committed.
  ~CProjectSave();

  CProjectSave(const CProjectSave &) = delete;
  CProjectSave &operator=(const CProjectSave &) = delete;

  // Finishes an earlier interrupted save, then creates an empty staging
  // folder. False when the folder cannot be created (the system's reason in
  // ErrorString()), or when a folder of the staging, commit or previous
  // folder's name that this program did not write stands in the way: it
  // stays as it is, and InTheWay() names it.
  bool Begin();
  QString ErrorString() const { return m_Error; }
  QString InTheWay() const { return m_InTheWay; }
  // Where the writers put the new data files and the new project file.
  QString StagingFolder() const { return m_Staging; }
  QString StagedProjectFile() const;
  // Takes the sub-folders of the current data folder over into the staging
  // folder (its files are not taken over): hard links where the file system
  // has them, copies otherwise, so the current folder stays untouched. Links
  // are not followed. False when something could not be taken over.
  bool CarryOverFolders();

  // Flushes every staged file to the disk and swaps the new project in.
  // False when that failed before the commit rename (the old project is
  // untouched, the staging folder is removed) or when the renames after it
  // failed (the next RecoverProjectSave finishes them).
  bool Commit();
  // Removes the staging folder; the old project stays as it is.
  void Discard();

 private:
  QString m_Project;
  QString m_Data;
  QString m_Staging;
  QString m_Entry;  // the save's entry in the staging register
  QString m_Error;
  QString m_InTheWay;
  bool m_bStarted = false;
  bool m_bCommitted = false;
};
