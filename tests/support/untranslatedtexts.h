#pragma once

// Finds the texts that bypassed translation. Under the mock language
// "en_IV" every translated text comes back with the case of its ASCII
// letters swapped ("Next level" shows as "nEXT LEVEL"). A visible line kept
// its case when it has more lower-case than upper-case ASCII letters or a
// capitalised word ("Level"), which the swap never makes; it is reported
// unless it is known to be a translation (an upper-case source such as "N/A"
// comes back as "n/a": put the mock translations of the texts the program
// asked for in translated) or what is left once the data is taken out of it
// still reads as inverted.
//
//     TTextWalk walk;
//     walk.data << userName;                        // data, shown as stored, also inside a line
//     walk.dataPatterns << QRegularExpression("\\b[A-G][#b]?\\d?\\b"); // note names
//     const QStringList bypassed = walk.untranslated(); // every visible top-level window
//
// It reads what a person reads: window titles; the texts, titles, tool tips,
// status tips, placeholders and "what's this" texts of visible widgets (also
// the "text" and "title" properties of the program's own widgets); the
// items of combo boxes, lists, trees (every level) and tables with their
// headers; the tab texts; the actions of menus, tool buttons and menu bars
// with their submenus; the prefix, suffix and special text of spin boxes.
// Each entry reads "<window class> <widget class>[#<object name>] <what>: <line>".

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <functional>

class TTextWalk
{
public:
    // Texts shown as they are stored (user and class names, the program's
    // name): a line that is one of them is data, and inside a longer line
    // they are not counted.
    QStringList data;
    // Patterns of data inside a line (note names, dates the locale writes).
    QList<QRegularExpression> dataPatterns;
    // Lines known to be translations.
    QSet<QString> translated;
    // Rows of an item view read at most, per view (a tree's at every level together).
    int maxRows = 200;
    // Lines with a letter read by the walks so far.
    int linesRead = 0;
    // In a real language: whether a line (without its data lines) is an
    // English source shown untranslated; when set it replaces the case test.
    std::function<bool(const QString &line)> keptSource;

    // True when the text has more lower-case than upper-case ASCII letters,
    // or a capitalised word.
    static bool keptItsCase(const QString &text)
    {
        int lower = 0, upper = 0;
        for (const QChar c : text) {
            const ushort u = c.unicode();
            lower += u >= 'a' && u <= 'z';
            upper += u >= 'A' && u <= 'Z';
        }
        static const QRegularExpression capitalised(QStringLiteral("(^|[^A-Za-z])[A-Z][a-z]+($|[^A-Za-z])"));
        return lower > upper || capitalised.match(text).hasMatch();
    }

    // Every visible top-level window, popups included.
    QStringList untranslated()
    {
        QStringList found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                walkWindow(w, found);
        found.removeDuplicates();
        found.sort();
        return found;
    }

    // One window and the visible widgets inside it.
    QStringList untranslated(QWidget *window)
    {
        QStringList found;
        walkWindow(window, found);
        found.removeDuplicates();
        found.sort();
        return found;
    }

    // The lines of a text a person reads outside any widget's texts (a
    // report's page as its preview paints it), each entry under place.
    QStringList untranslatedLines(const QString &place, const QString &text)
    {
        QStringList found;
        check(found, place, "line", text);
        found.removeDuplicates();
        return found;
    }

    // The line without its data.
    QString words(QString line) const
    {
        for (const QString &d : data)
            if (!d.isEmpty())
                line.replace(d, QStringLiteral(" "));
        for (const QRegularExpression &p : dataPatterns)
            line.replace(p, QStringLiteral(" "));
        return line;
    }

private:
    void check(QStringList &found, const QString &place, const char *what, QString text)
    {
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        // the lines of a text are read one by one: a data line between translated ones is no bypass
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QString l = line.trimmed();
            if (!std::any_of(l.cbegin(), l.cend(), [](QChar c) { return c.isLetter(); }))
                continue;
            ++linesRead;
            if (data.contains(l))
                continue;
            const bool kept = keptSource ? keptSource(l) : keptItsCase(words(l));
            if (!translated.contains(l) && kept)
                found << QStringLiteral("%1 %2: %3").arg(place, QLatin1String(what), l);
        }
    }

    static QString placeOf(QWidget *window, QObject *o)
    {
        QString name = QString::fromLatin1(o->metaObject()->className());
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            name += QLatin1Char('#') + o->objectName();
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(window->metaObject()->className()), name);
    }

    void walkActions(QWidget *window, QObject *owner, const QList<QAction *> &actions, QStringList &found,
                     QSet<QMenu *> &menus)
    {
        for (QAction *a : actions) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QString place = placeOf(window, owner) + QStringLiteral(" action");
            check(found, place, "text", a->text());
            if (a->toolTip() != QString(a->text()).remove(QLatin1Char('&')))
                check(found, place, "tool tip", a->toolTip());
            check(found, place, "status tip", a->statusTip());
            if (QMenu *menu = a->menu())
                walkMenu(window, menu, found, menus, false); // its title is the action's text
        }
    }

    void walkMenu(QWidget *window, QMenu *menu, QStringList &found, QSet<QMenu *> &menus, bool title = true)
    {
        if (menus.contains(menu))
            return;
        menus.insert(menu);
        if (title)
            check(found, placeOf(window, menu), "title", menu->title());
        walkActions(window, menu, menu->actions(), found, menus);
    }

    void walkRows(const QString &place, QAbstractItemModel *model, const QModelIndex &parent, QStringList &found,
                  int &budget)
    {
        const int rows = model->rowCount(parent);
        const int columns = model->columnCount(parent);
        for (int r = 0; r < rows && budget > 0; ++r, --budget) {
            for (int c = 0; c < columns; ++c) {
                const QModelIndex index = model->index(r, c, parent);
                check(found, place, "item", index.data(Qt::DisplayRole).toString());
                check(found, place, "item tool tip", index.data(Qt::ToolTipRole).toString());
            }
            const QModelIndex first = model->index(r, 0, parent);
            if (model->hasChildren(first))
                walkRows(place, model, first, found, budget);
        }
    }

    void walkModel(QWidget *window, QAbstractItemView *view, QStringList &found)
    {
        QAbstractItemModel *model = view->model();
        if (!model)
            return;
        const QString place = placeOf(window, view);
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
            check(found, place, "header", model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        int budget = maxRows;
        walkRows(place, model, view->rootIndex(), found, budget);
    }

    void walkWidget(QWidget *window, QWidget *w, QStringList &found, QSet<QMenu *> &menus)
    {
        const QString place = placeOf(window, w);
        if (auto *label = qobject_cast<QLabel *>(w))
            check(found, place, "text", label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(found, place, "text", button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            check(found, place, "title", box->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            check(found, place, "placeholder", edit->placeholderText());
        else if (!qobject_cast<QAbstractItemView *>(w)) {
            // the program's own widgets that keep a text of their own
            for (const char *property : {"text", "title"}) {
                if (w->metaObject()->indexOfProperty(property) >= 0)
                    check(found, place, property, w->property(property).toString());
            }
        }
        check(found, place, "tool tip", w->toolTip());
        check(found, place, "status tip", w->statusTip());
        check(found, place, "what's this", w->whatsThis());
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < qMin(combo->count(), maxRows); ++i)
                check(found, place, "item", combo->itemText(i));
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check(found, place, "tab", tabs->tabText(i));
                check(found, place, "tab tool tip", tabs->tabToolTip(i));
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            // a header is read with its view
            if (!qobject_cast<QHeaderView *>(w))
                walkModel(window, view, found);
        } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            check(found, place, "prefix", spin->prefix());
            check(found, place, "suffix", spin->suffix());
            check(found, place, "special text", spin->specialValueText());
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            walkActions(window, bar, bar->actions(), found, menus);
        }
        if (auto *tool = qobject_cast<QToolButton *>(w))
            if (tool->menu())
                walkMenu(window, tool->menu(), found, menus);
        if (auto *button = qobject_cast<QPushButton *>(w))
            if (button->menu())
                walkMenu(window, button->menu(), found, menus);
        // actions of context menus and tool bars
        if (!qobject_cast<QMenu *>(w) && !qobject_cast<QMenuBar *>(w))
            walkActions(window, w, w->actions(), found, menus);
    }

    void walkWindow(QWidget *window, QStringList &found)
    {
        QSet<QMenu *> menus;
        const QString title = window->windowTitle();
        check(found, placeOf(window, window), "window title", title);
        if (auto *menu = qobject_cast<QMenu *>(window)) {
            walkMenu(window, menu, found, menus);
            return;
        }
        walkWidget(window, window, found, menus);
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // a widget counts when a person can see it: it and its ancestors inside the window are shown
            if (!w->isVisibleTo(window) || !window->isVisible())
                continue;
            walkWidget(window, w, found, menus);
        }
    }
};
