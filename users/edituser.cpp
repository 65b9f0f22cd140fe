/*
 * Edits a user record in several settings, from creating a user to administration. The widgets are
 * built once, and setFormType shows and enables those a setting needs; later methods read these
 * states to decide what to load, check and store. The working order is setFormType, loadLookups,
 * setUser, then validate before getUser, because each step relies on the state left by the earlier
 * ones. Changes made by the code itself run under m_loading, which keeps the handlers from
 * reporting them as the user's edits.
 */
#include "users/edituser.h"

#include "database/sqlquery.h"
#include "notation/editor/notation.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "theory/playnote.h"
#include "settings/programsettings.h"
#include "theory/interval.h"
#include "users/passwordrules.h"
#include "users/userclasseditor.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {
// The parent owns the new widget.
template <typename W>
W *named(QWidget *parent, const char *name)
{
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Raises a loading flag for the life of a scope and then puts back its former value rather than
// false, so a guard inside another one does not end the outer one's protection early.
struct TLoading
{
    bool &flag;
    bool was;
    explicit TLoading(bool &f) : flag(f), was(f) { flag = true; }
    ~TLoading() { flag = was; }
};
} // namespace

TEditUser::TEditUser(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("formEditUser"));
    resize(472, 931);
    m_grid = new QGridLayout(this);
    int row = 0;
    // Adds one form row and moves the shared counter on. A field without a label still takes a row
    // of its own, with the first column left empty.
    auto addRow = [&](QLabel *label, QWidget *field) {
        if (label)
            m_grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
        m_grid->addWidget(field, row, 1);
        ++row;
    };
    lblLoginName = named<QLabel>(this, "lblLoginName");
    leLoginName = named<TLineEditUpper>(this, "leLoginName");
    leLoginName->setMinimumWidth(240);
    addRow(lblLoginName, leLoginName);
    lblFirstName = named<QLabel>(this, "lblFirstName");
    leFirstName = named<TLineEditUpper>(this, "leFirstName");
    addRow(lblFirstName, leFirstName);
    lblLastName = named<QLabel>(this, "lblLastName");
    leLastName = named<TLineEditUpper>(this, "leLastName");
    addRow(lblLastName, leLastName);
    lblPassword = named<QLabel>(this, "lblPassword");
    lePassword = named<QLineEdit>(this, "lePassword");
    lePassword->setEchoMode(QLineEdit::Password);
    addRow(lblPassword, lePassword);
    lblPassword2 = named<QLabel>(this, "lblPassword2");
    lePassword2 = named<QLineEdit>(this, "lePassword2");
    lePassword2->setEchoMode(QLineEdit::Password);
    addRow(lblPassword2, lePassword2);
    lblEmail = named<QLabel>(this, "lblEmail");
    leEmail = named<QLineEdit>(this, "leEmail");
    addRow(lblEmail, leEmail);
    lblExternalID = named<QLabel>(this, "lblExternalID");
    leExternalID = named<QLineEdit>(this, "leExternalID");
    addRow(lblExternalID, leExternalID);
    lblComboAccess = named<QLabel>(this, "lblComboAccess");
    comboAccess = named<TComboBox>(this, "comboAccess");
    addRow(lblComboAccess, comboAccess);
    lblComboInstrument = named<QLabel>(this, "lblComboInstrument");
    comboInstrument = named<TComboBox>(this, "comboInstrument");
    addRow(lblComboInstrument, comboInstrument);
    useInstrumentForDrills = named<QCheckBox>(this, "useInstrumentForDrills");
    addRow(nullptr, useInstrumentForDrills);
    labelClasses = named<QLabel>(this, "labelClasses");
    classes = named<TUserClassEditor>(this, "classes");
    addRow(labelClasses, classes);
    lblApp = named<QLabel>(this, "lblApp");
    groupApp = named<QFrame>(this, "groupApp");
    auto *appLayout = new QHBoxLayout(groupApp);
    appLayout->setContentsMargins(0, 0, 0, 0);
    // Children of groupApp, so hiding that frame hides both boxes.
    cbAppSelvane = named<QCheckBox>(groupApp, "cbAppSelvane");
    cbAppVellomir = named<QCheckBox>(groupApp, "cbAppVellomir");
    appLayout->addWidget(cbAppSelvane);
    appLayout->addWidget(cbAppVellomir);
    addRow(lblApp, groupApp);
    labelOptions = named<QLabel>(this, "labelOptions");
    cbShowCorrectFeedback = named<QCheckBox>(this, "cbShowCorrectFeedback");
    addRow(labelOptions, cbShowCorrectFeedback);
    mustChangePassword = named<QCheckBox>(this, "mustChangePassword");
    addRow(nullptr, mustChangePassword);
    lblComboVoice = named<QLabel>(this, "lblComboVoice");
    comboVoice = named<TComboBox>(this, "comboVoice");
    addRow(lblComboVoice, comboVoice);
    lblGroupVoice = named<QLabel>(this, "lblGroupVoice");
    grpVoice = named<QFrame>(this, "grpVoice");
    auto *voiceLayout = new QGridLayout(grpVoice);
    voiceLayout->setContentsMargins(0, 0, 0, 0);
    // Radio buttons with the same parent exclude each other. The separate frames let a voice type
    // and a range choice be checked at the same time.
    rbSoprano = named<QRadioButton>(grpVoice, "rbSoprano");
    rbAlto = named<QRadioButton>(grpVoice, "rbAlto");
    rbTenor = named<QRadioButton>(grpVoice, "rbTenor");
    rbBass = named<QRadioButton>(grpVoice, "rbBass");
    voiceLayout->addWidget(rbSoprano, 0, 0);
    voiceLayout->addWidget(rbAlto, 0, 1);
    voiceLayout->addWidget(rbTenor, 1, 0);
    voiceLayout->addWidget(rbBass, 1, 1);
    addRow(lblGroupVoice, grpVoice);
    labelVocalRange = named<QLabel>(this, "labelVocalRange");
    grpVoiceRange = named<QFrame>(this, "grpVoiceRange");
    auto *rangeLayout = new QGridLayout(grpVoiceRange);
    rangeLayout->setContentsMargins(0, 0, 0, 0);
    rbVoiceRangeDefault = named<QRadioButton>(grpVoiceRange, "rbVoiceRangeDefault");
    rbVoiceRangeCustom = named<QRadioButton>(grpVoiceRange, "rbVoiceRangeCustom");
    voiceRange = named<TNotation>(grpVoiceRange, "voiceRange");
    voiceRange->setMinimumHeight(120);
    voiceRange->setMargin(8);
    voiceRange->setFrameShape(QFrame::NoFrame);
    // the high end on a treble staff above the low end on a bass staff
    for (int clef : {int(NotationClef::Treble), int(NotationClef::Bass)}) {
        // The treble staff becomes part 0 and the bass staff part 1; showRange and
        // readRangeFromScore rely on this order.
        TNotationPart *part = voiceRange->insertPart(-1);
        part->setClef(clef);
        part->timeSigDraw = false;
    }
    rangeLayout->addWidget(rbVoiceRangeDefault, 0, 0);
    rangeLayout->addWidget(rbVoiceRangeCustom, 0, 1);
    rangeLayout->addWidget(voiceRange, 1, 0, 1, 2);
    addRow(labelVocalRange, grpVoiceRange);
    // The counter now points to the empty row below the last field. Giving that row the stretch
    // keeps the fields together at the top when the form is taller than they need.
    m_grid->setRowStretch(row, 1);

    retranslateUi();
    // textEdited is sent for typing but not for setText, so loading a record does not announce a
    // changed name.
    connect(leFirstName, &QLineEdit::textEdited, this, &TEditUser::name_textEdited);
    connect(leLastName, &QLineEdit::textEdited, this, &TEditUser::name_textEdited);
    connect(leLoginName, &QLineEdit::textEdited, this, &TEditUser::name_textEdited);
    // clicked comes from the user's action, not from setChecked, so setUser can set these buttons
    // without changing the range.
    for (QRadioButton *b : {rbSoprano, rbAlto, rbTenor, rbBass})
        connect(b, &QRadioButton::clicked, this, &TEditUser::voice_changed);
    connect(lePassword, &QLineEdit::textEdited, this, [this](const QString &t) { upperCaseTyping(lePassword, t); });
    connect(lePassword2, &QLineEdit::textEdited, this, [this](const QString &t) { upperCaseTyping(lePassword2, t); });
    connect(classes, &TNameDefaultEditor::detailsChanged, this, &TEditUser::on_classes_detailsChanged);
    // This signal also fires when the code changes the selection, which is why the combo box
    // handlers test m_loading.
    connect(comboVoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TEditUser::on_comboVoice_currentIndexChanged);
    connect(comboInstrument, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (!m_loading)
            emit userInstrumentChanged(comboInstrument->valueAt(index, -1));
    });
    connect(mustChangePassword, &QCheckBox::stateChanged, this, &TEditUser::on_mustChangePassword_stateChanged);
    connect(useInstrumentForDrills, &QCheckBox::stateChanged, this, [this](int value) {
        if (m_loading)
            return;
        // The first click on a box that stood for differing values settles it: the third state is
        // switched off so later clicks alternate between on and off, and the value is read again
        // afterwards.
        if (useInstrumentForDrills->isTristate()) {
            useInstrumentForDrills->setTristate(false);
            value = useInstrumentForDrills->checkState();
        }
        if (!m_loading)
            emit useInstrumentForDrillsStateChanged(value);
    });
    connect(rbVoiceRangeDefault, &QRadioButton::clicked, this, &TEditUser::on_rbVoiceRangeDefault_clicked);
    connect(rbVoiceRangeCustom, &QRadioButton::clicked, this, &TEditUser::on_rbVoiceRangeCustom_clicked);

    // Gives the form a defined set of visible fields before a caller picks another type.
    setFormType(FORM_TYPE_DEFAULT);
    // Construction is finished; from here on the handlers treat changes as the user's own.
    m_loading = false;
}

TEditUser::~TEditUser() = default;

void TEditUser::retranslateUi()
{
    lblLoginName->setText(tr("User Name:"));
    lblFirstName->setText(tr("First Name:"));
    lblLastName->setText(tr("Last Name:"));
    lblPassword->setText(tr("Password:"));
    lblPassword2->setText(tr("Password (repeated):"));
    lblEmail->setText(tr("email:"));
    lblExternalID->setText(tr("External ID:"));
    lblComboAccess->setText(tr("Access:"));
    lblComboInstrument->setText(tr("Instrument:"));
    useInstrumentForDrills->setText(tr("Use instrument clef(s) in drills"));
    labelClasses->setText(tr("Classes:"));
    lblApp->setText(tr("Programs:"));
    cbAppSelvane->setText(tr("Selvane"));
    cbAppVellomir->setText(tr("Vellomir"));
    labelOptions->setText(tr("Options:"));
    cbShowCorrectFeedback->setText(tr("Show message for correct answers"));
    mustChangePassword->setText(tr("Must change password at next login"));
    lblComboVoice->setText(tr("Voice Type:"));
    // Both voice type rows carry the same caption because setFormType shows only one of them, the
    // combo box or the radio buttons.
    lblGroupVoice->setText(tr("Voice Type:"));
    rbSoprano->setText(tr("Soprano"));
    rbAlto->setText(tr("Alto"));
    rbTenor->setText(tr("Tenor"));
    rbBass->setText(tr("Bass"));
    labelVocalRange->setText(tr("Vocal Range:"));
    rbVoiceRangeDefault->setText(tr("Default"));
    rbVoiceRangeCustom->setText(tr("Custom"));
}

bool TEditUser::launched() const
{
    return programSettings()->ltiLaunched;
}

// Starts from everything visible and enabled and then takes away what the type does not use, so
// switching types leaves nothing over from the previous one. It must run before loadLookups and
// setUser, which both depend on the type.
void TEditUser::setFormType(TEditUserForm type)
{
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *w : children) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    m_formType = type;
    const TProgramSettings *s = programSettings();
    // The email row appears only in this situation, and then only for administrators and for
    // people editing their own details.
    const bool cloudWithoutLaunch = s->databaseCloud && !s->ltiLaunched;
    auto hide = [](const QList<QWidget *> &list) {
        for (QWidget *w : list)
            w->setVisible(false);
    };
    switch (type) {
    case eufNewUser:
        // Chooses the wording of the messages in validate: "your password" when people fill in
        // their own record, "the password" when someone else does.
        m_ownWording = true;
        hide({lblEmail, leEmail, labelVocalRange, grpVoiceRange, comboVoice, labelOptions, cbShowCorrectFeedback,
              useInstrumentForDrills, comboInstrument});
        break;
    case eufChangeOwnDetails:
        m_ownWording = true;
        hide({comboInstrument, useInstrumentForDrills});
        if (!cloudWithoutLaunch)
            hide({lblEmail, leEmail});
        leLoginName->setEnabled(false);
        leEmail->setEnabled(s->USER_CAN_CHANGE_EMAIL);
        // Disabling lePassword also makes validate skip its password checks.
        for (QWidget *w : QList<QWidget *>{lePassword, lePassword2, grpVoice, comboVoice, grpVoiceRange})
            w->setEnabled(s->USER_CHANGE_DETAILS);
        classes->setEnabled(s->USER_CHANGE_DETAILS_CLASS);
        useInstrumentForDrills->setEnabled(false);
        break;
    case eufMustChangePassword:
        m_ownWording = true;
        hide({lblEmail, leEmail, labelClasses, classes, labelVocalRange, grpVoiceRange, labelOptions,
              cbShowCorrectFeedback, lblComboInstrument, comboInstrument, useInstrumentForDrills});
        leLoginName->setEnabled(false);
        leFirstName->setEnabled(false);
        leLastName->setEnabled(false);
        break;
    case eufAdminEdit:
        m_ownWording = false;
        // With the repeat box hidden, validate asks for the password only once.
        hide({lblPassword2, lePassword2, comboInstrument, useInstrumentForDrills, grpVoice});
        if (!cloudWithoutLaunch)
            hide({lblEmail, leEmail, lblApp, groupApp});
        break;
    case eufSetupWizard:
        m_ownWording = true;
        hide({lblEmail, leEmail, labelClasses, classes, labelVocalRange, grpVoiceRange, comboVoice, labelOptions,
              cbShowCorrectFeedback, useInstrumentForDrills, comboInstrument});
        break;
    }
    // The labels follow their fields. isHidden tells whether a field was hidden explicitly,
    // whereas isVisible would be false for all of them while the form itself is not on screen.
    lblComboInstrument->setVisible(!comboInstrument->isHidden());
    lblComboVoice->setVisible(!comboVoice->isHidden());
    // Overrides the switch above: the radio buttons belong to the two forms that create a user,
    // and those forms hide the voice combo box.
    const bool voiceButtons = type == eufNewUser || type == eufSetupWizard;
    grpVoice->setVisible(voiceButtons);
    lblGroupVoice->setVisible(voiceButtons);
    const bool rangeShown = type == eufAdminEdit || type == eufChangeOwnDetails;
    labelVocalRange->setVisible(rangeShown);
    grpVoiceRange->setVisible(rangeShown);
    // These fields belong to the administration form alone.
    if (type != eufAdminEdit)
        hide({comboAccess, lblComboAccess, leExternalID, lblExternalID, lblApp, groupApp, mustChangePassword});
    // Runs last so that it wins over the choices made for the type: in a launched session the name
    // cannot be edited and the login, password, class and access fields are not shown.
    if (s->ltiLaunched) {
        leFirstName->setEnabled(false);
        leLastName->setEnabled(false);
        hide({lblLoginName, leLoginName, lblEmail, leEmail, lblPassword, lePassword, lblPassword2, lePassword2,
              labelClasses, classes, lblExternalID, leExternalID, lblComboAccess, comboAccess, mustChangePassword,
              lblApp, groupApp});
    }
}

// Fills the selection lists and the length limits from the database. The form type must already be
// set, because it decides whether hidden classes are listed; setUser comes afterwards, since it
// selects entries in these lists.
void TEditUser::loadLookups(const QSqlDatabase &db)
{
    TLoading loading(m_loading);
    // Kept for validate, which looks up whether a login name is taken.
    m_db = db;
    m_accessList.clear();
    accessLevelList(m_accessList);
    TValueNameList access;
    for (const TAccessLevel *a : m_accessList)
        access.append(TValueName(a->number, a->name));
    comboAccess->setList(access, 0, 0);

    TTaskResult result;
    m_classList.clear();
    m_classList.load(result, db, false);
    setClassChoices(classes, m_classList.nameList(m_formType == eufAdminEdit));
    // Before the first showing this is left to showEvent.
    if (m_shown)
        adjustClassTableHeight();

    TValueNameList voices;
    for (const auto &v : voiceTypeList(true))
        voices.append(TValueName(v.first, v.second));
    // Starts on 3, the number that voiceType gives to Soprano.
    comboVoice->setList(voices, 3, 3);

    // The limits come from the database, so a text that the box accepts also fits where it is
    // stored. Both password boxes share one limit, as otherwise a long password could not be
    // repeated.
    leLoginName->setMaxLength(maxLoginNameChars(db));
    lePassword->setMaxLength(maxPasswordChars(db));
    lePassword2->setMaxLength(maxPasswordChars(db));
    leFirstName->setMaxLength(maxFirstNameChars(db));
    leLastName->setMaxLength(maxLastNameChars(db));
    leEmail->setMaxLength(maxEmailChars(db));
    leExternalID->setMaxLength(maxExternalIdChars(db));

    // 0 is the "Not selected" entry.
    fillInstruments(0);
}

// Renews the translated texts without losing what is selected. No record is read again, so entries
// not yet stored remain in the form.
void TEditUser::refreshLookups()
{
    // Read before the lists are replaced, because the old selection has to be handed to setList.
    const int access = comboAccess->currentValue();
    const int voice = comboVoice->currentValue();
    TLoading loading(m_loading);
    retranslateUi();
    retranslateAccessLevels(m_accessList);
    TValueNameList list;
    for (const TAccessLevel *a : m_accessList)
        list.append(TValueName(a->number, a->name));
    comboAccess->setList(list, access, -1);
    // Sorting can change the order of the classes, so the table is filled again and its marks are
    // carried over by class number.
    m_classList.localiseAndSort();
    refillClassTable();
    TValueNameList voices;
    for (const auto &v : voiceTypeList(true))
        voices.append(TValueName(v.first, v.second));
    comboVoice->setList(voices, voice, -1);
    fillInstruments(comboInstrument->currentValue(0));
}

// Shows a record in the form. The guard covers the whole method, so the combo boxes, class table
// and check boxes filled here do not send change signals to the outside.
void TEditUser::setUser(const TUser &user, bool mergeClasses)
{
    TLoading loading(m_loading);
    // validate compares with this name to see whether the login name was changed, and passes the
    // user number on when it looks for duplicates.
    m_storedLoginName = user.LOGIN_NAME;
    m_editedUserNum = user.USER_NUM;
    // A working copy: it follows typed names for the displayed name and is the base for reporting
    // class changes.
    m_editedUser = user;
    // Lets validate accept empty password boxes for a record that already has a password.
    m_hasPassword = user.hasPassword();
    leLoginName->setText(user.LOGIN_NAME);
    leFirstName->setText(user.FIRST_NAME);
    leLastName->setText(user.LAST_NAME);
    leEmail->setText(user.EMAIL);
    leExternalID->setText(user.EXTERNAL_ID);
    // a stored password is never shown: the boxes take only a new one
    lePassword->clear();
    lePassword2->clear();
    if (mergeClasses)
        showUserClasses(classes, user);
    else
        setUserClasses(classes, user);
    // classes the table does not list (hidden ones outside the administration
    // form) stay as they are: the person cannot see them to keep them
    m_keptHiddenClasses.clear();
    // For a user in classes 1 and 7 where the table lists only 1, this keeps 7, and getUser hands
    // it back when the classes are applied.
    for (int n : user.classes)
        if (classes->rowOfValue(n, 0) < 0)
            m_keptHiddenClasses.append(n);
    comboAccess->setCurrentValue(user.USER_ACCESS);
    comboVoice->setCurrentValue(user.VOICETYPE);
    // Skipped when hidden; getUser makes the same test, so the stored instrument passes through
    // such a form unchanged.
    if (!comboInstrument->isHidden())
        comboInstrument->setCurrentValueOrFirst(user.instrumentKeyRangeNum);
    if (!useInstrumentForDrills->isHidden())
        useInstrumentForDrills->setChecked(user.USE_INSTRUMENT_FOR_DRILLS);

    // The position is the VOICETYPE number, 0 for Bass up to 3 for Soprano, matching the numbers
    // returned by voiceType.
    QRadioButton *voiceButtons[] = {rbBass, rbTenor, rbAlto, rbSoprano};
    if (m_formType == eufNewUser || m_formType == eufSetupWizard) {
        for (QRadioButton *b : voiceButtons) {
            // A checked button in an exclusive set cannot be unchecked, so the rule is lifted for
            // a moment. The new user then starts with no voice type, and validate insists on a
            // choice.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    } else {
        // Any number outside 0 to 2 selects Soprano. The range below uses the same fallback, so a
        // stored 5 gives Soprano and its default range.
        const int v = user.VOICETYPE >= 0 && user.VOICETYPE <= 2 ? user.VOICETYPE : 3;
        voiceButtons[v]->setChecked(true);
    }

    rbVoiceRangeDefault->setChecked(!user.RANGE_CUSTOM);
    rbVoiceRangeCustom->setChecked(user.RANGE_CUSTOM);
    // The staves accept changes only while the range is a custom one.
    voiceRange->setEnabled(user.RANGE_CUSTOM);
    const int voice = user.VOICETYPE >= 0 && user.VOICETYPE <= 3 ? user.VOICETYPE : 3;
    if (user.RANGE_CUSTOM) {
        m_low = TPitch::fromText(user.RANGE_START);
        m_high = TPitch::fromText(user.RANGE_FINISH);
        // an unreadable custom range shows the voice type's default
        if (m_low.isNone() || m_high.isNone())
            setDefaultRange(voice);
    } else {
        setDefaultRange(voice);
    }
    showRange();

    // Program numbers 1 and 2 stand for these two boxes; getUser writes the same numbers back.
    cbAppSelvane->setChecked(user.applications.contains(1));
    cbAppVellomir->setChecked(user.applications.contains(2));
    cbShowCorrectFeedback->setChecked(user.SHOW_CORRECT_FEEDBACK);
    mustChangePassword->setChecked(user.MUST_CHANGE_PASSWORD);
    if (m_formType == eufChangeOwnDetails) {
        leFirstName->setEnabled(programSettings()->USER_CAN_CHANGE_NAME);
        leLastName->setEnabled(programSettings()->USER_CAN_CHANGE_NAME);
    }
}

// Trims the text and, unless passwords are case-sensitive, upper-cases it: " Tune7 " becomes
// "TUNE7". validate and getUser both use it, so the password that was checked is the one that gets
// stored.
QString TEditUser::preparedPassword(const QString &text) const
{
    const QString t = text.trimmed();
    return programSettings()->PWS_CASESENSITIVE ? t : t.toUpper();
}

// Gives the text exactly as typed, without the trimming and case rule of preparedPassword.
QString TEditUser::lePasswordText() const
{
    return lePassword->text();
}

// Copies the form into the record. It checks nothing itself, so validate has to pass first. Most
// fields are written only when they differ, so that modified is raised by a real change and not by
// merely opening the form.
void TEditUser::getUser(TUser &user)
{
    auto setText = [&user](QString &field, const QString &value) {
        if (field != value) {
            field = value;
            user.modified = true;
        }
    };
    // names are upper-cased as typed; a name shown and left as it was stored keeps its letters
    auto setName = [&setText](QString &field, const QString &shown) {
        // A stored "Guest" left alone equals the shown text and is not touched, while "Guests" is
        // stored as "GUESTS".
        const QString text = shown.trimmed();
        if (text != field)
            setText(field, text.toUpper());
    };
    setName(user.LOGIN_NAME, leLoginName->text());
    setName(user.FIRST_NAME, leFirstName->text());
    setName(user.LAST_NAME, leLastName->text());
    setText(user.EMAIL, leEmail->text().trimmed());
    setText(user.EXTERNAL_ID, leExternalID->text().trimmed());
    // empty boxes keep the stored hash
    const QString password = preparedPassword(lePassword->text());
    // In a launched session the password boxes are hidden and the password is left alone.
    if (!password.isEmpty() && !launched())
        user.setPassword(password);

    // The unlisted classes noted by setUser go along, as the table alone would drop them.
    applyUserClasses(classes, user, m_keptHiddenClasses);

    auto setInt = [&user](int &field, int value) {
        if (field != value) {
            field = value;
            user.modified = true;
        }
    };
    auto setBool = [&user](bool &field, bool value) {
        if (field != value) {
            field = value;
            user.modified = true;
        }
    };
    // With nothing selected there is no real value to store, so the record keeps its access level.
    if (comboAccess->currentIndex() >= 0)
        setInt(user.USER_ACCESS, comboAccess->currentValue());
    setInt(user.VOICETYPE, voiceType());
    setBool(user.RANGE_CUSTOM, rbVoiceRangeCustom->isChecked());
    // With the default range the stored ends are left as they were. For a custom one the notes are
    // first fetched from the staves, which may have been edited since they were shown.
    if (user.RANGE_CUSTOM) {
        readRangeFromScore();
        setText(user.RANGE_START, pitchStoredText(m_low));
        setText(user.RANGE_FINISH, pitchStoredText(m_high));
    }
    // A form that does not show this option leaves the stored setting alone.
    if (!cbShowCorrectFeedback->isHidden())
        setBool(user.SHOW_CORRECT_FEEDBACK, cbShowCorrectFeedback->isChecked());
    // a box left partly checked over several users keeps each user's value
    if (mustChangePassword->checkState() != Qt::PartiallyChecked)
        setBool(user.MUST_CHANGE_PASSWORD, mustChangePassword->isChecked());
    if (!useInstrumentForDrills->isHidden() && useInstrumentForDrills->checkState() != Qt::PartiallyChecked)
        setBool(user.USE_INSTRUMENT_FOR_DRILLS, useInstrumentForDrills->isChecked());
    // The programs have a change flag of their own, separate from modified. Any difference
    // rebuilds the list from the two boxes.
    if (cbAppSelvane->isChecked() != user.applications.contains(1)
        || cbAppVellomir->isChecked() != user.applications.contains(2)) {
        user.applicationsChanged = true;
        user.applications.clear();
        if (cbAppSelvane->isChecked())
            user.applications.append(1);
        if (cbAppVellomir->isChecked())
            user.applications.append(2);
    }
    // -1 is the "none" entry that setMultiEdit adds when the selected users have different
    // instruments; leaving it selected keeps each user's own.
    if (!comboInstrument->isHidden() && comboInstrument->currentValue(0) != -1)
        user.instrumentKeyRangeNum = comboInstrument->currentValue(0);
}

// Applies only the class marks to a record. The unlisted classes are gathered from the record
// passed in, not taken from m_keptHiddenClasses, because that list belongs to the user loaded by
// setUser and this may be another one.
void TEditUser::applyClasses(TUser &user)
{
    // Gathered before applyUserClasses works on the record's classes.
    QList<int> kept;
    for (int n : user.classes)
        if (classes->rowOfValue(n, 0) < 0)
            kept.append(n);
    applyUserClasses(classes, user, kept);
}

// Returns the first problem found, or an empty text when the form can be stored. With focus set,
// the cursor also moves to the field concerned; without it the check leaves the focus where it is.
QString TEditUser::validate(bool focus)
{
    auto fail = [focus](QWidget *w, const QString &text) {
        if (focus && w)
            w->setFocus();
        return text;
    };
    const TProgramSettings *s = programSettings();
    const QString login = leLoginName->text().trimmed().toUpper();
    // A login name that cannot be edited here is not checked for duplicates and does not receive
    // the focus.
    const bool loginUsable = leLoginName->isEnabled() && !leLoginName->isHidden();
    if (login.isEmpty())
        return fail(loginUsable ? leLoginName : nullptr, tr("You must enter a user name!"));
    // Both sides are upper-cased, so a difference in case alone does not count as a new name and
    // needs no database lookup.
    if (loginUsable && login != m_storedLoginName.toUpper()) {
        TTaskResult result;
        if (loginNameInUse(result, m_db, login, m_editedUserNum))
            return fail(leLoginName, tr("Please enter a different user name.\n\nThe user name that you have entered "
                                        "is already in use."));
    }
    // A disabled box means that the password is not open to change here, for instance while
    // several users are edited together.
    if (lePassword->isEnabled() && !launched()) {
        const QString p1 = preparedPassword(lePassword->text());
        const QString p2 = preparedPassword(lePassword2->text());
        // for a record with a password, two empty boxes keep it
        const bool keep = m_hasPassword && p1.isEmpty() && (p2.isEmpty() || lePassword2->isHidden())
                          && m_formType != eufMustChangePassword;
        // A forced password change never counts as keeping the old one, so empty boxes go on to
        // the checks below.
        if (!keep) {
            // The checks go from both boxes empty to one empty to unequal, so each message fits
            // its case. The prepared texts are compared: "abc" and "ABC" agree unless passwords
            // are case-sensitive.
            if (!lePassword2->isHidden()) {
                if (p1.isEmpty() && p2.isEmpty())
                    return fail(lePassword, tr("You have not entered a password!  Remember to enter it in BOTH "
                                               "password fields."));
                const QString both = m_ownWording ? tr("You must enter your password in BOTH password fields!")
                                                  : tr("You must enter the same password in BOTH password fields!");
                if (p1.isEmpty())
                    return fail(lePassword, both);
                if (p2.isEmpty())
                    return fail(lePassword2, both);
                if (p1 != p2)
                    return fail(lePassword, m_ownWording ? tr("Your password must be entered in both fields identically!")
                                                         : tr("The password must be entered in both fields identically!"));
            } else if (!lePassword->isHidden() && p1.isEmpty()) {
                return fail(lePassword, m_ownWording ? tr("You must enter your password!")
                                                     : tr("You must enter the password!"));
            }
            // Strength is judged after trimming and upper-casing, on the text that would be
            // stored.
            const QString problems = passwordStrengthProblems(p1, *s);
            if (!problems.isEmpty())
                return fail(lePassword, (m_ownWording ? tr("Your password is not strong enough:\n\n")
                                                      : tr("The password is not strong enough:\n\n"))
                                            + problems);
        }
    }
    // Happens when no radio button is checked or the combo box has no selection. The focus goes to
    // whichever of the two the form shows.
    if (voiceType() == -1)
        return fail(comboVoice->isHidden() ? static_cast<QWidget *>(grpVoice) : comboVoice,
                    m_ownWording ? tr("You must specify your voice type!") : tr("You must specify the voice type!"));
    if (rbVoiceRangeCustom->isChecked() && !grpVoiceRange->isHidden()) {
        readRangeFromScore();
        // The distance counts in semitones, whichever staff holds the higher note. A major
        // thirteenth is an octave and a major sixth, 12 + 9 = 21: from 48 to 69 passes, from 48 to
        // 68 is one short.
        const int span = qAbs(m_high.midiNote() - m_low.midiNote());
        if (m_low.isNone() || m_high.isNone() || span < 21)
            return fail(voiceRange, tr("You must set a vocal range that is at least a %1 in size (aurally).")
                                        .arg(intervalName(TIntervalNameClass::intMaj13)));
    }
    return QString();
}

// Fits the access choices to the person editing. Call it before setMultiEdit, which uses the lock
// computed here to enable or disable the access box.
void TEditUser::setEditorAccess(int editorAccess, int userAccess, bool ownRecord, bool lastSystemAdministrator,
                                bool passwordsVisible)
{
    TLoading loading(m_loading);
    const int security = programSettings()->SECURITY_LEVEL;
    // At security level 2, level 3 is offered only if the editor or the edited user already has
    // it. An editor with 2 working on a user with 1 does not see it.
    bool changed = setAccessLevelOffered(m_accessList, 3, !(security == 2 && editorAccess != 3 && userAccess != 3));
    // The call stands before the || on purpose: with changed first, a change to level 3 would skip
    // the update of level 2.
    changed = setAccessLevelOffered(m_accessList, 2, !(security == 2 && editorAccess < 2 && userAccess < 2))
              || changed;
    if (changed) {
        TValueNameList list;
        for (const TAccessLevel *a : m_accessList)
            list.append(TValueName(a->number, a->name));
        // The record's own level is selected again in the new list.
        comboAccess->setList(list, userAccess, -1);
    }
    // a password being typed shows as dots to whoever looks at the screen,
    // and as typed: the case rule is applied when it is stored
    Q_UNUSED(passwordsVisible)
    lePassword->setEchoMode(QLineEdit::Password);
    m_ownRecord = ownRecord;
    // At security level 2 the access level is fixed when the user ranks above the editor, such as
    // editor 1 and user 2, or is the last system administrator.
    m_accessLocked = security == 2 && (editorAccess < userAccess || lastSystemAdministrator);
    setUpperCasePasswords(false);
}

void TEditUser::upperCaseTyping(QLineEdit *edit, const QString &text)
{
    if (m_upperPasswords && text != text.toUpper()) {
        // setText moves the cursor to the end, so the position is saved and restored to let typing
        // go on in the middle of the text. It sends no textEdited, so this method is not entered
        // again.
        const int pos = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(pos);
    }
    // a password typed into someone else's record is a reset
    if (edit == lePassword && !m_ownRecord && m_formType == eufAdminEdit && !text.isEmpty())
        mustChangePassword->setChecked(true);
}

// Affects later typing only; text already in the boxes stays as it is.
void TEditUser::setUpperCasePasswords(bool upper)
{
    m_upperPasswords = upper;
}

void TEditUser::focusName()
{
    // A login name that is locked keeps the focus where it was.
    if (leLoginName->isEnabled()) {
        leLoginName->setFocus();
        leLoginName->selectAll();
    }
}

void TEditUser::clearMargins()
{
    m_grid->setContentsMargins(0, 0, 0, 0);
}

// Reads the voice type from whichever control the form shows, with the same numbers for both: 0
// Bass, 1 Tenor, 2 Alto, 3 Soprano, and -1 for no choice.
int TEditUser::voiceType() const
{
    if (!comboVoice->isHidden())
        return comboVoice->currentValue(-1);
    if (rbSoprano->isChecked())
        return 3;
    if (rbAlto->isChecked())
        return 2;
    if (rbTenor->isChecked())
        return 1;
    if (rbBass->isChecked())
        return 0;
    return -1;
}

// Leaves the Default and Custom buttons alone; getUser stores these notes only when Custom is
// checked.
void TEditUser::setRangeNotes(const TPitch &low, const TPitch &high)
{
    m_low = low;
    m_high = high;
    showRange();
}

// Sets the two ends only; showRange has to follow for the staves to change.
void TEditUser::setDefaultRange(int voice)
{
    TPitchRange range;
    range.setVoiceRange(voice);
    m_low = range.low;
    m_high = range.high;
}

void TEditUser::showRange()
{
    // In the order of the parts, the high end first; readRangeFromScore uses the same order.
    const TPitch *ends[] = {&m_high, &m_low};
    for (int p = 0; p < 2; ++p) {
        TNotationPart *part = voiceRange->partAt(p);
        // Removes surplus measures from the end until one is left, so each staff holds a single
        // measure for its single note.
        while (part->count() > 1)
            part->removeMeasure(part->count() - 1);
        part->measure(0)->voice(0)->setPlayString(pitchPlayString(*ends[p], 1), nsdEither);
    }
    // Follows the changes to both parts, so the bars are matched and the layout renewed before the
    // height is asked for.
    voiceRange->syncBarsAndMeasures();
    voiceRange->relayout();
    // Notes far outside the staff need more room, but the height does not drop below 120: a need
    // of 150 gives 150, a need of 90 gives 120.
    voiceRange->setMinimumHeight(qMax(120, voiceRange->requiredHeight(false)));
}

// Takes the first note of each staff as that end of the range. An empty staff leaves the end as it
// was, so deleting a note does not clear the range.
void TEditUser::readRangeFromScore()
{
    TPitch *ends[] = {&m_high, &m_low};
    for (int p = 0; p < 2; ++p) {
        const TNotationPart *part = voiceRange->partAt(p);
        if (!part || !part->measureAt(0))
            continue;
        TMidiPlayNoteList notes;
        part->measureAt(0)->voiceAt(0)->toPlayNotes(notes);
        if (!notes.isEmpty())
            *ends[p] = notes.first().pitch();
    }
}

void TEditUser::adjustClassTableHeight()
{
    const int rows = classes->rowCount();
    if (rows == 0) {
        classes->setMinimumHeight(0);
        return;
    }
    const int h = classes->verticalHeader()->defaultSectionSize();
    // Room for at most four rows plus one and a half row heights. With rows of 30, two classes
    // give 60 + 45 = 105 and ten give 120 + 45 = 165; the rest has to be scrolled.
    classes->setMinimumHeight(h * qMin(rows, 4) + h * 3 / 2);
}

void TEditUser::showEvent(QShowEvent *event)
{
    // From now on a refilled class table adjusts its height at once.
    m_shown = true;
    adjustClassTableHeight();
    QFrame::showEvent(event);
}

// Keeps the working copy in step with the typing and sends out the name as it would be displayed.
// The record itself is not changed until getUser.
void TEditUser::name_textEdited()
{
    if (m_loading)
        return;
    m_editedUser.LOGIN_NAME = leLoginName->text().trimmed();
    m_editedUser.FIRST_NAME = leFirstName->text().trimmed();
    m_editedUser.LAST_NAME = leLastName->text().trimmed();
    emit nameTextEdited(m_editedUser.displayName(programSettings()->FORMS_ONLY_LOGIN_NAME));
}

void TEditUser::on_classes_detailsChanged()
{
    if (m_loading)
        return;
    // Works on a copy, so listeners learn the new classes while m_editedUser keeps the loaded
    // ones.
    TUser temp = m_editedUser;
    applyUserClasses(classes, temp);
    emit userClassChanged(temp.classes, temp.CLASS_NUM);
}

void TEditUser::on_comboVoice_currentIndexChanged(int)
{
    voice_changed();
}

void TEditUser::voice_changed()
{
    // Only a default range follows the voice type; a custom one survives a change of voice.
    if (m_loading || !rbVoiceRangeDefault->isChecked())
        return;
    setDefaultRange(voiceType());
    showRange();
}

void TEditUser::on_mustChangePassword_stateChanged(int value)
{
    if (m_loading)
        return;
    // As with the instrument box, the user's first click ends the mixed state, and the settled
    // value is what gets sent.
    if (mustChangePassword->isTristate()) {
        mustChangePassword->setTristate(false);
        value = mustChangePassword->checkState();
    }
    if (!m_loading)
        emit mustChangePasswordStateChanged(value);
}

// Replaces the shown notes with the default of the current voice type, so notes set by hand are
// not kept.
void TEditUser::on_rbVoiceRangeDefault_clicked()
{
    voiceRange->setEnabled(false);
    setDefaultRange(voiceType());
    showRange();
}

void TEditUser::on_rbVoiceRangeCustom_clicked()
{
    // The notes on the staves stay, so editing starts from the range shown last.
    voiceRange->setEnabled(true);
}

void TEditUser::class_name_edited(int classNum, const QString &name)
{
    classes->setValueText(classNum, name);
}

// Replaces the class list after classes were changed elsewhere, while the marks in the table are
// carried over.
void TEditUser::refresh_class_combos(const TClassList &list)
{
    TLoading loading(m_loading);
    m_classList.clear();
    // the editor needs only the rows, not their levels and topics
    for (const TClass *c : list) {
        // Own objects are made so that m_classList does not share entries with the caller's list.
        auto *copy = new TClass;
        copy->CLASS_NUM = c->CLASS_NUM;
        copy->EXTERNAL_ID = c->EXTERNAL_ID;
        copy->CLASS_NAME = c->CLASS_NAME;
        copy->USER_NUM = c->USER_NUM;
        copy->SYLLABUS_NUM = c->SYLLABUS_NUM;
        copy->HIDDEN = c->HIDDEN;
        m_classList.add(copy);
    }
    refillClassTable();
    if (m_shown)
        adjustClassTableHeight();
}

// Reads the marks out of the table before filling it again, because new rows would lose them.
// Column 0 holds membership and column 1 the main class.
void TEditUser::refillClassTable()
{
    // the marks shown survive, partly checked ones (several users) included
    QList<int> members, partial;
    int mainClass = -1;
    for (int r = 0; r < classes->rowCount(); ++r) {
        const int value = classes->valueAt(r, 0);
        const Qt::CheckState state = classes->cellCheckState(r, 0);
        if (state == Qt::Checked) {
            members << value;
            if (classes->cellCheckState(r, 1) == Qt::Checked)
                mainClass = value;
        } else if (state == Qt::PartiallyChecked) {
            partial << value;
        }
    }
    // A user without any class goes into class 1, the default class.
    if (members.isEmpty() && partial.isEmpty())
        members << 1;
    // a main class that is gone gives way to the default class
    if ((mainClass < 0 && partial.isEmpty()) || (mainClass >= 0 && !m_classList.findNum(mainClass))) {
        // With members 4 and 6 and no main class, the first member, 4, is taken; if 1 is a member,
        // it is preferred. When main class 6 no longer exists, 1 takes over and joins the members
        // if it was not among them.
        mainClass = members.contains(1) || mainClass >= 0 ? 1 : members.first();
        if (!members.contains(mainClass))
            members << mainClass;
    }
    setClassChoices(classes, m_classList.nameList(true));
    // All marked classes are set first; the second call then names only the full members, which
    // tells the partly checked ones apart again.
    classes->setCheckedValues(members + partial, mainClass);
    if (!partial.isEmpty())
        classes->setSelection(members, mainClass);
}

// Prepares the administration form for one or several selected users. Fields that belong to one
// person are disabled for several, and settings that differ between users are shown as mixed,
// which getUser leaves unchanged in each record.
void TEditUser::setMultiEdit(bool several, bool mustChangeMixed, bool instrumentMixed, bool useInstrumentMixed)
{
    if (m_formType != eufAdminEdit)
        return;
    leLoginName->setEnabled(!several);
    leFirstName->setEnabled(!several && !launched());
    leLastName->setEnabled(!several && !launched());
    for (QWidget *w : QList<QWidget *>{lePassword, leExternalID, cbShowCorrectFeedback, leEmail, comboVoice,
                                       cbAppSelvane, cbAppVellomir})
        w->setEnabled(!several);
    // The lock from setEditorAccess holds for a single user too.
    comboAccess->setEnabled(!several && !m_accessLocked);

    TLoading loading(m_loading);
    if (!comboInstrument->isHidden()) {
        // Read first, since adding or removing an entry can shift the selection.
        const int selected = comboInstrument->currentValue(0);
        const bool hasNone = comboInstrument->count() > 0 && comboInstrument->valueAt(0, 0) == -1;
        // The "none" entry is added or removed only when its presence does not match the need, so
        // repeated calls neither add a second one nor remove a real instrument.
        if (instrumentMixed != hasNone) {
            if (instrumentMixed)
                comboInstrument->insertItem(0, tr("none"), -1);
            else
                comboInstrument->removeItem(0);
        }
        comboInstrument->setCurrentValue(instrumentMixed ? -1 : selected);
    }
    if (mustChangeMixed) {
        // Done under the loading guard, as the handler would otherwise switch the third state off
        // at once.
        mustChangePassword->setTristate(true);
        mustChangePassword->setCheckState(Qt::PartiallyChecked);
    }
    if (!useInstrumentForDrills->isHidden() && useInstrumentMixed) {
        useInstrumentForDrills->setTristate(true);
        useInstrumentForDrills->setCheckState(Qt::PartiallyChecked);
    }
}

namespace {
// One provider shared by all the editors. As a static inside the function it is created on first
// use, whatever the order in which other static objects are set up.
TEditUser::TInstrumentItems &instrumentItems()
{
    static TEditUser::TInstrumentItems items;
    return items;
}
}

// Takes effect the next time the instrument list is filled, by loadLookups or refreshLookups; a
// box already filled stays as it is.
void TEditUser::setInstrumentItems(TInstrumentItems items)
{
    instrumentItems() = std::move(items);
}

// "Not selected" with the value 0 comes first and is the only entry while no provider has been
// set. The provider is asked at each filling, so the names are current after a change of language.
void TEditUser::fillInstruments(int selected)
{
    TValueNameList list{TValueName(0, tr("Not selected"))};
    if (const TInstrumentItems &items = instrumentItems())
        for (const auto &item : items())
            list.append(TValueName(item.first, item.second));
    comboInstrument->setList(list, selected, 0);
}
