selvane_fuzz_target(lessonpage MAX_LEN 4096 LIBS lessons)
