# The interval grid, the answer-device selector and the level edit form.
selvane_test(leveleditors_intervalgrid WIDGETS SOURCES tst_intervalgrid.cpp LIBS leveleditors)
selvane_test(leveleditors_controllers WIDGETS SOURCES tst_controllers.cpp LIBS leveleditors)
