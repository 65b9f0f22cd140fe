#pragma once
// The teachers' score editor: one score in the score widget with edit modes,
// bar tools, score settings, a file menu, play controls, the note palette and
// the figured and jazz chord palettes. It stands in the main window's page
// stack or in a generic form that the content library opens for one score.

#include "admin/adminformgeneric.h"
#include "admin/adminpage.h"
#include "core/taskresult.h"

#include <QPointer>

#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;
class QPushButton;
class TAdminFormGeneric;
class TButtonGroup;
class TChoProButtons;
class TComboBox;
class TJazChoProButtons;
class TLongRunningTask;
class TNotation;
class TNotationBarChord;
class TNotationScore;
class TPlayControls;
class TfrmNotePalette;

// A library extract the content library hands in; it loads its score itself.
class INotationExtractSource
{
public:
    virtual ~INotationExtractSource() = default;
    // Error text, empty on success. The task shows while the media come;
    // the source feeds it the download's progress.
    virtual QString loadExtractNotation(TNotationScore &score, TLongRunningTask &task) = 0;
};

class TNotationEditorUser : public TAdminPage
{
    Q_OBJECT
public:
    // Stores a compressed document blob as a new library item on the session's
    // main database (new file record, media upload, file list); false with the
    // failing step's result. The library installs it at start-up.
    using LibrarySaver = std::function<bool(TAppSession *session, const QByteArray &blob, const QString &fileName,
                                            TTaskResult &result)>;
    static void setLibrarySaver(LibrarySaver saver);

    TNotationEditorUser(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TNotationEditorUser() override;

    // A page hosted in a generic form with the edit controls in its title row.
    static TNotationEditorUser *createEditorForm(TAppSession *session, QWidget *parent);
    void editNotation(const QByteArray &bytes, bool viewOnly, const QString &title,
                      INotationExtractSource *extract = nullptr);
    void newNotation();
    QByteArray notationBlob();
    QString loadMessage() const { return m_loadMessage; }

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    bool canDiscard();
    void openFile(const QString &path);
    bool saveDocument(const QString &path, int kind);
    void showImportMessages(const QStringList &messages);
    bool saveToLibrary();
    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }
    void setTitle(const QString &title);
    void setViewOnly(bool on);
    bool isViewOnly() const { return m_viewOnly; }
    void setEditMode(int mode);
    void updateButtons();
    void refreshChordList();
    void refreshChordLabels();
    int keptPlayMode() const { return m_keptPlayMode; }
    TAdminFormGeneric *hostForm() const { return m_hostForm; }

    TNotation *notation() const { return Notation; }
    TfrmNotePalette *notePaletteWidget() const { return notePalette; }
    QMenu *fileMenu() const { return m_fileMenu; }

    // The suggested name: the same folder and base name with the wanted suffix.
    static QString replaceFileSuffix(const QString &fileName, const QString &suffix);

private slots:
    void on_actionNew_triggered();
    void on_actionOpenXML_triggered();
    void on_actionSaveXML_triggered();
    void on_actionSaveXMLLibrary_triggered();
    void on_actionSaveAsXML_triggered();
    void on_actionSaveAsXMLReadable_triggered();
    void on_actionExportMusicXML_triggered();
    void on_btnInsertBar_clicked();
    void on_btnDeleteBar_clicked();
    void on_btnDeleteClear_clicked();
    void on_btnSettings_clicked();
    void on_Notation_Clicked();
    void on_Notation_BarChordSelected(int barIndex, TNotationBarChord *barChord);
    void on_figuredPalette_chordClicked(int chordNum);
    void on_figuredPalette_clearAll();
    void on_jazzPalette_clearAll();
    void on_jazzPalette_detailsChanged();
    void on_chordPalettes_currentChanged(int current);
    void on_editMode_currentIndexChanged(int mode);

private:
    void buildForm();
    void retranslateForm();
    void buildFileMenu();
    void enterMode(int mode);
    void selectEditMode(int mode);
    void finishBarTool();
    void saveAs(const char *title, const QString &suffix, const char *filter, int kind);
    void updateShortcuts();

    int m_selectedBar = -1;
    int m_selectedChordPos = 0;
    TButtonGroup *m_barTools = nullptr;
    bool m_paletteGuard = true;
    QString m_loadMessage;
    QPointer<TAdminFormGeneric> m_hostForm;
    bool m_viewOnly = false;
    int m_keptPlayMode = 15;
    QString m_fileName;
    QMenu *m_fileMenu = nullptr;

public:
    // The designer form's widgets, by object name.
    QFrame *captionGroup = nullptr;
    QLabel *windowCaption = nullptr;
    TComboBox *editMode = nullptr;
    QToolButton *btnInsertBar = nullptr;
    QToolButton *btnDeleteBar = nullptr;
    QToolButton *btnSettings = nullptr;
    QToolButton *btnMiscFile = nullptr;
    TPlayControls *playControls = nullptr;
    QToolButton *btnHelp = nullptr;
    TNotation *Notation = nullptr;
    QStackedWidget *chordPalettes = nullptr;
    QWidget *pageFiguredPalette = nullptr;
    QWidget *pageJazzPalette = nullptr;
    TChoProButtons *figuredPalette = nullptr;
    TJazChoProButtons *jazzPalette = nullptr;
    QFrame *notePaletteGroup = nullptr;
    TfrmNotePalette *notePalette = nullptr;
    QPushButton *btnDeleteClear = nullptr;
    QAction *actionNew = nullptr;
    QAction *actionOpenXML = nullptr;
    QAction *actionSaveXML = nullptr;
    QAction *actionSaveXMLLibrary = nullptr;
    QAction *actionSaveAsXML = nullptr;
    QAction *actionSaveAsXMLReadable = nullptr;
    QAction *actionExportMusicXML = nullptr;
};

void registerNotationEditorPage();
