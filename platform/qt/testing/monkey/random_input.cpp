/*
 * Turns one mt19937_64 engine into the monkey's choices: bounded integers, chances, weighted
 * picks, points, keys from weighted tables, and the texts it types. Each helper draws from the
 * engine in a fixed order, and several draw a varying number of times depending on earlier draws.
 * A seed therefore replays a run only while every call and every draw order stays as it is.
 * Adding, removing or reordering a single draw shifts all later actions.
 */
#include "random_input.h"

namespace platform::testing::monkey {

namespace {

// Typed texts: digits, signs, separators, the exponent letter, Cyrillic
// letters and a few other characters a user's fingers reach.
const QString kDigits = QStringLiteral("0123456789");
const QString kSigns = QStringLiteral("-,.eE+");
const QString kLetters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗЯ");
const QString kOthers = QStringLiteral(" xX;/*()");

// Weights are relative within the table: Tab and Enter, at 8 of 57 each, come about one press in
// seven.
const KeyChoice kWindowKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab", 8},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", 3},
    {Qt::Key_Return, Qt::NoModifier, "Enter", 8},
    {Qt::Key_Escape, Qt::NoModifier, "Escape", 3},
    {Qt::Key_Left, Qt::NoModifier, "Left", 3},
    {Qt::Key_Right, Qt::NoModifier, "Right", 3},
    {Qt::Key_Up, Qt::NoModifier, "Up", 3},
    {Qt::Key_Down, Qt::NoModifier, "Down", 3},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace", 4},
    {Qt::Key_Delete, Qt::NoModifier, "Delete", 2},
    {Qt::Key_Space, Qt::NoModifier, "Space", 3},
    {Qt::Key_Home, Qt::NoModifier, "Home", 1},
    {Qt::Key_End, Qt::NoModifier, "End", 1},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp", 1},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown", 1},
    {Qt::Key_F2, Qt::NoModifier, "F2", 1},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A", 2},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C", 1},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V", 2},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X", 1},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z", 1},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left", 1},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End", 1},
};

// Escape is last: the driver turns an Enter on a rare command into it.
const KeyChoice kMenuKeys[] = {
    {Qt::Key_Down, Qt::NoModifier, "Down", 3}, {Qt::Key_Up, Qt::NoModifier, "Up", 2},
    {Qt::Key_Left, Qt::NoModifier, "Left", 1}, {Qt::Key_Right, Qt::NoModifier, "Right", 1},
    {Qt::Key_Return, Qt::NoModifier, "Enter", 3}, {Qt::Key_Escape, Qt::NoModifier, "Escape", 1},
};

}  // namespace

std::span<const KeyChoice> windowKeys() { return kWindowKeys; }
std::span<const KeyChoice> menuKeys() { return kMenuKeys; }

// When n is 0 or 1 this returns 0 without touching the engine, so such a call consumes no draw.
int RandomInput::below(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_engine)); }

bool RandomInput::chance(double p) { return std::bernoulli_distribution(p)(m_engine); }

int RandomInput::pickWeighted(const QList<double>& weights)
{
    // The weights need not sum to one; discrete_distribution scales them, so {1, 3} gives index 1
    // three times in four.
    return int(std::discrete_distribution<int>(weights.begin(), weights.end())(m_engine));
}

QPoint RandomInput::pointIn(const QRect& r)
{
    // The row before the column: the order in which seeds have always been
    // replayed.
    const int y = below(r.height());
    const int x = below(r.width());
    return r.topLeft() + QPoint(x, y);
}

const KeyChoice& RandomInput::pickKey(std::span<const KeyChoice> keys)
{
    // The menu keys total 11: a roll of 0-2 is Down, 3-4 Up, 5 Left, 6 Right, 7-9 Enter and 10
    // Escape.
    int total = 0;
    for (const KeyChoice& k : keys)
        total += k.weight;
    int roll = below(total);
    for (const KeyChoice& k : keys) {
        if (roll < k.weight)
            return k;
        roll -= k.weight;
    }
    // Reached only when every weight is zero (below(0) is 0, which no weight exceeds); the table
    // must not be empty.
    return keys.front();
}

QString RandomInput::numberLikeText()
{
    QString t;
    // Small whole numbers fit counts and choices (2..50 nodes, 1..5 functions).
    if (chance(0.25))
        return QString::number(below(10));
    // This chance is reached only after the first one fails, so 0..59 comes about 7.5% of the
    // time.
    if (chance(0.1))
        return QString::number(below(60));
    // Otherwise the text gets an optional minus, one to three digits, a fraction after a comma
    // (70%) or a point with zero to three digits, and an exponent that may have no digits: "-12,",
    // "3.5E-" and "807e4" are all possible.
    if (chance(0.25))
        t += QLatin1Char('-');
    const int whole = 1 + below(3);
    for (int i = 0; i < whole; ++i)
        t += kDigits[below(10)];
    if (chance(0.5)) {
        t += chance(0.7) ? QLatin1Char(',') : QLatin1Char('.');
        const int fraction = below(4);
        for (int i = 0; i < fraction; ++i)
            t += kDigits[below(10)];
    }
    if (chance(0.2)) {
        t += chance(0.5) ? QLatin1Char('e') : QLatin1Char('E');
        if (chance(0.5))
            t += QLatin1Char('-');
        const int exponent = below(3);
        for (int i = 0; i < exponent; ++i)
            t += kDigits[below(10)];
    }
    return t;
}

QString RandomInput::valueText(const QStringList& typical)
{
    // Typical texts take 30% when there are any; an empty list draws no chance at all, which
    // shifts the draws that follow.
    if (!typical.isEmpty() && chance(0.3))
        return typical[below(int(typical.size()))];
    // Otherwise the text is 85% number-like, above randomText's default of 0.6.
    return randomText(0.85);
}

QString RandomInput::plainNumber(const QStringList& typical)
{
    if (!typical.isEmpty() && chance(0.7))
        return typical[below(int(typical.size()))];
    // The fallback looks like "-7", "42" or "13,5": an optional minus, 0..9 or 0..99 in equal
    // shares, and half the time a comma with 1..99.
    QString t = chance(0.2) ? QStringLiteral("-") : QString();
    t += QString::number(below(chance(0.5) ? 10 : 100));
    if (chance(0.5))
        t += QLatin1Char(',') + QString::number(1 + below(99));
    return t;
}

QString RandomInput::randomText(double numberShare)
{
    if (chance(numberShare))
        return numberLikeText();
    QString t;
    // One to six characters.
    const int length = 1 + below(6);
    for (int i = 0; i < length; ++i) {
        // The roll falls into buckets of 100: 45 digits, 30 signs, 18 letters and 7 others, so a
        // roll of 80 picks from kLetters.
        const int kind = below(100);
        const QString& from = kind < 45 ? kDigits : kind < 75 ? kSigns : kind < 93 ? kLetters : kOthers;
        t += from[below(int(from.size()))];
    }
    return t;
}

}  // namespace platform::testing::monkey
