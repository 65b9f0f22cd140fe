#pragma once

// The course navigator: a small window beside the drill window listing the
// entries of the running course or test, marking those worked on and those
// that may be reached, and moving to an entry chosen by a double click.

#include <QAction>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

class QTreeWidgetItem;
class TCourseRunnerState;
class TTreeWidget;

class TCourseTree : public QWidget
{
    Q_OBJECT
public:
    explicit TCourseTree(QWidget *parent = nullptr);

    void setRunner(TCourseRunnerState *runner);
    void retranslate();
    QAction *toggleAction() const { return toggle; }
    TTreeWidget *tree() const { return entryTree; }

signals:
    void closed();
    void entryDoubleClicked(int entryNum);

public slots:
    void runnerChanged(bool curEntryIsTest);
    void updateEntriesInTree();

private slots:
    void on_entryTree_itemDoubleClicked(QTreeWidgetItem *item);
    void on_entryTree_itemClicked(QTreeWidgetItem *item);
    void courseNavAnimFinished();
    void courseNavVisToggled(bool show);

protected:
    void closeEvent(QCloseEvent *event) override;
    // The release that ends a double click chooses its entry.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QIcon attemptedIcon;
    QPropertyAnimation fade;
    bool testEntryMode = false;
    bool visibleBefore = true;
    QPointer<QAction> toggle;
    int pendingEntry = 0;
    bool doubleClickOpen = false;
    QPointer<TCourseRunnerState> runner;
    bool updating = false;
    int iconSize = 24;
    TTreeWidget *entryTree = nullptr;
};
