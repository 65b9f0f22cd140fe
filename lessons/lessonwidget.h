#pragma once

// A lesson page: HTML from the program's lesson resources or a local file
// whose object elements become live widgets (scores, play buttons, guitar
// tablature and the topics' information widgets), laid out in the text and
// scrolled with it.

#include <QFrame>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTextBrowser>
#include <QTextObjectInterface>
#include <QUrl>

#include <functional>

class HtmlObjectHandler;

class TextBrowser : public QTextBrowser
{
    Q_OBJECT
    Q_PROPERTY(uint marginleft READ marginLeft WRITE setMarginLeft)
    Q_PROPERTY(uint marginright READ marginRight WRITE setMarginRight)
    Q_PROPERTY(uint margintop READ marginTop WRITE setMarginTop)
    Q_PROPERTY(uint marginbottom READ marginBottom WRITE setMarginBottom)
public:
    explicit TextBrowser(QWidget *parent = nullptr);

    uint marginLeft() const { return m_left; }
    uint marginRight() const { return m_right; }
    uint marginTop() const { return m_top; }
    uint marginBottom() const { return m_bottom; }
    void setMarginLeft(uint v) { m_left = v; applyMargins(); }
    void setMarginRight(uint v) { m_right = v; applyMargins(); }
    void setMarginTop(uint v) { m_top = v; applyMargins(); }
    void setMarginBottom(uint v) { m_bottom = v; applyMargins(); }

    QVariant loadResource(int type, const QUrl &name) override;

private:
    void applyMargins();
    uint m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
};

class TLessonWidget : public QFrame
{
    Q_OBJECT
public:
    // Makes the widget of an object type no built-in type covers (the
    // topics' information widgets register here); null for an unknown type.
    using ObjectFactory = std::function<QWidget *(const QString &type, int terminology)>;
    static void setObjectFactory(ObjectFactory factory);

    explicit TLessonWidget(QWidget *parent = nullptr);
    ~TLessonWidget() override;

    void loadPage(const QString &requested);
    void showHtml(const QString &html);
    void setTerminology(int terminology);
    int terminology() const { return m_terminology; }
    QWidget *createObject(const QString &type, const QUrl &address, const QStringList &names,
                          const QStringList &values);

    TextBrowser *browser() const { return m_browser; }
    QWidget *objectLayer() const { return m_layer; }
    HtmlObjectHandler *handler() const { return m_handler; }
    QSize sizeHint() const override { return QSize(10, 10); }

    // The lesson page at the address ("qrc:/lessons/fr-FR/html/a.html" or
    // ":/lessons/fr-FR/..."), or the English one at the same place when the
    // language's bundle lacks it; the address itself when neither is there.
    static QString pageOrEnglish(const QString &address);

    // Address readers; the page text after tag expansion and object parsing.
    static QString expandTags(const QString &html, int terminology);

public slots:
    void pagePrint();
    void zoomIn() {}
    void zoomOut() {}
    void zoomReset() {}

signals:
    void urlChanged(QUrl url);

private slots:
    void documentSizeChanged(QSizeF newSize);
    void linkClicked(QUrl url);

private:
    void showText(const QString &html, const QString &address);

    TextBrowser *m_browser;
    QPointer<HtmlObjectHandler> m_handler;
    QPointer<QWidget> m_layer;
    int m_terminology = 0;
};

class HtmlObjectHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int ObjectType = QTextFormat::UserObject + 1;

    struct Entry
    {
        QStringList names;
        QStringList values;
        QRect lastGeometry;
        int position = -1;
        bool geometrySet = false;
        QPointer<QWidget> widget;
        QString type;
        QString data;
        int height = 0;
        int width = 0;
    };

    explicit HtmlObjectHandler(QTextBrowser *browser);
    ~HtmlObjectHandler() override;

    QString parseObjects(const QString &html);
    void insertObjects(TLessonWidget *lesson);
    const QList<Entry> &entries() const { return m_entries; }
    void setPrinting(bool on) { m_printing = on; }

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
                    const QTextFormat &format) override;

private slots:
    void showObjects();

private:
    void discardEntries();
    bool parseElement(const QString &text, Entry &entry) const;
    Entry *entryAt(int position);

    QTextBrowser *m_browser;
    QList<Entry> m_entries;
    bool m_printing = false;
    bool m_showPending = false;
};
