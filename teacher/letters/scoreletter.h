#pragma once
// The chapter score-analysis letters: one window per chapter, built whole
// while it loads from the score arrays, the student's name and (chapters 3 to
// 5) the caller's total, and static afterwards.
#include <QLabel>
#include <QWidget>
#include <map>

#include "teacher/letters/letter_rules.h"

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

// The four windows, named as their forms.
class ch2report : public ScoreLetter {
    Q_OBJECT
public:
    explicit ch2report(QWidget* parent = nullptr) : ScoreLetter(2, parent) {}
};

class ch3report : public ScoreLetter {
    Q_OBJECT
public:
    explicit ch3report(QWidget* parent = nullptr) : ScoreLetter(3, parent) {}
};

class ch4report : public ScoreLetter {
    Q_OBJECT
public:
    explicit ch4report(QWidget* parent = nullptr) : ScoreLetter(4, parent) {}
};

class ch5report : public ScoreLetter {
    Q_OBJECT
public:
    explicit ch5report(QWidget* parent = nullptr) : ScoreLetter(5, parent) {}
};

// The letters' text: "宋体" 12 pt bold, with a CJK face to fall back on.
QFont LetterFont();
