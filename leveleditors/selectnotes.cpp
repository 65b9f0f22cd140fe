/*
 * Lets the user tick any of twelve pitch classes in two columns, with buttons that tick or untick
 * them together. The boxes are the only store of the choice: getNotes and setNotes copy between
 * them and a twelve-element array where index 0 is C. Texts are set apart from construction so
 * that a language change can repeat that step.
 */
#include "leveleditors/selectnotes.h"
#include "leveleditors/selectortitle.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace {
// Indexed by pitch class. The macro only marks the texts for translation; retranslateUi looks up
// the translation at run time.
const char *const kNoteTexts[12] = {
    QT_TRANSLATE_NOOP("notes_widget", "C"),     QT_TRANSLATE_NOOP("notes_widget", "C#/Db"),
    QT_TRANSLATE_NOOP("notes_widget", "D"),     QT_TRANSLATE_NOOP("notes_widget", "D#/Eb"),
    QT_TRANSLATE_NOOP("notes_widget", "E/Fb"),  QT_TRANSLATE_NOOP("notes_widget", "F/E#"),
    QT_TRANSLATE_NOOP("notes_widget", "F#/Gb"), QT_TRANSLATE_NOOP("notes_widget", "G"),
    QT_TRANSLATE_NOOP("notes_widget", "G#/Ab"), QT_TRANSLATE_NOOP("notes_widget", "A"),
    QT_TRANSLATE_NOOP("notes_widget", "A#/Bb"), QT_TRANSLATE_NOOP("notes_widget", "B/Cb")};
}

TSelectNotes::TSelectNotes(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("notes_widget"));
    resize(225, 226);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    auto *inner = new QGridLayout;
    inner->setObjectName(QStringLiteral("gridLayout"));
    for (int i = 0; i < 12; ++i) {
        auto *box = new QCheckBox(this);
        // Object names count from 1, so pitch class 0 is checkBox1 and 11 is checkBox12.
        box->setObjectName(QStringLiteral("checkBox%1").arg(i + 1));
        // C .. F# down the first column, G .. B down the second
        inner->addWidget(box, i < 7 ? i : i - 7, i < 7 ? 0 : 1);
        m_boxes[i] = box;
    }
    outer->addLayout(inner, 0, 0, 1, 3);
    m_select = new QPushButton(this);
    m_select->setObjectName(QStringLiteral("btnNotesSelect"));
    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("btnNotesClear"));
    for (QPushButton *b : {m_select, m_clear}) {
        b->setMinimumWidth(60);
        b->setProperty("style", QStringLiteral("btnBlank"));
        b->setAutoDefault(false);
    }
    outer->addWidget(m_select, 1, 0);
    outer->addWidget(m_clear, 1, 1);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    retranslateUi();
    // Finds the slots of the two buttons by object name, so the names above and the slot names
    // must change together.
    QMetaObject::connectSlotsByName(this);
}

void TSelectNotes::retranslateUi()
{
    setSelectorTitle(this, m_ownTitle, QCoreApplication::translate("notes_widget", "Allowed notes"));
    setWindowTitle(QCoreApplication::translate("notes_widget", "Allowed notes"));
    for (int i = 0; i < 12; ++i)
        m_boxes[i]->setText(QCoreApplication::translate("notes_widget", kNoteTexts[i]));
    m_select->setText(QCoreApplication::translate("notes_widget", "All"));
    m_clear->setText(QCoreApplication::translate("notes_widget", "None"));
}

void TSelectNotes::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QGroupBox::changeEvent(event);
}

// Returns null outside 0 to 11, so the caller must test the result.
QCheckBox *TSelectNotes::noteBox(int pitchClass) const
{
    return pitchClass >= 0 && pitchClass < 12 ? m_boxes[pitchClass] : nullptr;
}

void TSelectNotes::getNotes(bool notes[12]) const
{
    // Disabled boxes are read too, so a ticked one still counts as chosen.
    for (int i = 0; i < 12; ++i)
        notes[i] = m_boxes[i]->isChecked();
}

void TSelectNotes::setNotes(const bool notes[12])
{
    // Disabled boxes are set as well, unlike with the two buttons below.
    for (int i = 0; i < 12; ++i)
        m_boxes[i]->setChecked(notes[i]);
}

void TSelectNotes::on_btnNotesSelect_clicked()
{
    // A disabled box keeps its state, so a choice the owner has locked survives both buttons.
    for (QCheckBox *box : m_boxes)
        if (box->isEnabled())
            box->setChecked(true);
}

void TSelectNotes::on_btnNotesClear_clicked()
{
    for (QCheckBox *box : m_boxes)
        if (box->isEnabled())
            box->setChecked(false);
}
