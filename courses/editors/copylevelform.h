/*
 * Declares a dialog whose results are read through newLevelName and destinationSyllabusNum once
 * validate has let it close.
 */
#pragma once

// Asks for the destination syllabus and the name of a copy of one level in
// another of the school's own syllabuses. It copies nothing itself.

#include "widgets/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TAppSession;
class TComboBox;
class TLevelList;
class TSyllabus;

class TAdminCopyLevelSyllabusForm : public TKorvunForm
{
    Q_OBJECT
public:
    // The source records are read during construction and not kept; the session pointer is kept
    // and must outlive the form.
    TAdminCopyLevelSyllabusForm(TAppSession *session, const TSyllabus *syllabus, const TLevelList *levels,
                                const QString &topicName, const QString &levelName, QWidget *parent = nullptr);
    ~TAdminCopyLevelSyllabusForm() override;

    QString newLevelName() const;
    int destinationSyllabusNum() const;
    void retranslateUi() override { retranslate(); }
    void retranslate();
    // Shows a warning and returns false at the first problem, which leaves the dialog open for a
    // correction.
    bool validate();

private slots:
    void on_btnCopy_clicked();
    void on_syllabus_currentIndexChanged(int index);

private:
    TAppSession *session;
    // Topic whose levels are counted and searched in the destination; 0 when the form was given no
    // level list.
    int topicNum = 0;

    QLabel *windowCaption = nullptr;
    QToolButton *btnHelp = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QLabel *syllabus_name_original = nullptr;
    QLabel *topic_name_label = nullptr;
    QLabel *topic_name = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *level_name_original = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QLabel *label_5 = nullptr;
    TComboBox *syllabus = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *number_of_levels = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *level_name = nullptr;
    QPushButton *btnCopy = nullptr;
};
