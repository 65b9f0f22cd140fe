#pragma once

// The eight answer edits and rating combos the concept and term editors share.

#include <QString>
#include <Qt>

class QComboBox;
class QLineEdit;
class QSqlDatabase;
class QWidget;

struct TAnswerFields
{
    QLineEdit *answers[8] = {};
    QComboBox *ratings[8] = {};

    // Finds "edtAnswer1".."edtAnswer8" and "comboRating1".."comboRating8".
    void collect(QWidget *form);
    void setMaxLength(int length);
    // Answers shown through the text function; ratings as combo index rating - 1.
    void show(const QString *answers, const int *ratings, QString (*shown)(const QString &));
    // Copies changed fields into the record; true when one changed. Each
    // answer, trimmed, is compared with its text as shown.
    bool store(QString *answers, int *ratings, QString (*shown)(const QString &)) const;
};

// The text as the concept editor shows it: duration tags expanded in the
// school's note-value names when the program is the ear-training program.
QString conceptShownText(const QString &text);
QString plainText(const QString &text);

class QAbstractButton;

// The window flags of the reference editors: a dialog with a title and a close button.
Qt::WindowFlags referenceEditorFlags();
// The images of the caption row's buttons by what they do ("btnInsert",
// "btnDelete", "btnHelp"); a button without an image reads its tool tip.
void setEditorButtonImage(QAbstractButton *button, const char *imageName, const QString &fallbackText);
