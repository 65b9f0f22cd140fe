/*
 * Declares the selector for a level's answer devices. Level data passes through setControllers and
 * getControllers, whereas the show properties decide which rows a given editor offers. Both sides
 * address a device by the same id.
 */
#pragma once

#include <QGroupBox>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class TLevelControllers;

// The answer devices a level allows (piano 0, guitar 1, solfege ladder 2,
// external MIDI 3), the default one and whether other entry is disabled.
class TSelectControllers : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool showGuitar READ showGuitar WRITE setShowGuitar)
    Q_PROPERTY(bool showPiano READ showPiano WRITE setShowPiano)
    Q_PROPERTY(bool showSolfege READ showSolfege WRITE setShowSolfege)
    Q_PROPERTY(bool showMidiIn READ showMidiIn WRITE setShowMidiIn)
    Q_PROPERTY(bool showDisable READ showDisable WRITE setShowDisable)
public:
    explicit TSelectControllers(QWidget *parent = nullptr);

    void getControllers(TLevelControllers &block) const;
    // Loads checked states and the default but does not change which rows are shown.
    void setControllers(const TLevelControllers &block);
    // Forbidding solfege also unchecks it and moves the default on if it was there.
    void setSolfegeAllowed(bool allowed);

    bool showGuitar() const;
    bool showPiano() const;
    bool showSolfege() const;
    bool showMidiIn() const;
    bool showDisable() const;
    // The ids passed here are fixed by the order in which the constructor adds the buttons.
    void setShowGuitar(bool show) { setRowShown(1, show); }
    void setShowPiano(bool show) { setRowShown(0, show); }
    void setShowSolfege(bool show) { setRowShown(2, show); }
    void setShowMidiIn(bool show) { setRowShown(3, show); }
    void setShowDisable(bool show);

    QCheckBox *deviceBox(int id) const;
    QRadioButton *defaultButton(int id) const;
    QCheckBox *disableOtherEntryBox() const { return m_disable; }

public slots:
    // Expects the state after the click, so the box has already changed when this runs.
    void controller_clicked(int id);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void setRowShown(int id, bool show);
    void chooseDefault();
    void uncheckDefaults();
    void updateDisableBox();

    QButtonGroup *m_devices;
    // Exclusive, so at most one default is checked; none is checked when no device is allowed.
    QButtonGroup *m_defaults;
    QLabel *m_defaultLabel;
    QFrame *m_line;
    QCheckBox *m_disable;
    QString m_ownTitle;   // the title last set here; another is the owner's
};
