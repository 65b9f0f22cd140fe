#!/usr/bin/env python3
"""Writes database/sql/content/790_reports.sql: the supplied report types with
their titles, descriptions, groups and selection flags, and every definition
of reports/definitions/report_<type>_<index>.xml as a g_report_xml row.
Usage: make_report_content.py [root]  (writes the script; --check compares)."""
import os
import re
import sys

# type: (group, title, description, flags)  flags from what each query reads:
# c classes, u users, t tests, s syllabus, o topics, d dates, k courses, p percentage
TYPES = {
    1: (0, 'User List', 'The users of each class with their login names, access levels and email addresses.', 'c'),
    2: (7, 'Class Syllabuses and Options', 'The syllabuses of each class and the practice options the class gives its students.', 'c'),
    3: (7, 'Class Levels', 'The minimum level of each topic and syllabus that each class sets.', 'c'),
    4: (6, 'Test Information', 'Each test with its attempts, time limit, classes and the dates it is available.', 't'),
    15: (5, 'Course Information', 'Each course with its attempts, classes and the dates it is available.', 'k'),
    5: (6, 'Test Entries', 'The entries of each test: topic, level, syllabus, questions and time limit.', 't'),
    11: (2, 'Test Results by Entry', 'Each student\'s test results entry by entry, for the chosen attempts.', 'utdp'),
    12: (2, 'Test Status', 'Which students of each class have attempted each test, with their latest result.', 'ctd'),
    13: (2, 'Test Results Overall', 'Each student\'s test score for the chosen attempts, with the date and time taken.', 'utdp'),
    16: (5, 'Course Entries', 'The entries of each course: kind, title, syllabus level or test, questions and time limit.', 'k'),
    17: (3, 'Course Results by Entry', 'Each student\'s course results entry by entry, for the chosen attempt.', 'uk'),
    18: (3, 'Course Status', 'Which students of each class have started each course.', 'ck'),
    19: (3, 'Course Results Overall', 'Each student\'s course attempts: entries done, score and time spent.', 'uk'),
    6: (4, 'Syllabus Details', 'The description, country, instrument, drum sounds and rhythm terms of each syllabus.', 's'),
    7: (1, 'Practise Results Overall', 'Each student\'s practice over the date range: questions, correct answers and percentages.', 'udp'),
    8: (1, 'Practise Results by Syllabus', 'Each student\'s practice over the date range, syllabus by syllabus.', 'udsp'),
    9: (1, 'Practise Results by Topic', 'Each student\'s practice over the date range, topic by topic.', 'udsop'),
    10: (1, 'Detailed Practise Results', 'Each student\'s practice over the date range, level by level.', 'udsop'),
    14: (7, 'Class Topics', 'The topics of each class, whether they are active and the level change percentages.', 'c'),
    20: (0, 'Inactive Students', 'Students who did not practise, take tests or courses, or log in during the date range.', 'cd'),
    21: (4, 'Syllabus Levels', 'The levels of each syllabus, topic by topic, with their descriptions.', 's'),
    23: (8, 'Activity Summary', 'What each student did during the date range, with the latest day of each activity.', 'ud'),
    24: (8, 'Activity by Date', 'What each student did day by day during the date range.', 'ud'),
}
ACCESS = [(0, 'Student'), (1, 'Teacher'), (2, 'Administrator'), (3, 'System Administrator')]
MAX_BYTES = 32000


def sql_text(s):
    return "'" + s.replace("'", "''") + "'"


def generate(root):
    folder = os.path.join(root, 'reports', 'definitions')
    defs = {}
    for name in sorted(os.listdir(folder)):
        m = re.fullmatch(r'report_(\d+)_(\d+)\.xml', name)
        if not m:
            continue
        data = open(os.path.join(folder, name), encoding='utf-8').read()
        if len(data.encode('utf-8')) > MAX_BYTES:
            raise SystemExit(f'{name} is larger than {MAX_BYTES} bytes')
        defs.setdefault(int(m.group(1)), []).append((int(m.group(2)), data))
    out = ['/* Supplied report types and their definitions; written by',
           '   tools/generators/make_report_content.py from reports/definitions. */', '']
    for code, name in ACCESS:
        out.append(f'INSERT INTO G_ACCESS (ACCESS_CODE, ACCESS_NAME) VALUES ({code}, {sql_text(name)});')
    out.append('')
    for num in sorted(TYPES):
        group, title, desc, flags = TYPES[num]
        f = {k: int(k in flags) for k in 'cutsodkp'}
        out.append('INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, '
                   'SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, '
                   'SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES '
                   f"({num}, {sql_text(title)}, {sql_text(desc)}, {group}, {f['c']}, {f['u']}, {f['t']}, "
                   f"{f['s']}, {f['o']}, {f['d']}, {f['k']}, {f['p']}, '');")
        for index, data in sorted(defs.get(num, [])):
            out.append('INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) '
                       f"VALUES ({num}, {index}, 'en_US', {sql_text(data)});")
    return '\n'.join(out) + '\n'


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    text = generate(root)
    target = os.path.join(root, 'database', 'sql', 'content', '790_reports.sql')
    if '--check' in argv:
        current = open(target, encoding='utf-8').read() if os.path.exists(target) else ''
        return 0 if current == text else 1
    with open(target, 'w', encoding='utf-8') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
