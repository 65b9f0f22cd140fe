-- The school's default class.
INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, CAN_DELETE) VALUES (1, 'Default class', 0);
