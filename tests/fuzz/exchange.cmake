selvane_fuzz_target(exchange MAX_LEN 65536 LIBS exchange)
