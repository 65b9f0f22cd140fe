/*
  Growing chord sequences: the graded levels of the default syllabus and
  the topic's place on the practice page.
*/

/* One Chord */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (214001, 15, NULL, 214, 1, 'One Chord', 'A starting note, then a two-note chord grown from it by a semitone, a tone or a fourth. Write both on the staff.', 0, 0, 0);
INSERT INTO S_CLUCHO (LEVEL_DEF_NUM, CHORDS, FIRST_NOTE_GONE) VALUES (214001, 1, 0);

/* Two Chords */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (214002, 15, NULL, 214, 2, 'Two Chords', 'A starting note, then two chords of two and three notes, each growing out of the one before.', 0, 0, 0);
INSERT INTO S_CLUCHO (LEVEL_DEF_NUM, CHORDS, FIRST_NOTE_GONE) VALUES (214002, 2, 0);

/* Three Chords */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (214003, 15, NULL, 214, 3, 'Three Chords', 'A starting note, then three chords of two, three and four notes, each growing out of the one before.', 0, 0, 0);
INSERT INTO S_CLUCHO (LEVEL_DEF_NUM, CHORDS, FIRST_NOTE_GONE) VALUES (214003, 3, 0);

/* Four Chords */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (214004, 15, NULL, 214, 4, 'Four Chords', 'Three growing chords, then a fourth chord with the same four notes as the third but two of them moved by an octave.', 0, 0, 0);
INSERT INTO S_CLUCHO (LEVEL_DEF_NUM, CHORDS, FIRST_NOTE_GONE) VALUES (214004, 4, 0);

INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 2, 214, 4);

COMMIT;
