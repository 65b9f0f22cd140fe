selvane_fuzz_target(statementcheck MAX_LEN 4096 LIBS service)
