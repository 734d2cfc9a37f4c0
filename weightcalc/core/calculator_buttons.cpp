// The two buttons: the weights of the grid at x, and the value of the
// interpolation polynomial from the typed function values.
#include "calculator.h"
#include "messages.h"
#include "numtext/numtext.h"
#include "weight_text.h"

#include <vector>

namespace weightcalc {

void Calculator::Button1Click()
{
    m_state.LagrangeWeights.fill(0);
    m_state.weightsComputed = false;
    m_state.shownGrid.reset();
    if (!checksOfComputation())
        return;
    const int n = m_state.SubintervalCount;
    m_screen.StringGrid1.setColCount(n + 1);
    m_state.LagrangeWeights =
        lagrangeWeights(n, nodeParameter(m_state.EvalPoint, m_state.IntervalStart, m_state.GridStep));
    m_state.weightsComputed = true;
    m_state.shownGrid = WeightGrid{m_state.IntervalStart, m_state.IntervalEnd, m_state.GridStep, n, m_state.EvalPoint};
    showWeights();
}

// All five fields again, in field order.  A refused value stays in its
// field, except that a refused step empties n and a refused count n and h.
bool Calculator::checksOfComputation()
{
    for (const std::string& text : m_screen.edits)
        if (text.empty()) {
            message(messages::kNotAllData);
            return false;
        }
    dotToComma(Field::A);
    dotToComma(Field::B);
    m_state.IntervalStart = readNumber(Field::A);
    m_state.IntervalEnd = readNumber(Field::B);
    if (!intervalOrdered())
        return false;
    dotToComma(Field::H);
    m_state.GridStep = readNumber(Field::H);
    if (!stepFits()) {
        writeField(Field::N, "");
        return false;
    }
    return countFieldAccepted() && pointFieldInside();
}

// The weights with their node numbers, and the second half of the window:
// the hint, the value grid headed y0..yn, its button and the value line.
void Calculator::showWeights()
{
    const int n = m_state.SubintervalCount;
    GridModel& weights = m_screen.StringGrid1;
    const WeightRow row = Okruglenie(m_state.LagrangeWeights, n);
    for (int i = 0; i <= n; ++i) {
        weights.setCell(i, 0, std::to_string(i));
        weights.setCell(i, 1, row.texts[static_cast<std::size_t>(i)]);
    }
    weights.setDefaultColWidth(row.defaultColWidth);

    m_screen.Label13 = {messages::kHint, true};
    GridModel& values = m_screen.StringGrid2;
    values.setColCount(n + 1);
    for (int i = 0; i <= n; ++i)
        values.setCell(i, 0, "y" + std::to_string(i));
    values.setVisible(true);
    m_screen.Button2Visible = true;
    m_state.ValueHeading = valueHeading(n, m_state.EvalPoint);
    m_screen.Label14 = {m_state.ValueHeading, true};
}

// Reads the values left to right; a "." typed in a cell becomes the decimal
// comma there.  The sum uses the full weights, not their shortened texts.
void Calculator::Button2Click()
{
    if (!m_state.weightsComputed) {
        message(messages::kWeightsFirst);
        return;
    }
    const int n = m_state.SubintervalCount;
    GridModel& grid = m_screen.StringGrid2;
    std::vector<long double> gridValues;
    for (int col = 0; col <= n; ++col) {
        std::string text = grid.cell(col, 1);
        if (text.empty()) {
            message(messages::kNotAllData);
            return;
        }
        if (text.find('.') != std::string::npos) {
            text = numtext::firstDotToComma(text);
            grid.setCell(col, 1, text);
        }
        gridValues.push_back(numtext::readExtended(text));
    }
    const long double polyValue = polynomialValue(gridValues, m_state.LagrangeWeights);
    m_screen.Label14.text = m_state.ValueHeading + numtext::generalText(polyValue);
}

void Calculator::StringGrid2Enter()
{
    m_screen.Label14.text = valueHeading(m_state.SubintervalCount, m_state.EvalPoint);
}

}  // namespace weightcalc
