/*
 * Lists a drill's levels in a combo and edits the current one in its topic's editor, saving when
 * the user switches level or closes the form. loadLevel fills the editor and, where it can,
 * records the writes a save would make; checkAndSave copies the editor back into the level and
 * skips the save if those writes are unchanged, otherwise it validates, tries question generation
 * and saves. A refused switch puts the combo back on the old level, while a failed save at close
 * lets the user discard the edit.
 */
#include "leveleditors/leveleditform.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/forms.h"
#include "database/sqlquery.h"
#include "drills/drill.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "leveleditors/leveleditor.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "widgets/combobox.h"

namespace {
// Gives some texts the translation context LevelEditForm; plain tr() inside the form looks them up
// under the form's own class name.
struct TLevelEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(LevelEditForm)
};

// A static inside a function is created on first use, so a factory can be registered during
// start-up whatever the order of static initialisation.
TLevelOptionsEditorFactory &optionsEditorFactory()
{
    static TLevelOptionsEditorFactory factory;
    return factory;
}
}

ILevelOptionsEditor::~ILevelOptionsEditor() = default;

// Affects only forms created afterwards, since the factory is called from the constructor. An
// empty factory means no options tab.
void TLevelEditForm::setOptionsEditorFactory(TLevelOptionsEditorFactory factory)
{
    optionsEditorFactory() = std::move(factory);
}

TLevelEditForm::TLevelEditForm(TAppSession *session, TDrill *drill, bool editable, QWidget *parent)
    : TAdminForm(FormId, session, parent,
                 Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      m_drill(drill), m_editable(editable)
{
    m_loading = true;
    // Has to run before a resize can reach event(), which reads the elapsed time.
    m_shownAt.start();
    setObjectName(QStringLiteral("LevelEditForm"));
    resize(539, 301);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    top->addWidget(windowCaption);
    top->addStretch(1);
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setIconSize(QSize(20, 20));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    if (IButtonImageRegistry *images = buttonImageRegistry())
        images->applyButtonImage(btnHelp, btnHelp->objectName());
    top->addWidget(btnHelp);
    layout->addLayout(top);
    editorWidgetLayout = new QHBoxLayout;
    editorWidgetLayout->setObjectName(QStringLiteral("editorWidgetLayout"));
    layout->addLayout(editorWidgetLayout, 1);
    auto *comboRow = new QHBoxLayout;
    levelComboWidget = new QWidget(this);
    levelComboWidget->setObjectName(QStringLiteral("levelComboWidget"));
    auto *comboLayout = new QHBoxLayout(levelComboWidget);
    comboLayout->setContentsMargins(0, 0, 0, 0);
    customLevelLabel = new QLabel(levelComboWidget);
    customLevelLabel->setObjectName(QStringLiteral("customLevelLabel"));
    comboLayout->addWidget(customLevelLabel);
    customLevelCombo = new TComboBox(levelComboWidget);
    customLevelCombo->setObjectName(QStringLiteral("customLevelCombo"));
    customLevelCombo->setMinimumWidth(200);
    customLevelCombo->setMaximumWidth(300);
    customLevelCombo->setMaxVisibleItems(8);
    customLevelCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    comboLayout->addWidget(customLevelCombo);
    comboRow->addWidget(levelComboWidget);
    btnOkSpacer = new QWidget(this);
    btnOkSpacer->setObjectName(QStringLiteral("btnOkSpacer"));
    btnOkSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    comboRow->addWidget(btnOkSpacer, 1);
    layout->addLayout(comboRow);

    btnHelp->setVisible(TAdminServices::helpShown());
    // The editor does not exist yet, so this sets only the form's own texts; loadLevel names the
    // editor's first tab later.
    retranslateUi();

    const int topicNum = m_drill && m_drill->topic ? m_drill->topic->topicNum : 0;
    QWidget *created = nullptr;
    // The opener hands the drill its session's topic manager.
    if (m_drill && m_drill->topicManager)
        created = m_drill->topicManager->createLevelEditor(topicNum, this);
    else if (m_drill && m_drill->topic)
        created = m_drill->topic->createLevelEditor(this);
    // The topic returns a plain widget. One that is not a level editor is deleted and the form
    // carries on without an editor, which is why the other methods test m_editor.
    m_editor = qobject_cast<TLevelEditor *>(created);
    if (created && !m_editor)
        delete created;
    if (m_editor) {
        m_editor->setObjectName(QStringLiteral("editor"));
        m_editor->setCurrentIndex(0);
        m_editor->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        editorWidgetLayout->addWidget(m_editor);
        addOptionsTab();
        // Has to come after addOptionsTab, because the extra tab decides whether a bar is needed:
        // with a single tab it is hidden and the editor gets the name editorNoTabs.
        if (QTabBar *bar = findChild<QTabBar *>()) {
            m_editor->setObjectName(QStringLiteral("editorTabs"));
            bar->setObjectName(QStringLiteral("editorTabBar"));
            if (bar->count() == 1) {
                bar->hide();
                m_editor->setObjectName(QStringLiteral("editorNoTabs"));
            }
        }
    }
    customLevelCombo->clear();
    // The combo is filled from levels, but loadLevel uses the same index on topicLevels, so both
    // lists need the same order.
    if (m_drill) {
        for (const TLevel *level : m_drill->levels)
            customLevelCombo->addItem(level->levelName);
        customLevelCombo->setCurrentIndex(m_drill->currentLevel);
    }
    // Connected only after the combo is filled, so that filling it does not count as a switch of
    // level.
    connect(customLevelCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TLevelEditForm::on_customLevelCombo_currentIndexChanged);
    connect(btnHelp, &QToolButton::clicked, this, &TLevelEditForm::on_btnHelp_clicked);
    if (m_editor) {
        if (m_editor->count() == 1)
            m_editor->setFocusPolicy(Qt::NoFocus);
        focusFirstChild(m_editor);
    }
    m_loading = false;
    // The combo's first selection was made before its signal was connected, so the first level is
    // loaded directly.
    if (m_drill)
        loadLevel(m_drill->currentLevel);
}

TLevelEditForm::~TLevelEditForm() = default;

void TLevelEditForm::addOptionsTab()
{
    // Only a user's own custom level stores drill options with the level;
    // a syllabus level's options belong to its syllabus.
    if (!optionsEditorFactory() || !m_drill || !m_drill->savesOptionsWithLevel())
        return;
    customUserOptions = new QWidget(m_editor);
    customUserOptions->setObjectName(QStringLiteral("customUserOptions"));
    m_optionsEditor.reset(optionsEditorFactory()(customUserOptions));
    // Without a usable widget the page is deleted and its pointer set to null, because
    // retranslateUi takes a page that is not null as proof that m_optionsEditor can be used.
    if (!m_optionsEditor || !m_optionsEditor->widget()) {
        m_optionsEditor.reset();
        delete customUserOptions;
        customUserOptions = nullptr;
        return;
    }
    auto *layout = new QVBoxLayout(customUserOptions);
    layout->addWidget(m_optionsEditor->widget());
    layout->addStretch(1);
    m_optionsEditor->showOptions(m_drill->drillOptions);
    customUserOptions->setEnabled(m_editable);
    m_editor->addTab(customUserOptions, tr("Custom user options"));
}

// Prefers the name held by the editor's level and falls back to the drill's list. With a single
// tab the name stands alone; with more, a level called Blues gives "Blues General" in English.
void TLevelEditForm::updateFirstTabText()
{
    if (!m_editor || !m_drill)
        return;
    const int index = m_drill->currentLevel;
    const TTopicLevel *level = m_editor->topicLevel();
    QString name = level ? level->levelName : QString();
    if (name.isEmpty() && index >= 0 && index < m_drill->levels.count())
        name = m_drill->levels.at(index)->levelName;
    m_editor->setTabText(0, m_editor->count() == 1 ? name : name + tr(" General"));
}

QString TLevelEditForm::composedTitle() const
{
    const QString name = m_drill && m_drill->topic ? m_drill->topic->topicName : QString();
    return m_editable ? tr("%1 - Level Editing").arg(name) : tr("%1 - Level Viewing").arg(name);
}

void TLevelEditForm::retranslateUi()
{
    btnHelp->setToolTip(TLevelEditFormTexts::tr("Help"));
    customLevelLabel->setText(TLevelEditFormTexts::tr("Current Level:"));
    windowCaption->setText(composedTitle());
    setWindowTitle(QStringLiteral(" "));
    if (m_editor) {
        m_editor->retranslateUi();
        // the editors' own texts name their first tab; the form owns it
        updateFirstTabText();
    }
    if (customUserOptions) {
        m_optionsEditor->retranslate();
        m_editor->setTabText(m_editor->indexOf(customUserOptions), tr("Custom user options"));
    }
}

void TLevelEditForm::stopPlayback()
{
    TAudioSystem::instance()->midiPlay()->stop();
}

void TLevelEditForm::loadLevel(int index)
{
    if (!m_drill || index < 0 || index >= m_drill->topicLevels.count())
        return;
    // Set even when there is no editor, so the drill still follows the combo.
    m_drill->currentLevel = index;
    if (!m_editor)
        return;
    m_editor->setLevel(m_drill);
    m_editor->readLevel();
    updateFirstTabText();
    // The editor's own reading of the level as shown: closing without a
    // change then writes nothing, whatever the editor would restate.
    m_writesAsShownKnown = false;
    TTopicLevel *level = m_drill->currentTopicLevel();
    // The baseline is taken after a trial writeLevel, so values the editor merely restates are
    // already in it. With an options tab no baseline is taken, and checkAndSave then goes through
    // the full save.
    if (m_editable && level && !m_optionsEditor) {
        const bool row = level->rowModified;
        const bool subLevels = level->subLevelsModified;
        m_editor->writeLevel();
        m_writesAsShownKnown = listWrites(m_writesAsShown);
        // The trial write must not leave the level marked as modified.
        level->rowModified = row;
        level->subLevelsModified = subLevels;
    }
}

// Collects the writes that saving the current level would make. Both flags are forced on, so two
// lists can be compared whatever was marked before, and are put back afterwards. A failed write or
// an empty list returns false, so neither can pass as "nothing changed".
bool TLevelEditForm::listWrites(QStringList &out) const
{
    out.clear();
    TTopicLevel *level = m_drill ? m_drill->currentTopicLevel() : nullptr;
    if (!level)
        return false;
    const bool row = level->rowModified;
    const bool subLevels = level->subLevelsModified;
    const QList<int> questionsRead = level->libraryQuestionsRead;
    level->rowModified = true;
    level->subLevelsModified = true;
    // the questions are compared apart
    level->libraryQuestionsRead = level->libraryQuestions;
    bool ok;
    {
        // The inner block ends the dry run right after this one write, before the flags are put
        // back and before any real save.
        TSqlDryRun dryRun(&out);
        TTaskResult result;
        ok = level->write(result, m_drill->database, m_drill->topic ? m_drill->topic->databaseName : QString());
    }
    level->rowModified = row;
    level->subLevelsModified = subLevels;
    level->libraryQuestionsRead = questionsRead;
    return ok && !out.isEmpty();
}

// Returns true when the user agrees to lose the edit. The flags are then cleared and the question
// list goes back to the one read, so that a later save finds nothing marked as changed.
bool TLevelEditForm::discardAtClose(const QString &reason, const TTaskResult &detail)
{
    const QString text = reason + QStringLiteral("\n\n")
                         + tr("Close the editor without saving your changes to this level?");
    if (!askQuestionBox(this, windowTitle(), text, detail, tr("Discard changes"), tr("Go back to the level"),
                        QMessageBox::No))
        return false;
    // nothing of the edit is left to save
    if (TTopicLevel *level = m_drill ? m_drill->currentTopicLevel() : nullptr) {
        level->rowModified = false;
        level->subLevelsModified = false;
        level->libraryQuestions = level->libraryQuestionsRead;
    }
    return true;
}

// True means the caller may leave this level: it was saved, unchanged, discarded or not editable.
// False means the user stays on it.
bool TLevelEditForm::checkAndSave(bool closing)
{
    stopPlayback();
    if (!m_editable)
        return true;
    TTopicLevel *level = m_drill ? m_drill->currentTopicLevel() : nullptr;
    if (!level || !m_editor)
        return true;
    // Has to come before the comparison, which looks at the level and not at the editor.
    m_editor->writeLevel();
    // listWrites hides differences in the library questions, so they are compared here first.
    if (m_writesAsShownKnown && level->libraryQuestions == level->libraryQuestionsRead) {
        QStringList writes;
        if (listWrites(writes) && writes == m_writesAsShown) {
            // nothing changed since the level was shown: the stored rows stay
            level->rowModified = false;
            level->subLevelsModified = false;
            return true;
        }
    }
    // the drill saves these with the user's level
    if (m_optionsEditor)
        m_optionsEditor->getOptions(m_drill->drillOptions);
    // Forces both parts of the level to be written, whatever the editor marked.
    level->rowModified = true;
    level->subLevelsModified = true;
    const QString text = level->validationText(false);
    if (!text.isEmpty()) {
        // the teacher may not see how to mend it: leaving is always possible
        if (closing)
            return discardAtClose(text, TTaskResult());
        showWarning(text);
        return false;
    }
    TTaskResult generation;
    // A generation problem is only a warning that the user may override. Going back returns false
    // even while closing, so the form stays open.
    if (!m_drill->checkQuestionGeneration(generation, programSettings()->programName)) {
        if (!askQuestionBox(this, windowTitle(), QString(), generation, tr("Ignore and save anyway"),
                            tr("Go back to the level"), QMessageBox::No, QStringLiteral("question")))
            return false;
    }
    TTaskResult result;
    // A failed save at close offers to discard, so the user is not trapped in the form; on a
    // switch of level the error is shown and the level stays.
    if (!m_drill->saveLevel(result, m_drill->database)) {
        if (closing)
            return discardAtClose(tr("Unable to save changes."), result);
        showError(tr("Unable to save changes."), result);
        return false;
    }
    return true;
}

void TLevelEditForm::on_customLevelCombo_currentIndexChanged(int index)
{
    if (m_loading || !m_drill || index < 0 || index >= m_drill->topicLevels.count())
        return;
    // currentLevel still names the old level here, so that is the one saved; loadLevel then moves
    // on. If saving is refused, the combo already shows the new row, and it is put back by a timer
    // once this signal has been handled.
    if (m_drill->currentLevel < 0 || checkAndSave())
        loadLevel(index);
    else
        QTimer::singleShot(10, this, &TLevelEditForm::reselectRow);
}

void TLevelEditForm::reselectRow()
{
    if (!m_drill || m_drill->currentLevel < 0)
        return;
    // Keeps the index change below from being taken as another switch, which would try to save
    // again.
    m_loading = true;
    customLevelCombo->setCurrentIndex(m_drill->currentLevel);
    m_loading = false;
    if (m_editor)
        m_editor->setFocus(Qt::OtherFocusReason);
}

void TLevelEditForm::on_btnHelp_clicked()
{
    stopPlayback();
    const QString code = m_drill && m_drill->topic ? m_drill->topic->topicCode.toLower() : QString();
    TAdminServices::showHelp(QStringLiteral("/topics/") + code + QStringLiteral(".html"));
}

void TLevelEditForm::moveToNewPos()
{
    move(m_newPos);
}

void TLevelEditForm::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open; the base class sees the close only once the level
    // is saved or given up.
    if (!checkAndSave(true)) {
        event->ignore();
        return;
    }
    TAdminForm::closeEvent(event);
}

bool TLevelEditForm::event(QEvent *event)
{
    // During the first second after construction a resize also moves the form by half the change,
    // which keeps its centre in place. Growing from 539 x 301 to 639 x 401 at position 200, 200
    // gives half a change of 50, 50 and a new position of 150, 150.
    if (event->type() == QEvent::Resize && m_shownAt.elapsed() < 1000) {
        auto *resize = static_cast<QResizeEvent *>(event);
        // The first resize event of a widget carries an invalid old size, from which no change can
        // be worked out.
        if (resize->oldSize().isValid()) {
            const QSize change = resize->size() - resize->oldSize();
            const QPoint half(qRound(change.width() / 2.0), qRound(change.height() / 2.0));
            m_newPos = pos() - half;
            // The move waits until this resize has been handled; the event itself still goes on to
            // the base class.
            QTimer::singleShot(10, this, &TLevelEditForm::moveToNewPos);
        }
    }
    return TAdminForm::event(event);
}
