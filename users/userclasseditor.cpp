/*
 * Moves class numbers and the main class between TUser records and the editor: one function sets
 * the first user's classes, another merges further users, and the last writes the marks back.
 */
#include "users/userclasseditor.h"

#include "users/user.h"

TUserClassEditor::TUserClassEditor(QWidget *parent) : TNameDefaultEditor(parent) {}

void setClassChoices(TUserClassEditor *editor, const TValueNameList &classes)
{
    editor->setList(classes, TUserClassEditor::tr("Class"));
}

void setUserClasses(TUserClassEditor *editor, const TUser &user)
{
    editor->setCheckedValues(user.classes, user.CLASS_NUM);
}

void showUserClasses(TUserClassEditor *editor, const TUser &user)
{
    editor->setSelection(user.classes, user.CLASS_NUM);
}

void applyUserClasses(TUserClassEditor *editor, TUser &user, const QList<int> &further)
{
    QList<int> list = user.classes;
    int main = user.CLASS_NUM;
    editor->getSelection(list, main);
    for (int n : further)
        if (!list.contains(n))
            list.append(n);
    // The main class has to be in the list: main 5 with list {2, 3} becomes 2, and an empty list
    // becomes {1}.
    if (!list.contains(main)) {
        if (list.isEmpty()) {
            main = 1;
            list.append(1);
        } else {
            main = list.first();
        }
    }
    user.setClasses(list, main);
}
