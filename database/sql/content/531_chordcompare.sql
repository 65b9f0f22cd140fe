/*
  Chord comparison: the graded levels of the default syllabus and the
  topic's place on the practice page.
*/

/* Same or Different: Major and Minor, Broken */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241001, 15, NULL, 241, 1, 'Same or Different: Major and Minor, Broken', 'Two broken chords, the first major or minor in root position; is the second the same as the first? A different second chord changes one note: a major chord becomes minor or augmented, a minor chord major or diminished.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241001, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0);

/* Same or Different: Major and Minor, Block */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241002, 15, NULL, 241, 2, 'Same or Different: Major and Minor, Block', 'Two block chords, the first major or minor in root position; is the second the same as the first? A different second chord changes one note: a major chord becomes minor or augmented, a minor chord major or diminished.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241002, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0);

/* Same or Different: Augmented and Diminished */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241003, 15, NULL, 241, 3, 'Same or Different: Augmented and Diminished', 'Major, minor, augmented and diminished triads, broken or block; one note changes in a different second chord.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241003, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0);

/* Same or Different: Inversions */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241004, 15, NULL, 241, 4, 'Same or Different: Inversions', 'Major and minor triads in root position and both inversions, as block chords; one note changes, so a different second chord may also be augmented or diminished.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241004, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0);

/* Same or Different: Dominant 7th */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241005, 15, NULL, 241, 5, 'Same or Different: Dominant 7th', 'All nine chord types including the dominant 7th, broken or block; one note changes.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241005, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

/* Same or Different: Two Changes */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241006, 15, NULL, 241, 6, 'Same or Different: Two Changes', 'All nine chord types, broken or block; a different second chord changes two notes.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241006, 1, 0, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1);

/* Write the Second Chord: Major and Minor */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241007, 15, NULL, 241, 7, 'Write the Second Chord: Major and Minor', 'Write the second of two broken chords on the staff: the first is a major or minor triad in root position; one note may change, turning major into minor or augmented and minor into major or diminished.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241007, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0);

/* Write the Second Chord: Augmented and Diminished */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241008, 15, NULL, 241, 8, 'Write the Second Chord: Augmented and Diminished', 'Write the second chord: major, minor, augmented and diminished triads, broken or block; one note may change.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241008, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0);

/* Write the Second Chord: Inversions and Dominant 7th */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241009, 15, NULL, 241, 9, 'Write the Second Chord: Inversions and Dominant 7th', 'Write the second chord: all nine chord types as block chords; one note may change.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241009, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

/* All Chords, Both Question Types */
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) VALUES (241010, 15, NULL, 241, 10, 'All Chords, Both Question Types', 'Same or different, or write the second chord: all nine chord types, broken or block, with two note changes.', 0, 0, 0);
INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, AS_MELODY, AS_CHORD, NUM_MUTATIONS, MAJOR, MAJOR1, MAJOR2, MINOR, MINOR1, MINOR2, AUG, DIM, DOM7) VALUES (241010, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1);

INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 2, 241, 3);

COMMIT;
