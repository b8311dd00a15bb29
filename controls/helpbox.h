#pragma once
// A framed help panel with a title, a block of text and a small picture
// button that collapses it to a title strip and expands it again.
#include <QVariantMap>
#include <QWidget>

#include "controls/flatbutton.h"

class QLabel;

class HelpBox : public QWidget {
    Q_OBJECT
public:
    explicit HelpBox(QWidget* parent = nullptr);

    // 1 expanded, 0 collapsed. Assigning only stores the value.
    int Style() const { return m_state; }
    void setStyle(int s) { m_state = s; }
    QString Title() const;
    void setTitle(const QString& t);
    QString Text() const;
    void setText(const QString& t);

    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    QLabel* lblTitle() const { return m_title; }
    QLabel* lblText() const { return m_text; }
    FlatButton* FlatButton1() const { return m_button; }
    QLine Line(int i) const { return m_lines[i]; }  // 1..4, twips
    int ExpandedWidth() const { return m_expandedW; }
    int ExpandedHeight() const { return m_expandedH; }
    // The button's click.
    void FlatButton1_Click();

signals:
    void StateChanged();
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void UserControl_Resize();
    void setPicture(const QString& resource);
    QLabel* m_title;
    QLabel* m_text;
    QString m_textValue;
    FlatButton* m_button;
    QLine m_lines[5];
    int m_state = 1;
    int m_expandedW = 0, m_expandedH = 0;
};
