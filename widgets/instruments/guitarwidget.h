#pragma once

#include <QPixmap>
#include <QVector>

#include "theory/notename.h"
#include "widgets/instruments/toolwindow.h"

class TGuitarKey
{
public:
    bool held = false;
    int stringRow = -1;
    int fret = -1;
    TNoteName noteName = TNoteNameClass::nnNone;
    int octave = 0;
    QString name;

    bool hasPlace() const { return stringRow >= 0 && stringRow <= 5 && fret >= 0 && fret <= 20; }
    bool samePlace(const TGuitarKey &o) const { return stringRow == o.stringRow && fret == o.fret; }
    static TGuitarKey fromNote(const TPitch &pitch);
};

class TGuitarWidget : public TToolWindow
{
    Q_OBJECT
    Q_PROPERTY(bool treatAsSharp READ treatAsSharp WRITE setTreatAsSharp)
public:
    TGuitarWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    static const int openStrings[6];
    static const int fretTable[21];

    void markNote(const TPitch &pitch, bool held);
    void unmarkNote(const TPitch &pitch);
    void setNotes(const QList<TPitch> &pitches, bool firstHeld);
    void markedNotes(QList<TPitch> &pitches) const;
    void setSticky(bool value) { m_sticky = value; }
    bool sticky() const { return m_sticky; }
    bool treatAsSharp() const { return m_treatAsSharp; }
    const QList<TGuitarKey> &marks() const { return m_marked; }
    const QVector<int> &fretEdges() const { return m_fretEdges; }
    TGuitarKey keyAt(int x, int y) const;
    QPoint placeCentre(int row, int fret) const;

public slots:
    virtual void clearNotes();
    virtual void setKeyNames(const TPitchClassMap &names);
    virtual void setTreatAsSharp(bool value);

signals:
    void guitarEvent(TNoteName noteName, int octave, bool noteOn);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawButton(QPainter &p, const TGuitarKey &key, const QPixmap &button);
    int indexOfPlace(const TGuitarKey &key) const;

    TPitchClassMap m_keyNames;
    bool m_sticky = false;
    bool m_treatAsSharp = false;
    QVector<int> m_fretEdges;
    double m_stringSpacing = 59;
    int m_topMargin = 30;
    QPixmap m_fretboard;
    QSize m_fretboardSize{-1, -1};
    QPixmap m_blueButton, m_blackButton;
    QSize m_buttonSize{-1, -1};
    bool m_firstHeld = true;
    QList<TGuitarKey> m_marked;
    TGuitarKey m_pressed;
};

class TGuitarWidgetDesktop : public TGuitarWidget
{
    Q_OBJECT
public:
    TGuitarWidgetDesktop(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    void layoutFor(const QSize &screen, qreal ratio);
    void setKeyNames(const TPitchClassMap &names) override;
    void setTreatAsSharp(bool value) override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void hoverAt(const QPoint &pos);
    QPixmap m_srcFretboard, m_srcBlue, m_srcBlack;
    TGuitarKey m_hover;
    QSize m_screenSize{-1, -1};
    qreal m_ratio = 0;
};

// Chord diagram drawn from six string codes ("O", "U", "P<fret>", "B<fret><string>").
class TGuitarTab : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString string1EHigh READ string1 WRITE setString1)
    Q_PROPERTY(QString string2B READ string2 WRITE setString2)
    Q_PROPERTY(QString string3G READ string3 WRITE setString3)
    Q_PROPERTY(QString string4D READ string4 WRITE setString4)
    Q_PROPERTY(QString string5A READ string5 WRITE setString5)
    Q_PROPERTY(QString string6ELow READ string6 WRITE setString6)
public:
    explicit TGuitarTab(QWidget *parent = nullptr);
    void clear();
    void setStrings(const QStringList &texts);
    void paintTab(QPainter &p) const;
    QString string1() const { return m_texts[0]; }
    QString string2() const { return m_texts[1]; }
    QString string3() const { return m_texts[2]; }
    QString string4() const { return m_texts[3]; }
    QString string5() const { return m_texts[4]; }
    QString string6() const { return m_texts[5]; }
    void setString1(const QString &t) { m_texts[0] = t; update(); }
    void setString2(const QString &t) { m_texts[1] = t; update(); }
    void setString3(const QString &t) { m_texts[2] = t; update(); }
    void setString4(const QString &t) { m_texts[3] = t; update(); }
    void setString5(const QString &t) { m_texts[4] = t; update(); }
    void setString6(const QString &t) { m_texts[5] = t; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_texts[6];
};
