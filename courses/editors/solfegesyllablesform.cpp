/*
 * Runs a modal dialog in which the user renames the syllables of the active solfege table. The
 * form works on its own copy of the options: loadEdits fills the boxes from it and notes the texts
 * shown, and closing the window has validate write back just the boxes whose text changed, or
 * refuse while a required box is blank. editSolfegeSyllables sets the copy before loading, runs
 * the dialog, and hands the copy back if that table differs.
 */
#include "courses/editors/solfegesyllablesform.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QVBoxLayout>

namespace {
struct TSolfegeSyllablesFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(SolfegeSyllablesForm)
};
} // namespace

namespace {
// The values are the second index of edits, shown and options.syllables, so changing one would
// move texts to another form.
enum { natural = 0, raised = 1, lowered = 2 };

// The forms the built-in tables leave without a syllable of their own (degree
// 1 and 4 lowered, 3 and 7 raised): their boxes may stay empty, and then the
// note is named with the natural syllable and its accidental.
bool optionalBox(int degree, int variant)
{
    if (variant == lowered)
        return degree == 1 || degree == 4;
    if (variant == raised)
        return degree == 3 || degree == 7;
    return false;
}

const char *variantPrefix(int variant)
{
    return variant == natural ? "base" : variant == raised ? "sharp" : "flat";
}
}

TSolfegeSyllablesForm::TSolfegeSyllablesForm(QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    options.setDefaults();
    setObjectName(QStringLiteral("SolfegeSyllablesForm"));
    resize(467, 339);
    auto *layout = new QVBoxLayout(this);
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    layout->addWidget(windowCaption);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("LMDFrame1"));
    auto *ladder = new QGridLayout(frame);
    ladder->setVerticalSpacing(0);
    // The false keeps this lookup from opening the connection. Without a valid one maxLength stays
    // 0 and the boxes get no limit here.
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("korvun5"), false);
    const int maxLength = db.isValid() ? TSolfegeOptions::maxSyllableLength(db) : 0;
    // Lowered on the left, natural in the middle, raised on the right, degree 7
    // on top; in rows of half a box, each side box sits half a box below (lowered)
    // or above (raised) its natural one, between it and its neighbour.
    int boxHeight = 0;
    for (int variant : {natural, raised, lowered})
        for (int degree = 7; degree >= 1; --degree) {
            auto *edit = new QLineEdit(frame);
            edit->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(variantPrefix(variant))).arg(degree));
            edit->setAlignment(Qt::AlignCenter);
            if (maxLength > 0)
                edit->setMaxLength(maxLength);
            edits[degree - 1][variant] = edit;
            // Degree 7 gives rows 1 (natural), 0 (raised) and 2 (lowered); degree 1 gives 13, 12
            // and 14. Each box spans two rows, so the lowest one ends in row 15, hence the 16 rows
            // set up below.
            const int row = 2 * (7 - degree) + (variant == natural ? 1 : variant == lowered ? 2 : 0);
            const int column = variant == lowered ? 0 : variant == natural ? 1 : 2;
            ladder->addWidget(edit, row, column, 2, 1, Qt::AlignVCenter);
            boxHeight = qMax(boxHeight, edit->sizeHint().height());
        }
    for (int row = 0; row < 16; ++row)
        ladder->setRowMinimumHeight(row, (boxHeight + 6) / 2);
    for (int degree = 1; degree <= 7; ++degree)
        connect(edits[degree - 1][natural], &QLineEdit::textChanged, this, [this, degree] { showComposedNames(degree); });
    layout->addWidget(frame, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnRestoreDefaults = new QPushButton(this);
    btnRestoreDefaults->setObjectName(QStringLiteral("btnRestoreDefaults"));
    btnRestoreDefaults->setProperty("style", QStringLiteral("btnBlank"));
    btnRestoreDefaults->setMinimumWidth(120);
    // An auto-default button would react to Enter typed in a box and discard the edits.
    btnRestoreDefaults->setAutoDefault(false);
    bottom->addWidget(btnRestoreDefaults);
    layout->addLayout(bottom);
    QMetaObject::connectSlotsByName(this);
    retranslate();
}

TSolfegeSyllablesForm::~TSolfegeSyllablesForm() = default;

void TSolfegeSyllablesForm::retranslate()
{
    setWindowTitle(TSolfegeSyllablesFormTexts::tr("Solfege Syllable Names"));
    windowCaption->setText(TSolfegeSyllablesFormTexts::tr("Syllable Names"));
    btnRestoreDefaults->setText(TSolfegeSyllablesFormTexts::tr("Restore Defaults"));
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v)
            if (optionalBox(d + 1, v))
                edits[d][v]->setToolTip(
                    TSolfegeSyllablesFormTexts::tr("May stay empty: the note is then named with the natural syllable and its accidental."));
}

// Connected to the natural boxes, so filling them in loadEdits sets the hints too. For degree 4
// only the lowered box gets one; a blank natural clears it, so that no bare accidental shows.
void TSolfegeSyllablesForm::showComposedNames(int degree)
{
    // an empty optional box shows the name the note then gets
    const QString base = edits[degree - 1][natural]->text().trimmed();
    for (int v : {raised, lowered})
        if (optionalBox(degree, v))
            edits[degree - 1][v]->setPlaceholderText(
                base.isEmpty() ? QString() : base + TSolfegeOptions::accidentals(v == raised ? 1 : -1, true));
}

void TSolfegeSyllablesForm::loadEdits()
{
    // a supplied syllable reads in the program's language; the stored text
    // stays unless its box is changed
    const int table = activeTable();
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v)
            if (edits[d][v]) {
                // shown is what validate compares against, so it has to be refreshed together with
                // the box.
                shown[d][v] = TSolfegeOptions::shownSyllable(table, d + 1, v, options.syllables[table][d][v].trimmed());
                edits[d][v]->setText(shown[d][v]);
            }
}

QString TSolfegeSyllablesForm::validate()
{
    const int table = activeTable();
    bool empty = false;
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v)
            if (edits[d][v]) {
                const QString text = edits[d][v]->text().trimmed();
                // A box left as shown keeps its stored text, which may differ from the displayed
                // one. The copy is made even when an error is returned, so the edits are kept
                // while the window stays open.
                if (text != shown[d][v])
                    options.syllables[table][d][v] = text;
                empty = empty || (text.isEmpty() && !optionalBox(d + 1, v));
            }
    return empty ? tr("You must put text into all of the boxes.") : QString();
}

void TSolfegeSyllablesForm::closeEvent(QCloseEvent *event)
{
    const QString error = validate();
    if (!error.isEmpty()) {
        showWarning(windowTitle(), error);
        event->ignore();
        return;
    }
    TKorvunForm::closeEvent(event);
}

void TSolfegeSyllablesForm::on_btnRestoreDefaults_clicked()
{
    // Only the form's copy is reset. loadEdits then renews shown as well, so the defaults do not
    // count as edits in validate.
    options.setDefaults();
    loadEdits();
}

bool editSolfegeSyllables(TSolfegeOptions &options, QWidget *parent)
{
    // The form can be destroyed with its parent while exec runs its nested event loop; the
    // QPointer then turns null and the caller's options stay untouched.
    QPointer<TSolfegeSyllablesForm> form = new TSolfegeSyllablesForm(parent);
    form->options = options;
    form->loadEdits();
    form->exec();
    if (!form)
        return false;
    const int table = options.isMovable() ? 1 : 0;
    // Just the active table decides whether something changed, but then the whole copy is
    // assigned.
    const bool changed = !options.sameSyllables(form->options, table);
    if (changed)
        options = form->options;
    form->deleteLater();
    return changed;
}
