/*
 * Edits the musical details of one extract in a form and copies them back into the record on
 * request. setContent loads the extract into the controls, the change slots keep tonic, tempo and
 * tempo term in step with what the user picks, and applyTo writes back what differs. The
 * m_updating flag ties these paths together: it is raised while code fills the controls, so the
 * slots do not take that for user input. setContent has to run before applyTo, which does nothing
 * without an extract.
 */
#include "library/contentmusicalwidget.h"

#include "library/contentfile.h"
#include "theory/instruments.h"
#include "theory/key.h"
#include "theory/timesig.h"
#include "ui_contentmusicalwidget.h"

namespace {

TValueNameList valueNames(const TIntTextList &items)
{
    TValueNameList list;
    list.reserve(items.size());
    for (const TIntText &item : items)
        list.append(TValueName(item.value, item.text));
    return list;
}

void fill(TComboBox *combo, const TIntTextList &items, int value)
{
    combo->clear();
    combo->setList(valueNames(items), value, -1000);
}

} // namespace

TContentMusicalWidget::TContentMusicalWidget(QWidget *parent) : QGroupBox(parent), ui(new Ui::ContentMusicalWidget)
{
    // Raised before setupUi because that call also connects the on_... slots by name, and filling
    // the lists would otherwise run them on a half-built form. Renaming a widget or slot breaks
    // such a connection without a compile error.
    m_updating = true;
    ui->setupUi(this);
    setTitle(tr("Musical Content"));
    fillLists();
    m_updating = false;
}

TContentMusicalWidget::~TContentMusicalWidget() { delete ui; }

void TContentMusicalWidget::fillLists()
{
    // The selections are read before the first list is refilled, because fill clears each combo. A
    // refill after a language change thus keeps the user's choices under the new texts.
    const int tonality = ui->tonality->currentValue(1);
    const int keySig = ui->keySignature->currentValue(0);
    const int tonic = ui->tonicNote->currentValue(-1);
    const int meter = ui->meter->count() ? ui->meter->currentValue(TTimeSigClass::ts44) : TTimeSigClass::ts44;
    const int tempoTerm = ui->tempoName->currentValue(0);
    const int instrument = ui->instrument->currentValue(0);
    fill(ui->tonality, tonalityData().tonalityItems(), tonality);
    fill(ui->keySignature, keySignatureItems(), keySig);
    TIntTextList tonics = noteNameItems();
    tonics.prepend(TIntText(-1, tr("Not applicable")));
    fill(ui->tonicNote, tonics, tonic);
    fill(ui->meter, timeSigData().timeSigItemsWithMixed(), meter);
    fill(ui->tempoName, timeSigData().tempoRangeItems(), tempoTerm);
    TIntTextList instruments = TInstrumentData::instance().instrumentItems();
    instruments.prepend(TIntText(0, tr("Not applicable")));
    fill(ui->instrument, instruments, instrument);
}

void TContentMusicalWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The earlier state is put back rather than false, so a language change that arrives
        // during another update does not end that update's protection.
        const bool was = m_updating;
        m_updating = true;
        ui->retranslateUi(this);
        setTitle(tr("Musical Content"));
        fillLists();
        m_updating = was;
    }
    QGroupBox::changeEvent(event);
}

void TContentMusicalWidget::setContent(TContentFile *file, TContentExtract *extract)
{
    m_file = file;
    m_extract = extract;
    if (!extract)
        return;
    m_updating = true;
    ui->tonality->setCurrentValueOrFirst(extract->startTonality);
    ui->keySignature->setCurrentValue(extract->startKeySig);
    ui->tonicNote->setCurrentValueOrFirst(extract->startTonicNote);
    ui->meter->setCurrentValue(extract->timeSig);
    ui->tempo->setTempo(extract->timeSig, extract->startTempo);
    m_shownInstrument = extract->metaNumber(mkFeaturedInstrument, 0);
    ui->instrument->setCurrentValueOrFirst(m_shownInstrument);
    // Reads the tempo control, which is why setTempo comes first. Without a stored term the range
    // of the tempo is used, and a result of zero or less falls back to the range for 90.
    // Remembering the term shown keeps applyTo from storing this derived value.
    int term = extract->metaNumber(mkTempoTerm, tempoRangeForTempo(ui->tempo->tempo()));
    if (term <= 0)
        term = tempoRangeForTempo(90);
    m_shownTempoTerm = term;
    ui->tempoName->setCurrentValueOrFirst(term);
    m_updating = false;
}

void TContentMusicalWidget::applyTo()
{
    TContentExtract *x = m_extract;
    if (!x)
        return;
    auto take = [x](int &field, int value) {
        if (field != value) {
            field = value;
            x->modified = true;
        }
    };
    take(x->startTonality, ui->tonality->currentValue(0));
    take(x->startKeySig, ui->keySignature->currentValue(0));
    take(x->startTonicNote, ui->tonicNote->currentValue(0));
    const int meter = ui->meter->currentValue(0);
    if (x->timeSig != meter) {
        x->timeSig = static_cast<TTimeSig>(meter);
        x->modified = true;
    }
    take(x->startTempo, ui->tempo->tempo());
    // Items 13 and 14 are written only when the user changed them, so that a
    // visit leaves an extract without them unmodified.
    const int term = ui->tempoName->currentValue(0);
    if (term != m_shownTempoTerm)
        x->setMetaNumber(mkTempoTerm, term);
    const int instrument = ui->instrument->currentValue(0);
    if (instrument != m_shownInstrument)
        x->setMetaNumber(mkFeaturedInstrument, instrument);
}

void TContentMusicalWidget::selectTonicOfKey()
{
    // The callers test m_updating first, so it is false on entry and can simply be cleared at the
    // end. One sharp with major tonality selects G; for an invalid key the previous note stays
    // selected.
    m_updating = true;
    const TKey key = TKey::fromFifths(ui->keySignature->currentValue(0), ui->tonality->currentValue(0));
    if (key.isValid()) {
        const TNoteName tonic = key.tonic();
        if (tonic != TNoteNameClass::nnNone)
            ui->tonicNote->setCurrentValue(tonic);
    }
    m_updating = false;
}

void TContentMusicalWidget::on_tonality_currentIndexChanged(int)
{
    if (!m_updating)
        selectTonicOfKey();
}

void TContentMusicalWidget::on_keySignature_currentIndexChanged(int)
{
    if (!m_updating)
        selectTonicOfKey();
}

void TContentMusicalWidget::on_meter_currentIndexChanged(int)
{
    if (m_updating)
        return;
    ui->tempo->setTempo(ui->meter->currentValue(0), ui->tempo->tempo());
}

void TContentMusicalWidget::on_tempo_tempoChanged(int tempo)
{
    if (!m_updating)
        selectTempoTerm(tempo);
}

void TContentMusicalWidget::selectTempoTerm(int tempo)
{
    ui->tempoName->setCurrentValueOrFirst(tempoRangeForTempo(tempo));
}
