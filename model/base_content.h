#pragma once
// The program's own content: an add-on descriptor that ships in "addons/" of
// the program folder ("addons/base.praddon") and declares the texture groups
// whose files the installation brings along in "textures/" beside the
// program. It is read like any add-on descriptor (ReadAddonIni) and judged
// by the same rules of family, identification and version, but it has no
// installation manifest and lives outside the user's add-on folder: nothing
// of it is copied into the per-user data folder, the add-on menu does not
// list it and it cannot be removed from there.
//
// The texture folders keep their order (model/texture_library.h): a texture
// of the same name in the user's add-on or texture folder wins over the
// program's own.

#include <QtCore/QString>

#include "model/addons.h"
#include "model/texture_library.h"

// "<programFolder>/addons/base.praddon".
QString BaseContentDescriptorPath(const QString &programFolder);

// Reads the shipped descriptor into `record`. Accepted (record->loaded set,
// status eADDON_OK) when it is a regular file of this program's add-on
// family with its identification and a version this program runs; a
// missing file leaves the reset record (not loaded), a wrong one a record
// marked eADDON_INCOMPATIBLE. Logs one line either way.
bool ReadBaseContent(const QString &programFolder, AddonRecord *record, const AddonLog &log);

// The texture groups present: those of every loaded add-on of the table and
// of the loaded base content ("textures_3d" is no group of the library).
STextureGroups PresentTextureGroups(const AddonTable &table, const AddonRecord &baseContent);
