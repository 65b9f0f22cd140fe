#pragma once

#include <QGroupBox>

class IMessageRoutines;
class QComboBox;
class QLineEdit;
class TProxySettings;

// Host, port, type and optional credentials of the network proxy. The host
// decides whether a proxy is used and hands the values in and out.
class TSettingsNetworkProxy : public QGroupBox
{
    Q_OBJECT
public:
    explicit TSettingsNetworkProxy(QWidget *parent = nullptr);

    void setSettings(const TProxySettings &settings);
    void getSettings(TProxySettings &settings) const;
    bool validate(const IMessageRoutines &messages);

    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLineEdit *proxyHost;
    QLineEdit *proxyPort;
    QComboBox *proxyType;
    QGroupBox *proxyUseAuthenication;
    QLineEdit *proxyUsername;
    QLineEdit *proxyPassword;
    QLineEdit *proxyPassword2;
    class QLabel *label_3, *label_4, *label_5, *label_6, *label_7, *label;
};
