// The file-format page of the options dialog: the encoder settings of JPEG,
// TIFF, PNG and WebP results, read by the result writer whenever it writes.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "app/ui/hdr_slider.h"
#include "gui/kit/combo_box.h"
#include "gui/panels/options/options_common.h"
#include "gui/panels/options_window.h"

using OptionsPages::ToolTip;

QWidget *HDROptionsWindow::buildFileFormatPage() {
  QVBoxLayout *layout = nullptr;
  QWidget *page = makePage(QStringLiteral("properties_fileformat"), &layout);
  const bool wide = OptionsPages::WideScreen();

  auto group = [&](const QString &title) {
    auto *box = new QGroupBox(title, page);
    box->setFixedWidth(wide ? 877 : 689);
    auto *column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (wide) {
      box->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
      column->addSpacing(12);
    }
    layout->addWidget(box);
    return column;
  };
  auto slider = [&](QWidget *parent, const QString &name, int min, int max, int defaultValue, const QString &tip) {
    auto *s = new HDRSlider(parent, name, tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), min, max, 1, 1, true,
                            QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), false, 1);
    s->setDefaultValue(defaultValue);
    s->setValueSilently(defaultValue);
    s->setFixedWidth(OptionsPages::SliderWidth());
    s->setToolTip(ToolTip(tip));
    return s;
  };
  auto check = [&](QWidget *parent, const QString &text, const QString &tip) {
    auto *box = new QCheckBox(text, parent);
    box->setToolTip(ToolTip(tip));
    return box;
  };
  auto combo = [&](QWidget *parent, QVBoxLayout *column, const QStringList &items, int index, const QString &tip) {
    auto *row = new QHBoxLayout();
    column->addLayout(row);
    auto *label = new QLabel(tr("Kompression"), parent);
    label->setFixedWidth(120);
    row->addWidget(label);
    auto *box = new GUI::CComboBox(parent);
    box->addItems(items);
    box->setCurrentIndex(index);
    box->setFixedWidth(200);
    if (wide) box->setFixedHeight(32);
    box->setToolTip(ToolTip(tip));
    row->addWidget(box);
    row->addStretch(1);
    return box;
  };

  QVBoxLayout *column = group(tr("Jpeg"));
  QWidget *parent = column->parentWidget();
  m_pFFjpgQualitySlider = slider(parent, tr("Qualität"), 10, 100, 95, tr("Tooltip jpg qualität"));
  column->addWidget(m_pFFjpgQualitySlider);
  m_pFFjpgOptimizeCheckBox = check(parent, tr("Optimiertes Jpeg"), tr("Tooltip Jpeg optimize"));
  column->addWidget(m_pFFjpgOptimizeCheckBox);
  m_pFFjpgProgressiveCheckBox = check(parent, tr("Progressive Jpeg speichern"), tr("Tooltip Jpeg progressive"));
  column->addWidget(m_pFFjpgProgressiveCheckBox);

  column = group(tr("Tiff"));
  m_pFFtifCompressionComboBox =
      combo(column->parentWidget(), column, {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")}, 0,
            tr("Tooltip Fileformat Tif Compression Type"));

  column = group(tr("Png"));
  parent = column->parentWidget();
  m_pFFpngCompressionComboBox = combo(parent, column,
                                      {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"),
                                       tr("png compress maximal")},
                                      2, tr("Tooltip Fileformat Png Compression Type"));
  m_pFFpngInterlaceCheckBox = check(parent, tr("Interlaced"), tr("Tooltip png interlace"));
  column->addWidget(m_pFFpngInterlaceCheckBox);

  column = group(tr("Webp"));
  parent = column->parentWidget();
  m_pFFwebpQualitySlider = slider(parent, QStringLiteral("Qualitaet"), 1, 100, 75, tr("Tooltip webp qualitaet"));
  column->addWidget(m_pFFwebpQualitySlider);
  m_pFFwebpLosslessCheckBox = check(parent, tr("Verlustfreies Webp"), tr("Tooltip Verlustfreies Webp"));
  column->addWidget(m_pFFwebpLosslessCheckBox);

  for (HDRSlider *s : {m_pFFjpgQualitySlider, m_pFFwebpQualitySlider})
    connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
  for (QCheckBox *box : {m_pFFjpgOptimizeCheckBox, m_pFFjpgProgressiveCheckBox, m_pFFpngInterlaceCheckBox,
                         m_pFFwebpLosslessCheckBox})
    connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
  for (QComboBox *box : {static_cast<QComboBox *>(m_pFFtifCompressionComboBox),
                         static_cast<QComboBox *>(m_pFFpngCompressionComboBox)})
    connect(box, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
  return page;
}
