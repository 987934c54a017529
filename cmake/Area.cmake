# One library per layer or area, made from every source file in the given folders (relative to
# src/). Adding a class is adding its file pair: there is no list to edit.
function(addon_area_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(_sources)
  foreach(_dir ${ARG_DIRS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${_dir}/*.cpp)
    list(APPEND _sources ${_found})
  endforeach()
  if(NOT _sources)
    # An area whose folders hold no source yet still links.
    set(_empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_empty} "")
    set(_sources ${_empty})
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# One test executable per area: every test file under tests/<dir>, linked with the shared fixtures
# of tests/support and the given libraries.
function(addon_area_tests name dir)
  file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  add_executable(${name} ${_tests})
  target_link_libraries(${name} PRIVATE addon_test_support GTest::gmock GTest::gtest GTest::gtest_main ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${dir}
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()
