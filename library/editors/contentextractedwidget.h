#pragma once

// The panel a question editor shows for one way a library question uses
// media: the chosen extract's summary, the picker, the parts selection, a
// picture preview, the play controls and, for played notation, the piano
// switch. Usage 25 (a notation written into the question) opens the
// notation editor instead of the picker.

#include <QFrame>
#include <QPointer>

#include "admin/notation/notationeditor.h"

#include <functional>
#include <memory>

class TAppSession;
class TContentExtract;
class TContentQuestion;
class TNotation;
class TQuestionExtract;

namespace Ui {
class ContentExtractedWidget;
}

class TContentExtractedWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool showPlayPianoInstead READ showPlayPianoInstead WRITE setShowPlayPianoInstead)
public:
    // The parts dialog of a notation extract, installed by the library
    // administration; it writes the question extract's options and answers
    // whether it ran.
    using PartsDialog = std::function<bool(QWidget *parent, TAppSession *session, TContentQuestion *question,
                                           TQuestionExtract *questionExtract, TContentExtract *extract)>;
    static void setPartsDialog(PartsDialog dialog);

    explicit TContentExtractedWidget(QWidget *parent = nullptr);
    ~TContentExtractedWidget() override;

    void setQuestion(TAppSession *session, TContentQuestion *question, int usage, int choice);
    QString selectedExtractName() const;
    bool showPlayPianoInstead() const;
    void setShowPlayPianoInstead(bool on);

    int usage() const { return m_usage; }
    int contentType() const { return m_contentType; }
    TContentExtract *selectedExtract() const { return m_selectedExtract; }
    TQuestionExtract *questionExtract() const { return m_questionExtract; }
    TNotation *notation() const { return m_notation.get(); }
    TNotationEditorUser *notationEditor() const { return m_notationEditor; }
    QString summaryText() const;
    // The text the picker of usage 26 starts its search with.
    QString requirementText() const;

    bool allowSelect = true;

signals:
    void extractSelected();

public slots:
    void on_btnPreview_clicked();
    void on_btnSelect_clicked();
    void on_btnSelectParts_clicked();
    void on_playPianoInstead_toggled(bool checked);
    void notationEditor_accepted();
    void typeGroupClicked(int type);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    TAppSession *m_session = nullptr;
    TContentQuestion *m_question = nullptr;
    int m_choice = 0;
    int m_usage = 21;
    int m_contentType = 0;
    TContentExtract *m_selectedExtract = nullptr;
    TQuestionExtract *m_questionExtract = nullptr;
    QPointer<TNotationEditorUser> m_notationEditor;
    std::unique_ptr<TNotation> m_notation;
    Ui::ContentExtractedWidget *ui;
};
