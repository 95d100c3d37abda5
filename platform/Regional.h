// The user's regional settings. The C locale counts as that of the United States.
#pragma once

#include <QLocale>

QLocale NumberLocale();
QLocale CurrencyLocale();
QLocale DateLocale();
QLocale PaperLocale();
