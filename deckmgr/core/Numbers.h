// Numbers to and from text, and the regional settings that shape the text.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The user's regional settings. All texts are UTF-8.
struct TRegional
{
    std::string DecimalSeparator;
    std::string CurrencySymbol;
    std::string CurrencyCode;
    std::string Today;
    std::function<std::string(double amount, const std::string& symbol)> Currency;
};

// Both throw EConvertError. StrToFloat takes the point as the decimal separator in every locale.
int StrToInt(std::string_view text);
float StrToFloat(std::string_view text);

// The nearest number with at most `precision` significant digits, written with exactly two decimals.
std::string FormatFixed(double value, int precision, std::string_view decimalSeparator);

// A price as the overview and the printed listing show it: "1250.50".
std::string FormatPrice(float price, const TRegional& regional);

// A price as deck rows and exports show it: "$1,250.50".
std::string FormatCurrency(float price, const TRegional& regional);

// The same in Windows-1252, with the currency's ISO code in place of a symbol that does not fit.
std::string FormatAnsiCurrency(float price, const TRegional& regional);
