#pragma once

// The dialog in which a teacher edits the drill options a course or test
// carries (terminology, metronome, solfege, sounds, chord symbols) and
// whether they override every syllabus and level setting of the course.

#include <functional>

#include "widgets/forms.h"

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QToolButton;
class TCourse;
class TDrillOptions;
class TSyllabusList;

// An editor of part of a drill options record, shown inside the dialog: the
// drill options and chord symbol widgets of the syllabus options page.
class ICourseOptionsEditor
{
public:
    virtual ~ICourseOptionsEditor() = default;
    virtual QWidget *widget() = 0;
    virtual void showOptions(const TDrillOptions &options) = 0;
    // Writes the shown values; false (with the reason) leaves options as they were.
    virtual bool getOptions(TDrillOptions &options, QString &error) = 0;
};

class TCourseSyllabusOptions : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TCourseSyllabusOptions(QWidget *parent = nullptr);
    ~TCourseSyllabusOptions() override;

    // Options without chord symbols show those drills use instead (the
    // complete syllabus's, from syllabi); they are written only when changed.
    void setCourse(const TCourse &course, const TSyllabusList *syllabi = nullptr);
    // False when the chord symbols were refused: the course keeps its chord
    // symbols, while the other options are written.
    bool getCourse(TCourse &course);
    void retranslateUi() override;
    QString helpPath() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnHelp_clicked();

private:
    int courseType = 0;
    QString courseName;
    TDrillOptions *working = nullptr;
    ICourseOptionsEditor *drillEditor = nullptr;
    ICourseOptionsEditor *chordEditor = nullptr;

public:
    QLabel *windowCaption = nullptr;
    QToolButton *btnHelp = nullptr;
    QGroupBox *groupDrillOptions = nullptr;
    QCheckBox *useSyllabus = nullptr;
    QCheckBox *useOptionsForNonFixed = nullptr;
};
