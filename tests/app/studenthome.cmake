# The student home page, its grids and the home data.
selvane_test(app_studenthome WIDGETS SOURCES tst_studenthome.cpp LIBS app test_support)
add_dependencies(tst_app_studenthome lessons_bundles)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tst_studenthomegrid.cpp)
  selvane_test(app_studenthomegrid WIDGETS SOURCES tst_studenthomegrid.cpp LIBS app)
endif()
# The home page's figures against the teacher's reports, on the cloud stand-in.
if(TARGET service)
  selvane_test(app_homereports WIDGETS SOURCES tst_homereports.cpp LIBS app service test_support)
endif()
