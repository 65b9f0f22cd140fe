#pragma once
// The list of library questions that the library page hands over, with New,
// Delete, Edit, Copy and Run Drill. Editing and running go out through
// showAdmin: form 31 opens the question editor, 48 runs one question.

#include "admin/adminpage.h"
#include "library/contentquestionswidget.h"

#include <QList>

class QAction;
class QLabel;
class QToolButton;
class TTreeWidget;

// Ids the library pages use beside the registered ones: the embedded question
// list page and the single drill of one library question.
enum { ADMIN_CONTENT_QUESTION_LIST = 46, ADMIN_SINGLE_DRILL = 48 };

class TAdminContentQuestionListPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminContentQuestionListPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminContentQuestionListPage() override;

    void setQuestions(const QList<int> &numbers);
    bool canLeave() override { return saveQuestions(); }
    void retranslate() override;
    bool saveQuestions();
    bool selectQuestion(int number, bool reload);

    QList<int> shownQuestions() const { return m_shown; }
    QList<int> selectedQuestions() const { return m_selected; }
    int currentQuestion() const { return m_current; }
    TTreeWidget *table() const { return questions; }

private slots:
    void on_btnNew_clicked();
    void on_btnDelete_clicked();
    void on_btnCopy_clicked();
    void on_btnEdit_clicked();
    void on_btnRunDrill_clicked();
    void on_questions_itemSelectionChanged();
    void questionRenamed(int questionNum, const QString &name);
    void refreshList();
    void reselectShown();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void syncSelectedQuestions();
    void updateButtons();
    int appNum() const;

    QList<int> m_shown;
    QList<int> m_selected;
    int m_current = 0;
    bool m_refreshing = true;

    QAction *actionEditQuestion = nullptr;
    QLabel *label = nullptr;
    QToolButton *btnNew = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *btnEdit = nullptr;
    QToolButton *btnCopy = nullptr;
    QToolButton *btnRunDrill = nullptr;
    TContentQuestionsWidget *questions = nullptr;
};
