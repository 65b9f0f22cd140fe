#include "courses/editors/solfegesyllablesform.h"

#include <QCloseEvent>
#include <QFrame>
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
enum { natural = 0, raised = 1, lowered = 2 };

// Which degrees have a raised or a lowered form on the ladder.
bool hasVariant(int degree, int variant)
{
    if (variant == lowered)
        return degree != 1 && degree != 4;
    if (variant == raised)
        return degree != 3 && degree != 7;
    return true;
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
    auto *columns = new QHBoxLayout(frame);
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("korvun5"), false);
    const int maxLength = db.isValid() ? TSolfegeOptions::maxSyllableLength(db) : 0;
    // lowered on the left, natural in the middle, raised on the right; degree 7 on top
    for (int variant : {lowered, natural, raised}) {
        auto *column = new QVBoxLayout;
        if (variant != natural)
            column->addSpacing(10);
        for (int degree = 7; degree >= 1; --degree) {
            if (variant != natural && degree == 1)
                break;   // the side boxes sit between two natural ones
            // the side box of a row sits between this degree and the one below
            const int boxDegree = variant == raised ? degree - 1 : degree;
            if (!hasVariant(boxDegree, variant)) {
                column->addSpacing(20);
                continue;
            }
            auto *edit = new QLineEdit(frame);
            edit->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(variantPrefix(variant))).arg(boxDegree));
            edit->setAlignment(Qt::AlignCenter);
            if (maxLength > 0)
                edit->setMaxLength(maxLength);
            edits[boxDegree - 1][variant] = edit;
            column->addWidget(edit);
        }
        if (variant != natural)
            column->addSpacing(10);
        column->addStretch(1);
        columns->addLayout(column);
    }
    layout->addWidget(frame, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnRestoreDefaults = new QPushButton(this);
    btnRestoreDefaults->setObjectName(QStringLiteral("btnRestoreDefaults"));
    btnRestoreDefaults->setProperty("style", QStringLiteral("btnBlank"));
    btnRestoreDefaults->setMinimumWidth(120);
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
}

void TSolfegeSyllablesForm::loadEdits()
{
    const int table = activeTable();
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v)
            if (edits[d][v])
                edits[d][v]->setText(options.syllables[table][d][v].trimmed());
}

QString TSolfegeSyllablesForm::validate()
{
    const int table = activeTable();
    bool empty = false;
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v)
            if (edits[d][v]) {
                const QString text = edits[d][v]->text().trimmed();
                options.syllables[table][d][v] = text;
                empty = empty || text.isEmpty();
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
    options.setDefaults();
    loadEdits();
}

bool editSolfegeSyllables(TSolfegeOptions &options, QWidget *parent)
{
    QPointer<TSolfegeSyllablesForm> form = new TSolfegeSyllablesForm(parent);
    form->options = options;
    form->loadEdits();
    form->exec();
    if (!form)
        return false;
    const int table = options.isMovable() ? 1 : 0;
    const bool changed = !options.sameSyllables(form->options, table);
    if (changed)
        options = form->options;
    form->deleteLater();
    return changed;
}
