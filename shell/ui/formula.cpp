/*
 * Turns formula markup into a tree of measured boxes and paints that tree. Size, baseline, the
 * parse check and painting all go through LayOut, so they agree with one another: it looks in a
 * cache keyed by font and markup, and otherwise has Compute run a Parser, which reads from left to
 * right, collects atoms and has assemble join each row of them. A parse error abandons the tree,
 * and the raw markup is laid out as one piece of text instead. PaintBox then walks the finished
 * tree without measuring again, and FormulaView wraps these functions as a widget as large as its
 * formula.
 */
#include "shell/ui/formula.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

// A small box-and-glue typesetter: the markup is parsed straight into boxes (width,
// ascent, descent; the baseline at y = 0, y growing downwards), rows put boxes side by
// side with operator spacing, and painting walks the tree. Tall delimiters, radicals and
// bars are drawn as paths so that they scale to whatever they enclose.

namespace {

// Also bounds the recursion: row and argument throw beyond it, so a long run of opening braces
// ends as raw text instead of using up the stack.
constexpr int kMaxDepth = 40;   // nesting deeper than this is not a formula anybody writes
// FormulaSize adds this on all four sides. FormulaBaseline and PaintFormula must count it too, or
// the baseline told to callers would miss the painted one.
constexpr double kPad = 2;      // room around the ink, in px

struct Shape {
    QPainterPath path;  // filled unless stroke > 0
    double stroke = 0;
    bool isRect = false;  // a rule: snapped to whole pixels when painting
    QRectF rect;
};

// Only declared here: a vector member accepts an incomplete element type, which lets a box hold
// children that themselves hold boxes.
struct Child;

// Owns its children by value, so copying a box copies its whole subtree. asc counts upwards from
// the baseline and desc downwards. An empty Box{} has no size and no ink, and serves as the base
// of a script that has nothing before it.
struct Box {
    double w = 0, asc = 0, desc = 0;
    QString text;  // drawn with font at the baseline when not empty
    QFont font;
    std::vector<Child> kids;
    std::vector<Shape> shapes;
};

struct Child {
    Box box;
    double dx = 0, dy = 0;  // the kid's baseline-left corner in the parent's coordinates
};

// The part an atom plays in spacing: assemble decides by these classes and not by the text. Space
// is a typed blank, which may be dropped beside an operator; Kern is a gap asked for by a command
// such as \quad and keeps its width.
enum class Cls { Ord, Op, Bin, Rel, Open, Close, Punct, Space, Kern };

// The fonts and measures of one script level, in pixels. axis is the height above the baseline on
// which fraction bars, delimiters, matrices and big operators are centred. MakeStyle replaces the
// starting values.
struct Style {
    int level = 0;  // 0 text, 1 script, 2 script-of-script
    QFont upright, italic, cjk;
    double em = 16, axis = 4, cap = 11, xh = 8, rule = 1;
};

// Carries no position, because Compute answers every parse error alike, by showing the markup as
// text.
struct ParseError {};

double EmOf(const QFont& f)
{
    if (f.pixelSize() > 0) return f.pixelSize();
    QFontMetricsF fm(f);
    // A font set in points has no pixel size and is converted by its resolution: 12 points at 96
    // dpi give 12 * 96 / 72 = 16 pixels.
    return std::max(1.0, f.pointSizeF() * fm.fontDpi() / 72.0);
}

QFont Sized(QFont f, const QFont& base, double scale)
{
    if (base.pixelSize() > 0)
        f.setPixelSize(std::max(4, int(std::lround(base.pixelSize() * scale))));
    else
        f.setPointSizeF(std::max(3.0, (base.pointSizeF() > 0 ? base.pointSizeF() : 12.0) * scale));
    return f;
}

// A serif face for the formulas, as printed mathematics uses; the first one installed.
QString MathFamily()
{
    // Looked up once, at the first formula laid out, when the application object must already
    // exist for the font database. An empty result leaves the caller's family in place.
    static const QString family = [] {
        const QStringList have = QFontDatabase::families();
        for (const char* name : {"DejaVu Serif", "Times New Roman", "Liberation Serif", "Nimbus Roman"})
            if (have.contains(QLatin1String(name))) return QString::fromLatin1(name);
        return QString();
    }();
    return family;
}

Style MakeStyle(const QFont& base, int level)
{
    // level must be 0 to 2. Parser builds these three styles and st() reuses the last for deeper
    // scripts.
    static const double scales[] = {1.0, 0.7, 0.55};
    Style st;
    st.level = level;
    QFont math = base;
    // One family only: with a list, painting on a widget can fall back to the widget's font.
    if (!MathFamily().isEmpty()) math.setFamily(MathFamily());
    math.setBold(false);
    math.setItalic(false);
    math.setUnderline(false);
    st.upright = Sized(math, base, scales[level]);
    st.italic = st.upright;
    st.italic.setItalic(true);
    // Chinese text keeps the family and weight of the caller's font, whereas the mathematical
    // faces above drop bold.
    st.cjk = Sized(base, base, scales[level]);
    st.cjk.setItalic(false);
    st.cjk.setUnderline(false);
    QFontMetricsF fm(st.upright);
    st.em = EmOf(st.upright);
    // the glyph outline, not the pixel-rounded tight rectangle: the axis needs sub-pixel truth
    QPainterPath minusPath;
    minusPath.addText(0, 0, st.upright, QString(QChar(0x2212)));
    QRectF minus = minusPath.boundingRect();
    // The axis is the middle of the minus sign: an outline from -5.5 to -4.5 puts it at 5. An
    // outline that is empty or taller than a fifth of an em is no minus bar, perhaps a
    // missing-glyph box, so a quarter of an em stands in.
    st.axis = minus.height() > 0 && minus.height() < 0.2 * st.em ? -(minus.top() + minus.bottom()) / 2 : 0.25 * st.em;
    st.cap = fm.capHeight() > 0 ? fm.capHeight() : 0.7 * st.em;
    st.xh = fm.xHeight() > 0 ? fm.xHeight() : 0.5 * st.em;
    st.rule = std::max(1.0, 0.055 * st.em);
    return st;
}

// The range from U+2E80 up also takes in full-width punctuation and both halves of a surrogate
// pair, so a rare character outside the basic plane is not split between two runs.
bool IsCjk(QChar c) { return c.unicode() >= 0x2E80 || (c.unicode() >= 0x3000 && c.unicode() <= 0x303F); }
bool IsLatin(QChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

Box TextBox(const QString& text, const QFont& font, const Style& st)
{
    Box b;
    b.text = text;
    b.font = font;
    QFontMetricsF fm(font);
    b.w = fm.horizontalAdvance(text);
    // An italic letter may lean out past its advance. A negative right bearing is that overhang,
    // added so that the next box does not run into it.
    if (font.italic() && !text.isEmpty()) b.w += std::max(0.0, -fm.rightBearing(text.back()));
    QRectF ink = fm.tightBoundingRect(text);
    // At least the cap height, so that x and b get boxes equally tall and their superscripts are
    // judged alike in attach.
    b.asc = std::max(-ink.top(), st.cap);
    b.desc = std::max(ink.bottom(), 0.0);
    return b;
}

Box Kern(double w)
{
    Box b;
    b.w = w;
    return b;
}

Shape Rule(double x, double y, double w, double h)
{
    Shape s;
    s.isRect = true;
    s.rect = QRectF(x, y, w, h);
    return s;
}

Shape Dot(double cx, double cy, double r)
{
    Shape s;
    s.path.addEllipse(QPointF(cx, cy), r, r);
    return s;
}

// Dots for \cdots (on the axis), \ldots (on the baseline), \vdots and \ddots.
Box Dots(char kind, const Style& st)
{
    Box b;
    double r = std::max(0.9, 0.068 * st.em);
    double step = 0.3 * st.em;
    double side = 0.1 * st.em;
    for (int i = 0; i < 3; ++i) {
        // kind is the first letter of the command. For \vdots, i - 1 runs over -1, 0 and 1, which
        // puts the middle dot on the axis; \ddots falls by one step per dot in the same way.
        switch (kind) {
        case 'c': b.shapes.push_back(Dot(side + r + i * step, -st.axis, r)); break;
        case 'l': b.shapes.push_back(Dot(side + r + i * step, -r, r)); break;
        case 'v': b.shapes.push_back(Dot(side + r, -st.axis + (i - 1) * step, r)); break;
        default: b.shapes.push_back(Dot(side + r + i * step, -st.axis - (1 - i) * step, r)); break;
        }
    }
    // From the first dot's centre to the last is two steps, plus a radius and a margin at each
    // end. With em 20, side is 2, r 1.36 and step 6, so \cdots is 4 + 2.72 + 12 = 18.72 wide.
    b.w = kind == 'v' ? 2 * (side + r) : 2 * side + 2 * r + 2 * step;
    b.asc = kind == 'v' ? st.axis + step + r : kind == 'd' ? st.axis + step + r : st.cap;
    b.desc = kind == 'v' || kind == 'd' ? std::max(0.0, step + r - st.axis) : 0;
    return b;
}

// A delimiter drawn as a path, centred on the axis and tall enough to cover asc/desc.
Box Delimiter(QChar kind, bool opening, double asc, double desc, const Style& st)
{
    Box b;
    // The blank partner of a one-sided fence, as in \right. after a brace: a sliver of width
    // without ink or height.
    if (kind == '.') {
        b.w = 0.05 * st.em;
        return b;
    }
    // Measured from the axis and equal on both sides. Content with asc 20 and desc 6 around an
    // axis of 5 reaches 15 above it and 11 below, so 15 counts for both, and the delimiter may
    // stand lower than its content. Small content still gets 0.62 em.
    double half = std::max({asc - st.axis, desc + st.axis, 0.62 * st.em}) + 0.08 * st.em;
    double h = 2 * half;
    double top = -st.axis - half, bottom = -st.axis + half;
    double side = 0.08 * st.em;
    QPainterPath path;
    double w = 0;
    std::vector<Shape> shapes;
    if (kind == '(' || kind == ')') {
        // The bow deepens with the height up to half an em. With a 16 pixel em that limit is met
        // at h = 70, where 2.4 + 5.6 = 8; taller brackets just grow longer.
        double depth = std::min(0.15 * st.em + 0.08 * h, 0.5 * st.em);
        double thick = std::max(0.9, 0.085 * st.em + 0.006 * h);
        double tip = std::max(0.35, 0.02 * st.em);
        double xl = side, xr = side + depth;
        // Outer edge from the top tip down, then the inner edge back up; the cubic's
        // control points sit where its middle reaches the wanted extreme.
        double cOut = (xl - 0.25 * xr) / 0.75;
        double xin = xl + thick;
        // Halfway along a cubic the two ends weigh a quarter together and the two control points
        // three quarters, hence the division. For the outer edge with xl = 1 and xr = 5, cOut is
        // (1 - 1.25) / 0.75 = -0.33, and the middle lies at 1.25 - 0.25 = 1, which is xl.
        double cIn = (xin - 0.25 * (xr + tip)) / 0.75;
        double k = 0.27 * h;
        path.moveTo(xr, top);
        path.cubicTo(cOut, top + k, cOut, bottom - k, xr, bottom);
        path.lineTo(xr + tip, bottom - tip);
        path.cubicTo(cIn, bottom - k, cIn, top + k, xr + tip, top + tip);
        path.closeSubpath();
        w = xr + tip + side;
        Shape s;
        s.path = path;
        shapes.push_back(s);
    } else if (kind == '[' || kind == ']') {
        double stem = std::max(1.0, 0.065 * st.em);
        double arm = 0.28 * st.em;
        double bar = std::max(1.0, 0.05 * st.em);
        shapes.push_back(Rule(side, top, stem, h));
        shapes.push_back(Rule(side, top, arm, bar));
        shapes.push_back(Rule(side, bottom - bar, arm, bar));
        w = side + arm + side;
    } else if (kind == '|') {
        double stem = std::max(1.0, 0.06 * st.em);
        shapes.push_back(Rule(side, top, stem, h));
        w = side + stem + side;
    } else {  // braces: a calligraphic stroke, heavy where it runs upright, pointed at the tips
        double depth = std::min(0.22 * st.em + 0.04 * h, 0.45 * st.em);
        double xl = side, xm = side + depth / 2, xr = side + depth;
        double ym = (top + bottom) / 2;
        // At most 0.18 of the height, so the four curves take up no more than 0.72 of it and the
        // straight pieces between them cannot turn negative.
        double r = std::min(0.18 * h, 0.3 * st.em);
        double t = std::max(0.55, 0.045 * st.em + 0.004 * h);
        path.setFillRule(Qt::WindingFill);
        // Runs down the left edge, t left of xm, and back up the right edge, t right of it. Both
        // edges share the points at the top, the bottom and (xl, ym), which is what makes these
        // ends pointed.
        path.moveTo(xr, top);
        path.quadTo(xm - t, top, xm - t, top + r);
        path.lineTo(xm - t, ym - r);
        path.quadTo(xm - t, ym, xl, ym);
        path.quadTo(xm - t, ym, xm - t, ym + r);
        path.lineTo(xm - t, bottom - r);
        path.quadTo(xm - t, bottom, xr, bottom);
        path.quadTo(xm + t, bottom - t, xm + t, bottom - r);
        path.lineTo(xm + t, ym + r);
        path.quadTo(xm + t, ym, xl, ym);
        path.quadTo(xm + t, ym, xm + t, ym - r);
        path.lineTo(xm + t, top + r);
        path.quadTo(xm + t, top + t, xr, top);
        path.closeSubpath();
        Shape s;
        s.path = path;
        shapes.push_back(s);
        w = xr + side;
    }
    if (!opening) {  // closing delimiters are mirror images
        // Sends x to w - x, so in a delimiter 6 wide a point at 1 moves to 5. Every kind is
        // therefore drawn once, in its opening form, and w must be final before this step.
        QTransform mirror(-1, 0, 0, 1, w, 0);
        for (Shape& s : shapes) {
            if (s.isRect)
                s.rect = mirror.mapRect(s.rect);
            else
                s.path = mirror.map(s.path);
        }
    }
    b.shapes = std::move(shapes);
    b.w = w;
    b.asc = -top;
    b.desc = bottom;
    return b;
}

struct Atom {
    Box box;
    Cls cls = Cls::Ord;
    bool limits = false;  // scripts go above and below (\sum)
};

// Recursive descent with one shared cursor, m_i. row stops in front of the mark that ends it, and
// its caller must check and consume that mark. level picks the script size and depth counts the
// nesting. One Parser reads one string once.
class Parser {
public:
    Parser(const QString& s, const QFont& base) : m_s(s)
    {
        for (int i = 0; i < 3; ++i) m_styles[i] = MakeStyle(base, i);
    }

    Box parseAll()
    {
        Box b = row(0, 0);
        if (m_i < m_s.size()) throw ParseError{};
        return b;
    }

private:
    enum class Stop { None, Brace, Amp, RowSep, Right };

    const Style& st(int level) const { return m_styles[std::min(level, 2)]; }
    bool at(QChar c) const { return m_i < m_s.size() && m_s[m_i] == c; }
    bool atCommand(const char* name) const
    {
        QString n = QString::fromLatin1(name);
        if (!m_s.mid(m_i).startsWith(n)) return false;
        int e = m_i + n.size();
        // A name made of letters must not go on with another letter; otherwise \rightarrow would
        // be taken for the \right that closes a fence.
        return e >= m_s.size() || !IsLatin(m_s[e]) || !IsLatin(n.back());
    }
    void skipBlanks()
    {
        while (at(' ')) ++m_i;
    }
    void expect(QChar c)
    {
        skipBlanks();
        if (!at(c)) throw ParseError{};
        ++m_i;
    }

    // What ends the row at the current position (without consuming it).
    Stop stopHere() const
    {
        // The end of the text is None as well, so callers have to test m_i themselves. matrix
        // relies on this to reject a grid that is not closed.
        if (m_i >= m_s.size()) return Stop::None;
        if (m_s[m_i] == '}') return Stop::Brace;
        if (m_s[m_i] == '&') return Stop::Amp;
        if (m_s.mid(m_i, 2) == QLatin1String("\\\\")) return Stop::RowSep;
        if (atCommand("\\right")) return Stop::Right;
        return Stop::None;
    }

    QString readCommand()
    {
        // at a backslash
        int start = ++m_i;
        if (m_i >= m_s.size()) throw ParseError{};
        // A command is either a run of letters or exactly one other character, so \{ gives "{" and
        // \,x gives "," and leaves the x.
        if (!IsLatin(m_s[m_i])) return QString(m_s[m_i++]);
        while (m_i < m_s.size() && IsLatin(m_s[m_i])) ++m_i;
        return m_s.mid(start, m_i - start);
    }

    // A row of atoms up to a stop (or the end), with operator spacing applied.
    Box row(int level, int depth)
    {
        if (depth > kMaxDepth) throw ParseError{};
        std::vector<Atom> atoms;
        while (m_i < m_s.size() && stopHere() == Stop::None) {
            QChar c = m_s[m_i];
            if (c == '^' || c == '_') {
                // A script with no atom before it, or with just a gap, hangs on an empty box, so
                // the gap keeps its width and class.
                if (atoms.empty() || atoms.back().cls == Cls::Space || atoms.back().cls == Cls::Kern)
                    atoms.push_back(Atom{Box{}, Cls::Ord});
                scripts(atoms.back(), level, depth);
                continue;
            }
            if (c == '{') {
                ++m_i;
                Box g = row(level, depth + 1);
                if (!at('}')) throw ParseError{};
                ++m_i;
                // A group counts as one ordinary atom whatever it holds, so {=} loses the spacing
                // that a bare = would get.
                atoms.push_back(Atom{std::move(g), Cls::Ord});
                continue;
            }
            atom(atoms, level, depth);
        }
        return assemble(atoms, level);
    }

    // A command or group argument: {row} or a single character / command.
    Box argument(int level, int depth)
    {
        if (depth > kMaxDepth) throw ParseError{};
        skipBlanks();
        if (m_i >= m_s.size()) throw ParseError{};
        if (at('{')) {
            ++m_i;
            Box g = row(level, depth + 1);
            if (!at('}')) throw ParseError{};
            ++m_i;
            return g;
        }
        if (stopHere() != Stop::None || at('^') || at('_')) throw ParseError{};
        std::vector<Atom> one;
        // atom() takes a whole run of letters or digits, so one character is split off here:
        // \frac12 reads 1 and then 2. A run of Chinese characters still goes in whole.
        if (m_s[m_i] == '\\' || !(IsLatin(m_s[m_i]) || m_s[m_i].isDigit())) {
            atom(one, level, depth + 1);
        } else {  // one letter or digit only, as in x^2 or x_12 meaning x_1 2
            QString ch(m_s[m_i++]);
            one.push_back(plainRun(ch, level));
        }
        return assemble(one, level);
    }

    void scripts(Atom& base, int level, int depth)
    {
        std::optional<Box> sup, sub;
        // Takes ^ and _ in either order, one of each; x^2^3 throws. Blanks are not skipped, so in
        // "x^2 _1" the _1 hangs on an empty box after the blank.
        while (at('^') || at('_')) {
            bool up = at('^');
            ++m_i;
            if ((up && sup) || (!up && sub)) throw ParseError{};
            Box b = argument(level + 1, depth + 1);
            (up ? sup : sub) = std::move(b);
        }
        base.box = attach(std::move(base.box), base.limits, sup, sub, level);
        // An operator or relation with a script loses its spacing class. Op survives, so \sum and
        // \log keep their thin gaps.
        if (base.cls != Cls::Op) base.cls = Cls::Ord;
    }

    // Puts the scripts around base and keeps base's own baseline, so the result still lines up
    // with its row.
    Box attach(Box base, bool limits, std::optional<Box>& sup, std::optional<Box>& sub, int level)
    {
        const Style& s = st(level);
        const Style& ss = st(level + 1);
        Box out;
        if (limits) {  // \sum: limits centred above and below
            double w = std::max({base.w, sup ? sup->w : 0, sub ? sub->w : 0});
            out.w = w;
            out.asc = base.asc;
            out.desc = base.desc;
            out.kids.push_back(Child{base, (w - base.w) / 2, 0});
            double gap = 0.12 * s.em;
            if (sup) {
                // y is the baseline of the upper limit. With base.asc 12, gap 2 and sup->desc 1 it
                // is -15, which leaves the limit's foot exactly gap above the base.
                double y = -base.asc - gap - sup->desc;
                out.asc = -y + sup->asc;
                out.kids.push_back(Child{*sup, (w - sup->w) / 2, y});
            }
            if (sub) {
                double y = base.desc + gap + sub->asc;
                out.desc = y + sub->desc;
                out.kids.push_back(Child{*sub, (w - sub->w) / 2, y});
            }
            return out;
        }
        // A tall base, such as a fraction or matrix, carries its scripts near its own top and
        // foot. Others use fixed shifts, so that scripts on neighbouring letters stand level.
        bool tall = base.asc > s.cap * 1.25 || base.desc > 0.35 * s.em;
        double u = 0, d = 0;
        if (sup) {
            u = 0.42 * s.em;
            if (tall) u = std::max(u, base.asc - 0.3 * s.em);
            // Keeps the superscript's foot at least a quarter of the x-height above the baseline.
            // The matching line for the subscript keeps its top at or below 0.8 of the x-height.
            u = std::max(u, sup->desc + 0.25 * s.xh);
        }
        if (sub) {
            d = 0.2 * s.em;
            if (tall) d = std::max(d, base.desc - 0.15 * s.em);
            d = std::max(d, sub->asc - 0.8 * s.xh);
        }
        if (sup && sub) {
            // The room between the superscript's foot and the subscript's top. If these lie 4 and
            // 3 above the baseline, gap is 1; a 16 pixel em asks for 3.2, so the subscript drops
            // by another 2.2 and the superscript stays.
            double gap = (u - sup->desc) - (sub->asc - d);
            if (gap < 0.2 * s.em) d += 0.2 * s.em - gap;
        }
        out.kids.push_back(Child{base, 0, 0});
        out.asc = base.asc;
        out.desc = base.desc;
        double right = base.w;
        // A run of letters carries its italic font here. Groups and fractions leave font at its
        // default, so their superscripts get no extra shift for the slant.
        double slant = base.font.italic() ? 0.06 * s.em : 0;
        if (sup) {
            out.kids.push_back(Child{*sup, base.w + slant, -u});
            out.asc = std::max(out.asc, u + sup->asc);
            right = std::max(right, base.w + slant + sup->w);
        }
        if (sub) {
            out.kids.push_back(Child{*sub, base.w - (base.font.italic() ? 0.03 * s.em : 0), d});
            out.desc = std::max(out.desc, d + sub->desc);
            right = std::max(right, base.w + sub->w);
        }
        out.w = right + 0.05 * ss.em;
        return out;
    }

    Atom plainRun(const QString& text, int level)
    {
        const Style& s = st(level);
        // text must not be empty. Its first character picks the font for all of it, so callers
        // pass runs of one kind.
        QChar c = text[0];
        if (IsLatin(c)) return Atom{TextBox(text, s.italic, s), Cls::Ord};
        if (IsCjk(c)) return Atom{TextBox(text, s.cjk, s), Cls::Ord};
        return Atom{TextBox(text, s.upright, s), Cls::Ord};
    }

    Atom symbol(const QString& text, Cls cls, int level)
    {
        return Atom{TextBox(text, st(level).upright, st(level)), cls};
    }

    void atom(std::vector<Atom>& atoms, int level, int depth)
    {
        QChar c = m_s[m_i];
        if (c == '\\') {
            command(atoms, level, depth);
            return;
        }
        if (c == ' ') {
            ++m_i;
            // Just a candidate gap: assemble drops it beside operators and relations and at the
            // ends of the row. Each typed blank makes its own atom, so two kept blanks give twice
            // the width.
            atoms.push_back(Atom{Kern(st(level).em / 6), Cls::Space});
            return;
        }
        if (c == '}' ) throw ParseError{};
        // Callers have already tested the first character with the same condition, so a run holds
        // at least one character and the cursor moves on.
        auto run = [&](auto pred) {
            int start = m_i;
            while (m_i < m_s.size() && pred(m_s[m_i])) ++m_i;
            return m_s.mid(start, m_i - start);
        };
        if (IsLatin(c)) {
            atoms.push_back(plainRun(run(IsLatin), level));
            return;
        }
        if (c.isDigit()) {
            atoms.push_back(plainRun(run([](QChar x) { return x.isDigit() || x == '.'; }), level));
            return;
        }
        // Full-width brackets and these punctuation marks also lie in the CJK range. They are kept
        // out of the runs so that the switch below can give them the spacing of Open, Close and
        // Punct.
        if (IsCjk(c) && !QStringLiteral("（），。；：").contains(c)) {
            atoms.push_back(plainRun(run([](QChar x) { return IsCjk(x) && !QStringLiteral("（），。；：").contains(x); }), level));
            return;
        }
        ++m_i;
        switch (c.unicode()) {
        case '+': case 0x00B1: case 0x00D7: case 0x00F7: case 0x2213:
            atoms.push_back(symbol(QString(c), Cls::Bin, level)); return;
        case '-': case 0x2212:
            atoms.push_back(symbol(QString(QChar(0x2212)), Cls::Bin, level)); return;
        case 0x00B7: case 0x22C5:
            atoms.push_back(cdot(level)); return;
        case '=': case '<': case '>': case 0x2260: case 0x2264: case 0x2265: case 0x2248:
        case 0x2261: case 0x2208: case 0x2192:
            atoms.push_back(symbol(QString(c), Cls::Rel, level)); return;
        case ',': case ';': case ':':
            atoms.push_back(symbol(QString(c), Cls::Punct, level)); return;
        case 0xFF0C: case 0xFF1B: case 0xFF1A: case 0x3001: case 0x3002:
            atoms.push_back(Atom{TextBox(QString(c), st(level).cjk, st(level)), Cls::Punct}); return;
        case '(': case '[':
            atoms.push_back(symbol(QString(c), Cls::Open, level)); return;
        case 0xFF08:
            atoms.push_back(Atom{TextBox(QString(c), st(level).cjk, st(level)), Cls::Open}); return;
        case ')': case ']': case '!':
            atoms.push_back(symbol(QString(c), Cls::Close, level)); return;
        case 0xFF09:
            atoms.push_back(Atom{TextBox(QString(c), st(level).cjk, st(level)), Cls::Close}); return;
        case '*':
            atoms.push_back(symbol(QString(QChar(0x2217)), Cls::Ord, level)); return;
        case '\'':
            atoms.push_back(symbol(QString(QChar(0x2032)), Cls::Ord, level)); return;
        case '&': case '{': case '^': case '_':
            throw ParseError{};
        default:
            atoms.push_back(symbol(QString(c), Cls::Ord, level)); return;
        }
    }

    Atom cdot(int level)
    {
        const Style& s = st(level);
        Box b;
        // Drawn as a shape rather than a character, which puts the dot exactly on the axis in
        // whatever font is in use.
        double r = std::max(0.75, 0.06 * s.em);
        b.w = 2 * r + 0.06 * s.em;
        b.asc = s.cap;
        b.shapes.push_back(Dot(b.w / 2, -s.axis, r));
        return Atom{b, Cls::Bin};
    }

    QString braceText()
    {
        expect('{');
        int start = m_i, open = 1;
        while (m_i < m_s.size()) {
            // A backslash takes the next character along, so \{ and \} do not count as nesting and
            // lose their backslash after the cut. Plain inner braces must pair up and stay in the
            // text: \text{a{b}c} gives a{b}c.
            if (m_s[m_i] == '\\' && m_i + 1 < m_s.size()) {
                m_i += 2;
                continue;
            }
            if (m_s[m_i] == '{') ++open;
            if (m_s[m_i] == '}' && --open == 0) break;
            ++m_i;
        }
        if (m_i >= m_s.size()) throw ParseError{};
        QString t = m_s.mid(start, m_i - start);
        ++m_i;
        t.replace(QLatin1String("\\{"), QLatin1String("{")).replace(QLatin1String("\\}"), QLatin1String("}"));
        return t;
    }

    QChar delimiterChar()
    {
        skipBlanks();
        if (m_i >= m_s.size()) throw ParseError{};
        QChar c = m_s[m_i];
        if (c == '\\') {
            if (m_i + 1 < m_s.size() && (m_s[m_i + 1] == '{' || m_s[m_i + 1] == '}' || m_s[m_i + 1] == '|')) {
                m_i += 2;
                // \| is an ordinary single bar when used as a delimiter, while the command \| in a
                // row sets the double bar U+2016.
                return m_s[m_i - 1] == '|' ? QChar('|') : m_s[m_i - 1];
            }
            throw ParseError{};
        }
        if (QStringLiteral("()[]|{}.").contains(c)) {
            ++m_i;
            return c;
        }
        throw ParseError{};
    }

    void command(std::vector<Atom>& atoms, int level, int depth)
    {
        static const QHash<QString, QChar> greek = {
            {"alpha", QChar(0x3B1)}, {"beta", QChar(0x3B2)}, {"gamma", QChar(0x3B3)}, {"delta", QChar(0x3B4)},
            {"epsilon", QChar(0x3B5)}, {"varepsilon", QChar(0x3B5)}, {"zeta", QChar(0x3B6)},
            {"eta", QChar(0x3B7)}, {"theta", QChar(0x3B8)}, {"vartheta", QChar(0x3D1)}, {"iota", QChar(0x3B9)},
            {"kappa", QChar(0x3BA)}, {"lambda", QChar(0x3BB)}, {"mu", QChar(0x3BC)}, {"nu", QChar(0x3BD)},
            {"xi", QChar(0x3BE)}, {"pi", QChar(0x3C0)}, {"rho", QChar(0x3C1)}, {"sigma", QChar(0x3C3)},
            {"tau", QChar(0x3C4)}, {"upsilon", QChar(0x3C5)}, {"phi", QChar(0x3D5)}, {"varphi", QChar(0x3C6)},
            {"chi", QChar(0x3C7)}, {"psi", QChar(0x3C8)}, {"omega", QChar(0x3C9)},
            {"Gamma", QChar(0x393)}, {"Delta", QChar(0x394)}, {"Theta", QChar(0x398)}, {"Lambda", QChar(0x39B)},
            {"Xi", QChar(0x39E)}, {"Pi", QChar(0x3A0)}, {"Sigma", QChar(0x3A3)}, {"Upsilon", QChar(0x3A5)},
            {"Phi", QChar(0x3A6)}, {"Psi", QChar(0x3A8)}, {"Omega", QChar(0x3A9)},
        };
        static const QHash<QString, QPair<QChar, Cls>> symbols = {
            {"times", {QChar(0xD7), Cls::Bin}}, {"pm", {QChar(0xB1), Cls::Bin}}, {"mp", {QChar(0x2213), Cls::Bin}},
            {"div", {QChar(0xF7), Cls::Bin}},
            {"ne", {QChar(0x2260), Cls::Rel}}, {"neq", {QChar(0x2260), Cls::Rel}},
            {"le", {QChar(0x2264), Cls::Rel}}, {"leq", {QChar(0x2264), Cls::Rel}},
            {"ge", {QChar(0x2265), Cls::Rel}}, {"geq", {QChar(0x2265), Cls::Rel}},
            {"approx", {QChar(0x2248), Cls::Rel}}, {"equiv", {QChar(0x2261), Cls::Rel}},
            {"in", {QChar(0x2208), Cls::Rel}}, {"to", {QChar(0x2192), Cls::Rel}},
            {"rightarrow", {QChar(0x2192), Cls::Rel}},
            {"infty", {QChar(0x221E), Cls::Ord}},
            {"{", {QChar('{'), Cls::Open}}, {"}", {QChar('}'), Cls::Close}}, {"%", {QChar('%'), Cls::Ord}},
            {"&", {QChar('&'), Cls::Ord}}, {"_", {QChar('_'), Cls::Ord}}, {"|", {QChar(0x2016), Cls::Ord}},
        };
        static const QStringList names = {"sin", "cos", "tan", "cot", "ln", "log", "det", "exp",
                                          "max", "min", "lim", "rank", "tr"};
        const Style& s = st(level);
        // The tables are searched first, then the fixed names. A name found nowhere throws, so one
        // misspelt command shows the entire formula as raw markup.
        QString cmd = readCommand();
        if (auto g = greek.constFind(cmd); g != greek.constEnd()) {
            atoms.push_back(Atom{TextBox(QString(*g), s.upright, s), Cls::Ord});
        } else if (auto y = symbols.constFind(cmd); y != symbols.constEnd()) {
            atoms.push_back(symbol(QString(y->first), y->second, level));
        } else if (names.contains(cmd)) {
            atoms.push_back(Atom{TextBox(cmd, s.upright, s), Cls::Op});
        } else if (cmd == "mod") {
            Box b = TextBox(cmd, s.upright, s);
            atoms.push_back(Atom{b, Cls::Bin});
        } else if (cmd == "cdot") {
            atoms.push_back(cdot(level));
        } else if (cmd == "cdots" || cmd == "ldots" || cmd == "vdots" || cmd == "ddots") {
            atoms.push_back(Atom{Dots(cmd[0].toLatin1(), s), Cls::Ord});
        } else if (cmd == "," || cmd == ";" || cmd == "quad" || cmd == "qquad") {
            double w = cmd == "," ? s.em / 6 : cmd == ";" ? s.em * 5 / 18 : cmd == "quad" ? s.em : 2 * s.em;
            atoms.push_back(Atom{Kern(w), Cls::Kern});
        } else if (cmd == "int" || cmd == "sum") {
            atoms.push_back(bigOperator(cmd == "int", level));
            // Must be set before the row reads on: if ^ or _ comes next, scripts() takes this atom
            // from the end of the list and looks at limits. \int leaves it false and gets its
            // scripts at the side.
            atoms.back().limits = cmd == "sum";
        } else if (cmd == "frac") {
            // Both calls move the shared cursor, so the numerator has to be read first. Folding
            // them into the call of fraction() would leave their order to the compiler.
            Box num = argument(level, depth + 1);
            Box den = argument(level, depth + 1);
            atoms.push_back(Atom{fraction(num, den, s), Cls::Ord});
        } else if (cmd == "sqrt") {
            atoms.push_back(Atom{radical(argument(level, depth + 1), s), Cls::Ord});
        } else if (cmd == "overline" || cmd == "vec") {
            atoms.push_back(Atom{accent(argument(level, depth + 1), cmd == "vec", s), Cls::Ord});
        } else if (cmd == "phantom") {
            Box b = argument(level, depth + 1);
            // Keeps the measurements and drops children and shapes, so the argument takes up its
            // room without showing.
            Box room;
            room.w = b.w;
            room.asc = b.asc;
            room.desc = b.desc;
            atoms.push_back(Atom{room, Cls::Ord});
        } else if (cmd == "text") {
            // Read as raw characters and not as a row, so blanks keep their full width and
            // commands inside are not carried out.
            QString t = braceText();
            std::vector<Atom> parts;
            int i = 0;
            while (i < t.size()) {  // Chinese in the app font, the rest in the upright math font
                int j = i;
                bool cjk = IsCjk(t[i]);
                while (j < t.size() && IsCjk(t[j]) == cjk) ++j;
                parts.push_back(Atom{TextBox(t.mid(i, j - i), cjk ? s.cjk : s.upright, s), Cls::Ord});
                i = j;
            }
            atoms.push_back(Atom{assemble(parts, level), Cls::Ord});
        } else if (cmd == "mat" || cmd == "pmat" || cmd == "bmat" || cmd == "vmat" || cmd == "cases") {
            atoms.push_back(Atom{matrix(cmd, level, depth), Cls::Ord});
        } else if (cmd == "left") {
            QChar open = delimiterChar();
            Box inner = row(level, depth + 1);
            if (!atCommand("\\right")) throw ParseError{};
            // Steps over the six characters of \right. A nested \left has already consumed its own
            // \right inside row, so the one found here is the partner of this \left.
            m_i += 6;
            QChar close = delimiterChar();
            atoms.push_back(Atom{fenced(open, inner, close, s), Cls::Ord});
        } else {
            throw ParseError{};
        }
    }

    Atom bigOperator(bool integral, int level)
    {
        const Style& s = st(level);
        QFont f = Sized(s.upright, s.upright, integral ? 1.9 : 1.4);
        QString t(QChar(integral ? 0x222B : 0x2211));
        QFontMetricsF fm(f);
        QRectF ink = fm.tightBoundingRect(t);
        Box glyph;
        glyph.text = t;
        glyph.font = f;
        glyph.w = fm.horizontalAdvance(t) + (integral ? 0.1 * s.em : 0);
        // centre the glyph's ink on the axis
        double shift = -s.axis - (ink.top() + ink.bottom()) / 2;
        // With ink from -20 to 4 and an axis of 5, shift is -5 + 8 = 3. The ink then runs from -17
        // to 7, whose middle, -5, is on the axis; asc becomes 17 and desc 7.
        Box b;
        b.w = glyph.w;
        b.asc = -(ink.top() + shift);
        b.desc = ink.bottom() + shift;
        b.kids.push_back(Child{glyph, 0, shift});
        return Atom{b, Cls::Op};
    }

    static Box fraction(const Box& num, const Box& den, const Style& s)
    {
        Box b;
        double pad = 0.12 * s.em;
        double gap = 0.14 * s.em;
        double t = s.rule;
        b.w = std::max(num.w, den.w) + 2 * pad;
        // u is how far the numerator's baseline lies above the main one, d how far the
        // denominator's lies below. With axis 5, t 1, gap 2 and num.desc 3, u is 10.5; with
        // den.asc 11, d is 8.5. The bar then has gap clear on both sides.
        double u = s.axis + t / 2 + gap + num.desc;
        double d = den.asc + gap + t / 2 - s.axis;
        b.kids.push_back(Child{num, (b.w - num.w) / 2, -u});
        b.kids.push_back(Child{den, (b.w - den.w) / 2, d});
        b.shapes.push_back(Rule(0.04 * s.em, -s.axis - t / 2, b.w - 0.08 * s.em, t));
        b.asc = u + num.asc;
        b.desc = d + den.desc;
        return b;
    }

    static Box radical(const Box& body, const Style& s)
    {
        Box b;
        double t = s.rule;
        double gap = 0.12 * s.em;
        double top = -(body.asc + gap + t / 2);
        double bottom = std::max(body.desc, 0.0) + 0.06 * s.em;
        double h = bottom - top;
        double signW = std::min(0.45 * s.em + 0.05 * h, 0.8 * s.em);
        // The hook starts at 55 percent of the way down, but at most 0.6 em above the foot, so a
        // tall root keeps a small hook at the bottom instead of a stretched one.
        double tickY = std::max(top + 0.55 * h, bottom - 0.6 * s.em);
        QPainterPath path;
        path.moveTo(0.04 * s.em, tickY + 0.04 * s.em);
        path.lineTo(0.16 * s.em, tickY - 0.06 * s.em);
        path.lineTo(0.33 * signW + 0.1 * s.em, bottom);
        path.lineTo(signW, top);
        path.lineTo(signW + body.w + 0.1 * s.em, top);
        Shape thin;
        thin.path = path;
        thin.stroke = t;
        b.shapes.push_back(thin);
        QPainterPath heavy;  // the down stroke is the heavy one, as in a set radical
        heavy.moveTo(0.16 * s.em, tickY - 0.06 * s.em);
        heavy.lineTo(0.33 * signW + 0.1 * s.em, bottom);
        Shape thick;
        thick.path = heavy;
        thick.stroke = 2.2 * t;
        b.shapes.push_back(thick);
        // Shifted sideways alone: the body's baseline stays that of the root, in line with the
        // text beside it.
        b.kids.push_back(Child{body, signW + 0.05 * s.em, 0});
        b.w = signW + body.w + 0.15 * s.em;
        b.asc = -top + t / 2;
        b.desc = bottom + t;
        return b;
    }

    static Box accent(const Box& body, bool arrow, const Style& s)
    {
        Box b = Box{};
        double t = s.rule;
        double y = -body.asc - 0.12 * s.em - t / 2;
        b.kids.push_back(Child{body, 0, 0});
        b.w = body.w;
        b.desc = body.desc;
        if (!arrow) {
            b.shapes.push_back(Rule(0.03 * s.em, y - t / 2, std::max(body.w - 0.06 * s.em, t), t));
            b.asc = -y + t;
        } else {
            double y2 = y - 0.05 * s.em;
            // The arrow is at least 0.6 em long, so over a narrow letter it sticks out on the
            // right, and the width below grows with it.
            double x0 = 0.05 * s.em, x1 = std::max(body.w, 0.6 * s.em);
            QPainterPath line;
            line.moveTo(x0, y2);
            line.lineTo(x1 - 0.05 * s.em, y2);
            Shape l;
            l.path = line;
            l.stroke = t;
            b.shapes.push_back(l);
            QPainterPath head;
            head.moveTo(x1, y2);
            head.lineTo(x1 - 0.24 * s.em, y2 - 0.11 * s.em);
            head.lineTo(x1 - 0.24 * s.em, y2 + 0.11 * s.em);
            head.closeSubpath();
            Shape hs;
            hs.path = head;
            b.shapes.push_back(hs);
            b.w = std::max(body.w, x1 + 0.02 * s.em);
            b.asc = -y2 + 0.1 * s.em;
        }
        return b;
    }

    static Box fenced(QChar open, const Box& inner, QChar close, const Style& s)
    {
        // The side decides which way a delimiter faces, not the character: \left) is drawn as an
        // opening bracket. Both sides get the same asc and desc and so come out equally tall.
        Box l = Delimiter(open == '}' ? QChar('{') : open == ')' ? QChar('(') : open == ']' ? QChar('[') : open,
                          true, inner.asc, inner.desc, s);
        Box r = Delimiter(close == '{' ? QChar('{') : close == '(' ? QChar('(') : close == '[' ? QChar('[') : close,
                          false, inner.asc, inner.desc, s);
        Box b;
        double pad = 0.05 * s.em;
        b.kids.push_back(Child{l, 0, 0});
        b.kids.push_back(Child{inner, l.w + pad, 0});
        b.kids.push_back(Child{r, l.w + pad + inner.w + pad, 0});
        b.w = l.w + inner.w + r.w + 2 * pad;
        b.asc = std::max({l.asc, r.asc, inner.asc});
        b.desc = std::max({l.desc, r.desc, inner.desc});
        return b;
    }

    Box matrix(const QString& kind, int level, int depth)
    {
        const Style& s = st(level);
        expect('{');
        std::vector<std::vector<Box>> rows(1);
        while (true) {
            rows.back().push_back(row(level, depth + 1));
            Stop stop = stopHere();
            if (stop == Stop::Amp) {
                ++m_i;
            } else if (stop == Stop::RowSep) {
                m_i += 2;
                rows.emplace_back();
            } else if (stop == Stop::Brace) {
                ++m_i;
                break;
            } else {
                throw ParseError{};
            }
        }
        // a trailing \\ leaves an empty last row: drop it
        if (rows.size() > 1 && rows.back().size() == 1 && rows.back()[0].w == 0) rows.pop_back();
        size_t cols = 0;
        for (const auto& r : rows) cols = std::max(cols, r.size());
        std::vector<double> colW(cols, 0.0);
        // The least height and depth of a row, so that rows of digits, of small letters and of
        // nothing at all come out evenly spaced. Taller cells push their own row apart.
        std::vector<double> rowAsc(rows.size(), s.cap + 0.04 * s.em), rowDesc(rows.size(), 0.24 * s.em);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                colW[c] = std::max(colW[c], rows[r][c].w);
                rowAsc[r] = std::max(rowAsc[r], rows[r][c].asc);
                rowDesc[r] = std::max(rowDesc[r], rows[r][c].desc);
            }
        bool cases = kind == "cases";
        double colGap = cases ? 1.0 * s.em : 0.8 * s.em;
        double rowGap = 0.42 * s.em;
        double height = 0;
        for (size_t r = 0; r < rows.size(); ++r) height += rowAsc[r] + rowDesc[r] + (r ? rowGap : 0);
        Box grid;
        // Centres the grid on the axis. Two rows of 12 + 4 with a gap of 7 are 39 high; with an
        // axis of 5 the grid then runs from -24.5 to 14.5.
        double top = -s.axis - height / 2;
        double y = top;
        for (size_t r = 0; r < rows.size(); ++r) {
            y += rowAsc[r];
            double x = 0;
            for (size_t c = 0; c < cols; ++c) {
                if (c < rows[r].size()) {
                    const Box& cell = rows[r][c];
                    // \cases lines its columns up on the left, the other kinds centre each cell in
                    // its column.
                    double dx = cases ? x : x + (colW[c] - cell.w) / 2;
                    grid.kids.push_back(Child{cell, dx, y});
                }
                x += colW[c] + (c + 1 < cols ? colGap : 0);
            }
            grid.w = x;
            y += rowDesc[r] + rowGap;
        }
        grid.asc = -top;
        // y cannot serve here, because the loop has also added a row gap after the last row.
        grid.desc = top + height;
        if (kind == "mat") return grid;
        double pad = 0.1 * s.em;
        Box inner;
        inner.kids.push_back(Child{grid, pad, 0});
        inner.w = grid.w + 2 * pad;
        inner.asc = grid.asc + 0.04 * s.em;
        inner.desc = grid.desc + 0.04 * s.em;
        QChar open = kind == "pmat" ? '(' : kind == "bmat" ? '[' : kind == "vmat" ? '|' : '{';
        // \cases closes with the blank delimiter, so its brace stands on the left alone.
        QChar close = kind == "pmat" ? ')' : kind == "bmat" ? ']' : kind == "vmat" ? '|' : '.';
        return fenced(open, inner, close, s);
    }

    // Turns unary signs into ordinary atoms and puts the spacing between atoms.
    Box assemble(std::vector<Atom>& atoms, int level)
    {
        const Style& s = st(level);
        auto prevReal = [&](int i) {
            for (int j = i - 1; j >= 0; --j)
                if (atoms[j].cls != Cls::Space && atoms[j].cls != Cls::Kern) return j;
            return -1;
        };
        auto nextReal = [&](int i) {
            for (int j = i + 1; j < int(atoms.size()); ++j)
                if (atoms[j].cls != Cls::Space && atoms[j].cls != Cls::Kern) return j;
            return -1;
        };
        // A sign counts as binary when it has an operand before it and no relation, closing mark
        // or punctuation after it; the start of the row acts like an opening bracket. In "a = -b"
        // the minus becomes ordinary. The order from left to right matters: in "a - -b" the first
        // minus stays binary, which then makes the second one ordinary.
        for (int i = 0; i < int(atoms.size()); ++i) {
            if (atoms[i].cls != Cls::Bin) continue;
            int p = prevReal(i), n = nextReal(i);
            auto pc = p < 0 ? Cls::Open : atoms[p].cls;
            if (pc == Cls::Bin || pc == Cls::Op || pc == Cls::Rel || pc == Cls::Open || pc == Cls::Punct ||
                (n >= 0 && (atoms[n].cls == Cls::Rel || atoms[n].cls == Cls::Close || atoms[n].cls == Cls::Punct)))
                atoms[i].cls = Cls::Ord;
        }
        const double thin = s.em / 6, medium = s.em * 0.24, thick = s.em * 0.3;
        auto between = [&](Cls a, Cls b) -> double {
            // Tested before the level, so the thin gap around names such as \sin remains inside
            // scripts. All other spacing is dropped there, which keeps x^{n+1} tight. At level 0
            // with a 16 pixel em, a + b gets 3.84 on each side of the plus.
            if ((a == Cls::Op && (b == Cls::Ord || b == Cls::Op)) || ((a == Cls::Ord || a == Cls::Close) && b == Cls::Op))
                return thin;
            if (level > 0) return 0;
            if (a == Cls::Bin || b == Cls::Bin) return medium;
            if (a == Cls::Rel && b != Cls::Close && b != Cls::Punct) return thick;
            if (b == Cls::Rel && a != Cls::Open) return thick;
            if (a == Cls::Punct) return thin;
            return 0;
        };
        Box out;
        double x = 0;
        int last = -1;
        for (int i = 0; i < int(atoms.size()); ++i) {
            Atom& a = atoms[i];
            if (a.cls == Cls::Space) {
                int p = prevReal(i), n = nextReal(i);
                // Operators and relations bring their own spacing, so "a + b" and "a+b" come out
                // equally wide. Between two letters the blank does count.
                bool absorbed = p < 0 || n < 0;
                for (int j : {p, n})
                    if (j >= 0 && (atoms[j].cls == Cls::Bin || atoms[j].cls == Cls::Rel)) absorbed = true;
                if (!absorbed) x += a.box.w;
                continue;
            }
            // A Kern is not recorded in last, so the spacing between the atoms on either side of
            // it is added as well as the Kern itself.
            if (a.cls != Cls::Kern) {
                if (last >= 0) x += between(atoms[last].cls, a.cls);
                last = i;
            }
            out.asc = std::max(out.asc, a.box.asc);
            out.desc = std::max(out.desc, a.box.desc);
            double w = a.box.w;
            // Moves the box out, so the atoms are used up afterwards and a list can be assembled
            // once.
            out.kids.push_back(Child{std::move(a.box), x, 0});
            x += w;
        }
        out.w = x;
        return out;
    }

    QString m_s;
    int m_i = 0;
    std::array<Style, 3> m_styles;
};

struct Layout {
    Box box;
    bool parsed = true;
};

Layout Compute(const QString& markup, const QFont& font)
{
    Layout l;
    try {
        Parser parser(markup, font);
        l.box = parser.parseAll();
    } catch (const ParseError&) {
        l.parsed = false;
        Style s = MakeStyle(font, 0);
        // The fallback uses the caller's own font, not the mathematical face, and keeps
        // backslashes and braces visible.
        l.box = TextBox(markup, font, s);
    }
    // a one-line formula stands like a label of the same font beside it
    QFontMetricsF fm(font);
    l.box.asc = std::max(l.box.asc, fm.ascent());
    l.box.desc = std::max(l.box.desc, fm.descent());
    return l;
}

// Pages repaint their formulas often and the layout only depends on markup and font.
std::shared_ptr<const Layout> LayOut(const QString& markup, const QFont& font)
{
    static QHash<QString, std::shared_ptr<const Layout>> cache;
    // The control character keeps the end of the font's key and the start of the markup apart.
    QString key = font.key() + QChar(1) + markup;
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    // Emptied as a whole once it holds more than 500 layouts. Callers hold a shared pointer, so a
    // layout in use outlives this. There is no lock, so layouts belong to the GUI thread.
    if (cache.size() > 500) cache.clear();
    auto l = std::make_shared<const Layout>(Compute(markup, font));
    cache.insert(key, l);
    return l;
}

void PaintBox(QPainter& p, const Box& b, QPointF origin)
{
    if (!b.text.isEmpty()) {
        p.setFont(b.font);
        p.drawText(origin, b.text);
    }
    if (!b.shapes.empty()) {
        QColor ink = p.pen().color();
        // Snapping makes sense while the painter just shifts. Under scaling or rotation a rounded
        // logical coordinate would not fall on a pixel.
        bool snap = p.transform().type() <= QTransform::TxTranslate;
        for (const Shape& s : b.shapes) {
            if (s.isRect) {
                QRectF r = s.rect.translated(origin);
                if (snap) {  // rules on whole pixels stay crisp
                    QPointF off(p.transform().dx(), p.transform().dy());
                    QRectF d = r.translated(off);
                    double l = std::round(d.left()), t = std::round(d.top());
                    double w = std::max(1.0, std::round(d.width())), h = std::max(1.0, std::round(d.height()));
                    // Rounded with the painter's offset added, then shifted back. A top of 10.3
                    // under an offset of 0.4 lies at 10.7, goes to 11 and is passed on as 10.6.
                    // Width and height stay at least 1, so thin bars do not vanish.
                    r = QRectF(l, t, w, h).translated(-off);
                }
                p.fillRect(r, ink);
            } else if (s.stroke > 0) {
                p.save();
                QPen pen(ink, s.stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawPath(s.path.translated(origin));
                p.restore();
            } else {
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrush(ink);
                p.drawPath(s.path.translated(origin));
                p.restore();
            }
        }
    }
    for (const Child& c : b.kids) PaintBox(p, c.box, origin + QPointF(c.dx, c.dy));
}

}  // namespace

QSizeF FormulaSize(const QString& markup, const QFont& font)
{
    auto l = LayOut(markup, font);
    return {l->box.w + 2 * kPad, l->box.asc + l->box.desc + 2 * kPad};
}

double FormulaBaseline(const QString& markup, const QFont& font) { return LayOut(markup, font)->box.asc + kPad; }

// Whether markup parses does not depend on the font, so the default one will do. The layout made
// for this test stays in the cache under that font.
bool FormulaParses(const QString& markup) { return LayOut(markup, QFont())->parsed; }

void PaintFormula(QPainter& p, const QPointF& topLeft, const QString& markup, const QFont& font)
{
    auto l = LayOut(markup, font);
    // PaintBox changes the font and this method the render hints; the caller gets its painter back
    // as it was. The ink colour is that of the pen the caller has set.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintBox(p, l->box, topLeft + QPointF(kPad, kPad + l->box.asc));
    p.restore();
}

FormulaView::FormulaView(const QString& markup, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFormula(markup);
}

void FormulaView::setFormula(const QString& markup)
{
    m_markup = markup;
    // Tells a surrounding layout about the new size, while the resize below serves a view that is
    // placed by hand.
    updateGeometry();
    resize(sizeHint());
    // Needed even after the resize: new markup of the same size causes no resize event and so no
    // repaint.
    update();
}

void FormulaView::setColor(const QColor& c)
{
    m_color = c;
    update();
}

QSize FormulaView::sizeHint() const
{
    QSizeF s = FormulaSize(m_markup, font());
    // Rounded up, as a fraction of a pixel lost here would clip the right or lower edge.
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

void FormulaView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(m_color);
    PaintFormula(p, QPointF(0, 0), m_markup, font());
}

void FormulaView::changeEvent(QEvent* e)
{
    // The size hint is measured in the widget's font, so a font set after construction has to size
    // the view again.
    if (e->type() == QEvent::FontChange) {
        updateGeometry();
        resize(sizeHint());
    }
    QWidget::changeEvent(e);
}
