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
  if(LMV_UNITY_BATCH GREATER 1)
    # After the rest of the folder's CMake code: the per-file properties set
    # there decide which files stay on their own.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL lmv_unity_batches [[${name}]])")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${LMV_TEST_TIMEOUT})
endfunction()

# Test files compiled in batches: a test file is mostly the same headers and
# GoogleTest's templates around a few lines of its own, so each batch of files
# of one folder is compiled as a single translation unit. The batch source
# names its files relative to the source folder (the object stays shareable
# between clones), includes their headers first and then each file in a
# namespace of its own, so the helpers of two files never meet. Those
# namespaces sit in an anonymous one: a test class deriving from a file's
# helper class then has internal linkage like its base. Files with compile
# properties of their own, support files and test files that add to a named
# namespace stay apart.
set(LMV_UNITY_BATCH 24 CACHE STRING "Test files compiled as one translation unit (1: each on its own)")

function(lmv_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  set(dirs)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$" OR NOT source MATCHES "^${PROJECT_SOURCE_DIR}/tests/"
       OR source MATCHES "^${PROJECT_SOURCE_DIR}/tests/support/")
      continue()
    endif()
    set(own FALSE)
    foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES OBJECT_DEPENDS SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(value "${source}" ${property})
      if(value)
        set(own TRUE)
      endif()
    endforeach()
    # Support files define what headers declare, and a test file that opens
    # a named namespace adds to one a header declares: both must stay where
    # those names are.
    # (What is read here decides the batch sources: CMake runs again when one
    # of these files changes.)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    file(STRINGS "${source}" named REGEX "^namespace [A-Za-z_]")
    if(own OR named OR NOT source MATCHES "_test\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    get_filename_component(dir "${relative}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}" key)
    if(NOT key IN_LIST dirs)
      list(APPEND dirs ${key})
      set(files_${key})
    endif()
    list(APPEND files_${key} "${relative}")
  endforeach()

  foreach(key IN LISTS dirs)
    list(SORT files_${key})
    list(LENGTH files_${key} count)
    if(count LESS 2)
      continue()
    endif()
    # Batches of equal size, none above LMV_UNITY_BATCH.
    math(EXPR batches "(${count} + ${LMV_UNITY_BATCH} - 1) / ${LMV_UNITY_BATCH}")
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    set(index 0)
    while(index LESS count)
      list(SUBLIST files_${key} ${index} ${size} batch)
      math(EXPR number "${index} / ${size}")
      math(EXPR index "${index} + ${size}")
      list(LENGTH batch batch_count)
      if(batch_count LESS 2)
        continue()
      endif()
      set(includes)
      set(moc FALSE)
      foreach(file IN LISTS batch)
        file(STRINGS "${PROJECT_SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS lines)
          if(line MATCHES "\\.moc\"")
            set(moc TRUE)
            continue()
          endif()
          string(STRIP "${line}" line)
          list(APPEND includes "${line}")
        endforeach()
      endforeach()
      list(REMOVE_DUPLICATES includes)
      if(moc)
        # What moc's output includes, kept out of the namespaces below.
        list(APPEND includes "#include <memory>" "#include <QtCore/qbytearray.h>" "#include <QtCore/qmetatype.h>")
      endif()
      string(JOIN "\n" content "// Generated by lmv_unity_batches (cmake/LumivaneTargets.cmake)." ${includes})
      foreach(file IN LISTS batch)
        string(MAKE_C_IDENTIFIER "${file}" space)
        string(APPEND content "\n\nnamespace { namespace lmv_unity_${space} {\n#include \"${file}\"\n} }")
      endforeach()
      set(output "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}/${key}_${number}.cpp")
      file(CONFIGURE OUTPUT "${output}" CONTENT "${content}\n" @ONLY)
      list(TRANSFORM batch PREPEND "${PROJECT_SOURCE_DIR}/")
      set_source_files_properties(${batch} PROPERTIES HEADER_FILE_ONLY ON)
      target_sources(${target} PRIVATE "${output}")
    endwhile()
  endforeach()
endfunction()
