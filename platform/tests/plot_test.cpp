// The plot's shared pieces without Qt: short number texts, the reason of a
// failed save in words, and the view's zoom and pan.
#include <plot/file_write.h>
#include <plot/scene.h>
#include <plot/texts.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sys/stat.h>

namespace platform::plot {
namespace {

TEST(ShortNumber, DigitsCommaAndPowersOfTen)
{
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {1.915658918, 5, "1,9157"},
        {0.109153511, 5, "0,10915"},
        {59.82230875, 5, "59,822"},
        {661820.5103, 5, "661820"},
        {-0.04, 5, "-0,04"},
        {2, 5, "2"},
        {0.99999999, 5, "1"},
        {9.694581544e-05, 5, "9,6946·(10^(-5))"},
        {1e20, 5, "1·(10^20)"},
        {0, 5, "0"},
        {std::numeric_limits<double>::infinity(), 5, "∞"},
        {-std::numeric_limits<double>::infinity(), 5, "-∞"},
        {std::numeric_limits<double>::quiet_NaN(), 5, "—"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortNumber(c.value, c.digits), c.text) << c.value;
}

TEST(LogAxisLabels, DecadesAsPowersOfTen)
{
    const struct {
        int exponent;
        const char* text;
    } cases[] = {{-5, "10⁻⁵"}, {0, "10⁰"}, {1, "10¹"}, {-12, "10⁻¹²"}, {308, "10³⁰⁸"}, {-10, "10⁻¹⁰"}};
    for (const auto& c : cases)
        EXPECT_EQ(powerOfTen(c.exponent), c.text) << c.exponent;
}

// Texts and lines grow with the picture from the reference size on, by the
// tighter of its two ratios; below it they keep their size.
TEST(PictureScale, FollowsTheTighterSideAndNeverShrinks)
{
    EXPECT_DOUBLE_EQ(sizeScale(kPictureWidth, kPictureHeight), 1);
    EXPECT_DOUBLE_EQ(sizeScale(1920, 1080), 1080.0 / kPictureHeight);
    EXPECT_DOUBLE_EQ(sizeScale(4000, 700), 1);
    EXPECT_DOUBLE_EQ(sizeScale(3000, 4000), 3);
    EXPECT_DOUBLE_EQ(sizeScale(640, 480), 1);
}

// Each reason a save fails for, in the words of the message; a real
// failure (a pipe under the name) shows the wiring.
TEST(WholeFile, FailuresSayWhy)
{
    using files::FileFailure;
    using files::FileReason;
    const struct {
        FileFailure failure;
        const char* reason;
    } cases[] = {
        {{FileReason::EmptyName, 0}, "имя файла не задано"},
        {{FileReason::Missing, ENOENT}, "нет такой папки"},
        {{FileReason::Access, EACCES}, "нет прав на запись"},
        {{FileReason::ReadOnly, EROFS}, "диск доступен только для чтения"},
        {{FileReason::IsFolder, EISDIR}, "это папка"},
        {{FileReason::NotRegular, 0}, "это не обычный файл"},
        {{FileReason::NoSpace, EFBIG}, "на диске нет места"},
        {{FileReason::NameTooLong, ENAMETOOLONG}, "слишком длинное имя"},
        {{FileReason::LinkLoop, ELOOP}, "это зацикленная ссылка"},
        {{FileReason::Other, EIO}, "ошибка ввода-вывода (код 5)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileErrorMessage("a.png", c.failure), std::string("Файл «a.png» не сохранён: ") + c.reason + ".");

    const auto dir = std::filesystem::temp_directory_path() / ("plot_file_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pipe = (dir / "pipe.svg").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(writeWholeFile(pipe, "x"), "Файл «" + pipe + "» не сохранён: это не обычный файл.");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    std::filesystem::remove_all(dir);
}

// A view starts at the values with 8 % of their span above and below; a
// span too small to see, an empty fit and values that are not finite do
// not give an empty or endless view.
TEST(ViewRanges, FittedRangesGetAMarginAndNeverCollapse)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::vector<double> values;
        Range range;
    } cases[] = {
        {{-1, 3}, {-1 - 0.08 * 4, 3 + 0.08 * 4}},
        {{2, inf, -inf, std::nan("")}, {2 - 2 * 0.1, 2 + 2 * 0.1}},  // one finite value: ±10 %
        {{0}, {-1, 1}},
        {{}, {-1, 1}},
        {{-5, -5 * (1 + 1e-15)}, {-5 * (1 + 1e-15) - 0.5, -5 + 0.5}},
    };
    for (const auto& c : cases) {
        Fit fit;
        for (double v : c.values)
            fit.take(v);
        EXPECT_EQ(withMargin(fit), c.range) << c.values.size() << " values";
    }
}

TEST(ViewRanges, ZoomKeepsThePointerPlaceAndLogAxesZoomInDecades)
{
    EXPECT_EQ(zoomed({0, 10}, 2, 0.5, false), (Range{1, 6}));
    const Range log = zoomed({1e-4, 1e2}, 1, 0.5, true);  // about 10^0
    EXPECT_NEAR(std::log10(log.from), -2, 1e-12);
    EXPECT_NEAR(std::log10(log.to), 1, 1e-12);
    EXPECT_EQ(panned({0, 10}, 3, 5, false), (Range{2, 12}));
    EXPECT_EQ(spanned({0, 10}, 7, 3, false), (Range{3, 7}));
    // Ranges the axis cannot draw are refused.
    EXPECT_EQ(spanned({0, 10}, 1, 1 + 1e-15, false), (Range{0, 10}));
    EXPECT_EQ(spanned({1e-3, 1}, -1, 1, true), (Range{1e-3, 1}));
    EXPECT_EQ(zoomed({0, 1}, 0, 1e-300, false), (Range{0, 1}));
}

}  // namespace
}  // namespace platform::plot
