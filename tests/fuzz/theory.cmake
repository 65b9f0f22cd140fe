selvane_fuzz_target(playstring MAX_LEN 2048 LIBS theory)
