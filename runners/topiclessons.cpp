/*
 * Builds the icon buttons of the level forms and starts a topic's lessons. The lesson runner is
 * reached by method name through Qt's meta-object system, so any QObject with invokable
 * startTopicLessons and resultText methods will do.
 */
#include "runners/topiclessons.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QToolButton>

#include "widgets/forms.h"
#include "drills/drill.h"
#include "users/user.h"

QToolButton *levelFormToolButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("style", QStringLiteral("btnTool"));
    button->setIconSize(QSize(20, 20));
    return button;
}

void startTopicLessons(QObject *lessonRunner, TDrill *drill, int topicNum, TKorvunShowForm *form)
{
    if (!lessonRunner || !drill || !form)
        return;
    bool started = false;
    // A drill without a user passes user number 0.
    const int userNum = drill->user ? drill->user->drillUserNum() : 0;
    const bool called = QMetaObject::invokeMethod(lessonRunner, "startTopicLessons", Qt::DirectConnection,
                                                  Q_RETURN_ARG(bool, started), Q_ARG(int, topicNum),
                                                  Q_ARG(int, userNum), Q_ARG(QSqlDatabase, drill->database));
    // A runner without a matching method leaves called false and is handled like a refusal; detail
    // then stays empty unless resultText answers.
    if (called && started) {
        form->hide();
        return;
    }
    QString detail;
    QMetaObject::invokeMethod(lessonRunner, "resultText", Qt::DirectConnection, Q_RETURN_ARG(QString, detail));
    form->showError(QCoreApplication::translate("TopicLessons", "Start lesson"),
                    QCoreApplication::translate("TopicLessons", "Problem in start lesson."),
                    TTaskResult(detail, TTaskResult::etGeneralError));
    form->show();
}
