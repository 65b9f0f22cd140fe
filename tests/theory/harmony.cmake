# Tests of the four-part harmony tables and generator.
selvane_test(theory_harmony_content SOURCES tst_harmonycontent.cpp harmonycheck.h LIBS theory test_support)
selvane_test(theory_harmony_data SOURCES tst_harmonydata.cpp LIBS theory test_support)
selvane_test(theory_harmony_generator SOURCES tst_harmonygenerator.cpp LIBS theory test_support)
selvane_test(theory_harmony_voiceleading SOURCES tst_harmonyvoiceleading.cpp LIBS theory test_support)
selvane_test(theory_harmony_bench SOURCES tst_harmonybench.cpp LIBS theory test_support)
set_tests_properties(theory_harmony_bench PROPERTIES LABELS bench)
