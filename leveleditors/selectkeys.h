/*
 * Declares an editor that joins a tonality chooser and a key signature selector around one shared
 * key list.
 */
#pragma once

#include <QWidget>

#include "theory/key.h"

class TSelectKeySigs;
class TSelectTonalities;

// The keys of a chord level: which tonalities are used and, for the
// current one, which key signatures.
class TSelectKeys : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool displayShowKeySig READ displayShowKeySig WRITE setDisplayShowKeySig)
    Q_PROPERTY(bool showKeySig READ showKeySig WRITE setShowKeySig)
public:
    explicit TSelectKeys(QWidget *parent = nullptr);

    bool displayShowKeySig() const;
    void setDisplayShowKeySig(bool display);
    bool showKeySig() const;
    void setShowKeySig(bool show);

    void setKeys(const TKeyList &keys);
    void getKeys(TKeyList &out);

    TSelectTonalities *tonalities() const { return m_tonalities; }
    TSelectKeySigs *keySigs() const { return m_keySigs; }

signals:
    void tonalityChanged(int tonality, bool enabled);

public slots:
    void on_tonalities_currentTonalityChanged();
    void on_tonalities_tonalityChecked();

private:
    void writeBack();

    // Keys of all tonalities; those of the current one may lag behind the boxes until writeBack
    // runs.
    TKeyList m_keys;
    // Tonality whose keys the boxes show; 0 means none, and writeBack then leaves m_keys alone.
    int m_current = 0;
    TSelectTonalities *m_tonalities;
    TSelectKeySigs *m_keySigs;
};
