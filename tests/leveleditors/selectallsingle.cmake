# The all-or-single chooser.
selvane_test(leveleditors_selectallsingle WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_selectallsingle.cpp
  LIBS leveleditors Qt5::Widgets)
