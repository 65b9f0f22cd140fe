#pragma once

// The syllable names of a syllabus's solfege: one box per syllable of the
// active table (fixed do, or movable do), as a ladder of the seven degrees
// with their raised and lowered forms.

#include "theory/solfegeoptions.h"
#include "widgets/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TSolfegeSyllablesForm : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TSolfegeSyllablesForm(QWidget *parent = nullptr);
    ~TSolfegeSyllablesForm() override;

    void retranslateUi() override { retranslate(); }
    void retranslate();
    void loadEdits();
    QString validate();

    TSolfegeOptions options;
    // [degree - 1][variant]: 0 natural, 1 raised, 2 lowered.
    QLineEdit *edits[7][3] = {};
    // The texts the boxes were loaded with, as shown.
    QString shown[7][3];

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnRestoreDefaults_clicked();

private:
    int activeTable() const { return options.isMovable() ? 1 : 0; }
    void showComposedNames(int degree);

    QLabel *windowCaption = nullptr;
    QPushButton *btnRestoreDefaults = nullptr;
};

// Edits the active syllable table of the options; true when it changed
// (the options then hold the edited copy).
bool editSolfegeSyllables(TSolfegeOptions &options, QWidget *parent);
