/* The program's complete syllabus: every topic in graded levels, offered in
   every country. Topics add their levels to it. Its drill options are the
   default set 1. */
INSERT INTO G_SYLLABUS (SYLLABUS_NUM, DRILL_OPTIONS_NUM, SYLLABUS_NAME, SYLLABUS_DESC, COPYRIGHT_MESSAGE,
    SYLLABUS_COUNTRY, EDITABLE, ALLOW_TERMINOLOGY_CHANGE, ENABLE_USERS, ENABLE_ADMIN, ALLOW_SOLFEGE_CHANGE,
    IMPORTED, LOCK_WHEN_IMPORTED, TRANSLATE, CREATED_BY, HIDDEN, SORT_KEY, IS_DEPRECATED)
  VALUES (15, 1, 'Complete Syllabus',
    'Every topic of the program in graded levels, from the first steps of hearing intervals, chords and rhythms to advanced dictation, harmony and sight singing. Start at the first level of a topic and move on when you are ready.',
    '', '', 0, 1, 1, 1, 1, 0, 0, 0, NULL, 0, '0015', 0);
INSERT INTO G_SYLLABUS_COUNTRY (SYLLABUS_NUM, COUNTRY) SELECT 15, ISO FROM G_COUNTRY;
COMMIT;
