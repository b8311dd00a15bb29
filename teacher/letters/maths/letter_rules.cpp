#include "teacher/letters/maths/letter_rules.h"

#include "shell/maths/numbers.h"

#include <cmath>
#include <limits>

namespace Letters {

Mastery RateTopic(double ratio, double fairFrom)
{
    if (ratio > 0.8) return Mastery::Good;
    if (ratio >= fairFrom) return Mastery::Fair;
    return Mastery::Poor;
}

const Band& RateOn(std::span<const Band> scale, double value)
{
    for (const Band& b : scale) {
        if (b.bound == Band::Above && value > b.from) return b;
        if (b.bound == Band::AtLeast && value >= b.from) return b;
        if (b.bound == Band::Otherwise) return b;
    }
    return scale.back();
}

namespace {

using enum Band::Bound;

// ---- The rating scales, highest band first.

constexpr Band kAbilityThree[] = {
    {Above, 0.8, u"较好。"},
    {AtLeast, 0.6, u"一般。"},
    {Otherwise, 0, u"非常差，有待提高。"},
};

constexpr Band kAbilityFour[] = {
    {AtLeast, 0.9, u"很棒！！"},
    {AtLeast, 0.8, u"很好。"},
    {AtLeast, 0.6, u"一般。"},
    {Otherwise, 0, u"有待提高！！"},
};

constexpr Band kOverallThree[] = {
    {Above, 80, u"较好，", u"再接再厉。"},
    {AtLeast, 60, u"一般，", u"再接再厉。"},
    {Otherwise, 0, u"很糟糕，", u"迎头赶上！！"},
};

constexpr Band kOverallFour[] = {
    {AtLeast, 85, u"很棒，", u"再接再厉。"},
    {AtLeast, 75, u"较好，", u"更加努力。"},
    {AtLeast, 60, u"一般，", u"更加努力。"},
    {Otherwise, 0, u"很糟糕！！", u"迎头赶上。"},
};

Overall OverallOn(std::span<const Band> scale, double v)
{
    const Band& b = RateOn(scale, v);
    return {b.rating.toString(), b.wish.toString()};
}

}  // namespace

QString AbilityRatingCh2(double ability) { return RateOn(kAbilityThree, ability).rating.toString(); }
QString AbilityRating(double ability) { return RateOn(kAbilityFour, ability).rating.toString(); }
Overall OverallRatingCh2(double total) { return OverallOn(kOverallThree, total); }
Overall OverallRating(double v) { return OverallOn(kOverallFour, v); }

QString Greeting(const QString& name) { return QStringLiteral("亲爱的") + name + QStringLiteral("同学："); }

QString ZeroSentence(const QString& name)
{
    return QStringLiteral("亲爱的") + name +
           QStringLiteral("同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。");
}

QString FullSentence(const QString& name)
{
    return QStringLiteral("亲爱的") + name +
           QStringLiteral("同学您这一章学得非常棒！！老师为您高兴，希望您再接再厉。");
}

double TotalValue(const QString& text)
{
    if (std::optional<double> v = NumericValueChecked(text)) return *v;
    // Too large for a double: keep its sign, so 1e999 is rated as excellent
    // and -1e999 as poor instead of every comparison failing.
    for (QChar c : text) {
        if (c.isSpace()) continue;
        return c == u'-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return std::numeric_limits<double>::infinity();
}

std::vector<int> Chapter::labelIndices() const
{
    std::vector<int> out;
    for (int i = 0; i <= 5; ++i) out.push_back(i);
    for (const Topic& t : topics) {
        out.push_back(t.headerLabel);
        out.push_back(t.pointsLabel);
    }
    for (int i = 18; i <= 33; ++i) out.push_back(i);
    if (!line3.isEmpty()) out.push_back(34);
    return out;
}

namespace {

// ---- The chapters: each table has a row per chapter, 2 to 5.

// How a chapter rates: where its middle row starts, its scales for the
// computing ability and the whole chapter, and where the ability and the
// total come from.
struct ChapterRules {
    int number;
    double fairFrom;
    std::span<const Band> ability, overall;
    AbilitySource abilityFrom;
    bool totalFromCaller, fillsScreen;
};
constexpr ChapterRules kRules[] = {
 // n  fairFrom ability        overall        ability from                     caller's total  fills screen
    {2, 0.6,    kAbilityThree, kOverallThree, AbilitySource::Questions11To15, false,          false},
    {3, 0.5,    kAbilityFour,  kOverallFour,  AbilitySource::Topic4,          true,           true},
    {4, 0.5,    kAbilityFour,  kOverallFour,  AbilitySource::Questions11To15, true,           true},
    {5, 0.5,    kAbilityFour,  kOverallFour,  AbilitySource::Questions11To15, true,           true},
};

// What a chapter's letter says of the test: the lines on what it covered
// (a third one in chapter 2 only) and the lead of the overall row.
struct ChapterTexts {
    int number;
    QStringView line1, line2, line3, overallLead;
};
constexpr ChapterTexts kTexts[] = {
    {2, u"本次测试的内容有：矩阵的加法、数与矩阵的乘法、矩阵与矩阵的乘法、矩阵的行列式、逆",
        u"矩阵的定义及计算、线性变换的定义及线性变换的矩阵、矩阵方程、分块矩阵的运算等。各知识点",
        u"的分数分布如下：",
        u"从总体上看，您第二章学得"},
    {3, u"本次测试的内容有：初等变换的定义与性质、矩阵的秩的定义与计算、线性方程组有解的条",
        u"件、初等行变换的应用等。各知识点的分数分布如下：",
        {},
        u"从总体上看，您第三章学得"},
    {4, u"本次测试的内容有：向量的运算、向量组的线性相关性的定义和判别定理及线性表示、最大",
        u"无关组的求法、向量空间的基与坐标、过渡矩阵等。各知识点的分数分布如下：",
        {},
        u"从总体上看，您第四章学得"},
    {5, u"本次测试的内容有：正交向量组及正交矩阵的定义及性质、特征值与特征向量的定义性质及",
        u"计算、二次型、相似矩阵、二次型的正定性等。各知识点的分数分布如下：",
        {},
        u"从总体上看，您第五章学得"},
};

// The knowledge points, each chapter's in the order of TopicScore: the name
// the rating rows use, the maximum points, the points table's header and the
// chart's (empty: the name, and the header), the header label with its left
// and top, the points label with its left and top, and `right`, the table
// rule that closes the topic's column (after the chapter's last topic: the
// frame's right side).
struct TopicRow {
    int chapter;
    QStringView name;
    int maximum;
    QStringView header, chartHeader;
    int headerLabel;
    double headerLeft, headerTop;
    int pointsLabel;
    double pointsLeft, pointsTop, right;
};
constexpr TopicRow kTopics[] = {
 //  n  name                     max header         chart  label  left   top label left  top  right
    {2, u"矩阵的基本运算",       25, {},            {},        6,  435, 3825, 12, 1155, 4155,  2280},
    {2, u"矩阵的行列式",          6, {},            {},        7, 2400, 3825, 13, 3000, 4155,  3960},
    {2, u"逆矩阵",               26, {},            {},        8, 4320, 3825, 14, 4560, 4155,  5400},
    {2, u"线性变换",              5, {},            {},        9, 5520, 3825, 15, 5880, 4155,  6720},
    {2, u"矩阵方程",             14, {},            {},       10, 6840, 3825, 16, 7200, 4155,  8040},
    {2, u"分块矩阵",              9, {},            {},       11, 8160, 3825, 17, 8520, 4155,  9360},
    {2, u"应用",                 15, {},            u"应 用", 35, 9520, 3825, 36, 9720, 4155, 10440},
    {3, u"初等变换",             19, {},            {},        6, 1155, 3225, 12, 1395, 3555,  2400},
    {3, u"矩阵的秩",             13, {},            {},        7, 2760, 3225, 13, 3120, 3555,  4080},
    {3, u"方程组有解的条件",      8, {},            {},        8, 4200, 3225, 14, 5040, 3555,  6360},
    {3, u"初等变换的应用",       45, {},            {},        9, 6480, 3225, 15, 7200, 3555,  8400},
    {3, u"几何题和证明题",       15, {},            {},       10, 8520, 3240, 11, 9240, 3570, 10320},
    {4, u"向量的运算",            5, {},            {},        6,  890, 3225, 12, 1395, 3555,  2160},
    {4, u"向量组的线性相关性",   25, u"线性相关性", {},        7, 2200, 3225, 13, 2640, 3555,  3480},
    {4, u"最大无关组",            9, {},            {},        8, 3600, 3225, 14, 4080, 3555,  4920},
    {4, u"方程组解的结构",       25, u"解的结构",   {},        9, 4980, 3225, 15, 5400, 3555,  6000},
    {4, u"向量空间的基与坐标",   12, u"基与坐标",   {},       10, 6120, 3225, 16, 6480, 3555,  7200},
    {4, u"过渡矩阵",              9, {},            {},       11, 7260, 3225, 17, 7560, 3555,  8280},
    {4, u"几何题",               10, {},            {},       36, 8340, 3225, 34, 8520, 3555,  9120},
    {4, u"证明题",                5, {},            {},       37, 9150, 3225, 35, 9360, 3555,  9960},
    {5, u"正交向量组与正交矩阵", 11, {},            {},        6,  555, 3225, 12, 1755, 3555,  3120},
    {5, u"特征值与特征向量",     22, {},            {},        8, 3240, 3225, 13, 3960, 3555,  5280},
    {5, u"二次型",               13, {},            {},        9, 5400, 3225, 14, 5640, 3555,  6240},
    {5, u"相似矩阵",             30, {},            {},       10, 6360, 3225, 15, 6720, 3555,  7440},
    {5, u"二次型的正定性",        9, u"正定性",     {},       11, 7560, 3225, 16, 7800, 3555,  8400},
    {5, u"几何题",               10, {},            {},        7, 8430, 3225, 17, 8640, 3555,  9240},
    {5, u"证明题",                5, {},            {},       34, 9360, 3225, 35, 9600, 3555, 10200},
};

// The designed heights (twips): the client area, then the tops of the
// chart, the total's sentence, the points table's frame, middle rule and
// foot, and Label1(18), from which the rating rows follow 480 apart.
struct ChapterTops {
    int number;
    double clientWidth, clientHeight;
    double chart, total, table, tableMiddle, tableBottom, label18;
};
constexpr ChapterTops kTops[] = {
 // n  client        chart total table middle bottom Label1(18)
    {2, 11430, 8925, 2340, 3240, 3720, 4080, 4440,  4800},
    {3, 11115, 8475, 1740, 2640, 3120, 3480, 3840,  4200},
    {4, 11055, 8760, 1740, 2640, 3120, 3480, 3840,  4200},
    {5, 11100, 8985, 1740, 2640, 3120, 3480, 3840,  4200},
};

// The designed lefts (twips): greeting as designed and after the load;
// Label1(1), (2) and (34); the chart and its width; Label1(3) to (5); the
// points table; Label1(18); each rating row's "对", list and tail;
// Label1(28), (29); Label1(30) to (33).
struct ChapterLefts {
    int number;
    double greeting, greetingAfterLoad;
    std::array<double, 3> lines;
    double chart, chartWidth;
    std::array<double, 3> total;
    double table, label18;
    std::array<double, 3> row;
    std::array<double, 2> ability;
    std::array<double, 4> overall;
};
constexpr ChapterLefts kLefts[] = {
 // n  greeting   lines          chart        total              table L(18) row                 ability       overall
    {2, 600, 600, {600, 0, 0},   360, 10185, {600, 3600, 3960}, 360, 600, {1080, 1440, 6600}, {1080, 2160}, {600, 3720, 4440, 5280}},
    {3, 720, 720, {720, 120, 0}, 840,  9540, {720, 3720, 4080}, 840, 720, {1440, 1800, 6960}, {1440, 2520}, {720, 3840, 4560, 5400}},
    {4, 600, 720, {600, 0, 0},   840,  9060, {600, 3600, 3960}, 840, 600, {1320, 1680, 6840}, {1320, 2400}, {600, 3720, 4440, 5280}},
    {5, 600, 720, {600, 0, 0},   480,  9780, {600, 3600, 3960}, 480, 600, {1320, 1680, 6840}, {1320, 2400}, {600, 3720, 4440, 5280}},
};

constexpr bool RowPerChapter()
{
    for (int i = 0; i < 4; ++i)
        if (kRules[i].number != i + 2 || kTexts[i].number != i + 2 || kTops[i].number != i + 2
            || kLefts[i].number != i + 2)
            return false;
    return std::size(kRules) == 4 && std::size(kTexts) == 4 && std::size(kTops) == 4 && std::size(kLefts) == 4;
}
static_assert(RowPerChapter(), "each chapter table has the rows of chapters 2 to 5, in that order");

QString Or(QStringView text, const QString& otherwise) { return text.isEmpty() ? otherwise : text.toString(); }

// One chapter's letter from its rows in the tables above.
Chapter BuildChapter(std::size_t i)
{
    const ChapterRules& rules = kRules[i];
    const ChapterTexts& texts = kTexts[i];
    const ChapterTops& tops = kTops[i];
    const ChapterLefts& lefts = kLefts[i];

    Chapter c;
    c.number = rules.number;
    c.formName = QStringLiteral("ch%1report").arg(rules.number);
    for (const TopicRow& t : kTopics) {
        if (t.chapter != rules.number) continue;
        const QString header = Or(t.header, t.name.toString());
        c.topics.push_back({t.name.toString(), t.maximum, header, Or(t.chartHeader, header), t.headerLabel,
                            t.headerLeft, t.headerTop, t.pointsLabel, t.pointsLeft, t.pointsTop});
        c.separators.push_back(t.right);
    }
    c.tableRight = c.separators.back();
    c.separators.pop_back();

    c.fairFrom = rules.fairFrom;
    c.abilityScale = rules.ability;
    c.overallScale = rules.overall;
    c.ability = rules.abilityFrom;
    c.totalFromCaller = rules.totalFromCaller;
    c.fillsScreen = rules.fillsScreen;

    c.line1 = texts.line1.toString();
    c.line2 = texts.line2.toString();
    c.line3 = texts.line3.toString();
    c.overallLead = texts.overallLead.toString();

    c.clientWidth = tops.clientWidth;
    c.clientHeight = tops.clientHeight;
    c.chartTop = tops.chart;
    c.totalTop = tops.total;
    c.tableTop = tops.table;
    c.tableMiddle = tops.tableMiddle;
    c.tableBottom = tops.tableBottom;
    c.label18Top = tops.label18;

    c.greetingLeft = lefts.greeting;
    c.greetingLeftAfterLoad = lefts.greetingAfterLoad;
    c.line1Left = lefts.lines[0];
    c.line2Left = lefts.lines[1];
    c.line3Left = lefts.lines[2];
    c.chartLeft = lefts.chart;
    c.chartWidth = lefts.chartWidth;
    c.totalLefts = lefts.total;
    c.tableLeft = lefts.table;
    c.label18Left = lefts.label18;
    c.rowLefts = lefts.row;
    c.abilityLefts = lefts.ability;
    c.overallLefts = lefts.overall;
    return c;
}

}  // namespace

const Chapter& ChapterData(int number)
{
    static const std::array<Chapter, 4> chapters{BuildChapter(0), BuildChapter(1), BuildChapter(2), BuildChapter(3)};
    if (number < 2 || number > 5) number = 2;
    return chapters[number - 2];
}

LetterPlan PlanLetter(const Chapter& chapter, const std::array<int16_t, 9>& topicScore,
                      const std::array<int16_t, 19>& questionScore, const QString& name,
                      const QString& totalText)
{
    LetterPlan plan;
    plan.greeting = Greeting(name);

    std::vector<double> ratios;
    for (std::size_t k = 0; k < chapter.topics.size(); ++k) {
        const int16_t points = topicScore[k + 1];
        ratios.push_back(double(points) / chapter.topics[k].maximum);
        plan.points << QString::number(points);
    }

    int32_t abilitySum = 0;
    for (int q = 11; q <= 15; ++q) abilitySum += questionScore[q];
    plan.ability = chapter.ability == AbilitySource::Topic4 ? ratios[3] : double(abilitySum) / 45.0;

    if (chapter.totalFromCaller) {
        plan.totalText = TrimBlanks(totalText);
        plan.total = TotalValue(plan.totalText);
    } else {
        int32_t sum = 0;
        for (int q = 1; q <= 15; ++q) sum += questionScore[q];
        sum += topicScore[7];
        plan.totalText = QString::number(sum);
        plan.total = sum;
    }

    if (plan.total == 0) {
        plan.kind = LetterKind::Zero;
        plan.sentence = ZeroSentence(name);
        return plan;
    }
    if (plan.total == 100) {
        plan.kind = LetterKind::Full;
        plan.sentence = FullSentence(name);
        return plan;
    }

    std::array<QStringList, 3> lists;
    for (std::size_t k = 0; k < chapter.topics.size(); ++k)
        lists[int(RateTopic(ratios[k], chapter.fairFrom))] << chapter.topics[k].name;
    for (int r = 0; r < 3; ++r) plan.lists[r] = lists[r].join(QStringLiteral("、"));

    plan.abilityRating = RateOn(chapter.abilityScale, plan.ability).rating.toString();
    plan.overall = OverallOn(chapter.overallScale, plan.total);
    return plan;
}

}  // namespace Letters
