// The texts of a typed formula f(x): why it cannot be read, and the nodes
// where it gives no number.  "%1", "%2", ... stand for the parts filled in by
// platform::fill().
#pragma once

namespace tabulon::formulatexts {

inline constexpr const char* kEmpty = "Введите формулу f(x).";
// %1: the formula's length in characters, %2: the limit.
inline constexpr const char* kTooLong = "Формула f(x) слишком длинная (символов: %1), можно не больше %2.";

// %1: the position (1-based, in characters), %2: one of the reasons below,
// %3: the formula around that place, "…" where it is cut.
inline constexpr const char* kError = "Ошибка в формуле f(x) в позиции %1: %2. Это место: «%3».";

// The reasons; %1 is a name, a sign or a number quoted from the formula.
inline constexpr const char* kCyrillicLetter =
    "русская буква «%1» (имена пишутся латинскими буквами: x, sin, pi)";
inline constexpr const char* kUnusedSign = "знак «%1» в формуле не используется (действия: + - * / ^)";
inline constexpr const char* kControlSign = "недопустимый знак";
inline constexpr const char* kUnknownName = "неизвестное имя «%1»";
inline constexpr const char* kAmbiguousLog = "«log» — напишите ln (натуральный логарифм) или lg (десятичный)";
inline constexpr const char* kFunctionWithoutParen = "после имени функции «%1» нужна скобка, например %1(x)";
inline constexpr const char* kNameWithoutParen = "«%1» — не функция, скобки после неё не нужны";
inline constexpr const char* kBadNumber = "число «%1» записано неверно или слишком велико";
inline constexpr const char* kExtraComma = "лишняя запятая (аргументы функции разделяются знаком «;»)";
inline constexpr const char* kSignOutOfPlace = "знак «%1» здесь не к месту";
inline constexpr const char* kMissingOperator = "не хватает знака действия перед «%1» (умножение пишется «*»: 2*x)";
inline constexpr const char* kUnpairedParen = "лишняя скобка «)»: у неё нет пары «(»";
inline constexpr const char* kEmptyBeforeParen = "перед скобкой «)» не хватает числа, x или выражения";
inline constexpr const char* kMissingClosingParen = "не хватает закрывающей скобки «)»";
inline constexpr const char* kUnfinished = "в конце не хватает числа, x или выражения";
inline constexpr const char* kSeparatorOutOfPlace =
    "знак «;» разделяет аргументы функции и стоит только внутри её скобок, например min(x;1)";
inline constexpr const char* kTooManyArguments = "у функции «%1» слишком много аргументов";
inline constexpr const char* kTooFewArguments = "у функции «%1» не хватает аргументов";
inline constexpr const char* kMalformed = "формула записана неверно";

// A node where f gives no number; %1: its number (1-based), %2: its abscissa.
inline constexpr const char* kUndefinedAtNode = "f(x) не определена в точке x = %2 (узел %1).";
inline constexpr const char* kOverflowAtNode =
    "f(x) не вычисляется в точке x = %2 (узел %1): число выходит за пределы представимых (переполнение).";

}  // namespace tabulon::formulatexts
