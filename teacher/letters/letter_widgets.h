#pragma once
// The two drawn pieces of a score-analysis letter: a line control (one rule of
// the points table) and the chart of each topic's maximum points.
#include <QColor>
#include <QStringList>
#include <QWidget>
#include <vector>

// A straight line from (x1, y1) to (x2, y2) in twips on its parent, drawn one
// pixel wide. Only horizontal and vertical lines occur, so the widget is the
// line itself.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, const QString& name, double x1, double y1, double x2, double y2);
    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_x1, m_y1, m_x2, m_y2;
};

// A two-row table: topic headers in row 1, their maximum points in row 2.
// Columns share the width in proportion to their texts, so long topic names
// keep their whole text; the font steps down only if even that cannot fit.
class PointsChart : public QWidget {
    Q_OBJECT
public:
    PointsChart(QWidget* parent, const QStringList& headers, const std::vector<int>& maxima);
    QStringList headers() const { return m_headers; }
    std::vector<int> maxima() const { return m_maxima; }
    // Column boundaries in pixels (count + 1 values), as painted.
    std::vector<int> columnEdges() const;
    // The font the cells are painted with at the present size.
    QFont cellFont() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QStringList m_headers;
    std::vector<int> m_maxima;
};
