// Real numbers as Free Pascal writes and reads them (pascal/reals.h), and as a box shows them
// (program/value.h). Every expected text of write and read below is what a program compiled by
// fpc 3.2.2 printed; tests/pascal/real_formats.py compares many more values with fpc itself.

#include "reals.h"
#include "value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace bubble::pascal {
namespace {

// Far outside the widths in the table, because a negative width such as -2 is a case of its own
// and must not be taken for none.
constexpr std::int64_t kNone = -1000; // write(x) without a width

// A long double holds the value of each kind unchanged, so a case for a single or a double loses
// nothing on its way to the call.
struct WriteCase {
    long double x;
    RealKind kind;
    std::int64_t width;
    std::int64_t decimals; // -1: x or x:w, the exponent format
    const char* text;
};

// The cast makes the number printable but may drop digits of an extended; it serves only the
// failure message.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << static_cast<double>(c.x) << ":" << c.width << ":" << c.decimals;
}

class RealWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(RealWrite, IsFreePascalsText) {
    const WriteCase& c = GetParam();
    // The text starts with a bracket to show that both functions append to the string and keep
    // what it already holds.
    std::string out = "[";
    // Only -1 chooses the exponent format here. The case with -2 decimals goes to AppendFixed on
    // purpose and expects that function itself to change to the exponent format.
    if (c.decimals == -1)
        AppendReal(out, c.x, c.kind, c.width, c.width != kNone);
    else
        AppendFixed(out, c.x, c.kind, c.width, c.decimals);
    EXPECT_EQ(out, std::string("[") + c.text);
}

constexpr auto D = RealKind::Double;
constexpr auto S = RealKind::Single;
constexpr auto E = RealKind::Extended;

// With width 10, 1/3 has one place for the sign, two for the digit and the point and five for
// E-001, which leaves two decimals. In fixed notation 2.675 is stored as slightly less than the
// half, yet 2.68 is expected, so rounding the exact binary value would give the wrong text.
const WriteCase kWrites[] = {
    // Without a width: every digit of the kind, the exponent's width by kind.
    {1.0 / 3, D, kNone, -1, " 3.3333333333333331E-001"},
    {-48.15, D, kNone, -1, "-4.8149999999999999E+001"},
    {0.0, D, kNone, -1, " 0.0000000000000000E+000"},
    {-0.0, D, kNone, -1, "-0.0000000000000000E+000"},
    {5e-324, D, kNone, -1, " 4.9406564584124654E-324"},
    {DBL_MAX, D, kNone, -1, " 1.7976931348623157E+308"},
    {0.5f, S, kNone, -1, " 5.000000000E-01"},
    {1.0f / 3.0f, S, kNone, -1, " 3.333333433E-01"},
    {3.14159265358979323846264338327950288L, E, kNone, -1, " 3.14159265358979323851E+0000"},
    {1e20L, E, kNone, -1, " 1.00000000000000000000E+0020"},
    // x:w: the decimals the width leaves, at least one, at most the kind's.
    {1.0 / 3, D, 10, -1, " 3.33E-001"},
    {1.0 / 3, D, 0, -1, " 3.3E-001"},
    {1.0 / 3, D, -2, -1, " 3.3E-001"},
    {-2.0 / 3, D, 12, -1, "-6.6667E-001"},
    {1.0 / 3, D, 30, -1, "       3.3333333333333331E-001"},
    {0.5f, S, 9, -1, " 5.00E-01"},
    {0.5f, S, 17, -1, "  5.000000000E-01"},
    {1e20L, E, 11, -1, " 1.00E+0020"},
    {1e20L, E, 9, -1, " 1.0E+0020"},
    {9.96, D, 10, -1, " 9.96E+000"},
    {9.999, D, 9, -1, " 1.0E+001"},
    // x:w:d: fixed notation, halves away from zero from the digits fpc starts from.
    {0.145, D, 0, 2, "0.15"},
    {1.005, D, 0, 2, "1.01"},
    {2.675, D, 0, 2, "2.68"},
    {-48.15, D, 0, 1, "-48.2"},
    {48.15, D, 0, 15, "48.149999999999999"},
    {-263583668054.0946, D, 0, 2, "-263583668054.09"},
    {6866008765248.521, D, 0, 3, "6866008765248.522"},
    {2.5, D, 0, 0, "3"},
    {-2.5, D, 0, 0, "-3"},
    {123.456, D, 8, 2, "  123.46"},
    {123.456, D, 1, 1, "123.5"},
    {123.456, D, 12, 5, "   123.45600"},
    {123.456, D, 0, 20, "123.45600000000000000000"},
    {123.456, D, 5, -2, " 1.2E+002"},
    {-0.0, D, 0, 2, "-0.00"},
    {-0.000556616667453929919555, D, 0, 3, "-0.001"},
    {-0.0004, D, 0, 3, "-0.000"},
    {99.96, D, 0, 1, "100.0"},
    {99.96, D, 0, 0, "100"},
    {1e-07, D, 0, 7, "0.0000001"},
    {5e-324, D, 0, 3, "0.000"},
    {1e20L, E, 0, 2, "100000000000000000000.00"},
    {1e300, D, 0, 2, " 1.0E+300"},
    {1.0687678156667062e252, D, 0, 2, " 1.1E+252"}, // 256 characters: too long
};

INSTANTIATE_TEST_SUITE_P(Reals, RealWrite, testing::ValuesIn(kWrites));

TEST(RealWrite, TakesAtMost216Decimals) {
    std::string out;
    AppendFixed(out, 1.5, RealKind::Double, 0, 300);
    // The 300 decimals asked for are cut to 216, and the 1 and the point make 218 characters.
    EXPECT_EQ(out.size(), 218u);
    EXPECT_EQ(out.substr(0, 5), "1.500");
}

TEST(RealRead, TakesWhatFreePascalTakes) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // The digits before an e may be missing, so e5 is 0, but an e needs at least a sign or a digit
    // after it: 3e- is 3 while 3e is refused.
    const Case cases[] = {
        {"3", true, 3},        {"3.5", true, 3.5},
        {"-2e3", true, -2000}, {".5", true, 0.5},
        {"5.", true, 5},       {"+3", true, 3},
        {"-.5", true, -0.5},   {"1E+2", true, 100},
        {"1e-400", true, 0},   {"00012.5000", true, 12.5},
        {"0.1", true, 0.1},    {"e5", true, 0},
        {".", true, 0},        {"3e-", true, 3},
        {"3e+", true, 3},      {"1e", false, 0},
        {"3e", false, 0},      {"2.5E", false, 0},
        {"e", false, 0},       {"-", false, 0},
        {"+", false, 0},       {"$10", false, 0},
        {"0x10", false, 0},    {"%101", false, 0},
        {"1,5", false, 0},     {"1.5x", false, 0},
        {"1.5e3.2", false, 0}, {"1_0", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that returns true without storing a value is noticed.
        double v = -1;
        EXPECT_EQ(ParseReal(c.text, v), c.ok) << c.text;
        // After a refusal the value is not looked at; these cases do not say what v then holds.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    double v = 0;
    EXPECT_TRUE(ParseReal("-e5", v));
    // Minus zero compares equal to 0, so a row of the table could not tell the two apart; the sign
    // bit can.
    EXPECT_TRUE(std::signbit(v)) << "-e5 reads as minus zero";
    // ParseReal accepts a number that is too big and stores infinity, so its caller has to look
    // for that.
    EXPECT_TRUE(ParseReal("2e308", v));
    EXPECT_TRUE(std::isinf(v)) << "too big for a double: the reader fails with 205";
}

TEST(RealToInteger, RoundsHalvesToEvenAndFailsOutsideInt64) {
    struct Case {
        Op op;
        long double x;
        std::int64_t result;
    };
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, while Trunc cuts towards zero.
    // 9.2e18 is just below the int64 limit of about 9.223e18, and the 9.3e18 further down is just
    // above it.
    const Case cases[] = {
        {Op::Round, 2.5, 2},   {Op::Round, 3.5, 4},
        {Op::Round, -2.5, -2}, {Op::Round, -3.5, -4},
        {Op::Round, 2.6, 3},   {Op::Trunc, -2.7, -2},
        {Op::Trunc, 2.7, 2},   {Op::Round, 9.2e18L, 9200000000000000000},
    };
    for (const Case& c : cases) {
        std::int64_t r = 0;
        EXPECT_EQ(RealToInteger(c.op, c.x, r), Fault::None);
        EXPECT_EQ(r, c.result) << static_cast<double>(c.x);
    }
    std::int64_t r = 0;
    EXPECT_EQ(RealToInteger(Op::Trunc, 9.3e18L, r), Fault::InvalidOperation);
    EXPECT_EQ(RealToInteger(Op::Round, -1e19L, r), Fault::InvalidOperation);
    EXPECT_EQ(RealToInteger(Op::Trunc, NAN, r), Fault::InvalidOperation);
}

TEST(RealArithmetic, FaultsAsTheProcessorsExceptions) {
    long double r = 0;
    // Only a nonzero number over zero is a division by zero; zero over zero has no value at all
    // and is an invalid operation.
    EXPECT_EQ(RealArithmetic(Op::Slash, D, 1, 0, r), Fault::RealDivisionByZero);
    EXPECT_EQ(RealArithmetic(Op::Slash, D, 0, 0, r), Fault::InvalidOperation);
    // The product is 1e600, beyond a double's largest value of about 1.8e308 but well inside the
    // range of an extended, so the kind passed in decides whether this is a fault.
    EXPECT_EQ(RealArithmetic(Op::Mul, D, 1e300, 1e300, r), Fault::RealOverflow);
    EXPECT_EQ(RealArithmetic(Op::Mul, E, 1e300, 1e300, r), Fault::None) << "fits an extended";
    EXPECT_EQ(RealArithmetic(Op::Mul, D, 1e-300, 1e-300, r), Fault::None) << "underflow: 0";
    EXPECT_EQ(r, 0);
    EXPECT_EQ(RealArithmetic(Op::Slash, S, 1, 3, r), Fault::None);
    // The comparison is exact, so the quotient must be rounded to a single before it comes back in
    // the long double.
    EXPECT_EQ(r, 1.0f / 3.0f) << "a single's division is a single's";
    EXPECT_EQ(RealFunction(Op::Sqrt, D, -1, r), Fault::InvalidOperation);
    EXPECT_EQ(RealFunction(Op::Ln, E, 0, r), Fault::RealDivisionByZero);
    EXPECT_EQ(RealFunction(Op::Ln, E, -1, r), Fault::InvalidOperation);
    EXPECT_EQ(RealFunction(Op::Sin, E, 1e30L, r), Fault::None);
    EXPECT_EQ(r, 1e30L) << "the x87's fsin leaves an argument past 2^63 as it is";
}

TEST(RealCaption, IsATeachersNotation) {
    // A third is cut to six digits, but a large number keeps its whole part and one decimal, as
    // 1234567.9 does. The exponent appears at 1e15, just after 999999999999999.9, and for small
    // numbers somewhere between 0.0001 and 2.5e-7.
    const std::pair<double, const char*> cases[] = {
        {2.5, "2.5"},
        {1.0 / 3, "0.333333"},
        {2.0 / 3, "0.666667"},
        {3, "3.0"},
        {0, "0.0"},
        {-0.0, "-0.0"},
        {-12.75, "-12.75"},
        {0.00125, "0.00125"},
        {1e-4, "0.0001"},
        {123456.7, "123456.7"},
        {1234567.891, "1234567.9"},
        {999999999999999.9, "999999999999999.9"},
        {1e15, "1.0E+15"},
        {1e20, "1.0E+20"},
        {2.5e-7, "2.5E-07"},
        {-1.5e300, "-1.5E+300"},
        {1.0 / 3 * 1e20, "3.33333E+19"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(Value::Real(x).Caption(), text) << x;
    // An unknown value has no number to format and shows the same mark as the unknown variables in
    // the state tests.
    EXPECT_EQ(Value::Unknown(Type::Real).Caption(), "?!");
}

} // namespace
} // namespace bubble::pascal
