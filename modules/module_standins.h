#pragma once
// Stand-ins, with the interface the main window uses, for module windows not
// built yet: the auxiliary viewers and dialogs (super-resolution compare), the
// stencil painter, the crop, batch and stacking windows. The crop window is a project participant.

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
class QPainter;
struct SCropData;
struct SCropResult;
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


// What the compare window is shown: its title (zero-terminated UTF-16; null
// gives "Compare view"), two RGB48 images (a null image of 0 x 0 is allowed)
// and a start position; the other fields stay zero.
struct SSRCompareShow {
  const char16_t *title = nullptr;
  void *reserved0 = nullptr;
  void *reserved1 = nullptr;
  const unsigned short *image1 = nullptr;
  int width1 = 0, height1 = 0;
  const unsigned short *image2 = nullptr;
  int width2 = 0, height2 = 0;
  int reserved2[4] = {};
  float x = 0.0f, y = 0.0f;
};

// The compare window shows the two images side by side, each fitted into
// its half; until its own view exists it does not zoom or pan.
class CSRCompareWindow : public GUI::CDialog {
  Q_OBJECT
 public:
  explicit CSRCompareWindow(QWidget *parent);
  void resetView() { RecordStandInCall("CSRCompareWindow::resetView"); }
  // Copies the record into the window and shows it modally; true when accepted.
  bool Show(const SSRCompareShow &record);
  // The window as Show presents it, without running it.
  void prepare(const SSRCompareShow &record);
  const SSRCompareShow &shown() const { return m_Shown; }
  LMV_STANDIN_SHORTCUT_GROUP("SRCompareWindow")

 private:
  SSRCompareShow m_Shown;
  QLabel *m_pImageLabels[2] = {};
};


class CCropWindow : public GUI::CDialog, public StandInParticipant {
  Q_OBJECT
 public:
  explicit CCropWindow(QWidget *parent);
  void closeControlled() { CloseControlled(); }
  void Reset(bool, bool) { RecordStandInCall("CCropWindow::Reset"); }
  // Runs the crop window for the savers (mode 0) or the source images
  // (mode 1) and fills the result. Until the crop window is built it accepts
  // at once with the full rectangle and nothing else (status 0).
  void Show(SCropResult *result, int mode);
  // Paints the description's subtitle over the painter's whole device: until
  // the crop window's layout is built, a white block in the lower middle.
  static void paintSubtitle(QPainter &painter, const SCropData &data);
  LMV_STANDIN_SHORTCUT_GROUP("CropWindow")
};

// The batch and browser window: run modally; afterwards it holds the series
// the user opened as a project (chosenSeries) and the files chosen with its
// load-selected command (selectedFiles), both empty without a choice.
class HDRBatchWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  explicit HDRBatchWindow(QWidget *parent);
  void setBrowserMode(int on);
  void setHDR32Mode(int on) { hdr32Mode = on; }
  void setDroppedFolder(const QString &folder) { droppedFolder = folder; }
  int browserMode = 0;
  int hdr32Mode = 0;
  QString droppedFolder;
  VecSExp chosenSeries;
  QStringList selectedFiles;
};

// The image-stacking dialog: resultPath names the stacked image once the
// stacking produced one (empty otherwise).
class CStackingWindow : public HDRInfoDialog {
  Q_OBJECT
 public:
  explicit CStackingWindow(QWidget *parent);
  QString resultPath;
};


