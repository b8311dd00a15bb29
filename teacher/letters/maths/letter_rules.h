#pragma once
// What a chapter score-analysis letter says: the chapters' topics and designed
// layout, the rating rules and the fixed sentences. No widgets here, so every
// rule can be checked as a table without a display.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Letters {

// ---- Rating rules ------------------------------------------------------

enum class Mastery { Good = 0, Fair = 1, Poor = 2 };

// Above 0.8 is mastered well, fairFrom up to 0.8 fairly, below fairFrom poorly.
// Chapter 2 starts the middle band at 0.6, chapters 3 to 5 at 0.5.
Mastery RateTopic(double ratio, double fairFrom);

// One band of a rating scale, the words a value in it gets.
struct Band {
    enum Bound { Above, AtLeast, Otherwise };
    Bound bound;          // how a value must compare with `from`; Otherwise: any value
    double from;
    QStringView rating;
    QStringView wish;     // only the overall scales close with a wish
};
// The first band, from the top, whose bound the value meets; a scale ends
// with an Otherwise band, which the value falls to when it meets none.
const Band& RateOn(std::span<const Band> scale, double value);

// Computing ability, chapter 2: three levels.
QString AbilityRatingCh2(double ability);
// Computing ability, chapters 3 to 5: four levels.
QString AbilityRating(double ability);

struct Overall {
    QString rating;  // Label1(31)
    QString wish;    // Label1(33)
};
// The whole chapter, chapter 2 (on the computed total).
Overall OverallRatingCh2(double total);
// The whole chapter, chapters 3 to 5 (on the caller's total).
Overall OverallRating(double v);

// ---- Fixed sentences ---------------------------------------------------

QString Greeting(const QString& name);      // 亲爱的 … 同学：
QString ZeroSentence(const QString& name);  // total 0
QString FullSentence(const QString& name);  // total 100

// The numeric value of a total typed as text: the number it begins with,
// blanks ignored, 0 when it begins with none. A number too large for a double
// counts as infinitely large with its sign, so it is rated, not lost.
double TotalValue(const QString& text);

// ---- Chapters ----------------------------------------------------------

struct Topic {
    QString name;         // as the rating sentences name it
    int maximum;          // points of the topic in the test
    QString header;       // the points table's header text
    QString chartHeader;  // the chart's row-1 text
    int headerLabel;      // Label1 index of the header
    double headerLeft, headerTop;
    int pointsLabel;      // Label1 index of the points
    double pointsLeft, pointsTop;
};

enum class AbilitySource { Questions11To15, Topic4 };

// One chapter's letter: its topics, its texts and its designed layout (twips).
struct Chapter {
    int number = 0;
    QString formName;
    std::vector<Topic> topics;
    double fairFrom = 0.6;
    std::span<const Band> abilityScale;  // three levels in chapter 2, four in chapters 3 to 5
    std::span<const Band> overallScale;
    bool totalFromCaller = false;   // chapters 3 to 5 take the total as text from the caller
    bool fillsScreen = false;       // chapters 3 to 5 fill the screen
    AbilitySource ability = AbilitySource::Questions11To15;

    double clientWidth = 0, clientHeight = 0;  // designed client area

    QString line1, line2, line3;  // what the test covered (line3: chapter 2's Label1(34))
    QString overallLead;          // Label1(30)

    double greetingLeft = 0, greetingLeftAfterLoad = 0;
    double line1Left = 0, line2Left = 0, line3Left = 0;
    double line1Top = 720, line2Top = 1200, line3Top = 1680;
    double chartLeft = 0, chartTop = 0, chartWidth = 0, chartHeight = 615;
    double totalTop = 0;
    std::array<double, 3> totalLefts{};  // Label1(3), (4), (5)
    double tableLeft = 0, tableRight = 0, tableTop = 0, tableMiddle = 0, tableBottom = 0;
    std::vector<double> separators;
    double label18Left = 0, label18Top = 0;  // rows follow 480 apart
    std::array<double, 3> rowLefts{};        // "对", list, tail
    std::array<double, 2> abilityLefts{};    // Label1(28), (29)
    std::array<double, 4> overallLefts{};    // Label1(30) … (33)

    // The Label1 indices this form has.
    std::vector<int> labelIndices() const;
};

// Chapters 2 to 5; any other number gives chapter 2.
const Chapter& ChapterData(int number);

// ---- The letter --------------------------------------------------------

enum class LetterKind { Zero, Full, Rated };

struct LetterPlan {
    LetterKind kind = LetterKind::Rated;
    QString greeting;
    QStringList points;        // one text per topic, in topic order
    QString totalText;         // what Label1(4) shows
    double total = 0;          // what decides the rest
    QString sentence;          // Label1(18) for a total of 0 or 100
    std::array<QString, 3> lists;  // rows 1 to 3, topics joined by "、"
    double ability = 0;
    QString abilityRating;
    Overall overall;
};

// Everything the letter shows, from the score arrays (element 0 unused), the
// student's name and, for chapters 3 to 5, the total as the caller gives it.
// Sums are taken in 32-bit arithmetic: points far outside the maxima would
// leave a 16-bit range, and a letter must still come out.
LetterPlan PlanLetter(const Chapter& chapter, const std::array<int16_t, 9>& topicScore,
                      const std::array<int16_t, 19>& questionScore, const QString& name,
                      const QString& totalText);

}  // namespace Letters
