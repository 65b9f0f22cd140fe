/*
 * Offers six tapping tolerances in a combo box and exchanges the choice with its owner as a list
 * position. The constructor picks British or American names from the program settings once; both
 * tables run in the same order, so an index means the same tolerance in either terminology.
 */
#include "leveleditors/selectrhythmaccuracy.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include "settings/programsettings.h"
#include "widgets/combobox.h"

TSelectRhythmAccuracy::TSelectRhythmAccuracy(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("formSelectRhythmAccuracy"));
    resize(447, 93);
    setTitle(QCoreApplication::translate("formSelectRhythmAccuracy", "Tapping Accuracy"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_accuracy = new TComboBox(this);
    m_accuracy->setObjectName(QStringLiteral("accuracy"));
    m_accuracy->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_accuracy);

    // The terminology is read once: a selector keeps the texts it was built with.
    static const char *const uk[] = {
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "demi semi quaver"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "dotted demi semi quaver"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "semi quaver"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "dotted semi quaver"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "quaver"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "Half extract's smallest rhythmic value")};
    // Must match uk entry by entry: index 2 is the semi quaver there and the 16th note here.
    static const char *const us[] = {
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "32nd note"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "dotted 32nd note"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "16th note"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "dotted 16th note"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "8th note"),
        QT_TRANSLATE_NOOP("TSelectRhythmAccuracy", "Half extract's smallest rhythmic value")};
    const bool ukNames = programSettings()->LANG_RHYTHM == 0;
    m_accuracy->clear();
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup happens here and needs the
    // same context string.
    for (int i = 0; i < 6; ++i)
        m_accuracy->addItem(QCoreApplication::translate("TSelectRhythmAccuracy", ukNames ? uk[i] : us[i]));
    m_accuracy->setCurrentIndex(0);
}

int TSelectRhythmAccuracy::accuracyIndex() const
{
    return m_accuracy->currentIndex();
}

// An index outside the list clears the choice: with six entries, 6 or -2 both become -1, which
// accuracyIndex then returns.
void TSelectRhythmAccuracy::setAccuracyIndex(int index)
{
    m_accuracy->setCurrentIndex(index >= 0 && index < m_accuracy->count() ? index : -1);
}
