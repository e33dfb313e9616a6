// The catalogue's marks for operators that cannot work in this installation:
// a greyed, italic name and a tooltip that names the missing model or
// texture file and where it is looked for.

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QListWidgetItem>

#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "model/operator_availability.h"

namespace {
// The name of an operator that cannot work: readable on every type colour,
// plainly dimmer than the others.
const QColor kUnavailableForeground(0x6e, 0x6e, 0x6e);
}  // namespace

QString HDRPostProcessingPanel::unavailableText(const QListWidgetItem *entry) {
  return entry != nullptr ? entry->data(PPOperators::kUnavailableTextRole).toString() : QString();
}

void HDRPostProcessingPanel::refreshOperatorAvailability(bool texturesLoaded, const QString &textureFolder) {
  for (int k = 0; k < m_catalogueItems.size() && k < m_catalogueOperators.size(); ++k) {
    QListWidgetItem *item = m_catalogueItems.at(k);
    const SPostProcessingOperator &templ = m_catalogueOperators.at(k);
    OperatorAvailability::STextureRange textures;
    const QVariant first = item->data(PPOperators::kTextureFirstRole);
    if (first.isValid()) {
      textures.first = first.toInt();
      textures.last = item->data(PPOperators::kTextureLastRole).toInt();
    }
    const OperatorAvailability::SMissing missing =
        OperatorAvailability::MissingFor(templ.Kernel, textures, texturesLoaded, textureFolder);
    QFont font = item->font();
    font.setItalic(missing.missing());
    item->setFont(font);
    if (missing.missing()) {
      const QString text = OperatorAvailability::UnavailableText(templ.name, missing);
      item->setForeground(kUnavailableForeground);
      item->setData(PPOperators::kUnavailableTextRole, text);
      QString tip;
      catalogueTooltip(item->data(Qt::UserRole).toUInt(), &tip);
      item->setToolTip(PPOperators::tooltipFrame(tip));
    } else {
      item->setData(Qt::ForegroundRole, QVariant());
      item->setData(PPOperators::kUnavailableTextRole, QVariant());
      item->setData(Qt::ToolTipRole, QVariant());
    }
  }
}
