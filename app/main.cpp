// Program entry: single instance, family entry, language-only mode for
// installers, start-up log, language, splash screen, engine and OpenCL
// bring-up, file-type registration, main window and event loop; then the
// shutdown in a fixed order.


#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QSettings>
#include <QtCore/QSysInfo>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QDesktopServices>
#include <QtGui/QPixmap>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QSplashScreen>

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/file_type_registration.h"
#include "app/hdr_application.h"
#include "engine/engine.h"
#include "engine/opencl/opencl_manager.h"
#include "gui/mainwindow/main_window.h"
#include "gui/windows/progress_window.h"
#include "kit/file_dialog_size.h"
#include "kit/theme_icons.h"
#include "kit/wheel_rule.h"
#include "kit/when_shown.h"
#include "model/image_file_guard.h"
#include "model/project_save.h"
#include "services/command_line.h"
#include "services/global_options.h"
#include "services/global_state.h"
#include "services/helper_services.h"
#include "services/single_instance.h"
#include "services/startup_services.h"

#if __has_include("engine/opencl/kernel_speed_check.h")
#include "engine/opencl/kernel_speed_check.h"
#define LMV_HAVE_KERNEL_CHOICE 1
#endif

namespace {

const char kSeparator[] = "_____________________________________________________________";

// The arguments after the program name, file names made absolute against
// the folder the program was started in (set once at the start of main).
QStringList g_programArguments;
QStringList programArguments() { return g_programArguments; }

// The same, one blank between neighbours (for the log).
QString argumentText() { return programArguments().join(QLatin1Char(' ')); }

// "--help" and "--version": printed on standard output in the system's
// language, before anything else happens.
void printCommandLineAnswer(const CommandLine::SParsed &parsed, const QString &programFolder) {
  QTranslator translator;
  if (translator.load(QLocale::system(), QStringLiteral("translation"), QStringLiteral("_"),
                      programFolder + QStringLiteral("/translations")))
    QCoreApplication::installTranslator(&translator);
  const CommandLine::SParsed translated = CommandLine::Parse(QCoreApplication::arguments(), QDir::currentPath());
  std::cout << (parsed.help ? translated.helpText : CommandLine::VersionLine() + QLatin1Char('\n')).toStdString();
  std::cout.flush();
  QCoreApplication::removeTranslator(&translator);
}

// OpenCL bring-up: the OpenCL-unavailable flag, 0 when OpenCL is in use.
int bringUpOpenCL(const QString &programFolder) {
  const int check = Startup::RunOpenCLCheck(programFolder);
  std::cout << "OpenCLCheck.exe = " << check << std::endl;

  int flag = -1;
  OpenCLManager *manager = OpenCLManager::instance();
  if (check == 0 && manager->loadLibrary()) {
    const int memResult = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    std::cout << "g_OpenCLManager.setMaxMemAllocSize finished, error: " << memResult << std::endl;
    if (memResult == 0) {
      std::cout << "call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)" << std::endl;
      MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
      std::cout << "OpenCL GPU -> possible maximum picture size: "
                << MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU) << " Megapixel" << std::endl;
      std::cout << "call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)" << std::endl;
      MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
      std::cout << "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)" << std::endl;
      if (manager->init(MP_CALCMODE_OPENCL_GPU) == 0) flag = 0;
    }
  }
  std::cout << "siErrorFlag: " << flag << std::endl;
  if (flag == -1) {
    std::cout << "OpenCL init failed" << std::endl;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
  } else {
    std::cout << "OpenCL init successful" << std::endl;
    std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)" << std::endl;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  }
  std::cout << kSeparator << std::endl << "OpenCL initialisation finished" << std::endl;
  return flag;
}

// The per-kernel device choice, only when OpenCL is in use.
void prepareKernelChoice() {
#ifdef LMV_HAVE_KERNEL_CHOICE
  if (!readKernelIni()) {
    OpenCLManager::instance()->compareKernelSpeeds();
    writeKernelIni();
  }
  OpenCLManager::instance()->calcPixelPerKernelPack();
#endif
}

}  // namespace

int main(int argc, char **argv) {
  const double startStamp = MP_GetTimeStamp();

  const QString key = SingleInstance::key();
  auto app = std::make_unique<HDRApplication>(argc, argv, key);
  QCoreApplication::setOrganizationName(QStringLiteral("Brightmoor"));
  QCoreApplication::setApplicationName(QStringLiteral("Lumivane 10"));

  const QString programFolder = QCoreApplication::applicationDirPath();
  // Relative file names refer to the folder the program was started in;
  // start-up changes the current folder below.
  const CommandLine::SParsed commandLine = CommandLine::Parse(QCoreApplication::arguments(), QDir::currentPath());
  if (commandLine.help || commandLine.version) {
    printCommandLineAnswer(commandLine, programFolder);
    app.reset();
    return 0;
  }
  g_programArguments = commandLine.arguments;
  // The desktop matches the windows to the installed entry by this name, and
  // every window without an icon of its own shows the program's.
  QGuiApplication::setDesktopFileName(XdgClassesStore::desktopId());
  QApplication::setWindowIcon(GUI::ApplicationIcon());
  // The wheel over an unfocused slider, spin box or combo box scrolls its
  // panel; file dialogs open at a size that shows whole names.
  GUI::InstallWheelRule();
  GUI::InstallFileDialogSizing();
  Startup::WriteFamilyIni(QCoreApplication::applicationFilePath());

  // Language-only mode for installers: no log, no window, no message.
  const QStringList &arguments = g_programArguments;
  if (!arguments.isEmpty() && arguments[0] == QLatin1String("-InitializeAndExit")) {
    QString locale;
    if (arguments.size() >= 2) {
      if (arguments[1] == QLatin1String("-Lang_DE")) locale = QStringLiteral("de_DE");
      else if (arguments[1] == QLatin1String("-Lang_EN")) locale = QStringLiteral("en_GB");
      else if (arguments[1] == QLatin1String("-Lang_FR")) locale = QStringLiteral("fr_FR");
    }
    if (!locale.isEmpty()) {
      QDir().mkpath(Helper::UserDataFolder());
      QSettings ini(Helper::UserDataFolder() + QStringLiteral("language.ini"), QSettings::IniFormat);
      ini.setValue(QStringLiteral("locale"), locale);
      ini.sync();
    }
    app.reset();
    return 0;
  }

  const QString dataFolder = Helper::UserDataFolder();
  const auto identify = [&key] {
    std::cout << "Programm-ID: " << key.toStdString() << std::endl;
    std::cout << "Programm-Version: " << Startup::kVersionMajor << '.' << Startup::kVersionMinor << '.'
              << Startup::kVersionBuild << std::endl;
  };

  // A second start only hands its command line over and writes nothing of
  // the running instance's files (its start-up log included): it reports on
  // its own standard output.
  if (app->isAlreadyRunning()) {
    identify();
    std::cout << "Application already running: terminating" << std::endl;
    std::cout << "SendMessage: " << argumentText().toStdString() << std::endl;
    // Sent as a list, so that paths with blanks arrive whole.
    if (!app->postMessageToRunningInstance(SingleInstance::encodeArguments(programArguments())))
      std::cout << "SendMessage failed: the running instance did not take the message" << std::endl;
    app.reset();
    return 0;
  }

  // Settings, undo steps and recovery all live in the data folder: when it
  // cannot be written the user is told once the window is up, and the
  // program runs on without them.
  const bool dataFolderWritable = Startup::DataFolderWritable(dataFolder);
  Startup::RedirectStartupLog(dataFolder);
  identify();
  if (!dataFolderWritable)
    std::cout << "Data folder not writable: " << QDir::toNativeSeparators(dataFolder).toStdString() << std::endl;
  // Saves cut short at the last run (a crash, a kill, a power cut) left
  // temporary files and staging folders, each announced in the staging
  // register: only this instance runs, so none of them is being written now.
  if (dataFolderWritable) {
    const int cleaned = RemoveInterruptedSaves();
    if (cleaned > 0) std::cout << "Interrupted saves cleaned up: " << cleaned << std::endl;
  }
  QDir::setCurrent(programFolder);

  // Installation link page: opened at the first two starts after it appeared.
  const QString linkPage = Startup::LinkPageText(programFolder);
  if (!linkPage.isEmpty()) {
    const unsigned count = Startup::CountLinkPageStart(dataFolder);
    if (count <= 2) {
      // No window is up yet, and the page was not asked for: the log says
      // what became of it.
      if (const std::optional<QUrl> url = Startup::CheckedWebUrl(linkPage)) {
        if (!QDesktopServices::openUrl(*url)) std::cout << "Link page not opened: no browser is set up" << std::endl;
      } else {
        std::cout << "Link page skipped: not an http or https address" << std::endl;
      }
    }
  }

  CGlobalOptions::instance()->init();
  app->installTranslator(g_Options->qtTranslator);
  app->installTranslator(g_Options->translator);
  std::cout << std::endl;

  auto splashPixmap = std::make_unique<QPixmap>(programFolder + QStringLiteral("/images/startup.png"));
  auto splash = std::make_unique<QSplashScreen>(*splashPixmap);
  splash->show();
  splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("\r\n"),
                      Qt::AlignBottom | Qt::AlignHCenter, QColor(255, 255, 255, 255));
  QCoreApplication::processEvents();

  const QString osName = Startup::OperatingSystemName();
  std::cout << osName.toStdString() << std::endl;
  std::cout << "QSysInfo::WindowsVersion: " << 0 << std::endl;

  HDRProgressWindow::installAsProgressWindow();

  const QRect screen = Helper::ScreenGeometry();
  const int idealThreads = QThread::idealThreadCount();
  MP_UI_Init((QDir::toNativeSeparators(programFolder + QStringLiteral("/textures/"))).toLocal8Bit().constData(),
             idealThreads, screen.width(), screen.height());
  std::cout << "Setting IdealThreadCount: " << MP_UI_GetThreadCount() << " (ReadValue: " << idealThreads << ")"
            << std::endl;
  std::cout << "Setting Screen Resolution: " << MP_UI_GetScreenWidth() << " x " << MP_UI_GetScreenHeight()
            << std::endl;
  std::cout << kSeparator << std::endl << "Checking availability of calculation methods" << std::endl;

  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
  std::cout << "CPU -> possible maximum picture size: " << MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU) << " Megapixel"
            << std::endl;

  const int openCLUnavailable = bringUpOpenCL(programFolder);

  InstallFreeImageMessageHandler();

  if (openCLUnavailable == 0) prepareKernelChoice();

  std::cout << "Argc: " << programArguments().size() + 1 << " Argv: " << argumentText().toStdString() << std::endl;

  registerProjectFileType();

  auto mainWindow = std::make_unique<HDRMainWindow>(openCLUnavailable,
                                                    SingleInstance::encodeArguments(programArguments()), osName);
  QObject::connect(app.get(), &HDRApplication::messageAvailable, mainWindow.get(), &HDRMainWindow::receiveMessage);
  if (!dataFolderWritable) {
    HDRMainWindow *window = mainWindow.get();
    GUI::RunWhenShown(window, [window, dataFolder] {
      std::cout << "Data folder warning shown" << std::endl;
      // The folder's name as written, whatever it holds.
      QMessageBox box(QMessageBox::Warning, Startup::DataFolderWarningTitle(), Startup::DataFolderWarningText(dataFolder),
                      QMessageBox::Ok, window);
      box.setTextFormat(Qt::PlainText);
      box.exec();
    });
  }

  // The window shows as soon as the event loop runs; the splash screen goes
  // with it. The time to the window on screen goes to the log.
  QTimer::singleShot(0, mainWindow.get(), [window = mainWindow.get(), splashScreen = splash.get()] {
    window->show();
    splashScreen->close();
  });
  GUI::RunWhenShown(mainWindow.get(), [startStamp] {
    std::cout << "Window-Shown-Time: " << static_cast<long long>(MP_GetElapsedMs(startStamp)) << " ms" << std::endl;
  });

  std::cout << kSeparator << std::endl << "Starting..." << std::endl;
  Startup::RestoreStartupLog();
  std::cout << "Startup-Time: " << static_cast<long long>(MP_GetElapsedMs(startStamp)) << " ms" << std::endl;

  const int result = app->exec();

  MP_UI_Exit();
  CGlobalOptions::destroy();
  OpenCLManager::release();
  CGlobalState::Release();
  mainWindow.reset();
  splash.reset();
  splashPixmap.reset();
  app.reset();
  return result;
}
