/*
 * Plays a CUPS server on a local socket, in a thread of its own, so that printing can be tested
 * without a printer. The thread accepts one connection at a time; Serve reads its request,
 * AnswerTo builds the reply, and the connection is closed. The constructor points CUPS at the
 * socket and the destructor ends the thread.
 */
#include "tests/support/Printsrv.h"

#include <array>
#include <cups/cups.h>
#include <memory>
#include <unistd.h>

namespace {

using TMessage = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

TMessage AnswerTo(ipp_t* request)
{
    TMessage answer(ippNewResponse(request), ippDelete);
    const ipp_op_t operation = ippGetOperation(request);
    // A job may arrive in either way, created first or sent whole, so both are refused. Other
    // requests get the printer's name and address, without which the client would have no printer
    // to send to.
    if (operation == IPP_OP_CREATE_JOB || operation == IPP_OP_PRINT_JOB) {
        ippSetStatusCode(answer.get(), IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
        ippAddString(answer.get(), IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr,
                     TRefusingPrintServer::Reason);
    } else {
        ippAddString(answer.get(), IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "Stubborn");
        ippAddString(answer.get(), IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                     "ipp://localhost/printers/Stubborn");
    }
    return answer;
}

// Answers one request. Anything but IPP, such as the one for a printer's description file, is not found.
void Serve(http_t* client)
{
    std::array<char, 256> resource{};
    const http_state_t method = httpReadRequest(client, resource.data(), resource.size());
    if (method != HTTP_STATE_POST && method != HTTP_STATE_GET)
        return;
    while (httpUpdate(client) == HTTP_STATUS_CONTINUE) {
    }

    const TMessage request(ippNew(), ippDelete);
    // A GET carries no IPP message, so it starts in the error state, skips the reading and ends as
    // not found.
    ipp_state_t state = method == HTTP_STATE_POST ? IPP_STATE_IDLE : IPP_STATE_ERROR;
    while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR)
        state = ippRead(client, request.get());
    const TMessage answer = AnswerTo(request.get());

    httpClearFields(client);
    httpSetField(client, HTTP_FIELD_CONNECTION, "close");
    httpSetField(client, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    // The length goes into the headers, so it must be set before they are written, and must be
    // that of the same answer that follows.
    httpSetLength(client, ippLength(answer.get()));
    httpWriteResponse(client, state == IPP_STATE_DATA ? HTTP_STATUS_OK : HTTP_STATUS_NOT_FOUND);
    ippWrite(client, answer.get());
    httpFlushWrite(client);
}

int Listen(const QString& path)
{
    http_addrlist_t* address = httpAddrGetList(qPrintable(path), AF_LOCAL, nullptr);
    const int listener = httpAddrListen(&address->addr, 0);
    httpAddrFreeList(address);
    return listener;
}

} // namespace

// Listener has to be initialised before Server, as it is by their order in the class, because the
// thread uses it at once.
TRefusingPrintServer::TRefusingPrintServer(const TSandbox& box)
    : Listener(Listen(box.Path("printers"))), Server([this] {
          while (http_t* client = httpAcceptConnection(Listener, 1)) {
              Serve(client);
              httpClose(client);
          }
      })
{
    // Replaces the address that the sandbox set. The reset makes CUPS read the variable again if
    // this thread had already settled on a server.
    qputenv("CUPS_SERVER", box.Path("printers").toUtf8());
    cupsSetServer(nullptr);
}

TRefusingPrintServer::~TRefusingPrintServer()
{
    // These end the server's waits: for a request on an open connection, and for a new connection.
    cupsSetServer(nullptr);
    shutdown(Listener, SHUT_RDWR);
    Server.join();
    // Closed only after the join, so that the thread can't use a descriptor number that has been
    // given to something else.
    close(Listener);
}
