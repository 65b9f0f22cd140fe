#pragma once

// The language and music terminology pages: the program language (switched
// at once), rhythm names and H naming, cadence names and chord-progression
// labels. Each writes its choice into the program settings object and sets
// its modified flag; the host saves the row.

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class TComboBox;

class TSettingsLanguage : public QWidget
{
    Q_OBJECT
public:
    // The translation system lives above this library; the program installs it.
    struct TLanguageSystem
    {
        std::function<void(QComboBox *combo)> fillCombo;
        std::function<bool(const QString &code)> load;
    };
    static void setLanguageSystem(const TLanguageSystem &system);

    explicit TSettingsLanguage(QWidget *parent = nullptr);

    void fillLanguages();
    void setLanguage(const QString &code);
    QString currentLanguageCode() const;
    void retranslate();

signals:
    void setGermanNotation(bool value);

private slots:
    void on_comboLanguage_currentIndexChanged(int index);

private:
    bool updating = false;
    bool germanSelected = false;
    TComboBox *comboLanguage = nullptr;
};

class TSettingsNoteNames : public QWidget
{
    Q_OBJECT
public:
    explicit TSettingsNoteNames(QWidget *parent = nullptr);

    void setRhythmNames(int value);
    void retranslate();

public slots:
    void setGermanNotation(bool value);

private slots:
    void on_rhythm_us_clicked();
    void on_rhythm_uk_clicked();
    void on_germanNotation_toggled();

private:
    void store();
    void applyGermanRule();

    QGroupBox *groupBoxOuter = nullptr;
    QRadioButton *rhythm_us = nullptr;
    QRadioButton *rhythm_uk = nullptr;
    QFrame *line = nullptr;
    QCheckBox *germanNotation = nullptr;
};

class TSettingsCadence : public QWidget
{
    Q_OBJECT
public:
    explicit TSettingsCadence(QWidget *parent = nullptr);

    void setCadenceTerms(int value);
    void retranslate();

private slots:
    void store();

private:
    QGroupBox *groupBoxOuter = nullptr;
    QRadioButton *cadence_uk = nullptr;
    QRadioButton *cadence_us_perf_auth = nullptr;
    QRadioButton *cadence_us_auth = nullptr;
};

class TSettingsHarmony : public QWidget
{
    Q_OBJECT
public:
    explicit TSettingsHarmony(QWidget *parent = nullptr);

    void setChordLabels(bool letters);
    void retranslate();

private slots:
    void store();

private:
    QGroupBox *groupBoxOuter = nullptr;
    QRadioButton *chopro_figured = nullptr;
    QRadioButton *chopro_letters = nullptr;
};
