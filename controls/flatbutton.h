#pragma once
// A flat button showing only a picture: a thin raised border (and the hover
// picture) while the mouse is over it, sunken while a button is held on it.
// The host turns the hover look off again by setting Style to 0.
#include <QLine>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

class QLabel;

// Case-insensitive look-up in a saved property bag.
QVariant BagValue(const QVariantMap& bag, const QString& key, const QVariant& fallback = QVariant());

class FlatButton : public QWidget {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);

    int Style() const { return m_style; }
    void setStyle(int style);
    QPixmap NormalPicture() const { return m_normal; }
    void setNormalPicture(const QPixmap& p);
    QPixmap HoverPicture() const { return m_hover; }
    void setHoverPicture(const QPixmap& p);
    void ShowMsg(const QString& msg);

    // The host's saved design: pictures under "NormalPicture" / "HoverPicture".
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    // Parts, for the host and for tests.
    QLabel* imgButton() const { return m_img; }
    struct Line {
        QLine twips;  // end points in twips inside the control
        QColor colour;
        bool visible = false;
    };
    const Line& LineButton(int i) const { return m_lines[i]; }
    int redraws() const { return m_redraws; }

signals:
    void Click();
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Redraw();
    void PressToggle();
    QLabel* m_img;
    QPixmap m_normal, m_hover;
    Line m_lines[4];
    int m_style = 0;
    bool m_inRedraw = false;
    bool m_pressed = false;
    int m_redraws = 0;
};
