#pragma once
// The table of library questions: type icon, lock, name and description as
// rich text, and levels. The pages fill it; it only displays.

#include <QIcon>
#include <QList>
#include <QPair>

#include "widgets/treewidget.h"

class THtmlDelegate;
class TIconDelegate;

class TContentQuestionsWidget : public TTreeWidget
{
    Q_OBJECT
public:
    explicit TContentQuestionsWidget(QWidget *parent = nullptr);

    void setupColumns(bool showLocked);
    void retranslate();
    void refreshItems(const QList<QPair<int, QString>> &items);

    THtmlDelegate *htmlDelegate() const { return m_html; }

public slots:
    void sectionResized(int logicalIndex, int oldSize, int newSize);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QIcon m_lockIcon;
    THtmlDelegate *m_html;
    TIconDelegate *m_icons;
};
