#include "widgets/toolbartempo.h"

#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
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
    if (m_player)
        connect(m_player, &TMidiPlay::TempoChanged, this, &TToolBarTempo::midi_tempoChanged);
}

bool TToolBarTempo::beatVisible() const
{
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
    emit userSetTempo(value);
    if (m_player)
        m_player->setTempoAndBeat(value);
}

void TToolBarTempo::midi_tempoChanged(int tempo, int duration, int dotCount)
{
    m_updating = true;
    m_slider->setValue(tempo);
    m_updating = false;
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
    m_text->setText(QCoreApplication::translate("toolBarTempo", "= %1").arg(m_shownTempo));
}
