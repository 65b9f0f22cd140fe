# Tests of the four-part harmony tables and generator.
# Every vocabulary's generation takes minutes: its rows in six runs side by
# side, the first with the other cases.
selvane_test(theory_harmony_content NO_TEST SOURCES tst_harmonycontent.cpp harmonycheck.h LIBS theory test_support)
foreach(shard 1 2 3 4 5 6)
  if(shard EQUAL 1)
    add_test(NAME theory_harmony_content_${shard} COMMAND tst_theory_harmony_content)
  else()
    add_test(NAME theory_harmony_content_${shard} COMMAND tst_theory_harmony_content everyVocabularyGenerates)
  endif()
  set_tests_properties(theory_harmony_content_${shard} PROPERTIES TIMEOUT 600 COST 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SELVANE_TESTING=1;SELVANE_TEST_SHARD=${shard}/6")
endforeach()
selvane_test(theory_harmony_data SOURCES tst_harmonydata.cpp LIBS theory test_support)
selvane_test(theory_harmony_generator SOURCES tst_harmonygenerator.cpp LIBS theory test_support)
selvane_test(theory_harmony_voiceleading SOURCES tst_harmonyvoiceleading.cpp LIBS theory test_support)
selvane_test(theory_harmony_bench SOURCES tst_harmonybench.cpp LIBS theory test_support LABELS bench)
