/*
 * Shows and edits a tempo in two forms: a slider tied to a MIDI player and a combo box for forms.
 * In the slider widget control runs both ways: a user's move is emitted and passed to the player,
 * and the player's TempoChanged signal moves the slider and rewrites the text. The m_updating flag
 * separates the two directions, so slider changes made by code belong between setting and clearing
 * it. The combo widget talks to no player and reports its current row by signal.
 */
#include "widgets/toolbartempo.h"

#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"
#include "widgets/notationduration.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

TToolBarTempo::TToolBarTempo(QWidget *parent, TMidiPlay *player) : QWidget(parent), m_player(player)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("toolBarTempo"));
    resize(160, 24);
    setMinimumSize(0, 24);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("tempoSlider"));
    m_slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("tempoText"));
    layout->addWidget(m_label);
    layout->addWidget(m_slider);
    layout->addWidget(m_text);

    m_beat = new TNotationDuration(this, 0, 60, 4);
    m_beat->setObjectName(QStringLiteral("beat"));
    m_beat->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_beat->setColour(QColor(Qt::white));
    // Inserting at the index of m_text pushes the text one place on, so the row reads label,
    // slider, beat, text.
    layout->insertWidget(layout->indexOf(m_text), m_beat);

    // Built quietly: nothing is reported while the range and value are set.
    m_updating = true;
    m_slider->setRange(20, 360);
    m_slider->setValue(90);
    m_updating = false;
    connect(m_slider, &QSlider::valueChanged, this, &TToolBarTempo::on_tempoSlider_valueChanged);
    retranslateUi();

    if (!m_player)
        m_player = TAudioSystem::instance()->midiPlay();
    // The facade may also have no player; the widget then works as a plain slider that only emits
    // userSetTempo.
    if (m_player)
        connect(m_player, &TMidiPlay::TempoChanged, this, &TToolBarTempo::midi_tempoChanged);
}

bool TToolBarTempo::beatVisible() const
{
    // Asks for isHidden, because isVisible would also be false while the whole bar is off screen.
    return !m_beat->isHidden();
}

void TToolBarTempo::setBeatVisible(bool visible)
{
    m_beat->setVisible(visible);
}

bool TToolBarTempo::labelVisible() const
{
    return !m_label->isHidden();
}

void TToolBarTempo::setPartVisible(bool visible)
{
    m_label->setVisible(visible);
}

int TToolBarTempo::tempo() const
{
    return m_slider->value();
}

void TToolBarTempo::on_tempoSlider_valueChanged(int value)
{
    if (m_updating)
        return;
    // Listeners hear of the new tempo before the player gets it. The text is not touched here; it
    // changes when the player reports back.
    emit userSetTempo(value);
    if (m_player)
        m_player->setTempoAndBeat(value);
}

void TToolBarTempo::midi_tempoChanged(int tempo, int duration, int dotCount)
{
    // setValue emits valueChanged before it returns, so without the flag the player's own tempo
    // would be sent back to it as a user's choice.
    m_updating = true;
    m_slider->setValue(tempo);
    m_updating = false;
    // Keeps the reported number, which the slider may not hold: a tempo of 400 leaves the slider
    // at 360 while the text reads 400.
    m_shownTempo = tempo;
    m_text->setText(QCoreApplication::translate("toolBarTempo", "= %1").arg(tempo));
    // A beat the score model has no value for keeps the last picture.
    static const QList<int> durations{1, 2, 4, 5, 8, 16, 32, 64};
    if (durations.contains(duration) && dotCount >= 0 && dotCount <= 3)
        m_beat->setEvent(duration, dotCount, false);
}

void TToolBarTempo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TToolBarTempo::retranslateUi()
{
    m_label->setText(QCoreApplication::translate("toolBarTempo", "Tempo:"));
    // Uses the stored number, so a language change brings back the last text and not the slider's
    // value.
    m_text->setText(QCoreApplication::translate("toolBarTempo", "= %1").arg(m_shownTempo));
}

// ---------------------------------------------------------------------------

TTempoInput::TTempoInput(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TempoInput"));
    resize(107, 20);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_equals = new QLabel(this);
    m_equals->setObjectName(QStringLiteral("tempoEquals"));
    m_equals->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_equals->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tempo = new TComboBox(this);
    m_tempo->setObjectName(QStringLiteral("tempo"));
    layout->addWidget(m_equals);
    layout->addWidget(m_tempo);
    m_beat = new TNotationDuration(this, 0, 60, 4);
    m_beat->setObjectName(QStringLiteral("beat"));
    m_beat->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Position 0 puts the beat before the equals sign and the combo box, which were added earlier.
    layout->insertWidget(0, m_beat);
    m_equals->setText(QCoreApplication::translate("TempoInput", "="));

    TValueNameList tempos;
    // Counts down, so row 0 holds 360 and row 270 holds 90, 341 rows in all. The list is filled
    // before the connect below, so building it emits no tempoChanged.
    for (int t = 360; t >= 20; --t)
        tempos.append(TValueName(t, QStringLiteral("%1").arg(t)));
    m_tempo->setList(tempos, 0, 0);
    connect(m_tempo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TTempoInput::on_tempo_currentIndexChanged);
}

void TTempoInput::setTempo(int timeSig, int tempo)
{
    m_tempo->setCurrentValue(tempo);
    const TTimeSigItem &item = TTimeSigData::instance().timeSigItem(timeSig);
    // Without a positive beat unit the beat keeps its last picture, though the tempo has been set.
    if (item.beatUnit > 0)
        m_beat->setEvent(item.beatUnit, item.beatUnitDotted, false);
}

int TTempoInput::tempo() const
{
    return m_tempo->currentIndex() < 0 ? 0 : m_tempo->currentValue(0);
}

void TTempoInput::on_tempo_currentIndexChanged(int index)
{
    // No row is reported as -1 here, whereas tempo() returns 0 for it; receivers must check for
    // the negative value.
    emit tempoChanged(index < 0 ? -1 : m_tempo->valueAt(index, -1));
}

void TTempoInput::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_equals->setText(QCoreApplication::translate("TempoInput", "="));
    QWidget::changeEvent(event);
}
