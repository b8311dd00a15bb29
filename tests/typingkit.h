#pragma once
// Answers typed the ways a student may type them, for the tests of the task
// sheets that read a typed number whole.
#include "exactkit.h"

#include <QString>
#include <gmpxx.h>

namespace typing {

// The exact value of a plain decimal as the tests write answers ("-0.35", "30").
inline mpq_class DecimalValue(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    QString digits = text;
    mpz_class scale = 1;
    if (point >= 0) {
        digits.remove(point, 1);
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(text.size() - point - 1));
    }
    mpq_class v(mpz_class(digits.toStdString(), 10), scale);
    v.canonicalize();
    return v;
}

// A rational number as a fraction in lowest terms ("-2/3"); a whole number without "/".
inline QString FractionText(const mpq_class& v) { return QString::fromStdString(v.get_str()); }

// The answer with a blank between two of its characters that belong together
// ("0.3 5", "-1 2"); a lone digit gets a point and a 0 first ("1 .0").
inline QString BlankInside(const QString& text)
{
    auto inNumber = [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; };
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (inNumber(text[i]) && inNumber(text[i + 1])) return text.left(i + 1) + u' ' + text.mid(i + 1);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (inNumber(text[i])) return text.left(i + 1) + QStringLiteral(" .0") + text.mid(i + 1);
    return text;
}

// The answer as a Chinese input method types it in full-width mode: digits,
// signs, point, slash and the relation signs in their full-width forms.
inline QString FullWidth(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool shifted = (u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == '/' || u == '=' ||
                             u == '>';
        out += shifted ? QChar(char16_t(u - 0x20 + 0xFF00)) : c;
    }
    return out;
}

}  // namespace typing
