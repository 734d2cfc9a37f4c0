// The calculator without its window: the five input fields, the state they
// feed, and everything the window shows.  Each user action is one method:
// typing into a field or a value cell, leaving a field, pressing a button,
// entering the value grid.  The window (and the command-line program) only
// copy texts in and show screen() afterwards; messages go to a MessageSink at
// the moment the check raises them, so the window can show them while the
// handler is still running, as a modal message box does.
//
// A text that does not read as a number throws numtext::ConversionError out
// of the action; what the action changed before stays.
#pragma once

#include "grid_model.h"
#include "lagrange_weights.h"
#include "messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace weightcalc {

// The input fields, in tab order: Edit1 .. Edit5.
enum class Field { A, B, H, N, X };
inline constexpr std::size_t kFieldCount = 5;

class MessageSink {
public:
    // A check's message; the action goes on when this returns.
    virtual void showMessage(const std::string& text) = 0;

protected:
    ~MessageSink() = default;
};

// The grid and the point of the weights on screen.
struct WeightGrid {
    double a = 0;
    double b = 0;
    double h = 0;
    int n = 0;
    double x = 0;
    bool operator==(const WeightGrid&) const = default;
};

// The values the checks and the computations keep between actions.
struct CalculatorState {
    double IntervalStart = 0;          // a
    double IntervalEnd = 0;            // b
    double GridStep = 0;               // h
    double EvalPoint = 0;              // x
    std::int32_t SubintervalCount = 0; // n, the last accepted count
    WeightArray LagrangeWeights{};     // of the last press of "Вычислить"
    std::string ValueHeading;          // "L<n>(<x>)=" of that press
    // The last press of "Вычислить" got through its checks; until then the
    // weights are all 0 and there is no polynomial to evaluate.
    bool weightsComputed = false;
    // The grid of the weights shown in the weights grid: set by a successful
    // "Вычислить", gone with the next change of a field (which empties the
    // weights) or the next press that fails.  The basis plot draws it.
    std::optional<WeightGrid> shownGrid;
};

struct LabelModel {
    std::string text;
    bool visible = false;
};

// Everything the calculator window shows, named after its controls.
struct CalculatorScreen {
    std::array<std::string, kFieldCount> edits;  // Edit1 .. Edit5
    GridModel StringGrid1{5, true};              // the weights
    GridModel StringGrid2{5, false};             // the typed function values
    LabelModel Label13{messages::kHintAtStart, false};       // hint above the value grid; lines joined by "\r"
    bool Button2Visible = false;                 // "Вычислить значение ИМЛ"
    LabelModel Label14;                          // the value line
};

class Calculator {
public:
    explicit Calculator(MessageSink& messages) : m_messages(messages) {}

    const CalculatorState& state() const { return m_state; }
    const CalculatorScreen& screen() const { return m_screen; }
    const std::string& field(Field f) const { return m_screen.edits[index(f)]; }

    // The user changed the text of a field (Edit1Change .. Edit5Change).
    void typeField(Field f, std::string text);
    // The user changed the text of a cell of the value grid's row 1.
    void typeValue(int col, std::string text);

    // The focus left a field (Edit1Exit .. Edit5Exit).
    void leaveField(Field f);
    // "Вычислить": checks all fields, computes and shows the weights.
    void Button1Click();
    // "Вычислить значение ИМЛ": the polynomial's value from the typed values.
    void Button2Click();
    // The focus entered the value grid: the value line shrinks to its heading.
    void StringGrid2Enter();

private:
    static std::size_t index(Field f) { return static_cast<std::size_t>(f); }

    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();

    void writeField(Field f, std::string text);
    void fieldChanged(Field f);
    void dotToComma(Field f);
    bool isEmpty(Field f) const { return field(f).empty(); }
    double readNumber(Field f) const;
    std::int32_t readCount() const;
    void message(const char* text);

    bool acceptCount(std::int32_t count);
    void refuseCount(const char* text);

    // The checks that leaving a field and "Вычислить" both make.  Each shows
    // its message and returns false when it refuses; which fields are then
    // emptied is the caller's to decide (leaving a field empties more).
    bool countFieldAccepted();  // field n: a number, whole, 1..60; stored in SubintervalCount
    bool intervalOrdered();     // the stored b lies right of the stored a
    bool stepFits();            // the stored h: 0 < h <= (b - a)/2
    bool pointFieldInside();    // field x read into EvalPoint; inside [a; b]
    void stepFromCount();
    bool checksOfComputation();
    void showWeights();

    MessageSink& m_messages;
    CalculatorState m_state;
    CalculatorScreen m_screen;
};

// "L", n, "(", x, ")=" as the value line begins.
std::string valueHeading(std::int32_t n, double x);

}  // namespace weightcalc
