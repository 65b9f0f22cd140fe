/*
 * Loads the music symbols into one shared list, each with its picture, its text and its candidate
 * answers. The texts are kept twice: as stored in the database and as shown, so that
 * translateAndSort can derive the shown ones again at any time. Pictures stay as PNG bytes in the
 * symbol and are decoded and scaled at each call of pixmap. The order of the list follows the
 * shown question text and so depends on the language.
 */
#include "theory/symbols.h"

#include "core/localetext.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "theory/contentcontext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

QImage decodeReferencePicture(const QByteArray &png)
{
    if (png.isEmpty())
        return QImage();
    // The reader keeps a pointer to the buffer, so the buffer is declared first and outlives it.
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MAX_REFERENCE_PICTURE_SIDE || size.height() > MAX_REFERENCE_PICTURE_SIDE)
        return QImage();
    return reader.read();
}

// The ratings array has no initialiser in the struct, so without this a new symbol would hold
// undefined ratings.
TSymbol::TSymbol()
{
    std::fill(std::begin(ratings), std::end(ratings), 0);
}

QString TSymbol::correctAnswerText() const
{
    return ::correctAnswerText(answers, ratings);
}

QPixmap TSymbol::pixmap(qreal scale, qreal devicePixelRatio) const
{
    const QImage image = decodeReferencePicture(picture);
    if (image.isNull())
        return QPixmap();
    QPixmap result = QPixmap::fromImage(image);
    // At scale 1 the factor is 0.25, so a picture 200 pixels wide becomes 50; at scale 4 the
    // factor is 1 and the resampling is skipped.
    const qreal factor = scale * 0.25;
    if (factor != 1.0) {
        const int w = int(std::lround(result.width() * factor));
        const int h = int(std::lround(result.height() * factor));
        // A thin sign can round to nothing: 3 pixels at scale 0.5 give 0.375, which rounds to 0.
        // The lower bound of 1 keeps the pixmap from becoming null.
        result = result.scaled(qMax(1, w), qMax(1, h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The ratio only marks the pixmap and does not resample it: 100 pixels at ratio 2 are drawn 50
    // wide. A caller that wants the same size on screen has to include the ratio in scale.
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

TSymbolList &TSymbolList::instance()
{
    static TSymbolList list;
    return list;
}

bool TSymbolList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_SYMBOL ORDER BY UPPER(QUESTION_TEXT)")))
        return false;
    const QSqlRecord r = query.record();
    const int cNum = r.indexOf(QStringLiteral("SYMBOL_NUM"));
    const int cText = r.indexOf(QStringLiteral("QUESTION_TEXT"));
    const int cCategory = r.indexOf(QStringLiteral("CATEGORY"));
    const int cEditable = r.indexOf(QStringLiteral("EDITABLE"));
    const int cPicture = r.indexOf(QStringLiteral("QUESTION"));
    int cAnswer[CONCEPT_ANSWER_COUNT], cRating[CONCEPT_ANSWER_COUNT];
    for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i) {
        // Column names count from 1 and the arrays from 0, so answers[0] comes from ANSWER_1.
        cAnswer[i] = r.indexOf(QStringLiteral("ANSWER_%1").arg(i + 1));
        cRating[i] = r.indexOf(QStringLiteral("RATING_%1").arg(i + 1));
    }
    while (query.next()) {
        auto *s = new TSymbol;
        s->number = query.valueInt(cNum);
        s->category = query.valueInt(cCategory);
        s->questionText = s->storedQuestionText = query.valueString(cText);
        s->editable = query.valueInt(cEditable) != 0;
        s->picture = query.valueAt(cPicture).toByteArray();
        for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i) {
            s->answers[i] = s->storedAnswers[i] = query.valueString(cAnswer[i]);
            s->ratings[i] = query.valueInt(cRating[i]);
        }
        add(s);
    }
    translateAndSort();
    return true;
}

// Starts from the stored texts, not the shown ones, so it can run again after a change of
// language. All answers are looked up under the context of the first answer column.
void TSymbolList::translateAndSort()
{
    for (TSymbol *s : items) {
        s->questionText = translateContentIn("c_symbol.question_text", s->storedQuestionText);
        for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i)
            s->answers[i] = translateContentIn("c_symbol.answer_1", s->storedAnswers[i]);
    }
    // The query sorted by the stored text, an order that translation can upset. Being stable, this
    // sort leaves symbols with equal shown texts in their previous order.
    std::stable_sort(items.begin(), items.end(), [](const TSymbol *a, const TSymbol *b) {
        return TLocaleText::lessThan(a->questionText, b->questionText);
    });
}

TSymbol *TSymbolList::symbolByNum(int number) const
{
    for (TSymbol *s : items)
        if (s->number == number)
            return s;
    return nullptr;
}

QStringList TSymbolList::categoryNames()
{
    static const char *const names[] = {"Time and Tempo", "Dynamics", "Style", "Pitch",
                                        "Notes", "Flow of the Music", "Other"};
    QStringList list;
    for (const char *name : names)
        list << QCoreApplication::translate("TSymbol", name);
    return list;
}
