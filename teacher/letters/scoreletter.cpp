#include "teacher/letters/scoreletter.h"

#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/artwork.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"
#include "teacher/letters/letter_inputs.h"
#include "teacher/letters/letter_widgets.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

using namespace Letters;

namespace {
const double kGap = 40;     // twips between a label and the one that follows it
const double kPitch = 480;  // twips between the rating rows
const double kMargin = 360; // twips of paper kept right of and below the text

double Right(const QWidget* w) { return LeftTw(w) + WidthTw(w); }

// Labels that receive lists and ratings.
bool IsBlue(int i) { return i == 20 || i == 23 || i == 26 || i == 29 || i == 31 || i == 33; }
}  // namespace

QFont LetterFont()
{
    QFont f = QWidget().font();
    f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"),
                   QStringLiteral("Noto Serif CJK SC"), QStringLiteral("WenQuanYi Micro Hei")});
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

ScoreLetter::ScoreLetter(int chapterNumber, QWidget* parent)
    : QWidget(parent), m_chapter(ChapterData(chapterNumber))
{
    setObjectName(m_chapter.formName);
    setWindowTitle(QStringLiteral("成绩分析报告"));
    setWindowIcon(WindowIcon());

    // The letter is paper: labels and page share the window colour.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_scroll);
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("page"));
    QPalette pal = m_page->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    m_page->setPalette(pal);
    m_page->setAutoFillBackground(true);
    m_page->setFont(LetterFont());
    m_scroll->setWidget(m_page);

    buildLetter();
}

QLabel* ScoreLetter::label(int index) const
{
    auto it = m_labels.find(index);
    return it == m_labels.end() ? nullptr : it->second;
}

QLabel* ScoreLetter::place(int index, const QString& text, double left, double top)
{
    QLabel* l = PlaceLabel(m_page, QStringLiteral("Label1"), index, text, left, top);
    if (IsBlue(index)) SetForeColor(l, QColor(0, 0, 255));
    else if (index == 19) SetForeColor(l, palette().color(QPalette::Active, QPalette::Highlight));
    else if (index == 24) SetForeColor(l, palette().color(QPalette::Shadow));
    else SetForeColor(l, palette().color(QPalette::WindowText));
    m_labels[index] = l;
    return l;
}

void ScoreLetter::followWithGap(QLabel* leader, QLabel* follower)
{
    MoveTw(follower, LeftTw(leader) + WidthTw(leader) + kGap, TopTw(follower));
}

void ScoreLetter::buildLetter()
{
    const Chapter& c = m_chapter;

    // The designed form.
    place(0, QStringLiteral("亲爱的"), c.greetingLeft, 240);
    place(1, c.line1, c.line1Left, c.line1Top);
    place(2, c.line2, c.line2Left, c.line2Top);
    if (!c.line3.isEmpty()) place(34, c.line3, c.line3Left, c.line3Top);
    place(3, QStringLiteral("在本次测试中您的成绩为"), c.totalLefts[0], c.totalTop);
    place(4, QString(), c.totalLefts[1], c.totalTop);
    place(5, QStringLiteral("分。各知识点的得分情况如下："), c.totalLefts[2], c.totalTop);
    for (const Topic& t : c.topics) {
        place(t.headerLabel, t.header, t.headerLeft, t.headerTop);
        place(t.pointsLabel, QString(), t.pointsLeft, t.pointsTop);
    }
    place(18, QStringLiteral("从测试结果来看，您"), c.label18Left, c.label18Top);
    static const char16_t* const tails[3] = {u"等知识点掌握较好；", u"等知识点掌握一般；",
                                             u"等知识点掌握较差，需要加强。"};
    for (int r = 1; r <= 3; ++r) {
        const double top = c.label18Top + kPitch * r;
        place(16 + 3 * r, QStringLiteral("对"), c.rowLefts[0], top);
        place(17 + 3 * r, QString(), c.rowLefts[1], top);
        place(18 + 3 * r, QString::fromUtf16(tails[r - 1]), c.rowLefts[2], top);
    }
    place(28, QStringLiteral("计算能力"), c.abilityLefts[0], c.label18Top + kPitch * 4);
    place(29, QString(), c.abilityLefts[1], c.label18Top + kPitch * 4);
    const double overallTop = c.label18Top + kPitch * 5;
    place(30, c.overallLead, c.overallLefts[0], overallTop);
    place(31, QString(), c.overallLefts[1], overallTop);
    place(32, QStringLiteral("希望您"), c.overallLefts[2], overallTop);
    place(33, QString(), c.overallLefts[3], overallTop);

    QStringList chartHeaders;
    std::vector<int> maxima;
    for (const Topic& t : c.topics) {
        chartHeaders << t.chartHeader;
        maxima.push_back(t.maximum);
    }
    m_chart = new PointsChart(m_page, chartHeaders, maxima);
    SetGeometryTw(m_chart, c.chartLeft, c.chartTop, c.chartWidth, c.chartHeight);

    int line = 1;
    auto rule = [&](double x1, double y1, double x2, double y2) {
        new LineControl(m_page, QStringLiteral("Line%1").arg(line++), x1, y1, x2, y2);
    };
    rule(c.tableLeft, c.tableTop, c.tableRight, c.tableTop);
    rule(c.tableLeft, c.tableBottom, c.tableRight, c.tableBottom);
    rule(c.tableLeft, c.tableTop, c.tableLeft, c.tableBottom);
    rule(c.tableRight, c.tableTop, c.tableRight, c.tableBottom);
    rule(c.tableLeft, c.tableMiddle, c.tableRight, c.tableMiddle);
    for (double x : c.separators) rule(x, c.tableTop, x, c.tableBottom);

    // Window.
    if (c.fillsScreen) SetWindowRectTw(this, 0, 0, ScreenWidthTw(), ScreenHeightTw());
    else resize(Tw(c.clientWidth), Tw(c.clientHeight));

    // The letter itself.
    const QString name = TrimBlanks(LetterStudentName);
    m_plan = PlanLetter(c, TopicScore, QuestionScore, name, LetterTotalText);

    SetCaption(label(0), m_plan.greeting);
    MoveTw(label(0), c.greetingLeftAfterLoad, TopTw(label(0)));
    for (std::size_t k = 0; k < c.topics.size(); ++k) SetCaption(label(c.topics[k].pointsLabel), m_plan.points[k]);
    centerTableCells();
    SetCaption(label(4), m_plan.totalText);
    // A long total must not run into the words after it.
    if (LeftTw(label(4)) < LeftTw(label(3)) + WidthTw(label(3)) + kGap) followWithGap(label(3), label(4));
    if (LeftTw(label(5)) < LeftTw(label(4)) + WidthTw(label(4)) + kGap) followWithGap(label(4), label(5));

    if (m_plan.kind != LetterKind::Rated) {
        SetCaption(label(18), m_plan.sentence);
        for (int i = 19; i <= 33; ++i) label(i)->hide();
        fitPage();
        return;
    }

    placeRows();
    SetCaption(label(29), m_plan.abilityRating);
    SetCaption(label(31), m_plan.overall.rating);
    SetCaption(label(33), m_plan.overall.wish);
    // "希望您" and the wish follow the rating, so the sentence stays closed
    // whatever the rating's length.
    followWithGap(label(31), label(32));
    followWithGap(label(32), label(33));
    fitPage();
}

void ScoreLetter::centerTableCells()
{
    // The designed places suit a face whose glyphs fill a 240-twip label; any
    // other face is a little wider and taller, so each header and point is
    // centred in its own cell of the table instead, clear of the rules.
    const Chapter& c = m_chapter;
    std::vector<double> edges{c.tableLeft};
    edges.insert(edges.end(), c.separators.begin(), c.separators.end());
    edges.push_back(c.tableRight);
    auto center = [](QLabel* l, double x0, double x1, double y0, double y1) {
        l->move(Tw((x0 + x1) / 2) - l->width() / 2, Tw((y0 + y1) / 2) - l->height() / 2);
    };
    for (std::size_t k = 0; k < c.topics.size() && k + 1 < edges.size(); ++k) {
        center(label(c.topics[k].headerLabel), edges[k], edges[k + 1], c.tableTop, c.tableMiddle);
        center(label(c.topics[k].pointsLabel), edges[k], edges[k + 1], c.tableMiddle, c.tableBottom);
    }
}

void ScoreLetter::placeRows()
{
    for (int r = 1; r <= 3; ++r) {
        QLabel* lead = label(16 + 3 * r);
        QLabel* list = label(17 + 3 * r);
        QLabel* tail = label(18 + 3 * r);
        SetCaption(list, m_plan.lists[r - 1]);
        if (!list->text().isEmpty()) {
            followWithGap(list, tail);
            // A long list leaves no room for its tail on a narrow screen: the
            // tail then starts the next line under the list, and the rows
            // below make room for it.
            if (Right(tail) > paperRight()) {
                MoveTw(tail, LeftTw(list), TopTw(list) + kPitch);
                for (int i = 19 + 3 * r; i <= 33; ++i) MoveTw(label(i), LeftTw(label(i)), TopTw(label(i)) + kPitch);
            }
            continue;
        }
        lead->hide();
        list->hide();
        tail->hide();
        for (int i = 19 + 3 * r; i <= 33; ++i) MoveTw(label(i), LeftTw(label(i)), TopTw(label(i)) - kPitch);
    }
}

double ScoreLetter::paperRight() const
{
    // Chapter 2's window may grow to the screen's width to hold a long row.
    const double width = m_chapter.fillsScreen ? PxToTw(this->width()) : ScreenWidthTw();
    return width - kMargin;
}

void ScoreLetter::fitPage()
{
    // A long list or name may reach past the designed paper: the paper grows
    // to hold it, the window with it as far as the screen allows, and the
    // rest scrolls, so no text is ever cut off.
    QRect used;
    for (QWidget* w : m_page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) used |= w->geometry();
    const QSize need(used.right() + 1 + Tw(kMargin), used.bottom() + 1 + Tw(kMargin));
    m_page->setMinimumSize(need);
    if (!m_chapter.fillsScreen && need.width() > width())
        resize(std::min(need.width(), ScreenPx().width()), height());
}
