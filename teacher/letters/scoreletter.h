#pragma once
// The chapter score-analysis letters: one window per chapter, built whole
// while it loads from the score arrays, the student's name and (chapters 3 to
// 5) the caller's total, and static afterwards.
#include <QLabel>
#include <QWidget>
#include <map>

#include "teacher/letters/maths/letter_rules.h"

class QScrollArea;
class PointsChart;

class ScoreLetter : public QWidget {
    Q_OBJECT
public:
    // Label1(index), or nullptr for an index this chapter's form lacks.
    QLabel* label(int index) const;
    // The letter's page: the parent of every label, line and the chart.
    QWidget* page() const { return m_page; }
    const Letters::Chapter& chapter() const { return m_chapter; }
    const Letters::LetterPlan& plan() const { return m_plan; }

protected:
    ScoreLetter(int chapterNumber, QWidget* parent);

private:
    QLabel* place(int index, const QString& text, double left, double top);
    void buildLetter();
    void centerTableCells();
    void placeRows();
    void followWithGap(QLabel* leader, QLabel* follower);
    double paperRight() const;
    void fitPage();

    const Letters::Chapter& m_chapter;
    Letters::LetterPlan m_plan;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_page = nullptr;
    PointsChart* m_chart = nullptr;
    std::map<int, QLabel*> m_labels;
};

// The four windows, named as their forms: one type each, so that each has
// its own instance.
template <int Number>
class ChapterLetter : public ScoreLetter {
public:
    explicit ChapterLetter(QWidget* parent = nullptr) : ScoreLetter(Number, parent) {}
};
using ch2report = ChapterLetter<2>;
using ch3report = ChapterLetter<3>;
using ch4report = ChapterLetter<4>;
using ch5report = ChapterLetter<5>;

// The letters' text: "宋体" 12 pt bold, with a CJK face to fall back on.
QFont LetterFont();
