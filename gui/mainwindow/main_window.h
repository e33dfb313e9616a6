#pragma once
// The application's main window. For now it holds what the widget kit needs
// of it: the style settings with the style-sheet services derived from them,
// and the data-buffer file operations. Construction, docks, actions and menus
// grow here with the main window frame.

#include <QtCore/QString>
#include <QtWidgets/QMainWindow>

class QMenu;
class QWidget;

class HDRMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit HDRMainWindow(QWidget *parent = nullptr);
  ~HDRMainWindow() override;

  // ---- start-up contract (least form until the full window frame lands) ----
  // Built by the program entry with the OpenCL-unavailable flag (0 OpenCL in
  // use, -1 not), the start argument text and the operating-system name.
  HDRMainWindow(int openCLUnavailable, const QString &startArguments, const QString &osName);
  // The per-user data folder, ending with "/".
  QString dataFolderPath() const { return m_sDataFolder; }
  // Saves the current project to the path when project saving is possible;
  // false without writing otherwise (no project can be saved yet).
  bool saveRecoveryProject(const QString &path);
  // The start argument text handed over at construction.
  QString startArguments() const { return m_sStartArguments; }
 public slots:
  // Text of a later start; handled like the command line of a start.
  void receiveMessage(QString message);

 public:

  // Style settings, read afresh by every style resolution.
  int m_iStyleCode = 2;            // 0..6 fixed styles, 99 the free style
  int m_iStyleColor = 0x5F5F5F;    // base colour of the free style, 0xRRGGBB
  bool m_bStyleBorder = false;     // rounded corners (free style only)
  int m_iStyleFontSize = 2;        // font-size level 0..4
  QString m_sStyleFontFamily;      // empty: the default font

  // Pop-up menu of the send-result-to action; it has no parent widget and so
  // gets its own sheet (null until the actions exist).
  QMenu *sendResultImageToMenu = nullptr;

  // Style sheets with STYLE_ placeholders (gui/kit/style_sheets.cpp). The
  // optional mask of replaceStylePlaceholders has no effect: every call
  // resolves every group and hands the colours to the engine.
  QString replaceStylePlaceholders(QString text, int mask = 0x7FFFFFFF) const;
  static QString replaceStyleColors(QString text, int r, int g, int b, bool rounded, int mask);
  static QString scaledColorHex(int r, int g, int b, float factor);
  static QString scaledColorRgb(int r, int g, int b, float factor);
  void loadStyleSheet();
  void applyMenuStyle();
  void setGreenButtonStyle(QWidget *button);
  void setRedButtonStyle(QWidget *button);
  void setRgbButtonStyle(QWidget *button, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                         int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                         int normalG, int normalB);
  void setToggleButtonStyle(QWidget *button);

  // Resolves the sheet in the given resource or file and sets it on the
  // window; false (window sheet untouched) when it cannot be opened.
  bool loadStyleSheetFrom(const QString &path);

  // Buffer files of a project's data folder: n parallel entries of path,
  // buffer, width, height and bytes per pixel. 0 on success, -2 when a list
  // is missing, 1 when a file cannot be written (gui/mainwindow/data_buffer_files.cpp).
  static int MT_SaveDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths,
                               const int *heights, const int *bytesPerPixel);
  static int MT_LoadDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths,
                               const int *heights, const int *bytesPerPixel);
 private:
  QString m_sDataFolder;
  QString m_sStartArguments;
  QString m_sOperatingSystem;
  int m_iOpenCLUnavailable = -1;
};

// The single main window; set first thing in its constructor.
extern HDRMainWindow *g_pMainWindow;
