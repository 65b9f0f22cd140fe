#pragma once

#include <QLabel>

// Clickable label carrying an int value, with a picture chosen by name.
class TLabelWidget : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int intValue READ intValue WRITE setIntValue)
    Q_PROPERTY(bool selected READ selected WRITE setSelected)
    Q_PROPERTY(bool resizeImageToFit READ resizeImageToFit WRITE setResizeImageToFit)
public:
    explicit TLabelWidget(QWidget *parent = nullptr);

    int intValue() const { return m_intValue; }
    void setIntValue(int value) { m_intValue = value; }
    bool selected() const { return m_selected; }
    bool resizeImageToFit() const { return m_resizeImageToFit; }
    void setResizeImageToFit(bool value);
    void setImage(const QString &name);
    void setPixmap(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    void loadImage(qreal ratio, bool force);
    int scaledWidth() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The label takes the focus (Tab, or the arrows from a label beside it)
    // and is chosen with Enter or Space as with a click; focused, it looks hovered.
    void setChoosableByKeyboard(bool on);

public slots:
    virtual void setSelected(bool value);

signals:
    void clicked();
    void clickedValue(int value);

protected:
    bool event(QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void enterEvent(QEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void fitImage();
    void setHovered(bool value);
    int m_hovered = 0;
    int m_intValue = 0;
    QPixmap m_picture;
    bool m_resizeImageToFit = false;
    bool m_selected = false;
    bool m_shown = false;
    QString m_imageName;
};

// Round indicator lamp.
class TLedWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor colorOff READ colorOff WRITE setColorOff)
    Q_PROPERTY(QColor colorOn READ colorOn WRITE setColorOn)
    Q_PROPERTY(bool value READ value WRITE setValue)
public:
    explicit TLedWidget(QWidget *parent = nullptr);
    QColor colorOff() const { return m_colorOff; }
    QColor colorOn() const { return m_colorOn; }
    bool value() const { return m_value; }

public slots:
    void setColorOff(QColor value);
    void setColorOn(QColor value);
    void setValue(bool value);
    void toggleValue();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_value = false;
    QColor m_colorOn = Qt::green;
    QColor m_colorOff = Qt::red;
};

// Microphone picture of the singing drills. It shows when the microphone
// records: the picture stands on a lit ring while the sound layer listens.
class TMicrophoneImage : public QWidget
{
    Q_OBJECT
public:
    explicit TMicrophoneImage(QWidget *parent = nullptr);
    TLabelWidget *label() const { return m_label; }
    bool isListening() const { return m_listening; }

public slots:
    void setListening(bool listening);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TLabelWidget *m_label;
    bool m_listening = false;
};
