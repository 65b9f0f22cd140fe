#pragma once

// A page of named records in an order the school sets: a heading with tool
// buttons, the list, and a details box whose first row edits the name.

#include <QList>
#include <QStyle>

#include <functional>

#include "admin/adminpage.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TListWidget;

struct TOrderedListPageShape
{
    struct Button
    {
        const char *name;
        QStyle::StandardPixmap fallback;
    };
    const char *pageName;
    const char *detailsName;
    int listMinHeight;
    QList<Button> buttons;
};

class TAdminOrderedListPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminOrderedListPage(const TOrderedListPageShape &shape, int pageId, TAppSession *session, QWidget *parent);
    ~TAdminOrderedListPage() override;

    void retranslate() override;

protected slots:
    void on_list_itemSelectionChanged();
    void on_edtName_textEdited(const QString &text);
    void reselectShown();
    virtual void refreshList() = 0;

protected:
    virtual void retranslateUi() = 0;
    // Shows the record of the list's current row in the details.
    virtual void showCurrent() = 0;
    virtual bool currentExists() const = 0;
    virtual void nameEdited(const QString &text) { Q_UNUSED(text) }

    QToolButton *headerButton(const char *name) const;
    QGridLayout *detailsLayout() const { return m_details; }
    void updateSelection();
    // The current number from the list's current row; the row, or -1.
    int takeCurrentRow();
    // Shows row after the list was filled: at once, or when the list moves to it.
    void showListRow(int row);
    // Moves the current record one place; swap does the move and says whether it did.
    void moveCurrent(int direction, const std::function<bool()> &swap, const QString &upError,
                     const QString &downError);

    int m_appNum = 0;
    QList<int> m_selection;
    int m_currentNum = 0;
    bool m_updating = true;

    QLabel *windowCaption = nullptr;
    TListWidget *list = nullptr;
    QGroupBox *detailsBox = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edtName = nullptr;

private:
    QList<QToolButton *> m_buttons;
    QGridLayout *m_details = nullptr;
};
