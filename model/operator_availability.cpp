/*
 * Maps a processing kernel to what it needs to run, a network slot or a range of texture slots,
 * asks the engine whether that is loaded, and turns a lack into translated text. NetworkSlot() is
 * the hinge: its result decides whether MissingFor() looks at a model or at textures, and which
 * wording NotAppliedEntry() picks. The slot numbers tie the model table to the kernel table, so a
 * slot changed in one must change in the other, or the messages name the wrong file. Apart from
 * the model table, built once, nothing is cached here, so each check reflects the engine's state
 * at the time of the call.
 */
#include "model/operator_availability.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include <algorithm>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/neural/ai_filters.h"
#include "engine/filters/neural/ai_maps.h"
#include "engine/pipeline/post_processing.h"
#include "model/texture_library.h"

namespace OperatorAvailability {
namespace {

// Highest engine texture slot.
constexpr int kLastTextureSlot = 1279;

QList<QPair<QString, int>> buildModelTable() {
  QList<QPair<QString, int>> table;
  const char *strengths[4] = {"012", "025", "050", "100"};
  // Each strength takes a block of six slots, of which the four qualities fill the first four:
  // strength "050" (s = 2) at q = 3 gives 6 * 2 + 3 - 1 = 14. Slots 4, 5, 10, 11, 16 and 17 get no
  // file from this loop.
  for (int q = 1; q <= 4; ++q)
    for (int s = 0; s < 4; ++s)
      table.append(
          {QStringLiteral("Denoise/Denoise_%1_q%2.ai").arg(QLatin1String(strengths[s])).arg(q), 6 * s + q - 1});
  // The position in this array is the slot offset, so reordering or inserting a name moves the
  // files after it to other slots: "Denoise" at index 7 lands in 30 + 7 = 37.
  const char *fx[12] = {"JpgArtifacts", "DayToNight", "Optimize", "Sunlight", "Compress",     "Microdetails",
                        "Sharpen",      "Denoise",    "Glamour",  "Details",  "ColorBalance", "ColorAge"};
  for (int i = 0; i < 12; ++i) table.append({QStringLiteral("FX/%1.ai").arg(QLatin1String(fx[i])), 30 + i});
  for (int i = 0; i < 4; ++i) table.append({QStringLiteral("Sharpen/MD Sharpen Q%1.ai").arg(i + 1), 50 + i});
  for (int i = 0; i < 4; ++i) table.append({QStringLiteral("Tonemapping/TM 0%1.ai").arg(i + 1), 60 + i});
  for (int i = 0; i < 4; ++i) table.append({QStringLiteral("Tonemapping/TM U0%1.ai").arg(i + 1), 70 + i});
  table.append({QStringLiteral("HDR/FusionBalanced.ai"), MP_AI_HDR_BALANCED_SLOT});
  table.append({QStringLiteral("HDR/FusionSoft.ai"), MP_AI_HDR_SOFT_SLOT});
  // The order must match the landscape rows of kKernelSlots, where Autumn is 90 and Winter 94.
  const char *landscape[5] = {"Autumn", "BW2Color", "Infrared Purple", "Sunset", "Winter"};
  for (int i = 0; i < 5; ++i)
    table.append({QStringLiteral("FX/Landscape %1.ai").arg(QLatin1String(landscape[i])), 90 + i});
  table.append({QStringLiteral("Mask/Depthmap.ai"), MP_AI_DEPTH_SLOT});
  table.append({QStringLiteral("Mask/Sky.ai"), MP_AI_SKY_SLOT});
  return table;
}

// The kernels outside the AI filter family and the merge weights, with
// their slots.
struct SKernelSlot {
  const char *kernel;
  int slot;
};
const SKernelSlot kKernelSlots[] = {
    {"MP_calcPixelAILandscapeAutumn", 90},
    {"MP_calcPixelAILandscapeBW2Col", 91},
    {"MP_calcPixelAILandscapeIRPurple", 92},
    {"MP_calcPixelAILandscapeSunset", 93},
    {"MP_calcPixelAILandscapeWinter", 94},
    {"MP_calcPixelTMiterAI01", 60},
    {"MP_calcPixelTMiterAI02", 61},
    {"MP_calcPixelTMiterAI03", 62},
    {"MP_calcPixelTMiterAI04", 63},
    {"MP_calcPixelTMiterAIU01", 70},
    {"MP_calcPixelTMiterAIU02", 71},
    {"MP_calcPixelTMiterAIU03", 72},
    {"MP_calcPixelTMiterAIU04", 73},
    {"MP_calcPixelMaskAIDepthmap", MP_AI_DEPTH_SLOT},
    {"MP_calcPixelMaskAISky", MP_AI_SKY_SLOT},
    // The neural denoise picks its strength's slot; the first is named.
    {"MP_calcPixelDeNoiseAIQ1", 0},
    {"MP_calcPixelDeNoiseAIQ2", 1},
    {"MP_calcPixelDeNoiseAIQ3", 2},
    {"MP_calcPixelDeNoiseAIQ4", 3},
};

// Empty when no row has the slot; UnavailableText() then words its message without a file name.
QString textureFile(int slot) {
  QString file;
  for (const STextureRow &row : SystemTextureTable())
    if (row.slot == slot) file = row.fileName;  // later groups win on shared slots
  return file;
}

}  // namespace

const QList<QPair<QString, int>> &ModelTable() {
  static const QList<QPair<QString, int>> table = buildModelTable();
  return table;
}

// Worked out on each call, so it follows a change of the working folder.
QString ModelFolder() { return QDir::currentPath() + QStringLiteral("/ai/"); }

QString ModelFile(int slot) {
  for (const auto &[file, s] : ModelTable())
    if (s == slot) return file;
  return QString();
}

int NetworkSlot(const QString &kernel) {
  // Kept in a named variable because the lookups below take pointers into its buffer.
  const QByteArray name = kernel.toLatin1();
  // The first source that knows the kernel wins; the local table is searched only after both
  // engine lookups have failed.
  if (const MP_AIFilterMember *member = MP_AIFilterMemberOf(name.constData())) return member->slot;
  const int merge = MP_AIKernelSlot(name.constData());
  if (merge >= 0) return merge;
  for (const SKernelSlot &entry : kKernelSlots)
    if (name == entry.kernel) return entry.slot;
  return -1;
}

SMissing MissingFor(const QString &kernel, const STextureRange &textures, bool texturesLoaded,
                    const QString &textureFolder) {
  SMissing missing;
  const int slot = NetworkSlot(kernel);
  // A kernel with a network slot is judged by its model alone; its texture range is ignored even
  // when the model is loaded.
  if (slot >= 0) {
    if (MP_UI_IsAIBufferLoaded(slot) == 0) {
      missing.network = true;
      missing.file = ModelFile(slot);
      missing.folder = ModelFolder();
    }
    return missing;
  }
  const int first = std::max(textures.first, 0);
  // A range of 1270 to 1300 is checked as 1270 to 1279, and one that starts above 1279 becomes
  // empty and reports nothing missing.
  const int last = std::min(textures.last, kLastTextureSlot);
  if (!texturesLoaded || textures.first < 0 || first > last) return missing;
  // One loaded texture anywhere in the range is enough, even if the first slot, whose file would
  // be named, is empty.
  for (int s = first; s <= last; ++s)
    if (MP_UI_GetTextureData(s) != nullptr) return missing;
  missing.texture = true;
  missing.file = textureFile(first);
  missing.folder = textureFolder;
  return missing;
}

QString UnavailableText(const QString &name, const SMissing &missing) {
  // The three-argument form of arg() fills all places in one pass, so a "%2" inside an operator's
  // name is not replaced in turn.
  if (missing.network)
    return QCoreApplication::translate(
               "OperatorAvailability", "„%1“ ist nicht verfügbar: die Modelldatei „%2“ fehlt (gesucht in %3).")
        .arg(name, missing.file, QDir::toNativeSeparators(missing.folder));
  if (missing.texture) {
    if (missing.file.isEmpty())
      return QCoreApplication::translate(
               "OperatorAvailability", "„%1“ ist nicht verfügbar: keine seiner Texturen ist geladen (gesucht in %2).")
          .arg(name, QDir::toNativeSeparators(missing.folder));
    return QCoreApplication::translate(
               "OperatorAvailability", "„%1“ ist nicht verfügbar: die Texturdatei „%2“ fehlt (gesucht in %3).")
        .arg(name, missing.file, QDir::toNativeSeparators(missing.folder));
  }
  return QString();
}

// Does not ask the engine whether the file is loaded: the caller must already know that the
// operator was not applied. For a kernel with several slots the first one's file is named, so
// MP_calcPixelDeNoiseAIQ3 gives slot 2 and "Denoise/Denoise_012_q3.ai" at whatever strength was
// set.
QString NotAppliedEntry(const QString &name, const QString &kernel) {
  const int slot = NetworkSlot(kernel);
  if (slot >= 0)
    return QCoreApplication::translate("OperatorAvailability", "%1 (Modelldatei %2 fehlt)").arg(name, ModelFile(slot));
  return QCoreApplication::translate("OperatorAvailability", "%1 (Textur fehlt)").arg(name);
}

QString NotAppliedLine(const QStringList &entries) {
  if (entries.isEmpty()) return QString();
  return QCoreApplication::translate("OperatorAvailability", "Nicht angewendet: %1")
      .arg(entries.join(QStringLiteral(", ")));
}

QString NotAppliedLine(const CPostProcessing &stack) {
  QStringList entries;
  for (const int index : stack.m_vUnavailableOperators) {
    // The indexes stem from the last run while the operators are read now, so one that no longer
    // fits the list is skipped.
    if (index < 0 || index >= stack.m_vOperators.size()) continue;
    const SPostProcessingOperator &op = stack.m_vOperators.at(index);
    const QString entry = NotAppliedEntry(op.name, op.Kernel);
    // Compared by finished text: two operators with the same name and the same missing file appear
    // once.
    if (!entries.contains(entry)) entries.append(entry);
  }
  // Other results of the painter add no entry, so the line stays empty if no operator was listed
  // either.
  if (stack.m_iSelectivePainterResult == MP_ZEROPOINTER)
    entries.append(QCoreApplication::translate("OperatorAvailability", "Lokale Anpassungen (Ausgangsbild fehlt)"));
  else if (stack.m_iSelectivePainterResult == MP_OUTOFMEMORY)
    entries.append(
        QCoreApplication::translate("OperatorAvailability", "Lokale Anpassungen (nicht genug Arbeitsspeicher)"));
  return NotAppliedLine(entries);
}

}  // namespace OperatorAvailability
