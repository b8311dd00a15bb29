/*
 * Turns a student's marks in one chapter into the wording of a letter. ChapterData supplies a
 * constant record per chapter, holding topics, texts and positions, and PlanLetter combines it
 * with the scores to fill a LetterPlan. The record's settings, not the chapter number, decide
 * where the total comes from, how ability is measured and which rating scale applies. Topic k of a
 * record belongs to topicScore[k + 1], so the order of the topics is part of the data. A total of
 * exactly 0 or 100 ends the planning early with a single sentence.
 */
#include "teacher/letters/letter_rules.h"

#include "shell/numbers.h"

#include <cmath>
#include <limits>

namespace Letters {

// The upper bound is strict and the lower one inclusive: 20 of 25 points is 0.8 and still Fair, 21
// of 25 is Good. fairFrom is 0.6 for chapter 2 and 0.5 for the later chapters.
Mastery RateTopic(double ratio, double fairFrom)
{
    if (ratio > 0.8) return Mastery::Good;
    if (ratio >= fairFrom) return Mastery::Fair;
    return Mastery::Poor;
}

// Three levels for chapter 2, where exactly 0.8 still counts as the middle one.
QString AbilityRatingCh2(double ability)
{
    if (ability > 0.8) return QStringLiteral("较好。");
    if (ability >= 0.6) return QStringLiteral("一般。");
    return QStringLiteral("非常差，有待提高。");
}

// Four levels, each including its lower bound. An ability of 36/45 = 0.8 therefore gets the third
// level here but only the middle one on the chapter 2 scale.
QString AbilityRating(double ability)
{
    if (ability < 0.6) return QStringLiteral("有待提高！！");
    if (ability < 0.8) return QStringLiteral("一般。");
    if (ability < 0.9) return QStringLiteral("很好。");
    return QStringLiteral("很棒！！");
}

// A total of 80 stays in the middle band and 81 reaches the top one.
Overall OverallRatingCh2(double total)
{
    if (total > 80) return {QStringLiteral("较好，"), QStringLiteral("再接再厉。")};
    if (total >= 60) return {QStringLiteral("一般，"), QStringLiteral("再接再厉。")};
    return {QStringLiteral("很糟糕，"), QStringLiteral("迎头赶上！！")};
}

// Totals of 60, 75 and 85 belong to the higher band each time. The infinities TotalValue can
// return land in the lowest or highest band.
Overall OverallRating(double v)
{
    if (v < 60) return {QStringLiteral("很糟糕！！"), QStringLiteral("迎头赶上。")};
    if (v < 75) return {QStringLiteral("一般，"), QStringLiteral("更加努力。")};
    if (v < 85) return {QStringLiteral("较好，"), QStringLiteral("更加努力。")};
    return {QStringLiteral("很棒，"), QStringLiteral("再接再厉。")};
}

// The name goes in unchanged; no trimming happens here.
QString Greeting(const QString& name) { return QStringLiteral("亲爱的") + name + QStringLiteral("同学："); }

// Contains its own salutation, as FullSentence does, so it reads as a complete text without the
// greeting.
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
        // Leading blanks are passed over so that the first visible character decides the sign.
        if (c.isSpace()) continue;
        return c == u'-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    // Reached only when the text has no visible character.
    return std::numeric_limits<double>::infinity();
}

// Labels 0 to 5 and 18 to 33 are common to all chapters, and each topic adds its header and points
// labels. Label 34 is the third text line only where there is one; chapters 4 and 5 have none and
// use 34 for a topic, so giving them a third line would list it twice.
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

Chapter MakeCh2()
{
    Chapter c;
    c.number = 2;
    c.formName = QStringLiteral("ch2report");
    const double ht = 3825, pt = 4155;
    // The topic maxima add up to 100 in every chapter, the total that earns the full-marks
    // sentence. The empty third and fourth entries are the header and chart header, filled in
    // below.
    c.topics = {
        {QStringLiteral("矩阵的基本运算"), 25, {}, {}, 6, 435, ht, 12, 1155, pt},
        {QStringLiteral("矩阵的行列式"), 6, {}, {}, 7, 2400, ht, 13, 3000, pt},
        {QStringLiteral("逆矩阵"), 26, {}, {}, 8, 4320, ht, 14, 4560, pt},
        {QStringLiteral("线性变换"), 5, {}, {}, 9, 5520, ht, 15, 5880, pt},
        {QStringLiteral("矩阵方程"), 14, {}, {}, 10, 6840, ht, 16, 7200, pt},
        {QStringLiteral("分块矩阵"), 9, {}, {}, 11, 8160, ht, 17, 8520, pt},
        {QStringLiteral("应用"), 15, {}, {}, 35, 9520, ht, 36, 9720, pt},
    };
    // Chapter 2 uses the full topic name in all three places.
    for (Topic& t : c.topics) t.header = t.chartHeader = t.name;
    // Index 6 is the last topic. This has to follow the loop, which would otherwise overwrite the
    // spaced form.
    c.topics[6].chartHeader = QStringLiteral("应 用");
    c.fairFrom = 0.6;
    c.clientWidth = 11430;
    c.clientHeight = 8925;
    c.line1 = QStringLiteral("本次测试的内容有：矩阵的加法、数与矩阵的乘法、矩阵与矩阵的乘法、矩阵的行列式、逆");
    c.line2 = QStringLiteral("矩阵的定义及计算、线性变换的定义及线性变换的矩阵、矩阵方程、分块矩阵的运算等。各知识点");
    c.line3 = QStringLiteral("的分数分布如下：");
    c.overallLead = QStringLiteral("从总体上看，您第二章学得");
    c.greetingLeft = c.greetingLeftAfterLoad = 600;
    c.line1Left = 600;
    c.line2Left = 0;
    c.line3Left = 0;
    c.chartLeft = 360;
    c.chartTop = 2340;
    c.chartWidth = 10185;
    c.totalTop = 3240;
    c.totalLefts = {600, 3600, 3960};
    c.tableLeft = 360;
    c.tableRight = 10440;
    c.tableTop = 3720;
    c.tableMiddle = 4080;
    c.tableBottom = 4440;
    // One separator between neighbouring topics, so always one fewer than there are topics: 6 for
    // 7 here.
    c.separators = {2280, 3960, 5400, 6720, 8040, 9360};
    c.label18Left = 600;
    c.label18Top = 4800;
    c.rowLefts = {1080, 1440, 6600};
    c.abilityLefts = {1080, 2160};
    c.overallLefts = {600, 3720, 4440, 5280};
    return c;
}

// What chapters 3 to 5 share.
Chapter LaterChapter(int number)
{
    Chapter c;
    c.number = number;
    // Gives ch3report, ch4report and ch5report.
    c.formName = QStringLiteral("ch%1report").arg(number);
    c.fairFrom = 0.5;
    c.fourLevels = true;
    // PlanLetter then takes the total from the caller's text instead of adding up question scores.
    c.totalFromCaller = true;
    c.fillsScreen = true;
    c.greetingLeftAfterLoad = 720;
    // From here down each position is 600 less than its counterpart in chapter 2; these chapters
    // have no third text line.
    c.chartTop = 1740;
    c.totalTop = 2640;
    c.tableTop = 3120;
    c.tableMiddle = 3480;
    c.tableBottom = 3840;
    c.label18Top = 4200;
    return c;
}

Chapter MakeCh3()
{
    Chapter c = LaterChapter(3);
    const double ht = 3225, pt = 3555;
    c.topics = {
        {QStringLiteral("初等变换"), 19, QStringLiteral("初等变换"), {}, 6, 1155, ht, 12, 1395, pt},
        {QStringLiteral("矩阵的秩"), 13, QStringLiteral("矩阵的秩"), {}, 7, 2760, ht, 13, 3120, pt},
        {QStringLiteral("方程组有解的条件"), 8, QStringLiteral("方程组有解的条件"), {}, 8, 4200, ht, 14, 5040, pt},
        {QStringLiteral("初等变换的应用"), 45, QStringLiteral("初等变换的应用"), {}, 9, 6480, ht, 15, 7200, pt},
        {QStringLiteral("几何题和证明题"), 15, QStringLiteral("几何题和证明题"), {}, 10, 8520, 3240, 11, 9240, 3570},
    };
    // Ability is the ratio of the fourth topic, 初等变换的应用, so reordering the topics would change
    // what is measured.
    c.ability = AbilitySource::Topic4;
    c.clientWidth = 11115;
    c.clientHeight = 8475;
    c.line1 = QStringLiteral("本次测试的内容有：初等变换的定义与性质、矩阵的秩的定义与计算、线性方程组有解的条");
    c.line2 = QStringLiteral("件、初等行变换的应用等。各知识点的分数分布如下：");
    c.overallLead = QStringLiteral("从总体上看，您第三章学得");
    c.greetingLeft = 720;
    c.line1Left = 720;
    c.line2Left = 120;
    c.chartLeft = 840;
    c.chartWidth = 9540;
    c.totalLefts = {720, 3720, 4080};
    c.tableLeft = 840;
    c.tableRight = 10320;
    c.separators = {2400, 4080, 6360, 8400};
    c.label18Left = 720;
    c.rowLefts = {1440, 1800, 6960};
    c.abilityLefts = {1440, 2520};
    c.overallLefts = {720, 3840, 4560, 5400};
    return c;
}

Chapter MakeCh4()
{
    Chapter c = LaterChapter(4);
    const double ht = 3225, pt = 3555;
    // The first text is the name listed in the letter, the third a shorter header where the full
    // name is long, such as 线性相关性 for 向量组的线性相关性.
    c.topics = {
        {QStringLiteral("向量的运算"), 5, QStringLiteral("向量的运算"), {}, 6, 890, ht, 12, 1395, pt},
        {QStringLiteral("向量组的线性相关性"), 25, QStringLiteral("线性相关性"), {}, 7, 2200, ht, 13, 2640, pt},
        {QStringLiteral("最大无关组"), 9, QStringLiteral("最大无关组"), {}, 8, 3600, ht, 14, 4080, pt},
        {QStringLiteral("方程组解的结构"), 25, QStringLiteral("解的结构"), {}, 9, 4980, ht, 15, 5400, pt},
        {QStringLiteral("向量空间的基与坐标"), 12, QStringLiteral("基与坐标"), {}, 10, 6120, ht, 16, 6480, pt},
        {QStringLiteral("过渡矩阵"), 9, QStringLiteral("过渡矩阵"), {}, 11, 7260, ht, 17, 7560, pt},
        {QStringLiteral("几何题"), 10, QStringLiteral("几何题"), {}, 36, 8340, ht, 34, 8520, pt},
        {QStringLiteral("证明题"), 5, QStringLiteral("证明题"), {}, 37, 9150, ht, 35, 9360, pt},
    };
    c.clientWidth = 11055;
    c.clientHeight = 8760;
    c.line1 = QStringLiteral("本次测试的内容有：向量的运算、向量组的线性相关性的定义和判别定理及线性表示、最大");
    c.line2 = QStringLiteral("无关组的求法、向量空间的基与坐标、过渡矩阵等。各知识点的分数分布如下：");
    c.overallLead = QStringLiteral("从总体上看，您第四章学得");
    c.greetingLeft = 600;
    c.line1Left = 600;
    c.line2Left = 0;
    c.chartLeft = 840;
    c.chartWidth = 9060;
    c.totalLefts = {600, 3600, 3960};
    c.tableLeft = 840;
    c.tableRight = 9960;
    c.separators = {2160, 3480, 4920, 6000, 7200, 8280, 9120};
    c.label18Left = 600;
    c.rowLefts = {1320, 1680, 6840};
    c.abilityLefts = {1320, 2400};
    c.overallLefts = {600, 3720, 4440, 5280};
    return c;
}

Chapter MakeCh5()
{
    Chapter c = LaterChapter(5);
    const double ht = 3225, pt = 3555;
    // Topics run from left to right, not by label number: the second topic uses label 8 and the
    // sixth label 7.
    c.topics = {
        {QStringLiteral("正交向量组与正交矩阵"), 11, QStringLiteral("正交向量组与正交矩阵"), {}, 6, 555, ht, 12, 1755, pt},
        {QStringLiteral("特征值与特征向量"), 22, QStringLiteral("特征值与特征向量"), {}, 8, 3240, ht, 13, 3960, pt},
        {QStringLiteral("二次型"), 13, QStringLiteral("二次型"), {}, 9, 5400, ht, 14, 5640, pt},
        {QStringLiteral("相似矩阵"), 30, QStringLiteral("相似矩阵"), {}, 10, 6360, ht, 15, 6720, pt},
        {QStringLiteral("二次型的正定性"), 9, QStringLiteral("正定性"), {}, 11, 7560, ht, 16, 7800, pt},
        {QStringLiteral("几何题"), 10, QStringLiteral("几何题"), {}, 7, 8430, ht, 17, 8640, pt},
        {QStringLiteral("证明题"), 5, QStringLiteral("证明题"), {}, 34, 9360, ht, 35, 9600, pt},
    };
    c.clientWidth = 11100;
    c.clientHeight = 8985;
    c.line1 = QStringLiteral("本次测试的内容有：正交向量组及正交矩阵的定义及性质、特征值与特征向量的定义性质及");
    c.line2 = QStringLiteral("计算、二次型、相似矩阵、二次型的正定性等。各知识点的分数分布如下：");
    c.overallLead = QStringLiteral("从总体上看，您第五章学得");
    c.greetingLeft = 600;
    c.line1Left = 600;
    c.line2Left = 0;
    c.chartLeft = 480;
    c.chartWidth = 9780;
    c.totalLefts = {600, 3600, 3960};
    c.tableLeft = 480;
    c.tableRight = 10200;
    c.separators = {3120, 5280, 6240, 7440, 8400, 9240};
    c.label18Left = 600;
    c.rowLefts = {1320, 1680, 6840};
    c.abilityLefts = {1320, 2400};
    c.overallLefts = {600, 3720, 4440, 5280};
    return c;
}

// An empty chart header means the same text as the table header; one already set, as in chapter 2,
// is kept.
void FillChartHeaders(Chapter& c)
{
    for (Topic& t : c.topics)
        if (t.chartHeader.isEmpty()) t.chartHeader = t.header;
}

}  // namespace

const Chapter& ChapterData(int number)
{
    // Built once on the first call, so the returned reference stays valid until the program ends.
    static const std::array<Chapter, 4> chapters = [] {
        std::array<Chapter, 4> a{MakeCh2(), MakeCh3(), MakeCh4(), MakeCh5()};
        for (Chapter& c : a) FillChartHeaders(c);
        return a;
    }();
    // Any other number falls back to chapter 2, which also keeps the index below within 0 to 3.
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
        // Entry 0 is not used. The array's nine entries allow at most eight topics, which chapter
        // 4 has.
        const int16_t points = topicScore[k + 1];
        // The cast keeps the fraction; with an integer maximum, 20 of 25 would otherwise give 0.
        ratios.push_back(double(points) / chapter.topics[k].maximum);
        plan.points << QString::number(points);
    }

    // Questions 11 to 15 are measured against 45 points, so a sum of 27 gives 0.6. The
    // alternative, ratios[3], needs a chapter with at least four topics.
    int32_t abilitySum = 0;
    for (int q = 11; q <= 15; ++q) abilitySum += questionScore[q];
    plan.ability = chapter.ability == AbilitySource::Topic4 ? ratios[3] : double(abilitySum) / 45.0;

    if (chapter.totalFromCaller) {
        plan.totalText = TrimBlanks(totalText);
        plan.total = TotalValue(plan.totalText);
    } else {
        int32_t sum = 0;
        for (int q = 1; q <= 15; ++q) sum += questionScore[q];
        // The seventh topic, 应用, is added from its topic score, on top of questions 1 to 15.
        sum += topicScore[7];
        plan.totalText = QString::number(sum);
        plan.total = sum;
    }

    // Greeting, points, ability and total are already set at this point; the lists and ratings
    // stay empty for this letter and for the full one. Both tests are exact, so 99.5 gets an
    // ordinary letter.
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

    // Indexed by the value of the Mastery rating, so its enumerators have to stay within 0 to 2.
    // Names keep the chapter's order inside a list, and a rating without topics gives an empty
    // string.
    std::array<QStringList, 3> lists;
    for (std::size_t k = 0; k < chapter.topics.size(); ++k)
        lists[int(RateTopic(ratios[k], chapter.fairFrom))] << chapter.topics[k].name;
    for (int r = 0; r < 3; ++r) plan.lists[r] = lists[r].join(QStringLiteral("、"));

    // Both ratings switch together, so a letter never mixes the three-level and four-level scales.
    if (chapter.fourLevels) {
        plan.abilityRating = AbilityRating(plan.ability);
        plan.overall = OverallRating(plan.total);
    } else {
        plan.abilityRating = AbilityRatingCh2(plan.ability);
        plan.overall = OverallRatingCh2(plan.total);
    }
    return plan;
}

}  // namespace Letters
