-- The groups and topics form shows one help page for both of its pages.
UPDATE G_ADMIN SET HELP_URL = '/admin/topics_groups.html' WHERE ADMIN_FORM_ID IN (38, 41) AND ROW_NUM = 1;
COMMIT;
