# Small helpers that keep the per-folder CMakeLists short.
#
#   quelt_add_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
#   quelt_add_plugin(<name> SOURCES ... [LIBS ...] [OUTPUT_DIR dir])
#   quelt_add_test(<name> SOURCES ... [LIBS ...] [ENVIRONMENT ...] [TEST_PREFIX p.] [XVFB])
#   quelt_add_fuzz_target(<name> SOURCES ... [LIBS ...] CORPUS dir)
#
# Headers are included by their path from the repository root
# ("base/config/config.h"), so every target sees the root as include folder.

set(QUELT_SHARED_DATA_DIR "${PROJECT_SOURCE_DIR}/../shared/data" CACHE PATH
    "Recordings of real devices that tests read in place")
set(QUELT_TEST_TZ "Pacific/Auckland" CACHE STRING
    "Time zone the tests run in; not UTC so that local-time faults show")

function(_quelt_common_settings target)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}>)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

function(quelt_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  _quelt_common_settings(${name})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  # Under clang's sanitizers the runtime lives in the executable, so a
  # shared library cannot resolve it at link time.
  if(NOT ENABLE_FUZZING)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# A Qt plug-in: a MODULE library without the "lib" prefix, placed where the
# plug-in catalogue of the runtime tree expects it (OUTPUT_DIR below bin/).
function(quelt_add_plugin name)
  cmake_parse_arguments(ARG "" "OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE)
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  _quelt_common_settings(${name})
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(NOT ENABLE_FUZZING)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  if(ARG_OUTPUT_DIR)
    set_target_properties(${name} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${QUELT_RUNTIME_DIR}/${ARG_OUTPUT_DIR})
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR}/${ARG_OUTPUT_DIR})
  endif()
endfunction()

# What the sanitizer build's runtimes do in a test (other builds ignore it):
# leaks are looked for, except those Qt and the platform libraries make by
# design (the suppression file), and any report, UBSan's too, fails the test.
set(QUELT_SANITIZER_ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/testsupport/lsan-suppressions.txt:print_suppressions=0"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

# The environment every test runs in.
set(QUELT_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "TZ=${QUELT_TEST_TZ}"
  "QUELT_SHARED_DATA_DIR=${QUELT_SHARED_DATA_DIR}"
  ${QUELT_SANITIZER_ENVIRONMENT})

function(quelt_add_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TEST_PREFIX" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _quelt_common_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock Qt6::Test
    quelt-test-support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    QUELT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUELT_BINARY_DIR="${PROJECT_BINARY_DIR}"
    QUELT_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # TEST_PREFIX keeps apart the tests of one source compiled into two programs.
  gtest_discover_tests(${name}
    TEST_PREFIX "${ARG_TEST_PREFIX}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 600)
  # gtest_discover_tests flattens a list given as a property value, so only the
  # first variable would reach the tests; set the environment from a script
  # that CTest includes after discovery instead.
  set(env "${QUELT_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}")
  list(FILTER env EXCLUDE REGEX "^$")
  set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${env_file}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${env}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endfunction()

# A decoder of outside input gets a fuzz target. The replay program (always
# built) runs the target over every file of its seed corpus under CTest; with
# ENABLE_FUZZING and clang the same source also becomes a libFuzzer binary.
function(quelt_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_replay ${ARG_SOURCES})
  _quelt_common_settings(${name}_replay)
  target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS} quelt-fuzz-replay-main)
  set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  if(BUILD_TESTING)
    add_test(NAME fuzz_replay.${name}
             COMMAND ${name}_replay ${ARG_CORPUS})
    set_tests_properties(fuzz_replay.${name} PROPERTIES
      ENVIRONMENT "${QUELT_TEST_ENVIRONMENT}" TIMEOUT 600)
  endif()
  if(ENABLE_FUZZING)
    add_executable(${name}_fuzzer ${ARG_SOURCES})
    _quelt_common_settings(${name}_fuzzer)
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARG_LIBS})
    set_target_properties(${name}_fuzzer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  endif()
endfunction()
