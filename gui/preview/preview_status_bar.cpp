// The status bar under the image view: the source of the series (name, size,
// ISO and camera) on the left, the pointer's position in full-resolution
// pixels and the colour under it on the right. The label's mouse input fills
// it on every move and empties it when the pointer leaves the image.

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

#include "engine/core/settings.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_host.h"
#include "kit/screen_scale.h"
#include "kit/text_helpers.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "services/global_options.h"

namespace {

// Longer source names keep their first and last 24 characters.
QString shortenedSource(const QString &name) {
  // Up to 50 characters pass unchanged. A longer name becomes 24 + 5 + 24 = 53 characters, keeping
  // the start of the path and the file name's end with its extension.
  if (name.size() <= 50) return name;
  return name.left(24) + QStringLiteral(" ... ") + name.right(24);
}

}  // namespace

// Needs m_pMainLayout to exist and must run before updateStatusBar, which uses the labels without
// testing them. The clearing, message and note methods do test for null.
void HDRImagePreview::buildStatusBar() {
  m_pStatusBar = new QWidget(this);
  m_pStatusBar->setObjectName(QStringLiteral("m_pStatusBar"));
  auto *layout = new QHBoxLayout(m_pStatusBar);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *left = new QHBoxLayout();
  left->setContentsMargins(0, 0, 0, 0);
  auto *right = new QHBoxLayout();
  right->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(left);
  layout->addLayout(right);
  layout->setAlignment(left, Qt::AlignLeft | Qt::AlignVCenter);
  layout->setAlignment(right, Qt::AlignRight | Qt::AlignVCenter);

  // Makes a label owned by the bar; the caller still has to put it into a layout. Vertical
  // centring is added here, so callers pass the horizontal alignment alone.
  const auto text = [this](const char *name, Qt::Alignment alignment, int minimumWidth) {
    auto *label = new QLabel(m_pStatusBar);
    label->setObjectName(QString::fromLatin1(name));
    // File names and messages naming files: shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setMinimumWidth(minimumWidth);
    return label;
  };
  auto *spacer = new QLabel(m_pStatusBar);
  spacer->setFixedWidth(4);
  left->addWidget(spacer);
  m_pStatusNameLabel = text("m_pStatusNameLabel", Qt::AlignLeft, 20);
  m_pStatusCameraLabel = text("m_pStatusCameraLabel", Qt::AlignLeft, 20);
  left->addWidget(m_pStatusNameLabel);
  left->addWidget(m_pStatusCameraLabel);
  // The note takes the room left and is cut where it runs out, so that a
  // long one cannot widen the preview; its tooltip holds it whole.
  m_pStatusNoteLabel = text("m_pStatusNoteLabel", Qt::AlignLeft, 0);
  // Ignored makes the layout disregard the width of the text, and the minimum of 0 lets the label
  // shrink away completely.
  m_pStatusNoteLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_pStatusNoteLabel->setStyleSheet(QStringLiteral("QLabel { color: #e0a030; }"));
  // Index 1 lies between the left and right groups. The stretch of 1 against their 0 gives the
  // note the spare width.
  layout->insertWidget(1, m_pStatusNoteLabel, 1);

  m_pStatusPositionLabel = text("m_pStatusPositionLabel", Qt::AlignRight, 20);
  m_pStatusCoordinateLabel = text("m_pStatusCoordinateLabel", Qt::AlignRight, 70);
  right->addWidget(m_pStatusPositionLabel);
  right->addWidget(m_pStatusCoordinateLabel);
  const int side = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE ? 30 : 20;
  const char *const names[4] = {"m_pStatusRedLabel", "m_pStatusGreenLabel", "m_pStatusBlueLabel",
                                "m_pStatusColorLabel"};
  // The addresses of the members let one loop create all four labels. Both arrays must keep the
  // same order, or object names and members no longer match.
  QLabel **members[4] = {&m_pStatusRedLabel, &m_pStatusGreenLabel, &m_pStatusBlueLabel, &m_pStatusColorLabel};
  for (int i = 0; i < 4; ++i) {
    *members[i] = text(names[i], Qt::AlignRight, 0);
    (*members[i])->setFixedSize(side, side);
    right->addWidget(*members[i]);
  }
  m_pStatusRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
  m_pStatusGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
  m_pStatusBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
  m_pMainLayout->addWidget(m_pStatusBar);
}

// Expects the position in pixels of the image currently shown, which is the reduced one in preview
// mode. Without a current series it returns early and the old texts stay.
void HDRImagePreview::updateStatusBar(QPoint position, QRgb colour) {
  PreviewHost *window = CurrentPreviewHost();
  const CExposureSeries *series = window != nullptr ? window->currentSeries() : nullptr;
  if (series == nullptr) return;
  const int fullWidth = series->Width, fullHeight = series->Height;
  const bool preview = CGlobalOptions::instance()->previewMode.load();
  // These sizes are divisors below; the minimum of 1 keeps a series without dimensions from
  // dividing by zero.
  const int currentWidth = std::max(1, preview ? series->WidthPrev : fullWidth);
  const int currentHeight = std::max(1, preview ? series->HeightPrev : fullHeight);
  const CExposure *master = series->MasterExposure;

  QString source = master != nullptr ? master->GetFilePath() : QString();
  // For a video the path of the video file replaces that of the master exposure.
  if (!window->videoFilePath().isEmpty()) source = window->videoFilePath();
  // Both sides are converted to double before multiplying, so a large image cannot overflow int.
  // 6000 x 4000 gives "24.00".
  const QString megapixels =
      QString::asprintf(" (%.2f ", static_cast<double>(fullWidth) * static_cast<double>(fullHeight) / 1000000.0) +
      tr("Abkürzung Megapixel") + QStringLiteral(")");
  const int iso = master != nullptr ? master->ISO : -1;
  const QString model = master != nullptr ? master->GetModel() : QString();
  const QString size = QStringLiteral("%1x%2 ").arg(fullWidth).arg(fullHeight) + tr("Pixel") + megapixels;
  // An ISO of -1 stands for no master exposure. With neither an ISO nor a camera model, the size
  // is shown alone, without the source name.
  if (iso >= 0 || !model.isEmpty()) {
    QString name = shortenedSource(source);
    // Counts the exposures besides the first: a series of three shows "(+2)".
    if (series->Exposures.size() > 1) name += QStringLiteral(" (+%1)").arg(series->Exposures.size() - 1);
    m_pStatusNameLabel->setText(GUI::ShownName(name) + QStringLiteral(" - ") + size);
    QString camera;
    if (iso >= 0) camera += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" %1").arg(iso);
    if (!model.isEmpty()) camera += QStringLiteral(" - ") + model;
    m_pStatusCameraLabel->setText(camera);
  } else {
    m_pStatusNameLabel->setText(size);
    m_pStatusCameraLabel->clear();
  }

  // Positions in the full-resolution source, which the series may hold
  // reduced by the picture-size divisor (multiplied before the division, so
  // that whole results stay whole).
  const double divisor = std::max(1, MP_UI_GetPictureSizeDivisor());
  // The 0.5 aims at the centre of the pixel. With divisor 2, a full width of 3000 and a shown
  // width of 750, position 100 gives 2 * 3000 * 100.5 / 750 = 804.
  const int x = static_cast<int>(divisor * fullWidth * (position.x() + 0.5) / currentWidth);
  const int y = static_cast<int>(divisor * fullHeight * (position.y() + 0.5) / currentHeight);
  const float relativeX = static_cast<float>((position.x() + 0.5) / currentWidth);
  const float relativeY = static_cast<float>((position.y() + 0.5) / currentHeight);
  m_pStatusPositionLabel->setText(tr("Position"));
  m_pStatusCoordinateLabel->setText(QStringLiteral("(%1,%2)").arg(x).arg(y) + QStringLiteral(" -"));

  const int red = qRed(colour), green = qGreen(colour), blue = qBlue(colour);
  m_pStatusRedLabel->setText(QStringLiteral("%1").arg(red));
  m_pStatusGreenLabel->setText(QStringLiteral("%1").arg(green));
  m_pStatusBlueLabel->setText(QStringLiteral("%1").arg(blue));
  // The fourth square carries no text and shows the colour as its background, so clearStatusBar
  // has to reset its style sheet instead of its text.
  m_pStatusColorLabel->setStyleSheet(
      QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
          .arg(red)
          .arg(green)
          .arg(blue));

  // The radar receives fractions of the image size, here 100.5 / 750 = 0.134, so it needs no
  // knowledge of preview mode or divisor.
  window->updateRadar(relativeX, relativeY);
}

// The note label is left out on purpose of this list's callers: a note stays until showStatusNote
// replaces it.
void HDRImagePreview::clearStatusBar() {
  for (QLabel *label : {m_pStatusNameLabel, m_pStatusCameraLabel, m_pStatusPositionLabel, m_pStatusCoordinateLabel,
                        m_pStatusRedLabel, m_pStatusGreenLabel, m_pStatusBlueLabel})
    if (label != nullptr) label->clear();
  if (m_pStatusColorLabel != nullptr) m_pStatusColorLabel->setStyleSheet(QString());
}

// The message borrows the name label, so the pointer's values are cleared first to avoid a mix of
// both. The next updateStatusBar with a series overwrites it.
void HDRImagePreview::showStatusMessage(const QString &text) {
  clearStatusBar();
  if (m_pStatusNameLabel != nullptr) m_pStatusNameLabel->setText(GUI::ShownName(text));
}

// Returns whatever the name label holds, which is the source name and size after a pointer move
// and not necessarily a message.
QString HDRImagePreview::statusMessage() const {
  return m_pStatusNameLabel != nullptr ? m_pStatusNameLabel->text() : QString();
}

// An empty text empties the label too, without the two leading spaces that set a note apart from
// the camera text.
void HDRImagePreview::showStatusNote(const QString &text) {
  if (m_pStatusNoteLabel == nullptr) return;
  m_pStatusNoteLabel->setText(text.isEmpty() ? QString() : QStringLiteral("  ") + GUI::ShownName(text));
  m_pStatusNoteLabel->setToolTip(GUI::PlainToolTip(text));
}

// Read from the tooltip because the label's text carries the two leading spaces.
QString HDRImagePreview::statusNote() const {
  return m_pStatusNoteLabel != nullptr ? m_pStatusNoteLabel->toolTip() : QString();
}
