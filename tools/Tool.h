// The frame of every build tool: a wrong call or a failure is one message and exit code 1.
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <iostream>

// The usage names one argument a word.
inline int RunTool(const QString& usage, const std::function<void(const QStringList&)>& work)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const std::string name = QCoreApplication::applicationName().toStdString();
    try {
        if (arguments.size() != usage.split(' ').size())
            throw std::invalid_argument("usage: " + name + ' ' + usage.toStdString());
        work(arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}
