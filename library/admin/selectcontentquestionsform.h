#pragma once
// The form in which a teacher chooses the library questions of a course,
// test or syllabus entry: a search over the library beside the chosen
// questions in their order. Read-only, it only shows the chosen questions.

#include "courses/editors/syllabusentriespage.h"
#include "library/contentquestionswidget.h"
#include "admin/adminpage.h"
#include "library/contentsearch.h"

#include <QList>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QTreeWidgetItem;
class QWidget;
class TLineEdit;
class TTreeWidget;

class TSelectContentQuestionsForm : public TQuestionChooserForm
{
    Q_OBJECT
public:
    enum { FormId = 81 };
    TSelectContentQuestionsForm(TAppSession *session, QWidget *parent = nullptr);
    ~TSelectContentQuestionsForm() override;

    void setup(const QList<int> &questions, bool readOnly, int appNum);
    // The syllabus entries page's chooser of a level's questions.
    void setQuestions(const QList<int> &questionNums, bool readOnly, int appNum) override
    {
        setup(questionNums, readOnly, appNum);
    }
    QList<int> chosenQuestions() const override { return m_selected; }
    void retranslateUi() override;

    QList<int> selectedQuestions() const { return m_selected; }
    TTreeWidget *matchingTree() const { return matching; }
    TTreeWidget *selectedTree() const { return selected; }

private slots:
    void on_btnAllExclude_clicked();
    void on_btnInclude_clicked();
    void on_btnExclude_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_search_textEditedDelayed();
    void on_selected_itemSelectionChanged();
    void on_btnRunDrillMatching_clicked();
    void on_btnRunDrillSelected_clicked();
    void on_btnHelp_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateButtons();
    void fillSelected(int currentIndex);
    void move(int step);
    // The index in the selected list that a row of the chosen tree stands for.
    int listIndexOf(QTreeWidgetItem *item) const;

    QList<int> m_selected;
    bool m_readOnly = true;
    int m_appNum = 1;
    bool m_busy = true;
    TContentSearch m_search;

    QHBoxLayout *windowCaptionLayout = nullptr;
    QHBoxLayout *selectedCaptionLayout = nullptr;
    QLabel *windowCaption = nullptr;
    QToolButton *btnHelp = nullptr;
    QWidget *searchGroup = nullptr;
    QLabel *labelSearch = nullptr;
    TLineEdit *search = nullptr;
    QWidget *matchingGroup = nullptr;
    QLabel *labelMatching = nullptr;
    QToolButton *btnRunDrillMatching = nullptr;
    TContentQuestionsWidget *matching = nullptr;
    QWidget *includeExcludeGroup = nullptr;
    QToolButton *btnInclude = nullptr;
    QToolButton *btnExclude = nullptr;
    QToolButton *btnAllExclude = nullptr;
    QWidget *selectedCaptionGroup = nullptr;
    QLabel *labelSelected = nullptr;
    QToolButton *btnUp = nullptr;
    QToolButton *btnDown = nullptr;
    QToolButton *btnRunDrillSelected = nullptr;
    TContentQuestionsWidget *selected = nullptr;
};
