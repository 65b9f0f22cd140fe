selvane_fuzz_target(metainfo MAX_LEN 4096 LIBS library)
selvane_fuzz_target(locatorreply MAX_LEN 4096 LIBS library)
