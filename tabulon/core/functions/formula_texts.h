// The texts of a typed formula f(x): why it cannot be read, and the nodes
// where it gives no number.  "%1", "%2", ... stand for the parts filled in by
// platform::fill().
#pragma once

#include <i18n/translate.h>

#include <string>

namespace tabulon::formulatexts {

inline std::string tr(const char* text) { return platform::i18n::translate("tabulon::formulatexts", text); }

inline constexpr const char* kEmpty = TRANSLATABLE("tabulon::formulatexts", "Введите формулу f(x).");
// %1: the formula's length in characters, %2: the limit.
inline constexpr const char* kTooLong = TRANSLATABLE("tabulon::formulatexts", "Формула f(x) слишком длинная (символов: %1), можно не больше %2.");

// %1: the position (1-based, in characters), %2: one of the reasons below,
// %3: the formula around that place, "…" where it is cut.
inline constexpr const char* kError = TRANSLATABLE("tabulon::formulatexts", "Ошибка в формуле f(x) в позиции %1: %2. Это место: «%3».");

// The reasons; %1 is a name, a sign or a number quoted from the formula.
inline constexpr const char* kCyrillicLetter =
    TRANSLATABLE("tabulon::formulatexts", "русская буква «%1» (имена пишутся латинскими буквами: x, sin, pi)");
inline constexpr const char* kUnusedSign = TRANSLATABLE("tabulon::formulatexts", "знак «%1» в формуле не используется (действия: + - * / ^)");
inline constexpr const char* kControlSign = TRANSLATABLE("tabulon::formulatexts", "недопустимый знак");
inline constexpr const char* kUnknownName = TRANSLATABLE("tabulon::formulatexts", "неизвестное имя «%1»");
inline constexpr const char* kAmbiguousLog = TRANSLATABLE("tabulon::formulatexts", "«log» — напишите ln (натуральный логарифм) или lg (десятичный)");
inline constexpr const char* kFunctionWithoutParen = TRANSLATABLE("tabulon::formulatexts", "после имени функции «%1» нужна скобка, например %1(x)");
inline constexpr const char* kNameWithoutParen = TRANSLATABLE("tabulon::formulatexts", "«%1» — не функция, скобки после неё не нужны");
inline constexpr const char* kBadNumber = TRANSLATABLE("tabulon::formulatexts", "число «%1» записано неверно или слишком велико");
inline constexpr const char* kExtraComma = TRANSLATABLE("tabulon::formulatexts", "лишняя запятая (аргументы функции разделяются знаком «;»)");
inline constexpr const char* kSignOutOfPlace = TRANSLATABLE("tabulon::formulatexts", "знак «%1» здесь не к месту");
inline constexpr const char* kMissingOperator = TRANSLATABLE("tabulon::formulatexts", "не хватает знака действия перед «%1» (умножение пишется «*»: 2*x)");
inline constexpr const char* kUnpairedParen = TRANSLATABLE("tabulon::formulatexts", "лишняя скобка «)»: у неё нет пары «(»");
inline constexpr const char* kEmptyBeforeParen = TRANSLATABLE("tabulon::formulatexts", "перед скобкой «)» не хватает числа, x или выражения");
inline constexpr const char* kMissingClosingParen = TRANSLATABLE("tabulon::formulatexts", "не хватает закрывающей скобки «)»");
inline constexpr const char* kUnfinished = TRANSLATABLE("tabulon::formulatexts", "в конце не хватает числа, x или выражения");
inline constexpr const char* kSeparatorOutOfPlace =
    TRANSLATABLE("tabulon::formulatexts", "знак «;» разделяет аргументы функции и стоит только внутри её скобок, например min(x;1)");
inline constexpr const char* kTooManyArguments = TRANSLATABLE("tabulon::formulatexts", "у функции «%1» слишком много аргументов");
inline constexpr const char* kTooFewArguments = TRANSLATABLE("tabulon::formulatexts", "у функции «%1» не хватает аргументов");
inline constexpr const char* kMalformed = TRANSLATABLE("tabulon::formulatexts", "формула записана неверно");

// A node where f gives no number; %1: its number (1-based), %2: its abscissa.
inline constexpr const char* kUndefinedAtNode = TRANSLATABLE("tabulon::formulatexts", "f(x) не определена в точке x = %2 (узел %1).");
inline constexpr const char* kOverflowAtNode =
    TRANSLATABLE("tabulon::formulatexts", "f(x) не вычисляется в точке x = %2 (узел %1): число выходит за пределы представимых (переполнение).");

}  // namespace tabulon::formulatexts
