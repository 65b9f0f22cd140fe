#pragma once

// The windows that show lesson pages: a stepping viewer with a lesson
// selector, and a modal one-page viewer for the welcome page.

#include "widgets/forms.h"
#include "widgets/valuename.h"

#include <QPointer>

class QToolButton;
class QPushButton;
class TComboBox;
class TLessonWidget;

class TLessonViewer : public TKorvunShowForm
{
    Q_OBJECT
public:
    explicit TLessonViewer(QWidget *parent = nullptr, QWidget *anchor = nullptr);

    void setLessonList(const TValueNameList &lessons);
    void showPreview(const QString &title, const QString &address, const QString &html, int terminology);
    void showLesson(const QString &title, const QString &address, const QString &html, const QString &nextText,
                    bool previousEnabled, int terminology);
    void showLessonAt(const QString &title, const QString &address, const QString &html, bool nextEnabled,
                      bool previousEnabled, int index, int terminology);
    void retranslateUi() override;

    TComboBox *comboLessons;
    QToolButton *btnPrint, *btnZoomOut, *btnZoomIn, *btnPrevious, *btnNext;
    TLessonWidget *lesson;

signals:
    void nextLesson();
    void previousLesson();
    void selectLesson(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnNext_clicked();
    void on_btnPrevious_clicked();
    void on_comboLessons_currentIndexChanged(int index);

private:
    void showPage(const QString &title, const QString &address, const QString &html, int terminology);

    QPointer<QWidget> m_anchor;
    bool m_firstShow = true;
};

class TLessonViewerModal : public TKorvunForm
{
    Q_OBJECT
public:
    TLessonViewerModal(const QString &address, const QString &title, const QString &buttonText,
                       QWidget *parent = nullptr);
    void retranslateUi() override;

    TLessonWidget *lesson;
    QToolButton *btnPrint, *btnZoomOut, *btnZoomIn;
    QPushButton *btnNext;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnNext_clicked();

private:
    QString m_title;
    QString m_buttonText;
};

// The welcome page of an application number for a user of an access level
// (0 student; teachers and administrators have their own in this program):
// its file name below "html-display/", empty for an application that has none.
QString welcomePageName(int appNum, int userAccess = 0);
