# Tests of the settings forms, the About window and the own-details form.
selvane_test(app_about WIDGETS SOURCES tst_about.cpp LIBS app test_support)
selvane_test(app_changedetails WIDGETS SOURCES tst_changedetails.cpp LIBS app test_support)
selvane_test(app_settingspage WIDGETS SOURCES tst_settingspage.cpp LIBS app)
selvane_test(app_setupwizard WIDGETS SOURCES tst_setupwizard.cpp LIBS app test_support)
selvane_test(app_soundcache WIDGETS SOURCES tst_soundcache.cpp LIBS app)
