#pragma once

// Two small school-wide settings pages: the pictures of answer feedback and
// the paper, endless pages and login-name printing of reports. Both write
// into the program settings object and set its modified flag.

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TCheckBoxWrap;

class TSettingsPictures : public QWidget
{
    Q_OBJECT
public:
    explicit TSettingsPictures(QWidget *parent = nullptr);

    void loadSettings();
    void retranslateUi();

private slots:
    void on_pictureTickCross_clicked();
    void on_pictureAll_clicked();

private:
    void choose(int value);

    bool updating = false;
    QGroupBox *groupBoxOuter = nullptr;
    QRadioButton *pictureTickCross = nullptr;
    QRadioButton *pictureAll = nullptr;
};

class TSettingsPaperSize : public QWidget
{
    Q_OBJECT
public:
    explicit TSettingsPaperSize(QWidget *parent = nullptr);

    void setPaper(const QString &name);
    void setEndlessPage(bool on);
    void setOnlyLoginName(bool on);
    bool onlyLoginName() const;
    QString selectedPaperName() const;
    void retranslateUi();

public slots:
    void scrapeSettings();

protected:
    // The reports page does not re-apply the page's texts: it follows the language itself.
    void changeEvent(QEvent *event) override;

private:
    bool updating = false;
    QGroupBox *groupBoxOuter = nullptr;
    QRadioButton *paper_letter = nullptr;
    QRadioButton *paper_a4 = nullptr;
    QCheckBox *endlessPage = nullptr;
    QGroupBox *groupBox = nullptr;
    TCheckBoxWrap *onlyLoginNameBox = nullptr;
};
