/*
 * Builds the form that edits how a question begins: its starting pitch, its count-in and whether a
 * metronome plays. setQuestion copies the question's fields into the widgets, and storeQuestion
 * writes them back when the form closes, so the question keeps its old values while the user is
 * still choosing. The checked starting type steers the form between those two calls:
 * startingType_clicked picks the page and the tonality list, then updateEnabling switches the
 * count-in and metronome groups. Without a question, or with one that can't be edited, nothing is
 * written back.
 */
#include "library/admin/questionstartingpitch.h"

#include "admin/adminpage.h"
#include "library/contentquestion.h"
#include "library/editors/contentextractedwidget.h"
#include "theory/instruments.h"
#include "theory/key.h"
#include "theory/notename.h"
#include "theory/timesig.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/toolbartempo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the free table below and the form one shared translation context, "QuestionStartingPitch",
// which differs from the class name. The context in QT_TRANSLATE_NOOP must match it, or the button
// texts are not found in the translations.
struct TQuestionStartingPitchTexts
{
    Q_DECLARE_TR_FUNCTIONS(QuestionStartingPitch)
};

// Each row holds the object name, the stored starting type as text, and the untranslated label.
// Row order is display order only: MIDI has type 6 but stands between 2 and 3, so a row index must
// not be used as a type.
const char *const typeButtons[][3] = {
    {"startingNone", "0", QT_TRANSLATE_NOOP("QuestionStartingPitch", "None")},
    {"startingNotation", "1", QT_TRANSLATE_NOOP("QuestionStartingPitch", "Notation")},
    {"startingAudio", "2", QT_TRANSLATE_NOOP("QuestionStartingPitch", "Audio")},
    {"startingMidi", "6", QT_TRANSLATE_NOOP("QuestionStartingPitch", "MIDI")},
    {"startingNote", "3", QT_TRANSLATE_NOOP("QuestionStartingPitch", "Note")},
    {"startingChord", "4", QT_TRANSLATE_NOOP("QuestionStartingPitch", "Chord")},
    {"startingCadence", "5", QT_TRANSLATE_NOOP("QuestionStartingPitch", "Cadence")},
};

QLabel *named(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

TComboBox *combo(QWidget *parent, const char *name)
{
    auto *c = new TComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Selects the row of a value; a value absent from the list leaves no row selected.
void selectValue(TComboBox *box, int value)
{
    const int row = box->findData(value);
    box->setCurrentIndex(row);
}

} // namespace

TQuestionStartingPitch::TQuestionStartingPitch(QWidget *parent) : TKorvunForm(parent, dialogWindowFlags)
{
    setObjectName(QStringLiteral("QuestionStartingPitch"));
    m_typeGroup = new TButtonGroup(this);
    auto *top = new QVBoxLayout(this);
    auto *title = new QHBoxLayout;
    windowCaption = named(this, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    title->addWidget(windowCaption, 1);
    title->addWidget(btnHelp);
    top->addLayout(title);

    startingPitchGroup = new QGroupBox(this);
    startingPitchGroup->setObjectName(QStringLiteral("startingPitchGroup"));
    auto *pitch = new QVBoxLayout(startingPitchGroup);
    auto *typeRow = new QWidget(startingPitchGroup);
    typeRow->setObjectName(QStringLiteral("startingPitchType"));
    auto *types = new QHBoxLayout(typeRow);
    types->setContentsMargins(0, 0, 0, 0);
    for (const auto &b : typeButtons) {
        auto *r = new QRadioButton(typeRow);
        r->setObjectName(QLatin1String(b[0]));
        // The button's id is the starting type itself, so checkedId() can be compared with and
        // stored in the question's startingType without a lookup.
        m_typeGroup->addButton(r, QByteArray(b[1]).toInt());
        types->addWidget(r);
    }
    types->addStretch(1);
    pitch->addWidget(typeRow);
    stackedWidget = new QStackedWidget(startingPitchGroup);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    pageExtract = new QWidget(stackedWidget);
    pageExtract->setObjectName(QStringLiteral("pageExtract"));
    auto *extract = new QVBoxLayout(pageExtract);
    startingExtract = new TContentExtractedWidget(pageExtract);
    startingExtract->setObjectName(QStringLiteral("startingExtract"));
    extract->addWidget(startingExtract);
    extract->addStretch(1);
    stackedWidget->addWidget(pageExtract);
    pageGenerate = new QWidget(stackedWidget);
    pageGenerate->setObjectName(QStringLiteral("pageGenerate"));
    auto *generate = new QGridLayout(pageGenerate);
    lblTonality = named(pageGenerate, "lblTonality");
    startingTonality = combo(pageGenerate, "startingTonality");
    lblTonic = named(pageGenerate, "lblTonic");
    startingTonicNote = combo(pageGenerate, "startingTonicNote");
    lblInstrument = named(pageGenerate, "lblInstrument");
    startingInstrument = combo(pageGenerate, "startingInstrument");
    generate->addWidget(lblTonality, 0, 0);
    generate->addWidget(startingTonality, 0, 1);
    generate->addWidget(lblTonic, 1, 0);
    generate->addWidget(startingTonicNote, 1, 1);
    generate->addWidget(lblInstrument, 2, 0);
    generate->addWidget(startingInstrument, 2, 1);
    generate->setColumnStretch(1, 1);
    stackedWidget->addWidget(pageGenerate);
    pitch->addWidget(stackedWidget);
    top->addWidget(startingPitchGroup);

    countInGroup = new QGroupBox(this);
    countInGroup->setObjectName(QStringLiteral("countInGroup"));
    auto *countIn = new QGridLayout(countInGroup);
    lblBars = named(countInGroup, "lblBars");
    countinBars = combo(countInGroup, "countinBars");
    lblTimeSig = named(countInGroup, "lblTimeSig");
    countinTimeSig = combo(countInGroup, "countinTimeSig");
    lblTempo = named(countInGroup, "lblTempo");
    countinTempo = new TTempoInput(countInGroup);
    countinTempo->setObjectName(QStringLiteral("countinTempo"));
    label = named(countInGroup, "label");
    label->setWordWrap(true);
    countIn->addWidget(lblBars, 0, 0);
    countIn->addWidget(countinBars, 0, 1);
    countIn->addWidget(lblTimeSig, 1, 0);
    countIn->addWidget(countinTimeSig, 1, 1);
    countIn->addWidget(lblTempo, 2, 0);
    countIn->addWidget(countinTempo, 2, 1);
    countIn->addWidget(label, 3, 0, 1, 2);
    countIn->setColumnStretch(1, 1);
    top->addWidget(countInGroup);
    metronomeGroup = new QGroupBox(this);
    metronomeGroup->setObjectName(QStringLiteral("metronomeGroup"));
    auto *metronome = new QVBoxLayout(metronomeGroup);
    playMetronome = new QCheckBox(metronomeGroup);
    playMetronome->setObjectName(QStringLiteral("playMetronome"));
    metronome->addWidget(playMetronome);
    top->addWidget(metronomeGroup);
    top->addStretch(1);

    // buttonClicked is emitted for user clicks and not when a button is checked from code, which
    // is why setQuestion calls startingType_clicked itself.
    connect(m_typeGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TQuestionStartingPitch::startingType_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TQuestionStartingPitch::on_btnHelp_clicked);
    // The tempo's beat note follows the chosen time signature at once.
    connect(countinTimeSig, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // The index is -1 when the question's time signature isn't in the list. There is no
        // current data then, and toInt() would pass 0 as the time signature.
        if (index >= 0)
            countinTempo->setTempo(countinTimeSig->currentData().toInt(), countinTempo->tempo());
    });
    // This placeholder carries no data, so storeQuestion's validity check skips it. fillTonality
    // replaces it once a note, chord or cadence type is chosen.
    startingTonality->addItem(TQuestionStartingPitchTexts::tr("Major"));
    // Row 0 stands for no tonic and stores -1. Its text is left empty here because retranslateUi
    // writes it by row number, so this item has to stay first.
    startingTonicNote->addItem(QString(), -1);
    for (const TIntText &item : noteNameItems())
        startingTonicNote->addItem(item.text, item.value);
    for (const TIntText &item : TInstrumentData::instance().instrumentItems())
        startingInstrument->addItem(item.text, item.value);
    for (const TIntText &item : timeSigData().timeSigItemList())
        countinTimeSig->addItem(item.text, item.value);
    // Row 0 stores 0 bars, meaning no count-in is required, and gets its text in retranslateUi.
    // The rows after it run from 1 to 100, so a larger stored count selects no row and is kept as
    // it is.
    countinBars->addItem(QString(), 0);
    for (int i = 1; i <= 100; ++i)
        countinBars->addItem(QString::number(i), i);
    setWindowTitle(QStringLiteral(" "));
    // Has to come after the lists are filled and the radio buttons exist, since it sets the text
    // of row 0 in two combos and finds the buttons by object name.
    retranslateUi();
    addButtonImages(this);
}

TQuestionStartingPitch::~TQuestionStartingPitch() = default;

void TQuestionStartingPitch::retranslateUi()
{
    windowCaption->setText(TQuestionStartingPitchTexts::tr("Starting Pitch & Count-in"));
    btnHelp->setToolTip(TQuestionStartingPitchTexts::tr("Help"));
    startingPitchGroup->setTitle(TQuestionStartingPitchTexts::tr("Starting Pitch"));
    for (const auto &b : typeButtons)
        if (auto *r = findChild<QRadioButton *>(QLatin1String(b[0])))
            r->setText(TQuestionStartingPitchTexts::tr(b[2]));
    lblInstrument->setText(TQuestionStartingPitchTexts::tr("Instrument"));
    startingTonicNote->setItemText(0, TQuestionStartingPitchTexts::tr("Not applicable"));
    countInGroup->setTitle(TQuestionStartingPitchTexts::tr("Count-In"));
    lblBars->setText(TQuestionStartingPitchTexts::tr("Bars"));
    countinBars->setItemText(0, TQuestionStartingPitchTexts::tr("< Not required >"));
    lblTimeSig->setText(TQuestionStartingPitchTexts::tr("Time Signature"));
    lblTempo->setText(TQuestionStartingPitchTexts::tr("Tempo"));
    label->setText(TQuestionStartingPitchTexts::tr(
        "These values do not apply if play type notation, or if start type notation is used. "));
    metronomeGroup->setTitle(TQuestionStartingPitchTexts::tr("Metronome"));
    playMetronome->setText(TQuestionStartingPitchTexts::tr("Play metronome throughout"));
    // Once a question is loaded these two labels depend on the starting type and belong to
    // startingType_clicked. Resetting them here would, for example, put "Tonality" over a list of
    // cadences.
    if (!m_question) {
        lblTonality->setText(TQuestionStartingPitchTexts::tr("Tonality"));
        lblTonic->setText(TQuestionStartingPitchTexts::tr("Tonic"));
    }
}

bool TQuestionStartingPitch::canEdit() const { return m_question && m_question->canEdit(); }

// Rebuilds the list with values that mean different things in each mode: 1 is V-i among cadences
// but Major among chords. Callers therefore have to select a value again after the call. The
// cadence values 0, 2, 1, 3 are out of sequence on screen, so selection goes by data and not by
// row.
void TQuestionStartingPitch::fillTonality(bool cadences)
{
    startingTonality->clear();
    if (cadences) {
        startingTonality->addItem(tr("V-I"), 0);
        startingTonality->addItem(tr("V7-I"), 2);
        startingTonality->addItem(tr("V-i"), 1);
        startingTonality->addItem(tr("V7-i"), 3);
    } else {
        startingTonality->addItem(tr("Major"), 1);
        startingTonality->addItem(tr("Minor"), 2);
    }
}

// Loads a question into the form. The type comes first because startingType_clicked rebuilds the
// tonality list, which would discard a tonality selected earlier. A null question is remembered,
// which turns storing off, but the widgets keep what they showed.
void TQuestionStartingPitch::setQuestion(TAppSession *session, TContentQuestion *question)
{
    m_session = session;
    m_question = question;
    if (!question)
        return;
    const bool e = canEdit();
    startingPitchGroup->setEnabled(e);
    countInGroup->setEnabled(e);
    m_typeGroup->setCheckedId(question->startingType);
    startingType_clicked();
    selectValue(startingTonality, question->startingTonality);
    selectValue(startingTonicNote, question->startingTonic);
    selectValue(startingInstrument, question->startingInstrument);
    selectValue(countinBars, question->countinBars);
    selectValue(countinTimeSig, question->countinTimeSig);
    // Follows the time signature selection on purpose: that selection can fire the handler that
    // sets the tempo again from the number still on display. This call then puts in the question's
    // own tempo.
    countinTempo->setTempo(question->countinTimeSig, question->countinTempo);
    playMetronome->setChecked(question->playMetronome);
    // startingType_clicked already ran this, but the bars and the metronome box have been loaded
    // since. Running it again applies the rules to them, so an editable audio question with 2
    // stored bars ends up showing 0.
    updateEnabling();
}

// Adapts the page to the checked type. Types 3, 4 and 5 share the page of combos, with labels and
// list changed to suit; the others use the extract page.
void TQuestionStartingPitch::startingType_clicked()
{
    const int type = m_typeGroup->checkedId();
    // "None" has nothing to choose: the box holds only the type row.
    stackedWidget->setVisible(type != 0);
    switch (type) {
    case 3:
        lblTonality->setText(TQuestionStartingPitchTexts::tr("Chord"));
        lblTonality->setEnabled(false);
        fillTonality(false);
        // A single note has no tonality, so the combo is filled but locked. After a click on this
        // type its current row is the first one, Major, and storing writes that row's value 1.
        startingTonality->setEnabled(false);
        lblTonic->setText(TQuestionStartingPitchTexts::tr("Note"));
        stackedWidget->setCurrentWidget(pageGenerate);
        break;
    case 4:
    case 5:
        lblTonality->setText(type == 4 ? TQuestionStartingPitchTexts::tr("Chord")
                                       : TQuestionStartingPitchTexts::tr("Cadence"));
        lblTonality->setEnabled(true);
        fillTonality(type == 5);
        startingTonality->setEnabled(true);
        // Selects from the stored value, not from a choice made since loading. With 0 stored
        // (V-I), switching to Chord finds no such row, so none is selected and the stored 0
        // survives until the user picks one.
        if (m_question)
            selectValue(startingTonality, m_question->startingTonality);
        lblTonic->setText(TQuestionStartingPitchTexts::tr("Tonic"));
        stackedWidget->setCurrentWidget(pageGenerate);
        break;
    default: {
        // Each type that plays an extract has its own usage number for the extract widget. For
        // None, or when no button is checked, the usage is 0 and the widget is hidden.
        const int usage = type == 1 ? 27 : type == 2 ? 28 : type == 6 ? 30 : 0;
        startingExtract->setVisible(usage > 0);
        startingExtract->setQuestion(m_session, m_question, usage, 0);
        stackedWidget->setCurrentWidget(pageExtract);
        break;
    }
    }
    updateEnabling();
}

// Applies the rules that tie the groups to the starting type and to the question's promptPlayType.
// It changes values as well as enabling, but only for an editable question, so a read-only one
// still shows what is stored.
void TQuestionStartingPitch::updateEnabling()
{
    if (!m_question)
        return;
    const bool e = canEdit();
    const int type = m_typeGroup->checkedId();
    countInGroup->setEnabled(e && type != 2);
    // Audio takes no count-in, so the bars go to 0 and that is what gets stored. Switching back to
    // another type enables the group again but doesn't bring back the earlier number.
    if (e && type == 2)
        countinBars->setCurrentIndex(countinBars->findData(0));
    metronomeGroup->setEnabled(e && m_question->promptPlayType == 23);
    if (e && m_question->promptPlayType != 23)
        playMetronome->setChecked(false);
}

// Writes the widgets back field by field and sets the question's modified flag only when a value
// differs, so opening and closing the form without a change doesn't by itself mark the question.
void TQuestionStartingPitch::storeQuestion()
{
    // A question that cannot be edited is left as it is.
    if (!canEdit())
        return;
    TContentQuestion *q = m_question;
    auto set = [q](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            q->modified = true;
        }
    };
    // A combo without a current row (its value was not in the list) leaves the stored value alone.
    auto fromCombo = [&set](TComboBox *box, int &field) {
        // The validity check matters for rows without data, such as the first tonality
        // placeholder: toInt() would turn them into 0, which is a real value (V-I).
        if (box->currentIndex() >= 0 && box->currentData().isValid())
            set(field, box->currentData().toInt());
    };
    if (m_typeGroup->checkedId() >= 0)
        set(q->startingType, m_typeGroup->checkedId());
    fromCombo(startingTonality, q->startingTonality);
    fromCombo(startingTonicNote, q->startingTonic);
    fromCombo(startingInstrument, q->startingInstrument);
    fromCombo(countinBars, q->countinBars);
    // Handled apart from fromCombo, which takes int fields, because this field holds a TTimeSig
    // and the number has to be converted before it is compared.
    if (countinTimeSig->currentIndex() >= 0) {
        const TTimeSig ts = TTimeSig(countinTimeSig->currentData().toInt());
        set(q->countinTimeSig, ts);
    }
    // A tempo of zero or less counts as not entered and leaves the stored tempo in place.
    if (countinTempo->tempo() > 0)
        set(q->countinTempo, countinTempo->tempo());
    set(q->playMetronome, playMetronome->isChecked());
}

void TQuestionStartingPitch::on_btnHelp_clicked()
{
    TAdminServices::showHelp(QStringLiteral("/admin/library_question_starting_pitch.html"));
}

void TQuestionStartingPitch::closeEvent(QCloseEvent *event)
{
    // Stores before the base class sees the event, so the edits reach the question whatever the
    // base class then does with the close.
    storeQuestion();
    TKorvunForm::closeEvent(event);
}
