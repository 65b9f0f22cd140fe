#pragma once
// The toolkit's stream reader with a stack of open element names, ranged
// integer parsing and one error text naming line, column and element path.

#include <QStringList>
#include <QXmlStreamReader>

class QIODevice;

class TXmlStreamReader : public QXmlStreamReader {
public:
    explicit TXmlStreamReader(const QString& text);
    explicit TXmlStreamReader(const QByteArray& data);
    explicit TXmlStreamReader(QIODevice* device);

    // Reads to the first start element. A document type named typeName fills
    // publicId with its public identifier while publicId is still empty.
    bool readToRootElement(const QString& typeName, QString& publicId);
    bool readNextStartElement();
    void skipCurrentElement();
    QString readElementText();

    // Absent or non-numeric text gives minimum; a value out of range is
    // returned unclamped. Both record an error.
    int attributeInt(const QString& attributeName, int minimum, int maximum);
    int elementInt(int minimum, int maximum, const QString& elementName = QString());

    // Records message unless an error is recorded already; always false.
    bool raiseError(const QString& message);
    QString errorText() const;
    QString contextText() const;
    const QStringList& context() const { return m_context; }

private:
    void trackToken();
    int parseInt(const QString& text, int minimum, int maximum, const QString& what, bool element);

    QStringList m_context;
};
