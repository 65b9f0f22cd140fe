#pragma once

// A drill window whose answer is one of the question's named choices, shown
// as radio buttons in order; the buttons past the question's choices hide.

#include <QList>
#include <QStringList>

#include "drills/drillform.h"
#include "widgets/buttongroup.h"

class QRadioButton;
class TDrillButtonBox;
class TSMF;

class TChoiceDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TChoiceDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TChoiceDrillForm() override;

    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    TButtonGroup *group() const { return m_group; }
    QRadioButton *answerButton(int i) const { return m_buttons.value(i); }

protected:
    // The window's buttons, in choice order, and its button row.
    void setChoiceButtons(const QList<QRadioButton *> &buttons, TDrillButtonBox *drillButtons);
    // The button row and the choices' names again, after the designer texts.
    void retranslateChoices();
    bool choiceMade() const;

    // The question of the window's drill, its choices' names and where the
    // chosen index (-1: none) is stored; all empty while the drill is not the window's own.
    struct TChoices
    {
        const TSMF *question = nullptr;
        QStringList names;
        int *chosen = nullptr;
    };
    virtual TChoices choices() const = 0;

private:
    void showChoiceNames(const QStringList &names);

    TButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
    TDrillButtonBox *m_drillButtons = nullptr;
};
