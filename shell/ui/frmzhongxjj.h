#pragma once
// The introduction window: three pages about the Varnholt centre on a page
// frame that VScroll1 moves.
#include <QWidget>

#include "shell/ui/pagescroll.h"

class QTextDocument;

// One page of the introduction: read-only rich text on a sheet of paper. It
// takes no clicks itself, so a click on it reaches the page frame and arms
// the wheel like a click on the background.
class IntroPage : public QWidget {
    Q_OBJECT
public:
    IntroPage(int number, QWidget* parent = nullptr);
    ~IntroPage() override;
    // The page's text as plain text (empty if its content is missing).
    QString plainText() const;
    // True when the whole text fits on the sheet (nothing cut off at its foot).
    bool showsAllText() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QTextDocument* m_doc;
};

class Frmzhongxjj : public QWidget {
    Q_OBJECT
public:
    explicit Frmzhongxjj(QWidget* parent = nullptr);

    PageFrame* Frame1;
    PageScrollBar* VScroll1;
    IntroPage* OLE1;
    IntroPage* OLE2;
    IntroPage* OLE3;

private:
    void VScroll1_Change(int value);
};
