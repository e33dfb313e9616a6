/*
 * Turns the fields of an operator stack into display names, icon codes and kernel records, and
 * takes in structure settings and the exposure series. Slots reach a kernel by position:
 * copyParameterRows copies slot k to row k, and hasEffect passes such a record on with the
 * kernel's name. Reordering an operator's slots therefore changes what its kernel receives.
 */
#include "engine/pipeline/post_processing.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/pipeline/current_series.h"
#include "engine/pipeline/effect_trait_seam.h"

namespace {
const QString kUserCategory = QStringLiteral("user");
}

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

QString CPostProcessing::getDisplayName() const {
  // A user preset is looked up by its key, any other by its name. A user's own name has no key, so
  // it is returned untranslated.
  const QString &key = m_sCategory != kUserCategory ? m_sDisplayName : m_sDisplayNameKey;
  if (key.isEmpty()) return m_sDisplayName;
  // The name is handed over as UTF-8, the source-text encoding of the
  // translation lookup, so names outside ASCII come back intact.
  return QCoreApplication::translate("PPPreset", key.toUtf8().constData());
}

QString CPostProcessing::getFullDisplayName() const {
  if (m_sCategory.isEmpty()) return getDisplayName();
  return QCoreApplication::translate("PPPresetCategory", m_sCategory.toUtf8().constData()) +
         QLatin1Char(' ') + getDisplayName();
}

void CPostProcessing::setStructureSettings(int type, float v0, float v1, float v2, float v3, float v4,
                                           bool show, int c0, int c1, int c2, int c3) {
  m_iStructureType = type;
  m_fStructureValues[0] = v0;
  m_fStructureValues[1] = v1;
  m_fStructureValues[2] = v2;
  m_fStructureValues[3] = v3;
  m_fStructureValues[4] = v4;
  m_bShowStructure = show;
  m_iStructureColors[0] = c0;
  m_iStructureColors[1] = c1;
  m_iStructureColors[2] = c2;
  m_iStructureColors[3] = c3;
}

// The series is not owned, so it must outlive its use here. Assigning the member directly would
// leave the current series unchanged.
void CPostProcessing::setExposureSeries(CExposureSeries *series) {
  m_pExposureSeries = series;
  PP_SetCurrentSeries(series);
}

int CPostProcessing::layerIconCode(int index) const {
  constexpr int kNone = 0xFFFF;
  if (index < 0 || index >= m_vOperators.size()) return kNone;
  const SPostProcessingOperator &op = m_vOperators.at(index);
  if (op.pfValues.isEmpty()) return kNone;

  int code = kNone;
  for (const SOperatorParameter &slot : op.pfValues) {
    if (slot.eType == eCOMBO) {
      // Compared as floats after truncation, so no value (not even NaN) is
      // converted to an integer out of range.
      const float method = std::trunc(slot.fValues[0]);
      if (method == 39.0f)
        code = 4;
      else if (method == 38.0f)
        code = 3;
      else if (method == 37.0f)
        code = 2;
      else if (method != 0.0f)
        code = 1;
      else
        code = 0;
    } else if (slot.eType == eGEO) {
      // Each set takes eight values, so set 2 starts at value 16. If the code is still 0xFFFF,
      // setting the bit leaves it at 0xFFFF.
      for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set) {
        if (slot.fValues[set * 8] != 0.0f) {
          code |= 0x80;
          break;
        }
      }
    }
  }
  return code;
}

void CPostProcessing::copyParameterRows(const SPostProcessingOperator &op, MP_Params &record) {
  // The limit keeps an operator with too many slots from writing past the record's table.
  const int rows = std::min<int>(op.pfValues.size(), MP_MAX_PARAMETER);
  for (int k = 0; k < rows; ++k)
    std::memcpy(record.p[k], op.pfValues[k].fValues, sizeof(record.p[k]));
}

bool CPostProcessing::hasEffect(const SPostProcessingOperator &op) const {
  // Value-initialised, so rows without a slot hold defined values when the kernel check reads the
  // record.
  MP_Params record{};
  copyParameterRows(op, record);
  return PP_KernelHasEffect(op.Kernel.toUtf8().constData(), &record) != 0;
}

uint32_t CPostProcessing::kernelHash(const QString &kernel) {
  // The cast keeps the low 32 bits where qHash returns a wider type.
  return static_cast<uint32_t>(qHash(kernel));
}
