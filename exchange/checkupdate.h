#pragma once

// The update check: the versions document from the update server, compared
// with this program's version and the database's content version, shown in
// a small dialog that offers the download link or the content update.

#include "core/taskresult.h"
#include "exchange/contentupdate.h"
#include "widgets/forms.h"

class QLabel;
class QPushButton;
class QWidget;

// Translation context of the versions-document messages.
class TGetProgramVersions : public QObject
{
    Q_OBJECT
};


// True when the four-part version offered is newer than the own one; ok false when either is not four numbers.
bool isNewerVersion(const QString &offered, const QString &own, bool *ok);

class TCheckUpdate : public TKorvunForm
{
    Q_OBJECT
public:
    TCheckUpdate(QWidget *parent, const TTaskResult &fetchResult);

    void retranslateUi() override {}
    bool contentUpdateOffered() const;

    // The product version compared (tests set another one; empty: the program's own).
    static void setProductVersionForTesting(const QString &version);

signals:
    void updateContent();

private slots:
    void on_btnOK_clicked();
    void on_btnContentUpdate_clicked();

private:
    QString checkVersions();

    QLabel *programAvailable = nullptr;
    QLabel *yourVersion = nullptr;
    QLabel *currentVersion = nullptr;
    QLabel *clickHere = nullptr;
    QWidget *contentUpdateGroup = nullptr;
    QLabel *contentAvailable = nullptr;
    QPushButton *btnContentUpdate = nullptr;
    QPushButton *btnOK = nullptr;
};
