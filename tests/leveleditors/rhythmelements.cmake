# The rhythm element table, selector, answer buttons and pictures; run a
# second time at a scale factor of 2 for the double-resolution pictures.
selvane_test(leveleditors_rhythmelements WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rhythmelements.cpp
  LIBS leveleditors Qt5::Widgets)
selvane_test_command(command leveleditors_rhythmelements)
add_test(NAME leveleditors_rhythmelements_hidpi COMMAND ${command} hidpiPictures)
set_tests_properties(leveleditors_rhythmelements_hidpi PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=2;QT_QPA_PLATFORM=offscreen")
