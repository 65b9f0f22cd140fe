/*
 * Edits a tuning level through checkboxes and two sliders and plays an example of the chosen
 * detuning. readLevel copies the level into the widgets, and writeLevel copies the widgets back
 * and flags the row when a value differs. The tuning slider sets the upper limit of the answer
 * slider, so the tuning value has to be loaded before the answer value.
 */
#include "topics/pitch/stunleveleditor.h"

#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "theory/playnote.h"
#include "topics/pitch/stunlevel.h"
#include "ui_stuneditform.h"

TSTunLevelEditor::TSTunLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSTunEditForm), m_page(new QWidget(this))
{
    m_ui->setupUi(m_page);
    addTab(m_page, QString());
    retranslateUi();
    // The widgets were set up on m_page, while the slots belong to this object, so they are
    // connected here by name. Renaming a slot or its widget breaks the link without a compile
    // error.
    QMetaObject::connectSlotsByName(this);
    // The sliders got their starting values before the slots were connected, so both slots are
    // called by hand to fill the texts and set the answer slider's limit.
    on_tuning_slider_valueChanged(m_ui->tuning_slider->value());
    on_answer_slider_valueChanged(m_ui->answer_slider->value());
}

TSTunLevelEditor::~TSTunLevelEditor()
{
    // Frees the struct of pointers; the widgets themselves are children of m_page and go with it.
    delete m_ui;
}

void TSTunLevelEditor::setCentsInfo()
{
    // "Half-step" where the settings use the American note names.
    const bool halfStep = programSettings()->LANG_RHYTHM != 0;
    m_ui->centsInfo->setText(
        halfStep ? QCoreApplication::translate("TSTunEditForm",
                                               "There are 100 cents in a half-step.  We have limited the "
                                               "possibilities here to between 1 and 40 cents.  Click on the "
                                               "Play buttons to hear an example.")
                 : QCoreApplication::translate("TSTunEditForm",
                                               "There are 100 cents in a semitone.  We have limited the "
                                               "possibilities here to between 1 and 40 cents.  Click on the "
                                               "Play buttons to hear an example."));
}

void TSTunLevelEditor::retranslateUi()
{
    m_ui->retranslateUi(m_page);
    // These texts depend on settings and slider values, so they are written after the generated
    // retranslateUi, which may put designer texts into the same labels.
    setCentsInfo();
    m_ui->tuning_slider_text->setText(QString::number(m_ui->tuning_slider->value()));
    m_ui->answer_slider_text->setText(QString::number(m_ui->answer_slider->value()));
    setTabText(indexOf(m_page), QCoreApplication::translate("TSTunEditForm", "Custom Level"));
}

void TSTunLevelEditor::readLevel()
{
    const TSTunLevel *level = levelAs<TSTunLevel>();
    if (!level)
        return;
    m_ui->question_1->setChecked(level->questionTypes[TSTunLevel::Identify]);
    m_ui->question_2->setChecked(level->questionTypes[TSTunLevel::Tune]);
    m_ui->interval_unison->setChecked(level->intervals[TSTunLevel::Unison]);
    m_ui->interval_fourth->setChecked(level->intervals[TSTunLevel::Fourth]);
    m_ui->interval_fifth->setChecked(level->intervals[TSTunLevel::Fifth]);
    m_ui->interval_octave->setChecked(level->intervals[TSTunLevel::Octave]);
    // Set before the answer slider because it changes that slider's maximum. If the old maximum
    // were 5, a stored answer variation of 10 loaded first would be cut to 5.
    m_ui->tuning_slider->setValue(level->tuningVariation);
    // Slider values change no signal when equal; keep the texts in step.
    on_tuning_slider_valueChanged(m_ui->tuning_slider->value());
    m_ui->answer_slider->setValue(level->answerVariation);
    on_answer_slider_valueChanged(m_ui->answer_slider->value());
    // setChecked does not emit clicked, so on_question_2_clicked does not run here and the group
    // has to be enabled or disabled directly.
    m_ui->grpAnswerVariation->setEnabled(m_ui->question_2->isChecked());
}

void TSTunLevelEditor::writeLevel()
{
    TSTunLevel *level = levelAs<TSTunLevel>();
    if (level) {
        bool changed = false;
        // The helpers compare before they assign, so writing back unchanged widgets does not mark
        // the level as modified.
        auto setBool = [&changed](bool &field, bool value) {
            if (field != value) {
                field = value;
                changed = true;
            }
        };
        auto setInt = [&changed](int &field, int value) {
            if (field != value) {
                field = value;
                changed = true;
            }
        };
        setBool(level->questionTypes[TSTunLevel::Identify], m_ui->question_1->isChecked());
        setBool(level->questionTypes[TSTunLevel::Tune], m_ui->question_2->isChecked());
        setBool(level->intervals[TSTunLevel::Unison], m_ui->interval_unison->isChecked());
        setBool(level->intervals[TSTunLevel::Fourth], m_ui->interval_fourth->isChecked());
        setBool(level->intervals[TSTunLevel::Fifth], m_ui->interval_fifth->isChecked());
        setBool(level->intervals[TSTunLevel::Octave], m_ui->interval_octave->isChecked());
        setInt(level->tuningVariation, m_ui->tuning_slider->value());
        setInt(level->answerVariation, m_ui->answer_slider->value());
        // The flag is raised but not cleared here, so a modification noted earlier is kept.
        if (changed)
            level->rowModified = true;
    }
    // Runs even without a level, so an example still playing is silenced and channel 2 goes back
    // to the centre bend.
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    player->stop();
    player->sendPitchBend(2, 8192);
}

void TSTunLevelEditor::on_tuning_slider_valueChanged(int value)
{
    m_ui->tuning_slider_text->setText(QString::number(value));
    // The answer variation never exceeds the tuning variation, nor 25.
    m_ui->answer_slider->setMaximum(qMin(value, int(TSTunLevel::MaxAnswerVariation)));
}

void TSTunLevelEditor::on_answer_slider_valueChanged(int value)
{
    m_ui->answer_slider_text->setText(QString::number(value));
}

void TSTunLevelEditor::on_btnPlayExample_clicked()
{
    const int cents = m_ui->tuning_slider->value();
    TMidiPlayNoteList notes;
    notes.setFromPlayString(TSTunLevel::tuningIntervalPlayString(0), true);
    TSMF smf;
    smf.addProgramChange(0, 1, 2, 1);
    // The cents are passed negated, so the example uses one fixed direction instead of choosing
    // between sharp and flat.
    smf.addPitchBend(0, 1, 2, -cents);
    smf.appendNotes(notes, 0, 1, 0);
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // Stopping first makes a repeated click start the example again.
    player->stop();
    player->playSMF(smf, false, false);
}

void TSTunLevelEditor::on_question_2_clicked()
{
    m_ui->grpAnswerVariation->setEnabled(m_ui->question_2->isChecked());
}
