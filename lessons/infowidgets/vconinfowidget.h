#pragma once

#include <QGroupBox>
#include <QVector>

class QLabel;
class QListWidgetItem;
class QTextEdit;
class TGuitarTab;
class TListWidget;

// A music concept chosen from a list, with its meaning.
class TVConInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString conceptNumbers READ conceptNumbers WRITE setConceptNumbers)
public:
    explicit TVConInfoWidget(int terminology, QWidget *parent = nullptr);

    QString conceptNumbers() const;
    void setConceptNumbers(const QString &text);

    TListWidget *conceptList;
    QLabel *label;
    QTextEdit *meaningText;

private slots:
    void on_conceptList_currentItemChanged(QListWidgetItem *current);

private:
    void fillList();

    int m_terminology = 0;
    QVector<int> m_numbers;
};

// A guitar chord chosen from a list, with its diagram.
class TVGuiSymInfoWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit TVGuiSymInfoWidget(QWidget *parent = nullptr);

    // Six fret texts (high E first: a fret number, "0" open, "x" not played)
    // as the diagram's string codes; a shape above the fourth fret moves up to
    // fret 1 and *firstFret tells the fret it starts on. Texts already in the
    // diagram's codes pass unchanged.
    static QStringList diagramCodes(const QStringList &frets, int *firstFret = nullptr);

    TListWidget *symbolList;
    QLabel *label;
    TGuitarTab *symbol;

private slots:
    void on_symbolList_currentItemChanged(QListWidgetItem *current);
};
