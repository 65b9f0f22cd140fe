/*
 * Turns the object type string of a lesson page into a new widget and writes lists of numbers back
 * as text. The type names stand both in the list of types and in the chain of comparisons, so a
 * new type has to be added to both. The terminology number is handed on only to the concept,
 * polrhythm and symbol widgets.
 */
#include "lessons/infowidgets/infowidgets.h"

#include "lessons/infowidgets/vchoinfowidget.h"
#include "lessons/infowidgets/vchoscarelinfowidget.h"
#include "lessons/infowidgets/vconinfowidget.h"
#include "lessons/infowidgets/vinsinfowidgets.h"
#include "lessons/infowidgets/vpolrhyinfowidget.h"
#include "lessons/infowidgets/vscahomkeyinfowidget.h"
#include "lessons/infowidgets/vscainfowidget.h"
#include "lessons/infowidgets/vsyminfowidget.h"

#include <QStringList>

// Reverses parseInfoNumbers for the numbers it kept: 3, 7, 7 becomes "3,7,7", and an empty list
// becomes an empty string.
QString joinInfoNumbers(const QList<int> &numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(QLatin1Char(','));
}

QStringList infoWidgetTypes()
{
    return {QStringLiteral("chord_info"),        QStringLiteral("choscarel_info"),
            QStringLiteral("concept_info"),      QStringLiteral("guitar_symbol_info"),
            QStringLiteral("scale_info"),        QStringLiteral("scale_home_info"),
            QStringLiteral("polrhy_info"),       QStringLiteral("symbol_info"),
            QStringLiteral("term_info"),         QStringLiteral("inskno_info"),
            QStringLiteral("inskey_info"),       QStringLiteral("insrec_info")};
}

// Compares the type exactly, case included, and makes a new widget at each call. The caller owns
// it until it is given a parent, and has to check for null before using it.
QWidget *createInfoWidget(const QString &type, int terminology)
{
    if (type == QLatin1String("chord_info"))
        return new TVChoInfoWidget;
    if (type == QLatin1String("choscarel_info"))
        return new TVChoScaRelInfoWidget;
    if (type == QLatin1String("concept_info"))
        return new TVConInfoWidget(terminology);
    if (type == QLatin1String("guitar_symbol_info"))
        return new TVGuiSymInfoWidget;
    if (type == QLatin1String("scale_info"))
        return new TVScaInfoWidget;
    if (type == QLatin1String("scale_home_info"))
        return new TVScaHomKeyInfoWidget;
    if (type == QLatin1String("polrhy_info"))
        return new TVPolRhyInfoWidget(terminology);
    if (type == QLatin1String("symbol_info"))
        return new TVSymInfoWidget(terminology);
    if (type == QLatin1String("term_info"))
        return new TVTerInfoWidget;
    if (type == QLatin1String("inskno_info"))
        return new TVInsKnoInfoWidget;
    if (type == QLatin1String("inskey_info"))
        return new TVInsKeyInfoWidget;
    if (type == QLatin1String("insrec_info"))
        return new TVInsRecInfoWidget;
    return nullptr;
}
