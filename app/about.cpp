/*
 * Fills a modal window with version labels and paints a picture behind them. The constructor
 * builds the labels, reads the two database versions once, fixes the window to the picture's size
 * and then calls setTexts(). retranslateUi() runs setTexts() again, which uses the stored versions
 * and does not query the database. Without a picture paintEvent() leaves the plain form.
 */
#include "app/about.h"

#include "core/taskresult.h"
#include "core/versioninfo.h"
#include "database/dbconnections.h"
#include "settings/programsettings.h"
#include "theory/contentoptions.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QSpacerItem>
#include <QSqlDatabase>
#include <QVBoxLayout>

#include <cmath>

namespace {
QLabel *whiteLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    return label;
}
}

// A failed load leaves the pixmap null, so when the double-size file cannot be loaded the normal
// one is used. A ratio of 1.5 goes to the normal one directly.
QPixmap TfrmAbout::splashPicture(qreal screenRatio)
{
    QPixmap picture;
    if (screenRatio >= 2 && picture.load(QStringLiteral(":/images/splash_cloud@2x.png")))
        picture.setDevicePixelRatio(2);
    if (picture.isNull())
        picture.load(QStringLiteral(":/images/splash_cloud.png"));
    return picture;
}

TfrmAbout::TfrmAbout(const TUser &user, QWidget *parent, const QPixmap &givenPicture)
    : TKorvunForm(parent, dialogWindowFlags)
{
    Q_UNUSED(user);
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    resize(480, 370);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *versions = new QVBoxLayout;
    versions->setObjectName(QStringLiteral("verticalLayout"));
    labelVersion = whiteLabel(this, "labelVersion");
    versions->addWidget(labelVersion);
    auto *dbLine = new QHBoxLayout;
    dbLine->setObjectName(QStringLiteral("horizontalLayout_2"));
    labelDBVersion = whiteLabel(this, "labelDBVersion");
    labelContentOptions = whiteLabel(this, "labelContentOptions");
    dbLine->addWidget(labelDBVersion);
    dbLine->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    dbLine->addWidget(labelContentOptions);
    versions->addLayout(dbLine);
    outer->addLayout(versions);
    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    labelCopyright = whiteLabel(this, "labelCopyright");
    labelCopyright->setWordWrap(true);
    bottom->addWidget(labelCopyright);
    outer->addLayout(bottom);
    setStyleSheet(QString());

    TTaskResult result;
    // Looks the connection up by name and opens it if it is closed. The versions are read into
    // locals and copied only on success, so after a failed read the members stay at -1 and the
    // label shows those numbers.
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("korvun5"), true);
    int dbVersion = -1;
    int contentVersion = -1;
    if (db.isValid() && db.isOpen() && TDatabase::readVersions(result, db, dbVersion, contentVersion)) {
        m_dbVersion = dbVersion;
        m_contentVersion = contentVersion;
    }

    QPixmap picture = givenPicture;
    if (picture.isNull()) {
        const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        picture = splashPicture(screen ? screen->devicePixelRatio() : 1.0);
    }
    if (!picture.isNull()) {
        // painted by paintEvent: the style sheet's dialog ground would cover a palette brush
        m_picture = picture;
        // The window is measured in logical units: 960 by 740 pixels at ratio 2 give 480 by 370.
        // Equal minimum and maximum sizes override the resize() above and keep the user from
        // changing the size.
        const qreal ratio = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
        const QSize logical(qRound(picture.width() / ratio), qRound(picture.height() / ratio));
        setMinimumSize(logical);
        setMaximumSize(logical);
    }

    setTexts();
}

// The built-in copyright line (core/versioninfo.cpp), so that the
// translation files carry it; a line the build passes stays as it is.
[[maybe_unused]] static const char *const s_builtInCopyright =
    QT_TRANSLATE_NOOP("TfrmAbout", "Copyright (C) 2026 Korvun Software. All rights reserved.");

void TfrmAbout::retranslateUi()
{
    setTexts();
}

// Content options are listed in cloud mode only, one to a line, and null entries are skipped.
// Clearing m_contentText first matters when cloud mode is off, as nothing else would then reset
// it.
void TfrmAbout::setTexts()
{
    const TProgramSettings *settings = programSettings();
    const QString name = settings ? settings->programName : QString();
    m_contentText.clear();
    if (settings && settings->databaseCloud) {
        QStringList lines;
        const TContentOptionList &options = TContentOptionList::instance();
        for (int i = 0; i < options.count(); ++i)
            if (const TContentOption *option = options.at(i))
                lines << option->description;
        m_contentText = lines.join(QLatin1Char('\n'));
    }
    const TProgramVersionInfo *info = TProgramVersionInfo::instance();
    setWindowTitle(tr("About %1").arg(name));
    labelVersion->setText(QStringLiteral("%1 %2").arg(name, info->versionText()));
    labelDBVersion->setText(tr("DB %1, content %2").arg(m_dbVersion).arg(m_contentVersion));
    labelContentOptions->setText(m_contentText);
    labelContentOptions->setVisible(!m_contentText.isEmpty());
    labelCopyright->setText(QCoreApplication::translate("TfrmAbout", info->copyright().toUtf8().constData()));
}

void TfrmAbout::paintEvent(QPaintEvent *event)
{
    TKorvunForm::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // Scales the picture to the whole window. The labels are child widgets and are drawn after
    // this, on top of it.
    painter.drawPixmap(rect(), m_picture);
}

void TfrmAbout::closeEvent(QCloseEvent *event)
{
    // done() ends a modal exec() with Rejected, so closing the window gives the caller a definite
    // result.
    event->accept();
    done(QDialog::Rejected);
}
