if(NOT TARGET test_fixturetopic)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/support/fixturetopic ${CMAKE_BINARY_DIR}/tests/support/fixturetopic)
endif()
set(resultpage_group runners)
selvane_test(runners_resultpage WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resultpage.cpp
  LIBS test_fixturetopic ${resultpage_group})
