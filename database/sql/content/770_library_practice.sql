/* The library question topic "Listening and Score Reading" on the practice
   page, last in the pitch and melody group. */
INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 4, 250, 20);
COMMIT;
