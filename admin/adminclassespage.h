/*
 * Declares the page that manages classes and hosts a second page for the users of the selected
 * class. The selection is held as one current class number plus a list of selected numbers, and
 * classSelected reports a number together with a flag for a multiple selection. Public slots let
 * other code move the selection, refresh the lists or report a renamed class, syllabus or user,
 * while the private slots react to the page's own widgets and menu actions. Two static setters
 * take factories for the embedded users page and the syllabus editor, so the program can supply
 * them without this header knowing their classes.
 */
#pragma once

// The people page: the school's classes beside the users page, which follows
// the class selection.

#include <QByteArray>
#include <QList>
#include <QPointer>

#include <functional>

#include "admin/adminpage.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TClass;
class TComboBox;
class TNameDefaultEditor;
class TTableWidget;

class TAdminClassesPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminClassesPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminClassesPage() override;

    QString helpPath() const override;
    void retranslate() override;
    // When the page is hosted in TAdminFormGeneric, that form's closeEvent calls this and ignores
    // the close if it returns false, so the return value decides whether the window may go.
    bool canLeave() override;

    int currentClassNum() const { return m_currentClassNum; }
    // Returns a copy, so a caller may keep or loop over the list while the selection changes; the
    // copy does not follow later changes.
    QList<int> selectedClassNums() const { return m_selectedClassNums; }
    // Null once the users page has been destroyed, because the member is a QPointer; test the
    // result before using it.
    TAdminPage *usersPage() const { return m_usersPage; }
    QMenu *clearResultsMenu() const { return m_clearResultsMenu; }

    // The embedded users page (page id 10); without a factory the page
    // registered under id 10 is used, else a plain list of the class's users.
    using UsersPageFactory = std::function<TAdminPage *(TAppSession *session, QWidget *parent)>;
    static void setUsersPageFactory(UsersPageFactory factory);
    // The class syllabus editor of the class settings (installed by the
    // program); without it a plain name and default editor.
    using SyllabusEditorFactory = std::function<TNameDefaultEditor *(QWidget *parent)>;
    static void setSyllabusEditorFactory(SyllabusEditorFactory factory);

    // The placeholder name of a new class.
    QString newClassName() const { return m_newClassName; }

signals:
    void classSelected(int classNum, bool multipleSelected);

public slots:
    void selectClassNum(int classNum);
    // Takes a position in the list, whereas selectClassNum takes a class number. Both are plain
    // int, so the compiler will not notice if they are swapped.
    void selectClassRow(int index);
    void refreshClassList();
    void refreshSyllabusList();
    void refreshUserList();
    void reselectClass();
    void classRenamed(int classNum, const QString &name);
    void syllabusRenamed(int syllabusNum, const QString &name);
    void userRenamed(int userNum, const QString &name);

private slots:
    // These names follow Qt's on_object_signal pattern, which connectSlotsByName matches against
    // object names. Check how a slot is connected before renaming it or its widget.
    void on_classList_itemSelectionChanged();
    void on_class_name_textEdited(const QString &text);
    void on_comboTeacher_currentIndexChanged(int index);
    // Does not fit the on_object_signal pattern for the hidden check box, so matching by name
    // cannot connect it to that box.
    void checkbox_stateChanged(int value);
    void on_classSyllabus_detailsChanged();
    void on_classSyllabus_itemSelectionChanged();

    void on_btnNewClass_clicked();
    void on_btnCopyClass_clicked();
    void on_btnDeleteClass_clicked();
    void on_actionResClearPractice_triggered();
    void on_actionResClearTests_triggered();
    void on_actionResClearCourses_triggered();
    void on_actionClassSyllabusDefault_triggered();
    void on_actionClassSyllabusAll_triggered();
    void on_actionClassMetro_triggered();
    void on_actionClassTopics_triggered();
    void on_actionClassProfessor_triggered();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void retranslateForm();
    void updateDetails();
    bool validateAndSave();
    bool saveClassChanges();
    bool saveAndReload(int classNum);
    void copyEditorInto(TClass *cls);
    // False for an empty selection as well as for a single class: sizes 0 and 1 give false, 2
    // gives true. Code that needs a class must still test for an empty selection.
    bool multipleSelected() const { return m_selectedClassNums.size() > 1; }
    void clearResults(int kind);
    void showClassSettings(int tab);
    void fitClassListHeight();
    void fitSyllabusHeight();
    bool reloadClasses();

    int m_currentClassNum = 0;
    QList<int> m_selectedClassNums;
    // Starts true, so the page already counts as loading while its constructor is still running.
    bool m_loading = true;
    // the class list is filled again: a selection it makes reads no users
    bool m_refilling = false;
    bool m_shown = false;
    QString m_newClassName;
    QList<QCheckBox *> m_optionCheckBoxes;
    QByteArray m_optionMixed;
    // A QPointer because the page is a widget that its parent may delete; the pointer then becomes
    // null instead of dangling.
    QPointer<TAdminPage> m_usersPage;
    QMenu *m_clearResultsMenu = nullptr;
    QMenu *m_classMenu = nullptr;
    QMenu *m_classSettingsMenu = nullptr;
    QMenu *m_classDetailsMenu = nullptr;

    QGroupBox *groupClassList = nullptr;
    QLabel *labelClassList = nullptr;
    QToolButton *btnNewClass = nullptr;
    QToolButton *btnDeleteClass = nullptr;
    QToolButton *btnCopyClass = nullptr;
    QToolButton *btnSettingsClassMenu = nullptr;
    QToolButton *btnMiscClassMenu = nullptr;
    TTableWidget *classList = nullptr;
    QLabel *labelDetails = nullptr;
    QToolButton *btnMiscClassDetailsMenu = nullptr;
    QLabel *labelName = nullptr;
    QLineEdit *class_name = nullptr;
    QLabel *labelTeacher = nullptr;
    TComboBox *comboTeacher = nullptr;
    QLabel *labelSyllabi = nullptr;
    TNameDefaultEditor *classSyllabus = nullptr;
    QLabel *labelOptions = nullptr;
    QCheckBox *hidden = nullptr;
    QAction *actionResClearPractice = nullptr;
    QAction *actionResClearTests = nullptr;
    QAction *actionResClearCourses = nullptr;
    QAction *actionClassMetro = nullptr;
    QAction *actionClassTopics = nullptr;
    QAction *actionClassProfessor = nullptr;
    QAction *actionClassSyllabusDefault = nullptr;
    QAction *actionClassSyllabusAll = nullptr;
};

void registerClassesPage();
