#pragma once

// The strip above a running activity: two title lines, up to three
// information boxes, level buttons, tempo and metronome, and the buttons
// choosing the on-screen answer controller. The runner fills it.

#include <QWidget>

#include "runners/coursetoolbar.h"
#include "runners/practiserunner.h"
#include "runners/lessontoolbar.h"

class QFrame;
class QLabel;
class QToolButton;
class TButtonGroup;
class TToolBarTempo;

class TActivityToolBar : public QWidget, public IPractiseToolBar, public ILessonToolBar, public ICourseToolBar
{
    Q_OBJECT
    Q_INTERFACES(IPractiseToolBar ILessonToolBar ICourseToolBar)
public:
    explicit TActivityToolBar(QWidget *parent = nullptr);
    // Tool tips and labels again in the current language (the runner's titles stay).
    void retranslateUi();

    void setTitle(const QString &line1, const QString &line2, bool showTimer);
    void setActivityLine2(const QString &text, bool showTimer);
    void setLevelButtonsEnabled(bool next, bool previous);
    void setLevelButtonsVisible(bool visible);
    void setMetronomeChecked(bool checked);
    void setMetronomeVisible(bool visible);
    void setTempoVisible(bool visible) override;
    void setTempoEnabled(bool enabled);
    void setInfoGroup1(const QString &line1, const QString &line2, bool showTimer);
    void setInfoGroup1Line1(const QString &text);
    void setInfoGroup1Line2(const QString &text, bool showTimer);
    void setInfoGroup1Visible(bool visible);
    void setInfoGroup2(const QString &line1, const QString &line2);
    void setInfoGroup2Visible(bool visible);
    void setInfoGroup3Visible(bool visible);

    // What the practice runner sets.
    void setLevelButtons(bool shown, bool nextEnabled, bool previousEnabled) override;
    void setInfoGroupsVisible(bool second, bool third) override;
    void setTitle(const QString &topic, const QString &level) override;
    void setScoreTexts(const QString &first, const QString &second) override;
    void setMetronome(bool shown, bool checked) override;
    // What the lesson runner sets.
    void showLessonTitle(const QString &topic, const QString &text) override;
    // What the course and test runners set.
    void setTempoChangeEnabled(bool enabled) override { setTempoEnabled(enabled); }
    void setNavigatorAction(QAction *action) override;

    TToolBarTempo *tempoControl() const { return tempo; }

    // ":/images/toolbaricons/selvane/" for application 1, else the sibling's folder.
    static QString iconFolder(int appNum);
    QString usedIconFolder() const { return m_iconFolder; }

signals:
    void metronomeToggled(bool value);
    void userSetTempo(int value);
    void nextLevel();
    void previousLevel();
    void controllerButtonSelected(int type);

public slots:
    void setControllerButtons(bool piano, bool guitar, bool solfege, int current);

private:
    QFrame *separator(const char *name);
    void setIcon(QToolButton *button, const QString &off, const QString &on, const QString &disabled,
                 const QString &over);

    TButtonGroup *m_controllers;
    QString m_iconFolder;
    QFrame *levelBox, *levelUpDownBox, *textBox1Line, *textBox1, *textBox2Line, *textBox2, *textBox3Line, *textBox3,
        *tempoBoxLine, *tempoBox, *controllersBoxLine, *controllersBox;
    QLabel *activityLine1, *activityLine2Timer, *activityLine2, *textBox1Line1, *textBox1Line2Timer, *textBox1Line2,
        *textBox2Line1, *textBox2Line2, *textBox3Line1, *textBox3Line2, *label;
    QToolButton *btnNextLevel, *btnPreviousLevel, *metronomeButton, *show_piano, *show_guitar, *show_solfege,
        *navigatorButton;
    TToolBarTempo *tempo;
};
