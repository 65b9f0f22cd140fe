#pragma once

#include <QList>
#include <QWidget>

#include "theory/key.h"
#include "theory/scadeg.h"

class QLabel;
class QShortcut;
class QToolButton;
class TButtonGroup;

// One note relative to a key: seven letter buttons C to B and flat, natural
// and sharp under a title, read and shown as a scale degree of any key.
class TSelectScaleDegree : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int degree READ degree WRITE setDegree)
    Q_PROPERTY(int accidental READ accidental WRITE setAccidental)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(bool useLetterKeys READ useLetterKeys WRITE setUseLetterKeys)
public:
    explicit TSelectScaleDegree(QWidget *parent = nullptr);
    ~TSelectScaleDegree() override;

    // The checked letter 1 (C) to 7 (B), 0 when none.
    int degree() const;
    void setDegree(int degree);
    // -1 flat, 0 natural, 1 sharp; 0 when none is checked.
    int accidental() const;
    void setAccidental(int accidental);
    QString title() const;
    void setTitle(const QString &text);
    bool useLetterKeys() const { return m_useLetterKeys; }
    void setUseLetterKeys(bool on);

    TScaDeg scaDeg(const TKey &key) const;
    void setScaDeg(const TKey &key, const TScaDeg &degree);
    void reset();

    QToolButton *letterButton(int degree) const;
    QToolButton *accidentalButton(int accidental) const;
    QList<QShortcut *> shortcuts() const { return m_shortcuts; }

signals:
    void scaDegChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void degreePressed(int id);
    void degreeReleased(int id);
    void degreeClicked(int id);
    void accidentalClicked(int id);
    void shortcutActivated();

private:
    void drawAccidentalIcons();

    int m_pressedDegree = -1;
    TButtonGroup *m_degrees;
    TButtonGroup *m_accidentals;
    TKey m_key;
    bool m_useLetterKeys = false;
    QList<QShortcut *> m_shortcuts;
    QLabel *m_title;
};
