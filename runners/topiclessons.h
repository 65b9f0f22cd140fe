#pragma once

// What the level choice and custom level forms share: their tool buttons and
// the Lessons button, which starts the topic's lessons through the lesson
// runner.

class QObject;
class QToolButton;
class QWidget;
class TDrill;
class TKorvunShowForm;

QToolButton *levelFormToolButton(const char *name, QWidget *parent);

// Starts the lessons of the topic for the drill's student. The form hides
// while they run; a refusal shows the lesson runner's reason and keeps the
// form shown.
void startTopicLessons(QObject *lessonRunner, TDrill *drill, int topicNum, TKorvunShowForm *form);
