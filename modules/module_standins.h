#pragma once
// Stand-ins, with the interface the main window uses, for module windows not
// built yet: the stencil painter.

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include "gui/kit/dialogs.h"
#include "gui/kit/dock_dialog_base.h"
#include "model/exposure_series.h"
#include "modules/stand_in_calls.h"

class QLabel;
class QPushButton;
class ShortcutSettings;

// Until a window opened from a menu has its own contents, it shows what it
// is (its title and a line of text) in a body of a usable size and closes
// with its own button; the returned column takes further rows.
class QBoxLayout;
class QVBoxLayout;
QVBoxLayout *AddStandInBody(QDialog *dialog, QBoxLayout *into, const QString &text, const QString &closeText);

// Stand-in of a window that takes its own group from the lent shortcut
// configuration: it selects the group and remembers the configuration it
// was lent (valid only during the call).
#define LMV_STANDIN_SHORTCUT_GROUP(group)                       \
 public:                                                        \
  void createShortcuts(ShortcutSettings *settings);             \
  static QString shortcutGroup() { return QStringLiteral(group); } \
  int createShortcutsCalls = 0;

// One clone stencil: source and destination centres and the radius as
// fractions of the image.
struct SStencilData {
  bool bFindBestMatch = false;
  float fRadiusRel = 0.0f;
  float fOpacity = 0.0f;
  QPointF fPntDstPosRel;
  QPointF fPntSrcPosRel;
};

// The stencil painter; until it is built it holds the stencils it was given.
class CStencilPainter : public GUI::CDialog {
  Q_OBJECT
 public:
  explicit CStencilPainter(QWidget *parent);
  void Clear() {
    m_Stencils.clear();
    RecordStandInCall("CStencilPainter::Clear");
  }
  unsigned stencilCount() const { return static_cast<unsigned>(m_Stencils.size()); }
  // Stencil i; a default record for an index out of range.
  SStencilData stencilAt(unsigned i) const { return i < stencilCount() ? m_Stencils.at(i) : SStencilData(); }
  void addStencil(const SStencilData &stencil) { m_Stencils.append(stencil); }
  // Runs the painter modally on an RGB48 image; false without an image or
  // with a size that is not positive, and when the program closed it.
  bool Show(const unsigned short *image, int width, int height);

 private:
  QList<SStencilData> m_Stencils;
  LMV_STANDIN_SHORTCUT_GROUP("StencilPainter")
};
