selvane_fuzz_target(displaypage MAX_LEN 4096 LIBS courses)
