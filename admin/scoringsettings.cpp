/*
 * Builds the page for the scoring options and moves their values between its widgets and the
 * program settings. The constructor makes the widgets, has retranslate() fill in the texts and
 * then loads the stored values. canLeave() runs the other way: it takes what differs into the
 * settings and hands the result to saveSettingsRow(), whose answer decides whether the page may
 * close. The display choice travels as the id of the checked radio button, so the ids given in the
 * constructor and the stored number must stay in step.
 */
#include "admin/scoringsettings.h"

#include "settings/programsettings.h"
#include "widgets/buttongroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TScoringSystemSettings::TScoringSystemSettings(int pageId, TAppSession *session, QWidget *parent)
    : TSettingsFormPage("ScoringSystemSettings", pageId, session, parent)
{
    QVBoxLayout *layout = column();
    grpScoringOptions = named<QGroupBox>(this, "grpScoringOptions");
    auto *options = new QVBoxLayout(grpScoringOptions);
    score_content_per_note = named<QCheckBox>(grpScoringOptions, "score_content_per_note");
    // Despite its name this label explains score_content_per_note, the box above it;
    // labelRetriesAsAttempt is the one that belongs to score_retry_wrong.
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
    // Each call moves its second widget to directly after the first in the tab chain, so the calls
    // run in chain order. The last one brings score_retry_wrong after the three radio buttons,
    // although it stands above them on the page.
    setTabOrder(rbScoreDisplayQuestion, rbScoreDisplayQuestionDetailedFull);
    setTabOrder(rbScoreDisplayQuestionDetailedFull, rbScoreDisplayQuestionQtyDetailedFull);
    setTabOrder(rbScoreDisplayQuestionQtyDetailedFull, score_retry_wrong);

    displayGroup = new TButtonGroup(this);
    // The ids are the values kept in SCORE_DISPLAY: a stored 1 checks
    // rbScoreDisplayQuestionDetailedFull, and that button checked gives 1 back in canLeave().
    // Renumbering them would change the meaning of rows already saved.
    displayGroup->addButton(rbScoreDisplayQuestion, 0);
    displayGroup->addButton(rbScoreDisplayQuestionDetailedFull, 1);
    displayGroup->addButton(rbScoreDisplayQuestionQtyDetailedFull, 2);
    retranslate();

    // Lives to the end of the constructor, so it covers the three loads below.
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
    TChanges changes;
    // take() writes a differing value straight into the settings object, so it holds the page's
    // choices before the row is saved.
    changes.take(settings->SCORE_RETRY_WRONG, score_retry_wrong);
    changes.take(settings->SCORE_CONTENT_PER_NOTE, score_content_per_note);
    // with no choice checked the stored display stays as it is
    const int display = displayGroup->checkedId();
    // checkedId() gives -1 when no button is checked; without this test that -1 would be stored as
    // the display.
    if (display >= 0)
        changes.take(settings->SCORE_DISPLAY, display);
    return saveSettingsRow(changes, tr("We couldn't save options details."), tr("We couldn't commit options details."));
}

TAdminForm *showScoringSystemSettings(int pageId, TAppSession *session, QWidget *owner)
{
    return TSettingsFormPage::showInForm(new TScoringSystemSettings(pageId, session), owner);
}
