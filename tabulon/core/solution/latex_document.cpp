/*
 * Builds the worked solution as LaTeX text from the input and its exact solution, and guards the
 * size of the result. solutionDocument calls solve, passes the solution to latexDocument, and
 * rejects a document over kMaxDocumentBytes. latexDocument hands both to a Writer, whose
 * document() appends to one string in a fixed order: preamble, title, node table, the chosen
 * form's steps, the expanded polynomial, the point value, the estimate and the window comparison.
 * Typed nodes and values are printed from their typed texts; computed numbers go through
 * texNumber. Width estimates against kLineCharacters decide whether a step, matrix or table is
 * written out or only its result.
 */
#include "core/solution/latex_document.h"

#include "core/solution/exact_text.h"
#include "core/solution/latex_text.h"
#include "core/solution/solution_texts.h"

#include <numtext/numtext.h>
#include <plot/file_write.h>
#include <text/fill.h>

#include <algorithm>
#include <cstdint>

namespace tabulon::solution {

namespace {

// "%1" and "%2" of a text filled in.
std::string fillIn(std::string_view pattern, std::string_view first, std::string_view second = {})
{
    return platform::fill(pattern, {first, second});
}

// About how many characters of a formula fit across the page: wider
// matrices are not written out, wider steps show only their result.
constexpr std::size_t kLineCharacters = 80;
// A table of more rows goes on over pages; a shorter one stays in one piece.
constexpr std::size_t kRowsOnOnePage = 30;

// Opens every document. MaxMatrixCols is raised from amsmath's default of 10 so that a vmatrix can
// have up to 60 columns. \formula is the macro that formula() wraps each step in.
const char* const kPreamble = R"(\documentclass[a4paper,12pt]{article}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{amsmath}
\usepackage{array}
\usepackage{longtable}
\usepackage[margin=2cm]{geometry}
\setcounter{MaxMatrixCols}{60}
\setlength{\parindent}{0pt}
\setlength{\parskip}{0.5\baselineskip}
\emergencystretch=4em
% A formula on its own lines, set in from the text; lines that do not fit
% break at its signs and between its factors and go on further in.
\newcommand{\formula}[1]{{\raggedright\leftskip=1.5em\hangindent=2em\hangafter=1 $\displaystyle #1$\par}}
\begin{document}
)";

// Braces keep a multi-digit index whole: sub("x", 12) gives x_{12}.
std::string sub(const char* name, std::size_t i) { return std::string(name) + "_{" + std::to_string(i) + "}"; }

// f[x_i, ..., x_{i+k}]
std::string differenceName(std::size_t i, std::size_t k)
{
    std::string name = "f[" + sub("x", i);
    if (k >= 3)
        name += ", \\ldots";
    // For k below 3 every node is listed, so k = 2, i = 0 gives f[x_{0}, x_{1}, x_{2}]. From k = 3
    // on, only the first and last are kept around \ldots: k = 5, i = 0 gives f[x_{0}, \ldots,
    // x_{5}].
    for (std::size_t m = k >= 3 ? k : 1; m <= k; ++m)
        name += ", " + sub("x", i + m);
    return name + "]";
}

// A sum of terms "coefficient × product" with the signs between them.
class Sum {
public:
    // A term c·product; c = ±1 before a product is written as its sign
    // alone; a zero term is left out.
    void add(const mpq_class& c, const std::string& product, NumberStyle style = NumberStyle::Fraction)
    {
        if (c == 0)
            return;
        const mpq_class magnitude = abs(c);
        // A term with an empty product keeps its 1, so add(-1, "") writes -1 while add(-1, "x")
        // writes -x.
        const std::string term = magnitude == 1 && !product.empty() ? product : texNumber(magnitude, style) + product;
        addSigned(c < 0, term);
    }
    // A term already written, with its sign.
    void addSigned(bool negative, const std::string& term)
    {
        // Only the first term carries a bare minus. Later terms are joined by a spaced sign, so a
        // negative coefficient never shows as "+ -".
        if (m_text.empty())
            m_text = negative ? "-" + term : term;
        else
            m_text += (negative ? " - " : " + ") + term;
    }
    // A sum whose terms were all zero, or that had none, reads 0.
    std::string text() const { return m_text.empty() ? "0" : m_text; }

private:
    std::string m_text;
};

// Holds references to the input and the solution, so it must not outlive them. The typed texts are
// converted once and then indexed in step with the exact values.
class Writer {
public:
    // Every method indexes m_x and m_y for i below m_s.x.size(), so xTexts and yTexts must be at
    // least as long as x and y.
    Writer(const SolutionInput& input, const ExactSolution& s) : m_in(input), m_s(s)
    {
        for (const DecimalText& text : s.xTexts) {
            m_x.push_back(texDecimal(text));
            DecimalText magnitude = text;
            magnitude.negative = false;
            m_xMagnitude.push_back(texDecimal(magnitude));
        }
        for (const DecimalText& text : s.yTexts)
            m_y.push_back(texDecimal(text));
    }

    std::string document()
    {
        m_out = kPreamble;
        title();
        dataSection();
        // None shares the Lagrange section, so m_s.lagrange must be set for None as well as for
        // Lagrange. Powers needs m_s.cramer.
        switch (m_in.form) {
        case SelectedForm::Powers: powersSection(); break;
        case SelectedForm::Newton: newtonSection(); break;
        case SelectedForm::Lagrange:
        case SelectedForm::None: lagrangeSection(); break;
        }
        expandedSection();
        pointSection();
        estimateSection();
        windowSection();
        m_out += "\\end{document}\n";
        // m_out is moved out. A second call starts it over from kPreamble.
        return std::move(m_out);
    }

private:
    std::size_t count() const { return m_s.x.size(); }

    void paragraph(const std::string& text) { m_out += text + "\n\n"; }
    void formula(const std::string& math) { m_out += "\\formula{" + math + "}\n\n"; }
    void display(const std::string& math) { m_out += "\\[ " + math + " \\]\n\n"; }
    void section(const char* title) { m_out += std::string("\\section{") + title + "}\n\n"; }
    void subsection(const char* title) { m_out += std::string("\\subsection*{") + title + "}\n\n"; }

    // A typed value as an operand after a minus: negative ones in parentheses.
    std::string xOperand(std::size_t i) const { return m_s.x[i] < 0 ? "(" + m_x[i] + ")" : m_x[i]; }
    std::string yOperand(std::size_t i) const { return m_s.y[i] < 0 ? "(" + m_y[i] + ")" : m_y[i]; }

    // x - x_j as a factor: "(x - a)", "(x + a)", or "x" for a node at 0.
    std::string factor(std::size_t j) const
    {
        if (m_s.x[j] == 0)
            return "x";
        // The node's sign is moved into the operator, so a node typed -2,5 gives {(x + 2{,}5)}.
        // The braces make the factor one group that TeX does not break inside.
        return std::string("{(x ") + (m_s.x[j] < 0 ? "+ " : "- ") + m_xMagnitude[j] + ")}";
    }

    // The factors of nodes first..last except `skipped`, with break points between.
    std::string product(std::size_t first, std::size_t last, std::size_t skipped = SIZE_MAX) const
    {
        std::string text;
        for (std::size_t j = first; j <= last; ++j) {
            // The break goes only between factors, never before the first. SIZE_MAX lies past any
            // index, so by default no factor is skipped. For example, first 0, last 2, skipped 1
            // gives factor(0), a break, then factor(2).
            if (j == skipped)
                continue;
            if (!text.empty())
                text += kFactorBreak;
            text += factor(j);
        }
        return text;
    }

    // A table with the head row, its rows spaced for fractions; one of
    // more than kRowsOnOnePage rows goes on over pages.
    void beginTable(const std::string& columns, const std::string& head, std::size_t rows)
    {
        // This brace keeps the arraystretch change local to the table; endTable closes it.
        m_out += "{\\renewcommand{\\arraystretch}{1.4}\n";
        // endTable must get the same row count, or the longtable begun here and the tabular ended
        // there will not match.
        if (rows > kRowsOnOnePage)
            m_out += "\\begin{longtable}{" + columns + "}\n" + head + " \\\\\n\\hline\n\\endhead\n";
        else
            m_out += "\\begin{center}\n\\begin{tabular}{" + columns + "}\n" + head + " \\\\\n\\hline\n";
    }
    // A number in a cell of a table, set as a display.  A row reaches only
    // as far as its tallest cell, and the next row starts right there: a
    // built-up fraction, taller than the rows' own spacing, takes a strut
    // that keeps it clear of the fractions in the rows above and below.
    static std::string tableNumber(const std::string& number)
    {
        // A decimal or a slash fraction has no \frac, so it gets no strut.
        const bool builtUp = number.find("\\frac") != std::string::npos;
        return std::string("$") + (builtUp ? "\\rule[-1em]{0pt}{2.75em}" : "") + "\\displaystyle " + number + "$";
    }
    void endTable(std::size_t rows)
    {
        m_out += rows > kRowsOnOnePage ? "\\end{longtable}}\n\n" : "\\end{tabular}\n\\end{center}}\n\n";
    }

    // ---- the sections ----

    void title()
    {
        // None takes the Lagrange name, as it takes the Lagrange section.
        const char* form = m_in.form == SelectedForm::Powers ? texts::kFormPowers
                           : m_in.form == SelectedForm::Newton ? texts::kFormNewton
                                                               : texts::kFormLagrange;
        m_out += std::string("\\begin{center}\n{\\Large\\bfseries ") + texts::kTitle + "}\\\\[0.5ex]\n{\\large " + form
                 + "}\n\\end{center}\n\n";
        const std::string n = std::to_string(count());
        // formulaIndex 1 to 5 picks kFunctions from 1. Any other value gets the wording for a
        // typed table.
        if (m_in.formulaIndex >= 1 && m_in.formulaIndex <= 5)
            paragraph(fillIn(texts::kTaskFunction, texts::kFunctions[m_in.formulaIndex - 1], n));
        else
            paragraph(fillIn(texts::kTaskTable, n));
        // n nodes give degree n - 1, so 4 nodes give 3.
        paragraph(fillIn(texts::kDegree, std::to_string(count() - 1)));
        paragraph(texts::kExactNote);
        if (m_in.formulaIndex != 0)
            paragraph(texts::kFunctionValuesNote);
    }

    void dataSection()
    {
        section(texts::kDataSection);
        if (m_in.form == SelectedForm::Newton)
            paragraph(texts::kSortedNote);
        beginTable("r|l|l",
                   std::string("$i$ & $x_i$ & ")
                       + (m_in.formulaIndex != 0 ? texts::kValuesHeadFunction : texts::kValuesHeadTable),
                   count());
        // Cells show the typed texts, exponent and all, not reduced fractions.
        for (std::size_t i = 0; i < count(); ++i)
            m_out += std::to_string(i) + " & $" + m_x[i] + "$ & $" + m_y[i] + "$ \\\\\n";
        endTable(count());
    }

    void lagrangeSection()
    {
        const LagrangeBasis& basis = *m_s.lagrange;
        const std::size_t last = count() - 1;
        section(texts::kLagrangeSection);
        paragraph(texts::kLagrangeMethod);
        subsection(texts::kLagrangeBasis);
        for (std::size_t i = 0; i < count(); ++i) {
            std::string differences;
            for (std::size_t j = 0; j < count(); ++j)
                if (j != i)
                    differences += (differences.empty() ? "" : kFactorBreak) + std::string("(") + m_x[i] + " - "
                                   + xOperand(j) + ")";
            // d_i is the product of x_i - x_j over every other node. With three nodes, d_1 is (x_1
            // - x_0)(x_1 - x_2).
            formula(sub("d", i) + " = " + differences + " = " + texNumber(basis.denominators[i]) + ",");
            Sum basisPolynomial;
            // 1 / d_i is exact. With d_1 = -2, l_1 is written -\frac{1}{2} times the factors of
            // nodes 0 and 2.
            basisPolynomial.add(1 / basis.denominators[i], product(0, last, i));
            formula(sub("l", i) + "(x) = " + basisPolynomial.text() + ".");
        }
        subsection(texts::kLagrangeSum);
        Sum named;
        Sum expanded;
        for (std::size_t i = 0; i < count(); ++i) {
            // A negative y is never zero, so texDecimal began its text with "-". That minus is cut
            // off and given to addSigned, which joins the term with " - " instead of "+ -".
            const std::string magnitude = m_s.y[i] < 0 ? m_y[i].substr(1) : m_y[i];
            named.addSigned(m_s.y[i] < 0, magnitude + " \\cdot " + sub("l", i) + "(x)");
            // basis.weights[i] becomes the coefficient of the same product that l_i uses, so the
            // sum shows the basis written out.
            expanded.add(basis.weights[i], product(0, last, i));
        }
        formula("P(x) = " + named.text() + ",");
        formula("P(x) = " + expanded.text() + ".");
    }

    void newtonSection()
    {
        const DifferenceTable& table = m_s.differences;
        section(texts::kNewtonSection);
        paragraph(texts::kNewtonMethod);
        if (const auto h = uniformStep())
            paragraph(fillIn(texts::kUniformNote, texNumber(*h, NumberStyle::Decimal))
                      + (m_in.windowUniformGrid ? std::string(" ") + texts::kUniformInProgram : std::string()));
        subsection(texts::kDifferences);
        // Order k has count() - k differences. table[k][i] is f[x_i, ..., x_{i+k}], and table[0]
        // holds the values f[x_i].
        for (std::size_t k = 1; k < count(); ++k) {
            paragraph(fillIn(texts::kOrder, std::to_string(k)));
            for (std::size_t i = 0; i + k < count(); ++i)
                formula(differenceName(i, k) + " = " + differenceStep(i, k) + texNumber(table[k][i])
                        + texApproximation(table[k][i]));
        }
        differenceTable();
        subsection(texts::kNewtonSum);
        Sum sum;
        // The constant term is the typed y_0 and is left out when it is 0. Each order k then adds
        // table[k][0] times (x - x_0)...(x - x_{k-1}), so three nodes give f[x_0] + f[x_0,x_1](x -
        // x_0) + f[x_0,x_1,x_2](x - x_0)(x - x_1).
        if (m_s.y[0] != 0)
            sum.addSigned(m_s.y[0] < 0, m_s.y[0] < 0 ? m_y[0].substr(1) : m_y[0]);
        for (std::size_t k = 1; k < count(); ++k)
            sum.add(table[k][0], product(0, k - 1));
        formula("P(x) = " + sum.text());
    }

    // The step h when the nodes are equally spaced, exactly.
    std::optional<mpq_class> uniformStep() const
    {
        if (count() < 2)
            return std::nullopt;
        const mpq_class h = m_s.x[1] - m_s.x[0];
        // Every gap must equal the first one exactly. Nodes 0, 0,5, 1 give h = 1/2. Nodes 0, 0,5,
        // 1,1 give none, since their gaps are 1/2 and 3/5.
        for (std::size_t i = 1; i + 1 < count(); ++i)
            if (m_s.x[i + 1] - m_s.x[i] != h)
                return std::nullopt;
        return h;
    }

    // "\dfrac{a - b}{x_{i+k} - x_i} = " with the numbers, or nothing when the
    // line would not fit.
    std::string differenceStep(std::size_t i, std::size_t k) const
    {
        const mpq_class& result = m_s.differences[k][i];
        std::string a, b;
        std::size_t numerator = 3;
        if (k == 1) {
            a = m_y[i + 1];
            b = yOperand(i);
            // Order 1 takes its operands from the typed values. Higher orders take them from the
            // previous order's exact differences.
            numerator += m_y[i + 1].size() + m_y[i].size();
        } else {
            a = texNumber(m_s.differences[k - 1][i + 1]);
            b = texOperand(m_s.differences[k - 1][i]);
            numerator += texWidth(m_s.differences[k - 1][i + 1]) + texWidth(m_s.differences[k - 1][i]);
        }
        const std::size_t denominator = m_x[i + k].size() + m_x[i].size() + 3;
        // The line counts 12 characters beside the wider of numerator and denominator, plus the
        // result's width, plus 20 when an approximation follows. For example, numerator 3 + 5 + 5
        // = 13, denominator 9 and a result 6 wide give 31, so the step is kept. Past
        // kLineCharacters only the result is written.
        const std::size_t line = 12 + std::max(numerator, denominator) + texWidth(result) + (texApproximation(result).empty() ? 0 : 20);
        if (line > kLineCharacters)
            return {};
        return "\\dfrac{" + a + " - " + b + "}{" + m_x[i + k] + " - " + xOperand(i) + "} = ";
    }

    // The classic triangle, when it fits across the page.
    void differenceTable()
    {
        const DifferenceTable& table = m_s.differences;
        std::size_t width = 0;
        for (std::size_t i = 0; i < count(); ++i)
            width = std::max(width, m_x[i].size());
        // Each order adds its widest cell plus 2 to the widest node text. If the total passes
        // kLineCharacters, the whole table subsection is left out.
        for (std::size_t k = 0; k < count(); ++k) {
            std::size_t column = 0;
            for (const mpq_class& d : table[k])
                column = std::max(column, texWidth(d));
            width += column + 2;
        }
        if (width > kLineCharacters)
            return;
        subsection(texts::kDifferenceTable);
        std::string head = "$i$ & $x_i$ & $f[x_i]$";
        for (std::size_t k = 1; k < count(); ++k)
            head += " & " + fillIn(texts::kOrderColumn, std::to_string(k));
        // One right-aligned column holds i, followed by count() + 1 centred columns: x_i and the
        // orders 0 to count() - 1.
        beginTable("r|" + std::string(count() + 1, 'c'), head, count());
        for (std::size_t i = 0; i < count(); ++i) {
            m_out += std::to_string(i) + " & $" + m_x[i] + "$";
            for (std::size_t k = 0; k < count(); ++k)
                m_out += i + k < count() ? " & " + tableNumber(texNumber(table[k][i])) : " &";
            m_out += " \\\\\n";
        }
        endTable(count());
    }

    void powersSection()
    {
        const CramerSolution& cramer = *m_s.cramer;
        section(texts::kPowersSection);
        paragraph(texts::kPowersMethod);
        std::vector<std::string> equations;
        std::size_t widest = 0;
        for (std::size_t i = 0; i < count(); ++i) {
            Sum left;
            for (std::size_t k = 0; k < count(); ++k)
                left.add(cramer.matrix[i][k], sub("a", k), NumberStyle::Decimal);
            equations.push_back("&" + left.text() + " = " + m_y[i]);
            // The printed width is taken as half the length of the TeX text.
            widest = std::max(widest, equations.back().size() / 2);
        }
        // A system that fits goes into one braced aligned block. Otherwise each equation becomes
        // its own formula, with the alignment's leading & cut off.
        if (widest <= kLineCharacters) {
            std::string system = "\\left\\{\\begin{aligned}";
            for (const std::string& equation : equations)
                system += equation + "\\\\";
            display(system + "\\end{aligned}\\right.");
        } else {
            for (const std::string& equation : equations)
                formula(equation.substr(1));
        }
        paragraph(texts::kCramerRule);
        subsection(texts::kDeterminants);
        // SIZE_MAX replaces no column, which gives the main determinant Δ.
        determinant("\\Delta", cramer.matrix, cramer.determinant, SIZE_MAX);
        for (std::size_t k = 0; k < count(); ++k)
            determinant(sub("\\Delta", k), cramer.matrix, cramer.columnDeterminants[k], k);
        subsection(texts::kCoefficients);
        for (std::size_t k = 0; k < count(); ++k) {
            const mpq_class& dk = cramer.columnDeterminants[k];
            std::string step = "\\dfrac{" + sub("\\Delta", k) + "}{\\Delta} = ";
            // The middle fraction with numbers is shown only when both numbers together take at
            // most half a line, 40 characters.
            if (texWidth(dk, NumberStyle::Decimal) + texWidth(cramer.determinant, NumberStyle::Decimal) <= kLineCharacters / 2)
                step += "\\dfrac{" + texNumber(dk, NumberStyle::Decimal) + "}{"
                        + texNumber(cramer.determinant, NumberStyle::Decimal) + "} = ";
            formula(sub("a", k) + " = " + step + texNumber(cramer.coefficients[k])
                    + texApproximation(cramer.coefficients[k]));
        }
    }

    // name = |matrix with column `replaced` taken from y| = value; the
    // matrix only when it fits.
    void determinant(const std::string& name, const std::vector<Rationals>& matrix, const mpq_class& value,
                     std::size_t replaced)
    {
        std::vector<std::vector<std::string>> cells(count());
        std::size_t width = 0;
        for (std::size_t k = 0; k < count(); ++k) {
            std::size_t column = 0;
            for (std::size_t i = 0; i < count(); ++i) {
                // Column `replaced` takes the typed values. The other columns take the matrix
                // entries as decimals.
                cells[i].push_back(k == replaced ? m_y[i] : texNumber(matrix[i][k], NumberStyle::Decimal));
                column = std::max(column, k == replaced ? m_y[i].size() : texWidth(matrix[i][k], NumberStyle::Decimal));
            }
            width += column + 2;
        }
        const std::string result = texNumber(value, NumberStyle::Decimal);
        // "Δ_k = " and " = " take about eight characters.
        if (8 + width + texWidth(value, NumberStyle::Decimal) > kLineCharacters) {
            formula(name + " = " + result);
            paragraph(texts::kMatrixTooWide);
            return;
        }
        std::string text = name + " = \\begin{vmatrix}";
        for (std::size_t i = 0; i < count(); ++i) {
            for (std::size_t k = 0; k < count(); ++k)
                text += (k > 0 ? " & " : "") + cells[i][k];
            text += "\\\\";
        }
        display(text + "\\end{vmatrix} = " + result);
    }

    void expandedSection()
    {
        section(texts::kExpandedSection);
        Sum exact;
        Sum approximate;
        bool approximated = false;
        // k runs from size - 1 down to 0, so the terms go from the highest power to the constant.
        for (std::size_t k = m_s.powers.size(); k-- > 0;) {
            const mpq_class& a = m_s.powers[k];
            const std::string power = k == 0 ? "" : k == 1 ? "x" : "x^{" + std::to_string(k) + "}";
            exact.add(a, power);
            // A coefficient that needs no approximation is written the same way in both sums. The
            // others enter the approximate sum as their 15-digit text, so the approximate line
            // appears only if at least one coefficient needed it.
            if (texApproximation(a).empty()) {
                approximate.add(a, power);
            } else {
                approximated = true;
                const std::string digits = numtext::coefficientExponentForm(generalTextOf(abs(a)));
                approximate.addSigned(a < 0, texFromWorkbenchText(digits) + power);
            }
        }
        paragraph(m_in.form == SelectedForm::Powers ? texts::kPowersResult : texts::kExpanded);
        formula("P(x) = " + exact.text() + (approximated ? "," : "."));
        if (approximated) {
            paragraph(texts::kApproximately);
            formula("P(x) \\approx " + approximate.text() + ".");
        }
        std::string check;
        // Lists the expanded polynomial's value at each exact node, next to the node as typed.
        for (std::size_t i = 0; i < count(); ++i)
            check += (i > 0 ? ",\\allowbreak\\quad " : "") + std::string("P(") + m_x[i]
                     + ") = " + texNumber(polynomialValue(m_s.powers, m_s.x[i]), NumberStyle::Decimal);
        paragraph(texts::kCheck);
        formula(check + ".");
    }

    void pointSection()
    {
        // Both the point and its value are needed; with either one absent the section is left out.
        if (!m_s.point || !m_s.valueAtPoint)
            return;
        const mpq_class& value = *m_s.valueAtPoint;
        const std::string point = texDecimal(*m_s.point);
        // The window's value is compared with this 15-digit text as plain text, so a match needs
        // the same shape, not only the same number.
        const std::string rounded = numtext::coefficientExponentForm(generalTextOf(value));
        section(texts::kPointSection);
        paragraph(fillIn(texts::kPointExact, point));
        formula("P(" + point + ") = " + texNumber(value) + texApproximation(value) + ".");
        if (!m_in.windowValue)
            return;
        paragraph(texts::kPointWindow);
        formula(sub("L", count() - 1) + "(" + point + ") = " + texFromWorkbenchText(*m_in.windowValue) + ".");
        if (*m_in.windowValue != rounded)
            paragraph(texts::kPointDiffers);
    }

    void estimateSection()
    {
        if (!m_in.estimate)
            return;
        section(texts::kEstimateSection);
        paragraph(texts::kEstimate);
        formula("e = " + texFromWorkbenchText(*m_in.estimate) + ".");
    }

    void windowSection()
    {
        section(texts::kWindowSection);
        paragraph(texts::kWindowText);
        formula(m_in.windowText.empty() ? "\\text{" + std::string(texts::kWindowEmpty) + "}"
                                        : texFromWorkbenchText(m_in.windowText));
        std::vector<std::size_t> listed;  // the coefficients that differ
        bool rounded = false;
        // Rounded marks a window coefficient that agrees only after rounding. Different marks one
        // that disagrees, and only those go into the table.
        for (std::size_t k = 0; k < m_s.agreement.size(); ++k) {
            rounded = rounded || m_s.agreement[k] == Agreement::Rounded;
            if (m_s.agreement[k] == Agreement::Different)
                listed.push_back(k);
        }
        if (rounded)
            paragraph(texts::kWindowRounded);
        if (!listed.empty())
            paragraph(texts::kWindowDiffers);
        // The agreement sentence appears only when no coefficient is Rounded or Different.
        if (!rounded && listed.empty())
            paragraph(texts::kWindowAgrees);
        if (listed.empty())
            return;
        // Ragged-right paragraph columns of fixed widths (0.16 + 0.34 + 0.42 of the text width)
        // let long coefficient texts wrap inside their cells.
        const std::string column = ">{\\raggedright\\arraybackslash}p";
        beginTable(column + "{0.16\\textwidth}|" + column + "{0.34\\textwidth}|" + column + "{0.42\\textwidth}",
                   std::string(texts::kCoefficientHead) + " & " + texts::kWindowHead + " & " + texts::kExactHead,
                   listed.size());
        for (std::size_t k : listed) {
            const mpq_class& exact = m_s.formCoefficients[k];
            m_out += "$" + coefficientName(k) + "$ & $" + texFromWorkbenchText(windowCoefficientText(k))
                     + "$ & " + tableNumber(texNumber(exact) + texApproximation(exact)) + " \\\\\n";
        }
        endTable(listed.size());
    }

    std::string coefficientName(std::size_t k) const
    {
        switch (m_in.form) {
        case SelectedForm::Powers: return sub("a", k);
        case SelectedForm::Newton: return k == 0 ? "f[x_{0}]" : differenceName(0, k);
        case SelectedForm::Lagrange:
        case SelectedForm::None: break;
        }
        // Lagrange and None name each coefficient y_k/d_k.
        return sub("y", k) + "/" + sub("d", k);
    }

    // The coefficient as the window writes it.
    std::string windowCoefficientText(std::size_t k) const
    {
        const StoredCoefficient& c = m_in.windowCoefficients[k];
        // Zero is written as 0. A whole number (den 1) is written in exponent form. Anything else
        // is written as the quotient in parentheses.
        if (c.num == 0)
            return "0";
        if (c.den == 1)
            return numtext::coefficientExponentForm(numtext::generalText(c.num));
        return "(" + numtext::generalText(c.num) + "/" + numtext::generalText(c.den) + ")";
    }

    const SolutionInput& m_in;
    const ExactSolution& m_s;
    std::vector<std::string> m_x;           // the typed abscissas
    std::vector<std::string> m_xMagnitude;  // the same without their signs
    std::vector<std::string> m_y;           // the typed values
    std::string m_out;
};

}  // namespace

std::string latexDocument(const SolutionInput& input, const ExactSolution& solution)
{
    return Writer(input, solution).document();
}

DocumentOutcome solutionDocument(const SolutionInput& input)
{
    const SolveOutcome solved = solve(input);
    if (!solved.solution)
        return {std::nullopt, solved.message};
    std::string document = latexDocument(input, *solved.solution);
    // The limit is checked on the finished string's byte count. The message states it in whole
    // megabytes: 2 * 1024 * 1024 gives 2.
    if (document.size() > kMaxDocumentBytes)
        return {std::nullopt, fillIn(texts::tr(texts::kDocumentTooLarge), std::to_string(kMaxDocumentBytes / (1024 * 1024)))};
    return {std::move(document), {}};
}

std::optional<std::string> saveSolutionDocument(const std::string& path, const std::string& document)
{
    // The one place the document reaches the disk.
    return platform::plot::writeWholeFile(path, document);
}

}  // namespace tabulon::solution
