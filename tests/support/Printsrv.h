// A print server with one printer, which refuses every job.
#pragma once

#include "tests/support/Sandbox.h"

#include <thread>

// While one of these lives, it is the print server of the thread that made it.
class TRefusingPrintServer
{
public:
    static constexpr const char* Reason = "The tray is on strike.";

    explicit TRefusingPrintServer(const TSandbox& box);
    ~TRefusingPrintServer();
    Q_DISABLE_COPY_MOVE(TRefusingPrintServer)

private:
    int Listener;
    std::thread Server;
};
