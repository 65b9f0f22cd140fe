/* The kinds of course entry by name, as the course and test result reports
   print them (translated in the context "g_course_entry_type.entry_desc"). */
CREATE TABLE G_COURSE_ENTRY_TYPE (
  ENTRY_TYPE INTEGER NOT NULL,
  ENTRY_DESC VARCHAR(60) DEFAULT '' NOT NULL,
  CONSTRAINT PK_G_COURSE_ENTRY_TYPE PRIMARY KEY (ENTRY_TYPE)
);
