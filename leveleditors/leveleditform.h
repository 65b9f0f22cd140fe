#pragma once

#include <QElapsedTimer>
#include <QPoint>

#include "admin/adminpage.h"

class QHBoxLayout;
class QLabel;
class QToolButton;
class TAppSession;
class TComboBox;
class TDrill;
class TLevelEditor;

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

public slots:
    void on_btnHelp_clicked();
    void on_customLevelCombo_currentIndexChanged(int index);
    void moveToNewPos();
    void reselectRow();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool checkAndSave();
    void loadLevel(int index);
    QString composedTitle() const;
    void stopPlayback();

    TDrill *m_drill;
    TLevelEditor *m_editor = nullptr;
    bool m_loading = true;
    bool m_editable;
    QElapsedTimer m_shownAt;
    QPoint m_newPos;
};
