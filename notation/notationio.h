/*
 * Separates the notation document's reading and writing code from XML: element code works against
 * the two abstract interfaces, and the classes below implement them on Qt's streams. A reader
 * walks forward through the input once, so its calls share one current position and their order
 * matters. A writer likewise emits output in call order, with attributes directly after the start
 * of their element. The functions at the end fix how flags, numbers and colours are spelled in
 * attributes.
 */
#pragma once
// Reading and writing interfaces of the notation document and their XML implementations.

#include <QString>
#include <QXmlStreamReader>

#include <memory>

class QColor;
class QIODevice;
class QXmlStreamWriter;

class INotationReader {
public:
    virtual ~INotationReader() = default;
    virtual int attributeCount() = 0;
    virtual void attribute(int index, QString& name, QString& value) = 0;
    // Returns an empty string when the end tag is found, otherwise an error message; openDocument
    // reports in the same way.
    virtual QString checkEndElement(const QString& name) = 0;
    virtual QString readCData() = 0;
    virtual QString readElementText() = 0;
    // Steps to the next child of the current element. The caller must consume that child, by
    // reading its text or skipping it, before calling again.
    virtual bool readNextStartElement(QString& name) = 0;
    virtual QString openDocument(const QString& topName) = 0;
    virtual void skipCurrentElement() = 0;

    // Format version of the document being read; 0 until its root says.
    int version = 0;
};

class INotationWriter {
public:
    virtual ~INotationWriter() = default;
    virtual void startDocument(const QString& dtd, bool autoFormatting) = 0;
    virtual void startElement(const QString& name) = 0;
    // Writes an element without content, which must not be closed with endElement.
    virtual void emptyElement(const QString& name) = 0;
    virtual void writeAttribute(const QString& name, const QString& value) = 0;
    virtual void endElement() = 0;
    virtual void endDocument() = 0;
    virtual void textElement(const QString& name, const QString& text) = 0;
    virtual void cdata(const QString& text) = 0;
    virtual void characters(const QString& text) = 0;
    // This and the two int methods write nothing when value equals defaultValue.
    virtual void boolAttribute(const QString& name, bool value, bool defaultValue) = 0;
    virtual void intAttribute(const QString& name, int value, int defaultValue) = 0;
    virtual void intElement(const QString& name, int value, int defaultValue) = 0;
};

// Inherits the stream, so Qt's own reading methods stay available and move the same position.
// Delete it through its own type or INotationReader, since QXmlStreamReader has no virtual
// destructor.
class TNotationXmlReader : public QXmlStreamReader, public INotationReader {
public:
    // The device isn't owned: it must be open for reading and outlive the reader.
    explicit TNotationXmlReader(QIODevice* device);

    int attributeCount() override;
    void attribute(int index, QString& name, QString& value) override;
    QString checkEndElement(const QString& name) override;
    QString readCData() override;
    QString readElementText() override;
    bool readNextStartElement(QString& name) override;
    QString openDocument(const QString& topName) override;
    void skipCurrentElement() override;

    // Without a default argument, so that readElementText() is the override alone.
    QString readElementText(ReadElementTextBehaviour behaviour) { return QXmlStreamReader::readElementText(behaviour); }
    using QXmlStreamReader::readNextStartElement;
};

class TNotationXmlWriter : public INotationWriter {
public:
    // The device stays the caller's and must outlive the writer.
    explicit TNotationXmlWriter(QIODevice* device);
    ~TNotationXmlWriter() override;

    void startDocument(const QString& dtd, bool autoFormatting) override;
    void startElement(const QString& name) override;
    void emptyElement(const QString& name) override;
    void writeAttribute(const QString& name, const QString& value) override;
    void endElement() override;
    void endDocument() override;
    void textElement(const QString& name, const QString& text) override;
    void cdata(const QString& text) override;
    void characters(const QString& text) override;
    void boolAttribute(const QString& name, bool value, bool defaultValue) override;
    void intAttribute(const QString& name, int value, int defaultValue) override;
    void intElement(const QString& name, int value, int defaultValue) override;

    // Lends the underlying stream for calls that the interface doesn't offer; ownership stays
    // here, so the pointer must not be deleted or kept longer than the writer.
    QXmlStreamWriter* xml() const { return m_xml.get(); }

private:
    std::unique_ptr<QXmlStreamWriter> m_xml;
};

// Attribute conventions shared by element readers.
inline bool readYesNo(const QString& text) { return text == QLatin1String("yes"); }
// Counterpart of readYesNo, which takes anything but an exact "yes" as false.
inline QString yesNoText(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }
// Decimal int; with low != high the value must lie in low..high.
bool readBoundedInt(const QString& text, int& out, int low = 0, int high = 0);
// Named colour; invalid names are rejected and leave out untouched.
bool readColour(const QString& text, QColor& out);

// The time-signature attributes of a time-signature code.
void writeTimeSignature(INotationWriter* writer, int code);
