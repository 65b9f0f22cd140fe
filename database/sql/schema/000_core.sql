/*
  Core of the local and school database.

  Keys of new rows: every table whose rows are made by the program has a
  sequence SEQ_<TABLE> and a selectable procedure ID_<TABLE> that returns the
  next value of that sequence in its first column:

      CREATE SEQUENCE SEQ_C_EXAMPLE START WITH 999999;  -- first NEXT VALUE is 1000000
      SET TERM ^ ;
      CREATE PROCEDURE ID_C_EXAMPLE RETURNS (ID INTEGER) AS
      BEGIN
        ID = NEXT VALUE FOR SEQ_C_EXAMPLE;
        SUSPEND;
      END^
      SET TERM ; ^

  The program takes a key with "SELECT * FROM ID_C_EXAMPLE". Keys of rows made
  by a school are 1000000 and above; rows supplied with the program have keys
  below 1000000. Sequences and tables go into schema/, the ID_ procedures into
  procedures/ (which run after every schema script).

  The local database is opened with an empty user name, which the embedded
  engine takes from the operating system; the build grants every table, view,
  procedure and sequence to PUBLIC after the last script, so scripts need no
  GRANT statements of their own. Upgrade scripts grant what they add.
*/

/* One row: the schema version of the database and the version of its
   supplied content. Upgrade scripts keep it up to date. */
CREATE TABLE G_VERSION (
  VERSION_NUM INTEGER NOT NULL,
  CONTENT_VERSION_NUM INTEGER NOT NULL,
  CONSTRAINT PK_G_VERSION PRIMARY KEY (VERSION_NUM)
);
