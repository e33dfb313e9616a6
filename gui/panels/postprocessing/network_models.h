#pragma once
// Neural-network model files: a description file in INI form (".ai", also
// ".aidata" or ".kidata") and a binary weights file ("m.ai" has its weights
// in "m.dat", "m.aidata" holds its own, "m.kidata" has them in "m.aidata").
// The weights file starts with a block of imagewidth x imageheight x 12 bytes,
// skipped, followed by the four weight matrices of the network as
// little-endian floats, (s1 + 1) x s2, (s2 + 1) x s3, (s3 + 1) x s4 and
// (s4 + 1) x se of them.

#include <QtCore/QString>

namespace NetworkModels {

// The description's values; a key the file lacks keeps its default here.
struct SDescription {
  int sx = 0;
  int sy = 0;
  int sourcechannel = 3;
  int dx = 0;
  int dy = 0;
  int destchannel = 3;
  int s1 = -1;
  int s2 = -1;
  int s3 = -1;
  int s4 = -1;
  int se = -1;
  int position = 0;
  int gridsize = 0;
  int averages = 0;
  int extended = 0;
  int convolutionblur = 0;
  int convolutionblurchannel = 1;
  int imagewidth = 0;
  int imageheight = 0;
};

// Reads a description file; a value that is not an integer reads as 0.
SDescription readDescription(const QString &path);

// The weights file of a description file. Only the ending is replaced, so a
// folder name containing ".ai" does not change the path; a path with none of
// the three endings is its own weights file.
QString weightsPath(const QString &descriptionPath);

// Fills engine network slot `slot` (0..255) from the description at path and
// its weights. A missing description or an out-of-range slot changes nothing.
// The slot is left empty when the description is not usable
// (MP_NN_DescriptionIsUsable: windows sx, sy of 1..64, dy of 1..3, bounded
// layer sizes; dx must be positive), when the engine refuses its sizes, or
// when the weights file is missing, has a negative or too large leading
// block, or does not hold exactly the leading block and the four matrices.
void importToSlot(const QString &path, int slot);

}  // namespace NetworkModels
