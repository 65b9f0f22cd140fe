#pragma once

// The answer result page every runner shows after an answer, and the dialog
// that carries it.

#include <QPointer>
#include <QSize>
#include <QWidget>

#include "app/base/forms.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class TDrill;
class TLabelWidget;

class TResultPageMobile : public QWidget
{
    Q_OBJECT
public:
    explicit TResultPageMobile(QWidget *parent = nullptr);
    ~TResultPageMobile() override;

    void reset(TDrill *drill);
    void prepare();
    void setContinueText(const QString &text);
    void setPlaySound(bool play) { m_playSound = play; }
    void setIgnoreSpaceKey(bool ignore) { m_ignoreSpaceKey = ignore; }
    bool ignoreSpaceKey() const { return m_ignoreSpaceKey; }

    void showTextPage(const QString &text, Qt::Alignment alignment);
    void showCustomWidget(QWidget *widget, const QString &caption);
    void removeCustomWidget();
    void setPlayButtonTexts(const QString &user, const QString &question, const QString &correct);
    void setPlayButtonsVisible(bool user, bool question, bool correct);
    void setReplayQuestionVisible(bool visible);
    void setReplaySingingVisible(bool visible);
    virtual void setMessageVisible(bool visible);

    QPushButton *defaultButton() const { return m_defaultButton; }
    QLabel *verdictLabel() const { return m_correctText; }
    TLabelWidget *verdictImage() const { return m_imageTickCross; }
    QSize preferredSize;
    int correctTextMinWidth = 400;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void active();
    void finished(int result);

public slots:
    void btnYes_clicked();
    void on_showMessageForCorrect_clicked(bool checked);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TDrill *m_drill = nullptr;
    QPushButton *m_defaultButton = nullptr;
    bool m_ignoreSpaceKey = false;
    bool m_playSound = true;
    TLabelWidget *m_imageTickCross = nullptr;
    QLabel *m_correctText = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_pageMessage = nullptr;
    QLabel *m_messageText = nullptr;
    QPushButton *m_btnPlayQuestion = nullptr;
    QPushButton *m_btnPlayCorrectAnswer = nullptr;
    QPushButton *m_btnPlayUserAnswer = nullptr;
    QPushButton *m_btnReplayQuestion = nullptr;
    QPushButton *m_btnReplayAnswer = nullptr;
    QPushButton *m_btnReplaySinging = nullptr;
    QWidget *m_bottomWidget = nullptr;
    QCheckBox *m_showMessageForCorrect = nullptr;
    QPointer<QWidget> m_customWidget;
};

// The shared page; it adds nothing to its base.
class TResultForm : public TResultPageMobile
{
    Q_OBJECT
public:
    using TResultPageMobile::TResultPageMobile;
};

// The shared page, made on first use with parent and reset for the drill.
TResultForm *resultFormFor(TDrill *drill, QWidget *parent);

class TResultDesktopForm : public TKorvunForm
{
    Q_OBJECT
public:
    TResultDesktopForm(TResultPageMobile *page, bool closable, QWidget *parent);
    void retranslateUi() override {}

    // True when the student continued, false when the dialog was closed.
    static bool showPage(const QString &title, TResultPageMobile *page, bool closable, QWidget *parent);

private:
    TResultPageMobile *m_page;
};
