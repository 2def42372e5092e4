# Tests that need a display, labelled gui: they run under xvfb-run. The leak checker is told to
# ignore what fontconfig, GLib and D-Bus keep for the life of the process (lsan-gui.supp), and
# nothing else.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message(STATUS "xvfb-run not found: the gui tests are skipped")
  return()
endif()
# Every display is a screen of 1600 x 1000 pixels, the size the programs are tried on: each dialog
# must open whole on it.
set(VEXA_GUI_SCREEN -s "-screen 0 1600x1000x24")
set(VEXA_GUI_ENV "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/platform/wx/tests/lsan-gui.supp"
                 "VEXA_PROFILE_DIR=${CMAKE_BINARY_DIR}/test-profile" "NO_AT_BRIDGE=1")

add_executable(wx_tests ${CMAKE_SOURCE_DIR}/platform/wx/tests/WxBindingTest.cpp
                        ${CMAKE_SOURCE_DIR}/platform/wx/tests/WxShellTest.cpp
                        ${CMAKE_SOURCE_DIR}/platform/wx/tests/WxProgramsTest.cpp
                        ${CMAKE_SOURCE_DIR}/tests/support/LsanSuppressions.cpp)
# The programs' own application classes run on the screen too: the tests link their libraries.
target_link_libraries(wx_tests PRIVATE VexaUiWx VexaFrameApp VexaDesignApp GTest::gtest GTest::gmock)
# Compiled as the other test programs are (without optimisation under the sanitizers, in batches).
vexa_test_options(wx_tests)
add_dependencies(wx_tests IVexaDlg44)
add_test(NAME wx_tests COMMAND ${XVFB_RUN} -a ${VEXA_GUI_SCREEN} $<TARGET_FILE:wx_tests>)
# The solved simple beam the plot test opens, saved by vexa-batch as a user saves it.
add_test(NAME gui_solved_beam
         COMMAND $<TARGET_FILE:vexa-batch> --save ${CMAKE_BINARY_DIR}/gui-document/beam.vmd
                 ${CMAKE_SOURCE_DIR}/examples/simple-beam-solve.inp
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/gui-document)
set_tests_properties(gui_solved_beam PROPERTIES FIXTURES_SETUP gui_beam LABELS gui)
# The designed beam the design program's window test opens; the frame program's solve test runs
# vexa-batch itself (VEXA_GUI_BATCH) on the examples, for the error file it writes.
add_test(NAME gui_design_beam
         COMMAND $<TARGET_FILE:vexa-batch> --save ${CMAKE_BINARY_DIR}/gui-document/design.vmd
                 ${CMAKE_SOURCE_DIR}/examples/design-rc-beam.inp ${CMAKE_SOURCE_DIR}/examples/design-rc-results.inp
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/gui-document)
set_tests_properties(gui_design_beam PROPERTIES FIXTURES_SETUP gui_beam LABELS gui)
set_tests_properties(wx_tests PROPERTIES FIXTURES_REQUIRED gui_beam)

# Every template laid out, checked and photographed, in four parts side by side: the gallery mostly
# waits for the window system to settle before each photograph. Each part has a display of its own,
# on server numbers of its own (xvfb-run -a takes the first free one from -n), so that the parts do
# not race each other or the other gui tests for one; and a folder of its own, since the programs'
# parts copy their project document into it. They are the longest tests: a high cost starts them
# first, also where ctest has no times of an earlier run.
set(VEXA_GALLERY_TESTS)
set(display 150)
foreach(part modules frame design library)
  add_test(NAME dialog_gallery_${part}
           COMMAND ${XVFB_RUN} -a ${VEXA_GUI_SCREEN} -n ${display} $<TARGET_FILE:dialog-gallery> --check --part ${part}
                   ${CMAKE_BINARY_DIR}/gallery-test/${part})
  list(APPEND VEXA_GALLERY_TESTS dialog_gallery_${part})
  math(EXPR display "${display} + 10")
endforeach()
set_tests_properties(${VEXA_GALLERY_TESTS} PROPERTIES LABELS gui ENVIRONMENT "${VEXA_GUI_ENV}" COST 1000)

# Each program starts to its empty main window, shows its menu bar and ends through File Exit with
# exit code 0 (the binding's test seam chooses the menu item; platform/wx/WxShell.h).
foreach(prog VexaFrame VexaDesign)
  add_test(NAME ${prog}_starts_and_exits
           COMMAND ${XVFB_RUN} -a ${VEXA_GUI_SCREEN} bash ${CMAKE_SOURCE_DIR}/platform/wx/tests/program-starts.sh $<TARGET_FILE:${prog}>
                   "menus: File View Help")
  list(APPEND VEXA_PROGRAM_TESTS ${prog}_starts_and_exits)
endforeach()

# A document vexa-batch saved, named on the command line: each program opens it (the document's
# menu shows). The document is copied into the build tree, where the programs write its owner flag.
file(COPY ${CMAKE_SOURCE_DIR}/tests/data/document/empty-105-201.vmd ${CMAKE_SOURCE_DIR}/tests/data/document/empty-105-201.vrd
     DESTINATION ${CMAKE_BINARY_DIR}/gui-document)
foreach(row "VexaFrame|menus: File View Options Analysis Window Help|opens_a_document"
            "VexaDesign|menus: File View Options Design Calculate Window Help|opens_a_document")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 prog)
  list(GET row 1 menus)
  list(GET row 2 what)
  add_test(NAME ${prog}_${what}
           COMMAND ${XVFB_RUN} -a ${VEXA_GUI_SCREEN} bash ${CMAKE_SOURCE_DIR}/platform/wx/tests/program-starts.sh $<TARGET_FILE:${prog}>
                   "${menus}" ${CMAKE_BINARY_DIR}/gui-document/empty-105-201.vmd)
  list(APPEND VEXA_PROGRAM_TESTS ${prog}_${what})
endforeach()

# Each program opens a saved project and its working window, previews the report, prints it to a
# PDF from the preview, closes the preview and ends through File Exit with the window open.
foreach(row "VexaFrame|frame" "VexaDesign|design")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 prog)
  list(GET row 1 kind)
  add_test(NAME ${prog}_prints_its_report_and_exits
           COMMAND ${XVFB_RUN} -a ${VEXA_GUI_SCREEN} bash ${CMAKE_SOURCE_DIR}/platform/wx/tests/program-prints.sh ${kind}
                   $<TARGET_FILE:${prog}> $<TARGET_FILE:vexa-batch> ${CMAKE_SOURCE_DIR}/examples
                   ${CMAKE_BINARY_DIR}/gui-prints-${kind})
  list(APPEND VEXA_PRINT_TESTS ${prog}_prints_its_report_and_exits)
endforeach()

# One at a time: two xvfb-run -a starting at the same moment may pick the same display.
set_tests_properties(wx_tests ${VEXA_PROGRAM_TESTS} ${VEXA_PRINT_TESTS} PROPERTIES LABELS gui ENVIRONMENT "${VEXA_GUI_ENV}" RESOURCE_LOCK xvfb)
set_tests_properties(wx_tests PROPERTIES ENVIRONMENT
                     "${VEXA_GUI_ENV};VEXA_GUI_BEAM=${CMAKE_BINARY_DIR}/gui-document/beam.vmd;VEXA_GUI_DESIGN=${CMAKE_BINARY_DIR}/gui-document/design.vmd;VEXA_GUI_BATCH=$<TARGET_FILE:vexa-batch>;VEXA_GUI_EXAMPLES=${CMAKE_SOURCE_DIR}/examples")
set_tests_properties(${VEXA_PRINT_TESTS} PROPERTIES TIMEOUT 120)
set_tests_properties(${VEXA_PROGRAM_TESTS} PROPERTIES ENVIRONMENT "${VEXA_GUI_ENV};VEXA_GUI_SCRIPT=File/Exit" TIMEOUT 120)
