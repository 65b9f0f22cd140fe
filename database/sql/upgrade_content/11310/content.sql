/* The staff and the users of a main class read through indexes of their
   own: a school of thousands of students is not read whole at a login. */
CREATE INDEX IX_G_USER_STAFF ON G_USER COMPUTED BY (IIF(USER_ACCESS = 0, 0, 1));
CREATE INDEX IX_G_USER_MAIN_CLASS ON G_USER (CLASS_NUM);
COMMIT;
UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11310;
COMMIT;
