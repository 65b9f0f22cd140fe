/*
 * Fills in the user form and the forced password-change dialog as a person would, then checks what
 * reaches the TUser record and the database. A case that edits a user sets the form type, loads
 * the lookups and hands over the user before it types anything; validate then returns the
 * complaint, or an empty string, and getUser copies the fields back. Program settings are shared
 * by all cases, so init resets them before each one. Message boxes are caught by a hook and can be
 * read from boxes, and the password dialog is also run over each kind of connection that the
 * connection fixture offers.
 */
#include <QtTest>

#include "database/cloudpassword.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "users/edituser.h"
#include "users/mustchangepassword.h"
#include "users/passwordrules.h"
#include "users/userclasseditor.h"
#include "widgets/forms.h"
#include "notation/editor/notation.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "theory/playnote.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>

#include "tests/support/connectionfixture.h"

class TestEditUser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void visibilityByFormType_data();
    void visibilityByFormType();
    void passwordBoxesStartEmpty();
    void newUserNeedsPassword();
    void adminPasswordTypedHidden_data();
    void adminPasswordTypedHidden();
    void existingUserKeepsHash();
    void untouchedNamesKeepTheirLetters();
    void loginNameInUse();
    void vocalRange_data();
    void vocalRange();
    void voiceTypeMustBeChosenForNewUser();
    void uncheckingEveryClassGivesDefault();
    void severalUsersShowPartialClasses();
    void mustChangeRefusesSamePassword_data();
    void mustChangeRefusesSamePassword();
    // The kind of connection is the only thing that varies, so the fixture's own rows are enough.
    void mustChangeSavesNewPassword_data() { TConnectionFixture::addRows(); }
    void mustChangeSavesNewPassword();
    void mustChangeKeepsHiddenClasses();
    void multiEditLocksPerUserFields();
    void mixedMustChangeKeepsEachValue_data();
    void mixedMustChangeKeepsEachValue();
    void refreshedClassesKeepTheSelection();

private:
    // Finds a line edit by its object name and gives null for an unknown name, which the callers
    // use without a check.
    QLineEdit *edit(TEditUser &e, const char *name) { return e.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    int storeUser(const QString &login, const QString &password, QList<int> classes = {1});
    TFirebirdFixture fx;
    // Started on the database of fx, so fx has to be created first.
    TConnectionFixture connections;
    // The message boxes raised since the current case began; init empties the list.
    QVector<TMessageBoxRecord> boxes;
};

void TestEditUser::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (2, 'Brass', 15)")));
    QVERIFY(q.exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (3, 'Choir', 15)")));
    // Class 4 is hidden, for the case that checks that hidden classes survive a password change.
    // Class 1, which the other cases fall back on, is not inserted here and has to come from the
    // project scripts.
    QVERIFY(q.exec(QStringLiteral(
        "insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM, HIDDEN) values (4, 'Last Year', 15, 1)")));
    // Answers each box with Ok, so that no modal box halts the run, and keeps its text for the
    // checks.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
}

// Qt Test calls this before each case and each data row. The expected texts depend on these
// values: with PWS_CASESENSITIVE off a typed password is stored in capitals, and with PWS_LENGTH
// at 4 "abcd" is long enough while "ab" is not.
void TestEditUser::init()
{
    boxes.clear();
    TProgramSettings *s = programSettings();
    s->PWS_CASESENSITIVE = false;
    s->PWS_LENGTH = 4;
    s->ltiLaunched = false;
    s->databaseCloud = true;
    s->SECURITY_LEVEL = 2;
}

// Stores a user in the fixture database and returns the new number. The first class in the list
// becomes the main class, so {4, 2} gives main class 4. A failure is only logged, and the caller
// then gets whatever number the record holds.
int TestEditUser::storeUser(const QString &login, const QString &password, QList<int> classes)
{
    TUser u;
    u.LOGIN_NAME = login;
    u.setPassword(password);
    u.setClasses(classes, classes.first());
    TTaskResult r;
    if (!u.createNew(r, fx.database()))
        qWarning() << r.text();
    return u.USER_NUM;
}

// The strings are object names of widgets, and a widget in neither list is not checked. New users
// and the set-up wizard get the simple voice choice grpVoice, while own details and administration
// get grpVoiceRange.
void TestEditUser::visibilityByFormType_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("new user") << int(TEditUser::eufNewUser)
                              << QStringList{"leLoginName", "lePassword2", "classes", "grpVoice"}
                              << QStringList{"leEmail", "grpVoiceRange", "comboVoice", "cbShowCorrectFeedback",
                                             "comboAccess", "mustChangePassword", "comboInstrument"};
    QTest::newRow("own details") << int(TEditUser::eufChangeOwnDetails)
                                 << QStringList{"leEmail", "grpVoiceRange", "comboVoice", "classes"}
                                 << QStringList{"grpVoice", "comboAccess", "leExternalID", "groupApp",
                                                "comboInstrument", "useInstrumentForDrills"};
    QTest::newRow("must change") << int(TEditUser::eufMustChangePassword)
                                 << QStringList{"lePassword", "lePassword2", "comboVoice", "leLoginName"}
                                 << QStringList{"leEmail", "classes", "grpVoiceRange", "cbShowCorrectFeedback",
                                                "grpVoice", "comboAccess"};
    QTest::newRow("administration") << int(TEditUser::eufAdminEdit)
                                    << QStringList{"comboAccess", "leExternalID", "mustChangePassword", "groupApp",
                                                   "grpVoiceRange", "leEmail"}
                                    << QStringList{"lePassword2", "grpVoice", "comboInstrument"};
    QTest::newRow("set-up wizard") << int(TEditUser::eufSetupWizard) << QStringList{"grpVoice", "lePassword2"}
                                   << QStringList{"leEmail", "classes", "grpVoiceRange", "comboVoice",
                                                  "cbShowCorrectFeedback", "comboAccess"};
}

void TestEditUser::visibilityByFormType()
{
    QFETCH(int, form);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    TEditUser e;
    e.setFormType(TEditUser::TEditUserForm(form));
    for (const QString &name : shown) {
        // isHidden is used because the form itself is never shown: isVisible would be false for
        // every child, whereas isHidden tells only whether the widget itself was hidden. The null
        // test catches a name that no longer exists.
        QWidget *w = e.findChild<QWidget *>(name);
        QVERIFY2(w && !w->isHidden(), qPrintable(name));
    }
    for (const QString &name : hidden) {
        QWidget *w = e.findChild<QWidget *>(name);
        QVERIFY2(w && w->isHidden(), qPrintable(name));
    }
    // The name fields may be seen in the must-change form but not altered.
    if (form == TEditUser::eufMustChangePassword)
        QVERIFY(!e.findChild<QWidget *>(QStringLiteral("leFirstName"))->isEnabled());
}

// Although the user has a password, the boxes stay empty. An empty box can therefore mean "leave
// it as it is", which existingUserKeepsHash depends on.
void TestEditUser::passwordBoxesStartEmpty()
{
    TEditUser e;
    e.setFormType(TEditUser::eufAdminEdit);
    e.loadLookups(fx.database());
    TUser u;
    u.LOGIN_NAME = QStringLiteral("ANNA");
    u.setPassword(QStringLiteral("SECRET"));
    e.setUser(u, false);
    QVERIFY(edit(e, "lePassword")->text().isEmpty());
    QVERIFY(edit(e, "lePassword2")->text().isEmpty());
}

// On the People page a password being typed shows as dots, whoever edits
// whom, and keeps its letters; it is stored under the case rule.
void TestEditUser::adminPasswordTypedHidden_data()
{
    QTest::addColumn<int>("editorAccess");
    QTest::addColumn<int>("userAccess");
    QTest::addColumn<bool>("ownRecord");
    QTest::addColumn<bool>("passwordsVisible");
    QTest::addColumn<int>("security");
    // The columns after the name are the editor's access, the user's access, own record, passwords
    // visible and security level. Here passwordsVisible is true and the box must still show dots.
    QTest::newRow("administrator, student, shown to staff") << 3 << 0 << false << true << 2;
    QTest::newRow("own record") << 1 << 1 << true << false << 2;
    QTest::newRow("low security") << 1 << 0 << false << false << 0;
}

void TestEditUser::adminPasswordTypedHidden()
{
    QFETCH(int, editorAccess);
    QFETCH(int, userAccess);
    QFETCH(bool, ownRecord);
    QFETCH(bool, passwordsVisible);
    QFETCH(int, security);
    TProgramSettings *s = programSettings();
    // The old settings are put back before the final check, so a wrong hash does not leave this
    // row's security level behind.
    const int keptSecurity = s->SECURITY_LEVEL;
    const bool keptCase = s->PWS_CASESENSITIVE;
    s->SECURITY_LEVEL = security;
    s->PWS_CASESENSITIVE = false;
    TEditUser e;
    e.setFormType(TEditUser::eufAdminEdit);
    e.loadLookups(fx.database());
    TUser u;
    u.LOGIN_NAME = QStringLiteral("ANNA");
    e.setUser(u, false);
    e.setEditorAccess(editorAccess, userAccess, ownRecord, false, passwordsVisible);
    QLineEdit *password = edit(e, "lePassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(edit(e, "lePassword2")->echoMode(), QLineEdit::Password);
    password->setFocus();
    QTest::keyClicks(password, QStringLiteral("tune4"));
    // The box still shows the letters as typed. The capitals appear only when getUser stores the
    // password, which is why the hash is compared with TUNE4 below.
    QCOMPARE(password->text(), QStringLiteral("tune4"));
    e.getUser(u);
    s->SECURITY_LEVEL = keptSecurity;
    s->PWS_CASESENSITIVE = keptCase;
    QVERIFY(TPasswordHash::verify(QStringLiteral("TUNE4"), u.PASS_WORD));
}

// Walks through the complaints in the order validate gives them: nothing typed, second box empty,
// boxes different, password too weak. Each step mends the previous fault, so the next message can
// come through.
void TestEditUser::newUserNeedsPassword()
{
    TEditUser e;
    e.setFormType(TEditUser::eufNewUser);
    e.loadLookups(fx.database());
    TUser u;
    u.LOGIN_NAME = QStringLiteral("NEWBIE");
    e.setUser(u, false);
    QCOMPARE(e.validate(false), QStringLiteral("You have not entered a password!  Remember to enter it in BOTH "
                                               "password fields."));
    edit(e, "lePassword")->setText(QStringLiteral("abcd"));
    QCOMPARE(e.validate(false), QStringLiteral("You must enter your password in BOTH password fields!"));
    edit(e, "lePassword2")->setText(QStringLiteral("abce"));
    QCOMPARE(e.validate(false), QStringLiteral("Your password must be entered in both fields identically!"));
    // Two letters, in both boxes alike, fall short of the length of 4 that init sets.
    edit(e, "lePassword")->setText(QStringLiteral("ab"));
    edit(e, "lePassword2")->setText(QStringLiteral("ab"));
    QVERIFY(e.validate(false).startsWith(QLatin1String("Your password is not strong enough:\n\n")));
}

void TestEditUser::existingUserKeepsHash()
{
    TEditUser e;
    e.setFormType(TEditUser::eufChangeOwnDetails);
    e.loadLookups(fx.database());
    TUser u;
    // A user number makes this an existing user, for whom empty password boxes are allowed;
    // newUserNeedsPassword shows the opposite.
    u.USER_NUM = 4242;
    u.LOGIN_NAME = QStringLiteral("KEEPER");
    u.setPassword(QStringLiteral("SECRET"));
    const QString hash = u.PASS_WORD;
    e.setUser(u, false);
    QCOMPARE(e.validate(false), QString());
    e.getUser(u);
    QCOMPARE(u.PASS_WORD, hash);

    // a new password replaces the hash; the case rule applies before hashing
    edit(e, "lePassword")->setText(QStringLiteral("other1"));
    edit(e, "lePassword2")->setText(QStringLiteral("other1"));
    QCOMPARE(e.validate(false), QString());
    e.getUser(u);
    QVERIFY(u.PASS_WORD != hash);
    QVERIFY(u.PASS_WORD.startsWith(QLatin1String("pbkdf2-sha256$")));
    // The hash cannot show which letters went into it, so the case rule is checked on
    // typedPassword, the plain text kept beside it.
    QCOMPARE(u.typedPassword, QStringLiteral("OTHER1"));
}

void TestEditUser::untouchedNamesKeepTheirLetters()
{
    TEditUser e;
    e.setFormType(TEditUser::eufAdminEdit);
    e.loadLookups(fx.database());
    TUser u;
    u.USER_NUM = 4243;
    u.LOGIN_NAME = QStringLiteral("teacher");
    u.FIRST_NAME = QStringLiteral("Morgan");
    u.LAST_NAME = QStringLiteral("Ellery");
    u.setPassword(QStringLiteral("SECRET"));
    // Setting up the record may have marked it as changed. Clearing the mark here means that only
    // getUser can set it again.
    u.modified = false;
    e.setUser(u, false);
    e.getUser(u);
    // shown and left alone: nothing is rewritten
    QCOMPARE(u.LOGIN_NAME, QStringLiteral("teacher"));
    QCOMPARE(u.FIRST_NAME, QStringLiteral("Morgan"));
    QCOMPARE(u.LAST_NAME, QStringLiteral("Ellery"));
    QVERIFY(!u.modified);
    // typed: upper-cased
    QTest::keyClicks(edit(e, "leFirstName"), QStringLiteral("a"));
    // One typed letter puts the whole first name into capitals, not just the new character, while
    // the last name, which was not touched, keeps its small letters.
    e.getUser(u);
    QCOMPARE(u.FIRST_NAME, QStringLiteral("MORGANA"));
    QCOMPARE(u.LAST_NAME, QStringLiteral("Ellery"));
    QVERIFY(u.modified);
}

// The name is typed in small letters and still collides with the stored capitals. Both password
// boxes are empty here, so the result also shows that the name is checked before the password.
void TestEditUser::loginNameInUse()
{
    storeUser(QStringLiteral("TAKEN"), QStringLiteral("PW12"));
    TEditUser e;
    e.setFormType(TEditUser::eufNewUser);
    e.loadLookups(fx.database());
    TUser u;
    u.USER_NUM = -1;
    e.setUser(u, false);
    edit(e, "leLoginName")->setText(QStringLiteral("taken"));
    QCOMPARE(e.validate(false), QStringLiteral("Please enter a different user name.\n\nThe user name that you have "
                                               "entered is already in use."));
}

void TestEditUser::vocalRange_data()
{
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<bool>("passes");
    // C3 to C4 is 12 semitones and C4 to A4 another 9, which makes 21, the smallest size tested
    // that passes. A flat is one semitone lower and gives 20.
    const QString c3 = pitchStoredText(TPitch(TNoteNameClass::nnC, 3));
    QTest::newRow("21 semitones") << c3 << pitchStoredText(TPitch(TNoteNameClass::nnA, 4)) << true;
    QTest::newRow("20 semitones") << c3 << pitchStoredText(TPitch(TNoteNameClass::nnAfl, 4)) << false;
}

void TestEditUser::vocalRange()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(bool, passes);
    TEditUser e;
    e.setFormType(TEditUser::eufChangeOwnDetails);
    e.loadLookups(fx.database());
    TUser u;
    u.USER_NUM = 77;
    u.LOGIN_NAME = QStringLiteral("SINGER");
    u.setPassword(QStringLiteral("SECRET"));
    u.RANGE_CUSTOM = true;
    u.RANGE_START = low;
    u.RANGE_FINISH = high;
    e.setUser(u, false);
    QCOMPARE(e.highNote().midiNote() - e.lowNote().midiNote(), passes ? 21 : 20);
    // the high end stands on the treble staff, the low end on the bass staff
    auto *score = e.findChild<TNotation *>(QStringLiteral("voiceRange"));
    QVERIFY(score);
    // Both arrays follow the parts of the score: part 0 is the treble staff with the high note,
    // part 1 the bass staff with the low one.
    const int clefs[] = {NotationClef::Treble, NotationClef::Bass};
    const TPitch ends[] = {e.highNote(), e.lowNote()};
    for (int p = 0; p < 2; ++p) {
        QCOMPARE(score->partAt(p)->clefType, clefs[p]);
        TMidiPlayNoteList notes;
        score->partAt(p)->measureAt(0)->voiceAt(0)->toPlayNotes(notes);
        // Each staff must hold just its own end of the range; a second note would mean that both
        // ends were drawn on one staff.
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().pitch().midiNote(), ends[p].midiNote());
    }
    // Saves a picture of the form, but only when the environment variable names a file to write.
    if (!qEnvironmentVariableIsEmpty("SELVANE_EDITUSER_PNG")) {
        e.resize(472, 931);
        e.grab().save(qEnvironmentVariable("SELVANE_EDITUSER_PNG"));
    }
    const QString message = e.validate(false);
    if (passes) {
        QCOMPARE(message, QString());
        // A fresh record, so the two ends can only have come from the form. They must match the
        // stored text exactly, not merely sound the same.
        TUser back;
        back.RANGE_CUSTOM = true;
        e.getUser(back);
        QCOMPARE(back.RANGE_START, low);
        QCOMPARE(back.RANGE_FINISH, high);
    }
    // Only the fixed words around the interval are compared; its name in the middle is left open.
    if (!passes)
        QVERIFY2(message.startsWith(QLatin1String("You must set a vocal range that is at least a "))
                     && message.endsWith(QLatin1String(" in size (aurally).")),
                 qPrintable(message));
}

void TestEditUser::voiceTypeMustBeChosenForNewUser()
{
    TEditUser e;
    e.setFormType(TEditUser::eufNewUser);
    e.loadLookups(fx.database());
    TUser u;
    u.LOGIN_NAME = QStringLiteral("VOICE");
    e.setUser(u, false);
    // The password has to be acceptable first, because validate would otherwise stop at that and
    // never reach the voice type.
    edit(e, "lePassword")->setText(QStringLiteral("abcd"));
    edit(e, "lePassword2")->setText(QStringLiteral("abcd"));
    // -1 means that no voice button is chosen; the form does not pick one for a new user.
    QCOMPARE(e.voiceType(), -1);
    QCOMPARE(e.validate(false), QStringLiteral("You must specify your voice type!"));
    e.findChild<QRadioButton *>(QStringLiteral("rbTenor"))->setChecked(true);
    QCOMPARE(e.validate(false), QString());
}

// A user cannot be left without a class. With 2 and 3 both unchecked, getUser puts the user into
// class 1 and moves the main class there too, since the old main class 3 is gone.
void TestEditUser::uncheckingEveryClassGivesDefault()
{
    TEditUser e;
    e.setFormType(TEditUser::eufAdminEdit);
    e.loadLookups(fx.database());
    TUser u;
    u.LOGIN_NAME = QStringLiteral("CLASSY");
    u.setClasses({2, 3}, 3);
    e.setUser(u, false);
    auto *table = e.findChild<TUserClassEditor *>(QStringLiteral("classes"));
    QVERIFY(table);
    for (int r = 0; r < table->rowCount(); ++r)
        table->item(r, 0)->setCheckState(Qt::Unchecked);
    e.getUser(u);
    QCOMPARE(u.classes, QList<int>({1}));
    QCOMPARE(u.CLASS_NUM, 1);
}

// Column 0 of the table holds membership and column 1 the mark for the main class. setUserClasses
// loads the first user, and showUserClasses then lays a further user over what is already shown.
void TestEditUser::severalUsersShowPartialClasses()
{
    TUserClassEditor editor;
    setClassChoices(&editor, {TValueName(1, "Default"), TValueName(2, "Brass"), TValueName(3, "Choir")});
    TUser a, b;
    a.setClasses({2, 3}, 3);
    b.setClasses({3}, 3);
    setUserClasses(&editor, a);
    showUserClasses(&editor, b);
    // Class 3 belongs to both users and is checked, class 2 only to a and is partly checked, class
    // 1 to neither.
    QCOMPARE(editor.cellCheckState(editor.rowOfValue(3, 0), 0), Qt::Checked);
    QCOMPARE(editor.cellCheckState(editor.rowOfValue(2, 0), 0), Qt::PartiallyChecked);
    QCOMPARE(editor.cellCheckState(editor.rowOfValue(1, 0), 0), Qt::Unchecked);
    // A partly checked row means "leave each user as they are": a keeps class 2 and b does not
    // gain it.
    applyUserClasses(&editor, a);
    applyUserClasses(&editor, b);
    QCOMPARE(a.classes, QList<int>({2, 3}));
    QCOMPARE(b.classes, QList<int>({3}));
    QCOMPARE(b.CLASS_NUM, 3);

    // checking a row fully makes it a member of both; the default mark moves by click
    editor.item(editor.rowOfValue(2, 0), 0)->setCheckState(Qt::Checked);
    editor.item(editor.rowOfValue(2, 0), 1)->setCheckState(Qt::Checked);
    applyUserClasses(&editor, b);
    // With row 2 fully checked, b gains class 2 next to 3, and the moved mark changes the main
    // class from 3 to 2.
    QCOMPARE(b.classes, QList<int>({2, 3}));
    QCOMPARE(b.CLASS_NUM, 2);
}

// With several users selected, fields that belong to one person are locked, while the class table
// stays open because classes can be changed for all of them together.
void TestEditUser::multiEditLocksPerUserFields()
{
    TEditUser e;
    e.setFormType(TEditUser::eufAdminEdit);
    e.loadLookups(fx.database());
    TUser u;
    u.LOGIN_NAME = QStringLiteral("ONE");
    e.setUser(u, false);
    e.setEditorAccess(3, 0, false, false, false);
    const QStringList perUser = {"leLoginName", "leFirstName", "lePassword", "leExternalID", "cbShowCorrectFeedback",
                                 "comboVoice", "cbAppSelvane", "comboAccess"};
    e.setMultiEdit(true, false, false, false);
    for (const QString &name : perUser)
        QVERIFY2(!e.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    QVERIFY(e.findChild<QWidget *>(QStringLiteral("classes"))->isEnabled());
    // Going back to one user has to open the same fields again, so the lock must not outlast the
    // multiple selection.
    e.setMultiEdit(false, false, false, false);
    for (const QString &name : perUser)
        QVERIFY2(e.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));

    // a locked access level stays locked for one user too
    e.setEditorAccess(1, 2, false, false, false);
    e.setMultiEdit(false, false, false, false);
    QVERIFY(!e.findChild<QWidget *>(QStringLiteral("comboAccess"))->isEnabled());
}

// Columns first and second are the values expected for users a and b after getUser. The test reads
// them through QTEST, which looks them up by name, so there is no QFETCH for them.
void TestEditUser::mixedMustChangeKeepsEachValue_data()
{
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::newRow("left partial") << false << true << false;
    QTest::newRow("clicked once") << true << true << true;
}

void TestEditUser::mixedMustChangeKeepsEachValue()
{
    QFETCH(bool, clicked);
    TEditUser e;
    e.setFormType(TEditUser::eufAdminEdit);
    e.loadLookups(fx.database());
    TUser a, b;
    a.LOGIN_NAME = QStringLiteral("A");
    a.MUST_CHANGE_PASSWORD = true;
    b.LOGIN_NAME = QStringLiteral("B");
    e.setUser(a, false);
    // The second argument says that the selected users differ in this setting, which makes the box
    // start partly checked.
    e.setMultiEdit(true, true, false, false);
    auto *box = e.findChild<QCheckBox *>(QStringLiteral("mustChangePassword"));
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    if (clicked)
        box->click();
    // A partly checked box writes nothing, so a stays true and b stays false. One click turns
    // partly checked into checked, and then both become true.
    e.getUser(a);
    e.getUser(b);
    QTEST(a.MUST_CHANGE_PASSWORD, "first");
    QTEST(b.MUST_CHANGE_PASSWORD, "second");
}

// When the class list is reloaded without a class the user had, the remaining choice is kept. Of
// {1, 2} with main class 2, only class 1 is left, and it becomes the main class.
void TestEditUser::refreshedClassesKeepTheSelection()
{
    TEditUser e;
    e.setFormType(TEditUser::eufAdminEdit);
    e.loadLookups(fx.database());
    TUser u;
    u.LOGIN_NAME = QStringLiteral("CLASSY");
    u.setClasses({1, 2}, 2);
    e.setUser(u, false);

    TClassList list;
    TTaskResult r;
    QVERIFY(list.load(r, fx.database(), false));
    // Goes backwards because removing an entry shifts the ones after it, and those have already
    // been looked at.
    for (int i = list.count() - 1; i >= 0; --i)
        if (list.at(i)->CLASS_NUM == 2)
            list.removeAt(i);
    e.refresh_class_combos(list);
    TUser read;
    e.getUser(read);
    QCOMPARE(read.classes, QList<int>({1}));
    QCOMPARE(read.CLASS_NUM, 1);
}

void TestEditUser::mustChangeRefusesSamePassword_data()
{
    // The connection column is added first, because newRow fills in the kind ahead of the two
    // values that follow it here.
    TConnectionFixture::addColumn();
    QTest::addColumn<QString>("loginPassword");
    QTest::addColumn<QString>("typed");
    for (TConnectionFixture::Kind kind : TConnectionFixture::kinds()) {
        TConnectionFixture::newRow(QStringLiteral("typed at login, other case"), kind) << "OLD1" << "old1";
        // the record holds no hash: the database or the service compares
        TConnectionFixture::newRow(QStringLiteral("no login password"), kind) << "" << "old1";
    }
}

void TestEditUser::mustChangeRefusesSamePassword()
{
    QFETCH(QString, loginPassword);
    QFETCH(QString, typed);
    // The user is stored through the fixture's own database, while the dialog works over the
    // connection of this row.
    const QSqlDatabase db = connections.useFetched();
    TUser u;
    u.USER_NUM = storeUser(QStringLiteral("CHANGER"), QStringLiteral("OLD1"));
    u.LOGIN_NAME = QStringLiteral("CHANGER");
    // The record says that a password exists but holds no hash, so with an empty login password
    // the dialog has nothing in memory to compare the typed one with.
    u.passwordStored = true;
    TfrmMustChangePassword dialog(db, &u, loginPassword);
    dialog.findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(typed);
    dialog.findChild<QLineEdit *>(QStringLiteral("lePassword2"))->setText(typed);
    QVERIFY(!dialog.validateNewPassword());
    QCOMPARE(boxes.last().text, QStringLiteral("You must change the password to a different one!"));
    // Removes the user so that the next row can store the same login name again.
    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("delete from G_USER where USER_NUM = %1").arg(u.USER_NUM)));
    // Goes back to the embedded connection, so later cases do not depend on which kind this row
    // used.
    connections.use(TConnectionFixture::Embedded);
}

void TestEditUser::mustChangeSavesNewPassword()
{
    const QSqlDatabase db = connections.useFetched();
    // Clears away the user that the previous row left behind, whose password has already been
    // changed. Doing this at the start also works after a row that failed halfway.
    QVERIFY(QSqlQuery(fx.database()).exec(QStringLiteral("delete from G_USER where LOGIN_NAME = 'SAVER'")));
    TUser u;
    u.USER_NUM = storeUser(QStringLiteral("SAVER"), QStringLiteral("OLD1"));
    u.LOGIN_NAME = QStringLiteral("SAVER");
    u.MUST_CHANGE_PASSWORD = true;
    u.setPassword(QStringLiteral("OLD1"));
    // Filling in the record sets its change marks; clearing them makes it look like one just read
    // from the database.
    u.clearFlags();
    TfrmMustChangePassword dialog(db, &u, QStringLiteral("OLD1"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(QStringLiteral("new2"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lePassword2"))->setText(QStringLiteral("new2"));
    dialog.show();
    // Closing the dialog is what saves the password. close() returns false if the dialog refuses
    // to close, so an unaccepted password would show here.
    QVERIFY(dialog.close());
    QVERIFY2(dialog.result().isOk(), qPrintable(dialog.result().text()));
    QVERIFY(!u.MUST_CHANGE_PASSWORD);
    // After the save neither the hash nor the plain password stays in memory.
    QVERIFY(u.PASS_WORD.isEmpty());
    QVERIFY(u.typedPassword.isEmpty());
    // Read through the fixture's own connection, so the value must really have reached the
    // database and not just the record.
    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("select MUST_CHANGE_PASSWORD from G_USER where USER_NUM = %1").arg(u.USER_NUM)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    TTaskResult r;
    // A login gives a user number above 0, and 0 when the password does not match. The new
    // password was typed as new2 and is accepted as NEW2 because of the case rule.
    QVERIFY(checkUserNameLogin(r, db, QStringLiteral("SAVER"), QStringLiteral("NEW2")) > 0);
    QCOMPARE(checkUserNameLogin(r, db, QStringLiteral("SAVER"), QStringLiteral("OLD1")), 0);
    connections.use(TConnectionFixture::Embedded);
}

// The must-change form lists neither hidden classes nor any class at all:
// saving the new password leaves the user's classes and main class alone.
void TestEditUser::mustChangeKeepsHiddenClasses()
{
    TUser u;
    // Class 4 is the hidden class from initTestCase. Being first in the list it is also the main
    // class, the one most easily lost by a form that does not list it.
    u.USER_NUM = storeUser(QStringLiteral("ALUMNUS"), QStringLiteral("OLD1"), {4, 2});
    u.LOGIN_NAME = QStringLiteral("ALUMNUS");
    u.MUST_CHANGE_PASSWORD = true;
    u.setPassword(QStringLiteral("OLD1"));
    u.setClasses({2, 4}, 4);
    u.clearFlags();
    // The classes count as unchanged from here on, so any rewriting of them would come from the
    // dialog.
    u.classesChanged = false;
    TfrmMustChangePassword dialog(fx.database(), &u, QStringLiteral("OLD1"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(QStringLiteral("new2"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lePassword2"))->setText(QStringLiteral("new2"));
    dialog.show();
    QVERIFY(dialog.close());
    QVERIFY2(dialog.result().isOk(), qPrintable(dialog.result().text()));
    QCOMPARE(u.classes, QList<int>({2, 4}));
    QCOMPARE(u.CLASS_NUM, 4);
    // Membership and main class are stored in different tables, G_USER_CLASS and G_USER, so both
    // are read back. The ordering makes the list comparable whatever order the rows were written
    // in.
    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("select CLASS_NUM from G_USER_CLASS where USER_NUM = %1 order by CLASS_NUM")
                       .arg(u.USER_NUM)));
    QList<int> stored;
    while (q.next())
        stored << q.value(0).toInt();
    QCOMPARE(stored, QList<int>({2, 4}));
    QVERIFY(q.exec(QStringLiteral("select CLASS_NUM from G_USER where USER_NUM = %1").arg(u.USER_NUM)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 4);
}

QTEST_MAIN(TestEditUser)
#include "tst_edituser.moc"
