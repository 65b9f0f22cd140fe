#pragma once

#include <QElapsedTimer>
#include <QPoint>

#include <functional>
#include <memory>

#include "admin/adminpage.h"

class QHBoxLayout;
class QLabel;
class QToolButton;
class TAppSession;
class TComboBox;
class TDrill;
class TTaskResult;
class TDrillOptions;
class TLevelEditor;

// The drill options editor of the form's "Custom user options" tab. The
// options editors live above this library; the program installs a factory.
class ILevelOptionsEditor
{
public:
    virtual ~ILevelOptionsEditor();
    virtual QWidget *widget() = 0;
    // Fills the editor's lists, then shows the options.
    virtual void showOptions(const TDrillOptions &options) = 0;
    // Writes the editor into the options, flagging what changed.
    virtual void getOptions(TDrillOptions &options) = 0;
    virtual void retranslate() = 0;
};
using TLevelOptionsEditorFactory = std::function<ILevelOptionsEditor *(QWidget *parent)>;

// The administration form in which a teacher views or changes the levels of
// one topic of a syllabus. Leaving a level (another level or closing) writes
// the editor back, checks the level, tries generating questions and saves;
// a failed step keeps the teacher on the level.
class TLevelEditForm : public TAdminForm
{
    Q_OBJECT
public:
    static const int FormId = 82;

    TLevelEditForm(TAppSession *session, TDrill *drill, bool editable, QWidget *parent = nullptr);
    ~TLevelEditForm() override;

    void retranslateUi() override;

    // The editor of the "Custom user options" tab, offered when the drill
    // edits a user's own custom level (its options are saved with it).
    static void setOptionsEditorFactory(TLevelOptionsEditorFactory factory);

    TDrill *drill() const { return m_drill; }
    TLevelEditor *editor() const { return m_editor; }
    bool isEditable() const { return m_editable; }

    QLabel *windowCaption = nullptr;
    QToolButton *btnHelp = nullptr;
    QHBoxLayout *editorWidgetLayout = nullptr;
    QWidget *levelComboWidget = nullptr;
    QLabel *customLevelLabel = nullptr;
    TComboBox *customLevelCombo = nullptr;
    QWidget *btnOkSpacer = nullptr;
    // The "Custom user options" page of the editor, null when not offered.
    QWidget *customUserOptions = nullptr;

public slots:
    void on_btnHelp_clicked();
    void on_customLevelCombo_currentIndexChanged(int index);
    void moveToNewPos();
    void reselectRow();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    // closing: a refusal offers to close without saving instead
    bool checkAndSave(bool closing = false);
    bool discardAtClose(const QString &reason, const TTaskResult &detail);
    void loadLevel(int index);
    // What saving the current level would write, listed without writing;
    // false when it cannot be told.
    bool listWrites(QStringList &out) const;
    QString composedTitle() const;
    void stopPlayback();
    void addOptionsTab();
    void updateFirstTabText();

    TDrill *m_drill;
    TLevelEditor *m_editor = nullptr;
    std::unique_ptr<ILevelOptionsEditor> m_optionsEditor;
    bool m_loading = true;
    bool m_editable;
    // what the editor wrote of the level as shown, before any change
    QStringList m_writesAsShown;
    bool m_writesAsShownKnown = false;
    QElapsedTimer m_shownAt;
    QPoint m_newPos;
};
