#include <signal.h>

#include <iostream>
#include <thread>

#include "standin/Options.h"
#include "standin/Server.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = standin::Options::parse(args, error);
    if (!options) {
        std::cerr << "reelcity-standin: " << error << "\n" << standin::Options::usage();
        return 2;
    }
    if (options->help) {
        std::cout << standin::Options::usage();
        return 0;
    }
    auto server = standin::Server::create(*options, error);
    if (!server) {
        std::cerr << "reelcity-standin: " << error << "\n";
        return 2;
    }

    // SIGINT and SIGTERM are taken by a thread of their own, which stops the server; the
    // server's threads start after the mask is set, so none of them gets the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (server->bind(options->port) < 0) {
        std::cerr << "reelcity-standin: cannot listen on 127.0.0.1:" << options->port << ": "
                  << server->bindError() << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << server->port() << std::endl;

    std::thread waiter([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        server->stop();
    });
    server->run();
    // run() also returns when the server fails; wake the waiter so it can be joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return 0;
}
