#pragma once

// A school's program switches as a start reply's "program" element gives
// them: the named ones "No", every other one at its default.

#include "database/cloudrights.h"
#include "settings/programsettings.h"

#include <QDomDocument>
#include <QMap>
#include <QStringList>

inline QMap<QString, QString> programSwitchesOff(const QStringList &names)
{
    QMap<QString, QString> attributes{{QStringLiteral("programid"), QStringLiteral("1")}};
    for (const QString &name : names)
        attributes.insert(name, QStringLiteral("No"));
    return attributes;
}

inline TCloudProgramRights rightsWithSwitchesOff(const QStringList &names)
{
    QDomDocument doc;
    QDomElement program = doc.createElement(QStringLiteral("program"));
    const QMap<QString, QString> attributes = programSwitchesOff(names);
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        program.setAttribute(it.key(), it.value());
    return TCloudProgramRights::fromElement(program);
}

// Puts the switches in the program's settings for the life of the scope.
class TSchoolSwitches
{
public:
    explicit TSchoolSwitches(const QStringList &off) : m_saved(programSettings()->cloudRights)
    {
        programSettings()->cloudRights = rightsWithSwitchesOff(off);
    }
    ~TSchoolSwitches() { programSettings()->cloudRights = m_saved; }
    TSchoolSwitches(const TSchoolSwitches &) = delete;
    TSchoolSwitches &operator=(const TSchoolSwitches &) = delete;

private:
    TCloudProgramRights m_saved;
};
