/*
 * One dialog serves two passwords, chosen by a constructor flag. In drill-information mode the
 * typed text is matched against a hash taken from an override, a plugged-in source or the default,
 * in that order. In administration mode a plugged-in check decides. The override, source and check
 * are shared by the whole process, so the program has to install its source and check before the
 * dialog relies on them.
 */
#include "widgets/dialogs/adminpassworddialog.h"

#include "core/adminpassword.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// A local static is built on first use, so the setter works even when called during the start-up
// of another file's globals.
std::function<bool(const QString &)> &adminCheck()
{
    static std::function<bool(const QString &)> check;
    return check;
}

std::function<QString()> &drillInfoSource()
{
    static std::function<QString()> source;
    return source;
}

QString &drillInfoOverride()
{
    static QString value;
    return value;
}

} // namespace

void setAdministrationPasswordCheck(std::function<bool(const QString &)> check)
{
    adminCheck() = std::move(check);
}

void setDrillInformationPasswordSource(std::function<QString()> source)
{
    drillInfoSource() = std::move(source);
}

void setDrillInformationPasswordHash(const QString &hash)
{
    drillInfoOverride() = hash;
}

QString drillInformationPasswordHash()
{
    // The test is for null, not empty: an empty but non-null text counts as an override and is
    // returned, while QString() falls through to the source.
    if (!drillInfoOverride().isNull())
        return drillInfoOverride();
    if (drillInfoSource())
        return drillInfoSource()();
    return TAdminPassword::defaultHash();
}

bool drillInformationPasswordEnabled()
{
    return TAdminPassword::isEnabled(drillInformationPasswordHash());
}

TfrmAdminPassword::TfrmAdminPassword(bool drillInformation, QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags), m_drillInfo(drillInformation)
{
    setObjectName(QStringLiteral("frmAdminPassword"));
    resize(370, 157);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    layout->addWidget(m_caption);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("Panel1"));
    layout->addWidget(m_prompt);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    // Ok only checks; the check accepts. Cancel rejects.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &TfrmAdminPassword::on_buttonBox_accepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Fills in the texts, so the caption and prompt labels must exist by now.
    retranslateUi();
    m_password->setFocus();
}

void TfrmAdminPassword::retranslateUi()
{
    setWindowTitle(tr("Administration password"));
    m_caption->setText(tr("Login"));
    m_prompt->setText(m_drillInfo ? tr("Please enter the drill information password.")
                                  : tr("Please enter the administration password."));
}

bool TfrmAdminPassword::passwordAccepted(const QString &typed) const
{
    if (m_drillInfo)
        return TAdminPassword::matches(drillInformationPasswordHash(), typed);
    // The check receives trimmed upper-case text, so " abc " arrives as "ABC" and the check must
    // compare in that form. Drill-information mode passes the text on as typed.
    return adminCheck() && adminCheck()(typed.trimmed().toUpper());
}

void TfrmAdminPassword::on_buttonBox_accepted()
{
    if (passwordAccepted(m_password->text())) {
        accept();
        return;
    }
    // Without a call to accept the dialog stays open, and the focus returns to the field for
    // another try.
    showWarning(tr("The password was incorrect."));
    m_password->setFocus();
}

bool askAdminPassword(QWidget *parent)
{
    // exec runs a nested event loop in which the parent, and the dialog with it, can be destroyed.
    // The guarded pointer then turns null, and deleteLater is skipped instead of being called on a
    // dead object.
    QPointer<TfrmAdminPassword> dialog = new TfrmAdminPassword(true, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (dialog)
        dialog->deleteLater();
    return accepted;
}
