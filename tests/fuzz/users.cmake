selvane_fuzz_target(studentlist MAX_LEN 8192 LIBS users)
