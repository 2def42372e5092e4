# Runs one batch of a GoogleTest program's tests in one process (tests/GTestBatches.cmake) and
# writes RESULTS: a line "passed NAME" or "skipped NAME" for each test that did so, and nothing
# for the others. When the process does not end with 0 (a test failed, a leak or a sanitizer
# report, a crash), no test of the batch is named: each then runs alone. The batch itself passes
# whatever its tests did; the tests carry the verdict.
#
#   cmake -D EXE=... -D FILTER=Suite.A:Suite.B -D RESULTS=.../batch.txt -P RunTestBatch.cmake
cmake_minimum_required(VERSION 3.20)

get_filename_component(folder "${RESULTS}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(json "${RESULTS}.json")
file(REMOVE "${RESULTS}" "${json}")
execute_process(COMMAND "${EXE}" "--gtest_filter=${FILTER}" "--gtest_output=json:${json}" RESULT_VARIABLE code)
set(lines "")
if(code STREQUAL "0" AND EXISTS "${json}")
  file(READ "${json}" report)
  string(JSON nsuites LENGTH "${report}" testsuites)
  math(EXPR last_suite "${nsuites} - 1")
  foreach(s RANGE ${last_suite})
    string(JSON suite GET "${report}" testsuites ${s} name)
    string(JSON ntests LENGTH "${report}" testsuites ${s} testsuite)
    math(EXPR last_test "${ntests} - 1")
    foreach(t RANGE ${last_test})
      string(JSON test GET "${report}" testsuites ${s} testsuite ${t} name)
      string(JSON result GET "${report}" testsuites ${s} testsuite ${t} result)
      string(JSON failures ERROR_VARIABLE no_failures LENGTH "${report}" testsuites ${s} testsuite ${t} failures)
      if(NOT no_failures AND failures GREATER 0)
        continue()
      endif()
      if(result STREQUAL "COMPLETED")
        string(APPEND lines "passed ${suite}.${test}\n")
      elseif(result STREQUAL "SKIPPED")
        string(APPEND lines "skipped ${suite}.${test}\n")
      endif()
    endforeach()
  endforeach()
else()
  message("The batch ended with ${code}: its tests run alone.")
endif()
file(WRITE "${RESULTS}" "${lines}")
