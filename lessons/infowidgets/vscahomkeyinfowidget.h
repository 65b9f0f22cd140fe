#pragma once

#include <QGroupBox>

class QLabel;
class QListWidgetItem;
class TListWidget;
class TNotation;

// A scale or mode with the scale it comes from and the degree it starts on,
// both written with that note marked.
class TVScaHomKeyInfoWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit TVScaHomKeyInfoWidget(QWidget *parent = nullptr);

    TListWidget *scaleList;
    QLabel *label_3, *sourceScale, *label_2, *sourceDegree;
    TNotation *notation;

private slots:
    void on_scaleList_currentRowChanged();
};

class TVChoScaRelInfoWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit TVChoScaRelInfoWidget(QWidget *parent = nullptr);

    // A scale name as the staff labels break it into lines.
    static QString brokenName(const QString &name);

    TListWidget *chordList;
    TNotation *scales1;
    TNotation *chord;

private slots:
    void on_chordList_currentItemChanged(QListWidgetItem *current);
};
