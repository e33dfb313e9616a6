// Stand-ins for the module windows whose owners are not built yet (see the header).
#include "modules/module_standins.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <QtGui/QPainter>

#include "model/crop_data.h"
#include "model/exposure_series.h"
#include "modules/crop/crop_subtitle.h"
#include "modules/viewers/shortcut_settings.h"

#define LMV_STANDIN_CTOR(Name, Base) \
  Name::Name(QWidget *parent) : Base(parent) {}

QVBoxLayout *AddStandInBody(QDialog *dialog, QBoxLayout *into, const QString &text, const QString &closeText) {
  // The body holds the window at a usable size also under a fixed-size layout.
  auto *body = new QWidget(dialog);
  body->setMinimumSize(440, 180);
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  if (!text.isEmpty()) {
    auto *label = new QLabel(text, dialog);
    label->setWordWrap(true);
    label->setMinimumWidth(380);
    column->addWidget(label);
  }
  auto *buttons = new QHBoxLayout();
  buttons->addStretch(1);
  auto *close = new QPushButton(closeText, dialog);
  close->setObjectName(QStringLiteral("close_button"));
  close->setAutoDefault(false);
  close->setMinimumSize(126, 34);
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
  buttons->addWidget(close);
  column->addStretch(1);
  column->addLayout(buttons);
  into->addWidget(body);
  return column;
}

LMV_STANDIN_CTOR(CStencilPainter, GUI::CDialog)

namespace {
// A module window that has no contents yet says what it does and closes
// with its own button; true unless the program closed it.
bool RunModuleStandIn(GUI::CDialog *dialog, const QString &title, const QString &text, const QString &closeText) {
  if (dialog->layout() == nullptr) {
    dialog->setWindowTitle(title);
    AddStandInBody(dialog, new QHBoxLayout(dialog), text, closeText);
  }
  return dialog->Show() != GUI::CDialog::eCONTROLLED_CLOSED;
}
}  // namespace

bool CStencilPainter::Show(const unsigned short *image, int width, int height) {
  if (image == nullptr || width <= 0 || height <= 0) return false;
  return RunModuleStandIn(this, tr("Kratzer/Sensorverunreinigungen"),
                          tr("Klon-Stempel entfernen Kratzer und Sensorflecken aus dem Ergebnis."), tr("Schließen"));
}

CSRCompareWindow::CSRCompareWindow(QWidget *parent) : GUI::CDialog(parent) {
  auto *layout = new QVBoxLayout(this);
  QVBoxLayout *column = AddStandInBody(this, layout, QString(), tr("Schließen"));
  auto *row = new QHBoxLayout();
  for (QLabel *&label : m_pImageLabels) {
    label = new QLabel(this);
    label->setFixedSize(400, 300);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background-color: #1e1e1e;"));
    row->addWidget(label);
  }
  column->insertLayout(0, row);
}

namespace {
// The high bytes of an RGB48 image fitted into the label; an empty picture
// for a null or empty image.
QPixmap comparePicture(const unsigned short *image, int width, int height, QSize box) {
  if (image == nullptr || width <= 0 || height <= 0) return QPixmap();
  QImage rgb(width, height, QImage::Format_RGB888);
  if (rgb.isNull()) return QPixmap();
  for (int y = 0; y < height; ++y) {
    uchar *out = rgb.scanLine(y);
    const unsigned short *in = image + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
    for (int i = 0; i < width * 3; ++i) out[i] = static_cast<uchar>(in[i] >> 8);
  }
  return QPixmap::fromImage(rgb.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
}  // namespace

void CSRCompareWindow::prepare(const SSRCompareShow &record) {
  m_Shown = record;
  // The title is needed only while the window starts; it is copied here.
  setWindowTitle(record.title != nullptr ? QString::fromUtf16(record.title) : tr("Compare view"));
  m_Shown.title = nullptr;
  m_pImageLabels[0]->setPixmap(comparePicture(record.image1, record.width1, record.height1, m_pImageLabels[0]->size()));
  m_pImageLabels[1]->setPixmap(comparePicture(record.image2, record.width2, record.height2, m_pImageLabels[1]->size()));
}

bool CSRCompareWindow::Show(const SSRCompareShow &record) {
  prepare(record);
  return exec() == QDialog::Accepted;
}

CCropWindow::CCropWindow(QWidget *parent) : GUI::CDialog(parent), StandInParticipant("CCropWindow") {}

void CCropWindow::Show(SCropResult *result, int) {
  if (result == nullptr) return;
  result->data.Reset();
  result->status = 0;
}

// The subtitle as the crop view lays it out, without the darkened box (the
// writer draws its own around the text).
void CCropWindow::paintSubtitle(QPainter &painter, const SCropData &data) { PaintCropSubtitleOnDevice(painter, data); }

HDRBatchWindow::HDRBatchWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setObjectName(QStringLiteral("batch_window"));
  setBrowserMode(0);
  setMinimumSize(480, 320);
  auto *close = new QPushButton(tr("Schließen"), this);
  mainLayout()->addWidget(close, 0, Qt::AlignBottom | Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void HDRBatchWindow::setBrowserMode(int on) {
  browserMode = on;
  setWindowTitle(on != 0 ? tr("Belichtungsreihen-Browser") : tr("Stapelverarbeitung"));
}

CStackingWindow::CStackingWindow(QWidget *parent) : HDRInfoDialog(parent) {
  setObjectName(QStringLiteral("stacking_window"));
  setWindowTitle(tr("Bildsequenz stapeln"));
  setMinimumSize(480, 320);
  auto *close = new QPushButton(tr("Schließen"), this);
  mainLayout()->addWidget(close, 0, Qt::AlignBottom | Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}


#define LMV_STANDIN_SHORTCUTS(Name)                       \
  void Name::createShortcuts(ShortcutSettings *settings) { \
    ++createShortcutsCalls;                                \
    if (settings != nullptr) settings->setGroup(shortcutGroup()); \
  }
LMV_STANDIN_SHORTCUTS(CStencilPainter)
LMV_STANDIN_SHORTCUTS(CCropWindow)
LMV_STANDIN_SHORTCUTS(CSRCompareWindow)
#undef LMV_STANDIN_SHORTCUTS
