# The layers of src/ and the rules between them.
#
# A layer is a set of folders under src/ (a folder named by another layer belongs to that one, so
# `platform` holds the interfaces and `platform/posix` is a layer of its own) and the layers it
# builds on; the lowest row (`base`, what every layer may use) builds on none. It may include the headers of the layers it names and of every layer below those,
# and nothing else: cmake/CheckLayers.cmake checks each `#include "folder/..."` line of the layer's
# files against the table, as a build step, so an include that reaches upward or sideways fails
# the build. The layer's library links the libraries of the layers it names, so it can link no
# other layer's code either.
#
#   addon_layer(base DIRS base)                             # in the table, lowest layer first
#   addon_layer(engine DIRS engine USES platform_api)       # uses platform_api and base below it
#   addon_layer_library(engine LIBS Threads::Threads)       # the library addon_engine
#   addon_layer_sources(platform_jni _sources)              # the sources of a layer, by hand
#   addon_layer_check()                                     # once, after the table

# Records one row of the layer table.
function(addon_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;USES" ${ARGN})
  get_property(_layers GLOBAL PROPERTY ADDON_LAYERS)
  foreach(_use ${ARG_USES})
    if(NOT _use IN_LIST _layers)
      message(FATAL_ERROR "layer ${name} uses ${_use}, which is not a layer above it in the table")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ADDON_LAYERS ${name})
  set_property(GLOBAL PROPERTY ADDON_LAYER_${name}_DIRS ${ARG_DIRS})
  set_property(GLOBAL PROPERTY ADDON_LAYER_${name}_USES ${ARG_USES})
endfunction()

# The files of a layer with the given extensions (e.g. "cpp;h"): every such file in its folders,
# without those of folders that other layers name.
function(addon_layer_files name extensions out)
  get_property(_layers GLOBAL PROPERTY ADDON_LAYERS)
  get_property(_dirs GLOBAL PROPERTY ADDON_LAYER_${name}_DIRS)
  set(_others)
  foreach(_layer ${_layers})
    if(NOT _layer STREQUAL name)
      get_property(_d GLOBAL PROPERTY ADDON_LAYER_${_layer}_DIRS)
      list(APPEND _others ${_d})
    endif()
  endforeach()
  set(_files)
  foreach(_dir ${_dirs})
    set(_patterns)
    foreach(_ext ${extensions})
      list(APPEND _patterns ${PROJECT_SOURCE_DIR}/src/${_dir}/*.${_ext})
    endforeach()
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_patterns})
    foreach(_other ${_others})
      cmake_path(IS_PREFIX _dir "${_other}" NORMALIZE _nested)
      if(_nested)
        set(_kept)
        foreach(_f ${_found})
          string(FIND "${_f}" "${PROJECT_SOURCE_DIR}/src/${_other}/" _at)
          if(NOT _at EQUAL 0)
            list(APPEND _kept ${_f})
          endif()
        endforeach()
        set(_found ${_kept})
      endif()
    endforeach()
    list(APPEND _files ${_found})
  endforeach()
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

function(addon_layer_sources name out)
  addon_layer_files(${name} cpp _sources)
  set(${out} ${_sources} PARENT_SCOPE)
endfunction()

# The static library addon_<name> of a layer: its sources (but those named by EXCLUDE, relative
# to src/), the one include root src/, and the libraries of the layers it uses plus the outside
# libraries given.
function(addon_layer_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  addon_layer_sources(${name} _sources)
  list(TRANSFORM ARG_EXCLUDE PREPEND ${PROJECT_SOURCE_DIR}/src/)
  if(ARG_EXCLUDE)
    list(REMOVE_ITEM _sources ${ARG_EXCLUDE})
  endif()
  if(NOT _sources)
    # A layer whose folders hold no source yet still links.
    set(_empty ${CMAKE_CURRENT_BINARY_DIR}/addon_${name}_empty.cpp)
    file(WRITE ${_empty} "")
    set(_sources ${_empty})
  endif()
  add_library(addon_${name} STATIC ${_sources})
  target_include_directories(addon_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  get_property(_uses GLOBAL PROPERTY ADDON_LAYER_${name}_USES)
  list(TRANSFORM _uses PREPEND addon_)
  target_link_libraries(addon_${name} PUBLIC ${_uses} ${ARG_LIBS})
  if(TARGET addon_layer_check)
    add_dependencies(addon_${name} addon_layer_check)
  endif()
endfunction()

# Writes the table for cmake/CheckLayers.cmake and adds the build step that runs it over every
# layer's files whenever one of them changes (a fraction of a second).
function(addon_layer_check)
  get_property(_layers GLOBAL PROPERTY ADDON_LAYERS)
  set(_table "# Written by cmake/Layers.cmake from the layer table in src/CMakeLists.txt.\n")
  string(APPEND _table "set(ADDON_LAYERS ${_layers})\n")
  set(_all)
  foreach(_layer ${_layers})
    get_property(_dirs GLOBAL PROPERTY ADDON_LAYER_${_layer}_DIRS)
    get_property(_uses GLOBAL PROPERTY ADDON_LAYER_${_layer}_USES)
    string(APPEND _table "set(ADDON_LAYER_${_layer}_DIRS ${_dirs})\n")
    string(APPEND _table "set(ADDON_LAYER_${_layer}_USES ${_uses})\n")
    addon_layer_files(${_layer} "cpp;h" _files)
    list(APPEND _all ${_files})
  endforeach()
  set(ADDON_LAYER_TABLE ${CMAKE_BINARY_DIR}/layers/table.cmake)
  file(CONFIGURE OUTPUT ${ADDON_LAYER_TABLE} CONTENT "${_table}")
  set(ADDON_LAYER_TABLE ${ADDON_LAYER_TABLE} PARENT_SCOPE)
  set(ADDON_LAYER_TABLE ${ADDON_LAYER_TABLE} CACHE INTERNAL "The layer table that cmake/CheckLayers.cmake reads")
  set(_stamp ${CMAKE_BINARY_DIR}/layers/checked.stamp)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DTABLE=${ADDON_LAYER_TABLE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_all} ${ADDON_LAYER_TABLE} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that includes point down the layers"
    VERBATIM)
  add_custom_target(addon_layer_check ALL DEPENDS ${_stamp})
endfunction()

# Fails the configure when any of the given libraries is in the link closure of `target`: the
# build's own check that a layer stays free of them.
function(addon_forbid_links target)
  set(_seen)
  set(_queue ${target})
  while(_queue)
    list(POP_FRONT _queue _t)
    if(_t IN_LIST _seen OR NOT TARGET ${_t})
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_type ${_t} TYPE)
    set(_links)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_direct ${_t} LINK_LIBRARIES)
      if(_direct)
        list(APPEND _links ${_direct})
      endif()
    endif()
    get_target_property(_iface ${_t} INTERFACE_LINK_LIBRARIES)
    if(_iface)
      list(APPEND _links ${_iface})
    endif()
    foreach(_l ${_links})
      if(_l IN_LIST ARGN)
        message(FATAL_ERROR "${target} must not link ${_l} (reached through ${_t})")
      endif()
      list(APPEND _queue ${_l})
    endforeach()
  endwhile()
endfunction()

# The check's tests: the source tree keeps the rules, and a small tree that breaks them in each
# way (an include upward, one into a layer nested in the own folder, a file of no layer) fails
# with one line per fault and nothing about the includes that are allowed.
function(addon_layer_tests)
  add_test(NAME Layers.SourcesIncludeOnlyLayersBelow
    COMMAND ${CMAKE_COMMAND} -DTABLE=${ADDON_LAYER_TABLE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
  set(_fixture ${PROJECT_SOURCE_DIR}/tests/fixtures/layers)
  add_test(NAME Layers.ATreeThatBreaksTheRulesFailsNamingEachFault
    COMMAND ${CMAKE_COMMAND} -DTABLE=${_fixture}/table.cmake -DSOURCE_DIR=${_fixture}/src
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
  # One expression (a ";" would make it a list, any of which passes), so "." stands for the ";".
  string(CONCAT _faults
    "src/low/ReachesIn.cpp: includes \"low/sub/Sub.h\" of layer low_sub. layer low may include from low only\n"
    "src/low/ReachesUp.cpp: includes \"high/High.h\" of layer high. layer low may include from low only\n"
    "src/stray/Stray.h: belongs to no layer.*"
    "3 fault\\(s\\) against the layer rules")
  set_tests_properties(Layers.ATreeThatBreaksTheRulesFailsNamingEachFault PROPERTIES
    PASS_REGULAR_EXPRESSION "${_faults}" FAIL_REGULAR_EXPRESSION "Fine.cpp|High.h:|Sub.h:")
  set_tests_properties(Layers.SourcesIncludeOnlyLayersBelow Layers.ATreeThatBreaksTheRulesFailsNamingEachFault
    PROPERTIES LABELS layers)
endfunction()
