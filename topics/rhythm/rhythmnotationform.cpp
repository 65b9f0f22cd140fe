/*
 * Builds the frame shared by the notated rhythm windows from the sizes, names and policies in a
 * TRhythmNotationFormShape. After this constructor, a derived window adds its input to column(),
 * calls createDrillButtons and ends with finishForm. The order matters because finishForm and
 * retranslateForm use m_buttons, which is null until createDrillButtons has run.
 */
#include "topics/rhythm/rhythmnotationform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"

TRhythmNotationDrillForm::TRhythmNotationDrillForm(const TRhythmNotationFormShape &shape, TDrill *drill,
                                                   QWidget *parent)
    : TDrillForm(drill, parent)
{
    setObjectName(QLatin1String(shape.formName));
    resize(shape.size);
    if (shape.sizeIsMinimum)
        setMinimumSize(shape.size);
    m_column = new QVBoxLayout(this);
    m_column->setObjectName(QStringLiteral("verticalLayout"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setSizePolicy(shape.instructionsPolicy);
    m_instructions->setWordWrap(true);
    m_instructions->setProperty("style", QStringLiteral("topicInstructions"));
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    top->addWidget(m_instructions);
    top->addWidget(m_help);
    m_column->addLayout(top);
    m_notation = new TNotation(this);
    m_notation->setObjectName(QLatin1String(shape.notationName));
    m_notation->setSizePolicy(shape.notationPolicy);
    // A height of 0 leaves the widget's own minimum in place.
    if (shape.notationMinHeight > 0)
        m_notation->setMinimumHeight(shape.notationMinHeight);
    m_notation->setFrameShape(QFrame::Box);
    m_column->addWidget(m_notation);
}

TDrillButtonBox *TRhythmNotationDrillForm::createDrillButtons()
{
    // The box is not put into the layout here; the derived window places it, below its own input.
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    return m_buttons;
}

void TRhythmNotationDrillForm::finishForm()
{
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    // A virtual call made during construction reaches the class whose constructor is running, so
    // finishForm has to be called from the derived window's constructor to show that window's
    // texts.
    retranslateUi();
}

void TRhythmNotationDrillForm::retranslateForm(const QString &instructions)
{
    m_instructions->setText(instructions);
    m_help->setText(QStringLiteral("..."));
    m_buttons->retranslateUi();
    updateReplayButton();
}
