// The web-animation area of the panel: title, author and JPEG quality for
// exporting the result as an animated web page or as a movie, one button
// each. The area is built hidden and never shown; its values live for the
// run only.

#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "engine/core/state.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/result_export_host.h"
#include "kit/hdr_slider.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"

// Needs m_pPanel and its main layout to exist. The widgets are created as children of the group
// box, so Qt deletes them together with it; members hold the ones read or used later.
void HDRPostProcessingDockWidget::InitializeWebAnimArea() {
  const int screenWidth = MP_UI_GetScreenWidth();
  // Three size classes by screen width: 1920 gives a step of 80 and a group 334 wide, 2560 gives
  // 150 and 404, 3840 gives 250 and 504.
  const int step = screenWidth < 2560 ? 80 : screenWidth < 3840 ? 150 : 250;
  const bool large = screenWidth >= 3840;

  m_pWebAnimGroup = new QGroupBox(tr("Web-Animationen"), m_pPanel);
  m_pWebAnimGroup->setObjectName(QStringLiteral("m_pWebAnimGroup"));
  m_pWebAnimGroup->setToolTip(PPOperators::tooltipFrame(tr("tooltip Web-Animationen")));
  // Equal minimum and maximum fix the width while leaving the height to the layout.
  m_pWebAnimGroup->setMinimumWidth(254 + step);
  m_pWebAnimGroup->setMaximumWidth(254 + step);
  m_pPanel->mainLayout()->addWidget(m_pWebAnimGroup);
  auto *layout = new QVBoxLayout(m_pWebAnimGroup);

  // Builds one label and edit pair, appends it to the group's layout and returns the edit for the
  // caller to keep. It captures locals by reference, so it must not outlive this function.
  auto textRow = [&](const QString &label, const QString &tooltip) {
    auto *row = new QHBoxLayout();
    auto *text = new QLabel(label, m_pWebAnimGroup);
    // Integer division: steps of 80, 150 and 250 give label widths of 76, 100 and 133. Both rows
    // use the same width, so their edits line up.
    text->setFixedWidth(step / 3 + 50);
    row->addWidget(text);
    auto *edit = new GUI::CLineEdit(1, QString(), m_pWebAnimGroup);
    edit->setFixedHeight(large ? 32 : 22);
    edit->setToolTip(PPOperators::tooltipFrame(tooltip));
    row->addWidget(edit);
    layout->addLayout(row);
    return edit;
  };
  m_pWebAnimTitleLineEdit = textRow(tr("Titel:"), tr("Tooltip WebAnim Title"));
  m_pWebAnimAuthorLineEdit = textRow(tr("Autor:"), tr("Tooltip WebAnim Autor"));

  // A bare widget one pixel high, made visible by its border, serves as the dividing line between
  // the texts and the quality slider.
  auto *separator = new QWidget(m_pWebAnimGroup);
  separator->setFixedHeight(1);
  separator->setStyleSheet(GUI::ResolveStyle(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
  layout->addWidget(separator);

  m_pWebAnimQualitySlider = new HDRSlider(
      m_pWebAnimGroup, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
      QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                     "stop:1 #3faf3f"),
      false, 1);
  m_pWebAnimQualitySlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip Jpg-Qualität")));
  // Start value and default are the same fraction, which webAnimQuality turns into 80. That
  // function repeats the number as its fallback, so a new default has to be changed there as well.
  m_pWebAnimQualitySlider->setValueRel(0.778f);
  m_pWebAnimQualitySlider->setDefaultValueRel(0.778f);
  layout->addWidget(m_pWebAnimQualitySlider);

  m_pWebAnimSaveButton = new GUI::CPushButton(m_pWebAnimGroup);
  m_pWebAnimSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("AnimWeb")));
  m_pWebAnimSaveButton->setText(tr("Web-Animation speichern"));
  m_pWebAnimSaveButton->setToolTip(PPOperators::tooltipFrame(tr("tooltip Web-Animation speichern")));
  m_pWebAnimSaveButton->setCheckable(false);
  m_pWebAnimSaveButton->setFixedHeight(large ? 40 : 32);
  layout->addWidget(m_pWebAnimSaveButton);
  // The two buttons lead to separate slots that read the same three inputs when clicked.
  connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);

  // The same pictures as a movie.
  m_pWebAnimVideoButton = new GUI::CPushButton(m_pWebAnimGroup);
  m_pWebAnimVideoButton->setObjectName(QStringLiteral("m_pWebAnimVideoButton"));
  m_pWebAnimVideoButton->setIcon(QIcon::fromTheme(QStringLiteral("VideoManual")));
  m_pWebAnimVideoButton->setText(tr("Als Video speichern"));
  m_pWebAnimVideoButton->setToolTip(PPOperators::tooltipFrame(tr("tooltip Als Video speichern")));
  m_pWebAnimVideoButton->setCheckable(false);
  m_pWebAnimVideoButton->setFixedHeight(large ? 40 : 32);
  layout->addWidget(m_pWebAnimVideoButton);
  connect(m_pWebAnimVideoButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked);

  // Hiding the group leaves its children alive, so the slots can still read the texts and the
  // slider.
  m_pWebAnimGroup->hide();
}

// Maps the slider fraction onto 10 to 100 and cuts off the decimals: 0 gives 10, 0.5 gives 55, and
// 0.778 gives 80.02 and so 80. The clamp acts on fractions outside the slider's 0 to 1.
int HDRPostProcessingDockWidget::webAnimQuality() const {
  // Before the area has been built there is no slider, and the default fraction stands in for it.
  const float fraction = m_pWebAnimQualitySlider != nullptr ? m_pWebAnimQualitySlider->valueRel() : 0.778f;
  return static_cast<int>(std::clamp(fraction * 90.0f + 10.0f, 1.0f, 100.0f));
}

// Reads both line edits directly, so InitializeWebAnimArea must have run before this slot.
void HDRPostProcessingDockWidget::webAnimSaveButtonClicked() {
  recordEventCode(QStringLiteral("0460_WebAnimAsHtml"));
  // Author goes before title here, the reverse of their order in the form. Both are strings, so
  // the compiler would not notice a swap. Frame width and the four effects are passed as 0.
  exportWebAnimation(0, 1, webAnimQuality(), 0, 0, 0, 0, 0, m_pWebAnimAuthorLineEdit->text(),
                     m_pWebAnimTitleLineEdit->text());
}

// Passes the same arguments as the web page export, but to the movie export.
void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked() {
  recordEventCode(QStringLiteral("0461_WebAnimAsMov"));
  exportVideo(0, 1, webAnimQuality(), 0, 0, 0, 0, 0, m_pWebAnimAuthorLineEdit->text(),
              m_pWebAnimTitleLineEdit->text());
}

void HDRPostProcessingDockWidget::exportWebAnimation(int masterMetadata, int reserved, int quality, int frameWidth,
                                                     int effect1, int effect2, int effect3, int effect4,
                                                     const QString &author, const QString &title) {
  // The host is looked up anew for each export rather than kept. When there is none, the request
  // ends here without a message.
  if (ResultExportHost *host = CurrentResultExportHost())
    host->exportWebAnimation(masterMetadata, reserved, quality, frameWidth, effect1, effect2, effect3, effect4, author,
                             title);
}

// The movie counterpart of exportWebAnimation, with the same parameter order and the same silent
// end when no host is there.
void HDRPostProcessingDockWidget::exportVideo(int masterMetadata, int reserved, int quality, int frameWidth,
                                              int effect1, int effect2, int effect3, int effect4,
                                              const QString &author, const QString &title) {
  if (ResultExportHost *host = CurrentResultExportHost())
    host->exportVideo(masterMetadata, reserved, quality, frameWidth, effect1, effect2, effect3, effect4, author, title);
}
