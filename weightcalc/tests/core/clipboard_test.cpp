// Copying the weights and pasting function values.
#include "core/clipboard.h"

#include "recording_sink.h"

#include <gtest/gtest.h>

namespace weightcalc {
namespace {

using testing::Session;
using Texts = std::vector<std::string>;

TEST(Clipboard, WeightsAreCopiedWithTheirFullTexts)
{
    Session s;
    EXPECT_EQ(weightsText(s.calc), std::nullopt);
    s.compute("-1", "1", "5", "0,3");
    // The grid cuts them to 8 digits after the comma.
    EXPECT_EQ(s.weightTexts()[0], "-0,00769042");
    EXPECT_EQ(weightsText(s.calc), "-0,0076904296875\t0,0555419921875\t-0,199951171875\t0,999755859375\t"
                                   "0,1666259765625\t-0,0142822265625");
    // A new point empties the weights row: there is nothing to copy.
    s.enter(Field::X, "0,4");
    EXPECT_EQ(weightsText(s.calc), std::nullopt);
}

TEST(Clipboard, ValuesArePastedAsTyped)
{
    Session s;
    s.compute("0", "1", "2", "0,25");  // three value cells
    EXPECT_EQ(pasteValues(s.calc, 2, "y\n1.5\n2,5\n3.5\n"), std::nullopt);  // all of them, from the first cell
    EXPECT_EQ(s.calc.screen().StringGrid2.rowTexts(1), (Texts{"1.5", "2,5", "3.5"}));
    s.calc.Button2Click();
    EXPECT_EQ(s.valueLine(), "L2(0,25)=2");

    EXPECT_EQ(pasteValues(s.calc, 1, "7\t8"), std::nullopt);  // from the current cell
    EXPECT_EQ(s.calc.screen().StringGrid2.rowTexts(1), (Texts{"1,5", "7", "8"}));

    struct Refusal {
        std::string text;
        std::string message;
    };
    const Refusal refusals[] = {
        {"", "В тексте нет ни одного значения."},
        {"1;2\n3;4", "Вставить можно одну строку или один столбец значений."},
        {"1\nдва", "Строка 2: «два» — не число."},
        {"1;;2", "Строка 1: пустая ячейка."},
        {"1;2", "Значений: 2, а ячеек от выбранной до конца таблицы: 1."},
        {"1;2;3;4", "Значений: 4, а ячеек от выбранной до конца таблицы: 1."},
        {"1\n" + std::string(100'000, '9') + "e", "Строка 2: «" + std::string(40, '9') + "…» — не число."},
        {std::string(10'000'000, '1'), "Вставляемый текст слишком велик: больше 1 МБ."},
    };
    for (const Refusal& r : refusals) {
        const std::string shown = r.text.substr(0, 20);
        EXPECT_EQ(pasteValues(s.calc, 2, r.text), r.message) << shown;
        EXPECT_EQ(s.calc.screen().StringGrid2.rowTexts(1), (Texts{"1,5", "7", "8"})) << shown;
    }
}

}  // namespace
}  // namespace weightcalc
