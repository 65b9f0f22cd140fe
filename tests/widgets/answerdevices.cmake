selvane_test(widgets_answerdevices WIDGETS SOURCES tst_answerdevices.cpp LIBS widgets sound settings)
