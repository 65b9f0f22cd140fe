#pragma once

// The network settings form: where the main database lives and how to reach
// it (the school's cloud service, with an optional proxy server).

#include <functional>

#include "admin/adminpage.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TProgramSettings;
class TSettingsNetworkProxy;

class TfrmAdminNetwork : public TAdminForm
{
    Q_OBJECT
public:
    TfrmAdminNetwork(int formId, TAppSession *session, QWidget *parent = nullptr);
    ~TfrmAdminNetwork() override;

    void retranslateUi() override;
    // Validates, asks and hands changed settings to the main window; false keeps the form open.
    bool applySettings();

    // The main window's change of database settings: reconnects, rereads
    // the settings and logs in again; false when it fell back.
    using TSettingsChange = std::function<bool(const TProgramSettings &candidate, QWidget *form)>;
    static void setSettingsChange(TSettingsChange change);

public slots:
    void on_btnHelp_clicked();
    void on_cbDefaultDatabaseName_stateChanged(int state);
    void on_cbDefaultLoginName_stateChanged(int state);
    void on_cbDefaultPort_stateChanged(int state);
    void on_btnDatabaseNameReset_clicked();
    void on_btnLoginNameReset_clicked();
    void on_btnPortReset_clicked();
    void on_cloudUseProxy_clicked();
    void databaseType_clicked(int id);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QButtonGroup *m_group = nullptr;
    QLabel *windowCaption, *lblLocalDesc, *lblCloudDesc, *lblRemoteDesc, *localText, *databaseServerLabel,
        *databaseNameLabel, *databasePortLabel, *databaseLoginNameLabel, *databasePasswordLabel, *label;
    QToolButton *btnHelp;
    QStackedWidget *stackedSettings;
    QWidget *pageLocalSettings, *pageRemoteSettings, *tabRemote, *tabCloud, *typeWidget;
    QTabWidget *tabWidgetRemoteCloud, *tabLocal;
    QRadioButton *useLocalDatabase, *useCloudDatabase, *useRemoteDatabase;
    QCheckBox *cloudUserCanChangeSettings, *cbDefaultDatabaseName, *cbDefaultPort, *cbDefaultLoginName, *cloudUseProxy;
    QLineEdit *databaseServer, *databaseName, *databasePort, *databaseLoginName, *databasePassword, *cloudSchoolCode;
    QPushButton *btnDatabaseNameReset, *btnPortReset, *btnLoginNameReset;
    TSettingsNetworkProxy *cloudProxy;
};

void registerAdminNetworkForm();
