#pragma once

// The one object through which runners ask a drill's questions: it owns the
// drill windows, starts each question in the right one and relays the end of
// every question one pass of the event loop later.

#include <QObject>
#include <QPointer>
#include <QString>

#include "drills/drill.h"
#include "drills/drillform.h"

class QWidget;
class TAppSession;
class TDrill;
class TDrillForm;
class TScreenDevices;
class TTaskResult;

class TQuestionRunner : public QObject
{
    Q_OBJECT
public:
    TQuestionRunner(TAppSession *session, QWidget *formParent, QWidget *hostWidget, QObject *parent);
    ~TQuestionRunner() override;

    // The window of teachers' library questions is made through this factory.
    typedef TDrillForm *(*TGenericFormFactory)(TDrill *drill, QWidget *parent);
    static void setGenericFormFactory(TGenericFormFactory factory);

    void setDrill(TDrill *drill);
    TDrill *drill() const { return m_drill; }
    bool startQuestion(TTaskResult &result);
    bool endQuestion(int drillResult);
    // The question a time-out ended had no complete answer to score.
    bool answerMissing() const;
    bool showWarning(const QString &message);
    bool showResult(const QString &caption, bool playSound, bool closable);
    void resumeQuestion();
    void reshowQuestion(bool play);
    void hideScreenDevices();
    void hideForms();
    void closeForms();
    void clearScores();
    void resetUserTempo();
    void connectToolBar(QObject *toolBar);
    TDrillForm *activeForm() const;
    TScreenDevices *screenDevices() const { return m_screenDevices; }
    QWidget *formParent() const { return m_formParent; }

signals:
    void questionEnded(int drillResult);

public slots:
    void userSetTempo(int tempo);
    void metronomeToggled(bool value);

private:
    TDrillForm *prepareForm(TDrillForm *form);
    void releaseForms();

    TAppSession *m_session = nullptr;
    QPointer<TDrill> m_drill;
    QPointer<TDrillForm> m_topicForm;
    QPointer<TDrillForm> m_genericForm;
    bool m_genericActive = false;
    QWidget *m_formParent = nullptr;
    QWidget *m_hostWidget = nullptr;
    TScreenDevices *m_screenDevices = nullptr;
};
