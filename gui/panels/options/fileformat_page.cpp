// The file-format page of the options dialog: the encoder settings of JPEG,
// TIFF, PNG and WebP results, read by the result writer whenever it writes.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "gui/panels/options/options_common.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "model/result_writer.h"

using OptionsPages::ToolTip;

// Builds the widgets for the four image formats and turns their state into the plain numbers the
// result writer takes. Local helpers make a framed row, a slider, a check box and a captioned
// combo box; the page then fills one row per format and keeps the widgets in members. Those
// members are the shared state: the options file code saves, loads and resets them, and
// fileFormatOptions() reads them directly, so a changed setting counts even before it is applied.
// The slider ranges set here and the spans used there have to agree.
QWidget *HDROptionsWindow::buildFileFormatPage() {
  QVBoxLayout *layout = nullptr;
  QWidget *page = makePage(QStringLiteral("properties_fileformat"), &layout);
  const bool wide = OptionsPages::WideScreen();

  // Each group holds one row with its widgets.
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
    auto *row = new QHBoxLayout();
    // The row has to join the column before it is handed out: row->parentWidget() finds the group
    // box only through the layout the row belongs to.
    column->addLayout(row);
    return row;
  };
  auto slider = [&](QWidget *parent, const QString &name, int min, int max, int defaultValue, const QString &tip) {
    auto *s = new HDRSlider(parent, name, tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), min, max, 1, 1, true,
                            QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), false, 1);
    // setDefaultOptions() goes back to this default through resetToDefault(), so the start value
    // is given the same number.
    s->setDefaultValue(defaultValue);
    s->setValueSilently(defaultValue);
    s->setFixedWidth(OptionsPages::SliderWidth());
    s->setToolTip(ToolTip(tip));
    return s;
  };
  auto check = [&](QHBoxLayout *row, const QString &text, const QString &tip) {
    auto *box = new QCheckBox(text, row->parentWidget());
    box->setToolTip(ToolTip(tip));
    row->addWidget(box);
    row->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return box;
  };
  auto combo = [&](QHBoxLayout *row, QLabel **label, const QStringList &items, int index, const QString &tip) {
    *label = new QLabel(tr("Kompression"), row->parentWidget());
    (*label)->setFixedWidth(120);
    row->addWidget(*label);
    auto *box = new GUI::CComboBox(row->parentWidget());
    box->addItems(items);
    box->setCurrentIndex(index);
    box->setFixedWidth(200);
    if (wide) box->setFixedHeight(32);
    box->setToolTip(ToolTip(tip));
    row->addWidget(box);
    return box;
  };

  QHBoxLayout *row = group(tr("Jpeg"));
  m_pFFjpgQualitySlider = slider(row->parentWidget(), tr("Qualität"), 10, 100, 95, tr("Tooltip jpg qualität"));
  row->addWidget(m_pFFjpgQualitySlider);
  row->addSpacing(20);
  m_pFFjpgOptimizeCheckBox = check(row, tr("Optimiertes Jpeg"), tr("Tooltip Jpeg optimize"));
  m_pFFjpgProgressiveCheckBox = check(row, tr("Progressive Jpeg speichern"), tr("Tooltip Jpeg progressive"));

  row = group(tr("Tiff"));
  // The item's position is the value that is stored and exported: 0 uncompressed, 1 Packbits, 2
  // Deflate, 3 LZW. A new order would change what existing options files mean.
  m_pFFtifCompressionComboBox =
      combo(row, &m_pFFtifCompressionLabel, {tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")}, 0,
            tr("Tooltip Fileformat Tif Compression Type"));
  row->addStretch(1);

  row = group(tr("Png"));
  // Index 2, the normal level, is also what setDefaultOptions() selects; the two have to change
  // together.
  m_pFFpngCompressionComboBox = combo(row, &m_pFFpngCompressionLabel,
                                      {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"),
                                       tr("png compress maximal")},
                                      2, tr("Tooltip Fileformat Png Compression Type"));
  row->addSpacing(20);
  m_pFFpngInterlaceCheckBox = check(row, tr("Interlaced"), tr("Tooltip png interlace"));

  row = group(tr("Webp"));
  // This caption is shown as written.
  m_pFFwebpQualitySlider =
      slider(row->parentWidget(), QStringLiteral("Qualitaet"), 1, 100, 75, tr("Tooltip webp qualitaet"));
  row->addWidget(m_pFFwebpQualitySlider);
  row->addSpacing(20);
  m_pFFwebpLosslessCheckBox = check(row, tr("Verlustfreies Webp"), tr("Tooltip Verlustfreies Webp"));

  // The signals are connected last because anythingChanged() uses the Apply button, which the
  // constructor creates only after the pages. A signal during the build would reach a button that
  // does not exist yet.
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

SResultWriteOptions HDROptionsWindow::fileFormatOptions() const {
  // The slider fractions scaled back onto their ranges, as the encoders count.
  auto scaled = [](float fraction, float span, float low) {
    // A JPEG fraction of 0.5 gives 0.5 * 90 + 10 = 55; a WebP fraction of 0.5 gives 50.5, which
    // the cast cuts to 50.
    return static_cast<int>(std::clamp(fraction * span + low, 1.0f, 100.0f));
  };
  SResultWriteOptions options;
  options.jpegQuality = std::clamp(scaled(m_pFFjpgQualitySlider->valueRel(), 90.0f, 10.0f), 1, 100);
  options.jpegOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
  options.jpegProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
  options.tiffCompression = m_pFFtifCompressionComboBox->currentIndex();
  options.pngCompression = m_pFFpngCompressionComboBox->currentIndex();
  options.pngInterlace = m_pFFpngInterlaceCheckBox->isChecked();
  // Span 99 and low end 1 mirror the slider's range of 1 to 100. The number is filled in even when
  // lossless is checked and the slider is disabled.
  options.webpQuality = scaled(m_pFFwebpQualitySlider->valueRel(), 99.0f, 1.0f);
  options.webpLossless = m_pFFwebpLosslessCheckBox->isChecked();
  return options;
}
