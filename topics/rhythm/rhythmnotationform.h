#pragma once

// A rhythm drill window whose answer is notated: the instructions and help
// button on top, the boxed one-line staff below; each window adds its input
// under the staff and the drill buttons.

#include <QSize>
#include <QSizePolicy>

#include "drills/drillform.h"

class QLabel;
class QToolButton;
class QVBoxLayout;
class TDrillButtonBox;
class TNotation;

struct TRhythmNotationFormShape
{
    const char *formName;
    QSize size;
    bool sizeIsMinimum;
    QSizePolicy instructionsPolicy;
    const char *notationName;
    QSizePolicy notationPolicy;
    int notationMinHeight;
};

class TRhythmNotationDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TRhythmNotationDrillForm(const TRhythmNotationFormShape &shape, TDrill *drill, QWidget *parent);

    TNotation *notation() const { return m_notation; }
    QLabel *instructions() const { return m_instructions; }
    TDrillButtonBox *drillButtons() const { return m_buttons; }

protected:
    QVBoxLayout *column() const { return m_column; }
    TDrillButtonBox *createDrillButtons();
    // Connects the help and drill buttons and shows the texts; last in a window's constructor.
    void finishForm();
    void retranslateForm(const QString &instructions);

    QLabel *m_instructions;
    QToolButton *m_help;
    TNotation *m_notation;
    TDrillButtonBox *m_buttons = nullptr;

private:
    QVBoxLayout *m_column;
};
