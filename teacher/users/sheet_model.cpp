#include "teacher/users/sheet_model.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include "teacher/users/flexgrid.h"

namespace {

bool InSheet(int row, int col)
{
    return row >= 1 && row <= SheetModel::kMaxRows && col >= 1 && col <= SheetModel::kMaxCols;
}

// A spreadsheet's general number form: up to 11 significant digits.
QString GeneralNumber(double v)
{
    QString s = QLocale::c().toString(v, 'g', 11);
    if (s.contains(QLatin1Char('e'))) return s.toUpper();
    return s;
}

// A typed text that a spreadsheet reads as a number: blanks around it are
// allowed, a sign, digits with one decimal point, an exponent.
bool ParseNumber(const QString& text, double* out)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!number.match(text).hasMatch()) return false;
    bool ok = false;
    double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) return false;
    *out = v;
    return true;
}

// A grid text as a cell can hold it: a longer one is cut at the cell's limit
// (never between the halves of a surrogate pair), so the sheet keeps as much
// of it as it can instead of nothing.
QString FitCell(const QString& text)
{
    if (text.size() <= SheetModel::kMaxCellChars) return text;
    qsizetype n = SheetModel::kMaxCellChars;
    if (text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

} // namespace

bool SheetModel::setValue(int row, int col, const QString& typed)
{
    // A cell holds at most 32,767 characters; longer input is refused.
    if (!InSheet(row, col) || typed.size() > kMaxCellChars + 1
        || (typed.size() > kMaxCellChars && !typed.startsWith(QLatin1Char('\''))))
        return false;
    SheetCell& c = cells_[{row, col}];
    c.text.clear();
    c.numeric = c.percent = c.quoted = false;
    c.number = 0;
    if (typed.startsWith(QLatin1Char('\''))) {
        c.quoted = true;
        c.text = typed.mid(1);
        return true;
    }
    double v = 0;
    if (ParseNumber(typed, &v)) {
        c.numeric = true;
        c.number = v;
        c.text = GeneralNumber(v);
    } else if (typed.trimmed().endsWith(QLatin1Char('%')) && ParseNumber(typed.trimmed().chopped(1), &v)) {
        c.numeric = c.percent = true;
        c.number = v / 100;
        c.text = GeneralNumber(v) + QLatin1Char('%');
    } else {
        c.text = typed;
    }
    return true;
}

bool SheetModel::setFont(int row, int col, bool bold, double size)
{
    if (!InSheet(row, col)) return false;
    SheetCell& c = cells_[{row, col}];
    c.bold = bold;
    c.fontSize = size;
    return true;
}

const SheetCell* SheetModel::cell(int row, int col) const
{
    auto it = cells_.constFind({row, col});
    return it == cells_.constEnd() ? nullptr : &it.value();
}

QString SheetModel::displayText(int row, int col) const
{
    const SheetCell* c = cell(row, col);
    return c ? c->text : QString();
}

int SheetModel::lastRow() const
{
    return cells_.isEmpty() ? 0 : cells_.lastKey().first;
}

int SheetModel::lastCol() const
{
    int last = 0;
    for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it) last = qMax(last, it.key().second);
    return last;
}

QString SheetModel::CellName(int row, int col)
{
    QString letters;
    for (int n = col; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row);
}

void CopyGridToSheet(const FlexGrid* grid, SheetModel& sheet, void (*beforeCell)())
{
    sheet.setFont(1, 3, true, 16);
    if (!grid) return;
    QPointer<const FlexGrid> alive(grid);
    const int rows = grid->Rows();
    if (rows > kExportLastSheetRow) return;
    for (int r = 0; r < rows; ++r) {
        if (!alive) return;
        const int sheetRow = r + 3;
        const int cols = grid->Cols();
        for (int c = 0; c < cols; ++c) {
            if (beforeCell) beforeCell();
            if (!alive) return;
            if (sheetRow > kExportLastSheetRow) continue;
            sheet.setValue(sheetRow, c + 1, QLatin1Char('\'') + FitCell(grid->TextMatrix(r, c)));
        }
    }
}

bool WriteXlsx(const SheetModel& sheet, const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    bool ok = ws != nullptr;

    // One format per distinct look: text kept as text, percentage, font.
    QHash<QString, lxw_format*> formats;
    auto formatFor = [&](const SheetCell& c) -> lxw_format* {
        if (!c.quoted && !c.percent && !c.bold && c.fontSize <= 0) return nullptr;
        const QString key = QStringLiteral("%1%2%3/%4").arg(c.quoted).arg(c.percent).arg(c.bold).arg(c.fontSize);
        lxw_format*& f = formats[key];
        if (!f) {
            f = workbook_add_format(wb);
            if (c.quoted) format_set_num_format_index(f, 49);   // "@": text
            else if (c.percent) format_set_num_format_index(f, 9);
            if (c.bold) format_set_bold(f);
            if (c.fontSize > 0) format_set_font_size(f, c.fontSize);
        }
        return f;
    };

    const auto& cells = sheet.cells();
    for (auto it = cells.constBegin(); ok && it != cells.constEnd(); ++it) {
        const SheetCell& c = it.value();
        const lxw_row_t row = lxw_row_t(it.key().first - 1);
        const lxw_col_t col = lxw_col_t(it.key().second - 1);
        lxw_format* f = formatFor(c);
        lxw_error e = LXW_NO_ERROR;
        if (c.numeric) {
            e = worksheet_write_number(ws, row, col, c.number, f);
        } else if (!c.text.isEmpty()) {
            const QByteArray utf8 = c.text.toUtf8();
            e = worksheet_write_string(ws, row, col, utf8.constData(), f);
        } else if (f) {
            e = worksheet_write_blank(ws, row, col, f);
        }
        (void)e;   // a cell the writer refuses is left out; the rest is still written
    }
    if (workbook_close(wb) != LXW_NO_ERROR) ok = false;
    return ok && QFile::exists(path);
}
