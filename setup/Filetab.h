// What an installation consists of. The build lays out the distribution from this same table.
#pragma once

#include <array>
#include <cstdint>

struct TInstallFile
{
    const char* Src; // in the source directory; compressed if the name ends in "_"
    const char* Dst; // from the install directory on; written and deleted in just this spelling
};

inline constexpr std::array<TInstallFile, 19> FileTable{{
    {"BLACK.BM_", "BIN\\BLACK.BMP"},          {"BLUE.BM_", "BIN\\BLUE.BMP"},
    {"GREEN.BM_", "BIN\\GREEN.BMP"},          {"RED.BM_", "BIN\\RED.BMP"},
    {"WHITE.BM_", "BIN\\WHITE.BMP"},          {"QVX20.EX_", "BIN\\QVX20.EXE"},
    {"QVX20.DA_", "BIN\\QVX20.DAT"},          {"QVX202.DA_", "BIN\\QVX202.DAT"},
    {"QVX20.HL_", "BIN\\QVX20.HLP"},          {"SETUP.EXE", "BIN\\SETUP.EXE"},
    {"QVXSETUP.HLP", "BIN\\QVXSETUP.HLP"},    {"AUTHOR.BM_", "BIN\\AUTHOR.BMP"},
    {"TITLE.BM_", "BIN\\TITLE.BMP"},          {"QVX20.IC_", "BIN\\QVX20.ICO"},
    {"CL020796.TX_", "PRICES\\CL020796.TXT"}, {"CL021496.TX_", "PRICES\\CL021496.TXT"},
    {"CL022196.TX_", "PRICES\\CL022196.TXT"}, {"README.TXT", "README.TXT"},
    {"CHANGES.TXT", "CHANGES.TXT"},
}};

inline constexpr std::array<const char*, 2> InstalledDirectories{"BIN", "PRICES"};

// The free space that an installation asks for, and the bytes that stand for 100 % on the gauge.
inline constexpr std::int64_t InstallSize = 1784119;
