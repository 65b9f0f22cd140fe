# Option selectors of the level editors.
selvane_test(leveleditors_selectors WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_selectors.cpp
  LIBS leveleditors Qt5::Widgets)
# The chord block editor, on a small chord vocabulary of its own.
selvane_test(leveleditors_chordblock WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_chordblock.cpp
  LIBS leveleditors Qt5::Widgets)
# The scale block and its chooser, on the supplied scales.
selvane_test(leveleditors_scaleblock WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_scaleblock.cpp
  LIBS leveleditors drills test_support Qt5::Widgets TIMEOUT 600)
