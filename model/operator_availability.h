#pragma once
// Operators that cannot work in this installation, and the words that say
// so. A neural operator needs its model file loaded into its network slot
// (the files of ModelTable() in the "ai" folder); a texture operator needs
// at least one of the texture slots its texture slider can reach. The
// catalogue greys an operator that lacks what it needs; adding it anyway, a
// run that passed it through (MP_NONETWORK, MP_NOTEXTURE) and the batch log
// use the same words.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CPostProcessing;

namespace OperatorAvailability {

// The model files and their network slots, in loading order: file names
// relative to ModelFolder() ("FX/Denoise.ai" for slot 37).
const QList<QPair<QString, int>> &ModelTable();
// The folder the model files are read from: "ai/" in the program's working
// folder, with a trailing "/".
QString ModelFolder();
// The model file of a network slot ("" for a slot of no model).
QString ModelFile(int slot);

// The network slot a kernel evaluates (for a kernel that picks one of
// several by its parameters, the first); -1 for a kernel that needs none.
int NetworkSlot(const QString &kernel);

// Texture slots first..last a texture slider can reach; none when first < 0.
struct STextureRange {
  int first = -1;
  int last = -1;
};

struct SMissing {
  bool network = false;  // the model file is not loaded
  bool texture = false;  // none of the textures of the range is loaded
  QString file;          // "FX/Denoise.ai", "2d_paper01.dat"
  QString folder;        // where it is looked for
  bool missing() const { return network || texture; }
};

// What a kernel lacks now. Textures are judged only once the texture
// library was loaded (texturesLoaded; before that every slot is empty);
// the file named is that of the range's first slot, looked for in
// `textureFolder`.
SMissing MissingFor(const QString &kernel, const STextureRange &textures, bool texturesLoaded,
                    const QString &textureFolder);

// The tooltip and info-area text of an operator that lacks something:
// "„<name>“ ist nicht verfügbar: die Modelldatei „<file>“ fehlt (gesucht in
// <folder>)." (translated); empty when nothing is missing.
QString UnavailableText(const QString &name, const SMissing &missing);

// One entry of the not-applied line: "<name> (Modelldatei <file> fehlt)" for
// a kernel with a network slot, "<name> (Textur fehlt)" otherwise.
QString NotAppliedEntry(const QString &name, const QString &kernel);
// "Nicht angewendet: <entries, comma separated>"; empty for no entries.
QString NotAppliedLine(const QStringList &entries);
// The line for the operators the stack's last run could not apply
// (m_vUnavailableOperators) and for painted local adjustments it could not
// make (m_iSelectivePainterResult); empty when it applied all.
QString NotAppliedLine(const CPostProcessing &stack);

}  // namespace OperatorAvailability
