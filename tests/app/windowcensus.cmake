# Every window of the program as run, on a virtual X display with the openbox
# window manager, left by each way a desktop offers; the student's windows,
# the teacher's, and the program ended as a process with each open, in four
# groups side by side, one display each.
if(TARGET test_programroad AND SELVANE_XDISPLAY)
  selvane_test(app_windowcensus WIDGETS NO_TEST SOURCES tst_windowcensus.cpp
    LIBS app service resources test_programroad test_support test_desktop)
  target_compile_definitions(tst_app_windowcensus PRIVATE SELVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(tst_app_windowcensus PRIVATE xcb)
  foreach(group student teacher quit-student quit-teacher)
    add_test(NAME app_windowcensus_${group}
      COMMAND ${SELVANE_XDISPLAY} --wm --screen 1600x1000x24 $<TARGET_FILE:tst_app_windowcensus>)
    set_tests_properties(app_windowcensus_${group} PROPERTIES TIMEOUT 900 COST 60
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;SELVANE_TESTING=1;QT_LOGGING_RULES=qt.qpa.*=false;SELVANE_ROAD_GROUP=${group}")
  endforeach()
endif()
