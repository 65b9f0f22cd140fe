# The interval grid, the answer-device selector and the level edit form.
selvane_test(leveleditors_intervalgrid WIDGETS SOURCES tst_intervalgrid.cpp LIBS leveleditors)
selvane_test(leveleditors_controllers WIDGETS SOURCES tst_controllers.cpp LIBS leveleditors)
if(TARGET topics_intervals)
  selvane_test(leveleditors_leveleditform WIDGETS SOURCES tst_leveleditform.cpp
    LIBS leveleditors topics_intervals test_support)
endif()
