selvane_fuzz_target(notationdocument MAX_LEN 8192 LIBS notation_io)
selvane_fuzz_target(notationblob MAX_LEN 8192 LIBS notation_io)
