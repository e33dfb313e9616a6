# lmv_add_library(<name> DIRS <folders...> [EXCLUDE <folders...>] LIBS <link libraries...>)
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
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LIBS" ${ARGN})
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
# lmv_add_test_program(<name> DIRS <folders...> [EXCLUDE <folders...>] [WIDGETS] LIBS <link libraries...>)
#
# WIDGETS: the program runs on a QApplication (tests/support/widget_app.cpp)
# instead of the plain core application of the shared test entry.
function(lmv_add_test_program name)
  cmake_parse_arguments(ARG "WIDGETS" "" "DIRS;EXCLUDE;LIBS" ${ARGN})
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
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${LMV_TEST_TIMEOUT})
endfunction()
