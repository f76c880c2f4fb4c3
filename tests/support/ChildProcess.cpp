/*
 * Starts a program with its output and error on two pipes, which a reader thread drains into
 * buffers guarded by mutex_. readLine() sleeps on changed_ until that thread brings a newline,
 * while wait() polls for the exit and then joins the reader, so the buffers are complete when it
 * returns a code. A set exitCode_ means the child has been reaped, and from then on its pid is
 * neither signalled nor waited for.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

ProcessResult ChildProcess::run(const std::string& program, const std::vector<std::string>& args,
                                std::chrono::milliseconds bound) {
    ProcessResult result;
    try {
        ChildProcess child(program, args);
        std::optional<int> code = child.wait(bound);
        // For a child ended by SIGKILL, wait() gives 128 + 9 = 137, but exitCode stays -1 here.
        if (code && !child.signalled_) result.exitCode = *code;
        result.output = child.output() + child.errors();
    } catch (const std::exception& e) {
        result.output = e.what();
    }
    return result;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
    int out[2], err[2];
    // Close-on-exec keeps these descriptors out of the child; the copies made on 1 and 2 by dup2
    // do not inherit the flag.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("ChildProcess: pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> argv0{program};
    argv0.insert(argv0.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of argv0, which must stay unchanged until the spawn
    // call returns.
    for (auto& a : argv0) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write ends are closed next, since the reader sees end of file only when no
    // write end is open.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
    if (rc != 0) {
        ::close(outFd_);
        ::close(errFd_);
        throw std::runtime_error("ChildProcess: cannot start " + program);
    }
    reader_ = std::thread([this] { pump(); });
}

ChildProcess::~ChildProcess() {
    // The kill comes before the join: a running child keeps its pipes open, and the reader would
    // not finish.
    if (!exitCode_) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (reader_.joinable()) reader_.join();
    ::close(outFd_);
    ::close(errFd_);
}

void ChildProcess::pump() {
    bool outOpen = true, errOpen = true;
    char buf[4096];
    while (outOpen || errOpen) {
        // poll() skips a negative descriptor, so a pipe that has ended no longer wakes the loop.
        pollfd fds[2] = {{outOpen ? outFd_ : -1, POLLIN, 0}, {errOpen ? errFd_ : -1, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP also leads to a read, which returns any bytes left and finally 0, marking
            // the pipe as ended.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            std::lock_guard lock(mutex_);
            if (n > 0) {
                (i == 0 ? out_ : err_).append(buf, size_t(n));
            } else {
                (i == 0 ? outOpen : errOpen) = false;
            }
        }
        changed_.notify_all();
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    size_t nl = std::string::npos;
    changed_.wait_for(lock, bound, [&] {
        // The search starts after the last line handed out. A final piece without a newline is not
        // returned as a line but remains in output().
        nl = out_.find('\n', consumed_);
        return nl != std::string::npos || ended_;
    });
    if (nl == std::string::npos) return std::nullopt;
    std::string line = out_.substr(consumed_, nl - consumed_);
    consumed_ = nl + 1;
    return line;
}

void ChildProcess::signal(int sig) {
    if (!exitCode_) ::kill(pid_, sig);
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds bound) {
    if (exitCode_) return exitCode_;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        int status = 0;
        pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            signalled_ = !WIFEXITED(status);
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // polling the exit, not timing logic
    }
    // The pipes close when the child and anything it left behind are gone.
    if (reader_.joinable()) reader_.join();
    return exitCode_;
}

std::string ChildProcess::output() const {
    std::lock_guard lock(mutex_);
    return out_;
}

std::string ChildProcess::errors() const {
    std::lock_guard lock(mutex_);
    return err_;
}
