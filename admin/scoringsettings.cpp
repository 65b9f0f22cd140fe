#include "admin/scoringsettings.h"

#include "admin/adminformgeneric.h"
#include "database/dbtransaction.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/buttongroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}
QLabel *wrapped(QWidget *parent, const char *name)
{
    QLabel *label = named<QLabel>(parent, name);
    label->setWordWrap(true);
    return label;
}
}

TScoringSystemSettings::TScoringSystemSettings(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    setObjectName(QStringLiteral("ScoringSystemSettings"));
    auto *layout = new QVBoxLayout(this);
    grpScoringOptions = named<QGroupBox>(this, "grpScoringOptions");
    auto *options = new QVBoxLayout(grpScoringOptions);
    score_content_per_note = named<QCheckBox>(grpScoringOptions, "score_content_per_note");
    labelRetriesAsAttempt_2 = wrapped(grpScoringOptions, "labelRetriesAsAttempt_2");
    score_retry_wrong = named<QCheckBox>(grpScoringOptions, "score_retry_wrong");
    labelRetriesAsAttempt = wrapped(grpScoringOptions, "labelRetriesAsAttempt");
    options->addWidget(score_content_per_note);
    options->addWidget(labelRetriesAsAttempt_2);
    options->addWidget(score_retry_wrong);
    options->addWidget(labelRetriesAsAttempt);
    layout->addWidget(grpScoringOptions);

    grpScoreDisplay = named<QGroupBox>(this, "grpScoreDisplay");
    auto *display = new QVBoxLayout(grpScoreDisplay);
    rbScoreDisplayQuestion = named<QRadioButton>(grpScoreDisplay, "rbScoreDisplayQuestion");
    rbScoreDisplayQuestionDetailedFull = named<QRadioButton>(grpScoreDisplay, "rbScoreDisplayQuestionDetailedFull");
    rbScoreDisplayQuestionQtyDetailedFull = named<QRadioButton>(grpScoreDisplay, "rbScoreDisplayQuestionQtyDetailedFull");
    labelScoreDisplayInfo = wrapped(grpScoreDisplay, "labelScoreDisplayInfo");
    display->addWidget(rbScoreDisplayQuestion);
    display->addWidget(rbScoreDisplayQuestionDetailedFull);
    display->addWidget(rbScoreDisplayQuestionQtyDetailedFull);
    display->addWidget(labelScoreDisplayInfo);
    layout->addWidget(grpScoreDisplay);
    layout->addStretch(1);
    setTabOrder(rbScoreDisplayQuestion, rbScoreDisplayQuestionDetailedFull);
    setTabOrder(rbScoreDisplayQuestionDetailedFull, rbScoreDisplayQuestionQtyDetailedFull);
    setTabOrder(rbScoreDisplayQuestionQtyDetailedFull, score_retry_wrong);

    displayGroup = new TButtonGroup(this);
    displayGroup->addButton(rbScoreDisplayQuestion, 0);
    displayGroup->addButton(rbScoreDisplayQuestionDetailedFull, 1);
    displayGroup->addButton(rbScoreDisplayQuestionQtyDetailedFull, 2);
    retranslate();

    TReentrancyGuard loading(m_updating);
    const TProgramSettings *settings = programSettings();
    score_retry_wrong->setChecked(settings->SCORE_RETRY_WRONG);
    score_content_per_note->setChecked(settings->SCORE_CONTENT_PER_NOTE);
    displayGroup->setCheckedId(settings->SCORE_DISPLAY);
}

TScoringSystemSettings::~TScoringSystemSettings() = default;

QString TScoringSystemSettings::helpPath() const
{
    return QStringLiteral("/admin/scoring_system_settings.html");
}

void TScoringSystemSettings::retranslate()
{
    setWindowTitle(tr("Scoring"));
    grpScoringOptions->setTitle(tr("Scoring Options"));
    score_content_per_note->setText(tr("Assign points per pitch in library notation questions"));
    labelRetriesAsAttempt_2->setText(tr("If enabled, each pitch and the duration are separately worth one point.  "
                                        "Otherwise, the combined note is worth one point, and any error results in a "
                                        "score of zero for that note."));
    score_retry_wrong->setText(tr("Count practice retries as a question attempt"));
    labelRetriesAsAttempt->setText(tr("If this option is enabled, each time a question is retried, the number of "
                                      "attempts will also increase.  This option only applies to practice drills, "
                                      "not to course or test drills. "));
    grpScoreDisplay->setTitle(tr("Score Display - Practise"));
    rbScoreDisplayQuestion->setText(tr("Show question scores only"));
    rbScoreDisplayQuestionDetailedFull->setText(tr("Show question percentage and detailed percentage"));
    rbScoreDisplayQuestionQtyDetailedFull->setText(tr("Show question count and detailed percentage"));
    labelScoreDisplayInfo->setText(tr("Test score display is controlled in the test editor, for each individual test."));
}

bool TScoringSystemSettings::canLeave()
{
    TProgramSettings *settings = programSettings();
    bool changed = false;
    if (settings->SCORE_RETRY_WRONG != score_retry_wrong->isChecked()) {
        settings->SCORE_RETRY_WRONG = score_retry_wrong->isChecked();
        changed = true;
    }
    if (settings->SCORE_CONTENT_PER_NOTE != score_content_per_note->isChecked()) {
        settings->SCORE_CONTENT_PER_NOTE = score_content_per_note->isChecked();
        changed = true;
    }
    // with no choice checked the stored display stays as it is
    const int display = displayGroup->checkedId();
    if (display >= 0 && display != settings->SCORE_DISPLAY) {
        settings->SCORE_DISPLAY = display;
        changed = true;
    }
    if (!changed && !unsaved)
        return true;
    const QSqlDatabase &db = session()->mainDatabase();
    TTaskResult result;
    TDbTransaction transaction(db);
    // the settings keep the new values either way; until the row is written every try saves it
    unsaved = true;
    if (!settings->saveToDatabase(result, db)) {
        showError(tr("We couldn't save options details."), result, false);
        return false;
    }
    if (!transaction.commit(result)) {
        settings->modified = true;
        showError(tr("We couldn't commit options details."), result, false);
        return false;
    }
    unsaved = false;
    return true;
}

TAdminForm *showScoringSystemSettings(int pageId, TAppSession *session, QWidget *owner)
{
    auto *page = new TScoringSystemSettings(pageId, session);
    return new TAdminFormGeneric(page, owner);
}
