/*
 * Three widgets list instruments and show, for the selected one, its knowledge answers, its keys
 * and ranges in notation, or its picture with a sound sample. Each fills its list from the numbers
 * set by the page or, without any, from the instruments that have the data it shows, and then
 * calls its slot to refresh the details. The items carry the instrument number, which the slots
 * look up again. In the first two widgets the slots do nothing while a list has its updates
 * disabled, so the refresh has to come after the lock has ended.
 */
#include "lessons/infowidgets/vinsinfowidgets.h"

#include "lessons/infowidgets/infowidgets.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/instruments.h"
#include "theory/interval.h"
#include "theory/playnote.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"
#include "widgets/widgetutilities.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The filter for parseInfoNumbers: numbers without an instrument never get into the lists of
// numbers.
bool isInstrument(int n)
{
    return TInstrumentData::instance().instrumentByNum(n) != nullptr;
}

// Maps the clef of a key range to that of the notation; a value other than bass, alto or tenor
// gives treble.
int notationClef(int instrumentClef)
{
    switch (instrumentClef) {
    case TInstrumentKeyRange::clefBass: return NotationClef::Bass;
    case TInstrumentKeyRange::clefAlto: return NotationClef::Alto;
    case TInstrumentKeyRange::clefTenor: return NotationClef::Tenor;
    default: return NotationClef::Treble;
    }
}

// Adds one staff after the existing ones. Without notes the part is still added and only gets its
// clef.
void appendPart(TNotation *view, const TMidiPlayNoteList &notes, int clef)
{
    TNotationPart *part = view->insertPart(-1);
    if (!part)
        return;
    part->setClef(clef);
    if (!notes.isEmpty())
        part->setPlayNotes(notes, view, 0, 0, true);
}

TMidiPlayNoteList wholeNote(const TPitch &pitch)
{
    TMidiPlayNoteList notes;
    notes.appendNote(pitch, 1);
    return notes;
}

// The parts are removed as well, because appendPart adds to what is there and old staves would
// otherwise pile up.
void clearParts(TNotation *view)
{
    view->clear();
    while (view->partCount() > 0)
        view->deletePart(0);
}
} // namespace

// ---- knowledge

TVInsKnoInfoWidget::TVInsKnoInfoWidget(QWidget *parent) : QGroupBox(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVInsKnoInfoWidget"));
    resize(626, 263);
    setTitle(tr("Select an instrument from the list to see its details"));
    auto *grid = new QGridLayout(this);
    instrumentList = new TListWidget(this);
    instrumentList->setObjectName(QStringLiteral("instrumentList"));
    instrumentList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    instrumentList->setMinimumWidth(160);
    grid->addWidget(instrumentList, 0, 0, 9, 1);
    // The texts are only marked for translation here, since a static table is built once; tr() in
    // the loop translates them when the widget is made. The labels, the field names, the answers
    // array and the instrument's knowledge array share the same index, so the order of the nine
    // entries must stay the same in all of them.
    static const char *const labels[9] = {
        QT_TR_NOOP("Family"),          QT_TR_NOOP("Sound Production"), QT_TR_NOOP("Common Clef"),
        QT_TR_NOOP("Body Shape"),      QT_TR_NOOP("Pitch Changes"),    QT_TR_NOOP("Holding Position"),
        QT_TR_NOOP("Body Material (common)"), QT_TR_NOOP("Number of Strings"), QT_TR_NOOP("String Tuning")};
    static const char *const fields[9] = {"answerWhatFamily", "answerHowSounded",   "answerWhatClef",
                                          "answerWhatShape",  "answerHowPitched",   "answerHowHeld",
                                          "answerWhatMaterial", "answerHowManyStrings", "answerWhatTuning"};
    for (int q = 0; q < 9; ++q) {
        auto *label = new QLabel(tr(labels[q]), this);
        // Gives the names label, label_2 and so on up to label_9; the first has no number.
        label->setObjectName(q == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(q + 1));
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        answers[q] = new QLineEdit(this);
        answers[q]->setObjectName(QLatin1String(fields[q]));
        answers[q]->setReadOnly(true);
        grid->addWidget(label, q, 1);
        grid->addWidget(answers[q], q, 2);
    }
    // The fields share a grid column, so the minimum width of one widens them all.
    answers[0]->setMinimumWidth(220);
    QMetaObject::connectSlotsByName(this);
    fillList();
}

QString TVInsKnoInfoWidget::insNumbers() const
{
    return joinInfoNumbers(m_numbers);
}

// Unknown numbers are dropped, and if none is left the list falls back to the instruments with
// knowledge.
void TVInsKnoInfoWidget::setInsNumbers(const QString &text)
{
    m_numbers = parseInfoNumbers(text, isInstrument);
    fillList();
}

// Keeps the order and duplicates of the given numbers. The braces release the list before the slot
// is called.
void TVInsKnoInfoWidget::fillList()
{
    {
        TUpdatesLock lock(instrumentList);
        instrumentList->clearItems();
        const TInstrumentData &data = TInstrumentData::instance();
        if (m_numbers.isEmpty()) {
            TInstrumentList list(false);
            data.instrumentsWithKnowledge(list);
            for (const TInstrument *i : list)
                instrumentList->addValueItem(i->name, i->number, false, false);
        } else {
            for (int n : m_numbers)
                if (const TInstrument *i = data.instrumentByNum(n))
                    instrumentList->addValueItem(i->name, i->number, false, false);
        }
        instrumentList->setCurrentRowVisible(0);
    }
    // Needed because the slot returns at once while the list is locked, so the row set above does
    // not fill the fields.
    on_instrumentList_currentItemChanged();
}

void TVInsKnoInfoWidget::on_instrumentList_currentItemChanged()
{
    // Keeps half-built lists from being shown; fillList calls again when it is done.
    if (!instrumentList->updatesEnabled())
        return;
    const TInstrumentData &data = TInstrumentData::instance();
    const TInstrument *instrument = data.instrumentByNum(instrumentList->currentValue(0));
    if (!instrument)
        return;
    const QList<TInstrumentQuestion> &questions = data.questions();
    for (int q = 0; q < 9; ++q) {
        // For a question with four answers 0 to 3 are valid, while -1 or 4 shows dashes.
        const int answer = instrument->knowledge[q];
        // an answer outside its question's list reads as none
        if (answer < 0 || q >= questions.size() || answer >= questions.at(q).answers.size())
            answers[q]->setText(tr(" --- "));
        else
            answers[q]->setText(questions.at(q).answers.at(answer));
    }
}

// ---- keys

TVInsKeyInfoWidget::TVInsKeyInfoWidget(QWidget *parent) : QGroupBox(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVInsKeyInfoWidget"));
    resize(540, 260);
    setTitle(tr("Select an instrument from the list to see its details"));
    auto *row = new QHBoxLayout(this);
    auto *first = new QVBoxLayout;
    instrumentList = new TListWidget(this);
    instrumentList->setObjectName(QStringLiteral("instrumentList"));
    instrumentList->setMinimumWidth(240);
    label = new QLabel(tr("Key"), this);
    label->setObjectName(QStringLiteral("label"));
    keyList = new TListWidget(this);
    keyList->setObjectName(QStringLiteral("keyList"));
    keyList->setMinimumHeight(60);
    first->addWidget(instrumentList);
    first->addWidget(label);
    first->addWidget(keyList);
    auto *second = new QVBoxLayout;
    lblSoundsGeneral = new QLabel(this);
    lblSoundsGeneral->setObjectName(QStringLiteral("lblSoundsGeneral"));
    notationSoundsGeneral = new TNotation(this);
    notationSoundsGeneral->setObjectName(QStringLiteral("notationSoundsGeneral"));
    second->addWidget(lblSoundsGeneral);
    second->addWidget(notationSoundsGeneral);
    auto *third = new QVBoxLayout;
    lblWrittenPro = new QLabel(this);
    lblWrittenPro->setObjectName(QStringLiteral("lblWrittenPro"));
    notationWrittenPro = new TNotation(this);
    notationWrittenPro->setObjectName(QStringLiteral("notationWrittenPro"));
    third->addWidget(lblWrittenPro);
    third->addWidget(notationWrittenPro);
    row->addLayout(first);
    row->addLayout(second);
    row->addLayout(third);
    // Both views get the same layout, so that the two columns can be compared side by side.
    for (TNotation *view : {notationSoundsGeneral, notationWrittenPro}) {
        view->setMinimumSize(130, 200);
        view->justified = njSingleMiddle;
        view->timeSigDraw = false;
    }
    QMetaObject::connectSlotsByName(this);
    // Writes the texts of the two labels, which were created empty. The lists are still empty too,
    // so the refresh it triggers only clears the views.
    setShowRange(false);
    fillList();
}

QString TVInsKeyInfoWidget::insNumbers() const
{
    return joinInfoNumbers(m_numbers);
}

void TVInsKeyInfoWidget::setInsNumbers(const QString &text)
{
    m_numbers = parseInfoNumbers(text, isInstrument);
    fillList();
}

// Switches both columns between two meanings: sounding and written note, or general and
// professional range. The flag is stored before the refresh because the key slot reads it.
void TVInsKeyInfoWidget::setShowRange(bool on)
{
    m_showRange = on;
    lblSoundsGeneral->setText(on ? tr("General") : tr("Sounds"));
    lblWrittenPro->setText(on ? tr("Professional") : tr("Written"));
    on_keyList_currentItemChanged();
}

// Refills the instruments; the keys follow from the instrument slot called at the end, which in
// turn calls the key slot that draws the notation.
void TVInsKeyInfoWidget::fillList()
{
    {
        TUpdatesLock lock(instrumentList);
        instrumentList->clearItems();
        keyList->clearItems();
        const TInstrumentData &data = TInstrumentData::instance();
        if (m_numbers.isEmpty()) {
            TInstrumentList list(false);
            data.instrumentsWithKeyRanges(list);
            for (const TInstrument *i : list)
                instrumentList->addValueItem(i->name, i->number, false, false);
        } else {
            for (int n : m_numbers)
                if (const TInstrument *i = data.instrumentByNum(n))
                    instrumentList->addValueItem(i->name, i->number, false, false);
        }
        instrumentList->setCurrentRowVisible(0);
    }
    on_instrumentList_currentItemChanged();
}

void TVInsKeyInfoWidget::on_instrumentList_currentItemChanged()
{
    if (!instrumentList->updatesEnabled())
        return;
    keyList->clearItems();
    const TInstrument *instrument = TInstrumentData::instance().instrumentByNum(instrumentList->currentValue(0));
    // The key list is empty by now, so the key slot finds no range and leaves both views cleared.
    if (!instrument) {
        on_keyList_currentItemChanged();
        return;
    }
    // The default item gets the "(Common)" suffix only if it is marked as common itself; being
    // picked as the default is not enough.
    const TInstrumentKeyRange *common = TInstrumentData::findDefaultItem(instrument->keyRanges);
    {
        // While this lock holds, the key slot returns early, so the notation is drawn once by the
        // call below and not for each change of the list.
        TUpdatesLock lock(keyList);
        for (const TInstrumentKeyRange *range : instrument->keyRanges) {
            QString text = range->key.name();
            if (range == common && range->common)
                text += tr(" (Common)");
            // The value is 0 for each key because keys are found by row: row 2 is keyRanges.at(2).
            // The list must therefore keep the order of keyRanges and must not be sorted.
            keyList->addValueItem(text, 0, false, false);
        }
        keyList->setCurrentRowVisible(0);
    }
    on_keyList_currentItemChanged();
}

// Draws both views for the selected key. They are cleared first, so without an instrument or a
// valid row they stay empty.
void TVInsKeyInfoWidget::on_keyList_currentItemChanged()
{
    if (!keyList->updatesEnabled())
        return;
    clearParts(notationSoundsGeneral);
    clearParts(notationWrittenPro);
    const TInstrument *instrument = TInstrumentData::instance().instrumentByNum(instrumentList->currentValue(0));
    const int row = keyList->currentRow();
    // The row is -1 when the list is empty, so it is checked against both ends before it is used
    // as an index.
    const TInstrumentKeyRange *range =
        instrument && row >= 0 && row < instrument->keyRanges.count() ? instrument->keyRanges.at(row) : nullptr;
    if (range && m_showRange) {
        const TPitchRange general = range->pitchRange(false);
        const TPitchRange pro = range->pitchRange(true);
        // Each note gets its clef by its pitch: MIDI note 60 and above takes treble, 59 and below
        // bass. A general range from 55 to 67 has a treble staff for the high note and a bass
        // staff for the low one. The professional range takes the same clefs, so the staves of
        // both columns match.
        const int highClef = general.high.midiNote() < 60 ? NotationClef::Bass : NotationClef::Treble;
        const int lowClef = general.low.midiNote() < 60 ? NotationClef::Bass : NotationClef::Treble;
        // ranges are written in the default key, whatever key the lesson note last used
        notationSoundsGeneral->setKeySignature(TNotationKey());
        notationWrittenPro->setKeySignature(TNotationKey());
        // The high note is added first and so gets the upper staff.
        appendPart(notationSoundsGeneral, wholeNote(general.high), highClef);
        appendPart(notationSoundsGeneral, wholeNote(general.low), lowClef);
        appendPart(notationWrittenPro, wholeNote(pro.high), highClef);
        appendPart(notationWrittenPro, wholeNote(pro.low), lowClef);
    } else if (range) {
        // The stored note is the sounding one; the written one is worked out from it below.
        TMidiPlayNoteList notes;
        notes.setFromPlayString(range->lessonSoundsNote, true);
        notes.setNonZeroDurations(1);
        const int clef = notationClef(range->clef());
        notationSoundsGeneral->setKeySignature(TNotationKey());
        appendPart(notationSoundsGeneral, notes, clef);
        // The sounding note is shown in the default key, so the written key is that default key
        // transposed for the instrument.
        const TKey written = range->transposeKey(TKey::defaultKey());
        TNotationKey key;
        key.count = written.accidentals();
        key.sharps = written.sharps();
        notationWrittenPro->setKeySignature(key);
        // Changes the same list that was used for the sounding note, so the sounding part has to
        // be added before this step. The interval is applied upwards, and the octave shift comes
        // on top.
        notes.transposeByInterval(range->transposition, TDirectionClass::dirUp);
        notes.transposeOctaves(range->octave);
        appendPart(notationWrittenPro, notes, clef);
    }
    // Done for each path, so that views left without parts are laid out again as well.
    notationSoundsGeneral->relayout();
    notationWrittenPro->relayout();
}

// ---- recognition

TVInsRecInfoWidget::TVInsRecInfoWidget(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TVInsRecInfoWidget"));
    resize(877, 506);
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    instrumentList = new TListWidget(this);
    instrumentList->setObjectName(QStringLiteral("instrumentList"));
    instrumentList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    instrumentList->setMinimumWidth(190);
    instrumentList->setFrameShadow(QFrame::Plain);
    instrumentList->setFrameShape(QFrame::NoFrame);
    instrumentList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    instrumentList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Matched by the [style="bigText"] rule in the style sheet below.
    instrumentList->setProperty("style", QStringLiteral("bigText"));
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto *column = new QVBoxLayout(frame);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    image = new TLabelWidget(frame);
    image->setObjectName(QStringLiteral("image"));
    image->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    image->setAlignment(Qt::AlignCenter);
    column->addWidget(image);
    row->addWidget(instrumentList);
    row->addWidget(frame);
    setStyleSheet(QStringLiteral("#TVInsRecInfoWidget { background: white; }"
                                 "[mobile=true] [style=\"bigText\"] { font: 20px; }"
                                 "[mobile=true] [style=\"smallText\"] { font: 16px; }"
                                 "[mobile=true] QFrame[frameShape=\"1\"] { border: 1px solid #cecece; "
                                 "border-radius: 4px; padding: 2px; }"
                                 "#instrumentList { min-width: 190px; }"
                                 "[mobile=true] #instrumentList { min-width: 320px; }"
                                 "[mobile=true] #instrumentList::item { height: 48px; }"
                                 "#description { min-height: 160px; }"
                                 "[skinsize=\"phone\"] #description { min-height: 80px; }"));
    QMetaObject::connectSlotsByName(this);
    // The picture serves as the play button. No child is called btnPlay, so the matching by name
    // cannot find a sender for this slot and it is connected by hand.
    connect(image, &TLabelWidget::clicked, this, &TVInsRecInfoWidget::on_btnPlay_clicked);
    fillList();
    // shown again once the page has set the properties
    QTimer::singleShot(10, this, &TVInsRecInfoWidget::on_instrumentList_currentItemChanged);
}

// Builds the resource folder of the current language: "en_US" gives ":/lessons/en-US/". Without
// settings en_US is used.
QString TVInsRecInfoWidget::lessonRoot()
{
    const TProgramSettings *settings = programSettings();
    QString code = settings ? settings->LANG_CURRENT : QStringLiteral("en_US");
    code.replace(QLatin1Char('_'), QLatin1Char('-'));
    return QStringLiteral(":/lessons/") + code + QLatin1Char('/');
}

QString TVInsRecInfoWidget::insNumbers() const
{
    return joinInfoNumbers(m_numbers);
}

// As in the other two widgets, unknown numbers are dropped and an empty result brings back the
// full choice, here the instruments with samples.
void TVInsRecInfoWidget::setInsNumbers(const QString &text)
{
    m_numbers = parseInfoNumbers(text, isInstrument);
    fillList();
}

// The lock lasts to the end of the method, so the slot runs while it is held. That works because
// this slot, unlike those of the other two widgets, does not test updatesEnabled().
void TVInsRecInfoWidget::fillList()
{
    TUpdatesLock lock(instrumentList);
    instrumentList->clearItems();
    const TInstrumentData &data = TInstrumentData::instance();
    if (m_numbers.isEmpty()) {
        TInstrumentList list(false);
        data.instrumentsWithSamples(list);
        for (const TInstrument *i : list)
            instrumentList->addValueItem(i->name, i->number, false, false);
    } else {
        for (int n : m_numbers)
            if (const TInstrument *i = data.instrumentByNum(n))
                instrumentList->addValueItem(i->name, i->number, false, false);
    }
    instrumentList->setCurrentRowVisible(0);
    on_instrumentList_currentItemChanged();
}

void TVInsRecInfoWidget::on_instrumentList_currentItemChanged()
{
    const TInstrument *instrument = TInstrumentData::instance().instrumentByNum(instrumentList->currentValue(0));
    if (!instrument)
        return;
    // The label shows either a picture or a text, so each branch empties the one before it sets
    // the other; moving from an instrument without a picture to one with a picture removes the
    // message.
    if (!instrument->imageName.isEmpty()) {
        image->setText(QString());
        image->setImage(lessonRoot() + QStringLiteral("images/instruments/") + instrument->imageName);
    } else {
        image->setPixmap(QPixmap());
        image->setText(tr("No image available"));
    }
}

// Stops the MIDI player first, so that a sample does not sound over music that is still playing.
void TVInsRecInfoWidget::on_btnPlay_clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (TMidiPlay *player = audio->midiPlay())
        player->stop();
    const TInstrument *instrument = TInstrumentData::instance().instrumentByNum(instrumentList->currentValue(0));
    if (!instrument)
        return;
    // The sample is picked by chance, so repeated clicks can play different recordings of the
    // instrument. If it cannot be loaded the method ends without a sound.
    const int index = instrument->randomSampleIndex();
    if (!instrument->loadSample(index, m_sample))
        return;
    // The sound data is held in a member, not a local variable, so it is still there after this
    // method returns.
    audio->playSoundData(m_sample);
}
