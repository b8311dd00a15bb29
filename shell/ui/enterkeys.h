#pragma once
// Enter moves the focus on through a window's boxes. The key is decoded here
// once; each window only says where the focus goes from each box.
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <iterator>

class QKeyEvent;
class QLineEdit;
class QWidget;

struct EnterRule {
    // A line end typed as a character counts as Enter too: "\r", "\n" and
    // Ctrl+J (key codes 13 and 10). Otherwise only the Return and Enter keys.
    bool lineEnds = false;
    // The key stops at the box when Enter there has somewhere to go;
    // otherwise the box (and its window) still see it.
    bool eatKey = false;
    // Tab focus selects the text of the box it reaches; other focus does not.
    Qt::FocusReason reason = Qt::OtherFocusReason;
};

// Whether a key press is Enter under the rule.
bool IsEnterKey(const QKeyEvent& key, const EnterRule& rule);

// Watches `boxes`; Enter in boxes[from] gives the focus to next(boxes, from).
// A disabled target keeps the focus where it is; nullptr means Enter does
// nothing in that box.
class EnterKeys : public QObject {
public:
    using Next = std::function<QWidget*(const QList<QLineEdit*>& boxes, int from)>;
    EnterKeys(const QList<QLineEdit*>& boxes, Next next, const EnterRule& rule, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QList<QLineEdit*> m_boxes;
    Next m_next;
    EnterRule m_rule;
};

// A control array (C array, std::array, QList) as the list of boxes.
template <class Array>
QList<QLineEdit*> Boxes(const Array& boxes)
{
    return QList<QLineEdit*>(std::begin(boxes), std::end(boxes));
}

// Box i to box i + 1; from the last box to `after`, or back to the first
// with wrap, or nowhere.
EnterKeys::Next InOrder(bool wrap, QWidget* after = nullptr);
// Box `from` to box `to` for each {from, to}; other boxes nowhere.
EnterKeys::Next ByMap(const QHash<int, int>& next);
