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

    TListWidget *symbolList;
    QLabel *label;
    TGuitarTab *symbol;

private slots:
    void on_symbolList_currentItemChanged(QListWidgetItem *current);
};
