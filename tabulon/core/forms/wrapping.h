// Wrapping of a polynomial text into memo lines, the break mark repeated
// at the start of the next line.  Positions count characters, not bytes
// (the middle dot is one character).  Both always end and lose no text.
#pragma once

#include <string>
#include <vector>

namespace tabulon {

// Sums of products of parenthesised factors (Lagrange, Newton), ~104 per line.
std::vector<std::string> Perenos(const std::string& text);

// Sums of monomials (powers of x), ~90 per line.
std::vector<std::string> Perenos1(const std::string& text);

}  // namespace tabulon
