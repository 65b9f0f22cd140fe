# The tempo slider and its beat note picture.
selvane_test(widgets_tempo WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tempo.cpp LIBS widgets)
