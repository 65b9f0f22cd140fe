// The translation files of resources/i18n and the translated help and lesson
// pages. Each CTest runs one group of functions (see CMakeLists.txt):
//   placeholders  a translation keeps the %1.. (and %n), the & accelerator and
//                 the HTML tags of its source; a message in two files reads the same
//   sources       every translated text of the code reaches lupdate
//   folders       the pages a language has answer to English pages
//   complete      nothing unfinished, missing or empty (all areas)
//   pages         every English help and lesson page has its translation

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The macro has to expand to a string literal, since QStringLiteral accepts nothing else. The
// tests build their resource and script paths from this folder, and run() starts its programs in
// it.
const QString kRoot = QStringLiteral(SELVANE_SOURCE_DIR);

// One message element of a .ts file together with the context it stands in. readTs fills it and
// the tests only read it.
struct TTsMessage
{
    QString context;
    QString source;
    QString comment;          // the disambiguation: another message of the same source
    QStringList translations; // one, or the numerus forms
    // Set from numerus="yes". It decides how the translation element is read, and it exempts the
    // forms from the check for a lost %n.
    bool numerus = false;
    // True only if the translation element carries no type attribute. Any type at all, or no
    // translation element, leaves the message unfinished.
    bool finished = false;
};

// Reads the file as a stream and returns the messages in file order. On malformed XML it returns
// those read so far and describes the fault in error. On success error is not touched, so a caller
// must pass in an empty string to be able to test it afterwards.
QVector<TTsMessage> readTs(const QString &path, QString *error = nullptr)
{
    QVector<TTsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The name of a context comes before its messages, so the last name read applies to each
        // message until the next one.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TTsMessage m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // This loop ends at the closing tag of the message. Each child must therefore be
            // consumed whole: a child left half read would hand its own closing tag to
            // readNextStartElement, and the rest of the message would be lost.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    m.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // This is a reference into the reader's own data, so it is tested before the
                    // reader moves on to the text.
                    const QStringRef type = xml.attributes().value(QLatin1String("type"));
                    m.finished = type.isEmpty();
                    // A plural message holds its texts in child elements, one for each form. A
                    // message without forms gives an empty list, whereas an empty plain
                    // translation gives a list with one empty string. translationsComplete has to
                    // test for both.
                    if (m.numerus) {
                        while (xml.readNextStartElement())
                            m.translations << xml.readElementText();
                    } else {
                        m.translations << xml.readElementText();
                    }
                } else {
                    // Skips other children, such as source locations, up to their closing tag.
                    xml.skipCurrentElement();
                }
            }
            messages << m;
        }
    }
    // A parse error also ends the loop above, so it has to be asked for here to be told apart from
    // the regular end of the file.
    if (xml.hasError() && error)
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}

// Finds subfolders named like fr_FR, sorted by name. Others, such as "scores", do not match the
// pattern, and en_US is left out because it is the language translated from. A parent that does
// not exist gives an empty list.
QStringList languageFolders(const QString &parent)
{
    static const QRegularExpression code(QStringLiteral("^[a-z]{2}_[A-Z]{2}$"));
    QStringList found;
    for (const QString &d : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (code.match(d).hasMatch() && d != QLatin1String("en_US"))
            found << d;
    return found;
}

// Returns full paths sorted by file name, so that the tests meet the files, and report on them, in
// the same order on each run.
QStringList tsFiles(const QString &folder)
{
    QStringList files;
    for (const QString &f : QDir(folder).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        files << QDir(folder).filePath(f);
    return files;
}

// Tells whether there is anything to translate in a text: "4/4" or "%1: %2" has no letter and may
// stay as it is.
bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Turns a list into a map that compares equal when the same items occur equally often, in whatever
// order. The value 0 carries no meaning; the number of entries under a key is what counts.
QMultiMap<QString, int> counted(const QStringList &items)
{
    QMultiMap<QString, int> m;
    for (const QString &i : items)
        m.insert(i, 0);
    return m;
}

// Collects the numbered markers with their repeats, sorted so that a translation may reorder them:
// "%2 : %1" and "%1 of %2" both give %1, %2. The L of a localised argument is dropped, so "%L1"
// and "%1" count as the same marker. "%n" is not matched here.
QStringList argMarkers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2})"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << QLatin1Char('%') + it.next().captured(1);
    found.sort();
    return found;
}

// Counts the ampersands that are neither doubled nor the start of an HTML entity. "&Save" gives 1,
// "Triads && Sevenths" gives 0 and "C&ndash;E" gives 0.
int accelerators(const QString &text)
{
    int n = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            // Steps over the second ampersand too, which would otherwise be looked at again as the
            // start of an accelerator.
            ++i; // "&&" is an ampersand
            continue;
        }
        static const QRegularExpression entity(QStringLiteral("^&(#\\d+|#x[0-9a-fA-F]+|[a-zA-Z]+);"));
        // The pattern is anchored at the ampersand and sees at most 12 characters from it,
        // including the closing semicolon. "&ndash;" takes 7 of them.
        if (entity.match(text.mid(i, 12)).hasMatch())
            continue;
        ++n;
    }
    return n;
}

// The HTML tags of a text; a word in angle brackets that names no element
// ("<no name>") is the program's own placeholder text, translated as words.
QStringList tags(const QString &text)
{
    // Captures the slash and the element name apart and lets the attributes go, so a translated
    // page may link elsewhere. "<a href=\"a.html\">here</a>" yields "/a" and "a".
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z][a-zA-Z0-9]*)[^<>]*>"));
    // A name has to be listed here, in lower case, for its tags to be compared. A tag that is not
    // listed may be lost or added without a report.
    static const QSet<QString> elements{
        QStringLiteral("a"),     QStringLiteral("b"),      QStringLiteral("big"),   QStringLiteral("blockquote"),
        QStringLiteral("body"),  QStringLiteral("br"),     QStringLiteral("center"), QStringLiteral("code"),
        QStringLiteral("dd"),    QStringLiteral("div"),    QStringLiteral("dl"),    QStringLiteral("dt"),
        QStringLiteral("em"),    QStringLiteral("font"),   QStringLiteral("h1"),    QStringLiteral("h2"),
        QStringLiteral("h3"),    QStringLiteral("h4"),     QStringLiteral("h5"),    QStringLiteral("h6"),
        QStringLiteral("head"),  QStringLiteral("hr"),     QStringLiteral("html"),  QStringLiteral("i"),
        QStringLiteral("img"),   QStringLiteral("kbd"),    QStringLiteral("li"),    QStringLiteral("meta"),
        QStringLiteral("nobr"),  QStringLiteral("ol"),     QStringLiteral("p"),     QStringLiteral("pre"),
        QStringLiteral("qt"),    QStringLiteral("s"),      QStringLiteral("small"), QStringLiteral("span"),
        QStringLiteral("strong"), QStringLiteral("style"), QStringLiteral("sub"),   QStringLiteral("sup"),
        QStringLiteral("table"), QStringLiteral("tbody"),  QStringLiteral("td"),    QStringLiteral("th"),
        QStringLiteral("thead"), QStringLiteral("title"),  QStringLiteral("tr"),    QStringLiteral("tt"),
        QStringLiteral("u"),     QStringLiteral("ul")};
    QStringList found;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2).toLower();
        // "<no name>" is read as an element called "no", which is not in the set, and so it is
        // passed over.
        if (elements.contains(name))
            found << m.captured(1) + name;
    }
    // The order of tags is given up here, so a translation may move them with its words as long as
    // each occurs as often as before.
    found.sort();
    return found;
}

// What a translation lost or added of its source's markers; empty when none.
QStringList placeholderProblems(const QString &source, const QString &translation, bool numerus)
{
    QStringList problems;
    QStringList wanted = argMarkers(source);
    QStringList got = argMarkers(translation);
    if (numerus) {
        // a numerus form may name the number in words ("une question")
        const auto noN = [](QStringList l) {
            l.removeAll(QStringLiteral("%n"));
            return l;
        };
        wanted = noN(wanted);
        got = noN(got);
    }
    // Outside numerus messages the count has to survive: "%n questions" turned into "des
    // questions" is a problem. A numerus form is exempt, because it may say the number in words.
    if (source.contains(QLatin1String("%n")) && !numerus && !translation.contains(QLatin1String("%n")))
        problems << QStringLiteral("%n missing");
    // Both lists are sorted and keep repeats, so this finds lost, added and renumbered arguments
    // alike. "Level %1 of %2" against "Niveau %1" compares %1, %2 with %1 and fails.
    if (wanted != got)
        problems << QStringLiteral("arguments %1 instead of %2")
                        .arg(got.join(QLatin1Char(' ')), wanted.join(QLatin1Char(' ')));
    // Only the number has to agree, not the letter: "&Save" and "Enre&gistrer" both have one.
    if (accelerators(source) != accelerators(translation))
        problems << QStringLiteral("%1 accelerators instead of %2")
                        .arg(accelerators(translation))
                        .arg(accelerators(source));
    if (counted(tags(source)) != counted(tags(translation)))
        problems << QStringLiteral("tags %1 instead of %2")
                        .arg(tags(translation).join(QLatin1Char(' ')), tags(source).join(QLatin1Char(' ')));
    return problems;
}

// Makes a text fit on one line of a report. Line breaks are written out first, so they count as
// two characters, and a result over 60 is cut to 57 plus three dots, which is 60 again.
QString shortText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return t.size() > 60 ? t.left(57) + QStringLiteral("...") : t;
}

// Runs a program, output and errors together; false when it did not finish.
bool run(const QString &program, const QStringList &args, int &code, QString &output, int ms = 300000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(kRoot);
    p.start(program, args);
    // This also returns false when the program could not be started, in which case errorString
    // gives the reason.
    if (!p.waitForFinished(ms)) {
        p.kill();
        output = QStringLiteral("%1 did not finish: %2").arg(program, p.errorString());
        return false;
    }
    output = QString::fromUtf8(p.readAll());
    // After a crash the exit code has no meaning, so -1 stands in for it and callers that compare
    // with 0 see a failure.
    code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return true;
}

// The translation files brought up to date in a scratch folder, as the
// target selvane_lupdate would write them; the committed files stay.
bool updatedCopy(const QString &folder, QString &output, int &code)
{
    const QString content = folder + QStringLiteral("/content_texts.cpp");
    const QString reports = folder + QStringLiteral("/report_texts.cpp");
    if (!run(QStringLiteral(SELVANE_CONTENTTEXTS),
             {QStringLiteral(SELVANE_SUPPLIED_DATABASE), kRoot + QStringLiteral("/resources/lessons/en_US/scores"),
              content, reports},
             code, output)
        || code != 0)
        return false;
    return run(QStringLiteral(SELVANE_PYTHON),
               {kRoot + QStringLiteral("/tools/i18n/update_translations.py"), QStringLiteral("--lupdate"),
                QStringLiteral(SELVANE_LUPDATE), QStringLiteral("--content"), content, QStringLiteral("--reports"),
                reports, QStringLiteral("--out"), folder + QStringLiteral("/ts")},
               code, output);
}

// The pages of an English folder that a language folder lacks or copies unchanged.
QStringList untranslatedPages(const QString &english, const QString &translated, const QStringList &skipped)
{
    QStringList problems;
    QDirIterator it(english, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString page = QDir(english).relativeFilePath(path);
        if (std::any_of(skipped.cbegin(), skipped.cend(), [&](const QString &s) { return page.startsWith(s); }))
            continue;
        QFile en(path), other(translated + QLatin1Char('/') + page);
        // The two files are compared byte by byte, so a page that differs in a single character
        // counts as translated. The English file is opened only if the other one could be.
        if (!other.open(QIODevice::ReadOnly))
            problems << page + QStringLiteral(" missing");
        else if (en.open(QIODevice::ReadOnly) && en.readAll() == other.readAll())
            problems << page + QStringLiteral(" is the English page");
    }
    problems.sort();
    return problems;
}

// Gathers the link targets of a help project as "element ref", for instance "section index.html",
// so the same page listed under another kind of element is a different entry. Titles and order are
// left out, as translations change them. error must not be null, and it is written only on
// failure.
QSet<QString> qhpRefs(const QString &path, QString *error)
{
    QSet<QString> refs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return refs;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QString ref = xml.attributes().value(QLatin1String("ref")).toString();
            if (!ref.isEmpty())
                refs << xml.name().toString() + QLatin1Char(' ') + ref;
        }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return refs;
}

} // namespace

// Fails with a list too long for one message: each entry on a line of its own.
#define VERIFY_NONE(problems)                                                                                          \
    do {                                                                                                               \
        if (!(problems).isEmpty()) {                                                                                   \
            for (const QString &problem : qAsConst(problems))                                                          \
                qInfo().noquote() << problem;                                                                          \
            QFAIL(qPrintable(QStringLiteral("%1 problems, listed above").arg((problems).size())));                    \
        }                                                                                                              \
    } while (false)

// Qt Test calls the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the one named before it. The class has no members: each test reads its
// files afresh, so any of them can be run alone.
class TestI18n : public QObject
{
    Q_OBJECT

private slots:
    void placeholderRule_data();
    void placeholderRule();
    void translationsKeepTheirPlaceholders();
    void sameMessageSameTranslation();
    void reportListNamesTheReportItOpens();

    void unseenTexts_data();
    void unseenTexts();
    void everyTextReachesLupdate();

    void languageFoldersMatchTheEnglish();

    void translationsComplete();
    void pagesTranslated();
    void lessonPagesTranslated();
};

// Each row gives a source, a translation, whether it is a numerus form, and whether
// placeholderProblems should accept the pair. The values must follow the order and types of the
// columns.
void TestI18n::placeholderRule_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("numerus");
    QTest::addColumn<bool>("good");
    QTest::newRow("arguments") << "Level %1 of %2" << "Niveau %1 sur %2" << false << true;
    QTest::newRow("arguments reordered") << "%1 of %2" << "%2 : %1" << false << true;
    QTest::newRow("localised argument") << "%L1 notes" << "%1 notes" << false << true;
    QTest::newRow("argument lost") << "Level %1 of %2" << "Niveau %1" << false << false;
    QTest::newRow("argument added") << "Level %1" << "Niveau %1 sur %2" << false << false;
    // The number of arguments agrees here, but the lists %1 and %2 differ. Counting alone would
    // let this through.
    QTest::newRow("argument renumbered") << "Bar %1" << "Mesure %2" << false << false;
    QTest::newRow("count kept") << "%n questions" << "%n questions" << false << true;
    QTest::newRow("count lost") << "%n questions" << "des questions" << false << false;
    QTest::newRow("numerus form in words") << "%n questions in %1" << "une question dans %1" << true << true;
    // The count may be put into words, but %1 may not go with it: the source gives %1 and the
    // translation an empty list.
    QTest::newRow("numerus form loses an argument") << "%n questions in %1" << "une question" << true << false;
    QTest::newRow("accelerator") << "&File" << "&Fichier" << false << true;
    QTest::newRow("accelerator moved") << "&Save" << "Enre&gistrer" << false << true;
    QTest::newRow("accelerator lost") << "&File" << "Fichier" << false << false;
    QTest::newRow("accelerator doubled") << "&Save" << "&Enregistrer &tout" << false << false;
    QTest::newRow("ampersand") << "Triads && Sevenths" << "Accords de trois sons && septièmes" << false << true;
    QTest::newRow("entity is no accelerator") << "C&ndash;E" << "do&ndash;mi" << false << true;
    QTest::newRow("tags") << "<b>Note</b>: %1<br>" << "<b>Remarque</b> : %1<br>" << false << true;
    QTest::newRow("tag lost") << "<b>Note</b>: %1" << "Remarque : %1" << false << false;
    QTest::newRow("tag added") << "Note" << "<i>Remarque</i>" << false << false;
    QTest::newRow("placeholder in angle brackets") << "<no name>" << "<sans nom>" << false << true;
    // The source gives "/b" and "b" and the translation nothing. The words in angle brackets are
    // ignored on both sides and must not hide the loss.
    QTest::newRow("tag lost beside a placeholder") << "<b>%1</b> <no name>" << "%1 <sans nom>" << false << false;
    QTest::newRow("attributes may change") << "<a href=\"a.html\">here</a>" << "<a href=\"b.html\">ici</a>" << false
                                           << true;
}

void TestI18n::placeholderRule()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, numerus);
    QFETCH(bool, good);
    const QStringList problems = placeholderProblems(source, translation, numerus);
    // Compares the verdict, not the wording of the problems. The message helps with a pair that
    // was wrongly rejected, by listing the reasons.
    QVERIFY2(problems.isEmpty() == good, qPrintable(problems.join(QLatin1String("; "))));
}

// Looks at unfinished translations too, as long as they have text. Problems are gathered over all
// languages and reported together, but a file that cannot be parsed stops the test at once.
void TestI18n::translationsKeepTheirPlaceholders()
{
    QStringList problems;
    int checked = 0;
    for (const QString &lang : languageFolders(kRoot + QStringLiteral("/resources/i18n"))) {
        for (const QString &file : tsFiles(kRoot + QStringLiteral("/resources/i18n/") + lang)) {
            QString error;
            const QVector<TTsMessage> messages = readTs(file, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            for (const TTsMessage &m : messages) {
                // Each plural form is held against the same source on its own, so one faulty form
                // is reported even if the others are right.
                for (const QString &t : m.translations) {
                    // An empty text would seem to have lost all its markers. Missing translations
                    // are the business of translationsComplete.
                    if (t.isEmpty())
                        continue;
                    ++checked;
                    const QStringList p = placeholderProblems(m.source, t, m.numerus);
                    if (!p.isEmpty())
                        problems << QStringLiteral("%1/%2: %3: \"%4\": %5")
                                        .arg(lang, QFileInfo(file).fileName(), m.context, shortText(m.source),
                                             p.join(QLatin1String("; ")));
                }
            }
        }
    }
    // Without this the test would pass with nothing to look at, for example if the source folder
    // were wrong and no language were found.
    QVERIFY(checked > 0);
    VERIFY_NONE(problems);
}

// A context whose texts two areas share (a page's name on the tool bar and on
// the page) is released once: its translations must agree.
void TestI18n::sameMessageSameTranslation()
{
    QStringList problems;
    for (const QString &lang : languageFolders(kRoot + QStringLiteral("/resources/i18n"))) {
        // Starts empty for each language, so texts are compared between the files of one language
        // and not across languages.
        QHash<QString, QPair<QString, QString>> seen; // context + source -> file, translation
        for (const QString &file : tsFiles(kRoot + QStringLiteral("/resources/i18n/") + lang)) {
            for (const TTsMessage &m : readTs(file)) {
                if (!m.finished)
                    continue;
                // The null characters keep the parts apart: without them context "ab" with source
                // "c" would have the same key as "a" with "bc". The disambiguation belongs to the
                // key, because it marks a message that may well read differently.
                const QString key = m.context + QChar(0) + m.source + QChar(0) + m.comment;
                const QString text = m.translations.join(QChar(0));
                // The first translation met stays the reference, and later ones are reported
                // against it with both file names.
                const auto it = seen.constFind(key);
                if (it == seen.constEnd())
                    seen.insert(key, qMakePair(QFileInfo(file).fileName(), text));
                else if (it->second != text)
                    problems << QStringLiteral("%1: %2: \"%3\" reads \"%4\" in %5 and \"%6\" in %7")
                                    .arg(lang, m.context, shortText(m.source), shortText(it->second), it->first,
                                         shortText(text), QFileInfo(file).fileName());
            }
        }
    }
    VERIFY_NONE(problems);
}

// The report list's title of a supplied report and the title the report
// itself prints read alike.
void TestI18n::reportListNamesTheReportItOpens()
{
    QStringList problems;
    for (const QString &lang : languageFolders(kRoot + QStringLiteral("/resources/i18n"))) {
        const QString folder = kRoot + QStringLiteral("/resources/i18n/") + lang;
        QHash<QString, QString> printed;
        for (const TTsMessage &m : readTs(folder + QStringLiteral("/report_definitions.ts")))
            if (m.finished && m.context == QLatin1String("TReportRun"))
                printed.insert(m.source, m.translations.value(0));
        for (const TTsMessage &m : readTs(folder + QStringLiteral("/content.ts"))) {
            if (!m.finished || m.context != QLatin1String("g_report_type.report_title") || !printed.contains(m.source))
                continue;
            if (printed.value(m.source) != m.translations.value(0))
                problems << QStringLiteral("%1: \"%2\" is listed as \"%3\" and printed as \"%4\"")
                                .arg(lang, m.source, m.translations.value(0), printed.value(m.source));
        }
    }
    VERIFY_NONE(problems);
}

// Each row is a small C++ source and the number of texts that the script should report as unseen
// in it. The rows come in contrasting pairs, such as a bare literal and the same one marked with
// QT_TRANSLATE_NOOP.
void TestI18n::unseenTexts_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("unseen");
    const QByteArray helper =
        "QString trForm(const char *text) { return QCoreApplication::translate(\"Form\", text); }\n";
    QTest::newRow("helper given a literal") << helper + "void f() { label->setText(trForm(\"Name\")); }\n" << 1;
    QTest::newRow("helper given a marked literal")
        << helper + "void f() { label->setText(trForm(QT_TRANSLATE_NOOP(\"Form\", \"Name\"))); }\n" << 0;
    QTest::newRow("helper given a variable") << helper + "void f(const char *t) { label->setText(trForm(t)); }\n" << 0;
    // Both calls hand over a literal that tr receives only as a variable, hence 2. The object
    // names are literals in the same calls and must not be counted.
    QTest::newRow("builder given a literal")
        << QByteArray("QLabel *newLabel(QWidget *p, const char *name, const char *text)\n{\n"
                      "    auto *l = new QLabel(TFormTexts::tr(text), p);\n"
                      "    l->setObjectName(name);\n    return l;\n}\n"
                      "void f() { newLabel(this, \"lblBars\", \"Bars\"); newLabel(this, \"lblTempo\", \"Tempo\"); }\n")
        << 2;
    QTest::newRow("object name is no text")
        << QByteArray("QLabel *newLabel(QWidget *p, const char *name, const char *text)\n{\n"
                      "    auto *l = new QLabel(TFormTexts::tr(text), p);\n"
                      "    l->setObjectName(name);\n    return l;\n}\n"
                      "void f() { newLabel(this, \"lblBars\", QT_TRANSLATE_NOOP(\"Form\", \"Bars\")); }\n")
        << 0;
    // The call looks like the class's own tr but goes to the local lambda, which passes its
    // parameter on to translate. Its literal therefore counts as unseen.
    QTest::newRow("lambda hiding the class's tr")
        << QByteArray("void TPage::retranslateUi()\n{\n"
                      "    auto tr = [](const char *text) { return QCoreApplication::translate(\"page\", text); };\n"
                      "    title->setText(tr(\"Metronome\"));\n}\n")
        << 1;
    QTest::newRow("texts through a type of their own")
        << QByteArray("struct TFormTexts { Q_DECLARE_TR_FUNCTIONS(Form) };\n"
                      "void f() { label->setText(TFormTexts::tr(\"Name\")); }\n")
        << 0;
}

// Writes the row's code to a temporary file and runs the script's source check on that file alone.
// The folder is removed when dir goes out of scope.
void TestI18n::unseenTexts()
{
    QFETCH(QByteArray, code);
    QFETCH(int, unseen);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.cpp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(code) == code.size());
    // Closing writes out what is still buffered. The script, a process of its own, could otherwise
    // read an incomplete file.
    file.close();
    int exitCode = -1;
    QString output;
    QVERIFY(run(QStringLiteral(SELVANE_PYTHON),
                {kRoot + QStringLiteral("/tools/i18n/update_translations.py"), QStringLiteral("--check-sources"), path},
                exitCode, output));
    // Dropping empty parts keeps the final line break from counting as a report. As run() merges
    // both channels, anything the script prints as an error counts as a line too.
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), unseen);
    QCOMPARE(exitCode, unseen ? 1 : 0);
    for (const QString &line : lines)
        QVERIFY2(line.startsWith(path + QLatin1Char(':')) && line.contains(QLatin1String("lupdate does not see")),
                 qPrintable(line));
}

// lupdate places every text of the tree in its context (no text left for
// want of a class, no helper hiding its literals) and areas.txt covers every
// library folder.
void TestI18n::everyTextReachesLupdate()
{
    QTemporaryDir dir;
    QString output;
    int code = -1;
    // The first check covers programs that did not finish and a failure of the content program,
    // the second a failure of the update script. Both show the captured output.
    QVERIFY2(updatedCopy(dir.path(), output, code), qPrintable(output));
    QVERIFY2(code == 0, qPrintable(output));
}

// The translated help pages and lesson pages answer to English ones, and a
// language's help contents and keywords lead to the same pages as the English.
void TestI18n::languageFoldersMatchTheEnglish()
{
    QStringList problems;
    const QString help = kRoot + QStringLiteral("/resources/help");
    QString error;
    // The English contents are read once, and each language is then compared with them in both
    // directions: extra entries first, then missing ones.
    const QSet<QString> englishRefs = qhpRefs(help + QStringLiteral("/selvane.qhp"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString &lang : languageFolders(help)) {
        const QString folder = help + QLatin1Char('/') + lang;
        // error can be reused for each language, because a failure leaves the test at the next
        // line and a success does not write to it.
        const QSet<QString> refs = qhpRefs(folder + QStringLiteral("/selvane.qhp"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const QString &r : refs - englishRefs)
            problems << QStringLiteral("help/%1/selvane.qhp: %2 is not in the English contents").arg(lang, r);
        for (const QString &r : englishRefs - refs)
            problems << QStringLiteral("help/%1/selvane.qhp: %2 is missing").arg(lang, r);
        QFile qhcp(folder + QStringLiteral("/selvane.qhcp"));
        QVERIFY2(qhcp.open(QIODevice::ReadOnly), qPrintable(qhcp.fileName()));
        const QByteArray project = qhcp.readAll();
        // For fr_FR the project has to mention "-fr_FR.qch". This is a search in the bytes of the
        // file, not a reading of its XML.
        if (!project.contains(QStringLiteral("-%1.qch").arg(lang).toUtf8()))
            problems << QStringLiteral("help/%1/selvane.qhcp does not make the %1 documentation file").arg(lang);
        QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // English help pages lie directly in the help folder, so fr_FR/a/b.html answers to
            // a/b.html there. The lessons below keep their English pages in en_US instead.
            const QString page = QDir(folder).relativeFilePath(it.next());
            if (!QFile::exists(help + QLatin1Char('/') + page))
                problems << QStringLiteral("help/%1/%2 has no English page").arg(lang, page);
        }
    }
    const QString lessons = kRoot + QStringLiteral("/resources/lessons");
    for (const QString &lang : languageFolders(lessons)) {
        // There is no name filter here, unlike for the help pages: each file in a language's
        // lesson folder needs an English one of the same path, whatever its type.
        QDirIterator it(lessons + QLatin1Char('/') + lang, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString page = QDir(lessons + QLatin1Char('/') + lang).relativeFilePath(it.next());
            if (!QFile::exists(lessons + QStringLiteral("/en_US/") + page))
                problems << QStringLiteral("lessons/%1/%2 has no English page").arg(lang, page);
        }
    }
    // The sets and the directory iterator give no fixed order, so sorting makes two runs
    // comparable.
    problems.sort();
    VERIFY_NONE(problems);
}

// Every message of every area, brought up to date with the code and the
// supplied content, has its translation. The list goes by file and context;
// SELVANE_I18N_ALL=1 prints every text instead of the first three.
void TestI18n::translationsComplete()
{
    QTemporaryDir dir;
    QString output;
    int code = -1;
    QVERIFY2(updatedCopy(dir.path(), output, code) && code == 0, qPrintable(output));
    // The value is read as a number: an unset variable, 0 or a word such as "yes" all leave the
    // short list in place.
    const bool all = qEnvironmentVariableIntValue("SELVANE_I18N_ALL") != 0;
    QStringList problems;
    int missing = 0;
    for (const QString &lang : languageFolders(kRoot + QStringLiteral("/resources/i18n"))) {
        const QString updated = dir.filePath(QStringLiteral("ts/") + lang);
        for (const QString &file : tsFiles(updated)) {
            const QString name = QFileInfo(file).fileName();
            QSet<QString> committed;
            for (const TTsMessage &m : readTs(kRoot + QStringLiteral("/resources/i18n/%1/%2").arg(lang, name)))
                committed << m.context + QChar(0) + m.source;
            QMap<QString, QStringList> byContext;
            int notInFile = 0;
            for (const TTsMessage &m : readTs(file)) {
                if (!hasLetter(m.source))
                    continue;
                // One empty plural form is enough to make the message incomplete. The test for an
                // empty list is needed besides, since any_of finds nothing in it.
                const bool empty = std::any_of(m.translations.cbegin(), m.translations.cend(),
                                               [](const QString &t) { return t.trimmed().isEmpty(); })
                                   || m.translations.isEmpty();
                if (m.finished && !empty)
                    continue;
                // Such a text needs an update of the .ts file before anyone can translate it, so
                // it is marked in the list and counted separately.
                const bool absent = !committed.contains(m.context + QChar(0) + m.source);
                notInFile += absent;
                byContext[m.context] << (absent ? QStringLiteral("(not in the file) ") : QString())
                                            + QLatin1Char('"') + shortText(m.source) + QLatin1Char('"');
            }
            int fileCount = 0;
            for (auto it = byContext.constBegin(); it != byContext.constEnd(); ++it) {
                fileCount += it.value().size();
                // The texts are filled in last, because a source may itself contain "%1", which a
                // further arg() would replace. With five texts in a context the line says 5 but
                // shows the first three, unless all is set.
                problems << QStringLiteral("%1/%2: %3: %4 untranslated: %5")
                                .arg(lang, name, it.key())
                                .arg(it.value().size())
                                .arg((all ? it.value() : QStringList(it.value().mid(0, 3))).join(QLatin1String(", ")));
            }
            if (fileCount)
                problems << QStringLiteral("%1/%2: %3 untranslated in all").arg(lang, name).arg(fileCount)
                                + (notInFile ? QStringLiteral(", %1 of them not in the file yet (run the target "
                                                              "selvane_lupdate)")
                                                   .arg(notInFile)
                                             : QString());
            missing += fileCount;
        }
    }
    if (missing)
        problems << QStringLiteral("%1 texts untranslated").arg(missing);
    VERIFY_NONE(problems);
}

// Every English page of the help has its translation in each language folder.
void TestI18n::pagesTranslated()
{
    QStringList problems;
    const QString help = kRoot + QStringLiteral("/resources/help");
    // Starts from the languages of the program's translations, so a language without any help
    // folder is found too. The loop after it sees only folders that exist.
    for (const QString &lang : languageFolders(kRoot + QStringLiteral("/resources/i18n")))
        if (!QFile::exists(help + QLatin1Char('/') + lang + QStringLiteral("/selvane.qhcp")))
            problems << QStringLiteral("help/%1: no help collection").arg(lang);
    for (const QString &lang : languageFolders(help)) {
        // The language folders lie inside the English help folder and have to be left out of its
        // pages. Otherwise fr_FR/index.html would pass for an English page and be looked for as
        // fr_FR/fr_FR/index.html.
        QStringList skipped;
        for (const QString &other : languageFolders(help))
            skipped << other + QLatin1Char('/');
        for (const QString &p : untranslatedPages(help, help + QLatin1Char('/') + lang, skipped))
            problems << QStringLiteral("help/%1/%2").arg(lang, p);
    }
    if (!problems.isEmpty())
        problems << QStringLiteral("%1 pages untranslated").arg(problems.size());
    VERIFY_NONE(problems);
}

// Every English lesson page and home page panel has its translation in each
// language folder, with the same scores, play buttons and widgets (the
// scores are shared and carry no words).
void TestI18n::lessonPagesTranslated()
{
    QStringList problems;
    const QString lessons = kRoot + QStringLiteral("/resources/lessons");
    for (const QString &lang : languageFolders(kRoot + QStringLiteral("/resources/i18n")))
        if (!QFileInfo(lessons + QLatin1Char('/') + lang).isDir())
            problems << QStringLiteral("lessons/%1: no lessons").arg(lang);
    // The whole tag is taken with its attributes, including one that runs over several lines. The
    // word boundary keeps longer element names from matching.
    static const QRegularExpression object(QStringLiteral("<object\\b[^>]*>"));
    // Gives the object tags of a page in sorted order, so a translation may place them
    // differently, but each tag must agree character for character and occur equally often.
    const auto objects = [](const QString &path) {
        QFile f(path);
        QStringList found;
        if (f.open(QIODevice::ReadOnly))
            for (auto it = object.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
                found << it.next().captured(0);
        found.sort();
        return found;
    };
    const QString english = lessons + QStringLiteral("/en_US");
    for (const QString &lang : languageFolders(lessons)) {
        const QString folder = lessons + QLatin1Char('/') + lang;
        // The scores are shared by the languages, so their folder is not expected in a
        // translation.
        for (const QString &p : untranslatedPages(english, folder, {QStringLiteral("scores/")}))
            problems << QStringLiteral("lessons/%1/%2").arg(lang, p);
        QDirIterator it(english, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString page = QDir(english).relativeFilePath(path);
            const QString translated = folder + QLatin1Char('/') + page;
            // A missing page was already reported by untranslatedPages, so it is not compared here
            // a second time.
            if (QFile::exists(translated) && objects(translated) != objects(path))
                problems << QStringLiteral("lessons/%1/%2: objects differ from the English page").arg(lang, page);
        }
    }
    problems.sort();
    VERIFY_NONE(problems);
}

// Creates a main function with a core application and no GUI, so the tests run without a display.
// The .moc file has to be included after the class, because its Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(TestI18n)
#include "tst_i18n.moc"
