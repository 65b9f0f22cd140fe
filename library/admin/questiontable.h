#pragma once
// The columns and rows of the library question tables of these pages: type
// icon, lock, the question's text and its levels.

#include <QList>
#include <QPair>
#include <QString>

class TTreeWidget;

void setupQuestionColumns(TTreeWidget *table, bool showLocked);
// The header's texts and tool tips in the current language.
void setQuestionHeaderTexts(TTreeWidget *table);
void refreshQuestionItems(TTreeWidget *table, const QList<QPair<int, QString>> &rows);
