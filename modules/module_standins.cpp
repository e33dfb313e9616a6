// Stand-ins for the module windows whose owners are not built yet (see the header).
#include "modules/module_standins.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "model/exposure_series.h"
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

#define LMV_STANDIN_SHORTCUTS(Name)                       \
  void Name::createShortcuts(ShortcutSettings *settings) { \
    ++createShortcutsCalls;                                \
    if (settings != nullptr) settings->setGroup(shortcutGroup()); \
  }
LMV_STANDIN_SHORTCUTS(CStencilPainter)
#undef LMV_STANDIN_SHORTCUTS
