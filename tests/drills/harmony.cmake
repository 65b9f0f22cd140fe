selvane_test(drills_harmonyblock SOURCES tst_harmonyblock.cpp LIBS drills test_support)
