selvane_fuzz_target(statementcheck MAX_LEN 4096 LIBS service)
selvane_fuzz_target(envelope MAX_LEN 20000 LIBS service)
selvane_fuzz_target(statementbounds MAX_LEN 20000 LIBS service)
