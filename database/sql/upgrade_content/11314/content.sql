/* Whether a user has a password read from the stored passwords alone: the
   People list of a school of thousands reads one row per user, not two. */
CREATE OR ALTER VIEW VIEW_USER_PASSWORD_SET (USER_NUM, HAS_PASSWORD) AS
  SELECT s.USER_NUM, IIF(POSITION('$', TRIM(LEADING FROM s.PASS_WORD), 2) > 0, 1, 0)
  FROM G_USER_SECRET s;
COMMIT;
REVOKE SELECT ON G_USER FROM VIEW VIEW_USER_PASSWORD_SET;
COMMIT;
UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11314;
COMMIT;
