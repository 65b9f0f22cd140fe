#pragma once

// The learning-platform launch record that a cloud session may carry.
// Header-only so that the settings object can hold one by value.

#include <QString>
#include <QXmlStreamReader>

class TLtiLaunch
{
public:
    TLtiLaunch() = default;

    // Reads the launch XML text: an "lti" root element whose attributes hold
    // the values. Malformed text or another root leaves the record invalid
    // and otherwise unchanged; absent attributes keep their members.
    void read(const QString &xmlText)
    {
        m_valid = false;
        QXmlStreamReader reader(xmlText);
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        }
        if (reader.hasError() || !reader.isStartElement() || reader.name() != QLatin1String("lti"))
            return;
        const QXmlStreamAttributes attributes = reader.attributes();
        // The rest of the document must be well-formed too.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            return;

        auto has = [&](const char *name) { return attributes.hasAttribute(QLatin1String(name)); };
        auto text = [&](const char *name) { return attributes.value(QLatin1String(name)).toString(); };
        auto flag = [&](const char *name) { return text(name).trimmed().toInt() != 0; };

        if (has("resource_link_id")) {
            m_valid = true;
            m_resourceLinkId = text("resource_link_id");
        }
        if (has("custom_copy_resource_link_id"))
            m_copyResourceLinkId = text("custom_copy_resource_link_id");
        if (has("resource_link_title"))
            m_resourceLinkTitle = text("resource_link_title");
        if (has("custom_resource_global"))
            m_global = flag("custom_resource_global");
        if (has("custom_resource_task"))
            m_task = flag("custom_resource_task");
        if (has("custom_resource_assessment"))
            m_assessment = flag("custom_resource_assessment");
        if (has("custom_lms_name"))
            m_lmsName = text("custom_lms_name");
        if (has("custom_role_name"))
            m_roleName = text("custom_role_name");
        if (has("lis_result_sourcedid"))
            m_hasResultId = true;
    }

    bool isValid() const { return m_valid; }
    bool isGlobal() const { return m_global; }
    bool isTask() const { return m_task; }
    bool isAssessment() const { return m_assessment; }
    bool hasResultId() const { return m_hasResultId; }
    QString resourceLinkId() const { return m_resourceLinkId; }
    QString resourceLinkTitle() const { return m_resourceLinkTitle; }
    QString copyResourceLinkId() const { return m_copyResourceLinkId; }
    QString lmsName() const { return m_lmsName; }
    QString roleName() const { return m_roleName; }

private:
    bool m_valid = false;
    bool m_global = true;
    bool m_task = false;
    bool m_assessment = false;
    bool m_hasResultId = false;
    QString m_resourceLinkId;
    QString m_resourceLinkTitle;
    QString m_copyResourceLinkId;
    QString m_lmsName;
    QString m_roleName;
};
