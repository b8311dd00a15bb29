/*
 * Filters key presses on a list of line edits and, when one counts as Enter, asks the Next
 * function for a target and moves the focus there. InOrder and ByMap build ready-made Next
 * functions that work on indexes into that list.
 */
#include "shell/ui/enterkeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

bool IsEnterKey(const QKeyEvent& key, const EnterRule& rule)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return true;
    if (!rule.lineEnds) return false;
    // Ctrl+M and Ctrl+J type carriage return and line feed; a test or an
    // input method may send either as text alone.
    const bool ctrlJ = key.key() == Qt::Key_J && (key.modifiers() & Qt::ControlModifier);
    return ctrlJ || key.text() == QStringLiteral("\r") || key.text() == QStringLiteral("\n");
}

EnterKeys::EnterKeys(const QList<QLineEdit*>& boxes, Next next, const EnterRule& rule, QObject* parent)
    : QObject(parent), m_boxes(boxes), m_next(std::move(next)), m_rule(rule)
{
    for (QLineEdit* b : m_boxes) b->installEventFilter(this);
}

bool EnterKeys::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || !IsEnterKey(*static_cast<QKeyEvent*>(e), m_rule)) return false;
    const auto at = std::find(m_boxes.cbegin(), m_boxes.cend(), watched);
    QWidget* to = at == m_boxes.cend() ? nullptr : m_next(m_boxes, int(at - m_boxes.cbegin()));
    // Without a target the key goes on to the box, even when eatKey is set.
    if (!to) return false;
    // A disabled target leaves the focus alone, yet eatKey still swallows the key.
    if (to->isEnabled()) to->setFocus(m_rule.reason);
    return m_rule.eatKey;
}

EnterKeys::Next InOrder(bool wrap, QWidget* after)
{
    return [wrap, after](const QList<QLineEdit*>& boxes, int from) -> QWidget* {
        if (from + 1 < boxes.size()) return boxes.at(from + 1);
        if (after) return after;
        return wrap ? boxes.value(0) : nullptr;
    };
}

EnterKeys::Next ByMap(const QHash<int, int>& next)
{
    return [next](const QList<QLineEdit*>& boxes, int from) -> QWidget* {
        const auto it = next.constFind(from);
        // value() yields nullptr for an index outside the list.
        return it == next.cend() ? nullptr : boxes.value(*it);
    };
}
