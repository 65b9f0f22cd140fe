/*
 * Edits the host, port, type and optional credentials of a network proxy and carries them between
 * the fields and a TProxySettings. The caller fills the page with setSettings and collects the
 * values with getSettings. The page stores nothing itself. Call validate before getSettings:
 * validate tells the user about bad input, whereas getSettings reports nothing and turns an
 * unusable port into 0.
 */
#include "settings/pages/proxypage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "widgets/forms.h"
#include "settings/programsettings.h"

namespace {
// Supplies tr() with the context "proxySettings" in place of the widget's class name. Translations
// are looked up by context, so changing this name would make the texts fall back to their source
// language.
struct TProxySettingsTexts
{
    Q_DECLARE_TR_FUNCTIONS(proxySettings)
};
} // namespace

namespace {
// Both password fields come from here, so they are masked alike and neither offers a context menu.
QLineEdit *passwordEdit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setEchoMode(QLineEdit::Password);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    return e;
}
}

TSettingsNetworkProxy::TSettingsNetworkProxy(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("proxySettings"));
    auto *grid = new QGridLayout(this);
    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    proxyHost = new QLineEdit(this);
    proxyHost->setObjectName(QStringLiteral("proxyHost"));
    label_4 = new QLabel(this);
    label_4->setObjectName(QStringLiteral("label_4"));
    proxyPort = new QLineEdit(this);
    proxyPort->setObjectName(QStringLiteral("proxyPort"));
    // A 0 in the mask permits a digit without requiring one. An empty or short number therefore
    // passes the mask, and so does 99999; the range is checked in validate.
    proxyPort->setInputMask(QStringLiteral("00000"));
    proxyPort->setMaximumWidth(50);
    label_5 = new QLabel(this);
    label_5->setObjectName(QStringLiteral("label_5"));
    proxyType = new QComboBox(this);
    proxyType->setObjectName(QStringLiteral("proxyType"));
    // The position in this list is the stored proxy type: 0 for HTTP, 1 for SOCKS5. Reordering the
    // items would change the meaning of saved settings.
    proxyType->addItems({QStringLiteral("HTTP"), QStringLiteral("SOCKS5")});
    proxyUseAuthenication = new QGroupBox(this);
    proxyUseAuthenication->setObjectName(QStringLiteral("proxyUseAuthenication"));
    // Qt disables the contents of a checkable group box while it is unchecked, so the credentials
    // can be edited only with authentication switched on.
    proxyUseAuthenication->setCheckable(true);
    proxyUseAuthenication->setChecked(false);
    auto *inner = new QGridLayout(proxyUseAuthenication);
    inner->setObjectName(QStringLiteral("gridLayout_2"));
    inner->setColumnMinimumWidth(0, 20);
    label_6 = new QLabel(proxyUseAuthenication);
    label_6->setObjectName(QStringLiteral("label_6"));
    proxyUsername = new QLineEdit(proxyUseAuthenication);
    proxyUsername->setObjectName(QStringLiteral("proxyUsername"));
    label_7 = new QLabel(proxyUseAuthenication);
    label_7->setObjectName(QStringLiteral("label_7"));
    proxyPassword = passwordEdit(proxyUseAuthenication, "proxyPassword");
    label = new QLabel(proxyUseAuthenication);
    label->setObjectName(QStringLiteral("label"));
    proxyPassword2 = passwordEdit(proxyUseAuthenication, "proxyPassword2");
    inner->addWidget(label_6, 0, 1);
    inner->addWidget(proxyUsername, 0, 2);
    inner->addWidget(label_7, 1, 1);
    inner->addWidget(proxyPassword, 1, 2);
    inner->addWidget(label, 2, 1);
    inner->addWidget(proxyPassword2, 2, 2);

    grid->addWidget(label_3, 0, 0);
    grid->addWidget(proxyHost, 0, 1, 1, 5);
    grid->addWidget(label_4, 1, 0);
    grid->addWidget(proxyPort, 1, 1);
    grid->addWidget(label_5, 1, 2, 1, 2);
    grid->addWidget(proxyType, 1, 4);
    grid->setColumnStretch(5, 1);
    grid->addWidget(proxyUseAuthenication, 2, 0, 1, 6);

    setTabOrder(proxyHost, proxyPort);
    setTabOrder(proxyPort, proxyType);
    setTabOrder(proxyType, proxyUseAuthenication);
    setTabOrder(proxyUseAuthenication, proxyUsername);
    setTabOrder(proxyUsername, proxyPassword);
    retranslateUi();
}

void TSettingsNetworkProxy::retranslateUi()
{
    setTitle(TProxySettingsTexts::tr(" Proxy server settings "));
    label_3->setText(TProxySettingsTexts::tr("Host:"));
    label_4->setText(TProxySettingsTexts::tr("Port:"));
    label_5->setText(TProxySettingsTexts::tr("Type:"));
    proxyUseAuthenication->setTitle(TProxySettingsTexts::tr("Use proxy authentication"));
    label_6->setText(TProxySettingsTexts::tr("Username:"));
    label_7->setText(TProxySettingsTexts::tr("Password:"));
    label->setText(TProxySettingsTexts::tr("Repeat Password:"));
}

void TSettingsNetworkProxy::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QGroupBox::changeEvent(event);
}

void TSettingsNetworkProxy::setSettings(const TProxySettings &s)
{
    proxyHost->setText(s.proxyHost);
    proxyPort->setText(QString::number(s.proxyPort));
    proxyType->setCurrentIndex(s.proxyType);
    proxyUseAuthenication->setChecked(s.proxyUseAuth);
    proxyUsername->setText(s.proxyUsername);
    proxyPassword->setText(s.proxyPassword);
    // The stored password goes into both fields, so a page the user has not touched passes the
    // repeat check.
    proxyPassword2->setText(s.proxyPassword);
}

void TSettingsNetworkProxy::getSettings(TProxySettings &s) const
{
    s.proxyHost = proxyHost->text().trimmed();
    bool ok = false;
    const uint port = proxyPort->text().trimmed().toUInt(&ok);
    // "8080" gives 8080. An empty field fails the conversion and gives 0, and "70000" also gives
    // 0, where a bare cast to 16 bits would give 4464.
    s.proxyPort = (ok && port <= 65535) ? quint16(port) : 0;
    // A combo box without a selection has index -1, which is stored as 0, the HTTP entry.
    s.proxyType = qMax(0, proxyType->currentIndex());
    s.proxyUseAuth = proxyUseAuthenication->isChecked();
    // User name and password are copied even with authentication off, so switching it off does not
    // lose them.
    s.proxyUsername = proxyUsername->text().trimmed();
    s.proxyPassword = proxyPassword->text().trimmed();
}

// Checks the fields from top to bottom and stops at the first problem, so the user sees one
// warning at a time and the cursor lands in the field to correct. It changes no values.
bool TSettingsNetworkProxy::validate(const IMessageRoutines &messages)
{
    // The text arrives untranslated, marked by QT_TRANSLATE_NOOP for extraction, and is translated
    // here. The context in those marks must stay the same as the one in TProxySettingsTexts, or
    // the lookup finds nothing.
    auto fail = [&](QLineEdit *field, const char *text) {
        messages.showWarning(TProxySettingsTexts::tr("Proxy Settings"), TProxySettingsTexts::tr(text));
        field->setFocus();
        return false;
    };
    if (proxyHost->text().trimmed().isEmpty())
        return fail(proxyHost, QT_TRANSLATE_NOOP("proxySettings", "Missing host name or address."));
    bool ok = false;
    const uint port = proxyPort->text().trimmed().toUInt(&ok);
    // the field is 16 bits wide: larger numbers are refused, not wrapped
    if (!ok || port > 65535)
        return fail(proxyPort, QT_TRANSLATE_NOOP("proxySettings", "Invalid or missing port number."));
    // With authentication off the credentials are not checked, so leftovers in those fields cannot
    // block the user.
    if (!proxyUseAuthenication->isChecked())
        return true;
    if (proxyUsername->text().trimmed().isEmpty())
        return fail(proxyUsername, QT_TRANSLATE_NOOP("proxySettings", "Missing user name."));
    // Both sides are trimmed as getSettings trims the password, so a trailing blank in one field
    // is no mismatch. Two empty fields count as equal.
    if (proxyPassword->text().trimmed() != proxyPassword2->text().trimmed())
        return fail(proxyPassword2, QT_TRANSLATE_NOOP("proxySettings", "Mismatching repeat password."));
    return true;
}
