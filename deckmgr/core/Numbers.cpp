/*
 * Parses numbers strictly and formats prices with a limit on both decimals and significant digits.
 * Parsing accepts a text only as a whole and throws otherwise. The formatters share one rounding
 * step that yields an integer and a power of ten, so digits are placed as text or handed to the
 * locale's currency function without a second decimal rounding.
 */
#include "core/Numbers.h"

#include "core/Ansi.h"
#include "core/Textfile.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int Decimals = 2;
constexpr int PricePrecision = 7;
constexpr int CurrencyPrecision = 6;

// Blanks around the number are dropped, but anything left after it fails, as do an empty text and
// a value out of T's range.
template <typename T>
bool Parse(std::string_view text, T& value)
{
    text = Trim(text);
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// A number as Digits x 10^Exponent.
struct TRounded
{
    long long Digits;
    int Exponent;
};

// Rounds once, at whichever limit comes first: the decimals or the significant digits.
TRounded Round(double value, int precision)
{
    double scaled = value * std::pow(10.0, Decimals);
    int dropped = 0;
    // Drops digits until the rest fits the precision. With precision 6, 1234567 scales to
    // 123456700, loses 3 digits and becomes 123457 x 10^1. An infinite value would never leave
    // this loop, so callers sort it out first.
    while (std::abs(scaled) >= std::pow(10.0, precision + dropped))
        ++dropped;
    scaled /= std::pow(10.0, dropped);
    return {std::llround(scaled), dropped - Decimals};
}

std::string CurrencyWith(const std::string& symbol, float price, const TRegional& regional)
{
    if (!std::isfinite(price))
        return FormatPrice(price, regional);
    const TRounded rounded = Round(price, CurrencyPrecision);
    return regional.Currency(static_cast<double>(rounded.Digits) * std::pow(10.0, rounded.Exponent), symbol);
}

} // namespace

int StrToInt(std::string_view text)
{
    int value = 0;
    if (!Parse(text, value))
        throw EConvertError("'" + AnsiToUtf8(text) + "' is not a valid integer value");
    return value;
}

float StrToFloat(std::string_view text)
{
    double value = 0;
    // from_chars also reads "nan" and "inf". The range test catches infinity, but a comparison
    // with NaN is false, so NaN needs its own test.
    if (!Parse(text, value) || std::isnan(value) || std::abs(value) > std::numeric_limits<float>::max())
        throw EConvertError("'" + AnsiToUtf8(text) + "' is not a valid floating point value");
    return static_cast<float>(value);
}

std::string FormatFixed(double value, int precision, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const TRounded rounded = Round(value, precision);
    std::string text = std::to_string(std::abs(rounded.Digits));
    // Restores the dropped places as zeros, so that the last two characters are the decimals:
    // 123457 x 10^1 becomes "123457000", then "1234570.00".
    text.append(rounded.Exponent + Decimals, '0');
    // Keeps a digit before the separator: "5" becomes "005", then "0.05".
    if (text.size() <= Decimals)
        text.insert(0, Decimals + 1 - text.size(), '0');
    text.insert(text.size() - Decimals, decimalSeparator);
    // A small negative value that rounds to zero gets no minus sign.
    return rounded.Digits < 0 ? '-' + text : text;
}

std::string FormatPrice(float price, const TRegional& regional)
{
    return FormatFixed(price, PricePrecision, regional.DecimalSeparator);
}

std::string FormatCurrency(float price, const TRegional& regional)
{
    return CurrencyWith(regional.CurrencySymbol, price, regional);
}

std::string FormatAnsiCurrency(float price, const TRegional& regional)
{
    // Tries the symbol first, then the code, and takes the first whole text that fits
    // Windows-1252.
    for (const std::string* symbol : {&regional.CurrencySymbol, &regional.CurrencyCode})
        if (const std::string text = CurrencyWith(*symbol, price, regional); FitsAnsi(text))
            return Utf8ToAnsi(text);
    // Not even the locale's digits fit.
    return regional.CurrencyCode + ' ' + FormatFixed(price, CurrencyPrecision, ".");
}
