#pragma once
// The strip of tool buttons beside a part's staff (or a chord-symbol row):
// play, show, edit (or assess, highlight) and rhythm only. A hidden part
// cannot be edited and rhythm only needs the part played; every change is
// reported with the index of the strip's part.

#include <QFrame>

class QHBoxLayout;
class QToolButton;

class TPartLabelButtons : public QFrame
{
    Q_OBJECT
public:
    explicit TPartLabelButtons(QWidget *parent = nullptr);

    void setButtonsShown(bool playShown, bool viewShown, bool editShown, bool percussionShown, bool interactive);
    void setPlayChecked(bool on);
    void setViewChecked(bool on);
    void setEditChecked(bool on);
    void setPercussionChecked(bool on);
    void showAsAssess();
    void showAsHighlight();
    void retranslateUi();

    bool isInteractive() const { return m_interactive; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    QToolButton *btnPartPlay = nullptr;
    QToolButton *btnPartView = nullptr;
    QToolButton *btnPartEdit = nullptr;
    QToolButton *btnPartPercussion = nullptr;

signals:
    void editToggled(int partIndex, bool checked);
    void percussionToggled(int partIndex, bool checked);
    void playToggled(int partIndex, bool checked);
    void viewToggled(int partIndex, bool checked);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnPartEdit_toggled();
    void on_btnPartPercussion_toggled();
    void on_btnPartPlay_toggled();
    void on_btnPartView_toggled();

private:
    bool reports(QToolButton *button) const;
    void setChecked(QToolButton *button, bool on, void (TPartLabelButtons::*handler)());

    bool m_interactive = true;
    int m_index = -1;
    bool m_buttonHidden[4] = {false, false, false, false};
    const char *m_editTip = QT_TRANSLATE_NOOP("TPartLabelButtons", "Edit");
};
