#pragma once
#include <QString>

// The private server that scripts/test started, taken away from under a running
// program and brought back on the same port and data (scripts/lib/private-db, named
// by ZORVE_DB_CTL). Each call waits until the server is down or up and says whether
// it is; `why` gets what went wrong.
namespace PrivateServer {

bool stop(QString *why = nullptr);
bool start(QString *why = nullptr);
// private-db restart: stopped and started in one command.
bool restart(QString *why = nullptr);
// Starts it again unless it answers: a test that stopped it leaves it up, pass or fail.
void ensureUp();

// Brings the server back when the scope ends, however the test left it.
struct UpAgain {
    UpAgain() = default;
    UpAgain(const UpAgain &) = delete;
    UpAgain &operator=(const UpAgain &) = delete;
    ~UpAgain() { ensureUp(); }
};

} // namespace PrivateServer
