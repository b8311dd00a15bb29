#pragma once
// Read-only page pieces shared by the experiments' reading sheets: the
// reading document (rich text from a resource with stand-alone formulas),
// the markup of tall brackets around a grid, and rows of words and formulas
// lined up with the grids laid over a page.
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class FormulaView;

// One piece of a document's source: rich text, a <formula>markup</formula>
// or a <figure>name</figure> element.
struct DocumentPiece {
    enum Kind { Text, Formula, Figure };
    Kind kind = Text;
    QString source;  // trimmed
};
// Splits a document's source into its pieces; blank text between elements is dropped.
QList<DocumentPiece> SplitDocument(const QString& source);

struct ReadingDocStyle {
    std::optional<QFont> textFont;     // the page font when unset
    std::optional<QFont> formulaFont;  // the text font when unset
    int formulaGap = 4;                // blank pixels above and below a formula
    // Clicks pass through the whole document to what lies under it; otherwise
    // only its paragraphs and formulas let them through (to the document,
    // and on to its parent).
    bool passClicks = true;
    // Makes the widget of a <figure>name</figure> element; without it figures are left out.
    std::function<QWidget*(const QString& name, QWidget* parent)> figure;
};

// A read-only document from a rich-text resource: paragraphs of rich text,
// and a <formula>markup</formula> element on its own line as a centred
// formula. Transparent, as tall as its content at the given width; it never
// scrolls and takes no focus.
class ReadingDoc : public QWidget {
    Q_OBJECT
public:
    ReadingDoc(const QString& resource, int widthPx, const ReadingDocStyle& style = {}, QWidget* parent = nullptr);
    ReadingDoc(const QString& resource, int widthPx, QWidget* parent)
        : ReadingDoc(resource, widthPx, ReadingDocStyle{}, parent)
    {
    }
    int contentHeight() const { return m_height; }
    // Paragraph text, formula markup and figure names in order (for tests).
    QString text() const { return m_text; }

private:
    int m_height = 0;
    QString m_text;
};

// A blank grid of `rows` rows that gives a bracket its height: "\mat{0 \\ 0}".
QString BracketRoom(int rows);
// The markup of a bracket around a grid of `rows` rows: "name = (" (just "("
// without a name) or ")".
QString BracketMarkup(const QString& name, bool opening, int rows);

// The numbers in which the tall brackets beside the grids differ.
struct BracketStyle {
    double trim = 0.9;       // share of the blank column's width cut off beside the grid
    double minScale = 0.6;   // the font shrinks at most to this share ...
    double maxScale = 2.5;   // ... and grows at most to this many times its size to reach the grid's height
    double reachPx = 6;      // how far PlaceScaledBrackets lets the bracket reach past the grid
    QString after;           // markup after a closing bracket, e.g. ","
};

// `font` scaled so that `markup` comes out heightPx tall, within the style's bounds.
QFont BracketFont(const QString& markup, double heightPx, const QFont& font, const BracketStyle& style);

// One half of a frame around a grid of `rows` rows: the opening half shows
// `prefix` (formula markup, e.g. "P =") and a tall "(", the closing half a
// tall ")" and the style's `after`. Painted by the formula painter in a font
// scaled to heightPx; the blank column that gives the bracket its height is
// cut off by the style's trim, so the bracket stands close to the grid.
class BracketView : public QWidget {
    Q_OBJECT
public:
    BracketView(const QString& prefix, bool opening, int rows, int heightPx, const QFont& font,
                const BracketStyle& style, QWidget* parent);
    QString markup() const { return m_markup; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_markup;
    QFont m_font;
    bool m_opening = true;
    double m_cut = 0;
};

struct RowStyle {
    // The pieces go behind what is already on the page and let clicks through.
    bool behind = false;
    int maxBracketRows = 8;  // the tallest bracket PlaceBrackets draws
};

// Places text and formula pieces one after another on a line whose vertical
// middle is at middleTw; a piece that starts with "$" is formula markup.
// Returns the right edge (twips) of the last piece.
double PlaceRow(QWidget* parent, double leftTw, double middleTw, const QStringList& pieces,
                const RowStyle& style = {});
// The same, right-aligned so the last piece ends at rightTw. Returns the left edge.
double PlaceRowEndingAt(QWidget* parent, double rightTw, double middleTw, const QStringList& pieces,
                        const RowStyle& style = {});
// Brackets around a grid from leftTw to rightTw and topTw to bottomTw: the
// opening one with "name =" before it, the closing one after. Returns the
// right edge of the closing bracket.
double PlaceBrackets(QWidget* parent, const QString& name, double leftTw, double rightTw, double topTw,
                     double bottomTw, const RowStyle& style = {});

// One item of a page row described as data: a run of words or of formula
// markup, or a data label or answer box at its design place. A run leans on
// the item before it (After), the one after it (Before), stands centred
// between the two controls beside it (Between) or at its own place (Free),
// and is centred vertically on the line of what it leans on. The gap applies
// between a run and a control; runs side by side touch. A run that cannot
// lean as it says (After at the start of a row, Before at its end) leans the
// other way; one that leans before a run leaning after stands free.
struct RowItem {
    // A line break ends a line of text that flows (TextFlow): the next line
    // starts leftTw in from the margin, topTw lower than the line under it.
    enum Kind { WordsRun, FormulaRun, DataLabel, AnswerBox, LineBreak };
    enum Lean { After, Before, Between, Free };
    Kind kind = WordsRun;
    QString text;                  // the words, or the formula markup
    QString name;                  // a control's name and index: Text1(44)
    int index = -1;
    double leftTw = 0, topTw = 0;  // a control's design place, or a free run's
    double widthTw = 0;            // a control's width
    Lean lean = After;
    double gapTw = 40;             // blank between a run and the control it leans on
    std::optional<QFont> font;     // the kit's font for the run's kind when unset

    static RowItem Words(const QString& text, Lean lean = After, double gapTw = 40);
    static RowItem Math(const QString& markup, Lean lean = After, double gapTw = 40);
    static RowItem Data(const QString& name, int index, double leftTw, double topTw, double widthTw);
    static RowItem Answer(const QString& name, int index, double leftTw, double topTw, double widthTw);
    static RowItem Break(double indentTw = 0, double dropTw = 0);
    // A run at its own place: the line from topTw, the left edge at leftTw.
    RowItem at(double left, double top) const;
    RowItem in(const QFont& f) const;
    // A words run that is one named label: in a TextFlow it stands whole, as a control does.
    RowItem named(const QString& label, int labelIndex) const;
};

struct RowKit {
    QFont wordsFont;
    QFont formulaFont;
    double lineTw = 375;   // the height of a control and of a run's line
    QString wordsName;     // the control name of the word labels
    // Makes a formula run's widget; a FormulaView when unset.
    std::function<QWidget*(const QString& markup, const QFont& font, QWidget* parent)> formula;
    // Makes a data label or answer box the page lacks; a plain QLabel or
    // QLineEdit of the item's name when unset.
    std::function<QWidget*(const RowItem& control, QWidget* page)> control;
};

// The descendant of page with the control's name, or one the kit makes.
QWidget* RowControl(QWidget* page, const RowItem& control, const RowKit& kit);

// Places one row's items on page, in order. A control is the descendant of
// page with its name (made by the kit when there is none) and gets its
// design place; a run is made and leans as it says. A row here is one line:
// line breaks belong to TextFlow. Returns the widgets in item order.
QList<QWidget*> PlaceItems(QWidget* page, const QList<RowItem>& items, const RowKit& kit);

// Brackets of `rows` rows around a grid from leftTw to rightTw and topTw to
// bottomTw, in `font` grown or shrunk (within the style's bounds) to reach
// over the grid; "name =" stands before the opening one in `font` itself.
// They go behind what is already there and let clicks through. Returns the
// opening bracket, the closing one and the name, in that order.
QList<FormulaView*> PlaceScaledBrackets(QWidget* parent, const QString& name, int rows, double leftTw,
                                       double rightTw, double topTw, double bottomTw, const QFont& font,
                                       const BracketStyle& style);

// A determinant's bar: a black stroke two pixels wide centred on xTw.
QWidget* PlaceBar(QWidget* parent, const QString& name, int index, double xTw, double topTw, double bottomTw);
