#pragma once

#include "widgets/forms.h"

#include <functional>

class QLabel;
class QLineEdit;
class QDialogButtonBox;

// Asks for a password before a protected function runs: the school's
// administration password, or (drill-information mode) the password that
// guards a drill's internal information. Ok checks the typed text; a wrong
// one warns and keeps the dialog open.
class TfrmAdminPassword : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TfrmAdminPassword(bool drillInformation, QWidget *parent = nullptr);

    bool isDrillInformationMode() const { return m_drillInfo; }
    void retranslateUi() override;
    // Whether the text would be accepted in this dialog's mode.
    bool passwordAccepted(const QString &typed) const;

public slots:
    void on_buttonBox_accepted();

private:
    bool m_drillInfo;
    QLabel *m_caption = nullptr;
    QLabel *m_prompt = nullptr;
    QLineEdit *m_password = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};

// The drill-information password setting: the stored salted hash from the
// system-wide settings file, the hash of the shipped password by default;
// empty disables the prompt.
QString drillInformationPasswordHash();
// Tests set the setting; a null text goes back to the settings file.
void setDrillInformationPasswordHash(const QString &hash);
// Whether Ctrl+Shift+F12 may open the drill information at all.
bool drillInformationPasswordEnabled();
// Administration mode: how the typed text is checked against the school's
// administration password (the settings own it). Without a check every
// entry is refused.
void setAdministrationPasswordCheck(std::function<bool(const QString &typed)> check);
// Where the drill-information setting is read from (the program's settings
// plug in the system-wide settings file); without a source the shipped default.
void setDrillInformationPasswordSource(std::function<QString()> source);
// Shows the dialog modally in drill-information mode; true when accepted.
bool askAdminPassword(QWidget *parent);
