/*
 * Joins a narrow check box and a word-wrapping label into one widget that reports user clicks on
 * either part through a single clicked signal. The box holds the checked state and the label holds
 * the text; the accessors pass straight through to them.
 */
#include "widgets/checkboxwrap.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

#include "widgets/labelwidget.h"

TCheckBoxWrap::TCheckBoxWrap(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("checkBoxWrap"));
    setWindowTitle(tr("Form"));
    resize(88, 17);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setMaximumWidth(18);
    m_label = new TLabelWidget(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setWordWrap(true);
    m_label->setText(QStringLiteral("label"));
    row->addWidget(m_checkBox);
    row->addWidget(m_label);
    grid->addLayout(row, 0, 0);
    connect(m_checkBox, &QCheckBox::clicked, this, &TCheckBoxWrap::clicked);
    // Links the child named "label" to on_label_clicked by name, so the object names must be set
    // before this call, and renaming the label would cut the link.
    QMetaObject::connectSlotsByName(this);
}

TCheckBoxWrap::~TCheckBoxWrap() = default;

void TCheckBoxWrap::on_label_clicked()
{
    if (!m_checkBox->isEnabled())
        return;
    // toggle() does not make QCheckBox emit clicked, so the signal is sent here, after the state
    // has changed and isChecked() is up to date.
    m_checkBox->toggle();
    emit clicked();
}

bool TCheckBoxWrap::isChecked() const { return m_checkBox->isChecked(); }
void TCheckBoxWrap::setChecked(bool checked) { m_checkBox->setChecked(checked); }
QString TCheckBoxWrap::text() const { return m_label->text(); }
void TCheckBoxWrap::setText(const QString &text) { m_label->setText(text); }
