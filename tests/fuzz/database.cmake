selvane_fuzz_target(cloudreply MAX_LEN 8192 LIBS database)
selvane_fuzz_target(cloudrequest MAX_LEN 8192 LIBS database)
