#pragma once

#include <QDialogButtonBox>
#include <QHash>

class QAbstractButton;
class QPushButton;

// The row of push buttons at the bottom of a drill window: Submit, Replay,
// Play My Answer and Clear My Answer. Windows name it "drillButtons".
class TDrillButtonBox : public QDialogButtonBox
{
    Q_OBJECT
    Q_PROPERTY(DrillButtons drillButtons READ drillButtons WRITE setDrillButtons)
public:
    enum DrillButton {
        NoDrillButton = 0,
        Submit = 1,
        Replay = 2,
        PlayAnswer = 4,
        ClearAnswer = 8
    };
    Q_DECLARE_FLAGS(DrillButtons, DrillButton)
    Q_FLAG(DrillButtons)

    explicit TDrillButtonBox(QWidget *parent = nullptr);

    DrillButtons drillButtons() const { return m_buttons; }
    void setDrillButtons(DrillButtons buttons);
    QPushButton *button(DrillButton which) const;
    DrillButton drillButtonOf(QAbstractButton *button) const;

    void retranslateUi();

private:
    void createButtons();
    void addDrillButton(const QString &objectName, const QString &text, const QString &style,
                        DrillButton value);

    DrillButtons m_buttons = DrillButtons(Submit | Replay);
    QHash<QPushButton *, DrillButton> m_hash;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TDrillButtonBox::DrillButtons)
