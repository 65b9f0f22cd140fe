/*
 * Lets a teacher choose the chord kinds, triads and notes of a level, and opens a dialog for its
 * range. readLevel fills the check boxes and writeLevel copies them back; the range has no box
 * here and is changed in the level itself by the dialog. Each question box switches its group of
 * dependent boxes on or off.
 */
#include "topics/chords/snotrecleveleditor.h"

#include <QCheckBox>
#include <QStyle>

#include "drills/levels/startnoterange.h"
#include "leveleditors/rangedialogs.h"
#include "topics/chords/snotreclevel.h"
#include "ui_snotreceditform.h"

namespace {
bool defaultRangeDialog(TStartNoteRange &range, QWidget *parent)
{
    return runRangeDialog(range, parent, true);
}

// Holds one dialog function for all editors; returning a reference lets setRangeDialog replace it.
TSNotRecLevelEditor::TRangeDialog &rangeDialog()
{
    static TSNotRecLevelEditor::TRangeDialog dialog = defaultRangeDialog;
    return dialog;
}
} // namespace

// A null argument brings back the standard dialog, so the stored function can be called without a
// test.
void TSNotRecLevelEditor::setRangeDialog(TRangeDialog dialog)
{
    rangeDialog() = dialog ? dialog : defaultRangeDialog;
}

TSNotRecLevelEditor::TSNotRecLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSNotRecEditForm), m_page(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSNotRecEditForm"));
    resize(393, 281);
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    // clicked is sent for the user's clicks but not for setChecked, which is why readLevel calls
    // the handlers itself.
    connect(m_ui->question_1, &QCheckBox::clicked, this, &TSNotRecLevelEditor::on_question_1_clicked);
    connect(m_ui->question_2, &QCheckBox::clicked, this, &TSNotRecLevelEditor::on_question_2_clicked);
    connect(m_ui->btnRange, &QPushButton::clicked, this, &TSNotRecLevelEditor::on_btnRange_clicked);
    m_ui->btnRange->style()->unpolish(m_ui->btnRange);
    m_ui->btnRange->style()->polish(m_ui->btnRange);
    retranslateUi();
}

TSNotRecLevelEditor::~TSNotRecLevelEditor()
{
    // The generated Ui class is not a child of any widget, so nothing else deletes it.
    delete m_ui;
}

void TSNotRecLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    setTabText(indexOf(m_page), QCoreApplication::translate("TSNotRecEditForm", "Custom Level"));
}

void TSNotRecLevelEditor::on_question_1_clicked()
{
    const bool on = m_ui->question_1->isChecked();
    m_ui->question_1_box->setEnabled(on);
    for (QCheckBox *b : {m_ui->question_1_top_note, m_ui->question_1_bottom_note}) {
        b->setEnabled(on);
        // Clearing the boxes keeps choices of a switched-off question from being written to the
        // level. Switching it on again does not bring them back.
        if (!on)
            b->setChecked(false);
    }
}

void TSNotRecLevelEditor::on_question_2_clicked()
{
    const bool on = m_ui->question_2->isChecked();
    m_ui->question_2_box->setEnabled(on);
    for (QCheckBox *b : {m_ui->major_root, m_ui->major_1st, m_ui->major_2nd, m_ui->minor_root, m_ui->minor_1st,
                         m_ui->minor_2nd, m_ui->question_2_top_note, m_ui->question_2_middle_note,
                         m_ui->question_2_bottom_note, m_ui->question_2_tonic_note}) {
        b->setEnabled(on);
        if (!on)
            b->setChecked(false);
    }
}

void TSNotRecLevelEditor::readLevel()
{
    TSNotRecLevel *lv = levelAs<TSNotRecLevel>();
    if (!lv)
        return;
    m_ui->question_1->setChecked(lv->questions[0]);
    m_ui->question_2->setChecked(lv->questions[1]);
    // Sets the enabled state of both groups. This goes before the dependent boxes are filled,
    // because a handler clears them when its question is off.
    on_question_1_clicked();
    on_question_2_clicked();
    m_ui->question_1_top_note->setChecked(lv->twoNotes[TSNotRecLevel::TwoTop]);
    m_ui->question_1_bottom_note->setChecked(lv->twoNotes[TSNotRecLevel::TwoBottom]);
    // The order must match the level's triads array, here and in writeLevel; a swapped pair would
    // tick the wrong inversion.
    QCheckBox *triads[TSNotRecLevel::TriadCount] = {m_ui->major_root, m_ui->major_1st, m_ui->major_2nd,
                                                    m_ui->minor_root, m_ui->minor_1st, m_ui->minor_2nd};
    for (int t = 0; t < TSNotRecLevel::TriadCount; ++t)
        triads[t]->setChecked(lv->triads[t]);
    m_ui->question_2_top_note->setChecked(lv->threeNotes[TSNotRecLevel::ThreeTop]);
    m_ui->question_2_middle_note->setChecked(lv->threeNotes[TSNotRecLevel::ThreeMiddle]);
    m_ui->question_2_bottom_note->setChecked(lv->threeNotes[TSNotRecLevel::ThreeBottom]);
    m_ui->question_2_tonic_note->setChecked(lv->threeNotes[TSNotRecLevel::ThreeTonic]);
}

void TSNotRecLevelEditor::writeLevel()
{
    TSNotRecLevel *lv = levelAs<TSNotRecLevel>();
    if (!lv)
        return;
    lv->questions[0] = m_ui->question_1->isChecked();
    lv->questions[1] = m_ui->question_2->isChecked();
    lv->twoNotes[TSNotRecLevel::TwoTop] = m_ui->question_1_top_note->isChecked();
    lv->twoNotes[TSNotRecLevel::TwoBottom] = m_ui->question_1_bottom_note->isChecked();
    QCheckBox *triads[TSNotRecLevel::TriadCount] = {m_ui->major_root, m_ui->major_1st, m_ui->major_2nd,
                                                    m_ui->minor_root, m_ui->minor_1st, m_ui->minor_2nd};
    for (int t = 0; t < TSNotRecLevel::TriadCount; ++t)
        lv->triads[t] = triads[t]->isChecked();
    lv->threeNotes[TSNotRecLevel::ThreeTop] = m_ui->question_2_top_note->isChecked();
    lv->threeNotes[TSNotRecLevel::ThreeMiddle] = m_ui->question_2_middle_note->isChecked();
    lv->threeNotes[TSNotRecLevel::ThreeBottom] = m_ui->question_2_bottom_note->isChecked();
    lv->threeNotes[TSNotRecLevel::ThreeTonic] = m_ui->question_2_tonic_note->isChecked();
}

void TSNotRecLevelEditor::on_btnRange_clicked()
{
    TSNotRecLevel *lv = levelAs<TSNotRecLevel>();
    if (!lv)
        return;
    // The boxes are saved first because the span is worked out from the level, not from the page.
    // With three-note chords and just the major root ticked, the dialog gets a span of 7
    // semitones.
    writeLevel();
    lv->setRangeContent();
    rangeDialog()(lv->startNoteRange, this);
}
