/*
 * Declares a page that edits one class's switches through the hooks of TAdminPage: retranslate for
 * the texts, canLeave for storing.
 */
#pragma once

// The metronome and on-screen controller switches of one class.

#include "admin/adminpage.h"
#include "courses/schoolclass.h"

class QCheckBox;
class QGroupBox;
class QLabel;

class TClassMetroPage : public TAdminPage
{
    Q_OBJECT
public:
    TClassMetroPage(int pageId, TAppSession *session, QWidget *parent, int classNum);
    ~TClassMetroPage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

private:
    TClass *findClass() const;
    void fill();

    // Shown by fill when the class is not found. Held by value, which is why schoolclass.h is
    // included and not just declared.
    TClass blankClass;
    int classNum = 0;
    // True until fill has set the boxes; canLeave stores nothing before that.
    bool loading = true;

    QGroupBox *metronomeGroup = nullptr;
    QCheckBox *use_metro_rhy = nullptr;
    QCheckBox *user_chg_metro = nullptr;
    QGroupBox *controllerGroup = nullptr;
    QLabel *label = nullptr;
    QCheckBox *use_keyboard = nullptr;
    QCheckBox *use_guitar = nullptr;
    QCheckBox *use_midi_keyboard = nullptr;
    QCheckBox *use_solfege = nullptr;
};

class TAdminForm;
// Form 13, page 0: the page in a fixed-size generic form.
TAdminForm *showClassMetroPage(TAppSession *session, QWidget *window, int classNum);
