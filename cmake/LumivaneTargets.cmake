# Precompiled headers: the third-party headers (standard library, Qt,
# GoogleTest) that most files of a target include. Project headers stay out,
# so editing one of them recompiles only the files that include it.
#
# lmv_precompile(<target> <set...>) with the sets STD, QTCORE, QTGUI,
# QTWIDGETS, TEST and QTTEST; a target's sets must be reachable through the
# libraries it links.
set(LMV_PCH_STD <algorithm> <array> <atomic> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
    <limits> <memory> <string> <utility> <vector>)
set(LMV_PCH_QTCORE <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDir> <QtCore/QFile>
    <QtCore/QFileInfo> <QtCore/QList> <QtCore/QObject> <QtCore/QSettings> <QtCore/QString> <QtCore/QStringList>)
set(LMV_PCH_QTGUI <QtGui/QColor> <QtGui/QIcon> <QtGui/QImage> <QtGui/QPainter> <QtGui/QPixmap>)
set(LMV_PCH_QTWIDGETS <QtGui/QAction> <QtGui/QMouseEvent> <QtWidgets/QApplication> <QtWidgets/QBoxLayout>
    <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QGroupBox> <QtWidgets/QLabel> <QtWidgets/QMessageBox>
    <QtWidgets/QPushButton> <QtWidgets/QScrollBar> <QtWidgets/QWidget>)
set(LMV_PCH_TEST <gtest/gtest.h> <QtCore/QTemporaryDir>)
set(LMV_PCH_QTTEST <QtTest/QTest>)
option(LMV_PCH "Precompile the widely included third-party headers" ON)

function(lmv_precompile target)
  if(NOT LMV_PCH)
    return()
  endif()
  set(headers)
  foreach(set IN LISTS ARGN)
    foreach(header IN LISTS LMV_PCH_${set})
      list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
    endforeach()
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# lmv_add_library(<name> DIRS <folders...> [EXCLUDE <folders...>] LIBS <link libraries...> [PCH <sets...>])
#
# Builds a static library from every .cpp/.c file below the given folders,
# leaving out the EXCLUDE folders (a layer of its own below) and the program
# entry app/main.cpp. Header files are listed too so that AUTOMOC sees their
# Q_OBJECT classes, and every .qrc file found there is compiled in. A library
# without sources yet becomes an interface target, so the layers above can
# already link against it.
#
# The libraries are static and linked bottom to top, so a call from a layer
# into one above it does not link: the layers above are not on its link line.
function(lmv_add_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LIBS;PCH" ${ARGN})
  set(sources)
  set(headers)
  set(qrcs)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.c")
    list(APPEND sources ${found})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND headers ${found})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.qrc")
    list(APPEND qrcs ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  foreach(dir IN LISTS ARG_EXCLUDE)
    foreach(var sources headers qrcs)
      list(FILTER ${var} EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
    endforeach()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources} ${headers} ${qrcs})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    if(ARG_PCH)
      lmv_precompile(${name} ${ARG_PCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# lmv_add_test_program(<name> DIRS <folders...> LIBS <link libraries...>)
#
# One GoogleTest program per test folder; every test case becomes its own
# CTest test. Widget tests run on the offscreen platform, and HOME points at
# a per-test temporary folder set up by the test support library.
# The time limit of one test in seconds; ThreadSanitizer builds, many times
# slower, raise it (tools/build.sh tsan).
set(LMV_TEST_TIMEOUT 600 CACHE STRING "Time limit of one test in seconds")

#
# lmv_add_test_program(<name> DIRS <folders...> [EXCLUDE <folders...>] [WIDGETS] LIBS <link libraries...>
#                      [PCH <sets beyond STD QTCORE TEST...>])
#
# WIDGETS: the program runs on a QApplication (tests/support/widget_app.cpp)
# instead of the plain core application of the shared test entry.
function(lmv_add_test_program name)
  cmake_parse_arguments(ARG "WIDGETS" "" "DIRS;EXCLUDE;LIBS;PCH" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  if(ARG_WIDGETS)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/tests/support/widget_app.cpp")
    list(APPEND ARG_LIBS Qt6::Widgets)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE lmv_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  # A test's own code is glue around the libraries: optimising it like the
  # libraries costs a quarter of its compile time and saves nothing at run time.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  if(ARG_WIDGETS)
    lmv_precompile(${name} STD QTCORE QTGUI QTWIDGETS TEST QTTEST)
  elseif(ARG_PCH)
    lmv_precompile(${name} STD QTCORE TEST ${ARG_PCH})
  else()
    lmv_precompile(${name} STD QTCORE TEST)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${LMV_TEST_TIMEOUT})
endfunction()
