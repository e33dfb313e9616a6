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
    if(LMV_LIBRARY_BATCH GREATER 1)
      # After the rest of the project's CMake code, like the test batches.
      cmake_language(EVAL CODE "cmake_language(DEFER CALL lmv_library_batches [[${name}]])")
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
#                      [PCH <sets beyond STD QTCORE TEST...>] [MATCH <regex>] [EXCLUDE_MATCH <regex>]
#                      [PROPERTIES <test properties...>])
#
# WIDGETS: the program runs on a QApplication (tests/support/widget_app.cpp)
# instead of the plain core application of the shared test entry.
# MATCH, EXCLUDE_MATCH: only the files whose path matches, or all but those.
# PROPERTIES: further properties of each of the program's tests.
function(lmv_add_test_program name)
  cmake_parse_arguments(ARG "WIDGETS" "MATCH;EXCLUDE_MATCH" "DIRS;EXCLUDE;LIBS;PCH;PROPERTIES" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(ARG_MATCH)
    list(FILTER sources INCLUDE REGEX "${ARG_MATCH}")
  endif()
  if(ARG_EXCLUDE_MATCH)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE_MATCH}")
  endif()
  if(NOT sources)
    return()
  endif()
  if(ARG_WIDGETS)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/tests/support/widget_app.cpp")
    list(APPEND ARG_LIBS Qt6::Widgets)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE lmv_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  # moc only where a test declares a Q_OBJECT class: elsewhere its scan and
  # its empty output file are compile time spent on nothing.
  set(moc FALSE)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    foreach(file IN LISTS found)
      file(STRINGS "${file}" lines REGEX "Q_OBJECT")
      if(lines)
        set(moc TRUE)
        break()
      endif()
    endforeach()
  endforeach()
  if(NOT moc)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  endif()
  # A test's own code is glue around the libraries: -Og compiles it in three
  # quarters of the time -O1 takes (and in half of what the libraries' -O3
  # would), and the whole release test stage runs as fast as with -O1.
  target_compile_options(${name} PRIVATE -Og)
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
  # A value-parameterised case keeps GoogleTest's own name (its index or its
  # generated name): the printed value would put spaces, quotes or, for a
  # structure without a printer, its bytes and addresses into the name, which
  # then changes from run to run.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${LMV_TEST_TIMEOUT} ${ARG_PROPERTIES})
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
# A batch's compile time grows with its source: the largest batch is the last
# compile a build waits for, so no batch holds much more than this.
set(LMV_UNITY_BYTES 196608 CACHE STRING "Bytes of test source compiled as one translation unit, about")

# <out> is TRUE when <source> has compile properties of its own (or one of
# the further properties given), which keep it out of a batch.
function(lmv_keeps_apart out source)
  set(${out} FALSE PARENT_SCOPE)
  foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES OBJECT_DEPENDS SKIP_UNITY_BUILD_INCLUSION
                   ${ARGN})
    get_source_file_property(value "${source}" ${property})
    if(value)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# Adds <item> to the group of the folder of <relative>: the list `dirs` holds
# the groups' keys, files_<key> their items.
macro(lmv_group_by_folder relative item)
  get_filename_component(lmv_group_dir "${relative}" DIRECTORY)
  string(MAKE_C_IDENTIFIER "${lmv_group_dir}" lmv_group_key)
  if(NOT lmv_group_key IN_LIST dirs)
    list(APPEND dirs ${lmv_group_key})
    set(files_${lmv_group_key})
  endif()
  list(APPEND files_${lmv_group_key} "${item}")
endmacro()

function(lmv_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  set(dirs)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$" OR NOT source MATCHES "^${PROJECT_SOURCE_DIR}/tests/"
       OR source MATCHES "^${PROJECT_SOURCE_DIR}/tests/support/")
      continue()
    endif()
    lmv_keeps_apart(own "${source}")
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
    lmv_group_by_folder("${relative}" "${relative}")
  endforeach()

  foreach(key IN LISTS dirs)
    list(SORT files_${key})
    list(LENGTH files_${key} count)
    if(count LESS 2)
      continue()
    endif()
    # Batches of about equal source size in the folder's sorted order, as many
    # as keep each within LMV_UNITY_BATCH files and about LMV_UNITY_BYTES.
    set(total 0)
    foreach(file IN LISTS files_${key})
      file(SIZE "${PROJECT_SOURCE_DIR}/${file}" bytes_${file})
      math(EXPR total "${total} + ${bytes_${file}}")
    endforeach()
    math(EXPR batches "(${count} + ${LMV_UNITY_BATCH} - 1) / ${LMV_UNITY_BATCH}")
    math(EXPR by_size "(${total} + ${LMV_UNITY_BYTES} - 1) / ${LMV_UNITY_BYTES}")
    if(by_size GREATER batches)
      set(batches ${by_size})
    endif()
    # A file goes to the batch its middle byte falls into.
    foreach(number RANGE ${batches})
      set(batch_${number})
    endforeach()
    set(before 0)
    foreach(file IN LISTS files_${key})
      math(EXPR number "(${before} + ${bytes_${file}} / 2) * ${batches} / (${total} + 1)")
      list(APPEND batch_${number} ${file})
      math(EXPR before "${before} + ${bytes_${file}}")
    endforeach()
    foreach(number RANGE ${batches})
      set(batch ${batch_${number}})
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
    endforeach()
  endforeach()
endfunction()

# Library files compiled in batches: most of a file's compile time goes to
# the headers it shares with its neighbours, so the files of one folder are
# compiled a few at a time as one translation unit that includes them.
# Unlike a test file, a library file defines what its headers declare and
# cannot be put in a namespace of its own, so two files whose file-level
# names meet never share a batch: every name a file defines at its outermost
# level (functions, variables, types, aliases, macros) is read from its lines
# that begin in the first column, which is where this code base puts them.
# A file that opens a namespace or a name of one for its readers (`using`)
# or defines a macro comes last in its batch, so it changes nothing it was not
# written for. Files with compile properties of their own stay apart.
set(LMV_LIBRARY_BATCH 8 CACHE STRING "Library files compiled as one translation unit (1: each on its own)")

# The names a library file defines at its outermost level into <out_names>,
# the names it uses into <out_calls>; <out_last> is TRUE when the file must
# come last in a batch.
function(lmv_file_level_names source out_names out_calls out_last)
  set(names)
  set(last FALSE)
  file(STRINGS "${source}" lines REGEX "^([A-Za-z_]|#[ \t]*define[ \t])")
  set(skip "^(Q_[A-Z_]+|[A-Z][A-Z0-9_]*|static_assert|decltype|sizeof|alignof|operator|return|namespace|template|typename|using|typedef|const|constexpr|static|inline|extern|if|for|while|switch|else|do|try|catch|throw|new|delete)$")
  foreach(line IN LISTS lines)
    set(name)
    if(line MATCHES "^#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      set(name "${CMAKE_MATCH_1}")
      set(last TRUE)
    elseif(line MATCHES "^using[ \t]+(namespace[ \t]|[A-Za-z_0-9]*::)")
      set(last TRUE)
    elseif(line MATCHES "^(namespace|extern \"C\")")
      continue()
    elseif(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=")
      set(name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^(template[ \t]*<[^>]*>[ \t]*)?(struct|class|union|enum)([ \t]+(class|struct))?[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      set(name "${CMAKE_MATCH_5}")
      # A forward declaration names something defined elsewhere.
      if(line MATCHES ";[ \t]*$" AND NOT line MATCHES "{")
        set(name)
      endif()
    elseif(line MATCHES "^[^(=;{[]*[^A-Za-z0-9_:~]([A-Za-z_][A-Za-z0-9_]*)[ \t]*[(=;{[]")
      set(name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
      set(name "${CMAKE_MATCH_1}")
    endif()
    if(name AND NOT name MATCHES "${skip}")
      list(APPEND names "${name}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  # Every name the file uses: a helper of one file may overload a function
  # of a header that another file calls, or share its name with a type
  # another file uses.
  file(READ "${source}" text)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" calls "${text}")
  list(REMOVE_DUPLICATES calls)
  set(${out_names} "${names}" PARENT_SCOPE)
  set(${out_calls} "${calls}" PARENT_SCOPE)
  set(${out_last} ${last} PARENT_SCOPE)
endfunction()

# <out> is TRUE when a name of the list <names> is in one of the lists
# <others...> (the names are matched in groups: a regular expression has a
# size limit).
function(lmv_lists_meet out names)
  set(${out} FALSE PARENT_SCOPE)
  set(others)
  foreach(list IN LISTS ARGN)
    list(APPEND others ${${list}})
  endforeach()
  list(LENGTH ${names} count)
  if(count EQUAL 0 OR NOT others)
    return()
  endif()
  set(start 0)
  while(start LESS count)
    list(SUBLIST ${names} ${start} 64 group)
    list(JOIN group "|" pattern)
    set(found ${others})
    list(FILTER found INCLUDE REGEX "^(${pattern})$")
    if(found)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    math(EXPR start "${start} + 64")
  endwhile()
endfunction()

function(lmv_library_batches target)
  get_target_property(sources ${target} SOURCES)
  set(dirs)
  set(index 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "^${PROJECT_SOURCE_DIR}/.*\\.cpp$")
      continue()
    endif()
    lmv_keeps_apart(own "${source}" HEADER_FILE_ONLY GENERATED)
    if(own)
      continue()
    endif()
    # (What is read here decides the batch sources: CMake runs again when one
    # of these files changes.)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    lmv_file_level_names("${source}" names_${index} calls_${index} last_${index})
    file(RELATIVE_PATH file_${index} "${PROJECT_SOURCE_DIR}" "${source}")
    lmv_group_by_folder("${file_${index}}" ${index})
    math(EXPR index "${index} + 1")
  endforeach()

  foreach(key IN LISTS dirs)
    # First fit in the folder's sorted order: a file joins the first batch
    # with room that none of its names or uses meets.
    set(batches)
    foreach(file IN LISTS files_${key})
      set(chosen)
      foreach(batch IN LISTS batches)
        list(LENGTH members_${batch} size)
        if(NOT "${last_of_${batch}}" STREQUAL "")
          math(EXPR size "${size} + 1")
        endif()
        if(size GREATER_EQUAL LMV_LIBRARY_BATCH OR (last_${file} AND NOT "${last_of_${batch}}" STREQUAL ""))
          continue()
        endif()
        # The file's names against the batch's names and uses, the file's
        # uses against the batch's names.
        lmv_lists_meet(meets names_${file} names_of_${batch} calls_of_${batch})
        if(NOT meets)
          lmv_lists_meet(meets names_of_${batch} calls_${file})
        endif()
        if(NOT meets)
          set(chosen ${batch})
          break()
        endif()
      endforeach()
      if("${chosen}" STREQUAL "")
        list(LENGTH batches chosen)
        list(APPEND batches ${chosen})
        set(members_${chosen})
        set(names_of_${chosen})
        set(calls_of_${chosen})
        set(last_of_${chosen})
      endif()
      if(last_${file})
        set(last_of_${chosen} ${file})
      else()
        list(APPEND members_${chosen} ${file})
      endif()
      list(APPEND names_of_${chosen} ${names_${file}})
      list(APPEND calls_of_${chosen} ${calls_${file}})
    endforeach()

    foreach(batch IN LISTS batches)
      list(APPEND members_${batch} ${last_of_${batch}})
      list(LENGTH members_${batch} size)
      if(size LESS 2)
        continue()
      endif()
      set(content "// Generated by lmv_library_batches (cmake/LumivaneTargets.cmake).")
      set(paths)
      foreach(file IN LISTS members_${batch})
        string(APPEND content "\n#include \"${file_${file}}\"")
        list(APPEND paths "${PROJECT_SOURCE_DIR}/${file_${file}}")
      endforeach()
      set(output "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}/${key}_${batch}.cpp")
      file(CONFIGURE OUTPUT "${output}" CONTENT "${content}\n" @ONLY)
      set_source_files_properties(${paths} PROPERTIES HEADER_FILE_ONLY ON)
      target_sources(${target} PRIVATE "${output}")
    endforeach()
  endforeach()
endfunction()
