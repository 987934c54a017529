# One test executable per area: every test file under tests/<dir>, linked with the shared fixtures
# of tests/support and the given libraries.
function(addon_area_tests name dir)
  file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  add_executable(${name} ${_tests})
  target_link_libraries(${name} PRIVATE addon_test_support GTest::gmock GTest::gtest GTest::gtest_main ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${dir}
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()
