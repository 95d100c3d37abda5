// Who we are: the product's name and version, and the credits of an exported page.
#pragma once

struct TAppGlobal
{
    const char* Version;
    const char* Build;
    const char* Name;
};

inline constexpr TAppGlobal AppGlobal{.Version = "2.0", .Build = "2.0", .Name = "Quorvel"};

inline constexpr const char* AuthorName = "the Quorvel project";
inline constexpr const char* AuthorHomePage = "https://www.quorvel.example/";
inline constexpr const char* AuthorMail = "mail@quorvel.example";
