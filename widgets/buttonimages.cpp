/*
 * Gives buttons and actions their icons according to their object names. The constructor builds
 * one icon per table entry from the image files present and stores it in a sorted map; icon()
 * finds the entry for a name, and the apply methods set the result on a widget. A name without a
 * match gives a null icon, which leaves the target's present icon alone.
 */
#include "widgets/buttonimages.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPixmap>

#include "widgets/artwork.h"

namespace {

// Created by the first instance() call and destroyed by deleteInstance.
TButtonImages *theInstance = nullptr;

// Ties a button name to the stem of its image files. Unless exact is set, the name also serves
// every object name that begins with it.
struct Registration {
    const char *name;
    const char *image;
    bool exact;
};

// btnNo and btnDur1 are exact because other names begin with them: btnNotation must not get the
// icon of btnNo, nor btnDur16 that of btnDur1.
const Registration registrations[] = {
    {"btnAdd", "add", false}, {"btnAlarmClockRed", "alarmclock_red", false},
    {"btnAllExclude", "all_exclude", false}, {"btnAttempted", "attempted", false},
    {"btnAudio", "audio", false}, {"btnCancel", "exit", false}, {"btnClear", "clear", false},
    {"btnContinue", "next", false}, {"btnCopy", "copy", false}, {"btnCustomLevel", "custom", false},
    {"btnDelete", "delete", false}, {"btnDisplay", "display", false}, {"btnDown", "down", false},
    {"btnDrill", "drill", false}, {"btnEdit", "edit", false}, {"btnExclude", "previous", false},
    {"btnExit", "exit", false}, {"btnEye", "eye", false}, {"btnFigureChords", "figurechords", false},
    {"btnHelp", "help", false}, {"btnHighlight", "highlight", false}, {"btnImage", "image", false},
    {"btnInclude", "next", false}, {"btnInfo", "info", false}, {"btnInsert", "add", false},
    {"btnJazzChords", "jazzchords", false}, {"btnLesson", "lesson", false}, {"btnLock", "lock", false},
    {"btnMidi", "midi", false}, {"btnMisc", "misc", false}, {"btnMoveDown", "down", false},
    {"btnMoveUp", "up", false}, {"btnMultChoice", "multchoice", false},
    {"btnNavigator", "course_navigator", false}, {"btnNext", "next", false}, {"btnNew", "add", false},
    {"btnNo", "exit", true}, {"btnNotation", "notation", false}, {"btnOK", "ok", false},
    {"btnPrevious", "previous", false}, {"btnPartAssess", "part_tick", false},
    {"btnPartEdit", "part_edit", false}, {"btnPartHighlight", "part_highlight", false},
    {"btnPartPercussion", "part_percussion", false}, {"btnPartPlay", "part_speaker2", false},
    {"btnPartView", "part_eye", false}, {"btnPlay", "play", false}, {"btnPrint", "print", false},
    {"btnRangeStart", "range_start", false}, {"btnRangeEnd", "range_end", false},
    {"btnRepeat", "reset", false}, {"btnReplay", "replay", false}, {"btnReset", "reset", false},
    {"btnRun", "run", false}, {"btnSkipBack", "skip_back", false},
    {"btnSkipForward", "skip_forward", false}, {"btnSettings", "cog", false},
    {"btnStart", "start", false}, {"btnStop", "stop", false}, {"btnTap", "tap", false},
    {"btnTest", "test", false}, {"btnText", "text", false}, {"btnTransparent", "transparent", false},
    {"btnUp", "up", false}, {"btnViewReport", "checkresults", false}, {"btnYes", "ok", false},
    {"btnZoomIn", "zoomin", false}, {"btnZoomOut", "zoomout", false}, {"btnDblFlat", "dblflat", false},
    {"btnDblSharp", "dblsharp", false}, {"btnFlat", "flat", false}, {"btnSharp", "sharp", false},
    {"btnNatural", "natural", false}, {"btnDur1", "dur_1", true}, {"btnDur2", "dur_2", false},
    {"btnDur4", "dur_4", false}, {"btnDur5", "dur_5", false}, {"btnDur8", "dur_8", false},
    {"btnDur16", "dur_16", false}, {"btnDur32", "dur_32", false}, {"btnRest", "rest", false},
    {"btnTie", "tie", false}, {"btnDot1", "dur_dot1", false}, {"btnDot2", "dur_dot2", false},
    {"btnVoice1", "voice1", false}, {"btnVoice2", "voice2", false}, {"btnTuplet", "tuplet", false},
};

void setButtonIcon(QAbstractButton *button, const QIcon &icon)
{
    if (!button || icon.isNull())
        return;
    button->setIcon(icon);
    button->setMouseTracking(true);
}

} // namespace

TButtonImages *TButtonImages::instance()
{
    if (!theInstance)
        theInstance = new TButtonImages();
    return theInstance;
}

// Pointers obtained earlier become invalid; clearing the variable lets the next instance() call
// build a new object.
void TButtonImages::deleteInstance()
{
    delete theInstance;
    theInstance = nullptr;
}

TButtonImages::TButtonImages()
{
    // The resource and the search path must be in place before the entries are added, because
    // makeIcon tests which files exist and would otherwise build empty icons.
    initWidgetArtwork();
    QDir::addSearchPath(QStringLiteral("buttonimages"), QStringLiteral(":/images/buttons/"));
    for (const Registration &r : registrations)
        addEntry(QLatin1String(r.name), QLatin1String(r.image), r.exact);
}

// "add" becomes "buttonimages:btn_add.png", found as :/images/buttons/btn_add.png. An empty result
// means there is no such file, which is normal for the optional variants.
QString TButtonImages::resolveFile(const QString &imageName)
{
    const QString path = QStringLiteral("buttonimages:btn_%1.png").arg(imageName);
    return QFile::exists(path) ? path : QString();
}

// Builds one icon from the plain image and its optional variants, told apart by a suffix. Missing
// variants are not added, and QIcon then derives the look from the images it has.
TButtonImages::Entry TButtonImages::makeIcon(const QString &name, const QString &image, bool exact)
{
    Entry e;
    e.name = name;
    e.exact = exact;
    auto add = [&e](const QString &file, QIcon::Mode mode, QIcon::State state) {
        e.icon.addFile(file, QSize(), mode, state);
    };
    const QString plain = resolveFile(image);
    if (!plain.isEmpty())
        add(plain, QIcon::Normal, QIcon::Off);
    const QString disabled = resolveFile(image + QStringLiteral("_disabled"));
    if (!disabled.isEmpty()) {
        add(disabled, QIcon::Disabled, QIcon::Off);
        const QString disabledOn = resolveFile(image + QStringLiteral("_disabled_on"));
        // A checked button that is disabled uses its own picture if there is one, otherwise the
        // plain disabled one.
        add(disabledOn.isEmpty() ? disabled : disabledOn, QIcon::Disabled, QIcon::On);
    }
    const QString click = resolveFile(image + QStringLiteral("_click"));
    // The On state belongs to checked buttons, so this picture shows while the button is checked.
    if (!click.isEmpty())
        add(click, QIcon::Normal, QIcon::On);
    const QString white = resolveFile(image + QStringLiteral("_white"));
    if (!white.isEmpty()) {
        add(white, QIcon::Selected, QIcon::Off);
        add(white, QIcon::Selected, QIcon::On);
    }
    const QString over = resolveFile(image + QStringLiteral("_over"));
    if (!over.isEmpty()) {
        add(over, QIcon::Active, QIcon::Off);
        add(over, QIcon::Active, QIcon::On);
    }
    return e;
}

void TButtonImages::addEntry(const QString &name, const QString &image, bool exact)
{
    // The added "z" sorts a prefix entry after longer names that continue with a capital, a digit
    // or most small letters. "btnAddUser" comes before "btnAddz", so the lower bound in icon()
    // lands on the entry for btnAdd.
    const QString key = exact ? name : name + QLatin1Char('z');
    m_entries.insert(key, makeIcon(name, image, exact));
}

QIcon TButtonImages::icon(const QString &objectName) const
{
    // Just the first key not below the name is examined. "btnDur16" passes the exact key "btnDur1"
    // and reaches "btnDur16z"; "btnDur12" reaches the same entry, fails the prefix test and gets
    // no icon.
    auto it = m_entries.lowerBound(objectName);
    if (it == m_entries.end())
        return QIcon();
    const Entry &e = it.value();
    const bool match = e.exact ? objectName == e.name : objectName.startsWith(e.name);
    return match ? e.icon : QIcon();
}

void TButtonImages::applyToButton(QAbstractButton *button, const QString &objectName) const
{
    if (!button)
        return;
    setButtonIcon(button, icon(objectName));
}

void TButtonImages::applyToWidget(QAbstractButton *button) const
{
    if (button)
        applyToButton(button, button->objectName());
}

// Standard buttons are looked up under the names of the matching table entries. The box returns
// null for a button it does not have, and setButtonIcon skips that.
void TButtonImages::applyToButtonBox(QDialogButtonBox *box) const
{
    if (!box)
        return;
    const struct {
        QDialogButtonBox::StandardButton which;
        const char *name;
    } standard[] = {{QDialogButtonBox::Ok, "btnOK"}, {QDialogButtonBox::Help, "btnHelp"},
                    {QDialogButtonBox::Cancel, "btnCancel"}, {QDialogButtonBox::Close, "btnExit"},
                    {QDialogButtonBox::RestoreDefaults, "btnReset"}};
    for (const auto &s : standard)
        setButtonIcon(box->button(s.which), icon(QLatin1String(s.name)));
}

void TButtonImages::applyToAction(QAction *action, const QString &objectName) const
{
    if (!action)
        return;
    const QIcon i = icon(objectName);
    if (!i.isNull())
        action->setIcon(i);
}

QPixmap loadPixmapForRatio(const QString &path, qreal ratio)
{
    if (ratio >= 2) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const QString twin = dot < 0 ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        if (QFile::exists(twin)) {
            QPixmap pm(twin);
            // Marks the pixmap as double density, so a picture 64 pixels wide still takes 32 units
            // in the layout.
            pm.setDevicePixelRatio(2);
            return pm;
        }
    }
    return QPixmap(path);
}
