/*
 * Edits the harmony part of a level: for each tonality, its chords, the vocabulary groups those
 * chords allow and the cadences those groups allow. readHarmony() copies a block into m_working
 * and shows one tonality; writeHarmony() copies the checked ones back. One set of widgets serves
 * both tonalities, so a row change stores the widgets into the current item before it shows the
 * next. Choices flow from chord boxes to vocabulary list to cadence lists, and a rebuilt list
 * keeps the ticks that still apply. m_loading silences the handlers while code fills the widgets.
 */
#include "leveleditors/leveleditorharmony.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

#include "drills/levels/levelharmony.h"
#include "theory/harmonydata.h"
#include "theory/key.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/forms.h"
#include "widgets/widgetutilities.h"

namespace {

// Translation context of the form's fixed texts. The texts set from code use the context below; a
// text looked up under the wrong one would stay untranslated.
struct TLeveleditHarmonyTexts
{
    Q_DECLARE_TR_FUNCTIONS(leveledit_harmony)
};

struct TLevelEditorHarmonyTexts
{
    Q_DECLARE_TR_FUNCTIONS(TLevelEditorHarmony)
};

using Rows = QList<std::tuple<QString, QString, QList<int>>>;

// Each row holds an object name suffix, a caption and the chord numbers of the root position and
// the inversions, with 0 where there is no box. The row "V" with 13, 14, 15, 0 gives the boxes
// triad_Va, triad_Vb and triad_Vc. A row needs four numbers, because buildGridPage() reads four.
const Rows &triadRows()
{
    static const Rows rows{{"I", "Tonic", {1, 2, 3, 0}},
                           {"II", "Supertonic", {4, 5, 6, 0}},
                           {"III", "Mediant", {7, 8, 9, 0}},
                           {"IV", "Subdominant", {10, 11, 12, 0}},
                           {"V", "Dominant", {13, 14, 15, 0}},
                           {"VI", "Submediant", {16, 17, 18, 0}},
                           {"VII", "Leading Note", {19, 20, 21, 0}},
                           {"II7", "Supertonic Seventh", {22, 23, 24, 25}},
                           {"IV7", "Subdominant Seventh", {26, 27, 28, 29}},
                           {"V7", "Dominant Seventh", {30, 31, 32, 33}}};
    return rows;
}

const Rows &majorRows()
{
    static const Rows rows{{"VII7h", "Leading Note 7th (Half Dim.)", {34, 35, 36, 0}},
                           {"VII7", "Leading Note 7th (Dim.)", {96, 97, 98, 0}},
                           {"aug_I", "Tonic Augmented Triad", {69, 70, 0, 0}},
                           {"aug_V", "Dominant Augmented Triad", {71, 72, 0, 0}},
                           {"I", "Mixture Tonic", {73, 74, 0, 0}},
                           {"II", "Mixture Supertonic", {76, 77, 0, 0}},
                           {"IV", "Mixture Subdominant", {79, 80, 0, 0}},
                           {"VI", "Mixture Submediant", {82, 83, 0, 0}},
                           {"VII", "Mixture Leading Note Triad", {85, 86, 0, 0}},
                           {"II7", "Mixture Supertonic Seventh", {88, 89, 90, 0}},
                           {"IV7", "Mixture Subdominant Seventh", {92, 93, 94, 0}}};
    return rows;
}

// The zeros may fill most of a row: "III_maj" has the single box 104, in the root position column.
const Rows &minorRows()
{
    static const Rows rows{{"I", "Minor Tonic", {38, 39, 0, 0}},
                           {"V", "Minor Dominant Triad", {41, 42, 43, 0}},
                           {"nat7", "Flattened VII Triad (Nat. min)", {44, 45, 0, 0}},
                           {"IV", "Minor Subdominant Triad", {47, 48, 0, 0}},
                           {"II", "Minor Supertonic Triad", {50, 51, 0, 0}},
                           {"II7", "Minor Supertonic Seventh Triad", {53, 54, 55, 56}},
                           {"VII7", "Minor Leading Note Seventh", {100, 101, 102, 103}},
                           {"III_maj", "Mediant (major)", {104, 0, 0, 0}}};
    return rows;
}

// Both ends are included, so span(1, 15) gives 15 numbers; a start above the end gives an empty
// list.
QList<int> span(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out.append(i);
    return out;
}

} // namespace

TLevelEditorHarmony::TLevelEditorHarmony(QWidget *parent) : QWidget(parent), m_working(new TLevelHarmony)
{
    // Set during construction so that handlers reached while the lists are filled do nothing.
    m_loading = true;
    buildForm();
    for (THar_Sequence *s : harData().sequences)
        if (s->cadence != 0)
            m_allCadences.append(s);
    // Lists one cadence for each distinct set of chords, the first one met. If sequences A and B
    // have the same chords and A comes first, the teacher sees only A; collectCadences() later
    // turns a tick on A back into both A and B, which is why m_allCadences is kept as well.
    for (THar_Sequence *s : m_allCadences) {
        bool seen = false;
        for (const THar_Sequence *l : m_listedCadences)
            if (l->sameChordsAs(s))
                seen = true;
        if (!seen)
            m_listedCadences.append(s);
    }
    tonalities->clearItems();
    // Fills the list and m_working in the same order. showTonality() and writeHarmony() use one
    // row number for both, so row 0 must mean tonality 1 and row 1 tonality 2 in each.
    for (int t : {1, 2}) {
        tonalities->addValueItem(tonalityData().tonalityItem(t).displayName(), t, false, true);
        m_working->tonality(t);
    }
    // Both areas stay off until showTonality() meets a checked tonality.
    chords_vocab_box->setEnabled(false);
    cadence_box->setEnabled(false);
    connect(chordGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TLevelEditorHarmony::chord_clicked);
    connect(vocabs, &TListWidget::itemToggled, this, [this](int, bool) { vocab_toggled(); });
    vocab_box->setVisible(true);
    updateInstructions();
    adjustSize();
    m_loading = false;
}

TLevelEditorHarmony::~TLevelEditorHarmony() = default;

// Builds a heading line and one line for each table row, and registers every box in chordGroup
// under its chord number, so that chordBox() and chordGroup->id() can translate between the two.
// The order argument sets the sequence of page.boxes, which is the sequence in which
// storeCurrentTonality() saves the chords; it is independent of the layout.
QWidget *TLevelEditorHarmony::buildGridPage(ChordPage &page, const QString &prefix, const Rows &rows,
                                            const QList<int> &order)
{
    auto *w = new QWidget;
    auto *grid = new QGridLayout(w);
    grid->setObjectName(prefix + QStringLiteral("_layout"));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(6, 6, 6, 6);
    const char *headings[5]
        = {QT_TRANSLATE_NOOP("leveledit_harmony", "Chord"), QT_TRANSLATE_NOOP("leveledit_harmony", "Root\nPosition"),
           QT_TRANSLATE_NOOP("leveledit_harmony", "First\nInversion"),
           QT_TRANSLATE_NOOP("leveledit_harmony", "Second\nInversion"),
           QT_TRANSLATE_NOOP("leveledit_harmony", "Third\nInversion")};
    const char *headingNames[5] = {"chord", "root", "first", "second", "third"};
    for (int c = 0; c < 5; ++c) {
        auto *h = new QLabel(TLeveleditHarmonyTexts::tr(headings[c]));
        h->setObjectName(prefix + QLatin1Char('_') + QLatin1String(headingNames[c]));
        grid->addWidget(h, 0, c, c == 0 ? Qt::AlignTop | Qt::AlignHCenter : Qt::AlignTop | Qt::AlignLeft);
    }
    // Remembers the boxes by chord number, so that they can be put in storing order once the grid
    // is complete.
    QHash<int, QCheckBox *> made;
    int r = 1;
    for (const auto &row : rows) {
        ChordRow chordRow;
        // The caption comes from the table at run time, and tr() takes a plain character pointer,
        // hence the conversion. readHarmony() replaces it with the chord's name from the harmony
        // data where there is one.
        chordRow.label = new QLabel(TLeveleditHarmonyTexts::tr(std::get<1>(row).toLatin1().constData()));
        chordRow.label->setObjectName(prefix + QLatin1Char('_') + std::get<0>(row));
        // the longest names take two lines where the font is wide
        chordRow.label->setWordWrap(true);
        chordRow.numbers = std::get<2>(row);
        grid->addWidget(chordRow.label, r, 0);
        for (int c = 0; c < 4; ++c) {
            const int n = chordRow.numbers.at(c);
            // A zero leaves its cell empty; the remaining boxes keep the column of their
            // inversion.
            if (n == 0)
                continue;
            auto *box = new QCheckBox;
            box->setObjectName(chordRow.label->objectName() + QLatin1Char("abcd"[c]));
            box->setProperty("KorvunAppliedChord", -1);
            // Off until readHarmony() finds the chord among those available to the level.
            box->setEnabled(false);
            // Column 0 holds the caption, so the root position goes to column 1 and the third
            // inversion to column 4.
            grid->addWidget(box, r, c + 1);
            chordGroup->addButton(box, n);
            made.insert(n, box);
        }
        page.rows.append(chordRow);
        ++r;
    }
    // Takes up the spare height below the last row, so the rows stay together at the top.
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), r, 0);
    // A number in the order without a box is skipped, but a box missing from the order would never
    // be stored, so a new table entry must be added to both.
    for (int n : order)
        if (made.contains(n))
            page.boxes.append(made.value(n));
    return w;
}

// The numbers are matched to the names by position. The major page passes 66, 68, 67, 61, so the
// Italian chord is 66, the German 68, the French 67 and the Neapolitan 61; changing the order
// would attach a box to the wrong chord.
QWidget *TLevelEditorHarmony::buildChromaticPage(ChordPage &page, const QString &prefix, const QList<int> &numbers)
{
    auto *w = new QWidget;
    auto *grid = new QGridLayout(w);
    grid->setObjectName(prefix == QLatin1String("Maj") ? QStringLiteral("gridLayout_5") : QStringLiteral("gridLayout_4"));
    const char *names[4] = {"Aug63", "Aug65", "Aug43", "Neo6"};
    const char *texts[4] = {
        QT_TRANSLATE_NOOP("leveledit_harmony", "Italian 6/3"), QT_TRANSLATE_NOOP("leveledit_harmony", "German 6/5"),
        QT_TRANSLATE_NOOP("leveledit_harmony", "French 4/3"), QT_TRANSLATE_NOOP("leveledit_harmony", "Neopolitan 6th")};
    // Row and column of each box: the three sixth chords stand below each other, with the
    // Neapolitan in the second column beside the first.
    const int cells[4][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        auto *box = new QCheckBox(TLeveleditHarmonyTexts::tr(texts[i]));
        box->setObjectName(QStringLiteral("chk") + prefix + QLatin1String(names[i]));
        box->setProperty("KorvunAppliedChord", -1);
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setEnabled(false);
        grid->addWidget(box, cells[i][0], cells[i][1]);
        chordGroup->addButton(box, numbers.at(i));
    }
    // storing order: Italian, German, French, Neapolitan
    for (int i : {0, 1, 2, 3})
        page.boxes.append(qobject_cast<QCheckBox *>(chordGroup->button(numbers.at(i))));
    return w;
}

// Builds the widgets from the outside in and the chord pages last. The button group comes first,
// since the page builders register their boxes in it.
void TLevelEditorHarmony::buildForm()
{
    setObjectName(QStringLiteral("leveledit_harmony"));
    resize(838, 460);
    chordGroup = new TButtonGroup(this);
    // A button group is exclusive by default, which would allow only one ticked chord at a time.
    chordGroup->setExclusive(false);
    auto *hbox = new QHBoxLayout(this);
    hbox->setObjectName(QStringLiteral("hboxLayout"));
    hbox->setContentsMargins(0, 0, 0, 0);

    tonality_box = new QGroupBox(TLeveleditHarmonyTexts::tr("Tonality Chords"), this);
    tonality_box->setObjectName(QStringLiteral("tonality_box"));
    QSizePolicy grow(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    grow.setHorizontalStretch(1);
    tonality_box->setSizePolicy(grow);
    hbox->addWidget(tonality_box);
    auto *grid = new QGridLayout(tonality_box);
    grid->setObjectName(QStringLiteral("gridLayout"));

    tonalities_box = new QWidget(tonality_box);
    tonalities_box->setObjectName(QStringLiteral("tonalities_box"));
    tonalities_box->setMaximumWidth(145);
    auto *vbox = new QVBoxLayout(tonalities_box);
    vbox->setObjectName(QStringLiteral("vboxLayout"));
    vbox->setContentsMargins(0, 0, 0, 0);
    instructionLabel = new QLabel(tonalities_box);
    instructionLabel->setObjectName(QStringLiteral("instructionLabel"));
    instructionLabel->setWordWrap(true);
    QSizePolicy labelPolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    labelPolicy.setVerticalStretch(1);
    instructionLabel->setSizePolicy(labelPolicy);
    vbox->addWidget(instructionLabel);
    tonalities = new TCheckBoxList(tonalities_box);
    tonalities->setObjectName(QStringLiteral("tonalities"));
    tonalities->setMinimumWidth(145);
    QSizePolicy listPolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    listPolicy.setVerticalStretch(1);
    tonalities->setSizePolicy(listPolicy);
    vbox->addWidget(tonalities);
    grid->addWidget(tonalities_box, 0, 0);

    chords_vocab_box = new QWidget(tonality_box);
    chords_vocab_box->setObjectName(QStringLiteral("chords_vocab_box"));
    chords_vocab_box->setMinimumHeight(100);
    auto *h3 = new QHBoxLayout(chords_vocab_box);
    h3->setObjectName(QStringLiteral("horizontalLayout_3"));
    h3->setContentsMargins(0, 0, 0, 0);
    chords_box = new QWidget(chords_vocab_box);
    chords_box->setObjectName(QStringLiteral("chords_box"));
    chords_box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    chords_box->setMinimumHeight(100);
    auto *v3 = new QVBoxLayout(chords_box);
    v3->setObjectName(QStringLiteral("verticalLayout_3"));
    v3->setContentsMargins(0, 0, 0, 0);
    chords = new QTabWidget(chords_box);
    chords->setObjectName(QStringLiteral("chords"));
    chords->setMinimumHeight(250);
    chords->setMinimumWidth(430);
    chords->setMaximumWidth(500);
    v3->addWidget(chords);
    auto *selectClear = new QWidget(chords_box);
    selectClear->setObjectName(QStringLiteral("select_clear"));
    selectClear->setMinimumHeight(18);
    auto *h1 = new QHBoxLayout(selectClear);
    h1->setObjectName(QStringLiteral("horizontalLayout"));
    h1->setContentsMargins(0, 0, 0, 0);
    btnChordsSelect = new QPushButton(TLeveleditHarmonyTexts::tr("All"), selectClear);
    btnChordsSelect->setObjectName(QStringLiteral("btnChordsSelect"));
    btnChordsClear = new QPushButton(TLeveleditHarmonyTexts::tr("None"), selectClear);
    btnChordsClear->setObjectName(QStringLiteral("btnChordsClear"));
    for (QPushButton *b : {btnChordsSelect, btnChordsClear}) {
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setMinimumWidth(60);
        b->setProperty("style", QStringLiteral("btnBlank"));
        h1->addWidget(b);
    }
    h1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    v3->addWidget(selectClear);
    h3->addWidget(chords_box);

    vocab_box = new QWidget(chords_vocab_box);
    vocab_box->setObjectName(QStringLiteral("vocab_box"));
    vocab_box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *v4 = new QVBoxLayout(vocab_box);
    v4->setObjectName(QStringLiteral("verticalLayout_4"));
    v4->setSpacing(0);
    v4->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(TLeveleditHarmonyTexts::tr("Available Chord Vocabulary"), vocab_box);
    label->setObjectName(QStringLiteral("label"));
    v4->addWidget(label);
    vocabs = new TCheckBoxList(vocab_box);
    vocabs->setObjectName(QStringLiteral("vocabs"));
    vocabs->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    v4->addWidget(vocabs);
    instructionLabelVocab = new QLabel(
        TLeveleditHarmonyTexts::tr("Available vocab groups are determined by the chosen chords."), vocab_box);
    instructionLabelVocab->setObjectName(QStringLiteral("instructionLabelVocab"));
    instructionLabelVocab->setAlignment(Qt::AlignCenter);
    v4->addWidget(instructionLabelVocab);
    h3->addWidget(vocab_box);
    grid->addWidget(chords_vocab_box, 0, 1);

    cadence_box = new QWidget(tonality_box);
    cadence_box->setObjectName(QStringLiteral("cadence_box"));
    auto *h2 = new QHBoxLayout(cadence_box);
    h2->setObjectName(QStringLiteral("horizontalLayout_2"));
    h2->setContentsMargins(0, 0, 0, 0);
    // Creates one cadence group and returns its grid for makeList() to fill. The stretch values 2
    // and 1 give the internal cadences, with four lists, more width than the final ones, with two.
    auto makeGroup = [&](QGroupBox *&box, const char *name, const char *title, const char *layoutName, int stretch) {
        box = new QGroupBox(TLeveleditHarmonyTexts::tr(title), cadence_box);
        box->setObjectName(QLatin1String(name));
        QSizePolicy p(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        p.setHorizontalStretch(stretch);
        box->setSizePolicy(p);
        auto *g = new QGridLayout(box);
        g->setObjectName(QLatin1String(layoutName));
        h2->addWidget(box);
        return g;
    };
    QGridLayout *g3
        = makeGroup(cadence_internal_box, "cadence_internal_box",
                    QT_TRANSLATE_NOOP("leveledit_harmony", "Cadences within the exercise"), "gridLayout_3", 2);
    QGridLayout *g2 = makeGroup(cadence_final_box, "cadence_final_box",
                                QT_TRANSLATE_NOOP("leveledit_harmony", "Final Cadence"), "gridLayout_2", 1);
    // Puts a label in row 0 and its list in row 1 of the same column, and sets the member through
    // the reference.
    auto makeList = [&](TCheckBoxList *&list, QGridLayout *g, int column, const char *name, const char *labelName,
                        const char *labelText, QWidget *parentBox) {
        auto *l = new QLabel(TLeveleditHarmonyTexts::tr(labelText), parentBox);
        l->setObjectName(QLatin1String(labelName));
        g->addWidget(l, 0, column);
        list = new TCheckBoxList(parentBox);
        list->setObjectName(QLatin1String(name));
        list->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        g->addWidget(list, 1, column);
    };
    makeList(internal_perfect, g3, 0, "internal_perfect", "internal_perfect_label",
             QT_TRANSLATE_NOOP("leveledit_harmony", "Perfect / Authentic"), cadence_internal_box);
    makeList(internal_plagal, g3, 1, "internal_plagal", "internal_plagal_label",
             QT_TRANSLATE_NOOP("leveledit_harmony", "Plagal"), cadence_internal_box);
    makeList(internal_interrupted, g3, 2, "internal_interrupted", "internal_interrupted_label",
             QT_TRANSLATE_NOOP("leveledit_harmony", "Interrupted / Deceptive"), cadence_internal_box);
    makeList(internal_imperfect, g3, 3, "internal_imperfect", "internal_imperfect_label",
             QT_TRANSLATE_NOOP("leveledit_harmony", "Imperfect / Half"), cadence_internal_box);
    makeList(final_perfect, g2, 0, "final_perfect", "final_perfect_label",
             QT_TRANSLATE_NOOP("leveledit_harmony", "Perfect / Authentic"), cadence_final_box);
    makeList(final_plagal, g2, 1, "final_plagal", "final_plagal_label",
             QT_TRANSLATE_NOOP("leveledit_harmony", "Plagal"), cadence_final_box);
    // Spans both columns, below the tonality list and the chords.
    grid->addWidget(cadence_box, 1, 0, 1, 2);

    // chord pages
    struct PageDef
    {
        const char *name;
        const char *caption;
        int tonality;
    };
    // The position of a page matters: readHarmony() treats 0 to 2 as grid pages and 3 and 4 as
    // chromatic ones, and storeCurrentTonality() picks pages by these indexes. Tonality 0 marks a
    // page shared by both tonalities. The doubled ampersand shows as a single one, because a tab
    // caption uses a lone one to mark a shortcut.
    const PageDef defs[7] = {{"triads", QT_TRANSLATE_NOOP("TLevelEditorHarmony", "Triads && Sevenths"), 0},
                             {"major_chords", QT_TRANSLATE_NOOP("TLevelEditorHarmony", "Major Key Chords"), 1},
                             {"minor_chords", QT_TRANSLATE_NOOP("TLevelEditorHarmony", "Minor Key Chords"), 2},
                             {"maj_chromatic_chords", QT_TRANSLATE_NOOP("TLevelEditorHarmony", "Chromatic Chords"), 1},
                             {"min_chromatic_chords", QT_TRANSLATE_NOOP("TLevelEditorHarmony", "Chromatic Chords"), 2},
                             {"maj_applied_chords", QT_TRANSLATE_NOOP("TLevelEditorHarmony", "Applied Chords"), 1},
                             {"min_applied_chords", QT_TRANSLATE_NOOP("TLevelEditorHarmony", "Applied Chords"), 2}};
    for (int i = 0; i < 7; ++i) {
        ChordPage page;
        page.index = i;
        page.caption = TLevelEditorHarmonyTexts::tr(defs[i].caption);
        page.tonality = defs[i].tonality;
        switch (i) {
        // Chords 16, 32 and 33 are stored after the rest of the page, in the order 33, 16, 32.
        case 0: page.widget = buildGridPage(page, QStringLiteral("triad"), triadRows(), span(1, 15) + span(17, 31) + QList<int>{33, 16, 32}); break;
        case 1: page.widget = buildGridPage(page, QStringLiteral("major"), majorRows(), {34, 35, 36, 96, 97, 98, 69, 70, 71, 72, 73, 74, 76, 77, 79, 80, 82, 83, 85, 86, 88, 89, 90, 92, 93, 94}); break;
        case 2: page.widget = buildGridPage(page, QStringLiteral("minor"), minorRows(), {38, 39, 41, 42, 43, 44, 45, 47, 48, 50, 51, 54, 55, 100, 101, 102, 53, 56, 103, 104}); break;
        case 3: page.widget = buildChromaticPage(page, QStringLiteral("Maj"), {66, 68, 67, 61}); break;
        case 4: page.widget = buildChromaticPage(page, QStringLiteral("Min"), {63, 65, 64, 58}); break;
        default: page.widget = new QWidget; break;
        }
        page.widget->setObjectName(QLatin1String(defs[i].name));
        // The pages are not tabs yet; showTonality() adds those that apply. The parent makes sure
        // that a page which never becomes a tab is still deleted with the form.
        page.widget->setParent(chords);
        page.widget->hide();
        m_pages.append(page);
    }
    connect(btnChordsSelect, &QPushButton::clicked, this, &TLevelEditorHarmony::on_btnChordsSelect_clicked);
    connect(btnChordsClear, &QPushButton::clicked, this, &TLevelEditorHarmony::on_btnChordsClear_clicked);
    connect(tonalities, &TCheckBoxList::itemSelected, this, &TLevelEditorHarmony::on_tonalities_itemSelected);
    connect(tonalities, &TListWidget::itemToggled, this, &TLevelEditorHarmony::on_tonalities_itemToggled);
}

// With isEnabled() instead, every box would count as unavailable while its area is off, and
// showing an unchecked tonality would leave all its chords unticked.
bool TLevelEditorHarmony::boxAvailable(const QCheckBox *box) const
{
    // the box's own state: the areas are disabled while their tonality is unchecked
    return box->isEnabledTo(chords_vocab_box);
}

// Null when no box carries the number, which callers must expect for numbers that come from the
// harmony data or from a stored level.
QCheckBox *TLevelEditorHarmony::chordBox(int chordNum) const
{
    return qobject_cast<QCheckBox *>(chordGroup->button(chordNum));
}

const TLevelHarmonyTonality *TLevelEditorHarmony::workingItem(int tonality) const
{
    const int i = m_working->indexOfTonality(tonality);
    return i < 0 ? nullptr : m_working->tonalities.at(i);
}

// Asks for the hidden flag and not isVisible(), which would be false until the whole form is on
// screen and would make the area look switched off while a level is being read.
bool TLevelEditorHarmony::showCadence() const
{
    return !cadence_box->isHidden();
}

void TLevelEditorHarmony::setShowCadence(bool show)
{
    cadence_box->setHidden(!show);
    updateInstructions();
    adjustSize();
}

bool TLevelEditorHarmony::showVocab() const
{
    return !vocab_box->isHidden();
}

void TLevelEditorHarmony::setShowVocab(bool show)
{
    vocab_box->setHidden(!show);
    updateInstructions();
    adjustSize();
}

// The vocabulary text wins when both areas are shown, because it also mentions the cadences.
// readHarmony() puts its own text here for some topics, and a later setShowVocab() or
// setShowCadence() replaces that again.
void TLevelEditorHarmony::updateInstructions()
{
    QString text
        = TLevelEditorHarmonyTexts::tr("Select your tonalities using the check boxes below.") + QStringLiteral("\n\n");
    if (showVocab())
        text += TLevelEditorHarmonyTexts::tr(
                    "For EACH selected tonality, you need to choose at least one vocab, a final cadence, and "
                    "optionally internal cadences.")
                + QStringLiteral("\n\n")
                + TLevelEditorHarmonyTexts::tr("Selecting chords will show the applicable vocabs.");
    else if (showCadence())
        text += TLevelEditorHarmonyTexts::tr(
            "For EACH selected tonality, you need to choose some chords, a final cadence, and "
            "optionally internal cadences.");
    else
        text += TLevelEditorHarmonyTexts::tr("For EACH selected tonality, you need to choose some chords.");
    instructionLabel->setText(text);
}

// The group that cadences are checked against while the vocabulary list is hidden: 20038 for
// tonality 2, and 10038 otherwise, also when no tonality is current.
int TLevelEditorHarmony::fixedVocab() const
{
    return m_current && m_current->tonality == 2 ? 20038 : 10038;
}

QList<TCheckBoxList *> TLevelEditorHarmony::internalLists() const
{
    return {internal_perfect, internal_plagal, internal_interrupted, internal_imperfect};
}

QList<TCheckBoxList *> TLevelEditorHarmony::finalLists() const
{
    return {final_perfect, final_plagal};
}

QList<TCheckBoxList *> TLevelEditorHarmony::cadenceLists() const
{
    return internalLists() + finalLists();
}

// Works in three steps: sets which boxes the level offers, copies the block's tonalities into
// m_working, then shows the first checked tonality. The block itself is not changed.
void TLevelEditorHarmony::readHarmony(const TLevelHarmony &block, const QList<int> &availableChords, int topicNumber)
{
    // With no current row storeCurrentTonality() returns at once, so what the widgets still show
    // of the previous level cannot overwrite the items filled below.
    m_currentRow = -1;
    m_loading = true;
    // Kept because the vocabulary and cadence texts are made later, whenever their lists are
    // rebuilt.
    m_csRoman = block.csRoman;
    m_csFiguredBass = block.csFiguredBass;
    for (ChordPage &page : m_pages)
        page.hasChords = false;
    // The grid pages hide an unavailable box, and the whole caption when no box of its row is
    // left. The chromatic pages have no captions and are handled separately below, where a box is
    // disabled but stays in view.
    for (int p = 0; p < 3; ++p) {
        ChordPage &page = m_pages[p];
        for (ChordRow &row : page.rows) {
            bool any = false;
            for (int n : row.numbers) {
                if (n == 0)
                    continue;
                const bool available = availableChords.contains(n);
                QCheckBox *box = chordBox(n);
                box->setEnabled(available);
                box->setVisible(available);
                any = any || available;
            }
            // The first number known to the harmony data names the row: for 13, 14, 15, 0 that is
            // chord 13, or 14 if 13 is unknown.
            for (int n : row.numbers)
                if (n != 0 && harData().chordsByNumber.contains(n)) {
                    row.label->setText(harData().chordsByNumber.value(n)->name);
                    break;
                }
            row.label->setVisible(any);
            page.hasChords = page.hasChords || any;
        }
    }
    for (int p = 3; p <= 4; ++p)
        for (QCheckBox *box : m_pages[p].boxes) {
            const bool available = availableChords.contains(chordGroup->id(box));
            box->setEnabled(available);
            m_pages[p].hasChords = m_pages[p].hasChords || available;
        }
    if (topicNumber == 128)
        instructionLabel->setText(TLevelEditorHarmonyTexts::tr(
            "Select your tonalities and choose the chords that you wish to include for each."));
    else if (QList<int>{157, 158, 213, 219, 248, 249}.contains(topicNumber))
        instructionLabel->setText(
            TLevelEditorHarmonyTexts::tr("Select your tonalities and choose the chords that you wish to include for "
                                         "each.\n\nYou need to select at least one vocab group and final cadence for "
                                         "EACH tonality."));
    tonalities->uncheckAll();
    for (const TLevelHarmonyTonality *item : block.tonalities) {
        const int i = m_working->indexOfTonality(item->tonality);
        // Only tonalities 1 and 2 have a row in the list; others in the block are passed over.
        if (i < 0 || (item->tonality != 1 && item->tonality != 2))
            continue;
        // Fills the existing item instead of replacing it, so the row order of m_working and the
        // m_current pointer stay valid.
        TLevelHarmonyTonality *w = m_working->tonalities.at(i);
        w->chords = item->chords;
        w->appliedChords = item->appliedChords;
        w->vocabGroups = item->vocabGroups;
        w->internalCadences = item->internalCadences;
        w->finalCadences = item->finalCadences;
        tonalities->setItemChecked(tonalities->rowOfValue(item->tonality), true);
    }
    // With nothing checked the first row is shown, with its areas disabled.
    int row = tonalities->firstCheckedRow();
    if (row < 0)
        row = 0;
    {
        const bool was = tonalities->updating;
        tonalities->updating = true;
        tonalities->setCurrentRow(row);
        tonalities->updating = was;
    }
    tonalities->setCurrentRowVisible(row);
    m_loading = false;
    storeCurrentTonality();
    m_loading = true;
    // Runs with m_loading set, so that ticks placed in the vocabulary list do not start a cadence
    // rebuild of their own through vocab_toggled().
    showTonality(row);
    m_loading = false;
}

// Leaves the block untouched while a level is being loaded. Otherwise the block ends up with the
// checked tonalities only; an unchecked one stays in m_working, so checking it again brings its
// choices back.
void TLevelEditorHarmony::writeHarmony(TLevelHarmony &block)
{
    if (m_loading)
        return;
    // The latest changes to the shown tonality may exist only in the widgets, so they are stored
    // before the items are copied.
    storeCurrentTonality();
    block.clear();
    for (int row = 0; row < m_working->tonalities.size(); ++row) {
        if (!tonalities->isRowChecked(row))
            continue;
        const TLevelHarmonyTonality *w = m_working->tonalities.at(row);
        // A separate copy, so that further editing does not alter the block already written.
        auto *copy = new TLevelHarmonyTonality;
        copy->tonality = w->tonality;
        copy->chords = w->chords;
        copy->appliedChords = w->appliedChords;
        copy->vocabGroups = w->vocabGroups;
        copy->internalCadences = w->internalCadences;
        copy->finalCadences = w->finalCadences;
        block.addTonality(copy);
    }
}

// Moves one working item into the widgets. The order is fixed by what depends on what: boxes
// first, then the vocabulary groups their ticks allow, then the cadences those groups allow, and
// the stored cadence ticks last, once their rows exist.
void TLevelEditorHarmony::showTonality(int row)
{
    // The rebuilds below carry over whatever ticks they find, so those of the tonality shown
    // before must go first.
    chordGroup->uncheckAll();
    for (TCheckBoxList *list : cadenceLists())
        list->uncheckAll();
    vocabs->uncheckAll();
    m_currentRow = row;
    // A row outside the list leaves no current tonality, and the handlers then have nothing to
    // store or rebuild.
    if (row < 0 || row >= m_working->tonalities.size()) {
        m_current = nullptr;
        chords_vocab_box->setEnabled(false);
        cadence_box->setEnabled(false);
        return;
    }
    m_current = m_working->tonalities.at(row);
    const bool checked = tonalities->isRowChecked(row);
    chords_vocab_box->setEnabled(checked);
    cadence_box->setEnabled(checked);
    // A stored chord that the level does not offer is not ticked, and so drops out of the item at
    // the next store. Ticking from code does not raise the group's click signal, so
    // chord_clicked() is not run for each box.
    for (int n : m_current->chords)
        if (QCheckBox *box = chordBox(n))
            if (boxAvailable(box))
                box->setChecked(true);
    {
        TUpdatesLock lock(chords);
        // Removing a tab does not delete its page; the pages stay in m_pages and are added again
        // when needed.
        while (chords->count() > 0)
            chords->removeTab(0);
        // Tonality 1 can get pages 0, 1 and 3 and tonality 2 pages 0, 2 and 4, each only if the
        // level offers a chord on it.
        for (const ChordPage &page : m_pages)
            if (page.hasChords && (page.tonality == 0 || page.tonality == m_current->tonality))
                chords->addTab(page.widget, page.caption);
    }
    // Without a vocabulary list the cadences are checked against the fixed group plus the
    // tonality's own chords.
    if (!showVocab()) {
        const QList<int> extra = m_current->chords;
        rebuildCadenceLists({fixedVocab()}, &extra);
    } else {
        rebuildVocabList();
        // Must come before the cadence rebuild, which reads the ticked groups back from the list.
        vocabs->setCheckedValues(m_current->vocabGroups);
        rebuildCadenceLists(vocabs->checkedValues(), nullptr);
    }
    if (showCadence()) {
        // restored from copies: the item keeps its numbers for the next visit
        for (TCheckBoxList *list : internalLists())
            restoreCadences(list, m_current->internalCadences);
        for (TCheckBoxList *list : finalLists())
            restoreCadences(list, m_current->finalCadences);
    }
}

// Ticks the stored cadences that have a row in this list. With 5, 9 and 12 stored and rows for 5
// and 12 only, those two are ticked and 9 is passed over, as it belongs to another list, repeats a
// listed cadence or no longer qualifies. A list whose group is switched off ends up with no ticks,
// while the stored numbers stay as they are.
void TLevelEditorHarmony::restoreCadences(TCheckBoxList *list, const QList<int> &stored)
{
    QList<int> kept;
    if (list->isEnabledTo(cadence_box))
        for (int i = stored.size() - 1; i >= 0; --i)
            if (list->rowOfValue(stored.at(i)) >= 0)
                kept.append(stored.at(i));
    list->setCheckedValues(kept);
    list->showFirstChecked();
}

// Turns ticks into the numbers to store. Each ticked row stands for all cadences with the same
// chords, so one tick may give several numbers. Lists in a disabled group add nothing; the state
// of cadence_box itself is left out of that test, since it only follows the tonality's check mark.
QList<int> TLevelEditorHarmony::collectCadences(const QList<TCheckBoxList *> &lists) const
{
    QList<int> out;
    for (const TCheckBoxList *list : lists) {
        if (!list->isEnabledTo(cadence_box))
            continue;
        for (int value : list->checkedValues()) {
            const THar_Sequence *first = THarData::cadenceByNum(m_allCadences, value);
            if (first)
                THarData::sequencesWithSameChords(m_allCadences, first, out);
        }
    }
    return out;
}

// Writes the widgets into the current item. Nothing is stored during loading or for an unchecked
// tonality, whose item therefore keeps what it last held. The applied chords are not touched and
// leave as they came in. When the vocabulary or cadence area is hidden, the matching lists of the
// item end up empty.
void TLevelEditorHarmony::storeCurrentTonality()
{
    if (m_loading || m_currentRow < 0 || !tonalities->isRowChecked(m_currentRow) || !m_current)
        return;
    m_current->chords.clear();
    m_current->vocabGroups.clear();
    m_current->internalCadences.clear();
    m_current->finalCadences.clear();
    // Page 0 is shared; the other two belong to the tonality, so ticks left on the other
    // tonality's pages are not read.
    QList<int> pages{0};
    pages += m_current->tonality == 1 ? QList<int>{1, 3} : QList<int>{2, 4};
    for (int p : pages) {
        if (!m_pages.at(p).hasChords)
            continue;
        // Follows the storing order of the page: with 15, 16 and 17 ticked on page 0 the item gets
        // 15, 17, 16.
        for (QCheckBox *box : m_pages.at(p).boxes)
            if (boxAvailable(box) && box->isChecked())
                m_current->chords.append(chordGroup->id(box));
    }
    if (showVocab())
        m_current->vocabGroups = vocabs->checkedValues();
    if (showCadence()) {
        m_current->internalCadences = collectCadences(internalLists());
        m_current->finalCadences = collectCadences(finalLists());
    }
}

// Offers the groups that can be formed entirely from ticked chords. A group still on offer keeps
// its tick; one that drops out loses it and comes back unticked.
void TLevelEditorHarmony::rebuildVocabList()
{
    if (!showVocab())
        return;
    // Read before the list is emptied, or the teacher's ticks would be lost at every chord click.
    const QList<int> remembered = vocabs->checkedValues();
    // While this is set rebuildCadenceLists() returns at once, so it never works from a partly
    // filled vocabulary list.
    m_vocabUpdatesSuspended = true;
    vocabs->setUpdatesEnabled(false);
    vocabs->clearItems();
    if (m_current) {
        // Put back to its earlier value and not simply cleared, because showTonality() calls this
        // method with loading already under way.
        const bool wasLoading = m_loading;
        m_loading = true;
        const THar_LabelStyle style{0, m_csRoman, m_csFiguredBass, m_alternateInversionName};
        for (const THar_Vocab *v : harData().vocabs) {
            if (!v->usableIn(m_current->tonality))
                continue;
            bool all = true;
            // One missing, unavailable or unticked chord rules the group out: a group of chords 1,
            // 10 and 13 disappears as soon as 10 is unticked.
            for (const THarChord *c : v->chords) {
                const QCheckBox *box = chordBox(c->number);
                if (!box || !boxAvailable(box) || !box->isChecked()) {
                    all = false;
                    break;
                }
            }
            if (all)
                vocabs->addValueItem(v->chordsText(style, m_current->tonality), v->number, false, true);
        }
        m_loading = wasLoading;
        vocabs->setCheckedValues(remembered);
        vocabs->showFirstChecked();
    }
    vocabs->setUpdatesEnabled(true);
    m_vocabUpdatesSuspended = false;
}

// Lists the cadences that can be played with the given groups. One group must cover all chords of
// a cadence by itself; two groups that each hold half of it do not count together. The extra
// chords, when given, count as part of every group, but with no group at all nothing qualifies,
// whatever the extra chords are.
void TLevelEditorHarmony::rebuildCadenceLists(const QList<int> &vocabNumbers, const QList<int> *extraChords)
{
    if (!showCadence() || m_vocabUpdatesSuspended)
        return;
    // Collected before the lists are emptied, so that a cadence which still qualifies gets its
    // tick back.
    const QList<int> internalChecks = collectCadences(internalLists());
    const QList<int> finalChecks = collectCadences(finalLists());
    TUpdatesLock lock(cadence_box);
    for (TCheckBoxList *list : cadenceLists())
        list->clearItems();
    if (!m_current)
        return;
    const THar_VocabList groups = THarData::vocabsByNumbers(harData().vocabs.list(), vocabNumbers);
    const THar_LabelStyle style{0, m_csRoman, m_csFiguredBass, m_alternateInversionName};
    for (const THar_Sequence *s : m_listedCadences) {
        bool qualifies = false;
        for (const THar_Vocab *v : groups) {
            bool all = true;
            // For a cadence of chords 13 and 1, a group holding only 13 is enough if 1 is among
            // the extra chords.
            for (const THarChord *c : s->chords)
                if (!(extraChords && extraChords->contains(c->number)) && !v->contains(c->number)) {
                    all = false;
                    break;
                }
            if (all) {
                qualifies = true;
                break;
            }
        }
        if (!qualifies)
            continue;
        const QString text = chordListText(s->chords, style, m_current->tonality);
        TCheckBoxList *internal = nullptr;
        TCheckBoxList *final = nullptr;
        // Kinds 1 and 2 share the perfect lists. Kinds 4 and 5 are offered within the exercise
        // only, so they get no final list, and any other kind is not listed.
        switch (s->cadence) {
        case 1: case 2: internal = internal_perfect; final = final_perfect; break;
        case 3: internal = internal_plagal; final = final_plagal; break;
        case 4: internal = internal_interrupted; break;
        case 5: internal = internal_imperfect; break;
        default: break;
        }
        if (internal)
            internal->addValueItem(text, s->number, internalChecks.contains(s->number), true);
        if (final)
            final->addValueItem(text, s->number, finalChecks.contains(s->number), true);
    }
}

// Runs for clicks by the user, not for boxes ticked from code. It brings the lists that depend on
// the chords up to date.
void TLevelEditorHarmony::chord_clicked(int chordNum)
{
    if (m_loading || !m_current)
        return;
    // In tonality 2 a click on 10 also ticks 47, and a click on 11 also ticks 48, if that partner
    // is offered and not yet ticked. The partner is ticked before the rebuild below, so it already
    // counts there.
    if (m_current->tonality == 2 && (chordNum == 10 || chordNum == 11)) {
        const int partner = chordNum == 10 ? 47 : 48;
        QCheckBox *box = chordBox(partner);
        if (box && boxAvailable(box) && !box->isChecked()) {
            box->setChecked(true);
            showInformationBox(parentWidget(), TLevelEditorHarmonyTexts::tr("Chord selected"),
                               chordNum == 10
                                   ? TLevelEditorHarmonyTexts::tr(
                                       "The Major Subdominant chord will also be enabled, to allow use of the "
                                       "Melodic Minor scale.  You can disable this chord on the Minor tab if "
                                       "you wish.")
                                   : TLevelEditorHarmonyTexts::tr(
                                       "The Major Subdominant First Inversion chord will also be enabled, to "
                                       "allow use of the Melodic Minor scale.  You can disable this chord on "
                                       "the Minor tab if you wish."));
        }
    }
    if (showVocab()) {
        rebuildVocabList();
    } else {
        // Stored first because the extra chords are taken from the item, which would otherwise
        // still lack the box just clicked.
        storeCurrentTonality();
        // A copy, so the rebuild does not depend on the item's list staying unchanged.
        const QList<int> extra = m_current->chords;
        rebuildCadenceLists({fixedVocab()}, &extra);
    }
}

void TLevelEditorHarmony::on_btnChordsSelect_clicked()
{
    // Affects the tab in front only. Boxes the level does not offer are skipped.
    if (QWidget *page = chords->currentWidget())
        for (QCheckBox *box : page->findChildren<QCheckBox *>())
            if (boxAvailable(box))
                box->setChecked(true);
    // Ticking from code raises no click signal, so the vocabulary list is rebuilt here, once for
    // the whole page.
    rebuildVocabList();
}

void TLevelEditorHarmony::on_btnChordsClear_clicked()
{
    if (QWidget *page = chords->currentWidget())
        for (QCheckBox *box : page->findChildren<QCheckBox *>())
            if (boxAvailable(box))
                box->setChecked(false);
    // Groups that used one of the cleared chords leave the list.
    rebuildVocabList();
}

void TLevelEditorHarmony::on_tonalities_itemSelected(int index)
{
    if (m_loading)
        return;
    // m_currentRow still names the row being left, so the widgets go into the right item;
    // showTonality() then moves it on.
    storeCurrentTonality();
    m_loading = true;
    showTonality(index);
    m_loading = false;
}

void TLevelEditorHarmony::on_tonalities_itemToggled(int index, bool checked)
{
    if (m_loading)
        return;
    chords_vocab_box->setEnabled(checked);
    cadence_box->setEnabled(checked);
    // a row checked again shows what its item still holds
    if (checked && index == m_currentRow) {
        m_loading = true;
        showTonality(index);
        m_loading = false;
    }
}

// No extra chords are passed: with the list in view, the ticked groups alone decide which cadences
// are offered.
void TLevelEditorHarmony::vocab_toggled()
{
    if (m_loading)
        return;
    rebuildCadenceLists(vocabs->checkedValues(), nullptr);
}

// Switches the cadences within the exercise on or off, and does nothing while the whole cadence
// area is hidden. Its final lists are not affected.
void TLevelEditorHarmony::setInternalCadencesEnabled(bool enable)
{
    if (!showCadence())
        return;
    // Read before the change, so that only a real switch from off to on restores stored ticks; a
    // repeated call leaves the teacher's current ticks alone.
    const bool wasEnabled = cadence_internal_box->isEnabled();
    cadence_internal_box->setEnabled(enable);
    if (!enable) {
        // The ticks go, but the item keeps its numbers until the next store, which saves no
        // internal cadences while the group is off.
        for (TCheckBoxList *list : internalLists())
            list->uncheckAll();
        return;
    }
    // a level shown while the group was off (the previous level had one
    // cadence) shows its stored internal cadences once the group is on
    if (!wasEnabled && m_current && !m_loading)
        for (TCheckBoxList *list : internalLists())
            restoreCadences(list, m_current->internalCadences);
}
