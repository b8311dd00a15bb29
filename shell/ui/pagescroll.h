#pragma once
// The scrolling page of the long windows: a frame taller than the window,
// moved by a vertical scroll bar whose change handler the window supplies.
#include <QScrollBar>
#include <QWidget>

class QWheelEvent;

// The page scroll bar. It takes the focus on a click and reports a change of
// value on release, not while dragging. While it has the focus, exactly one
// plain wheel notch anywhere in its window (angle delta +-120, vertical, no key
// or mouse button held) moves it one page step in the notch's direction,
// through its own valueChanged; every other wheel event does nothing.
class PageScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit PageScrollBar(QWidget* parent = nullptr);
    ~PageScrollBar() override;

    // Sets Min, Max, SmallChange, LargeChange and Value at once.
    void setup(int min, int max, int smallChange, int largeChange, int value = 0);
    // True while the wheel is armed (the bar has the focus).
    bool armed() const;
    // The rule itself: applies one wheel event, returns true if it paged.
    bool applyWheel(const QWheelEvent* e);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool m_hooked = false;
};

// The page frame: a click on its background, or on a label lying on it, gives
// the scroll bar the focus and so arms the wheel.
class PageFrame : public QWidget {
    Q_OBJECT
public:
    explicit PageFrame(QWidget* parent = nullptr);
    void setScrollBar(PageScrollBar* bar) { m_bar = bar; }
    void setBackground(const QColor& c);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    PageScrollBar* m_bar = nullptr;
};
