/*
 * Declares a group box of numbered radio options in which options 1 and 2 can each be looked up as
 * a combo box or as a table widget, held in two parallel lists. The choosers are handed out as
 * pointers, so callers fill and read them directly, while the titles and the second option's
 * visibility are exposed as Qt properties.
 */
#pragma once

// A choice between "all" and one or two single items, each single option
// with its own combo box or list: the option's radio enables its chooser.

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;
class TComboBox;
class TTableWidget;

class TSelectAllSingle : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString titleGroup READ titleGroup WRITE setTitleGroup)
    Q_PROPERTY(QString titleRadio0 READ titleRadio0 WRITE setTitleRadio0)
    Q_PROPERTY(QString titleRadio1 READ titleRadio1 WRITE setTitleRadio1)
    Q_PROPERTY(QString titleRadio2 READ titleRadio2 WRITE setTitleRadio2)
    Q_PROPERTY(bool radio2Visible READ radio2Visible WRITE setRadio2Visible)
    Q_PROPERTY(bool useListBoxes READ useListBoxes WRITE setUseListBoxes)
public:
    explicit TSelectAllSingle(QWidget *parent = nullptr);
    ~TSelectAllSingle() override;

    // Reads the QGroupBox title itself, so no second copy has to be kept in step when setTitle is
    // called directly.
    QString titleGroup() const { return title(); }
    void setTitleGroup(const QString &text) { setTitle(text); }
    QString titleRadio0() const;
    void setTitleRadio0(const QString &text);
    QString titleRadio1() const;
    void setTitleRadio1(const QString &text);
    QString titleRadio2() const;
    void setTitleRadio2(const QString &text);
    bool radio2Visible() const;
    void setRadio2Visible(bool visible);
    bool useListBoxes() const { return m_useListBoxes; }
    void setUseListBoxes(bool on);

    int checkedRadio() const;
    void setCheckedRadio(int id);
    int currentValue() const;

    // The option number is the list index, and QList::at requires a valid index, so both lists
    // must hold at least three entries before these four accessors are used.
    TComboBox *comboBox1() const { return m_combos.at(1); }
    TComboBox *comboBox2() const { return m_combos.at(2); }
    TTableWidget *listWidget1() const { return m_lists.at(1); }
    TTableWidget *listWidget2() const { return m_lists.at(2); }
    QRadioButton *radioButton(int id) const;

signals:
    void radioClicked(int value);

public slots:
    void radioButton_clicked();

private:
    QList<TComboBox *> m_combos;
    QList<TTableWidget *> m_lists;
    QButtonGroup *m_group;
    bool m_useListBoxes = false;
    QGridLayout *m_layout;
    QWidget *m_verticalSpacer1;
    QWidget *m_verticalSpacer2;
    QWidget *m_spacerCombo1;
    QWidget *m_spacerList1;
};
