#pragma once
// A program run as a child process for a test, with its standard output and error caught.
//
//   ChildProcess standin(REELCITY_STANDIN_EXE, {"--port", "0"});
//   auto first = standin.readLine();            // "listening on 127.0.0.1:PORT"
//   ...
//   standin.signal(SIGTERM);
//   EXPECT_EQ(standin.wait(), 0);
//
// Every wait is bounded by wall time, so a hung child fails the test instead of hanging
// it. The destructor kills a child that is still running.
//
// A program that needs no talking to is simply run to its end:
//
//   ProcessResult r = ChildProcess::run(REELCITY_EXE, {"--help"});
//   EXPECT_EQ(r.exitCode, 0) << r.output;
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct ProcessResult {
    int exitCode = -1;   // -1 when the program could not start, was killed by a signal or did not end in time
    std::string output;  // standard output, then standard error
};

class ChildProcess {
  public:
    // Runs `program` to its end; one still running after `bound` is killed.
    static ProcessResult run(const std::string& program, const std::vector<std::string>& args,
                             std::chrono::milliseconds bound = std::chrono::minutes(2));

    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of standard output, without its newline; nothing when the output ends
    // or `bound` passes first.
    std::optional<std::string> readLine(std::chrono::milliseconds bound = std::chrono::seconds(20));
    void signal(int sig);
    // The exit code once the child has ended (128 + N when killed by signal N); nothing when
    // it is still running after `bound`.
    std::optional<int> wait(std::chrono::milliseconds bound = std::chrono::seconds(30));

    // Everything the child wrote so far; complete once wait() has returned a code.
    std::string output() const;
    std::string errors() const;

  private:
    void pump();

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::optional<int> exitCode_;
    bool signalled_ = false;  // ended by a signal
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string out_, err_;
    size_t consumed_ = 0;  // of out_, by readLine
    bool ended_ = false;   // both pipes closed
};
