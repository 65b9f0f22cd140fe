#pragma once

// The syllabus page: the school's syllabuses in a list beside the details of
// the selected one and the page of its topics and levels.

#include <QPointer>

#include <functional>

#include "admin/adminformgeneric.h"
#include "admin/adminpage.h"
#include "courses/syllabus.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class TListWidget;
class TSyllabusOptionsWidget;

class TAdminSyllabusPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminSyllabusPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminSyllabusPage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    int currentSyllabusNum() const { return m_currentSyllabus; }
    int filterKind() const { return m_filterKind; }
    TAdminPage *entriesPage() const { return m_entriesPage; }
    TAdminFormGeneric *optionsForm() const { return m_optionsForm; }

    // Option kinds of the options page.
    enum { DrillOptions = 34, ChordSymbols = 35, Beaming = 36 };

    // Replacements of the hosted pages (tests install fakes): the entries page
    // shows the topics and levels of the syllabus given to setSyllabus; the
    // options page loads one kind of option of a syllabus and returns the
    // form's title. Without them the syllabus entries and options pages are used.
    using EntriesPageFactory = std::function<TAdminPage *(int pageId, TAppSession *session, TAdminPage *owner)>;
    using EntriesSyllabusFunction = std::function<void(TAdminPage *entries, int syllabusNum)>;
    using OptionsPageFactory = std::function<TAdminPage *(int pageId, TAppSession *session)>;
    using OptionsTitleFunction = std::function<QString(TAdminPage *page, int syllabusNum, int kind)>;
    static void setEntriesPageFactory(EntriesPageFactory factory, EntriesSyllabusFunction setSyllabus);
    static void setOptionsPage(OptionsPageFactory factory, OptionsTitleFunction title);
    // Exchange files: the error text, empty on success.
    using ExportFunction = std::function<QString(const QSqlDatabase &db, int syllabusNum, const QString &fileName,
                                                 const QSharedPointer<TTopicManager> &topics)>;
    using ImportFunction = std::function<QString(const QSqlDatabase &db, const QString &fileName, int &newNum)>;
    static void setExchangeFunctions(ExportFunction exportSyllabus, ImportFunction importSyllabus);
    // File dialogs (tests replace them): the chosen path, empty when cancelled.
    using FileDialogFunction = std::function<QString(QWidget *parent, const QString &title, const QString &start,
                                                     const QString &filter, bool save)>;
    static void setFileDialog(FileDialogFunction function);

signals:
    void syllabusSelected(int syllabusNum);

public slots:
    void refreshSyllabusList();
    void reselectSyllabus();
    void syllabusRenamed(int syllabusNum, const QString &name);
    void filterChanged();
    void optionsFormFinished();

private slots:
    void on_actionExportSyllabus_triggered();
    void on_actionImportSyllabus_triggered();
    void on_actionDrillOptions_triggered();
    void on_actionChordSymbolOptions_triggered();
    void on_actionTimeSigGroupingOptions_triggered();
    void on_btnCopySyllabus_clicked();
    void on_btnDeleteSyllabus_clicked();
    void on_btnInsertSyllabus_clicked();
    void on_edtSyllabusName_textEdited(const QString &text);
    void on_syllabusList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);

private:
    void buildForm();
    void retranslateForm();
    bool threeChecks();
    bool saveSyllabi();
    bool validateDetails();
    bool levelsCanLeave();
    bool canDeleteSyllabus(int syllabusNum) const;
    void showSyllabusDetails();
    void reloadAndSelect(int syllabusNum);
    // Deletes a syllabus's row that is in no list.
    void dropSyllabusRow(int syllabusNum);
    void showOptionsForm(int kind);
    void showAvailabilityNote();
    TSyllabus *currentSyllabus() const;
    QString chooseFile(const QString &title, const QString &start, bool save);
    // The name on file that an imported syllabus was kept apart from, or empty.
    static QString nameTakenBefore(const QString &importedName, const QStringList &namesBefore);

    TSyllabus m_blank;
    QPointer<TAdminPage> m_entriesPage;
    bool m_busy = true;
    int m_filterKind = skAll;
    QMenu *m_miscMenu = nullptr;
    QMenu *m_settingsMenu = nullptr;
    QPointer<TAdminFormGeneric> m_optionsForm;
    QPointer<TAdminPage> m_optionsPage;
    int m_optionsKind = 0;
    int m_currentSyllabus = 0;
    bool m_updating = true;
    bool m_leavingLevels = false;
    bool m_allTopicsEdition = false;

    QGroupBox *syllabusListDetailsGroup = nullptr;
    QLabel *labelSyllabusList = nullptr;
    QToolButton *btnInsertSyllabus = nullptr;
    QToolButton *btnDeleteSyllabus = nullptr;
    QToolButton *btnCopySyllabus = nullptr;
    QToolButton *btnSettingsSyllabus = nullptr;
    QToolButton *btnMiscSyllabus = nullptr;
    TListWidget *syllabusList = nullptr;
    QLabel *labelSyllabusDetails = nullptr;
    QGroupBox *groupSyllabusDetails = nullptr;
    QLabel *labelName = nullptr;
    QLineEdit *edtSyllabusName = nullptr;
    QLabel *labelCountry = nullptr;
    QComboBox *comboCountry = nullptr;
    QLabel *labelDescription = nullptr;
    QPlainTextEdit *memoSyllabusDescription = nullptr;
    QLabel *labelCopyright = nullptr;
    QPlainTextEdit *copyright = nullptr;
    QLabel *label = nullptr;
    TSyllabusOptionsWidget *syllabusOptionsMain = nullptr;
    QCheckBox *lockWhenImported = nullptr;
    QAction *actionImportSyllabus = nullptr;
    QAction *actionExportSyllabus = nullptr;
    QAction *actionDrillOptions = nullptr;
    QAction *actionChordSymbolOptions = nullptr;
    QAction *actionTimeSigGroupingOptions = nullptr;
    QAction *actionShowKorvunSyllabi = nullptr;
    QAction *actionShowCustomSyllabi = nullptr;
    QAction *actionShowAllCountries = nullptr;
};

void registerSyllabusPage();
