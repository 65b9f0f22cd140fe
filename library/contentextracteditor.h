#pragma once
// The dialog in which a teacher sets the range of a library extract (bars and
// beats for notation, milliseconds otherwise, over a waveform for audio) and
// edits its name, description, tags and musical properties. It changes the
// records in memory only; the page saves them after the dialog closed.

#include <QBuffer>
#include <QList>
#include <QPointer>

#include "notation/score.h"
#include "widgets/forms.h"
#include "widgets/spanslider.h"

class QMouseEvent;
class TContentExtract;
class TContentFile;
class TPcmSource;
class TTaskResult;
class TWaveEnvelope;

namespace Ui {
class ContentExtractEditor;
}

class TContentExtractEditor : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TContentExtractEditor(QWidget *parent = nullptr);
    ~TContentExtractEditor() override;

    // False when the media or score could not be loaded: the dialog must not be shown.
    bool setExtract(TContentFile *file, TContentExtract *extract);

    // "%1:%2.%3": minutes, two-digit seconds, three-digit milliseconds.
    static QString msecText(int ms);
    // A typed millisecond text; -1 when it does not read.
    static int readMsecText(const QString &text);

    const QList<TNotationBeat> &beats() const { return m_beats; }
    int maximumChartWidth() const { return m_maxChartWidth; }
    int scaleFactor() const { return m_scale.factor(); }
    float zoom() const { return m_zoom; }
    QString errorText() const { return m_error; }
    Ui::ContentExtractEditor *form() const { return ui; }

    void retranslateUi() override;

private slots:
    void on_btnZoomIn_clicked();
    void on_btnZoomOut_clicked();
    void on_btnRangeStart_clicked();
    void on_btnRangeEnd_clicked();
    void on_btnHelp_clicked();
    void on_spanSlider_lowerValueChanged(int value);
    void on_spanSlider_upperValueChanged(int value);
    void on_startTime_textEdited(const QString &text);
    void on_endTime_textEdited(const QString &text);
    void midiPlayProgress(int ticks);
    void wavePlayProgress(uint msecsElapsed, int progressType);
    void signalChartClicked(int msecPos, QMouseEvent *event);
    void on_signalChart_startPosChanged(int newpos);
    void on_signalChart_endPosChanged(int newpos);
    void on_playControls_playClicked();
    void on_playControls_stopClicked();
    void on_playControlsRange_playClicked();
    void on_signalChart_spaceBarEvent();
    void on_playControls_backClicked();
    void on_playControls_forwardClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyTypeTexts();
    bool isNotation() const;
    bool isAudio() const;
    QString loadNotation();
    bool obtainSource(TTaskResult &result);
    bool obtainEnvelope(TWaveEnvelope &envelope, TTaskResult &result);
    QWidget *taskParent();

    QString beatText(int index) const;
    QString positionText(int position) const;
    int indexOfBeat(int bar, int beat) const;
    int beatIndexAtTicks(int ticks) const;
    int readBeatText(const QString &text) const;
    QString notationDuration(int lower, int upper) const;
    void updateRangeDuration();

    void setStart(int position);
    void setEnd(int position);
    void storeStart();
    void storeEnd();
    void storeEdits();

    void setZoom(float zoom);
    void centreView(int chartWidth);
    void followPlayback(int ms);
    void setCursor(int ms);
    void setErrorProperty(QWidget *edit, bool error);

    QList<TNotationBeat> m_beats;
    int m_currentBeat = -1;
    int m_totalLength = 0;
    TContentExtract *m_extract = nullptr;
    TContentFile *m_file = nullptr;
    TNotationScore m_score;
    // The extract's range alone, made afresh for each play of the range.
    TNotationScore m_rangeScore;
    QByteArray m_notationBytes;
    bool m_updating = false;
    int m_playPosition = -1;
    int m_cursor = 0;
    QBuffer m_media;
    QPointer<TPcmSource> m_source;
    float m_zoom = 1.0f;
    int m_maxChartWidth = 32767;
    TSpanSliderScale m_scale;
    bool m_slidingScroll = false;
    int m_lastProgress = 0;
    int m_progressInterval = 30;
    QString m_error;
    bool m_editable = false;
    // Set once the user moved the start or the end: only these are stored on close.
    bool m_startMoved = false;
    bool m_endMoved = false;
    Ui::ContentExtractEditor *ui;
};
