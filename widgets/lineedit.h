#pragma once

#include <QLineEdit>

class QTimer;

// Line edit that can force upper case, select all on focus and report edits
// after a pause.
class TLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool forceUppercase READ forceUppercase WRITE setForceUppercase)
    Q_PROPERTY(bool delayedEditedSignal READ delayedEditedSignal WRITE setDelayedEditedSignal)
    Q_PROPERTY(bool selectAllOnFocus READ selectAllOnFocus WRITE setSelectAllOnFocus)
public:
    explicit TLineEdit(QWidget *parent = nullptr);
    ~TLineEdit() override;

    bool forceUppercase() const { return m_forceUppercase; }
    void setForceUppercase(bool value);
    bool delayedEditedSignal() const { return m_delayed; }
    void setDelayedEditedSignal(bool value) { m_delayed = value; }
    bool selectAllOnFocus() const { return m_selectAll; }
    void setSelectAllOnFocus(bool value) { m_selectAll = value; }
    void applyUppercase();

signals:
    void textEditedDelayed();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void textEditedSlot();

private:
    bool m_forceUppercase = false;
    bool m_delayed = false;
    bool m_selectAll = false;
    // Focus came with a mouse press, which would place the cursor over the selection.
    bool m_selectAfterPress = false;
    const int m_delay = 500;
    QTimer *m_timer = nullptr;
};

// Line edit that always turns typed text into upper case.
class TLineEditUpper : public QLineEdit
{
    Q_OBJECT
public:
    explicit TLineEditUpper(QWidget *parent = nullptr);
    ~TLineEditUpper() override;

private slots:
    void on_textEdited(const QString &text);

private:
    bool m_upper = true;
};
