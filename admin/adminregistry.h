/*
 * Declares the registration objects through which forms and pages are created by number, without
 * the caller knowing their classes. A derived class supplies create(), and its base constructor
 * does the registering. The objects are recorded by address, so they have to stay alive while
 * lookups are made.
 */
#pragma once

// Registrations of administration forms and pages by id. Each registered
// class has one static registration object.

#include <QHash>
#include <QString>

class QWidget;
class TAdminForm;
class TAdminPage;
class TAppSession;

class TRegisteredAdmin
{
public:
    // Registers the object under construction, so building one is all a form needs to become
    // known.
    explicit TRegisteredAdmin(int formId);
    virtual ~TRegisteredAdmin();
    virtual TAdminForm *create(int showPage, TAppSession *session, QWidget *parent, int currentNum) = 0;
    int formId() const { return m_formId; }

private:
    int m_formId;
};

class TAdminPageFactory
{
public:
    TAdminPageFactory(int pageId, const QString &name, const char *caption);
    virtual ~TAdminPageFactory();
    virtual TAdminPage *create(TAppSession *session, QWidget *parent) = 0;

    QString name() const { return m_name; }
    // Untranslated; shown translated in the context "TAdminPage".
    const char *caption() const { return m_caption; }
    QString translatedCaption() const;
    int pageId() const { return m_pageId; }

    // Returns null for an id that has no factory, so callers must check before calling create().
    static TAdminPageFactory *find(int pageId);

private:
    QString m_name;
    // Holds the pointer without copying the text, so pass a string literal or something that lives
    // as long. Translation happens at each call of translatedCaption(), which lets the caption
    // follow a language change.
    const char *m_caption;
    int m_pageId;
};

// Ids of the administration pages and forms.
enum TAdminId {
    ADMIN_USER = 10,
    ADMIN_SECURITY = 11,
    ADMIN_NETWORK = 12,
    ADMIN_CLASS_SETTINGS = 13,
    ADMIN_SYLLABUS = 15,
    ADMIN_LANG_TERM = 16,
    ADMIN_REPORT = 17,
    ADMIN_SOUND_PIC = 21,
    ADMIN_COURSE_FULL = 22,
    ADMIN_COURSE_COURSE = 23,
    ADMIN_COURSE_TEST = 24,
    ADMIN_USER_CLASS = 26,
    ADMIN_CONTENT_FILE = 30,
    ADMIN_CONTENT_QUESTION = 31,
    ADMIN_CONTENT_CATEGORY = 32,
    ADMIN_TOPIC = 38,
    ADMIN_NOTATION_EDITOR = 39,
    ADMIN_HTML_VIEWER = 40,
    ADMIN_TOPIC_GROUP = 41,
    ADMIN_SETTINGS = 43,
    ADMIN_SCHOOL_MESSAGES = 44,
    EDITOR_SCALES = 50,
    EDITOR_CHORDS = 51,
    EDITOR_CONCEPTS = 52,
    EDITOR_TERMS = 54,
    EDITOR_COMPOSERS = 56,
    STUDENT_HOME_PAGE = 60,
    STUDENT_PRACTISE_PAGE = 61,
    ADMIN_PRACTISE = 77
};
