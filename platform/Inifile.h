// Settings files: "[section]" lines, each followed by "key=value" lines, in UTF-8. Names match without regard
// to case, but a section that is named by a path is changed only under its exact name: "a.qvx" and "A.qvx"
// are two files. Comments, order and unknown keys survive every change.
#pragma once

#include <QByteArrayList>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>

// The settings file that both programs share, and its product section.
inline constexpr const char* SettingsFileName = "quorvex.ini";
inline constexpr const char* ProductSection = "Quorvel";

class TIniFile
{
public:
    // The file of that name in the Windows directory. One that is missing or unreadable gives the defaults.
    static TIniFile Open(const QString& name);

    // Reads the file, applies all the changes and replaces it in one step. Throws EInOutError.
    static void Update(const QString& name, const std::function<void(TIniFile&)>& change);

    static QString PathOf(const QString& name);

    explicit TIniFile(std::string_view contents);
    std::string Contents() const;

    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    // Decimal, or hexadecimal after "0x" or "$".
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    // Positions, sizes and counts are taken by their low 16 bits.
    int ReadShort(const QString& section, const QString& key, int fallback) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, qint64 value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);

private:
    // The lines from a section's header up to its last key.
    struct TSection
    {
        qsizetype Header;
        qsizetype LastKey;
    };

    std::optional<TSection> FindSection(const QString& section, Qt::CaseSensitivity matching) const;
    std::optional<qsizetype> FindKey(const TSection& section, const QString& key) const;

    // Kept as bytes, so that a line in another encoding is written back as it was.
    QByteArrayList Lines;
    QByteArray ByteOrderMark;
    QByteArray LineEnd = "\n";
};
