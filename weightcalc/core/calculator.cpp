// The input fields: typing, the checks that run when the focus leaves a
// field, and what a change of a field clears.
#include "calculator.h"

#include "messages.h"
#include "numtext/numtext.h"

#include <cmath>

namespace weightcalc {

std::string valueHeading(std::int32_t n, double x)
{
    return "L" + std::to_string(n) + "(" + numtext::generalText(x) + ")=";
}

void Calculator::typeField(Field f, std::string text) { writeField(f, std::move(text)); }

void Calculator::typeValue(int col, std::string text) { m_screen.StringGrid2.setCell(col, 1, std::move(text)); }

void Calculator::leaveField(Field f)
{
    switch (f) {
    case Field::A: return Edit1Exit();
    case Field::B: return Edit2Exit();
    case Field::H: return Edit3Exit();
    case Field::N: return Edit4Exit();
    case Field::X: return Edit5Exit();
    }
}

// Writing the text a field already holds is no change.
void Calculator::writeField(Field f, std::string text)
{
    std::string& current = m_screen.edits[index(f)];
    if (current == text)
        return;
    current = std::move(text);
    fieldChanged(f);
}

// Edit1Change .. Edit5Change: any new text in a field makes the results
// shown for the old input stale.  Both grids take the column count of the
// current n; a new x keeps the typed function values, which belong to the
// grid and not to the point.
void Calculator::fieldChanged(Field f)
{
    const int n = m_state.SubintervalCount;
    m_screen.StringGrid1.setColCount(n + 1);
    m_screen.StringGrid2.setColCount(n + 1);
    for (int col = 0; col <= n; ++col) {
        m_screen.StringGrid1.setCell(col, 1, "");
        if (f != Field::X)
            m_screen.StringGrid2.setCell(col, 1, "");
    }
    m_screen.Label14.text.clear();
    m_state.shownGrid.reset();
}

void Calculator::dotToComma(Field f) { writeField(f, numtext::firstDotToComma(field(f))); }

// The fields are held as doubles: a number beyond their range does not
// read, and the message quotes the field's own text (stored as INF, it
// would reach a later message as a text nobody typed).
double Calculator::readNumber(Field f) const
{
    const auto value = static_cast<double>(numtext::readExtended(field(f)));
    if (std::isinf(value))
        throw numtext::ConversionError(numtext::floatErrorMessage(field(f)));
    return value;
}

std::int32_t Calculator::readCount() const { return numtext::readInt(field(Field::N)); }

void Calculator::message(const char* text) { m_messages.showMessage(messages::tr(text)); }

// A count of 1..60 becomes n.  Outside, field n and then field h are
// emptied, and n keeps its last accepted value; a count of 0 or below would
// make no grid at all.
bool Calculator::acceptCount(std::int32_t count)
{
    if (count > kMaxSubintervals)
        refuseCount(messages::kCountAbove60);
    else if (count <= 0)
        refuseCount(messages::kCountNotPositive);
    else {
        m_state.SubintervalCount = count;
        return true;
    }
    return false;
}

void Calculator::refuseCount(const char* text)
{
    message(text);
    writeField(Field::N, "");
    writeField(Field::H, "");
}

// Field n must read as a number (a text that is no number at all fails as
// such), hold no decimal comma and count 1..60.
bool Calculator::countFieldAccepted()
{
    dotToComma(Field::N);
    numtext::readExtended(field(Field::N));
    if (field(Field::N).find(',') != std::string::npos) {
        message(messages::kCountNotInteger);
        return false;
    }
    return acceptCount(readCount());
}

bool Calculator::intervalOrdered()
{
    if (m_state.IntervalEnd > m_state.IntervalStart)
        return true;
    message(messages::kIntervalOrder);
    return false;
}

// At least two sub-intervals.
bool Calculator::stepFits()
{
    const long double length = static_cast<long double>(m_state.IntervalEnd) - m_state.IntervalStart;
    if (m_state.GridStep > length / 2 || m_state.GridStep <= 0) {
        message(messages::kOtherStep);
        return false;
    }
    return true;
}

// Both ends belong to the interval.
bool Calculator::pointFieldInside()
{
    dotToComma(Field::X);
    m_state.EvalPoint = readNumber(Field::X);
    if (m_state.EvalPoint < m_state.IntervalStart || m_state.EvalPoint > m_state.IntervalEnd) {
        message(messages::kPointOutside);
        return false;
    }
    return true;
}

// h = (b - a)/n with the accepted n, shown in field h.
void Calculator::stepFromCount()
{
    m_state.GridStep = static_cast<double>((static_cast<long double>(m_state.IntervalEnd) - m_state.IntervalStart)
                                           / m_state.SubintervalCount);
    writeField(Field::H, numtext::generalText(m_state.GridStep));
}

// Field a: a is stored; with b and n given, the step follows from n.  The
// order of a and b is left to the check of b and to "Вычислить".
void Calculator::Edit1Exit()
{
    if (isEmpty(Field::A))
        return;
    dotToComma(Field::A);
    m_state.IntervalStart = readNumber(Field::A);
    if (isEmpty(Field::B) || isEmpty(Field::N))
        return;
    dotToComma(Field::B);
    dotToComma(Field::N);
    m_state.IntervalEnd = readNumber(Field::B);
    if (!acceptCount(readCount()))
        return;
    stepFromCount();
}

// Field b: b must lie right of a; with n given, the step follows from n.
void Calculator::Edit2Exit()
{
    if (isEmpty(Field::B))
        return;
    dotToComma(Field::B);
    m_state.IntervalEnd = readNumber(Field::B);
    if (isEmpty(Field::A))
        return;
    dotToComma(Field::A);
    m_state.IntervalStart = readNumber(Field::A);
    if (!intervalOrdered()) {
        writeField(Field::B, "");
        return;
    }
    if (isEmpty(Field::N))
        return;
    dotToComma(Field::N);
    if (!acceptCount(readCount()))
        return;
    stepFromCount();
}

// Field h: the count follows from the step, which must divide [a, b] into
// a whole number of at least two parts (whole as far as its 15-digit text
// tells).
void Calculator::Edit3Exit()
{
    if (isEmpty(Field::H))
        return;
    dotToComma(Field::H);
    m_state.GridStep = readNumber(Field::H);
    if (isEmpty(Field::A) || isEmpty(Field::B))
        return;
    dotToComma(Field::B);
    dotToComma(Field::A);
    m_state.IntervalStart = readNumber(Field::A);
    m_state.IntervalEnd = readNumber(Field::B);
    if (!stepFits()) {
        writeField(Field::H, "");
        writeField(Field::N, "");
        return;
    }
    const long double length = static_cast<long double>(m_state.IntervalEnd) - m_state.IntervalStart;
    const auto quotient = static_cast<double>(length / m_state.GridStep);
    const std::string quotientText = numtext::generalText(quotient);
    if (quotientText.find(',') != std::string::npos) {
        message(messages::kFractionalCount);
        writeField(Field::H, "");
        writeField(Field::N, "");
        return;
    }
    if (quotient > kMaxSubintervals) {
        refuseCount(messages::kCountAbove60);
        return;
    }
    m_state.SubintervalCount = numtext::readInt(quotientText);
    writeField(Field::N, std::to_string(m_state.SubintervalCount));
}

// Field n: a whole count from 1 to 60; with a and b given, the step follows.
void Calculator::Edit4Exit()
{
    if (isEmpty(Field::N) || !countFieldAccepted())
        return;
    if (isEmpty(Field::A) || isEmpty(Field::B))
        return;
    dotToComma(Field::B);
    dotToComma(Field::A);
    m_state.IntervalStart = readNumber(Field::A);
    m_state.IntervalEnd = readNumber(Field::B);
    stepFromCount();
}

// Field x: the point must lie in [a, b] as last read (both 0 before that).
void Calculator::Edit5Exit()
{
    if (isEmpty(Field::X))
        return;
    if (!pointFieldInside()) {
        writeField(Field::X, "");
        return;
    }
    m_screen.Label14.text = valueHeading(m_state.SubintervalCount, m_state.EvalPoint);
}

}  // namespace weightcalc
