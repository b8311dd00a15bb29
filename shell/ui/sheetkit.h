#pragma once
// Building blocks of the task sheets and lab windows: controls placed by
// twips with their specified names, the header bar, the cover and the page.
#include <QColor>
#include <QRectF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <optional>

#include "shell/ui/formula.h"
#include "shell/ui/pagescroll.h"
#include "shell/ui/picturebox.h"

// Fonts: page text (reading text and exercises, 12 pt unless a page says
// otherwise) and header/dialog text.
QFont PageFont(double pt = 12);
QFont HeaderFont();
// The page font in bold: headings, generated numbers and the labs' own text.
QFont BoldPageFont(double pt = 12);

// Paints a window's or a container's own background in c; the boxes and
// buttons inside keep theirs.
void FillBackground(QWidget* w, const QColor& c);

// What a lab window, calculator or reading window starts with beyond its name
// and caption.
struct WindowLook {
    std::optional<QFont> font = PageFont();  // the window's font; unset: the application's
    bool pageColour = true;                  // the page colour behind it (else the style's)
};
// The start every experiment window shares: its specified name, its caption,
// the program's icon, its font and its background.
void SetUpWindow(QWidget* w, const QString& name, const QString& caption, const WindowLook& look = {});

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

    // The score label (with its caption) stands where it is designed unless
    // that runs past the part of the bar its window shows, as on a narrow
    // screen: then both come left as far as needed, the caption no further
    // than the control before it.
    void keepScoreWhole();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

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
    void resizeEvent(QResizeEvent* e) override;

    // On a small screen (SmallScreen()) a reading document of the page (a
    // ReadingDoc, or a rich-text label that wraps) that runs past the page's
    // visible right edge is laid out again to end left of it, and what
    // stands below it moves down where the longer document would reach it.
    // Then the page grows to hold its lowest control with the page's foot
    // below it, where its own height rule gives less, and the scroll range
    // ends where the page ends: at the last value the page's foot stands at
    // the window's bottom (or at `bottomTw`, above something that stands
    // over the page's lower part). `topAt0Tw` is the page's top at the value
    // 0; each unit of value lifts it by `unitTw` twips. On the screens the
    // sheets are laid out for nothing changes.
    void fitPageToScreen(double topAt0Tw, double unitTw = 1, double bottomTw = -1);
    // Only the documents and the page's height, for a sheet whose range is
    // a share of its page.
    void growPageForScreen();
    // The right edge of what the window shows of the page (left of its
    // scroll bar, inside the window), in the page's twips.
    double pageRightTw() const;
    // On a small screen, where text that runs on from line to line takes
    // more lines than on the screens the sheet is laid out for: what stands
    // on the page from `topTw` down moves down to start at `clearTw`, if that
    // is lower. Nothing changes elsewhere.
    void clearPageFrom(double topTw, double clearTw);

private:
    void keepReadingInView();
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
// Background of the score label in a sheet's header.
inline QColor HeaderScoreColor() { return QColor(192, 192, 192); }

// One control of a task sheet's header bar: its kind fixes its look, the
// rest is its name and its design place in twips inside the bar.
struct HeaderItem {
    enum Kind {
        Caption,    // fixed bold black text: "班级", "姓名", "实验成绩"
        UserName,   // LblName: the user's name, blue, filled by ShowLogin
        UserClass,  // LblClass: the user's class, blue
        Button,     // generate, submit, lab: in the header button colour
        Score,      // the score: bold, centred, on the score grey
    };
    Kind kind;
    QString name;
    int index = -1;
    QString text;
    double left = 0, top = 0;
    double width = -1, height = -1;  // width < 0: sized to the text
};

// The bar's font and what a sheet's own description fixes beyond it.
struct HeaderLook {
    QFont font = HeaderFont();       // buttons and user labels; captions and score take it bold
    std::optional<QFont> scoreFont;  // the score in a font of its own
    bool framedScore = false;        // the score label with a single border
};

// Stands for a header control that a sheet does not keep in a member.
struct NotKept {};

// A header's controls in the order of its rows.
struct SheetHeader {
    QList<QWidget*> controls;

    // Hands the controls, in row order, to a sheet's members (NotKept{} for
    // one it does not keep).
    // A list of members that does not match the rows (in number or in kind)
    // stops the program in every build: it would leave members unset.
    template <class... M>
    void take(M&&... members) const
    {
        if (qsizetype(sizeof...(M)) != controls.size())
            qFatal("a sheet header of %d rows handed to %d members", int(controls.size()), int(sizeof...(M)));
        qsizetype i = 0;
        (takeOne(controls[i++], members), ...);
    }

private:
    template <class T>
    static void takeOne(QWidget* w, T*& member)
    {
        member = qobject_cast<T*>(w);
        if (!member)
            qFatal("sheet header row %s is no %s", qPrintable(w->objectName()), T::staticMetaObject.className());
    }
    static void takeOne(QWidget*, NotKept) {}
};

// Makes the rows' controls on the header bar (giving the bar look.font).
// Every sheet's header is built here, so all of them look alike except where
// a row or the look says otherwise.
SheetHeader BuildHeader(QWidget* bar, const QList<HeaderItem>& items, const HeaderLook& look = {});

// A control's specified name and index.
struct ControlRef {
    QString name;
    int index = -1;
};

// The names a sheet of experiments 1 to 6 gives the controls of its header.
struct ShortBarNames {
    ControlRef generate{QStringLiteral("Command1")}, submit{QStringLiteral("Command2")}, lab{QStringLiteral("Command3")};
    QString labText = QStringLiteral("实验区");
    ControlRef scoreCaption{QStringLiteral("Label4"), 41}, score{QStringLiteral("Label5"), 6};
};
// The 975-twip bar of experiments 1 to 6, all at the same places: "班级" (Label5(7)),
// LblClass, "姓名" (Label5(4)), LblName, generate, submit, lab, "实验成绩", the score.
QList<HeaderItem> ShortBarRows(const ShortBarNames& names = {});
// The bar of the reading sheets of experiments 7 and 8: "姓名" (Label5(4)), "班级"
// (Label5(7)), LblName, LblClass, generate and lab; no submit and no score.
QList<HeaderItem> ReadingBarRows(const ControlRef& generate, const ControlRef& lab);
// The 1095-twip bar of experiments 9 and 10: "班级" (Label1(0)), LblClass, "姓名"
// (Label1(1)), LblName, cmdCreate, cmdTijiao, cmdShiyanqu, "实验成绩" (Label1(2)),
// lblScore; the two user labels stand where each sheet puts them (twips).
QList<HeaderItem> TallBarRows(const QRectF& classPlace, const QRectF& namePlace);
