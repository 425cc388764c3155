# Shared target helpers: warnings, plug-in layout and tests.

function(qev_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Werror)
endfunction()

# A host plug-in: MODULE, no "lib" prefix, in plugins/, only GetQEVFunctions
# exported, libqevcb found through RUNPATH in the build tree.
# On Windows a DLL that needs nothing beyond Windows' own: the C++ and
# threading runtimes go in statically, and only the one dllexport is exported.
function(qev_plugin target)
  add_library(${target} MODULE ${ARGN})
  qev_warnings(${target})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${QEV_PLUGIN_DIR})
  if(WIN32)
    target_link_options(${target} PRIVATE -static -Wl,--exclude-all-symbols)
  else()
    set_target_properties(${target} PROPERTIES
      BUILD_RPATH "$ORIGIN/../lib"
      BUILD_RPATH_USE_ORIGIN ON)
    target_link_options(${target} PRIVATE -Wl,--enable-new-dtags)
  endif()
endfunction()

# A static library of ours that goes into plug-ins or the host.
function(qev_library target)
  add_library(${target} STATIC ${ARGN})
  qev_warnings(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A plug-in fixture for tests: a MODULE in tests/FOLDER, built with the warnings.
function(qev_test_plugin target folder)
  add_library(${target} MODULE ${ARGN})
  qev_warnings(${target})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${QEV_TEST_DIR}/${folder})
endfunction()

# A GoogleTest executable in tests/ with the support library testing/; CTest
# lists each of its cases. The Windows build runs under Wine only the tests
# named in QEV_WINE_TESTS (label win32), one process per program, since every
# start of one costs there; the others stay platform logic the Linux builds test.
function(qev_test target)
  if(WIN32 AND NOT target IN_LIST QEV_WINE_TESTS)
    add_executable(${target} EXCLUDE_FROM_ALL ${ARGN})
  else()
    add_executable(${target} ${ARGN})
  endif()
  qev_warnings(${target})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock qev_testing)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QEV_TEST_DIR})
  if(NOT WIN32)
    set_target_properties(${target} PROPERTIES
      BUILD_RPATH "$ORIGIN/../lib"
      BUILD_RPATH_USE_ORIGIN ON)
    target_link_options(${target} PRIVATE -Wl,--enable-new-dtags)
  endif()
  target_compile_definitions(${target} PRIVATE
    QEV_BUILD_DIR="${CMAKE_BINARY_DIR}"
    QEV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(WIN32)
    if(target IN_LIST QEV_WINE_TESTS)
      add_test(NAME ${target} COMMAND ${target})
      set_tests_properties(${target} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} LABELS win32)
    endif()
    return()
  endif()
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
endfunction()
