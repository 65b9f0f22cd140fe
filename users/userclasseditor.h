#pragma once

// The classes a user belongs to, with the main class marked "Default".

#include "widgets/namedefaulteditor.h"

class TUser;

class TUserClassEditor : public TNameDefaultEditor
{
    Q_OBJECT
public:
    explicit TUserClassEditor(QWidget *parent = nullptr);
};

void setClassChoices(TUserClassEditor *editor, const TValueNameList &classes);
// Shows exactly the user's classes (the first or only user shown).
void setUserClasses(TUserClassEditor *editor, const TUser &user);
// Merges a further user's classes into the marks shown.
void showUserClasses(TUserClassEditor *editor, const TUser &user);
// Writes the marks into the user; further class numbers are added.
void applyUserClasses(TUserClassEditor *editor, TUser &user, const QList<int> &further = QList<int>());
