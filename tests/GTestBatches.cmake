# The ctest tests of one GoogleTest program, run after the program is built (vexa_discover_tests in
# the root CMakeLists.txt). Every test of the program is a ctest test of the name GoogleTest's own
# discovery gives it (Suite.Name, Prefix/Suite.Name/Param), and the program runs its tests in
# batches of consecutive tests, one process per batch:
#   1. "<program>.batch-N" (tests/RunTestBatch.cmake) runs the batch's tests in one process and
#      writes which of them passed or were skipped; it is the fixture the batch's tests require.
#   2. Each test (tests/support/test-result.sh) passes when its batch says it passed, and is
#      skipped when its batch says so; otherwise (it failed, the batch ended by a crash, a leak or
#      a sanitizer report, or did not run) it runs alone in a process of its own, as it would
#      without batches, and that run is its result.
# A process start under the sanitizers costs about as much as a short test; most tests are short.
#
#   cmake -D TEST_EXECUTABLE=... -D TARGET=... -D CTEST_FILE=... -D RESULTS=... -D BATCH=...
#         -D WORKING_DIR=... -D SOURCE_DIR=... -D ENVIRONMENT=... -D TIMEOUT=... -P GTestBatches.cmake
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests WORKING_DIRECTORY "${WORKING_DIR}"
                TIMEOUT ${TIMEOUT} OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${output}")
endif()

# CMake's list separator and bracket arguments stay out of the names' way.
string(REPLACE "[" "__osb" output "${output}")
string(REPLACE "]" "__csb" output "${output}")
string(REPLACE ";" "__semi" output "${output}")
string(REPLACE "\n" ";" lines "${output}")

# The tests in the program's order: the name GoogleTest's filter takes (Suite.Test) and the name
# the test has in ctest, as GoogleTest's own CMake discovery gives it (a parameter's value after
# the test's name, a type's in angle brackets).
set(filters)
set(names)
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "gtest_main\\.cc")
    continue()
  endif()
  if(NOT line MATCHES "^  ")
    string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
    if(line MATCHES "#")
      string(REGEX REPLACE "/.*" "" pretty_suite "${line}")
      string(REGEX REPLACE ".*/[0-9]+[ .#]+TypeParam = (.*)" "\\1" type_parameter "${line}")
      set(template "@pretty_suite@.@pretty_test@<@type_parameter@>")
    else()
      set(pretty_suite "${suite}")
      set(template "@pretty_suite@.@pretty_test@")
    endif()
    string(REGEX REPLACE "^DISABLED_" "" pretty_suite "${pretty_suite}")
    continue()
  endif()
  string(STRIP "${line}" test)
  if(test MATCHES "#")
    string(REGEX REPLACE "/[0-9]+[ #]+GetParam\\(\\) = " "/" pretty_test "${test}")
  else()
    set(pretty_test "${test}")
  endif()
  string(REGEX REPLACE "^DISABLED_" "" pretty_test "${pretty_test}")
  string(REGEX REPLACE " +#.*" "" test "${test}")
  string(CONFIGURE "${template}" name @ONLY)
  list(APPEND filters "${suite}.${test}")
  list(APPEND names "${name}")
endforeach()

# A name back as the program and ctest spell it.
function(unescape var)
  set(s "${${var}}")
  string(REPLACE "__osb" "[" s "${s}")
  string(REPLACE "__csb" "]" s "${s}")
  string(REPLACE "__semi" ";" s "${s}")
  set(${var} "${s}" PARENT_SCOPE)
endfunction()

# An argument of the ctest file: a bracket argument whatever it holds.
function(quoted var text)
  set(eq "=")
  while(text MATCHES "\\]${eq}\\]")
    string(APPEND eq "=")
  endwhile()
  set(${var} "[${eq}[${text}]${eq}]" PARENT_SCOPE)
endfunction()

quoted(q_exe "${TEST_EXECUTABLE}")
quoted(q_exe_arg "-DEXE=${TEST_EXECUTABLE}")
quoted(q_dir "${WORKING_DIR}")
quoted(q_env "${ENVIRONMENT}")
quoted(q_runner "${SOURCE_DIR}/tests/RunTestBatch.cmake")
quoted(q_result "${SOURCE_DIR}/tests/support/test-result.sh")
set(script "# Written by tests/GTestBatches.cmake for ${TARGET}\n")
list(LENGTH filters count)
set(batch 0)
set(first 0)
while(first LESS count)
  math(EXPR last "${first} + ${BATCH} - 1")
  if(last GREATER_EQUAL count)
    math(EXPR last "${count} - 1")
  endif()
  set(batch_name "${TARGET}.batch-${batch}")
  set(results "${RESULTS}/${batch_name}.txt")
  quoted(q_results "${results}")
  quoted(q_results_arg "-DRESULTS=${results}")
  set(batch_filters)
  foreach(i RANGE ${first} ${last})
    list(GET filters ${i} f)
    list(APPEND batch_filters "${f}")
  endforeach()
  string(REPLACE ";" ":" filter "${batch_filters}")
  unescape(filter)
  quoted(q_filter_arg "-DFILTER=${filter}")
  string(APPEND script "add_test(${batch_name} \"${CMAKE_COMMAND}\" ${q_exe_arg} ${q_filter_arg} ${q_results_arg} "
                       "-P ${q_runner})\n"
                       "set_tests_properties(${batch_name} PROPERTIES FIXTURES_SETUP ${batch_name} "
                       "WORKING_DIRECTORY ${q_dir} ENVIRONMENT ${q_env})\n")
  foreach(i RANGE ${first} ${last})
    list(GET filters ${i} f)
    list(GET names ${i} n)
    unescape(f)
    unescape(n)
    quoted(q_f "${f}")
    quoted(q_n "${n}")
    string(APPEND script "add_test(${q_n} sh ${q_result} ${q_results} ${q_exe} ${q_f})\n"
                         "set_tests_properties(${q_n} PROPERTIES FIXTURES_REQUIRED ${batch_name} "
                         "WORKING_DIRECTORY ${q_dir} ENVIRONMENT ${q_env} "
                         "SKIP_REGULAR_EXPRESSION \"\\\\[  SKIPPED \\\\]\")\n")
    if(f MATCHES "(^|[./])DISABLED_")
      string(APPEND script "set_tests_properties(${q_n} PROPERTIES DISABLED TRUE)\n")
    endif()
  endforeach()
  math(EXPR first "${last} + 1")
  math(EXPR batch "${batch} + 1")
endwhile()
file(WRITE "${CTEST_FILE}" "${script}")
