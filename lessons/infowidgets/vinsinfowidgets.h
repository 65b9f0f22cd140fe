#pragma once

#include <QByteArray>
#include <QFrame>
#include <QGroupBox>

class QLabel;
class QLineEdit;
class TInstrument;
class TLabelWidget;
class TListWidget;
class TNotation;

// An instrument chosen from a list, with its nine knowledge answers.
class TVInsKnoInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString insNumbers READ insNumbers WRITE setInsNumbers)
public:
    explicit TVInsKnoInfoWidget(QWidget *parent = nullptr);

    QString insNumbers() const;
    void setInsNumbers(const QString &text);

    TListWidget *instrumentList;
    QLineEdit *answers[9];

private slots:
    void on_instrumentList_currentItemChanged();

private:
    void fillList();
    QList<int> m_numbers;
};

// An instrument and one of its keys: its lesson note sounding and written,
// or its general and professional ranges.
class TVInsKeyInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString insNumbers READ insNumbers WRITE setInsNumbers)
    Q_PROPERTY(bool showRange READ showRange WRITE setShowRange)
public:
    explicit TVInsKeyInfoWidget(QWidget *parent = nullptr);

    QString insNumbers() const;
    void setInsNumbers(const QString &text);
    bool showRange() const { return m_showRange; }
    void setShowRange(bool on);

    TListWidget *instrumentList;
    QLabel *label;
    TListWidget *keyList;
    QLabel *lblSoundsGeneral, *lblWrittenPro;
    TNotation *notationSoundsGeneral, *notationWrittenPro;

private slots:
    void on_instrumentList_currentItemChanged();
    void on_keyList_currentItemChanged();

private:
    void fillList();
    bool m_showRange = false;
    QList<int> m_numbers;
};

// An instrument with recorded samples: its picture, a click plays a sample.
class TVInsRecInfoWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString insNumbers READ insNumbers WRITE setInsNumbers)
public:
    explicit TVInsRecInfoWidget(QWidget *parent = nullptr);

    QString insNumbers() const;
    void setInsNumbers(const QString &text);
    // The folder of the lesson pictures of the current language.
    static QString lessonRoot();

    TListWidget *instrumentList;
    QFrame *frame;
    TLabelWidget *image;

private slots:
    void on_btnPlay_clicked();
    void on_instrumentList_currentItemChanged();

private:
    void fillList();
    QList<int> m_numbers;
    QByteArray m_sample;
};
