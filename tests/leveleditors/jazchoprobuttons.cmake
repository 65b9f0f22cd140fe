# The jazz chord answer panel.
selvane_test(leveleditors_jazchoprobuttons WIDGETS SOURCES tst_jazchoprobuttons.cpp LIBS leveleditors test_support)
