selvane_fuzz_target(versions MAX_LEN 4096 LIBS core)
