#pragma once

#include <QGroupBox>

class QCheckBox;
class TLevelClefs;

// The clefs a melody or pitch question may be written in: treble, alto,
// tenor, bass and a fifth box (percussion or the voice's best clef).
class TSelectClefs : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool trebleClef READ trebleClef WRITE setTrebleClef)
    Q_PROPERTY(bool altoClef READ altoClef WRITE setAltoClef)
    Q_PROPERTY(bool tenorClef READ tenorClef WRITE setTenorClef)
    Q_PROPERTY(bool bassClef READ bassClef WRITE setBassClef)
    Q_PROPERTY(bool percussionClef READ percussionClef WRITE setPercussionClef)
    Q_PROPERTY(QString percussionLabel READ percussionLabel WRITE setPercussionLabel)
    Q_PROPERTY(bool verticalLayout READ verticalLayout WRITE setVerticalLayout)
public:
    explicit TSelectClefs(QWidget *parent = nullptr);

    bool trebleClef() const { return shown(0); }
    bool altoClef() const { return shown(2); }
    bool tenorClef() const { return shown(3); }
    bool bassClef() const { return shown(1); }
    bool percussionClef() const { return shown(5); }
    void setTrebleClef(bool on) { setShown(0, on); }
    void setAltoClef(bool on) { setShown(2, on); }
    void setTenorClef(bool on) { setShown(3, on); }
    void setBassClef(bool on) { setShown(1, on); }
    void setPercussionClef(bool on) { setShown(5, on); }
    QString percussionLabel() const;
    void setPercussionLabel(const QString &text);
    bool verticalLayout() const { return m_vertical; }
    void setVerticalLayout(bool vertical);

    void getClefs(TLevelClefs &clefs) const;
    void setClefs(const TLevelClefs &clefs);
    // The box of a clef code (0 treble, 1 bass, 2 alto, 3 tenor, 5 fifth box).
    QCheckBox *clefBox(int clef) const;
    void retranslateUi();

private:
    bool shown(int clef) const;
    void setShown(int clef, bool on);
    void arrange();

    QCheckBox *m_boxes[6] = {};
    bool m_vertical = true;
};
