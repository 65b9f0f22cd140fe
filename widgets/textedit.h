/*
 * Declares a text edit with its own size hints and a main window that puts editing commands around
 * a QTextEdit. Callers load and read content and formats through the plain methods, while the
 * slots cover single format commands and changes of format, cursor and clipboard. Actions, tool
 * bars and combos are members, so the slots and the widgets that show their state share one
 * object.
 */
#pragma once

#include <QTextEdit>

// A text edit that asks its layout for almost no room.
class TTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TTextEdit(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

#include <QMainWindow>
#include <QTextCharFormat>

// Forward declarations are enough, since these classes are used here by pointer only.
class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;

// A small word processor to embed in forms: rich text (html mode) or plain
// text in one format, with edit, format and font tool bars.
class TTextEditor : public QMainWindow
{
    Q_OBJECT
public:
    explicit TTextEditor(QWidget *parent = nullptr);

    void setHtml(const QString &text);
    void setPlainText(const QString &text);
    void setFormatState(const QTextCharFormat &format);
    void setAlignment(Qt::Alignment alignment);
    void setEditorEnabled(bool on);
    void selectAllAndFocus();
    bool isHtmlMode() const;
    QString html() const;
    QString plainText() const;
    QTextCharFormat currentCharFormat() const;
    Qt::Alignment alignment() const;
    void setHtmlMode(bool on);

    // Hands out the inner edit itself, not a copy, so changes made through the pointer appear in
    // this editor.
    QTextEdit *textEdit() const { return m_edit; }
    QAction *action(const QString &objectName) const;
    // Both combo pointers are public and start null, so they can be used only once they have been
    // assigned.
    QComboBox *comboSize = nullptr;
    QFontComboBox *comboFont = nullptr;

public slots:
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &f);
    void textSize(const QString &p);
    void textColor();
    void textAlignment(QAction *a);
    void textHtml();
    void textSuper();
    void textSub();
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    QAction *makeAction(const QString &name, const QString &icon, QObject *receiver = nullptr);
    void mergeFormat(const QTextCharFormat &format);
    void fontChanged(const QFont &font);
    void colorChanged(const QColor &colour);
    void alignmentChanged(Qt::Alignment alignment);
    void retranslateUi();

    QTextEdit *m_edit;
    QAction *m_undo, *m_redo, *m_cut, *m_copy, *m_paste;
    QAction *m_bold, *m_italic, *m_underline, *m_sub, *m_super;
    QAction *m_left, *m_center, *m_right, *m_justify, *m_color, *m_html;
    QActionGroup *m_alignGroup;
    QToolBar *m_editBar, *m_formatBar, *m_fontBar;
};
