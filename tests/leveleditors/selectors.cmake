# Option selectors of the level editors.
selvane_test(leveleditors_selectors WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_selectors.cpp
  LIBS leveleditors Qt5::Widgets)
