# Packs the sources of tests/data/unity twice, as a library's batches and as a test program's
# (wrapped), and compares the batches with what their names allow: a.cpp and b.cpp keep the same
# names (never in one plain batch, side by side wrapped); c.cpp, f.cpp, g.cpp, h.cpp and i.cpp
# cannot be wrapped and are batched plain; e.cpp keeps a function of the name of d.cpp's macro
# (never in one batch).
# cmake -DVEXA_SOURCE_DIR=... -DPYTHON=... -DCTAGS=... -DWORK=... -P tests/UnityBatches.cmake
set(dir ${VEXA_SOURCE_DIR}/tests/data/unity)
set(members)
foreach(s a b c d e f g h i)
  list(APPEND members ${dir}/${s}.cpp)
endforeach()
string(REPLACE ";" "," members "${members}")
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/request.txt "plain/unity\t8\t${members}\nwrapped/unity\t8\t${members}\twrap\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env VEXA_CTAGS=${CTAGS} ${PYTHON} ${VEXA_SOURCE_DIR}/scripts/unity-batches.py
                        pack ${WORK}/request.txt ${WORK}/packed.txt
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "unity-batches.py pack failed (${status})")
endif()
file(READ ${WORK}/packed.txt packed)
string(REPLACE "${dir}/" "" packed "${packed}")
string(CONCAT expected
       "plain/unity\ta.cpp,c.cpp,d.cpp,f.cpp,g.cpp,i.cpp\n"
       "plain/unity\tb.cpp,e.cpp,h.cpp\n"
       "wrapped/unity\tc.cpp,f.cpp,g.cpp,i.cpp\n"
       "wrapped/unity\th.cpp\n"
       "wrapped/unity\ta.cpp,b.cpp,d.cpp\t<string>|<vector>\t1,1,1\n"
       "wrapped/unity\te.cpp\t<string>\t1\n")
if(NOT packed STREQUAL expected)
  message(FATAL_ERROR "unity batches:\n${packed}\nexpected:\n${expected}")
endif()
message(STATUS "unity batches as expected")
