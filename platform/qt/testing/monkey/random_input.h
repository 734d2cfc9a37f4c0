// The random part of the monkey's input: numbers, points, choices, the texts
// it types and the keys it presses, all drawn from one seeded engine, so
// that a seed replays a run action for action.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>
#include <span>

namespace platform::testing::monkey {

// A key a user presses, and how often among the others of its table.
struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    int weight;
};

// Keys pressed in a window, and in an open menu.
std::span<const KeyChoice> windowKeys();
std::span<const KeyChoice> menuKeys();

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed) : m_engine(seed) {}

    // 0 .. n-1 (0 when n < 2).
    int below(int n);
    bool chance(double p);
    // An index drawn in proportion to the weights.
    int pickWeighted(const QList<double>& weights);
    // A point of the rectangle.
    QPoint pointIn(const QRect& r);
    // One of the table's keys, in proportion to their weights.
    const KeyChoice& pickKey(std::span<const KeyChoice> keys);

    // Anything a user's fingers type: number-like texts with the share
    // numberShare, else a few digits, signs, Cyrillic letters and others.
    QString randomText(double numberShare = 0.6);
    // A number as a user writes one: signs, the comma or point, an exponent.
    QString numberLikeText();
    // A value typed into a field: now and then one of the typical texts.
    QString valueText(const QStringList& typical);
    // A plain number for a form: mostly one of the typical texts.
    QString plainNumber(const QStringList& typical);

private:
    std::mt19937_64 m_engine;
};

}  // namespace platform::testing::monkey
