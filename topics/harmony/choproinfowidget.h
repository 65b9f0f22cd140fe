#pragma once

#include "settings/harlabelstyle.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class TKey;
class TListWidget;
class TNotation;

// A reference panel of the stock harmony chords of a major or a minor key:
// the selected chord on a staff, played on request after the tonic chord.
class TSChoProInfoWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit TSChoProInfoWidget(QWidget *parent = nullptr);

    QRadioButton *showMajor;
    QRadioButton *showMinor;
    TListWidget *chordList;
    TNotation *notationChord;
    QCheckBox *playTonic;
    QCheckBox *arpeggiate;
    QPushButton *btnPlayChord;

    TKey currentKey() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnPlayChord_clicked();
    void on_showMajor_clicked();
    void on_showMinor_clicked();
    void on_chordList_currentItemChanged(QListWidgetItem *current);

private:
    void fillList(int tonality);
    void retranslateUi();

    THar_LabelStyle m_style;
    QLabel *m_labelNotes = nullptr;
};
