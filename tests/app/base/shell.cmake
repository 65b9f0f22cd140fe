# Form bases, message boxes and the progress window.
selvane_test(app_base_forms WIDGETS SOURCES tst_forms.cpp LIBS app_base)
selvane_test(app_base_progress WIDGETS SOURCES tst_progress.cpp LIBS app_base resources)
