/*
 * Shows one scale chosen from a list: its description, its notes in the chosen direction and the
 * step between neighbouring notes as a label. update_scale() does the drawing and is reached from
 * the list, the direction buttons and fillList(). fillList() offers the scales named in m_numbers,
 * or the whole scale list when that is empty, and locks the list meanwhile so that one redraw
 * follows. Clicking the staff plays the notes read back from it, not from the scale.
 */
#include "lessons/infowidgets/vscainfowidget.h"

#include "lessons/infowidgets/infowidgets.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/playnote.h"
#include "theory/scale.h"
#include "theory/timesig.h"
#include "widgets/listwidget.h"
#include "widgets/widgetutilities.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTextBrowser>

namespace {
// Not negative: missing settings and a negative stored value both give 0. The value 1 selects the
// half step and whole step wording, any other value semitone and tone.
int terminology()
{
    const TProgramSettings *settings = programSettings();
    return settings ? qMax(0, settings->LANG_RHYTHM) : 0;
}
} // namespace

TVScaInfoWidget::TVScaInfoWidget(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("TVScaInfoWidget"));
    resize(862, 530);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    scaleList = new TListWidget(this);
    scaleList->setObjectName(QStringLiteral("scaleList"));
    scaleList->setFrameShape(QFrame::Box);
    scaleList->setFrameShadow(QFrame::Plain);
    scaleList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scaleList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    scaleList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    scaleList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    scaleList->setProperty("style", QStringLiteral("bigText"));
    description = new QTextBrowser(this);
    description->setObjectName(QStringLiteral("description"));
    description->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    description->setFocusPolicy(Qt::NoFocus);
    description->setFrameShape(QFrame::NoFrame);
    description->setTextInteractionFlags(Qt::NoTextInteraction);
    description->setProperty("style", QStringLiteral("bigText"));
    rgScaleDisplay = new QFrame(this);
    rgScaleDisplay->setObjectName(QStringLiteral("rgScaleDisplay"));
    rgScaleDisplay->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto *row = new QHBoxLayout(rgScaleDisplay);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    dirAsc = new QRadioButton(tr("Ascending"), rgScaleDisplay);
    dirAsc->setObjectName(QStringLiteral("dirAsc"));
    dirDesc = new QRadioButton(tr("Descending"), rgScaleDisplay);
    dirDesc->setObjectName(QStringLiteral("dirDesc"));
    dirAscDesc = new QRadioButton(tr("Both"), rgScaleDisplay);
    dirAscDesc->setObjectName(QStringLiteral("dirAscDesc"));
    row->addWidget(dirAsc);
    row->addWidget(dirDesc);
    row->addWidget(dirAscDesc);
    notation = new TNotation(this);
    notation->setObjectName(QStringLiteral("notation"));
    notation->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    notation->setMinimumHeight(180);
    notation->setFrameShape(QFrame::Box);
    notation->setFrameShadow(QFrame::Plain);
    notation->setLineWidth(1);
    keyText = new QLabel(this);
    keyText->setObjectName(QStringLiteral("keyText"));
    keyText->setWordWrap(true);
    keyText->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    keyText->setProperty("style", QStringLiteral("smallText"));
    grid->addWidget(scaleList, 0, 0, 2, 1);
    grid->addWidget(description, 0, 1, 1, 2);
    grid->addWidget(rgScaleDisplay, 1, 1, 1, 2);
    grid->addWidget(notation, 3, 0, 1, 3);
    grid->addWidget(keyText, 4, 0, 1, 3);
    setTabOrder(scaleList, dirAscDesc);
    setTabOrder(dirAscDesc, notation);
    // The selectors match object names and the style property set above, so renaming a widget or
    // changing "bigText" drops its rule without an error. The mobile and skinsize rules apply only
    // under a widget carrying those properties.
    setStyleSheet(QStringLiteral(
        "#TVScaInfoWidget { background: white; }"
        "[mobile=true] [style=\"bigText\"] { font: 20px; }"
        "[skinsize=\"phone\"][mobile=true] [style=\"bigText\"] { font-size: 10px; }"
        "[mobile=true] [style=\"smallText\"] { font: 16px; }"
        "[skinsize=\"phone\"][mobile=true] [style=\"smallText\"] { font: 16px; }"
        "[mobile=true] QFrame[frameShape=\"1\"] { border: 1px solid #cecece; border-radius: 4px; padding: 2px; }"
        "#scaleList { min-width: 190px; }"
        "[mobile=true] #scaleList { min-width: 320px; }"
        "[skinsize=\"phone\"][mobile=true] #scaleList { min-width: 160px; }"
        "[mobile=true] #scaleList::item { height: 48px; }"
        "[skinsize=\"phone\"][mobile=true] #scaleList::item { height: 24px; }"
        "#description { min-height: 160px; }"
        "[skinsize=\"phone\"] #description { min-height: 80px; }"));
    // Connects on_notation_Clicked(); update_scale() does not follow the naming pattern and is
    // connected by hand below.
    QMetaObject::connectSlotsByName(this);

    notation->justified = njSingle;
    notation->timeSigDraw = false;
    // the notes share one unmetred measure: spread them evenly
    notation->proportionalJustify = false;
    notation->setMouseMode(nmmSelectToPlay, true);
    // Set before fillList() so that the checked button agrees with the first drawing;
    // update_scale() falls back to ascending even with no button checked.
    dirAsc->setChecked(true);
    keyText->setText(terminology() == 1
                         ? tr("Key: HS: Half Step.  WS: Whole Step.  A number indicates the number of Half "
                              "Steps from the previous note.")
                         : tr("Key: S: Semitone.  T: Tone.  A number indicates the number of Semitones from "
                              "the previous note."));
    fillList();
    for (QRadioButton *b : {dirAsc, dirDesc, dirAscDesc})
        connect(b, &QRadioButton::clicked, this, &TVScaInfoWidget::update_scale);
    connect(scaleList, &QListWidget::currentRowChanged, this, &TVScaInfoWidget::update_scale);
}

QString TVScaInfoWidget::scaleNumbers() const
{
    return joinInfoNumbers(m_numbers);
}

// Numbers are parsed with a test that the scale exists. If none remain, fillList() shows every
// scale rather than an empty list.
void TVScaInfoWidget::setScaleNumbers(const QString &text)
{
    m_numbers = parseInfoNumbers(text, [](int n) { return TScaleList::instance().scaleByNum(n) != nullptr; });
    fillList();
}

QStringList TVScaInfoWidget::stepTexts() const
{
    return m_steps;
}

void TVScaInfoWidget::fillList()
{
    {
        // Released at the end of this block, before update_scale() is called: with the list still
        // locked that call would return at its first test and leave the old scale on the staff.
        TUpdatesLock lock(scaleList);
        scaleList->clearItems();
        const TScaleList &scales = TScaleList::instance();
        if (m_numbers.isEmpty()) {
            for (int i = 0; i < scales.count(); ++i)
                scaleList->addValueItem(scales.at(i)->displayName(), scales.at(i)->scaleNum, false, false);
        } else {
            for (int n : m_numbers)
                if (const TScale *scale = scales.scaleByNum(n))
                    scaleList->addValueItem(scale->displayName(), scale->scaleNum, false, false);
        }
        scaleList->setCurrentRowVisible(0);
    }
    update_scale();
}

// Rebuilds the staff from nothing on each redraw. m_steps is cleared before the scale is tested,
// so an unknown scale leaves an empty part, no step texts and a message in place of the
// description.
void TVScaInfoWidget::update_scale()
{
    if (!scaleList->updatesEnabled())
        return;
    const TScale *scale = TScaleList::instance().scaleByNum(scaleList->currentValue(0));
    notation->clear();
    while (notation->partCount() > 0)
        notation->deletePart(0);
    TNotationPart *part = notation->insertPart(-1);
    m_steps.clear();
    if (!scale) {
        description->setText(tr("Scale not found."));
    } else {
        description->setText(scale->description);
        // 0 is ascending, 1 descending, 2 both; with no button checked it is 0.
        const int direction = dirDesc->isChecked() ? 1 : dirAscDesc->isChecked() ? 2 : 0;
        TMidiPlayNoteList notes;
        scale->appendNotes(notes, direction);
        notes.setDurations(1);
        // one measure: the step labels stand between its events
        if (!notes.isEmpty())
            part->setPlayNotesInTime(notes, TTimeSigClass::tsNone, 0, 0, true);
        notation->syncBarsAndMeasures();
        notation->systemMarginBottom = 0;
        TNotationEditBoxOptions options;
        options.betweenEvents = true;
        options.kind = TNotationEditBoxOptions::kindLabel;
        options.part = 0;
        options.voice = 0;
        const QList<QList<QWidget *>> boxes = notation->createEditBoxes(options);
        const bool american = terminology() == 1;
        QList<int> pitches;
        // Rests have no pitch, so a step is measured between sounding notes.
        for (const TMidiPlayNote &n : notes)
            if (!n.rest && n.noteNum > 0)
                pitches.append(n.noteNum);
        // Eight pitches give seven steps; a scale of one note or none gives no step.
        for (int i = 0; i + 1 < pitches.size(); ++i) {
            // The absolute difference makes a step read the same up or down: 65 to 67 and 67 to 65
            // both give 2, hence T or WS. 64 to 65 gives 1, S or HS, while 68 to 71 has no letter
            // and is written 3.
            const int d = qAbs(pitches.at(i + 1) - pitches.at(i));
            const QString text = d == 1   ? (american ? tr("HS") : tr("S"))
                                 : d == 2 ? (american ? tr("WS") : tr("T"))
                                          : QString::number(d);
            // Stored even if there is no box to show it, so stepTexts() is complete whatever the
            // layout yields. The label is filled only if a box exists at this index and is a
            // QLabel.
            m_steps.append(text);
            if (!boxes.isEmpty() && i < boxes.first().size())
                if (auto *label = qobject_cast<QLabel *>(boxes.first().at(i))) {
                    label->setText(text);
                    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                }
        }
    }
    notation->relayout();
}

// Stops sound first, so a click silences earlier playback even when there is no part or player to
// go on with.
void TVScaInfoWidget::on_notation_Clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->stopAll();
    TNotationPart *part = notation->part(0);
    TMidiPlay *player = audio->midiPlay();
    if (!part || !player)
        return;
    TMidiPlayNoteList notes;
    part->getPlayNotes(notes, 0);
    // The staff was written with notes of duration 1 while playback uses 4, and playPositionScale
    // is given that same factor, so change the two together. The new durations go into the local
    // list only.
    notation->playPositionScale = 4;
    notes.setDurations(4);
    player->setNotationReceiver(notation);
    player->playNotes(notes);
}
