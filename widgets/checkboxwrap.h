#pragma once

// A check box whose label wraps onto several lines; a click on the label
// toggles the box.

#include <QWidget>

class QCheckBox;
class TLabelWidget;

class TCheckBoxWrap : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit TCheckBoxWrap(QWidget *parent = nullptr);
    ~TCheckBoxWrap() override;

    bool isChecked() const;
    void setChecked(bool checked);
    QString text() const;
    void setText(const QString &text);
    QCheckBox *checkBox() const { return m_checkBox; }
    TLabelWidget *label() const { return m_label; }

signals:
    void clicked();

private slots:
    void on_label_clicked();

private:
    QCheckBox *m_checkBox;
    TLabelWidget *m_label;
};
