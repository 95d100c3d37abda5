/*
 * Converts text between the core's Windows-1252 and Qt's strings, collects the regional formats
 * that the core needs, and builds the paths of installed files from HomePath.
 */
#include "forms/Formutil.h"

#include "core/Ansi.h"
#include "core/Cardutil.h"
#include "platform/Files.h"
#include "platform/Regional.h"

#include <QDate>
#include <QPlainTextEdit>

QString FromAnsi(std::string_view text)
{
    return QString::fromStdString(AnsiToUtf8(text));
}

std::string ToAnsi(const QString& text)
{
    return Utf8ToAnsi(text.toStdString());
}

TRegional RegionalSettings()
{
    const QLocale money = CurrencyLocale();
    // The Currency function holds its own copy of the locale, because it is called after this
    // function has returned. It gives amounts two decimals.
    return {.DecimalSeparator = NumberLocale().decimalPoint().toStdString(),
            .CurrencySymbol = money.currencySymbol().toStdString(),
            .CurrencyCode = money.currencySymbol(QLocale::CurrencyIsoCode).toStdString(),
            .Today = DateLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(),
            .Currency = [money](double amount, const std::string& symbol) {
                return money.toCurrencyString(amount, QString::fromStdString(symbol), 2).toStdString();
            }};
}

QString HomeDirectory()
{
    return DirectoryOfStored(QString::fromStdString(HomePath));
}

QString HomeFile(const QString& name)
{
    // Nothing is put between the two: what follows the last separator of HomePath runs on into the name.
    const QString home = QString::fromStdString(HomePath);
    // With C:\Decks\my as HomePath, bin\TITLE.BMP becomes mybin\TITLE.BMP, looked for in
    // C:\Decks\. Without a separator both searches give -1, end is 0, and all of HomePath goes
    // into the name.
    const qsizetype end = std::max(home.lastIndexOf('\\'), home.lastIndexOf('/')) + 1;
    return TOwnName(home.sliced(end) + name).FoundIn(DirectoryOfStored(home.first(end)));
}

QString DatabaseFile()
{
    return HomeFile("bin\\qvx20.dat");
}

void ShowLines(QPlainTextEdit* memo, const std::vector<std::string>& lines)
{
    QStringList shown;
    // Empty lines are dropped here, so line numbers in the memo can differ from positions in the
    // vector.
    for (const std::string& line : lines)
        if (!line.empty())
            shown << FromAnsi(line);
    memo->setPlainText(shown.join('\n'));
}
