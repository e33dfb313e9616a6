#include "modules/selectivepainter/painter.h"

#include "gui/kit/kit_log.h"

namespace {
constexpr int kPickMaskMode = 7;
constexpr int kPickMaskBlock = 3;
}  // namespace

CSePa_Painter::CSePa_Painter(QObject *parent) : QObject(parent) {}

void CSePa_Painter::SetActive(int mode, int dataId) {
  GUI::LogLine(QStringLiteral("CSePa_Painter::SetActive() -> Mode: %1 - DataId: %2").arg(mode).arg(dataId));
  m_iMode = mode;
  m_iDataId = mode == 0 ? -1 : dataId;
}

void CSePa_Painter::BeginPickMaskBlock() {
  if (m_iMode != kPickMaskMode) return;
  m_iBlockState = kPickMaskBlock;
  GUI::LogLine(QStringLiteral("CSePa_Painter::BeginPickMaskBlock()"));
}

bool CSePa_Painter::EndPickMaskBlock() {
  if (m_iMode != kPickMaskMode || m_iBlockState != kPickMaskBlock) return false;
  m_iBlockState = 0;
  GUI::LogLine(QStringLiteral("CSePa_Painter::EndPickMaskBlock()"));
  emit SigStopPainting();
  return true;
}
