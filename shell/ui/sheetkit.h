#pragma once
// Building blocks of the task sheets and lab windows: controls placed by
// twips with their specified names, the header bar, the cover and the page.
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "shell/ui/formula.h"
#include "shell/ui/pagescroll.h"
#include "shell/ui/picturebox.h"

// Fonts: page text (reading text and exercises) and header/dialog text.
QFont PageFont();
QFont HeaderFont();

// A transparent label at (left, top) twips. Width < 0: sized to its text
// (and re-sized whenever the text changes through SetCaption). Its text is
// plain: "<u>李</u>" shows those very characters. Rich-text documents are
// labels of their own with Qt::RichText set explicitly.
QLabel* PlaceLabel(QWidget* parent, const QString& name, int index, const QString& text,
                   double leftTw, double topTw, double widthTw = -1, double heightTw = -1);
// Sets a label's text, re-sizing an auto-sized label.
void SetCaption(QLabel* label, const QString& text);
QLineEdit* PlaceTextBox(QWidget* parent, const QString& name, int index,
                        double leftTw, double topTw, double widthTw, double heightTw);
QPushButton* PlaceButton(QWidget* parent, const QString& name, int index, const QString& text,
                         double leftTw, double topTw, double widthTw, double heightTw);
FormulaView* PlaceFormula(QWidget* parent, const QString& name, int index, const QString& markup,
                          double leftTw, double topTw);
PictureBox* PlacePicture(QWidget* parent, const QString& name, int index,
                         double leftTw, double topTw, double widthTw, double heightTw);

// Geometry in twips.
void MoveTw(QWidget* w, double leftTw, double topTw);
void SetGeometryTw(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw);
double LeftTw(const QWidget* w);
double TopTw(const QWidget* w);
double WidthTw(const QWidget* w);
double HeightTw(const QWidget* w);

// BackColor / ForeColor of a control (text boxes, buttons, labels).
void SetBackColor(QWidget* w, const QColor& c);
QColor BackColor(const QWidget* w);
void SetForeColor(QWidget* w, const QColor& c);

// The header bar (Picture1) and the cover (Picture2) of a task sheet.
class HeaderBar : public QWidget {
    Q_OBJECT
public:
    explicit HeaderBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_picture;  // drawn again only when the size changes
};

class CoverPicture : public QWidget {
    Q_OBJECT
public:
    explicit CoverPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_picture;
};

// The shape every task sheet shares. A sheet derives from it, places its own
// header controls on Picture1 and its page on Frame1, and gives the scroll
// formula in onScroll (the base only calls it).
class TaskSheet : public QWidget {
    Q_OBJECT
public:
    TaskSheet(const QString& formName, const QString& caption, QWidget* parent = nullptr);

    HeaderBar* Picture1;
    CoverPicture* Picture2;
    PageFrame* Frame1;
    PageScrollBar* VScroll1;

    // Frame1's top in twips (it can be negative).
    void setFrameTopTw(double topTw);
    double frameTopTw() const;

protected:
    // VScroll1_Change.
    virtual void onScroll(int value) { Q_UNUSED(value); }
};

// The header text of a sheet's labels ("姓名", "班级", "实验成绩"): 14.25 pt bold.
QFont HeaderLabelFont();
// A header label that shows the user's name or class: blue, empty until
// ShowLogin fills it.
QLabel* PlaceLoginLabel(QWidget* header, const QString& name, double leftTw, double topTw,
                        double widthTw, double heightTw = -1);
// Copies LoginName and LoginClass into a sheet's header labels.
void ShowLogin(QLabel* nameLabel, QLabel* classLabel);

// Header colour of the sheets' graphical buttons.
inline QColor HeaderButtonColor() { return QColor(107, 171, 209); }
