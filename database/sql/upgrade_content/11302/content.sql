/* The form topics ask with a row of answer buttons: their drill and result
   windows keep their own sizes instead of the large ones of the score topics. */
UPDATE G_TOPICS SET EXPAND_DRILL_FORM = 0 WHERE TOPIC_NUM IN (238, 239) AND EXPAND_DRILL_FORM = 1;
UPDATE G_TOPICS SET EXPAND_RESULT_FORM = 0 WHERE TOPIC_NUM IN (238, 239) AND EXPAND_RESULT_FORM = 1;
UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11302;
COMMIT;
