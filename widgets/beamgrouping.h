#pragma once

// The beaming groups of a bar as one line of note letters, a space between
// groups ("QQQ QQ QQ" for 3,2,2 in 7/8): typing a space splits a group,
// deleting a space joins two.

#include <QFrame>

class QPlainTextEdit;
class QStackedWidget;

class TBeamGroupingWidget : public QFrame
{
    Q_OBJECT
public:
    explicit TBeamGroupingWidget(QWidget *parent = nullptr);

    // Shows the grouping ("3,3,2"; empty: the time signature's default beaming).
    void setTimeSignature(int timeSig, const QString &grouping);
    // The shown grouping as comma-separated group lengths; empty with no group.
    QString groupingText() const;
    QPlainTextEdit *lineEditor() const { return m_editor; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStackedWidget *m_stack;
    QPlainTextEdit *m_editor;
};

// The leading positive whole numbers of a comma-separated grouping; parsing stops at the first other item.
QList<int> leadingGroupLengths(const QString &text);
