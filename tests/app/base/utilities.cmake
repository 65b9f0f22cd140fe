selvane_test(app_base_utilities WIDGETS SOURCES tst_utilities.cpp LIBS app_base)
selvane_test(app_base_versioninfo SOURCES tst_utilities_version.cpp LIBS app_base)
