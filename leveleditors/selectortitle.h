#pragma once

#include <QGroupBox>
#include <QString>

// Gives a selector box its own title, translated, unless its owner gave it
// another (the owner translates that one itself). ownTitle holds the title
// the box last gave itself.
inline void setSelectorTitle(QGroupBox *box, QString &ownTitle, const QString &title)
{
    if (box->title().isEmpty() || box->title() == ownTitle)
        box->setTitle(title);
    ownTitle = title;
}
