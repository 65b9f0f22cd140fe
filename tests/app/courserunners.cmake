# The course, test and single drill runners started through the shell's dispatch.
if(NOT TARGET test_fixturetopic)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/support/fixturetopic ${CMAKE_BINARY_DIR}/tests/support/fixturetopic)
endif()
selvane_test(app_courserunners WIDGETS SOURCES tst_courserunners.cpp LIBS app test_fixturetopic test_support
  TIMEOUT 300)
# The course home panel of the student home page.
selvane_test(app_homecourseinfo WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_homecourseinfo.cpp LIBS app)
# Every course and test of the demo school prepares and starts.
selvane_test(app_demoentries WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demoentries.cpp
  LIBS app service test_school test_fixturetopic test_support TIMEOUT 300)
