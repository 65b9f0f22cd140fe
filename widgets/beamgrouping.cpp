/*
 * Shows how a bar is beamed as a row of letters split by spaces, and turns that row back into
 * group lengths. setTimeSignature picks the groups and writes the text, eventFilter lets the user
 * move the group borders, and groupingText parses what is then shown. The text itself is the only
 * state, so nothing else has to be kept in step with it.
 */
#include "widgets/beamgrouping.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include "theory/timesig.h"

QList<int> leadingGroupLengths(const QString &text)
{
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString item = part.trimmed();
        bool ok = false;
        const int value = item.toInt(&ok);
        // toInt accepts a leading plus, so that is refused separately: "3,+2,2" gives just 3.
        // Empty text splits into one empty item and gives no groups.
        if (!ok || value < 1 || item.startsWith(QLatin1Char('+')))
            break;
        out.append(value);
    }
    return out;
}

TBeamGroupingWidget::TBeamGroupingWidget(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("BeamGrouping"));
    resize(256, 71);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pageLineEdit"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_editor = new QPlainTextEdit(page);
    m_editor->setObjectName(QStringLiteral("lineEditor"));
    // Typing cannot change the letters; edits are made by eventFilter through a text cursor, which
    // read-only mode does not stop.
    m_editor->setReadOnly(true);
    m_editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_editor->setMaximumBlockCount(1);
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setUndoRedoEnabled(false);
    m_editor->setTabChangesFocus(true);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_editor->setMaximumHeight(30);
    pageLayout->addWidget(m_editor);
    m_stack->addWidget(page);
    layout->addWidget(m_stack);
    // A line edit that is never shown supplies the height, so the editor looks like a one-line
    // field in the current style.
    QLineEdit probe;
    probe.setText(QStringLiteral("Q"));
    m_editor->setMaximumHeight(probe.sizeHint().height() + 2);
    m_editor->setMinimumHeight(probe.sizeHint().height() + 2);
    m_editor->installEventFilter(this);
}

void TBeamGroupingWidget::setTimeSignature(int timeSig, const QString &grouping)
{
    const TTimeSigItem &item = TTimeSigData::instance().timeSigItem(timeSig);
    // Letters count sixteenths for beat types from 16 up, otherwise eighths: 3/4 gives 3 * 8 / 4 =
    // 6 letters, 7/8 gives 7. A beat type of 0 gives 0 and avoids the division.
    const int unit = item.beatType >= 16 ? 16 : 8;
    const int barUnits = item.beatType > 0 ? item.beatCount * unit / item.beatType : 0;
    const QChar letter = unit == 16 ? QCoreApplication::translate("TBeamGroupingWidget", "S").at(0)
                                    : QCoreApplication::translate("TBeamGroupingWidget", "Q").at(0);
    QList<int> groups = leadingGroupLengths(grouping.isEmpty() ? item.defaultBeaming() : grouping);
    // A stored grouping that gives no group shows the default beaming; a bar
    // of no default groups is one group of the whole bar.
    if (groups.isEmpty())
        groups = leadingGroupLengths(item.defaultBeaming());
    if (groups.isEmpty() && barUnits > 0)
        groups = {barUnits};
    m_editor->setPlainText(joinGroupingText(groups, letter, barUnits));
    m_stack->setCurrentIndex(0);
    update();
}

QString TBeamGroupingWidget::groupingText() const
{
    QList<int> lengths;
    if (!parseGroupingPattern(lengths, m_editor->toPlainText()))
        return QString();
    return intListToText(lengths);
}

bool TBeamGroupingWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    QTextCursor cursor = m_editor->textCursor();
    const QString text = m_editor->toPlainText();
    const int pos = cursor.positionInBlock();
    // Past this test there is a character on both sides of the cursor, so both lookups are in
    // range and no space can be put at either end.
    if (cursor.hasSelection() || pos <= 0 || pos >= text.length())
        return QFrame::eventFilter(watched, event);
    const QChar at = text.at(pos);
    const QChar before = text.at(pos - 1);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Space:
        // A space goes only between two letters, so no group becomes empty: "QQQQ" with the cursor
        // at 2 becomes "QQ QQ". Returning true keeps the key from the editor.
        if (at != QLatin1Char(' ') && before != QLatin1Char(' ')) {
            cursor.insertText(QStringLiteral(" "));
            return true;
        }
        break;
    case Qt::Key_Delete:
        if (at == QLatin1Char(' ')) {
            cursor.deleteChar();
            return true;
        }
        break;
    case Qt::Key_Backspace:
        if (before == QLatin1Char(' ')) {
            cursor.deletePreviousChar();
            return true;
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
