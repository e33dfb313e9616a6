#pragma once
// The system texture library: the texture files that fill the engine's
// texture slots (fabrics, paper, stone, light frames, bokeh shapes, brush
// tips, film grain, structures, ...), grouped by the texture categories that
// add-ons declare.
//
// A texture file "<name>.dat" holds raw RGB48 pixels (little-endian, rows
// top to bottom, no header) at the size of its slot; an image "<base>.tif" or
// "<base>.jpg" (base = the name without ".dat") may stand in for it at any
// size and is stretched to the slot. Three folders are searched, highest
// priority first: "Addons/textures/" and "textures/" of the per-user data
// folder, then "textures/" of the program's folder. The first folder that
// holds any of the three candidates is used alone; inside it the ".tif" wins
// over the ".jpg", which wins over the raw file.
//
// Only slots marked needed are filled. A fresh slot is zero-filled before
// its file is read; a raw file shorter than the slot fills what it has and
// leaves the rest zero, a longer one is read only up to the slot's size.
// A needed slot whose file is found nowhere, or cannot be read, is left
// empty, so every kernel that reads it reports the texture as unavailable.
//
// Names come only from the table below; a candidate is used only when it
// is a regular file whose resolved path lies inside its folder (no links
// out of it).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <vector>

// Texture categories an add-on declares ("Addon/textures_2d" ...).
enum ETextureGroup {
  eTEXGROUP_2D = 0,
  eTEXGROUP_CD0,
  eTEXGROUP_CD2,
  eTEXGROUP_AN,
  eTEXGROUP_NAT,
  eTEXGROUP_LI,
  eTEXGROUP_ALWAYS,  // film grain and structures: loaded with or without add-ons
  eTEXGROUP_COUNT
};

struct STextureRow {
  ETextureGroup group;
  QString fileName;  // "2d_paper01.dat"
  int slot;
  int width;
  int height;
  int tag;
  bool convertTo24Bit;
};

// The 639 rows of the system library in loading order within each group.
const std::vector<STextureRow> &SystemTextureTable();

// The three folders in priority order (each ending with "/"): the add-on
// textures, the user textures and the program textures folder.
QStringList TextureFolders(const QString &dataFolder, const QString &programFolder);

// The file that stands for a texture name: the first folder holding any
// candidate, there the ".tif", the ".jpg" or the raw file. Empty when none
// exists or the name is no plain ".dat" file name.
QString ResolveTextureFile(const QStringList &folders, const QString &fileName);

// What loading one slot came to.
enum ETextureLoad {
  eTEXLOAD_NOT_NEEDED = 0,  // the slot is not marked needed: nothing done
  eTEXLOAD_LOADED,          // the slot holds the texture
  eTEXLOAD_MISSING,         // no file in any folder: the slot is empty
  eTEXLOAD_UNREADABLE,      // the file could not be read: the slot is empty
  eTEXLOAD_NO_MEMORY        // the slot could not be allocated: it is empty
};

// Fills one needed slot (6 bytes per pixel, the tag stored) from its file;
// with convertTo24Bit the pixels are stored at 3 bytes per pixel afterwards
// (the high byte of every channel; 6 bytes stay when that buffer cannot be
// had).
ETextureLoad LoadTextureFile(const QStringList &folders, const QString &fileName, int slot, int width, int height,
                             int bytesPerPixel, int tag, bool convertTo24Bit);

// The categories present: one flag per group below eTEXGROUP_ALWAYS.
struct STextureGroups {
  bool present[eTEXGROUP_ALWAYS] = {};
};

struct STextureLibraryReport {
  int loaded = 0;
  QStringList missing;     // "slot 900: gr_grain01.dat"
  QStringList unreadable;  // the same for files that could not be read
};

// Loads the library: the groups present in the order 2d, cd0, cd2, an, nat,
// li (2d first marks slots 2, 3 and 40..45 needed, nat slots 32 and 1), then
// always the grain slots 900..917 and the structures 1000..1055 (marked
// needed first). Later groups win on shared slots (18..24, 680..689).
// `afterSlot` is called after every needed slot with loaded / needed over
// all slots. The user slots are not touched.
STextureLibraryReport LoadSystemTextureLibrary(const QStringList &folders, const STextureGroups &groups,
                                               const std::function<void(float)> &afterSlot = {});

// Needed slots and slots holding pixels over all texture slots.
void CountTextureSlots(int *needed, int *loaded);
