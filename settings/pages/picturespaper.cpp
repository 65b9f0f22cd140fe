/*
 * Builds two settings pages whose controls write straight into the shared program settings object.
 * Values set by code go in while the updating flag is up and are not written back. A user's click
 * runs a handler that stores the choice. The picture choice and the login-name option are compared
 * with the stored value first, so the modified flag is raised by a real change and not by a
 * repeated click. On the paper page one slot serves the four controls and reads them together.
 * Captions are set apart from construction, in retranslateUi, so a language change can refresh
 * them.
 */
#include "settings/pages/picturespaper.h"

#include "settings/programsettings.h"
#include "widgets/widgetutilities.h"
#include "widgets/checkboxwrap.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>


TSettingsPictures::TSettingsPictures(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formSettingsPictures"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    groupBoxOuter = new QGroupBox(this);
    groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    auto *layout = new QVBoxLayout(groupBoxOuter);
    pictureTickCross = new QRadioButton(groupBoxOuter);
    pictureTickCross->setObjectName(QStringLiteral("pictureTickCross"));
    pictureAll = new QRadioButton(groupBoxOuter);
    pictureAll->setObjectName(QStringLiteral("pictureAll"));
    layout->addWidget(pictureTickCross);
    layout->addWidget(pictureAll);
    outer->addWidget(groupBoxOuter);
    connect(pictureTickCross, &QRadioButton::clicked, this, &TSettingsPictures::on_pictureTickCross_clicked);
    connect(pictureAll, &QRadioButton::clicked, this, &TSettingsPictures::on_pictureAll_clicked);
    retranslateUi();
}

void TSettingsPictures::retranslateUi()
{
    setWindowTitle(tr("Form"));
    groupBoxOuter->setTitle(tr("Correct and Incorrect Pictures"));
    pictureTickCross->setText(tr("Tick and cross only"));
    pictureAll->setText(tr("Full range of pictures"));
}

void TSettingsPictures::loadSettings()
{
    TUpdatingFlag guard(updating);
    // RESULTPICTURE is written as 1 for tick and cross and as 2 for the full range. A value other
    // than 2, such as 0, shows as tick and cross and stays stored until the user chooses.
    const bool all = programSettings()->RESULTPICTURE == 2;
    // The two buttons share a parent and exclude each other, and Qt ignores unchecking the checked
    // one of such a pair. It is the call with true that moves the mark, so both calls are needed
    // to cover both directions.
    pictureAll->setChecked(all);
    pictureTickCross->setChecked(!all);
}

void TSettingsPictures::choose(int value)
{
    TProgramSettings *s = programSettings();
    // A click on a radio button that is already checked still emits clicked. The comparison keeps
    // such a click from marking the settings as modified.
    if (updating || s->RESULTPICTURE == value)
        return;
    s->RESULTPICTURE = value;
    s->modified = true;
}

void TSettingsPictures::on_pictureTickCross_clicked() { choose(1); }
void TSettingsPictures::on_pictureAll_clicked() { choose(2); }

TSettingsPaperSize::TSettingsPaperSize(QWidget *parent) : QWidget(parent)
{
    TUpdatingFlag guard(updating);
    setObjectName(QStringLiteral("formSettingsPaperSize"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    groupBoxOuter = new QGroupBox(this);
    groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    groupBoxOuter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *paper = new QVBoxLayout(groupBoxOuter);
    paper->setObjectName(QStringLiteral("verticalLayout"));
    paper_letter = new QRadioButton(groupBoxOuter);
    paper_letter->setObjectName(QStringLiteral("paper_letter"));
    paper_a4 = new QRadioButton(groupBoxOuter);
    paper_a4->setObjectName(QStringLiteral("paper_a4"));
    endlessPage = new QCheckBox(groupBoxOuter);
    endlessPage->setObjectName(QStringLiteral("endlessPage"));
    paper->addWidget(paper_letter);
    paper->addWidget(paper_a4);
    paper->addWidget(endlessPage);
    layout->addWidget(groupBoxOuter);
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *names = new QVBoxLayout(groupBox);
    names->setObjectName(QStringLiteral("verticalLayout_9"));
    onlyLoginNameBox = new TCheckBoxWrap(groupBox);
    onlyLoginNameBox->setObjectName(QStringLiteral("onlyLoginName"));
    names->addWidget(onlyLoginNameBox, 0, Qt::AlignTop);
    layout->addWidget(groupBox);
    // Letter is checked before a paper is loaded. From then on the exclusive pair keeps one button
    // checked, so selectedPaperName has an answer even if setPaper is never called.
    paper_letter->setChecked(true);
    connect(paper_letter, &QRadioButton::clicked, this, &TSettingsPaperSize::scrapeSettings);
    connect(paper_a4, &QRadioButton::clicked, this, &TSettingsPaperSize::scrapeSettings);
    connect(endlessPage, &QCheckBox::clicked, this, &TSettingsPaperSize::scrapeSettings);
    connect(onlyLoginNameBox, &TCheckBoxWrap::clicked, this, &TSettingsPaperSize::scrapeSettings);
    retranslateUi();
}

void TSettingsPaperSize::retranslateUi()
{
    setWindowTitle(tr("Form"));
    groupBoxOuter->setTitle(tr("Paper Size"));
    paper_letter->setText(tr("Letter"));
    paper_a4->setText(tr("A4"));
    endlessPage->setText(tr("Endless page"));
    groupBox->setTitle(tr("User name formatting"));
    onlyLoginNameBox->setText(tr("Only print login name"));
}

void TSettingsPaperSize::changeEvent(QEvent *event)
{
    // Qt sends this event to widgets when a translator is installed or removed. The base class
    // must still receive it, so there is no early return.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TSettingsPaperSize::setPaper(const QString &name)
{
    TUpdatingFlag guard(updating);
    // The match is exact: "A4" selects A4, while "Letter", "a4" or an empty name select Letter.
    if (name == QLatin1String("A4"))
        paper_a4->setChecked(true);
    else
        paper_letter->setChecked(true);
}

void TSettingsPaperSize::setEndlessPage(bool on)
{
    TUpdatingFlag guard(updating);
    endlessPage->setChecked(on);
}

void TSettingsPaperSize::setOnlyLoginName(bool on)
{
    TUpdatingFlag guard(updating);
    onlyLoginNameBox->setChecked(on);
}

bool TSettingsPaperSize::onlyLoginName() const
{
    return onlyLoginNameBox->isChecked();
}

QString TSettingsPaperSize::selectedPaperName() const
{
    // The names returned here are the ones setPaper understands, so a paper read from the page and
    // set again selects the same button.
    if (paper_a4->isChecked())
        return QStringLiteral("A4");
    if (paper_letter->isChecked())
        return QStringLiteral("Letter");
    return QString();
}

void TSettingsPaperSize::scrapeSettings()
{
    // This slot is public, so it may also be called directly; the flag protects against a call
    // while a setter is changing a control. The user's clicks arrive here whichever control was
    // used, which is why the whole page is read.
    if (updating)
        return;
    TProgramSettings *s = programSettings();
    // Paper name and endless page go through setters of the settings object. The login-name option
    // is a plain field, so comparing it and raising the modified flag is done here.
    s->setPaperName(selectedPaperName());
    s->setEndlessPage(endlessPage->isChecked());
    if (s->REPORTS_ONLY_LOGIN_NAME != onlyLoginNameBox->isChecked()) {
        s->REPORTS_ONLY_LOGIN_NAME = onlyLoginNameBox->isChecked();
        s->modified = true;
    }
}
