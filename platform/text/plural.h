// The Russian form of a noun phrase after a count: "1 узел", "3 узла",
// "11 узлов", "21 узел".
#pragma once

namespace platform {

// `one` after 1, 21, 31 …; `few` after 2–4, 22–24 …; `many` after 0, 5–20,
// 25–30 … and the teens.
inline const char* countForm(long long n, const char* one, const char* few, const char* many)
{
    const long long tens = (n < 0 ? -n : n) % 100;
    const long long last = tens % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

}  // namespace platform
