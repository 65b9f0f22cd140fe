#pragma once

// The school-wide scoring settings: points per pitch in library notation,
// retries as attempts and the practice score display.

#include "admin/settingsformpage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TButtonGroup;
class TAdminForm;

class TScoringSystemSettings : public TSettingsFormPage
{
    Q_OBJECT
public:
    TScoringSystemSettings(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TScoringSystemSettings() override;

    QString helpPath() const override;
    void retranslate() override;
    // Saves the page's values; false keeps the page open.
    bool canLeave() override;

private:
    QGroupBox *grpScoringOptions = nullptr;
    QCheckBox *score_content_per_note = nullptr;
    QLabel *labelRetriesAsAttempt_2 = nullptr;
    QCheckBox *score_retry_wrong = nullptr;
    QLabel *labelRetriesAsAttempt = nullptr;
    QGroupBox *grpScoreDisplay = nullptr;
    QRadioButton *rbScoreDisplayQuestion = nullptr;
    QRadioButton *rbScoreDisplayQuestionDetailedFull = nullptr;
    QRadioButton *rbScoreDisplayQuestionQtyDetailedFull = nullptr;
    QLabel *labelScoreDisplayInfo = nullptr;
    TButtonGroup *displayGroup = nullptr;
};

// The scoring page in a generic administration form for the owner.
TAdminForm *showScoringSystemSettings(int pageId, TAppSession *session, QWidget *owner);
