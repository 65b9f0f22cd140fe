#pragma once

// The About window: program, database and content versions over the splash
// picture, the school's content options in cloud mode and the copyright.

#include "widgets/forms.h"

#include <QPixmap>

class QLabel;
class TUser;

class TfrmAbout : public TKorvunForm
{
    Q_OBJECT
public:
    // An empty picture means the program's splash picture for this screen.
    TfrmAbout(const TUser &user, QWidget *parent = nullptr, const QPixmap &picture = QPixmap());

    void retranslateUi() override;

    int databaseVersionShown() const { return m_dbVersion; }
    int contentVersionShown() const { return m_contentVersion; }

    // The splash picture, at twice the resolution on a screen of ratio 2 or more.
    static QPixmap splashPicture(qreal screenRatio);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setTexts();

    QLabel *labelVersion = nullptr;
    QLabel *labelDBVersion = nullptr;
    QLabel *labelContentOptions = nullptr;
    QLabel *labelCopyright = nullptr;
    int m_dbVersion = -1;
    int m_contentVersion = -1;
    QString m_contentText;
    QPixmap m_picture;
};
