selvane_fuzz_target(smf MAX_LEN 8192 LIBS sound)
selvane_fuzz_target(wave MAX_LEN 8192 LIBS sound)
selvane_fuzz_target(ogg MAX_LEN 16384 LIBS sound)
selvane_fuzz_target(opus MAX_LEN 16384 LIBS sound)
