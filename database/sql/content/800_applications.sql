/*
  The programs by application number, and the help address of the internal
  course editor page.
*/
INSERT INTO G_APPLICATION (APP_NUM, APP_NAME) VALUES (0, 'KorvunAdmin');
INSERT INTO G_APPLICATION (APP_NUM, APP_NAME) VALUES (1, 'Selvane');
INSERT INTO G_APPLICATION (APP_NUM, APP_NAME) VALUES (2, 'Vellomir');
INSERT INTO G_APPLICATION (APP_NUM, APP_NAME) VALUES (3, 'ZAR_Arorivoda');
INSERT INTO G_APPLICATION (APP_NUM, APP_NAME) VALUES (4, 'WebApp');
INSERT INTO G_ADMIN (ADMIN_FORM_ID, ROW_NUM, HELP_URL) VALUES (22, 1, '/main/courses.html');

COMMIT;
