#pragma once
// Rows of words, formulas, data labels and answer boxes on a page, described
// as data: the row kit. A row either stands on one line (PlaceRow,
// PlaceItems) or runs on from line to line (TextFlow).
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

struct RowStyle {
    // The pieces go behind what is already on the page and let clicks through.
    bool behind = false;
    int maxBracketRows = 8;  // the tallest bracket PlaceBrackets draws
};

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
    // A run stands with its vertical middle on the line through its top
    // rather than centred on the band lineTw high below it (rows of runs
    // alone, laid on a middle line).
    bool onMiddle = false;
    // Runs go behind what is already on the page and let clicks through.
    bool behind = false;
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

// Moves w so that its left edge is at leftPx and its vertical middle on middleTw.
void CentreOnMiddle(QWidget* w, double leftPx, double middleTw);
// The top (px) that puts w's vertical middle on the middle of the band
// topTw .. topTw + heightTw, as a run or formula beside a row of boxes sits.
int BandCentredTop(const QWidget* w, double topTw, double heightTw);

// Words and formula runs one after another, touching, on a line whose
// vertical middle is at middleTw, the first one from leftTw; in the page
// font. Returns the right edge (twips) of the last run.
double PlaceRow(QWidget* parent, double leftTw, double middleTw, const QList<RowItem>& runs,
                const RowStyle& style = {});
// The same, right-aligned so the last run ends at rightTw. Returns the left edge.
double PlaceRowEndingAt(QWidget* parent, double rightTw, double middleTw, const QList<RowItem>& runs,
                        const RowStyle& style = {});
// A row of runs in short: a piece that starts with "$" is formula markup, any
// other words. (Give the pieces as QStrings: a braced list of bare literals
// could as well be read as a pair of iterators.)
QList<RowItem> RowRuns(const QStringList& pieces);
inline double PlaceRow(QWidget* parent, double leftTw, double middleTw, const QStringList& pieces,
                       const RowStyle& style = {})
{
    return PlaceRow(parent, leftTw, middleTw, RowRuns(pieces), style);
}
inline double PlaceRowEndingAt(QWidget* parent, double rightTw, double middleTw, const QStringList& pieces,
                               const RowStyle& style = {})
{
    return PlaceRowEndingAt(parent, rightTw, middleTw, RowRuns(pieces), style);
}
