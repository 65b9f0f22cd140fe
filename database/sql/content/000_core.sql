/* Schema version 113 with the first content of that version. */
INSERT INTO G_VERSION (VERSION_NUM, CONTENT_VERSION_NUM) VALUES (113, 11300);
