/*
 * Lets a note be picked as a letter and an accidental, and translates it to and from scale
 * degrees. Letter ids 1 to 7 are treated as degrees of the fixed key m_key, so scaDeg and
 * setScaDeg change keys by way of the note name. A user's click passes through degreePressed,
 * degreeReleased and degreeClicked in that order, sharing m_pressedDegree, so that a second click
 * on a letter clears it; scaDegChanged follows at the end. The setters do not emit that signal
 * themselves.
 */
#include "leveleditors/selectscaledegree.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QSpacerItem>
#include <QToolButton>

#include "notation/canvasqt.h"
#include "notation/musicfont.h"
#include "widgets/buttongroup.h"
#include "widgets/forms.h"
#include "widgets/widgetutilities.h"

namespace {
// The order fixes the ids: C is 1 and B is 7. The texts are translated where the buttons and the
// shortcuts are made.
const char *const kLetters[7] = {QT_TRANSLATE_NOOP("select_scale_degree", "C"), QT_TRANSLATE_NOOP("select_scale_degree", "D"),
                                  QT_TRANSLATE_NOOP("select_scale_degree", "E"), QT_TRANSLATE_NOOP("select_scale_degree", "F"),
                                  QT_TRANSLATE_NOOP("select_scale_degree", "G"), QT_TRANSLATE_NOOP("select_scale_degree", "A"),
                                  QT_TRANSLATE_NOOP("select_scale_degree", "B")};

QToolButton *newButton(QWidget *parent, const QString &name, int pointSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(23, 22);
    QFont font = button->font();
    font.setPointSize(pointSize);
    button->setFont(font);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setProperty("style", QStringLiteral("btnBlank"));
    return button;
}
} // namespace

TSelectScaleDegree::TSelectScaleDegree(QWidget *parent)
    : QWidget(parent), m_degrees(new TButtonGroup(this)), m_accidentals(new TButtonGroup(this)),
      m_key(TTonalityClass::tonMajor, 0, true)
{
    setObjectName(QStringLiteral("select_scale_degree"));
    resize(266, 50);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("tonicTitle"));
    m_title->setText(QCoreApplication::translate("select_scale_degree", "Tonic Note"));
    m_title->setProperty("style", QStringLiteral("heading2"));
    grid->addWidget(m_title, 0, 0);

    auto *letters = new QWidget(this);
    letters->setObjectName(QStringLiteral("scale_degree"));
    auto *letterLayout = new QHBoxLayout(letters);
    letterLayout->setObjectName(QStringLiteral("horizontalLayout"));
    letterLayout->setSpacing(1);
    letterLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        QToolButton *b = newButton(letters, QStringLiteral("tonic_%1").arg(QChar(QLatin1Char(kLetters[i][0])).toLower()), 10);
        b->setText(QCoreApplication::translate("select_scale_degree", kLetters[i]));
        letterLayout->addWidget(b);
        m_degrees->addButton(b, i + 1);
    }
    grid->addWidget(letters, 1, 0);
    grid->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 1);

    auto *accidentals = new QWidget(this);
    accidentals->setObjectName(QStringLiteral("accidental"));
    auto *accLayout = new QHBoxLayout(accidentals);
    accLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    accLayout->setSpacing(1);
    accLayout->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char *name;
        int pointSize;
    } acc[] = {{"btnFlat", 10}, {"btnNatural", 6}, {"btnSharp", 6}};
    for (int i = 0; i < 3; ++i) {
        QToolButton *b = newButton(accidentals, QLatin1String(acc[i].name), acc[i].pointSize);
        b->setProperty("no-add-image", true);
        accLayout->addWidget(b);
        // Ids are the accidental plus 1: flat 0, natural 1, sharp 2. This keeps -1 free for Qt's
        // checkedId of an empty choice.
        m_accidentals->addButton(b, i);
    }
    grid->addWidget(accidentals, 1, 2);
    addButtonImages(this);

    for (int i = 0; i < 7; ++i) {
        auto *shortcut = new QShortcut(
            QKeySequence(QCoreApplication::translate("select_scale_degree", kLetters[i])), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TSelectScaleDegree::shortcutActivated);
        // When another shortcut in the window has the same key, Qt emits activatedAmbiguously
        // instead of activated; joining both keeps the key working.
        connect(shortcut, &QShortcut::activatedAmbiguously, this, &TSelectScaleDegree::shortcutActivated);
        m_shortcuts.append(shortcut);
    }
    connect(m_degrees, QOverload<int>::of(&QButtonGroup::buttonPressed), this, &TSelectScaleDegree::degreePressed);
    connect(m_degrees, QOverload<int>::of(&QButtonGroup::buttonReleased), this,
            &TSelectScaleDegree::degreeReleased);
    connect(m_degrees, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TSelectScaleDegree::degreeClicked);
    connect(m_accidentals, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TSelectScaleDegree::accidentalClicked);
    setUseLetterKeys(false);
}

TSelectScaleDegree::~TSelectScaleDegree() = default;

QToolButton *TSelectScaleDegree::letterButton(int degree) const
{
    return qobject_cast<QToolButton *>(m_degrees->button(degree));
}

QToolButton *TSelectScaleDegree::accidentalButton(int accidental) const
{
    return qobject_cast<QToolButton *>(m_accidentals->button(accidental + 1));
}

int TSelectScaleDegree::degree() const
{
    return qMax(0, m_degrees->checkedId());
}

int TSelectScaleDegree::accidental() const
{
    const int id = m_accidentals->checkedId();
    return id < 0 ? 0 : id - 1;
}

QString TSelectScaleDegree::title() const
{
    return m_title->text();
}

void TSelectScaleDegree::setTitle(const QString &text)
{
    m_title->setText(text);
}

void TSelectScaleDegree::setUseLetterKeys(bool on)
{
    m_useLetterKeys = on;
    for (QShortcut *shortcut : qAsConst(m_shortcuts))
        shortcut->setEnabled(on);
}

// Choosing a degree sets the natural, so call setAccidental after this, not before. A degree
// without a button, such as 0, clears the choice.
void TSelectScaleDegree::setDegree(int degree)
{
    if (m_degrees->button(degree)) {
        m_degrees->button(degree)->setChecked(true);
        m_pressedDegree = degree;
        m_accidentals->button(1)->setChecked(true);
        return;
    }
    reset();
}

// Needs a letter; without one the accidental is cleared. A value outside -1 to 1 has no button and
// falls back to the natural: 2 would need id 3.
void TSelectScaleDegree::setAccidental(int accidental)
{
    if (m_degrees->checkedId() < 0) {
        m_accidentals->setCheckedId(-1);
        return;
    }
    m_accidentals->setCheckedId(m_accidentals->button(accidental + 1) ? accidental + 1 : 1);
}

void TSelectScaleDegree::reset()
{
    m_degrees->setCheckedId(-1);
    m_accidentals->setCheckedId(-1);
    m_pressedDegree = -1;
}

// Reads the buttons as a degree of m_key, takes the note's name and looks that note up in the
// given key. With F and sharp checked and G major as the key, F sharp comes out as degree 7. No
// letter gives (0, 0).
TScaDeg TSelectScaleDegree::scaDeg(const TKey &key) const
{
    const int letter = m_degrees->checkedId();
    if (letter < 1)
        return TScaDeg(0, 0);
    const TNoteName note = m_key.noteNameOfDegree(TScaDeg(letter, accidental()));
    return key.scaDegOfNote(note);
}

// The reverse of scaDeg. m_pressedDegree can stay as it is because degreePressed sets it again at
// the next press.
void TSelectScaleDegree::setScaDeg(const TKey &key, const TScaDeg &degree)
{
    const TNoteName note = key.noteNameOfDegree(degree);
    const TScaDeg position = m_key.scaDegOfNote(note);
    if (!m_degrees->button(position.scaleDegree)) {
        m_degrees->setCheckedId(-1);
        m_accidentals->setCheckedId(-1);
        return;
    }
    m_degrees->button(position.scaleDegree)->setChecked(true);
    const int id = position.accidental + 1;
    m_accidentals->setCheckedId(m_accidentals->button(id) ? id : 1);
}

// Qt emits pressed before the check state changes, so checkedId is still the letter chosen before
// this press, or -1.
void TSelectScaleDegree::degreePressed(int)
{
    m_pressedDegree = m_degrees->checkedId();
}

// By now Qt has checked the clicked letter. With E (3) checked, another click on E finds 3 equal
// to m_pressedDegree and clears it; a click on G (5) stores 5 instead.
void TSelectScaleDegree::degreeReleased(int id)
{
    if (id == m_pressedDegree) {
        // a click on the checked letter unchecks it
        m_degrees->setCheckedId(-1);
        m_pressedDegree = -1;
    } else {
        m_pressedDegree = id;
    }
}

// Runs after degreeReleased, whose -1 means the letter was just cleared, so the accidental goes
// too. A new letter gets the natural unless an accidental is already checked.
void TSelectScaleDegree::degreeClicked(int)
{
    if (m_pressedDegree == -1)
        m_accidentals->setCheckedId(-1);
    else if (m_accidentals->checkedId() < 0)
        m_accidentals->button(1)->setChecked(true);
    emit scaDegChanged();
}

void TSelectScaleDegree::accidentalClicked(int)
{
    emit scaDegChanged();
}

void TSelectScaleDegree::shortcutActivated()
{
    const int position = m_shortcuts.indexOf(qobject_cast<QShortcut *>(sender()));
    // click() sends pressed, released and clicked like the mouse, so pressing a key twice also
    // clears the letter. An unknown sender gives position -1 and id 0, which has no button.
    if (QAbstractButton *b = m_degrees->button(position + 1))
        b->click();
}

void TSelectScaleDegree::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    drawAccidentalIcons();
}

void TSelectScaleDegree::drawAccidentalIcons()
{
    initialiseMusicFont();
    const qreal ratio = devicePixelRatioOf(this);
    const int glyphs[3] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        QAbstractButton *b = m_accidentals->button(i);
        const QSize size = b->size();
        // The pixmap is sized in device pixels and painted in logical ones: a 23 by 22 button at
        // ratio 2 gets 46 by 44.
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            // The painter must be finished before the pixmap goes into the icon; the inner block
            // sees to that.
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            const qreal s = 0.8 * logicalDpiScale(this);
            painter.scale(s, s);
            TCanvasQt canvas(&painter);
            // centre the glyph's box on the pixmap's centre
            int x = int(size.width() / 2 / s);
            // Works in canvas units, so the button's centre is divided by s: with s 0.8 and height
            // 22, 11 / 0.8 gives 13. The flat is set 4 units lower.
            int y = int(size.height() / 2 / s) + (i == 0 ? 4 : 0);
            const TNotationRect box = glyphRect(glyphs[i]);
            x -= (box.left + box.right) / 2;
            y -= (box.top + box.bottom) / 2;
            canvas.drawSymbol(x, y, glyphs[i], Qt::black);
        }
        b->setIcon(QIcon(pixmap));
        b->setIconSize(size);
    }
}
