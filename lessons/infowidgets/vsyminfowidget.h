#pragma once

#include <QGroupBox>
#include <QPixmap>

class QFrame;
class QLabel;
class QListWidgetItem;
class QRadioButton;
class QTextEdit;
class TComboBox;
class TListWidget;
class TSymbol;

// A music symbol chosen from a list, with its picture and meaning; a
// category filter or the lesson's numbers narrow the list.
class TVSymInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString symbolNumbers READ symbolNumbers WRITE setSymbolNumbers)
public:
    explicit TVSymInfoWidget(int terminology, QWidget *parent = nullptr);

    QString symbolNumbers() const;
    void setSymbolNumbers(const QString &text);
    // The symbol's picture for a screen of that device pixel ratio.
    static QPixmap symbolPicture(const TSymbol &symbol, qreal ratio);

    TListWidget *symbolList;
    QLabel *symbolImage, *meaningText;
    QWidget *filterOptions;
    QRadioButton *showAll, *showFiltered;
    TComboBox *symbolFilter;

private slots:
    void on_showAll_clicked();
    void on_showFiltered_clicked();
    void on_symbolList_currentItemChanged(QListWidgetItem *current);
    void on_symbolFilter_currentIndexChanged(int index);

private:
    void fillList(int category);

    int m_terminology = 0;
    QList<int> m_numbers;
    bool m_building = true;
};

// A music term chosen from a list, with its meaning.
class TVTerInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString termNumbers READ termNumbers WRITE setTermNumbers)
public:
    explicit TVTerInfoWidget(QWidget *parent = nullptr);

    QString termNumbers() const;
    void setTermNumbers(const QString &text);

    TListWidget *termList;
    QLabel *label;
    QTextEdit *meaningText;
    QWidget *filterOptions;
    QRadioButton *showAll, *showFiltered;
    TComboBox *termFilter;

private slots:
    void on_showAll_clicked();
    void on_showFiltered_clicked();
    void on_termList_currentItemChanged(QListWidgetItem *current);
    void on_termFilter_currentIndexChanged(int index);

private:
    void fillList(int category);

    QList<int> m_numbers;
    bool m_building = true;
};
