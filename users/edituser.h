#pragma once

// The form on which a user's details are typed. The embedding window picks
// the form type, then loadLookups, setUser, and on confirmation validate and
// getUser; it saves the record itself.

#include <QFrame>
#include <QList>
#include <QPair>
#include <QSqlDatabase>

#include <functional>

#include "courses/schoolclass.h"
#include "theory/notename.h"
#include "users/user.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TComboBox;
class TLineEditUpper;
class TNotation;
class TUserClassEditor;

class TEditUser : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(TEditUserForm formType READ formType WRITE setFormType)
public:
    enum TEditUserForm { eufNewUser = 0, eufChangeOwnDetails = 1, eufMustChangePassword = 2, eufAdminEdit = 3,
                         eufSetupWizard = 4 };
    Q_ENUM(TEditUserForm)
    static constexpr TEditUserForm FORM_TYPE_DEFAULT = eufChangeOwnDetails;

    explicit TEditUser(QWidget *parent = nullptr);
    ~TEditUser() override;

    TEditUserForm formType() const { return m_formType; }
    void setFormType(TEditUserForm type);
    void loadLookups(const QSqlDatabase &db);
    void refreshLookups();
    void setUser(const TUser &user, bool mergeClasses);
    void getUser(TUser &user);
    // The class marks applied to one user: with several users shown, a
    // partly checked class stays as that user had it.
    void applyClasses(TUser &user);
    QString validate(bool focus);
    void setEditorAccess(int editorAccess, int userAccess, bool ownRecord, bool lastSystemAdministrator,
                         bool passwordsVisible);
    // Editing several users at once (administration form only): the fields
    // that differ per user are locked, mixed values show as partial.
    void setMultiEdit(bool several, bool mustChangeMixed, bool instrumentMixed, bool useInstrumentMixed);
    void setUpperCasePasswords(bool upper);
    // The instrument items of the reference data, (number, name) without the
    // "Not selected" row; none until the program installs them.
    using TInstrumentItems = std::function<QList<QPair<int, QString>>()>;
    static void setInstrumentItems(TInstrumentItems items);
    void focusName();
    void clearMargins();
    int voiceType() const;
    // The new password as it would be stored (trimmed, case rule applied).
    QString typedPassword() const { return preparedPassword(lePasswordText()); }
    bool accessLocked() const { return m_accessLocked; }
    // The vocal range shown (low and high end).
    TPitch lowNote() const { return m_low; }
    TPitch highNote() const { return m_high; }
    void setRangeNotes(const TPitch &low, const TPitch &high);

signals:
    void mustChangePasswordStateChanged(int value);
    void nameTextEdited(const QString &text);
    void useInstrumentForDrillsStateChanged(int value);
    void userClassChanged(const QList<int> &classes, int classNum);
    void userInstrumentChanged(int num);

private slots:
    void name_textEdited();
    void on_classes_detailsChanged();
    void on_comboVoice_currentIndexChanged(int index);
    void on_mustChangePassword_stateChanged(int value);
    void on_rbVoiceRangeDefault_clicked();
    void on_rbVoiceRangeCustom_clicked();
    void voice_changed();

public slots:
    void class_name_edited(int classNum, const QString &name);
    void refresh_class_combos(const TClassList &list);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
    void setDefaultRange(int voice);
    void showRange();
    void adjustClassTableHeight();
    void refillClassTable();
    QString preparedPassword(const QString &text) const;
    QString lePasswordText() const;
    bool launched() const;
    void upperCaseTyping(QLineEdit *edit, const QString &text);
    void fillInstruments(int selected);
    bool m_upperPasswords = true;
    bool m_hasPassword = false;
    bool m_ownRecord = true;

    TEditUserForm m_formType = eufChangeOwnDetails;
    bool m_loading = true;
    bool m_shown = false;
    bool m_ownWording = true;
    bool m_accessLocked = true;
    QString m_storedLoginName;
    int m_editedUserNum = 0;
    TUser m_editedUser;
    TClassList m_classList;
    TAccessLevelList m_accessList;
    QList<int> m_keptHiddenClasses;
    TPitch m_low;
    TPitch m_high;
    QSqlDatabase m_db;

    QGridLayout *m_grid = nullptr;
    QLabel *lblLoginName, *lblFirstName, *lblLastName, *lblPassword, *lblPassword2, *lblEmail, *lblExternalID,
        *lblComboAccess, *lblComboInstrument, *labelClasses, *lblApp, *labelOptions, *lblComboVoice, *lblGroupVoice,
        *labelVocalRange;
    TLineEditUpper *leLoginName, *leFirstName, *leLastName;
    QLineEdit *lePassword, *lePassword2, *leEmail, *leExternalID;
    TComboBox *comboAccess, *comboInstrument, *comboVoice;
    QCheckBox *useInstrumentForDrills, *cbAppSelvane, *cbAppVellomir, *cbShowCorrectFeedback, *mustChangePassword;
    TUserClassEditor *classes;
    QFrame *groupApp, *grpVoice, *grpVoiceRange;
    QRadioButton *rbSoprano, *rbAlto, *rbTenor, *rbBass, *rbVoiceRangeDefault, *rbVoiceRangeCustom;
    TNotation *voiceRange;
    // The notes the range score shows: the treble part's, then the bass part's.
    void readRangeFromScore();
};
