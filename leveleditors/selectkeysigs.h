#pragma once

#include <QGroupBox>

#include "theory/key.h"

class QAbstractButton;
class QCheckBox;
class QFrame;
class QStackedWidget;
class TLevelKeySet;

// The key signatures a level may use: none, one to seven flats, one to seven
// sharps, and whether the key signature is shown. In single-select mode
// exactly one key signature is chosen.
class TSelectKeySigs : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool displayShowKeySig READ displayShowKeySig WRITE setDisplayShowKeySig)
    Q_PROPERTY(bool selectSingle READ selectSingle WRITE setSelectSingle)
    Q_PROPERTY(bool showKeySig READ showKeySig WRITE setShowKeySig)
public:
    explicit TSelectKeySigs(QWidget *parent = nullptr);

    bool displayShowKeySig() const;
    void setDisplayShowKeySig(bool display);
    bool selectSingle() const;
    void setSelectSingle(bool single);
    bool showKeySig() const;
    void setShowKeySig(bool show);

    void getKeySigs(TLevelKeySet &keySigs) const;
    void setKeySigs(const TLevelKeySet &keySigs);
    // Replaces the keys of one tonality by the checked buttons (none when
    // the selector is disabled).
    void collectKeys(TKeyList &keys, int tonality) const;
    void showKeys(const TKeyList &keys, const QList<int> &tonalities);
    void clearKeys();

    // The bound button of n sharps (or flats); 0 is "No sharps or flats".
    QAbstractButton *keyButton(int accidentals, bool sharps) const;
    void retranslateUi();

signals:
    void keySigSelected();
    void showKeySigChanged();

private:
    void bind(int page);
    void adjustToContents();

    QStackedWidget *m_stack;
    QFrame *m_line;
    QCheckBox *m_show;
    // per page: [0] nothing, then flats 1..7 and sharps 1..7
    QAbstractButton *m_nothing[2] = {};
    QAbstractButton *m_pageFlats[2][8] = {};
    QAbstractButton *m_pageSharps[2][8] = {};
    QAbstractButton *m_flats[8] = {};
    QAbstractButton *m_sharps[8] = {};
};
