/* Named date ranges a school stores for result views and reports; numbers
   below 1000000 name the computed presets and never reach this table. */
CREATE TABLE G_DATE_RANGE (
  DATE_RANGE_NUM INTEGER NOT NULL,
  DATE_RANGE_NAME VARCHAR(100) CHARACTER SET UTF8,
  DATE_FROM DATE,
  DATE_TO DATE,
  CONSTRAINT PK_G_DATE_RANGE PRIMARY KEY (DATE_RANGE_NUM)
);

CREATE SEQUENCE SEQ_G_DATE_RANGE START WITH 999999;

COMMIT;
