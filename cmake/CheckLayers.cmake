# Checks that every `#include "folder/..."` of a file under SOURCE_DIR names a header of the file's
# own layer or of a layer below it, by the layer table in TABLE (written by cmake/Layers.cmake).
# A file belongs to the layer whose folder holds it most closely (platform/posix/X.h to the
# layer naming platform/posix, not to the one naming platform); so does an included header.
# Every file must belong to some layer. Prints each fault and fails if there is any.
#
#   cmake -DTABLE=build/debug/layers/table.cmake -DSOURCE_DIR=src -P cmake/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT TABLE OR NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DTABLE=<layer table> -DSOURCE_DIR=<src> -P CheckLayers.cmake")
endif()
include(${TABLE})
file(REAL_PATH ${SOURCE_DIR} SOURCE_DIR)

# The layers a layer may include from: itself, those it uses, and theirs, down to the bottom.
foreach(_layer ${ADDON_LAYERS})
  set(_below ${_layer})
  foreach(_use ${ADDON_LAYER_${_layer}_USES})
    if(NOT DEFINED _below_${_use})
      message(FATAL_ERROR "layer ${_layer} uses ${_use}, which is not a layer above it in the table")
    endif()
    list(APPEND _below ${_below_${_use}})
  endforeach()
  list(REMOVE_DUPLICATES _below)
  set(_below_${_layer} ${_below})
endforeach()

# Sets `out` to the layer of a path relative to SOURCE_DIR, or to "" when no layer holds it.
function(_owner path out)
  set(_best "")
  set(_bestLength -1)
  foreach(_layer ${ADDON_LAYERS})
    foreach(_dir ${ADDON_LAYER_${_layer}_DIRS})
      string(FIND "${path}" "${_dir}/" _at)
      string(LENGTH "${_dir}" _length)
      if(_at EQUAL 0 AND _length GREATER _bestLength)
        set(_best ${_layer})
        set(_bestLength ${_length})
      endif()
    endforeach()
  endforeach()
  set(${out} "${_best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT _files)
set(_faults 0)
foreach(_file ${_files})
  _owner(${_file} _layer)
  if(NOT _layer)
    message("src/${_file}: belongs to no layer (add its folder to the layer table)")
    math(EXPR _faults "${_faults} + 1")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(_line ${_lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" _header "${_line}")
    _owner(${_header} _target)
    if(_target AND NOT _target IN_LIST _below_${_layer})
      string(REPLACE ";" ", " _may "${_below_${_layer}}")
      message("src/${_file}: includes \"${_header}\" of layer ${_target}; layer ${_layer} may include from ${_may} only")
      math(EXPR _faults "${_faults} + 1")
    endif()
  endforeach()
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} fault(s) against the layer rules (the table is in src/CMakeLists.txt)")
endif()
