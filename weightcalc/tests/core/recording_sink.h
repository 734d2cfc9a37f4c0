// A calculator driven as a person drives the window: type into a field,
// leave it, press a button; the messages it would show are recorded.
#pragma once

#include "core/calculator.h"

#include <string>
#include <vector>

namespace weightcalc::testing {

class RecordingSink : public MessageSink {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

class Session {
public:
    RecordingSink sink;
    Calculator calc{sink};

    // Types the text over the field's content and leaves the field.
    void enter(Field f, const std::string& text)
    {
        calc.typeField(f, text);
        calc.leaveField(f);
    }
    // a, b, n and x entered in this order, then "Вычислить".
    void compute(const std::string& a, const std::string& b, const std::string& n, const std::string& x)
    {
        enter(Field::A, a);
        enter(Field::B, b);
        enter(Field::N, n);
        enter(Field::X, x);
        calc.Button1Click();
    }
    void typeValues(const std::vector<std::string>& values)
    {
        calc.StringGrid2Enter();
        for (std::size_t c = 0; c < values.size(); ++c)
            calc.typeValue(static_cast<int>(c), values[c]);
    }
    std::vector<std::string> fields() const
    {
        return std::vector<std::string>(calc.screen().edits.begin(), calc.screen().edits.end());
    }
    std::vector<std::string> weightTexts() const { return calc.screen().StringGrid1.rowTexts(1); }
    const std::string& valueLine() const { return calc.screen().Label14.text; }
};

}  // namespace weightcalc::testing
