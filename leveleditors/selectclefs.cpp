/*
 * Offers a check box for each of five clefs and copies their checked states to and from a
 * TLevelClefs. Boxes are stored by clef code, and which of them are shown is kept apart from which
 * are checked. Any change of visibility or direction goes through arrange, which builds the layout
 * afresh.
 */
#include "leveleditors/selectclefs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "drills/levels/levelclefs.h"

TSelectClefs::TSelectClefs(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("clefs_widget"));
    resize(97, 149);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    const struct {
        int clef;
        const char *name;
    } boxes[] = {{TLevelClefs::Treble, "clef_treble"},
                 {TLevelClefs::Alto, "clef_alto"},
                 {TLevelClefs::Tenor, "clef_tenor"},
                 {TLevelClefs::Bass, "clef_bass"},
                 {TLevelClefs::Voice, "clef_percussion"}};
    // The clef code is the array index. The codes in use are 0 to 3 and 5, so entry 4 stays null.
    for (const auto &b : boxes) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QLatin1String(b.name));
        m_boxes[b.clef] = box;
    }
    // Treble and bass alone are shown at first; the others appear when their property is set.
    m_boxes[TLevelClefs::Alto]->hide();
    m_boxes[TLevelClefs::Tenor]->hide();
    m_boxes[TLevelClefs::Voice]->hide();
    retranslateUi();
    arrange();
}

void TSelectClefs::retranslateUi()
{
    setTitle(QCoreApplication::translate("clefs_widget", "Clefs"));
    m_boxes[TLevelClefs::Treble]->setText(QCoreApplication::translate("clefs_widget", "Treble"));
    m_boxes[TLevelClefs::Alto]->setText(QCoreApplication::translate("clefs_widget", "Alto"));
    m_boxes[TLevelClefs::Tenor]->setText(QCoreApplication::translate("clefs_widget", "Tenor"));
    m_boxes[TLevelClefs::Bass]->setText(QCoreApplication::translate("clefs_widget", "Bass"));
    m_boxes[TLevelClefs::Voice]->setText(QCoreApplication::translate("clefs_widget", "Percussion"));
}

// Gives null for a code out of range and also for 4, which has no box.
QCheckBox *TSelectClefs::clefBox(int clef) const
{
    return clef >= 0 && clef < 6 ? m_boxes[clef] : nullptr;
}

bool TSelectClefs::shown(int clef) const
{
    // Asks for the box's own hidden flag, because isVisible would also be false while the parent
    // window is not yet shown.
    return m_boxes[clef] && !m_boxes[clef]->isHidden();
}

void TSelectClefs::setShown(int clef, bool on)
{
    m_boxes[clef]->setHidden(!on);
    arrange();
}

QString TSelectClefs::percussionLabel() const
{
    return m_boxes[TLevelClefs::Voice]->text();
}

void TSelectClefs::setPercussionLabel(const QString &text)
{
    m_boxes[TLevelClefs::Voice]->setText(text);
}

void TSelectClefs::setVerticalLayout(bool vertical)
{
    if (vertical == m_vertical)
        return;
    m_vertical = vertical;
    arrange();
}

void TSelectClefs::arrange()
{
    // A widget accepts a new layout only once the old one is gone. Deleting the layout leaves the
    // check boxes alive, as they belong to the group box, so their states survive.
    delete layout();
    QCheckBox *treble = m_boxes[TLevelClefs::Treble];
    QCheckBox *alto = m_boxes[TLevelClefs::Alto];
    QCheckBox *tenor = m_boxes[TLevelClefs::Tenor];
    QCheckBox *bass = m_boxes[TLevelClefs::Bass];
    QCheckBox *fifth = m_boxes[TLevelClefs::Voice];
    if (m_vertical) {
        auto *v = new QVBoxLayout(this);
        v->setContentsMargins(6, 6, 6, 6);
        // Hidden boxes are added as well; Qt's layouts give them no space until they are shown.
        for (QCheckBox *box : {treble, alto, tenor, bass, fifth})
            v->addWidget(box);
    } else {
        auto *g = new QGridLayout(this);
        g->setContentsMargins(6, 6, 6, 6);
        // Bass goes below treble and tenor below alto, with the fifth box across both columns for
        // its longer text.
        g->addWidget(treble, 0, 0);
        g->addWidget(alto, 0, 1);
        g->addWidget(bass, 1, 0);
        g->addWidget(tenor, 1, 1);
        g->addWidget(fifth, 2, 0, 1, 2);
    }
    // A fixed size policy in either direction means that the size is set from outside, so it is
    // left alone.
    if (sizePolicy().horizontalPolicy() != QSizePolicy::Fixed
        && sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
        adjustSize();
}

void TSelectClefs::getClefs(TLevelClefs &clefs) const
{
    clefs.treble = m_boxes[TLevelClefs::Treble]->isChecked();
    clefs.alto = m_boxes[TLevelClefs::Alto]->isChecked();
    clefs.tenor = m_boxes[TLevelClefs::Tenor]->isChecked();
    clefs.bass = m_boxes[TLevelClefs::Bass]->isChecked();
    // When the fifth clef is not offered, the caller's voice value is kept instead of being
    // overwritten by the box.
    if (clefs.voiceClefOffered)
        clefs.voice = m_boxes[TLevelClefs::Voice]->isChecked();
}

// Sets checked states and leaves visibility alone, so a hidden box can be checked and getClefs
// will report it.
void TSelectClefs::setClefs(const TLevelClefs &clefs)
{
    m_boxes[TLevelClefs::Treble]->setChecked(clefs.treble);
    m_boxes[TLevelClefs::Alto]->setChecked(clefs.alto);
    m_boxes[TLevelClefs::Tenor]->setChecked(clefs.tenor);
    m_boxes[TLevelClefs::Bass]->setChecked(clefs.bass);
    if (clefs.voiceClefOffered)
        m_boxes[TLevelClefs::Voice]->setChecked(clefs.voice);
}
