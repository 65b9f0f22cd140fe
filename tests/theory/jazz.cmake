selvane_test(theory_jazz SOURCES tst_jazz.cpp LIBS theory test_support)
