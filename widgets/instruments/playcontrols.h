#pragma once

#include <QByteArray>
#include <QFrame>
#include <QPointer>

#include <functional>

class QHBoxLayout;
class QPushButton;
class ISoundContent;
class TMediaSource;
class TNotationScore;

// Play, Stop, skip back and skip forward for one sound item: raw sound
// bytes, a library content item, a notation score or a media source.
class TPlayControls : public QFrame
{
    Q_OBJECT
public:
    explicit TPlayControls(QWidget *parent = nullptr);

    // Plays a score on the facade's MIDI player; true when it had notes and
    // started. The notation layer installs it; without one a score plays nothing.
    using ScorePlayer = std::function<bool(TNotationScore *)>;
    static void setScorePlayer(ScorePlayer player);

    void setSoundData(const QByteArray &data);
    void setSource(ISoundContent *content);
    void setScore(TNotationScore *score);
    void setPlayer(TMediaSource *player);
    void setPlayToolTip(const QString &text);
    void setSkipBackVisible(bool visible);
    void setSkipForwardVisible(bool visible);
    void togglePlay();
    void restart();

    bool isPlaying() const { return m_playing; }
    const QByteArray &soundData() const { return m_soundData; }
    ISoundContent *source() const { return m_content; }
    TNotationScore *score() const { return m_score; }
    TMediaSource *player() const;

signals:
    void playClicked();
    void stopClicked();
    void backClicked();
    void forwardClicked();

public slots:
    void on_btnPlay_clicked();
    void on_btnStop_clicked();
    void on_btnSkipBack_clicked();
    void on_btnSkipForward_clicked();
    void playFinished();

private:
    void setPlaying(bool playing);
    void clearSources();

    QByteArray m_soundData;
    ISoundContent *m_content = nullptr;
    TNotationScore *m_score = nullptr;
    QPointer<TMediaSource> m_player;
    QString m_idleToolTip;
    bool m_playing = false;
    QHBoxLayout *m_layout = nullptr;
    QPushButton *m_btnPlay = nullptr;
    QPushButton *m_btnStop = nullptr;
    QPushButton *m_btnSkipBack = nullptr;
    QPushButton *m_btnSkipForward = nullptr;
};
