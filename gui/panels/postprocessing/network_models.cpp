/*
 * Loads a neural network into one of the engine's slots from a description in INI format and a
 * binary file of four weight matrices. The description is read and tested first, then the slot is
 * set up from it, and only then are the weights read straight into the slot's buffers. The weights
 * path is derived from the ending of the description's path. If the description is unusable or the
 * weights do not fit it, the slot is released, so a half-filled network does not stay loaded.
 */
#include "gui/panels/postprocessing/network_models.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/slots.h"
#include "engine/filters/neural/network_eval.h"
#include "gui/panels/postprocessing/post_processing_panel.h"

namespace NetworkModels {
namespace {
// Largest skipped leading block accepted, bytes (a 65536 x 65536 picture of
// 12 bytes per pixel).
constexpr int64_t kMaxLeadingBlock = INT64_C(65536) * 65536 * 12;

// Reads the four matrices; false (nothing trusted) unless the file holds
// exactly the leading block and the four matrices.
bool readWeights(const QString &path, const SDescription &d, int slot) {
  if (d.imagewidth < 0 || d.imageheight < 0) return false;
  const int64_t pixels = int64_t{d.imagewidth} * d.imageheight;  // both below 2^31: no overflow
  // Tested before the multiplication by 12, with 65536 * 65536 pixels as the limit. A 512 x 512
  // picture gives an offset of 3,145,728 bytes; a width or height of 0 means that the matrices
  // start at the beginning.
  if (pixels > kMaxLeadingBlock / 12) return false;
  const int64_t offset = pixels * 12;

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The slot must have been set up already, since both the buffers and their sizes are asked from
  // it.
  float *matrices[4] = {MP_UI_GetAIBufferWeights1(slot), MP_UI_GetAIBufferWeights2(slot),
                        MP_UI_GetAIBufferWeights3(slot), MP_UI_GetAIBufferWeights4(slot)};
  int64_t bytes[4];
  int64_t total = offset;
  for (int k = 0; k < 4; ++k) {
    // Counts come from the engine, computed in 64 bits and capped there.
    bytes[k] = MP_UI_GetAIBufferWeightCount(slot, k + 1) * int64_t{sizeof(float)};
    total += bytes[k];
  }
  // The exact length is checked before the first read, so a file that is too short or too long
  // leaves the buffers untouched.
  if (file.size() != total || !file.seek(offset)) return false;
  for (int k = 0; k < 4; ++k) {
    // An empty matrix needs no buffer, so its pointer is not tested.
    if (bytes[k] == 0) continue;
    // Earlier matrices may already be filled when this fails; the caller has to release the slot.
    if (!matrices[k] || file.read(reinterpret_cast<char *>(matrices[k]), bytes[k]) != bytes[k]) return false;
  }
  return true;
}
}  // namespace

// A key absent from the file keeps the default of SDescription, and text that is not a number
// becomes 0. A missing file yields the defaults alone.
SDescription readDescription(const QString &path) {
  SDescription d;
  const QSettings ini(path, QSettings::IniFormat);
  const struct {
    const char *key;
    int *value;
  } keys[] = {{"sx", &d.sx},
              {"sy", &d.sy},
              {"sourcechannel", &d.sourcechannel},
              {"dx", &d.dx},
              {"dy", &d.dy},
              {"destchannel", &d.destchannel},
              {"s1", &d.s1},
              {"s2", &d.s2},
              {"s3", &d.s3},
              {"s4", &d.s4},
              {"se", &d.se},
              {"position", &d.position},
              {"gridsize", &d.gridsize},
              {"averages", &d.averages},
              {"extended", &d.extended},
              {"convolutionblur", &d.convolutionblur},
              {"convolutionblurchannel", &d.convolutionblurchannel},
              {"imagewidth", &d.imagewidth},
              {"imageheight", &d.imageheight}};
  for (const auto &key : keys) {
    const QString name = QLatin1String(key.key);
    if (ini.contains(name)) *key.value = ini.value(name).toInt();
  }
  return d;
}

// Turns net.ai into net.dat and net.kidata into net.aidata; net.aidata and unknown endings stay as
// they are. The comparison is case-sensitive, so net.AI is returned unchanged.
QString weightsPath(const QString &descriptionPath) {
  const struct {
    const char *ending;
    const char *replacement;
  } endings[] = {{".aidata", ".aidata"}, {".kidata", ".aidata"}, {".ai", ".dat"}};
  for (const auto &e : endings) {
    const QLatin1String ending(e.ending);
    if (descriptionPath.endsWith(ending))
      return descriptionPath.left(descriptionPath.size() - ending.size()) + QLatin1String(e.replacement);
  }
  return descriptionPath;
}

void importToSlot(const QString &path, int slot) {
  // A bad path or slot number returns before the engine is touched, so the slot keeps what it
  // held.
  if (path.isEmpty() || slot < 0 || slot >= MP_AI_SLOTS) return;
  const QFileInfo info(path);
  if (!info.exists() || info.isDir()) return;
  const SDescription d = readDescription(path);
  // A description the evaluators cannot run, or weights that do not match
  // it, leave the slot empty rather than loaded with made-up weights.
  if (d.dx < 1 || !MP_NN_DescriptionIsUsable(d.sx, d.sy, d.dy, d.s1, d.s2, d.s3, d.s4, d.se)) {
    MP_UI_ReleaseAIBuffer(slot);
    return;
  }
  // Has to precede readWeights, which takes the buffer pointers and weight counts from the slot.
  MP_UI_SetAIBuffer(slot, d.sx, d.sy, d.sourcechannel, d.dx, d.dy, d.destchannel, d.s1, d.s2, d.s3, d.s4, d.se,
                    d.position, d.gridsize, d.averages, d.extended, d.convolutionblur, d.convolutionblurchannel);
  if (!MP_UI_IsAIBufferLoaded(slot)) return;
  if (!readWeights(weightsPath(path), d, slot)) MP_UI_ReleaseAIBuffer(slot);
}

}  // namespace NetworkModels

void HDRPostProcessingPanel::ImportNNFromPathToAIBuffer(QString path, int slot) { NetworkModels::importToSlot(path, slot); }
