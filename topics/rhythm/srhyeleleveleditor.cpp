/*
 * Builds the tab for a level's tempo and elements, and carries the values between its controls and
 * the level. readLevel fills the controls and writeLevel copies them back; both leave early when
 * levelAs gives no level. Elements 7 and 10 exclude each other, so readLevel adjusts their enabled
 * state as well as their ticks.
 */
#include "topics/rhythm/srhyeleleveleditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <utility>

#include "leveleditors/selectrhythmelements.h"
#include "topics/rhythm/srhyelelevel.h"

TSRhyEleLevelEditor::TSRhyEleLevelEditor(QWidget *parent) : TLevelEditor(parent), m_page(new QWidget(this))
{
    setObjectName(QStringLiteral("TSRhyEleEditForm"));
    resize(558, 406);
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_tempoLabel = new QLabel(m_page);
    m_tempoLabel->setObjectName(QStringLiteral("simpleTimeTempoLabel"));
    m_tempoLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_tempo = new QSpinBox(m_page);
    m_tempo->setObjectName(QStringLiteral("tempoBoxSimp"));
    // QSpinBox forces values into this range: a stored tempo of 20 would show as 30 and be written
    // back as 30.
    m_tempo->setRange(30, 360);
    m_tempo->setValue(90);
    row->addWidget(m_tempoLabel);
    row->addWidget(m_tempo);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(row, 0, 0);
    m_elements = new TSelectRhythmElements(m_page);
    m_elements->setObjectName(QStringLiteral("selectRhythmElements"));
    grid->addWidget(m_elements, 1, 0);
    addTab(m_page, QString());
    // Needs the label and the tab, so it runs after both exist.
    retranslateUi();
}

void TSRhyEleLevelEditor::retranslateUi()
{
    m_tempoLabel->setText(QCoreApplication::translate("TSRhyEleEditForm", "Tempo:"));
    // The tab is looked up by its page, so the text lands on the right one whatever its position.
    setTabText(indexOf(m_page), QCoreApplication::translate("TSRhyEleEditForm", "Custom Level"));
}

void TSRhyEleLevelEditor::readLevel()
{
    auto *level = levelAs<TSRhyEleLevel>();
    if (!level)
        return;
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        m_elements->setElementChecked(n, level->elements[n]);
    // Only one of the triplet (7) and three quavers (10), as a click leaves them.
    const bool triplet = level->elements[7];
    // If both are stored, 7 wins: 10 is unticked and disabled while 7 stays enabled. With 10
    // alone, 7 is disabled; with neither, both stay enabled.
    const bool quavers = !triplet && level->elements[10];
    if (triplet)
        m_elements->setElementChecked(10, false);
    for (const auto &[box, on] : {std::pair<int, bool>(10, !triplet), std::pair<int, bool>(7, !quavers)}) {
        if (QWidget *w = m_elements->elementBox(box))
            w->setEnabled(on);
        if (QWidget *w = m_elements->elementLabel(box))
            w->setEnabled(on);
    }
    m_tempo->setValue(level->simpTempo);
}

void TSRhyEleLevelEditor::writeLevel()
{
    auto *level = levelAs<TSRhyEleLevel>();
    if (!level)
        return;
    // Saves what the boxes show, so a level that was read with both 7 and 10 is written with 7
    // alone.
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        level->elements[n] = m_elements->isElementChecked(n);
    level->simpTempo = m_tempo->value();
}
