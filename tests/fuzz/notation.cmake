selvane_fuzz_target(notationdocument MAX_LEN 8192 LIBS notation_io)
selvane_fuzz_target(notationblob MAX_LEN 8192 LIBS notation_io)
selvane_fuzz_target(extractoptions MAX_LEN 1024 LIBS notation)
selvane_fuzz_target(notationsource MAX_LEN 8192 LIBS notation_io sound)
