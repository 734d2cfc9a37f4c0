// Pieces of Tabulon's plot scenes shared by its panels: sampled values cut
// into drawable runs, thick lines, log ranges in whole decades.
#pragma once

#include <plot/scene.h>

#include <string>
#include <vector>

namespace tabulon::plot {

inline constexpr double kDrawnBand = 1e4;  // curves are cut 10^4 ranges away from the middle
inline constexpr double kLogDepth = 1e-4;  // a log axis reaches 4 decades below the smaller maximum

// Whole decades around the positive values of a fit.
platform::plot::Range decades(double low, double high);

// A curve as pieces: broken where a value is not finite, where `joined` says
// a pole lies between two samples, and where it leaves the band of drawn
// values (cut exactly at the band's edge).
std::vector<platform::plot::Polyline> pieces(const std::vector<double>& x, const std::vector<double>& y,
                                             const std::vector<unsigned char>* joined, double low, double high);

// A thick line of the legend's name.
platform::plot::Series line(std::string legend, platform::plot::Colour colour,
                            std::vector<platform::plot::Polyline> parts, bool dashed = false);

}  // namespace tabulon::plot
