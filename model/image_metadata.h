#pragma once
// The identity a written image inherits from the photograph it came from:
// the master image's metadata models, its ICC profile, the resolution, and
// the program's own IPTC tags.
//
// Every function works on FreeImage bitmaps the caller owns and may run on
// any thread (one bitmap per thread).

struct FIBITMAP;

// The resolution given to a written image without one: 300 dots per inch.
constexpr int kDefaultImageDpi = 300;

// Dots per metre of a resolution in dots per inch, cut to an integer
// (300 -> 11811, 72 -> 2834).
unsigned DotsPerMetre(int dpi);

// Copies every metadata model and the ICC profile of `master` to `target`,
// sets the resolution to `masterDpi` (the default when it is 0 or less) and
// writes the program tags. The pixels of `target` are upright already, so
// its EXIF orientation is set to 1 and nothing that describes the master's
// embedded thumbnail is carried over; the raw EXIF block is built again from
// the parsed models (model/exif_block.h). Nothing happens unless both
// bitmaps exist.
void CopyMasterMetadata(FIBITMAP *master, FIBITMAP *target, int masterDpi);
// Replaces the target's ICC profile by a copy of the source's (with its
// flags); true when the source had profile bytes. Nothing without both.
bool CloneIccProfile(FIBITMAP *source, FIBITMAP *target);
// X and Y dots per metre from a resolution in dots per inch.
void SetBitmapResolution(FIBITMAP *bitmap, int dpi);
// "OriginatingProgram" and "ProgramVersion" in the IPTC model, replacing
// tags of the same name.
void WriteProgramTags(FIBITMAP *bitmap);
// One ASCII tag (text with its terminating zero) in a metadata model
// (FREE_IMAGE_MDMODEL); nothing when the tag cannot be made.
void SetIptcTextTag(int model, FIBITMAP *bitmap, const char *key, const char *text);
