/*
 * Declares a table of button icons keyed by name, with methods that take a button, a button box or
 * an action. The constructor and addEntry are private and the apply methods are const, so other
 * code starts from instance() and reads the table.
 */
#pragma once

#include <QIcon>
#include <QMap>
#include <QString>

class QAbstractButton;
class QAction;
class QDialogButtonBox;
// An incomplete type is enough for a return value here; code that calls loadPixmapForRatio must
// include the QPixmap header itself.
class QPixmap;

// Images of buttons by object name, from the families in ":/images/buttons/".
class TButtonImages
{
public:
    struct Entry {
        QString name;
        bool exact = false;
        QIcon icon;
    };

    static TButtonImages *instance();
    static void deleteInstance();

    QIcon icon(const QString &objectName) const;
    void applyToButton(QAbstractButton *button, const QString &objectName) const;
    void applyToWidget(QAbstractButton *button) const;
    void applyToButtonBox(QDialogButtonBox *box) const;
    void applyToAction(QAction *action, const QString &objectName) const;

    static QString resolveFile(const QString &imageName);
    static Entry makeIcon(const QString &name, const QString &image, bool exact);

private:
    TButtonImages();
    void addEntry(const QString &name, const QString &image, bool exact);
    QMap<QString, Entry> m_entries;
};

QPixmap loadPixmapForRatio(const QString &path, qreal ratio);
