#include "widgets/instruments/playcontrols.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "widgets/forms.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "sound/sources/mediasource.h"
#include "widgets/buttonimages.h"

namespace {
TPlayControls::ScorePlayer &scorePlayer()
{
    static TPlayControls::ScorePlayer player;
    return player;
}
} // namespace

void TPlayControls::setScorePlayer(ScorePlayer player)
{
    scorePlayer() = std::move(player);
}

TPlayControls::TPlayControls(QWidget *parent) : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PlayControls"));
    resize(277, 23);
    setFrameShape(QFrame::NoFrame);
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(0, 0, 0, 0);
    auto makeButton = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setCheckable(false);
        b->setProperty("style", QStringLiteral("btnTool"));
        m_layout->addWidget(b);
        TButtonImages::instance()->applyToButton(b, b->objectName());
        return b;
    };
    m_btnPlay = makeButton("btnPlay");
    m_btnStop = makeButton("btnStop");
    m_btnSkipBack = makeButton("btnSkipBack");
    m_btnSkipForward = makeButton("btnSkipForward");
    QMetaObject::connectSlotsByName(this);

    m_idleToolTip = toolTip();
    m_btnStop->hide();
    m_btnSkipBack->hide();
    m_btnSkipForward->hide();
    setEnabled(false);

    TAudioSystem *audio = TAudioSystem::instance();
    connect(audio->midiPlay(), &TMidiPlay::MidiPlayStopped, this, &TPlayControls::playFinished);
    connect(audio, &TAudioSystem::wavePlayStopped, this, &TPlayControls::playFinished);
}

TMediaSource *TPlayControls::player() const { return m_player; }

void TPlayControls::clearSources()
{
    m_soundData.clear();
    m_content = nullptr;
    m_score = nullptr;
    m_player = nullptr;
}

void TPlayControls::setSoundData(const QByteArray &data)
{
    clearSources();
    m_soundData = data;
    setEnabled(!data.isEmpty());
}

void TPlayControls::setSource(ISoundContent *content)
{
    clearSources();
    m_content = content;
    setEnabled(content != nullptr);
}

void TPlayControls::setScore(TNotationScore *score)
{
    clearSources();
    m_score = score;
    setEnabled(score != nullptr);
}

void TPlayControls::setPlayer(TMediaSource *player)
{
    clearSources();
    m_player = player;
    setEnabled(player != nullptr);
    if (player)
        connect(player, &QObject::destroyed, this, [this]() {
            if (!m_content && !m_score && m_soundData.isEmpty())
                setEnabled(false);
        });
}

void TPlayControls::setPlayToolTip(const QString &text)
{
    m_idleToolTip = text;
    if (!m_playing)
        setToolTip(text);
}

void TPlayControls::setSkipBackVisible(bool visible) { m_btnSkipBack->setVisible(visible); }
void TPlayControls::setSkipForwardVisible(bool visible) { m_btnSkipForward->setVisible(visible); }

void TPlayControls::setPlaying(bool playing)
{
    m_playing = playing;
    m_btnPlay->setVisible(!playing);
    m_btnStop->setVisible(playing);
    setToolTip(playing ? tr("Stop playing") : m_idleToolTip);
}

void TPlayControls::on_btnPlay_clicked()
{
    const bool wasPlaying = m_playing;
    TAudioSystem *audio = TAudioSystem::instance();
    audio->stopAll();
    setPlaying(false);
    if (wasPlaying)
        return;
    emit playClicked();
    QString error;
    if (m_score) {
        // A score without notes stays idle without a message.
        if (scorePlayer() && scorePlayer()(m_score))
            setPlaying(true);
        return;
    } else if (m_content) {
        error = audio->playContent(m_content, this, 1.0f);
    } else if (!m_soundData.isEmpty()) {
        error = audio->playSoundData(m_soundData, nullptr, false, 1.0f);
    } else if (m_player) {
        error = audio->playSourceObject(m_player, false, 1.0f);
    } else {
        return;
    }
    if (error.isEmpty())
        setPlaying(true);
    else
        showErrorBox(this, tr("Could not start playback"), error);
}

void TPlayControls::on_btnStop_clicked()
{
    emit stopClicked();
    TAudioSystem::instance()->stopAll();
    setPlaying(false);
}

void TPlayControls::on_btnSkipBack_clicked()
{
    const bool wasPlaying = m_playing;
    TAudioSystem::instance()->stopAll();
    setPlaying(false);
    emit backClicked();
    if (wasPlaying)
        on_btnPlay_clicked();
}

void TPlayControls::on_btnSkipForward_clicked()
{
    TAudioSystem::instance()->stopAll();
    setPlaying(false);
    emit forwardClicked();
}

void TPlayControls::playFinished() { setPlaying(false); }

void TPlayControls::togglePlay()
{
    if (!m_playing) {
        on_btnPlay_clicked();
        return;
    }
    emit stopClicked();
    TAudioSystem::instance()->stopAll();
    setPlaying(false);
}

void TPlayControls::restart()
{
    TAudioSystem::instance()->stopAll();
    setPlaying(false);
    on_btnPlay_clicked();
}
