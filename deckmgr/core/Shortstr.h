// The fixed-capacity text of a record field.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

template <typename T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

// Windows-1252 text of at most Capacity characters. Assignment cuts what does not fit.
template <std::uint8_t Capacity>
class TShortString
{
public:
    TShortString() = default;

    template <TextLike T>
    TShortString(const T& text)
        : Length(static_cast<std::uint8_t>(std::string_view(text).copy(Chars.data(), Capacity)))
    {
    }

    std::string_view View() const { return {Chars.data(), Length}; }
    std::string Str() const { return std::string(View()); }
    operator std::string_view() const { return View(); }

    template <TextLike T>
    bool operator==(const T& other) const
    {
        return View() == std::string_view(other);
    }

private:
    std::array<char, Capacity> Chars{};
    std::uint8_t Length = 0;
};
