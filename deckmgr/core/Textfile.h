// Reading the lines and fields of a text file that is held in memory.
#pragma once

#include <functional>
#include <string_view>

// Long work calls one of these between its steps, so that the windows stay alive.
using TMessagePass = std::function<void()>;

// Lines end at CR LF or at LF alone; a Ctrl-Z ends the text.
class TTextFile
{
public:
    explicit TTextFile(std::string_view bytes);

    bool Eof() const { return Rest.empty(); }

    // The next line without its line end; at the end of the text, an empty one.
    std::string_view ReadLine();

private:
    std::string_view Rest;
};

// Takes what stands before the first separator, or everything, off the text. The separator is dropped.
std::string_view TakeUpTo(std::string_view& text, std::string_view separator);

// The text without the blanks and tabs around it.
std::string_view Trim(std::string_view text);
