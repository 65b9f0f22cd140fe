/*
 * Moves eight answers and ratings between a record's arrays and the widgets of a form. collect
 * finds the widgets and runs first, because show and store need all sixteen of them to be there.
 * The text function passed to show has to be passed to store as well, since store compares against
 * the text as shown.
 */
#include "library/editors/answerfields.h"

#include <QComboBox>
#include <QAbstractButton>
#include <QLineEdit>

#include "settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/buttonimages.h"

void TAnswerFields::collect(QWidget *form)
{
    for (int i = 0; i < 8; ++i) {
        answers[i] = form->findChild<QLineEdit *>(QStringLiteral("edtAnswer%1").arg(i + 1));
        ratings[i] = form->findChild<QComboBox *>(QStringLiteral("comboRating%1").arg(i + 1));
    }
}

void TAnswerFields::setMaxLength(int length)
{
    for (QLineEdit *e : answers)
        if (e && length > 0)
            e->setMaxLength(length);
}

void TAnswerFields::show(const QString *texts, const int *values, QString (*shown)(const QString &))
{
    for (int i = 0; i < 8; ++i) {
        answers[i]->setText(shown(texts[i]));
        // Index -1 leaves the combo blank for a rating outside 1 to 4.
        ratings[i]->setCurrentIndex(values[i] >= 1 && values[i] <= 4 ? values[i] - 1 : -1);
    }
}

bool TAnswerFields::store(QString *texts, int *values, QString (*shown)(const QString &)) const
{
    bool changed = false;
    for (int i = 0; i < 8; ++i) {
        const QString text = answers[i]->text().trimmed();
        // Comparing with the shown form keeps the stored tags when nothing was typed; otherwise
        // saving would write the expanded text over them.
        if (text != shown(texts[i])) {
            texts[i] = text;
            changed = true;
        }
        // A blank combo gives -1 + 1 = 0, so no selection is stored as rating 0.
        const int rating = ratings[i]->currentIndex() + 1;
        if (rating != values[i]) {
            values[i] = rating;
            changed = true;
        }
    }
    return changed;
}

QString conceptShownText(const QString &text)
{
    const TProgramSettings *s = programSettings();
    if (s && (s->appNum == 1 || s->appNum == 2))
        return TDuration::expandDurationTags(text, qMax(0, s->LANG_RHYTHM));
    return text;
}

QString plainText(const QString &text) { return text; }

Qt::WindowFlags referenceEditorFlags()
{
    // CustomizeWindowHint turns off the default title bar hints, leaving only those named here.
    return Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
}

void setEditorButtonImage(QAbstractButton *button, const char *imageName, const QString &fallbackText)
{
    if (!button)
        return;
    const QString name = QLatin1String(imageName);
    if (!TButtonImages::instance()->icon(name).isNull())
        TButtonImages::instance()->applyToButton(button, name);
    else
        button->setText(fallbackText);
}
