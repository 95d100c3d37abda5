/*
 * Takes each locale from the environment in the POSIX order, LC_ALL before the category's own
 * variable before LANG, where an unset or empty variable passes the choice on to the next.
 */
#include "platform/Regional.h"

namespace {

QLocale LocaleFor(const char* category)
{
    QString name;
    for (const char* variable : {"LC_ALL", category, "LANG"})
        if (name.isEmpty())
            name = qEnvironmentVariable(variable);
    const QLocale locale(name);
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

} // namespace

QLocale NumberLocale()
{
    return LocaleFor("LC_NUMERIC");
}

QLocale CurrencyLocale()
{
    return LocaleFor("LC_MONETARY");
}

QLocale DateLocale()
{
    return LocaleFor("LC_TIME");
}

QLocale PaperLocale()
{
    return LocaleFor("LC_PAPER");
}
