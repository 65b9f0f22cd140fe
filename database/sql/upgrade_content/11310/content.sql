/* The staff and the users of a main class read through indexes of their
   own: a school of thousands of students is not read whole at a login; and
   whether each user has a password read with the row, not a procedure call a user. */
CREATE INDEX IX_G_USER_STAFF ON G_USER COMPUTED BY (IIF(USER_ACCESS = 0, 0, 1));
CREATE INDEX IX_G_USER_MAIN_CLASS ON G_USER (CLASS_NUM);
COMMIT;
CREATE VIEW VIEW_USER_PASSWORD_SET (USER_NUM, HAS_PASSWORD) AS
  SELECT USER_NUM, IIF(POSITION('$', TRIM(LEADING FROM PASS_WORD), 2) > 0, 1, 0) FROM G_USER;
COMMIT;
UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11310;
COMMIT;
