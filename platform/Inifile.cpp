/*
 * Keeps a settings file as a list of raw lines and changes only those it has to. Reading and
 * writing go through FindSection, which gives a range of lines, and FindKey, which searches that
 * range; their indexes hold only until lines are inserted or removed. Update is the path to the
 * disk: it parses the current file, lets the caller change it and replaces it whole. The typed
 * readers and writers rest on ReadString and WriteString.
 */
#include "platform/Inifile.h"

#include "platform/Files.h"

#include <cstdint>

namespace {

// A line break inside a name or value is stored as its visible symbol.
constexpr QChar CarriageReturnSymbol{0x240D};
constexpr QChar LineFeedSymbol{0x240A};

QByteArray Encode(QString text)
{
    return text.replace('\r', CarriageReturnSymbol).replace('\n', LineFeedSymbol).toUtf8();
}

QString Decode(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).replace(CarriageReturnSymbol, '\r').replace(LineFeedSymbol, '\n');
}

bool IsQuoted(const QByteArray& value)
{
    return value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
}

// The name runs to the last bracket, since a section may be named by any path.
std::optional<QString> SectionNameOf(const QByteArray& line)
{
    const QByteArray text = line.trimmed();
    const qsizetype close = text.lastIndexOf(']');
    if (!text.startsWith('[') || close < 0)
        return std::nullopt;
    // "[a[1].qvx]" gives "a[1].qvx". The text starts with the other bracket, so close is at least
    // 1, and "[]" gives an empty name.
    return Decode(text.sliced(1, close - 1));
}

std::optional<QString> KeyOf(const QByteArray& line)
{
    // The first equals sign ends the key, so "a=b=c" sets a to "b=c". A comment is no key even if
    // it holds one.
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || line.trimmed().startsWith(';'))
        return std::nullopt;
    return Decode(line.first(equals).trimmed());
}

bool SameName(const std::optional<QString>& found, const QString& wanted, Qt::CaseSensitivity matching)
{
    return found && found->compare(wanted, matching) == 0;
}

Qt::CaseSensitivity MatchingOf(const QString& section)
{
    return section.startsWith('/') ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

TIniFile TIniFile::Open(const QString& name)
{
    return TIniFile(ReadWhatIsReadable(PathOf(name)).Bytes);
}

void TIniFile::Update(const QString& name, const std::function<void(TIniFile&)>& change)
{
    const QString path = PathOf(name);
    TIniFile ini(PathExists(path) ? ReadFile(path) : std::string());
    // If the change throws, nothing has been written yet.
    change(ini);
    ForceDirectories(WindowsDirectory());
    ReplaceFile(path, ini.Contents());
}

QString TIniFile::PathOf(const QString& name)
{
    return JoinPath(WindowsDirectory(), name);
}

TIniFile::TIniFile(std::string_view contents)
{
    QByteArray text(contents.data(), std::ssize(contents));
    if (text.startsWith("\xEF\xBB\xBF"))
        ByteOrderMark = text.first(3);
    // A single "\r\n" is enough to give every line that end when the file is written.
    if (text.contains("\r\n"))
        LineEnd = "\r\n";
    Lines = text.sliced(ByteOrderMark.size()).replace("\r\n", "\n").split('\n');
    // A final line break leaves an empty last piece. Contents ends each line anew, so keeping the
    // piece would add a blank line at every update.
    if (Lines.last().isEmpty())
        Lines.removeLast();
}

std::string TIniFile::Contents() const
{
    QByteArray text = ByteOrderMark;
    for (const QByteArray& line : Lines)
        text += line + LineEnd;
    return text.toStdString();
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    // The exact name of a path comes first. Failing that, "/a.qvx" is read from "[/A.qvx]", though
    // WriteString would start a section of its own for it.
    auto found = FindSection(section, MatchingOf(section));
    if (!found)
        found = FindSection(section, Qt::CaseInsensitive);
    const auto index = found ? FindKey(*found, key) : std::nullopt;
    if (!index)
        return fallback;
    const QByteArray& line = Lines[*index];
    const QByteArray value = line.sliced(line.indexOf('=') + 1).trimmed();
    return Decode(IsQuoted(value) ? value.sliced(1, value.size() - 2) : value);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    QString text = ReadString(section, key, {});
    if (text.startsWith('$'))
        text.replace(0, 1, "0x");
    bool converted = false;
    // Hexadecimal goes through unsigned, so that all 32 bits fit: "$FFFFFFFF" gives -1, where
    // toInt would fail. An absent key leaves the text empty, which does not convert and so gives
    // the fallback.
    const int value = text.startsWith("0x", Qt::CaseInsensitive)
                          ? static_cast<int>(text.toUInt(&converted, 16))
                          : text.toInt(&converted);
    return converted ? value : fallback;
}

int TIniFile::ReadShort(const QString& section, const QString& key, int fallback) const
{
    // 65535 comes out as -1, and the fallback is cut in the same way.
    return static_cast<std::int16_t>(ReadInteger(section, key, fallback));
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    // Any number but 0 is true; text that is no number, such as "yes", gives the fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // Reading drops the blanks and one pair of quotes around a value.
    QByteArray stored = Encode(value);
    if (stored != stored.trimmed() || IsQuoted(stored))
        stored = '"' + stored + '"';
    const QByteArray line = Encode(key) + '=' + stored;

    // A new key goes right after the section's last one, ahead of the blank lines or comments that
    // trail it.
    if (const auto found = FindSection(section, MatchingOf(section))) {
        if (const auto index = FindKey(*found, key))
            Lines[*index] = line;
        else
            Lines.insert(found->LastKey + 1, line);
        return;
    }
    // Sets the new section off from the one before by a blank line.
    if (!Lines.isEmpty() && !Lines.last().isEmpty())
        Lines.append(QByteArray());
    Lines << '[' + Encode(section) + ']' << line;
}

void TIniFile::WriteInteger(const QString& section, const QString& key, qint64 value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteInteger(section, key, value ? 1 : 0);
}

void TIniFile::EraseSection(const QString& section)
{
    // Repeats because several sections may bear the name. Each goes from its header through its
    // last key, with one blank line after that; comments below the last key stay.
    while (const auto found = FindSection(section, MatchingOf(section))) {
        qsizetype end = found->LastKey + 1;
        if (end < Lines.size() && Lines[end].isEmpty())
            ++end;
        Lines.remove(found->Header, end - found->Header);
    }
}

std::optional<TIniFile::TSection> TIniFile::FindSection(const QString& section,
                                                        Qt::CaseSensitivity matching) const
{
    qsizetype header = 0;
    while (header < Lines.size() && !SameName(SectionNameOf(Lines[header]), section, matching))
        ++header;
    if (header == Lines.size())
        return std::nullopt;

    // Without keys LastKey stays at the header, so FindKey has nothing to search and WriteString
    // inserts right below the header.
    TSection found{header, header};
    for (qsizetype i = header + 1; i < Lines.size() && !SectionNameOf(Lines[i]); ++i)
        if (KeyOf(Lines[i]))
            found.LastKey = i;
    return found;
}

std::optional<qsizetype> TIniFile::FindKey(const TSection& section, const QString& key) const
{
    for (qsizetype i = section.Header + 1; i <= section.LastKey; ++i)
        if (SameName(KeyOf(Lines[i]), key, Qt::CaseInsensitive))
            return i;
    return std::nullopt;
}
