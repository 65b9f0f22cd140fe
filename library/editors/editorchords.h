#pragma once

// The chord editor (administration form 51): names, stacked notes, voicings,
// up to twelve symbols, the jazz palette group and the contexts of every
// chord. Edits the process-wide chord data in place and saves it when the
// window closes.

#include "admin/adminpage.h"

#include <QSqlDatabase>

#include "theory/playnote.h"

class QLineEdit;
class QListWidgetItem;
class TChord;
class TChordFrame;
class TChordVoicing;

namespace Ui {
class frmEditorChords;
}

class TfrmEditorChords : public TAdminForm
{
    Q_OBJECT
public:
    TfrmEditorChords(int formId, TAppSession *session, QWidget *parent = nullptr);
    ~TfrmEditorChords() override;

    static const int symbolSlots = 12;

    void retranslateUi() override;
    TChord *chordOfItem(QListWidgetItem *item) const;
    TChordVoicing *voicingOfItem(TChord *chord, QListWidgetItem *item) const;
    void showChord(TChord *chord);
    void showVoicing(TChordVoicing *voicing);
    bool storeChord(TChord *chord);
    bool storeVoicing(TChord *chord, TChordVoicing *voicing, QString *problem = nullptr);
    bool saveChanges();
    // What the play buttons play: the stacked notes as chord, arpeggio, chord;
    // both voiced staves as one block chord.
    TMidiPlayNoteList stackedPlayList() const;
    TMidiPlayNoteList voicedPlayList() const;

private slots:
    void on_btnPlayVoiced_clicked();
    void on_btnPlayStacked_clicked();
    void on_lwChords_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_lwVoicings_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leChordName_textEdited(const QString &text);
    void on_leVoicingName_textEdited(const QString &text);
    void on_btnDeleteChord_clicked();
    void on_btnDeleteVoicing_clicked();
    void on_lwChords_currentRowChanged(int row);
    void on_btnNewChord_clicked();
    void on_btnNewVoicing_clicked();
    void on_btnHelp_clicked();
    void leChordSymbol_textEdited(const QString &text);
    void selectChordItem();
    void selectVoicingItem();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TChord *currentChord() const;
    void addVoicing(TChord *chord, const QString &name);

    Ui::frmEditorChords *ui;
    QSqlDatabase m_db;
    bool m_updating = true;
    TChordFrame *m_frames[symbolSlots] = {};
    QLineEdit *m_symbolEdits[symbolSlots] = {};
    QListWidgetItem *m_pendingChord = nullptr;
    QListWidgetItem *m_pendingVoicing = nullptr;
};

void registerChordEditor();
