#pragma once

#include <QList>

#include "theory/rhythmgenerator.h"
#include "widgets/forms.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class TNotation;

// Picks the rhythm fragments of one time signature of a rhythm level: the
// specific fragments rhythms are built from, or the tuplet fragments they may
// use. Each candidate of the generator is a small score with a check box.
class TLevelEditRhythmFragments : public TKorvunForm
{
    Q_OBJECT
public:
    enum TFragmentFilter { ffNone = 0, ffTriplet = 1, ffDuplet = 2, ffOther = 3 };

    TLevelEditRhythmFragments(const TRhythmGenerator &generator, bool tupletMode, QWidget *parent = nullptr);
    ~TLevelEditRhythmFragments() override;

    // The kind of a fragment by its play string.
    static TFragmentFilter fragmentKind(const TRhythmFragment &fragment);

    // The numbers of the checked rows, valid after an accepted end.
    QList<int> chosenFragments;

    QTableWidget *table() const { return m_table; }
    QCheckBox *filterBox() const { return m_filter; }
    QRadioButton *filterButton(int filter) const;
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *caption() const { return m_caption; }
    QTableWidgetItem *itemOfFragment(int number) const;
    void retranslateUi() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void filterChanged();

private:
    void fillTable(const TRhythmGenerator &generator, const QList<int> &preChecked);
    void collectChecked();

    int m_filterKind = ffNone;
    QList<TNotation *> m_notations;
    TRhythmGenerator m_generator;
    bool m_tupletMode;
    QTableWidget *m_table;
    QFrame *m_tupletGroup;
    QCheckBox *m_filter;
    QRadioButton *m_triplets;
    QRadioButton *m_duplets;
    QRadioButton *m_others;
    QPushButton *m_cancel;
    QLabel *m_caption;
};
