# Tests of the four-part harmony tables and generator.
selvane_test(theory_harmony_content SOURCES tst_harmonycontent.cpp harmonycheck.h LIBS theory test_support)
selvane_test(theory_harmony_data SOURCES tst_harmonydata.cpp LIBS theory test_support)
