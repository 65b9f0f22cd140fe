#pragma once
// The library page: the library's audio, image, notation and MIDI files and
// their extracts in a tree grouped by composer, filtered by type and by a
// search, with the questions that use the current item listed beside it.

#include "admin/adminpage.h"
#include "library/contentsearch.h"
#include "widgets/treewidget.h"

#include <QIcon>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <functional>
#include <memory>

class QAction;
class QIODevice;
class QLabel;
class QMenu;
class QToolButton;
class TAdminContentQuestionListPage;
class TContentExtract;
class TContentFile;
class TLineEdit;
class TNotationEditorUser;
class TPlayControls;
class TTaskResult;

class TAdminContentFilePage : public TAdminPage
{
    Q_OBJECT
public:
    enum ItemType { itText = 1, itGroup = 2, itFile = 3, itExtract = 4 };

    TAdminContentFilePage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminContentFilePage() override;

    QString helpPath() const override { return QStringLiteral("/main/library.html"); }
    void retranslate() override;
    bool canLeave() override;

    bool checkFileSave();
    bool reloadFileList(const TTypeValue &request);
    TContentFile *editFileDetails(int fileNum);

    TTreeWidget *tree() const { return fileTree; }
    TAdminContentQuestionListPage *questionList() const { return m_questionList; }
    QSet<int> visibleTypes() const { return m_visibleTypes; }
    TTypeValue currentItem() const { return m_current; }
    QVector<TTypeValue> selectedItems() const { return m_selected; }
    void forceVisibleFile(int fileNum) { m_forcedFiles.insert(fileNum); }

    // Import: the size check, the permission question and the preparation of one file.
    bool checkBlobSize(uint size, TTaskResult &taskResult, bool &warned);
    bool askUploadPermission(bool plural, TTaskResult &result);
    bool prepareImportFile(TTaskResult &result, TContentFile *file, std::shared_ptr<QIODevice> &source,
                           const QString &path);
    bool prepareMedia(TTaskResult &result, TContentFile *file, QIODevice *source, QIODevice *target);
    // The files dialog of the import (tests answer it): caption, folder, filters; the chosen paths.
    using OpenFilesHook = std::function<QStringList(const QString &caption, const QString &folder,
                                                    const QString &filter)>;
    static void setOpenFilesHook(OpenFilesHook hook);

    // Extracts and notation.
    bool editExtract(TContentExtract *extract);
    TNotationEditorUser *notationEditor() const;
    int notationFileNum() const { return m_notationFileNum; }
    // Brings the record to a notation item holding the blob, stores the blob,
    // then saves the record (a failed store leaves no row); a new record's
    // details open after the upload.
    static bool saveNotation(TTaskResult &result, TAppSession *session, QWidget *parent, const QByteArray &blob,
                             TContentFile *record, bool keepExtract);
    void forceVisibleExtract(int extractNum) { m_forcedExtracts.insert(extractNum); }

public slots:
    void on_actionImportFiles_triggered();
    void on_actionNewExtract_triggered();
    void on_actionNewNotation_triggered();
    void on_actionEditDetails_triggered();
    void on_actionEditNotation_triggered();
    void on_btnCopy_clicked();
    void on_btnDelete_clicked();
    void on_btnEdit_clicked();
    void on_btnEyeImagePreview_clicked();
    void on_fileTree_itemSelectionChanged();
    void on_fileTree_scrapeCurrentItem(bool &scrapeResult);
    void on_search_textEditedDelayed();
    void notationEditor_accepted();
    void refreshFileTree();
    void questionsChanged(int questionNum);
    void filterActionToggled(bool checked);

private:
    void updateControls();
    // New files, notation, extracts and copies as the school's service allows them.
    void applySchoolSwitches();
    void setFilterChecks();
    QTreeWidgetItem *addFileItem(QTreeWidgetItem *parent, TContentFile *file);
    void fillItemColumns(QTreeWidgetItem *item, TContentFile *file, TContentExtract *extract, bool isFile);

    std::unique_ptr<TContentExtract> m_blankExtract;
    std::unique_ptr<TContentFile> m_blankFile;
    TContentExtract *m_extract = nullptr;
    TContentFile *m_file = nullptr;
    bool m_reloading = false;
    QVector<QAction *> m_filterActions;
    QSet<int> m_visibleTypes;
    QIcon m_typeIcons[5];
    QIcon m_lockIcon;
    QMenu *m_editMenu = nullptr;
    QMenu *m_newMenu = nullptr;
    QMenu *m_filterMenu = nullptr;
    QSet<int> m_forcedExtracts;
    QSet<int> m_forcedFiles;
    TAdminContentQuestionListPage *m_questionList = nullptr;
    int m_notationFileNum = 0;
    bool m_newNotation = false;
    QPointer<TNotationEditorUser> m_notationEditor;
    bool m_filterGuard = true;
    TContentSearch m_search;
    QVector<TTypeValue> m_selected;
    TTypeValue m_current{0, 0};
    bool m_treeUpdating = true;

    QAction *actionImportFiles = nullptr;
    QAction *actionNewNotation = nullptr;
    QAction *actionNewExtract = nullptr;
    QAction *actionEditNotation = nullptr;
    QAction *actionEditDetails = nullptr;
    QAction *actionShowAudio = nullptr;
    QAction *actionShowImage = nullptr;
    QAction *actionShowNotation = nullptr;
    QAction *actionShowMidi = nullptr;
    QLabel *label_3 = nullptr;
    TLineEdit *search = nullptr;
    QToolButton *btnNew = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *btnCopy = nullptr;
    QToolButton *btnEdit = nullptr;
    QToolButton *btnEyeImagePreview = nullptr;
    QToolButton *btnMiscMenu = nullptr;
    TPlayControls *playControls = nullptr;
    TTreeWidget *fileTree = nullptr;
    QWidget *fileQuestionGroup = nullptr;
};

void registerContentFilePage();
