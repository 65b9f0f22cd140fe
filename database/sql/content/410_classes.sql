-- The school's default class: it follows the complete syllabus and cannot be deleted.
INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM, CAN_DELETE) VALUES (1, 'Default Class', 15, 0);
INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (1, 15);
COMMIT;
