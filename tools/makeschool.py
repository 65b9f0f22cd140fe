#!/usr/bin/env python3
"""Writes a large school database for timing the pages and reports.

  tools/makeschool.py --size M --source build/database/korvun5.fdb --out m.fdb

S is the source as it is. M holds 300 students in 12 classes with 100,000
practice results over two years; L 3,000 students in 100 classes with
1,000,000 practice results and 50,000 course results. Each class has a
teacher of its own; every generated user may use the program and signs in
with PASSWORD. The rows come from a seeded generator inside the
database (EXECUTE BLOCK through isql-fb), so a size is the same school on
every run. --students, --classes, --practice and --course override a size.
"""
import argparse
import base64
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

SIZES = {
    "S": (0, 0, 0, 0),
    "M": (300, 12, 100_000, 5_000),
    "L": (3_000, 100, 1_000_000, 50_000),
}

# Numbers of the generated rows, above the demo school's own.
FIRST_CLASS = 3_000_000
FIRST_TEACHER = 3_100_000
FIRST_STUDENT = 3_200_000
FIRST_COURSE_USER = 3_000_000
DAYS = 730
LAST_DAY = "2026-12-01"

# Every generated user signs in with this password, stored as the program
# stores one (a fixed salt, so a size is the same school on every run). In
# capitals: unless a school's passwords are case-sensitive (by default they
# are not), the program hashes and checks a typed password upper-cased.
PASSWORD = "SCHOOL-OF-THOUSANDS-1"
_SALT = b"makeschool-salt!"
PASSWORD_HASH = "pbkdf2-sha256$60000${}${}".format(
    base64.b64encode(_SALT).decode(),
    base64.b64encode(hashlib.pbkdf2_hmac("sha256", PASSWORD.encode(), _SALT, 60000, 32)).decode())


def script(students, classes, practice, course):
    """The SQL that adds the school's rows to a copy of the source."""
    per_student = practice // students if students else 0
    extra = practice - per_student * students
    course_per_student = course // students if students else 0
    course_extra = course - course_per_student * students
    return f"""SET AUTODDL ON;
CREATE TABLE GEN_LEVEL (IDX INTEGER NOT NULL PRIMARY KEY, LEVEL_DEF_NUM INTEGER NOT NULL);
COMMIT;
INSERT INTO GEN_LEVEL (IDX, LEVEL_DEF_NUM)
  SELECT ROW_NUMBER() OVER (ORDER BY l.LEVEL_DEF_NUM) - 1, l.LEVEL_DEF_NUM
  FROM G_LEVEL l JOIN G_TOPIC_GROUPS tg ON tg.TOPIC_NUM = l.TOPIC_NUM AND tg.APP_NUM = 1
  WHERE l.IS_DEPRECATED = 0 AND l.SYLLABUS_NUM = 15
  GROUP BY l.LEVEL_DEF_NUM;
COMMIT;
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE C INTEGER = 0;
  DECLARE S INTEGER = 0;
  DECLARE I INTEGER;
  DECLARE K INTEGER;
  DECLARE N INTEGER;
  DECLARE LEVELS INTEGER;
  DECLARE LV INTEGER;
  DECLARE A INTEGER;
  DECLARE OK INTEGER;
  DECLARE MS INTEGER;
  DECLARE DAY0 DATE = DATE '{LAST_DAY}';
  DECLARE COURSE INTEGER;
  DECLARE TEST INTEGER;
  DECLARE R BIGINT = 20240917;
BEGIN
  SELECT COUNT(*) FROM GEN_LEVEL INTO :LEVELS;
  SELECT MIN(COURSE_NUM) FROM G_COURSE WHERE COURSE_TYPE = 0 INTO :COURSE;
  SELECT MIN(COURSE_NUM) FROM G_COURSE WHERE COURSE_TYPE = 1 INTO :TEST;
  WHILE (C < {classes}) DO BEGIN
    -- as the program makes a user: a stored password and the program enabled
    INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD, USER_ACCESS, FIRST_NAME, LAST_NAME, CLASS_NUM,
        SHOW_WELCOME_SCREEN, SHOW_FIRST_LOGIN_SCREEN)
      VALUES ({FIRST_TEACHER} + :C, 'teacher' || :C, '{PASSWORD_HASH}', 1, 'Teacher', 'Class ' || :C,
              {FIRST_CLASS} + :C, 0, 0);
    INSERT INTO G_USER_APP (USER_NUM, APP_NUM) VALUES ({FIRST_TEACHER} + :C, 1);
    INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, USER_NUM, SYLLABUS_NUM)
      VALUES ({FIRST_CLASS} + :C, 'Class ' || LPAD(:C, 3, '0'), {FIRST_TEACHER} + :C, 15);
    INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES ({FIRST_TEACHER} + :C, {FIRST_CLASS} + :C);
    -- as the program makes a class: its syllabus link and the course and test of the results
    INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES ({FIRST_CLASS} + :C, 15);
    IF (COURSE IS NOT NULL) THEN
      UPDATE OR INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (:COURSE, {FIRST_CLASS} + :C)
        MATCHING (COURSE_NUM, CLASS_NUM);
    IF (TEST IS NOT NULL) THEN
      UPDATE OR INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (:TEST, {FIRST_CLASS} + :C)
        MATCHING (COURSE_NUM, CLASS_NUM);
    C = C + 1;
  END
  WHILE (S < {students}) DO BEGIN
    INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD, FIRST_NAME, LAST_NAME, CLASS_NUM, EMAIL,
        SHOW_WELCOME_SCREEN, SHOW_FIRST_LOGIN_SCREEN)
      VALUES ({FIRST_STUDENT} + :S, 'student' || :S, '{PASSWORD_HASH}', 'First' || :S, 'Last' || MOD(:S * 7919, 10007),
              {FIRST_CLASS} + MOD(:S, {max(classes, 1)}), 'student' || :S || '@school.example', 0, 0);
    INSERT INTO G_USER_APP (USER_NUM, APP_NUM) VALUES ({FIRST_STUDENT} + :S, 1);
    INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES ({FIRST_STUDENT} + :S, {FIRST_CLASS} + MOD(:S, {max(classes, 1)}));
    -- distinct days for one student: a step of 7 days goes round all 730
    N = {per_student} + IIF(S < {extra}, 1, 0);
    I = 0;
    WHILE (I < N) DO BEGIN
      R = MOD(R * 1103515245 + 12345, 2147483648);
      SELECT LEVEL_DEF_NUM FROM GEN_LEVEL WHERE IDX = MOD(:R / 65536, :LEVELS) INTO :LV;
      A = 5 + MOD(R / 7, 30);
      OK = MOD(R / 11, A + 1);
      MS = 20000 + MOD(R / 13, 900000);
      INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED,
          COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS)
        VALUES (:LV, {FIRST_STUDENT} + :S, DATEADD(-MOD(:I * 7 + :S, {DAYS}) DAY TO :DAY0), :A, :OK,
                MOD(:R / 17, 3) * :A, MOD(:R / 17, 3) * :OK, MOD(:R / 17, 3) * (:A - :OK), :MS);
      I = I + 1;
    END
    N = {course_per_student} + IIF(S < {course_extra}, 1, 0);
    IF (N > 0 AND COURSE IS NOT NULL) THEN BEGIN
      INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM)
        VALUES ({FIRST_COURSE_USER} + 2 * :S, {FIRST_STUDENT} + :S, :COURSE, 1);
      IF (TEST IS NOT NULL) THEN
        INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, LAST_ATTEMPT_NUM)
          VALUES ({FIRST_COURSE_USER} + 2 * :S + 1, {FIRST_STUDENT} + :S, :TEST, 1);
      K = 0;
      WHILE (K < N) DO BEGIN
        R = MOD(R * 1103515245 + 12345, 2147483648);
        A = 5 + MOD(R / 7, 10);
        INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM,
            RESULT_DATE, DRILL_ATTEMPTED, DRILL_CORRECT, TIME_SPENT_MSECS, ENTRY_ACTION)
          VALUES ({FIRST_COURSE_USER} + 2 * :S + IIF(:TEST IS NOT NULL, MOD(:K, 2), 0), :K / 20 + 1,
                  MOD(:K, 20) / 2 + 1, 1,
                  DATEADD(-MOD(:K * 11 + :S, {DAYS}) DAY TO CAST(:DAY0 AS TIMESTAMP)), :A, MOD(:R / 11, :A + 1),
                  30000 + MOD(:R / 13, 300000), 0);
        K = K + 1;
      END
    END
    S = S + 1;
  END
END^
SET TERM ; ^
COMMIT;
DROP TABLE GEN_LEVEL;
COMMIT;
"""


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--size", choices=sorted(SIZES), default="M")
    ap.add_argument("--source", required=True, help="the school database to start from")
    ap.add_argument("--out", required=True, help="the database file to write (replaced)")
    ap.add_argument("--students", type=int)
    ap.add_argument("--classes", type=int)
    ap.add_argument("--practice", type=int, help="practice results (G_STATS rows)")
    ap.add_argument("--course", type=int, help="course results (G_COURSE_RESULT rows)")
    ap.add_argument("--isql", default=shutil.which("isql-fb") or "isql-fb")
    a = ap.parse_args()
    students, classes, practice, course = SIZES[a.size]
    students = a.students if a.students is not None else students
    classes = a.classes if a.classes is not None else classes
    practice = a.practice if a.practice is not None else practice
    course = a.course if a.course is not None else course
    if students and not classes:
        sys.exit("students need at least one class")
    if students and practice > students * 730:
        sys.exit("at most 730 practice results a student (one a level and day)")

    start = time.monotonic()
    out = os.path.abspath(a.out)
    tmp = out + ".part"
    shutil.copyfile(a.source, tmp)
    os.chmod(tmp, 0o644)
    if students:
        work = tempfile.mkdtemp(prefix="makeschool-")
        env = dict(os.environ)
        env.setdefault("FIREBIRD_LOCK", os.path.join(work, "lock"))
        env.setdefault("FIREBIRD_TMP", work)
        os.makedirs(env["FIREBIRD_LOCK"], exist_ok=True)
        sql = os.path.join(work, "school.sql")
        with open(sql, "w") as f:
            f.write(script(students, classes, practice, course))
        p = subprocess.run([a.isql, "-q", "-b", "-user", "SYSDBA", "-i", sql, tmp], env=env,
                           capture_output=True, text=True)
        shutil.rmtree(work, ignore_errors=True)
        if p.returncode != 0 or "Statement failed" in p.stderr:
            os.remove(tmp)
            sys.exit("isql-fb: " + (p.stderr or p.stdout))
    os.replace(tmp, out)
    print("%s: %d students, %d classes, %d practice results, %d course results in %.1f s"
          % (out, students, classes, practice, course, time.monotonic() - start))


if __name__ == "__main__":
    main()
