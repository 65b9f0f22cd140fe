selvane_fuzz_target(reportdefinition MAX_LEN 8192 LIBS reports)
