/* A test taken inside a course reads in the course's results as it reads in
   its own: its questions, answers and time. The chord comparison levels say
   what a changed second chord can be; a description a school changed is
   left as it is. */
SET TERM ^ ;

/* One course entry of one course attempt. A test entry reads as the test
   taken through it reads in the test's own results: the figures of the test
   attempt the course row names (its entry attempt), or of the test's latest
   attempt when the course has no row of its own, summed entry by entry as the
   test results sum them, with the test attempt's time. */
CREATE OR ALTER PROCEDURE RES_COURSE_ENTRY_RESULT (COURSE_USER_SEL INTEGER, ATTEMPT_SEL INTEGER,
    COURSE_SEL INTEGER, ENTRY_SEL INTEGER, ENTRY_KIND INTEGER, QUESTIONS INTEGER, USER_SEL INTEGER)
RETURNS (HAS_RESULT SMALLINT, DONE SMALLINT, ENTRY_ATTEMPTS INTEGER, ANSWERED INTEGER, CORRECT INTEGER,
    COMPLEX_CORRECT INTEGER, COMPLEX_INCORRECT INTEGER, TIME_SPENT_SECS INTEGER, RESULT_DATE TIMESTAMP)
AS
DECLARE TEST_CU INTEGER;
DECLARE TEST_NUM INTEGER;
DECLARE TEST_ATTEMPT INTEGER;
DECLARE CE INTEGER;
DECLARE E INTEGER;
DECLARE Q INTEGER;
DECLARE HAS SMALLINT;
DECLARE DN SMALLINT;
DECLARE A INTEGER;
DECLARE C INTEGER;
DECLARE X INTEGER;
DECLARE CC INTEGER;
DECLARE CI INTEGER;
DECLARE T INTEGER;
DECLARE RD TIMESTAMP;
DECLARE ACT INTEGER;
DECLARE ENTRY_TIME INTEGER;
DECLARE ATTEMPT_TIME INTEGER;
BEGIN
  SELECT HAS_RESULT, DONE, ANSWERED, CORRECT, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_SECS, RESULT_DATE
    FROM RES_ENTRY_RESULT(:COURSE_USER_SEL, :ATTEMPT_SEL, '', :ENTRY_SEL, :QUESTIONS)
    INTO :HAS_RESULT, :DONE, :ANSWERED, :CORRECT, :COMPLEX_CORRECT, :COMPLEX_INCORRECT, :TIME_SPENT_SECS,
         :RESULT_DATE;
  SELECT MAX(r.ENTRY_ATTEMPT_NUM) FROM G_COURSE_RESULT r
    WHERE r.COURSE_USER_NUM = :COURSE_USER_SEL AND r.COURSE_ATTEMPT_NUM = :ATTEMPT_SEL AND r.ENTRY_NUM = :ENTRY_SEL
    INTO :ENTRY_ATTEMPTS;
  ENTRY_ATTEMPTS = COALESCE(ENTRY_ATTEMPTS, 0);
  IF (ENTRY_KIND NOT IN (0, 4)) THEN
    DONE = HAS_RESULT;
  IF (ENTRY_KIND = 2) THEN
  BEGIN
    TEST_CU = NULL;
    SELECT FIRST 1 cu.COURSE_USER_NUM, cu.TEST_NUM FROM G_COURSE_USER cu
      WHERE cu.USER_NUM = :USER_SEL AND cu.COURSE_NUM = :COURSE_SEL AND cu.COURSE_ENTRY_NUM = :ENTRY_SEL
        AND cu.TEST_NUM IS NOT NULL
      INTO :TEST_CU, :TEST_NUM;
    IF (TEST_CU IS NOT NULL) THEN
    BEGIN
      TEST_ATTEMPT = NULL;
      IF (HAS_RESULT = 1) THEN
        TEST_ATTEMPT = ENTRY_ATTEMPTS;
      ELSE
        SELECT MAX(r2.COURSE_ATTEMPT_NUM) FROM G_COURSE_RESULT r2 WHERE r2.COURSE_USER_NUM = :TEST_CU
          INTO :TEST_ATTEMPT;
      SELECT COUNT(*) FROM G_COURSE_RESULT r
        WHERE r.COURSE_USER_NUM = :TEST_CU AND r.COURSE_ATTEMPT_NUM = :TEST_ATTEMPT
        INTO :CE;
      IF (CE > 0) THEN
      BEGIN
        ANSWERED = 0; CORRECT = 0; COMPLEX_CORRECT = 0; COMPLEX_INCORRECT = 0; ENTRY_TIME = 0;
        FOR SELECT e.ENTRY_NUM, COALESCE(d.QUESTIONS, 1) FROM G_COURSE_ENTRY e
            LEFT JOIN G_COURSE_ENTRY_DRILL d ON d.COURSE_NUM = e.COURSE_NUM AND d.ENTRY_NUM = e.ENTRY_NUM
            WHERE e.COURSE_NUM = :TEST_NUM
            INTO :E, :Q
        DO BEGIN
          SELECT HAS_RESULT, DONE, ANSWERED, CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT,
                 TIME_SPENT_SECS, RESULT_DATE, LAST_ACTION
            FROM RES_ENTRY_RESULT(:TEST_CU, :TEST_ATTEMPT, '', :E, :Q)
            INTO :HAS, :DN, :A, :C, :X, :CC, :CI, :T, :RD, :ACT;
          ANSWERED = ANSWERED + A; CORRECT = CORRECT + C;
          COMPLEX_CORRECT = COMPLEX_CORRECT + CC; COMPLEX_INCORRECT = COMPLEX_INCORRECT + CI;
          ENTRY_TIME = ENTRY_TIME + T;
          IF (RD IS NOT NULL AND (RESULT_DATE IS NULL OR RD > RESULT_DATE)) THEN RESULT_DATE = RD;
        END
        ATTEMPT_TIME = NULL;
        SELECT SUM(a.TIME_SPENT_MSECS) / 1000 FROM G_COURSE_ATTEMPT_TIME a
          WHERE a.COURSE_USER_NUM = :TEST_CU AND a.COURSE_ATTEMPT_NUM = :TEST_ATTEMPT
          INTO :ATTEMPT_TIME;
        TIME_SPENT_SECS = COALESCE(ATTEMPT_TIME, ENTRY_TIME);
        IF (HAS_RESULT = 0) THEN
        BEGIN
          HAS_RESULT = 1; DONE = 1; ENTRY_ATTEMPTS = 1;
        END
      END
      ELSE IF (HAS_RESULT = 0) THEN
      BEGIN
        ANSWERED = 0; CORRECT = 0; COMPLEX_CORRECT = 0; COMPLEX_INCORRECT = 0; TIME_SPENT_SECS = 0;
      END
    END
  END
  SUSPEND;
END^


/* The totals of one course attempt over its drill and test entries (every
   entry when it has neither). */
CREATE OR ALTER PROCEDURE RES_COURSE_ATTEMPT_TOTALS (CU INTEGER, ATTEMPT_SEL INTEGER, COURSE_SEL INTEGER,
    USER_SEL INTEGER)
RETURNS (ENTRY_COUNT INTEGER, ENTRIES_DONE INTEGER, COMPLETED SMALLINT, QUESTIONS INTEGER, ANSWERED INTEGER,
    CORRECT INTEGER, COMPLEX_CORRECT INTEGER, COMPLEX_INCORRECT INTEGER)
AS
DECLARE E INTEGER;
DECLARE KIND INTEGER;
DECLARE Q INTEGER;
DECLARE HAS SMALLINT;
DECLARE DN SMALLINT;
DECLARE N INTEGER;
DECLARE A INTEGER;
DECLARE C INTEGER;
DECLARE CC INTEGER;
DECLARE CI INTEGER;
DECLARE T INTEGER;
DECLARE RD TIMESTAMP;
BEGIN
  ENTRY_COUNT = 0; ENTRIES_DONE = 0; QUESTIONS = 0; ANSWERED = 0; CORRECT = 0; COMPLEX_CORRECT = 0;
  COMPLEX_INCORRECT = 0;
  FOR SELECT ENTRY_NUM, ENTRY_TYPE, COALESCE(ENTRY_QUESTIONS, 1) FROM VIEW_COURSE_ENTRIES
      WHERE COURSE_NUM = :COURSE_SEL AND ENTRY_TYPE IN (0, 2, 4) INTO :E, :KIND, :Q
  DO BEGIN
    SELECT HAS_RESULT, DONE, ENTRY_ATTEMPTS, ANSWERED, CORRECT, COMPLEX_CORRECT, COMPLEX_INCORRECT,
           TIME_SPENT_SECS, RESULT_DATE
      FROM RES_COURSE_ENTRY_RESULT(:CU, :ATTEMPT_SEL, :COURSE_SEL, :E, :KIND, :Q, :USER_SEL)
      INTO :HAS, :DN, :N, :A, :C, :CC, :CI, :T, :RD;
    ENTRY_COUNT = ENTRY_COUNT + 1;
    ENTRIES_DONE = ENTRIES_DONE + DN;
    QUESTIONS = QUESTIONS + Q;
    ANSWERED = ANSWERED + A; CORRECT = CORRECT + C;
    COMPLEX_CORRECT = COMPLEX_CORRECT + CC; COMPLEX_INCORRECT = COMPLEX_INCORRECT + CI;
  END
  IF (ENTRY_COUNT = 0) THEN
    SELECT COUNT(*), COUNT(DISTINCT r.ENTRY_NUM) FROM G_COURSE_ENTRY e
      LEFT JOIN G_COURSE_RESULT r ON r.COURSE_USER_NUM = :CU AND r.COURSE_ATTEMPT_NUM = :ATTEMPT_SEL
        AND r.ENTRY_NUM = e.ENTRY_NUM
      WHERE e.COURSE_NUM = :COURSE_SEL
      INTO :ENTRY_COUNT, :ENTRIES_DONE;
  COMPLETED = IIF(ENTRY_COUNT > 0 AND ENTRIES_DONE >= ENTRY_COUNT, 1, 0);
  SUSPEND;
END^

SET TERM ; ^

UPDATE G_LEVEL SET LEVEL_DESC = 'Two broken chords, the first major or minor in root position; is the second the same as the first? A different second chord changes one note: a major chord becomes minor or augmented, a minor chord major or diminished.'
  WHERE LEVEL_DEF_NUM = 241001 AND LEVEL_DESC = 'Two broken chords, major or minor in root position; is the second the same as the first? A different second chord changes one note.';
UPDATE G_LEVEL SET LEVEL_DESC = 'Two block chords, the first major or minor in root position; is the second the same as the first? A different second chord changes one note: a major chord becomes minor or augmented, a minor chord major or diminished.'
  WHERE LEVEL_DEF_NUM = 241002 AND LEVEL_DESC = 'Two block chords, major or minor in root position; is the second the same as the first? A different second chord changes one note.';
UPDATE G_LEVEL SET LEVEL_DESC = 'Major and minor triads in root position and both inversions, as block chords; one note changes, so a different second chord may also be augmented or diminished.'
  WHERE LEVEL_DEF_NUM = 241004 AND LEVEL_DESC = 'Major and minor triads in root position and both inversions, as block chords; one note changes.';
UPDATE G_LEVEL SET LEVEL_DESC = 'Write the second of two broken chords on the staff: the first is a major or minor triad in root position; one note may change, turning major into minor or augmented and minor into major or diminished.'
  WHERE LEVEL_DEF_NUM = 241007 AND LEVEL_DESC = 'Write the second of two chords on the staff: major and minor triads in root position, broken; one note may change.';
UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11305;
COMMIT;
