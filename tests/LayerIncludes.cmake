# The include rules of the floors (docs/ARCHITECTURE.md), checked on the source tree:
#   cmake -DVEXA_SOURCE_DIR=<tree> -P tests/LayerIncludes.cmake
# Every quoted include of a library file (not of its tests) is matched against its folder's row;
# the script names each include that breaks a rule and fails when there is any.
#
# One row per folder: the folder, then ALLOW (only these folders may be included) or DENY (these
# folders may not be included), then the folders, separated by commas. Keep the rows in the order of the floors.
# ALLOW compares the first folder of an include; a DENY folder may be a sub-folder (platform/ui).
set(rules
  "platform|ALLOW|platform"
  "solver|ALLOW|platform,solver"
  "database|ALLOW|platform,database"
  "design|DENY|views,analysis,section_design"
  "geometry|DENY|views,analysis,section_design"
  "model|DENY|views,analysis,section_design"
  "section_design|DENY|views,analysis,command,reports"
  "persistence|DENY|persistence/document,persistence/base"
  "persistence/document|DENY|persistence/base"
  "persistence/base|DENY|persistence/document"
  "frame_app/convert|DENY|platform/ui,platform/wx,dialogs,design_app,views"
  "design_app/report|DENY|platform/ui,platform/wx,dialogs,design_app/shell,frame_app"
  "design_app/convert|DENY|platform/ui,platform/wx,dialogs,design_app/shell,design_app/section_window,frame_app,views"
)

if(NOT VEXA_SOURCE_DIR)
  message(FATAL_ERROR "VEXA_SOURCE_DIR is not set")
endif()

set(broken 0)
foreach(rule ${rules})
  string(REPLACE "|" ";" fields "${rule}")
  list(GET fields 0 folder)
  list(GET fields 1 kind)
  list(GET fields 2 folders)
  string(REPLACE "," ";" folders "${folders}")
  file(GLOB sources ${VEXA_SOURCE_DIR}/${folder}/*.h ${VEXA_SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" target "${line}")
      # A path without a folder is the file's own folder.
      if(target MATCHES "/")
        string(REGEX REPLACE "/.*$" "" reached "${target}")
      else()
        set(reached ${folder})
      endif()
      list(FIND folders ${reached} at)
      if(kind STREQUAL "DENY")
        set(at -1)
        foreach(denied ${folders})
          string(FIND "${target}" "${denied}/" start)
          if(start EQUAL 0)
            set(at 0)
            set(reached ${denied})
          endif()
        endforeach()
      endif()
      if((kind STREQUAL "ALLOW" AND at EQUAL -1) OR (kind STREQUAL "DENY" AND NOT at EQUAL -1))
        file(RELATIVE_PATH shown ${VEXA_SOURCE_DIR} ${source})
        message("${shown}: includes \"${target}\"; ${folder}/ may not include ${reached}/")
        math(EXPR broken "${broken} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) reach a floor they may not")
endif()
message(STATUS "every include keeps to its floor")
