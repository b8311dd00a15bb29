#pragma once
// The Hill cipher of experiment 2 without any window: the letter code, the
// inverse elements modulo 26, key matrices, block-by-block enciphering and
// deciphering, the exercises of the task sheet and their marking, and the
// arithmetic behind the two unscored tasks worked on the sheet.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace hill {

// The twelve numbers 1..25 that have an inverse element modulo 26, and their
// inverses in the same order (key * inverse = 1 mod 26).
inline constexpr std::array<int, 12> kKeys{1, 3, 5, 7, 9, 11, 15, 17, 19, 21, 23, 25};
inline constexpr std::array<int, 12> kInverses{1, 9, 21, 15, 3, 19, 7, 23, 11, 5, 17, 25};

// A..Y -> 1..25, Z -> 0; any other character is taken by its code modulo 26.
int LetterCode(QChar c);
// 1..25 -> A..Y, 0 -> Z (any integer is reduced modulo 26 first).
QChar CodeLetter(long long v);
// v mod 26 in 0..25 for any sign.
int Mod26(long long v);

// True when v is one of the twelve keys itself (nothing is reduced modulo 26:
// 27, -1 and 3.5 are not keys): the test on a drawn key's determinant.
bool IsKey(double v);
// The inverse modulo 26 of any integer, or nullopt when it has none.
std::optional<int> InverseMod26(long long a);

// An n x n key (n = 2 or 3) in the upper left part of a 3 x 3 table.
struct KeyMatrix {
    int n = 2;
    std::array<std::array<long long, 3>, 3> a{};
    long long operator()(int i, int j) const { return a[i][j]; }
};
KeyMatrix Key2(long long a00, long long a01, long long a10, long long a11);
KeyMatrix Key3(std::array<long long, 9> rowByRow);

long long Determinant(const KeyMatrix& k);
// The transposed matrix of cofactors.
KeyMatrix Adjugate(const KeyMatrix& k);
// The inverse key modulo 26 (entries 0..25), or nullopt when the determinant
// has no inverse element.
std::optional<KeyMatrix> InverseKeyMod26(const KeyMatrix& k);

// Multiplies the text block by block by the key modulo 26: each run of n
// letters is one column vector, an incomplete last block is filled with Z
// (code 0), and the result is cut to the text's own length.
QString ApplyKey(const KeyMatrix& k, const QString& text);
inline QString Encipher(const KeyMatrix& k, const QString& plain) { return ApplyKey(k, plain); }
// Deciphers with the inverse key; nullopt when the key is not invertible.
std::optional<QString> Decipher(const KeyMatrix& k, const QString& cipher);

// --- Exercises of tasks 3 to 6 -------------------------------------------

// Draws entries 0..8 from Random(), row by row, until the determinant itself
// is one of the twelve keys.
KeyMatrix DrawKey(int n);
// Draws the length (13/14 for n = 2, 11/12 for n = 3) and then the letters.
QString DrawText(int n);

struct Exercise {
    KeyMatrix key;
    QString given;     // the text shown on the sheet
    QString expected;  // the hidden answer
    bool encipher = true;
};
// Key first, then text, as the sheet draws them. A text to decipher whose
// last block is short has its last block's letters drawn again until some
// plain text enciphers to the shown text.
Exercise MakeExercise(int n, bool encipher);

// Answers are compared as AnswerText has them (the blanks around trimmed,
// full-width letters as ASCII ones), character for character.
bool AnswerMatches(const QString& typed, const QString& expected);
// An answer to an exercise: the hidden answer, or, when deciphering, any text
// of capital letters that enciphers back to the text shown. A cipher text of
// odd length has lost the letters of its padding, so more than one plain
// text can lead to it, and the hidden answer (deciphered with the lost
// letters taken as Z) need not be one of them.
bool AnswerPasses(const QString& typed, const Exercise& e);

inline constexpr std::array<int, 4> kTaskPoints{20, 20, 30, 30};
struct Marking {
    std::array<bool, 4> passed{};
    int score = 0;
};
// Tasks 3 to 6 in order.
Marking MarkAnswers(const std::array<QString, 4>& typed, const std::array<Exercise, 4>& sheet);

// --- Task 1: inverse element by trial --------------------------------------

// Step 1 accepts any non-zero a that fits a 32-bit integer's range.
bool AcceptA(double a);
QString EquationText(const QString& aText);

enum class TrialStatus { BadK, NotFound, Found };
struct Trial {
    TrialStatus status = TrialStatus::BadK;
    long long x = 0;  // x mod 26 (sign of x) when found
};
// Step 2: x = (26k + 1) / a; found when x is whole.
Trial TryInverse(double a, double k);
QString TrialText(const Trial& t);

// Step 3 accepts 0 <= p <= 25.
bool AcceptP(double p);
QString VerificationText(const QString& aText, long long xFound, const QString& pText);

// --- Task 2: one letter ------------------------------------------------------

// The key of one letter as typed. It is read whole (a decimal or a fraction,
// full-width digits too) and must be a whole number; it counts modulo 26, so
// 27 is the key 1 and -3 the key 23, and it is a key when that remainder has
// an inverse element. A number beyond a double is too large to read.
struct LetterKey {
    enum class Kind { Empty, NotWhole, TooLarge, NoInverse, Key };
    Kind kind = Kind::Empty;
    int remainder = 0;     // the whole number modulo 26, 0..25
    bool reduced = false;  // the whole number lies outside 0..25
};
LetterKey ReadLetterKey(const QString& text);
// The message that refuses a key (NotWhole, TooLarge or NoInverse) typed as
// `typed` into the enciphering key box (a) or the deciphering one (x); a
// number beyond a double gets the program's message for a number too large.
QString KeyRefusal(const LetterKey& key, const QString& typed, bool encipher);

enum class LetterStatus { Empty, BadKey, BadLetter, Ok };
struct LetterResult {
    LetterStatus status = LetterStatus::Empty;
    LetterKey key;
    QChar plain;       // the letter used: the first one of the letter text
    int number = 0;    // its letter code
    int product = 0;   // key * number mod 26, the code of the result
    QChar letter;      // the result
};
// The key must be a key (ReadLetterKey), the first character of the letter
// text a capital letter; the rest of the letter text is ignored. An empty key
// (blanks only) or letter text is Empty.
LetterResult CipherLetter(const QString& keyText, const QString& letterText);
// A keystroke a letter box takes: capitals only.
bool IsCapitalLetter(QChar c);

struct Task2Item {
    QString keyText;  // SignedText of the key
    QChar plain;      // never Z
    QChar cipher;
};
Task2Item DrawTask2Item();

}  // namespace hill
