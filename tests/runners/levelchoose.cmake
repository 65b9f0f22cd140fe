set(levelchoose_group runners)
if(NOT TARGET test_fixturetopic)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/support/fixturetopic ${CMAKE_BINARY_DIR}/tests/support/fixturetopic)
endif()
selvane_test(runners_levelchoose WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_levelchoose.cpp
  LIBS test_fixturetopic ${levelchoose_group} test_support)
