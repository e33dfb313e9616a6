# lmv_add_library(<name> DIRS <folders...> LIBS <link libraries...>)
#
# Builds a static library from every .cpp/.c file below the given folders
# (app/main.cpp is the program entry and never part of a library). Header
# files are listed too so that AUTOMOC sees their Q_OBJECT classes, and every
# .qrc file found there is compiled in. A library without sources yet becomes
# an interface target, so the layers above can already link against it.
function(lmv_add_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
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

function(lmv_add_test_program name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE lmv_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${LMV_TEST_TIMEOUT})
endfunction()
