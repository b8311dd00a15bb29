#pragma once
// Figure 1 of the traffic task: six crossings in two rows of three joined by
// one-way streets. It is drawn in the page's own twips, so the flow boxes laid
// over it always sit on their streets.
#include <QWidget>

#include "shell/ui/brackets.h"

class NetworkFigure : public QWidget {
    Q_OBJECT
public:
    // originTw: where the figure's top-left corner lies on the page.
    NetworkFigure(QWidget* page, double leftTw, double topTw, double widthTw, double heightTw);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_left, m_top;
};

// A tall round bracket, as the answer grids use around their boxes: a
// crescent filled black across the control's width.
class TallParen : public DrawnBracketView {
    Q_OBJECT
public:
    TallParen(bool opening, QWidget* parent = nullptr);
};
