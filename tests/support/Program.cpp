#include "support/Program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <ctime>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// What a child needs, all made before the fork: in a process of many threads, the child may only make calls
// that are safe in a signal handler until it runs the program.
struct Launch {
    const char* path;
    char* const* argv;
    int output;
    pid_t parent;
};

// `failure` is the end of a pipe that running the program closes: when the program cannot be run, the reason
// goes down it instead.
[[noreturn]] void becomeProgram(const Launch& launch, int failure) {
    // The parent may have ended before the signal was set, and then it would never come.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == launch.parent &&
        dup2(launch.output, STDOUT_FILENO) >= 0 && dup2(launch.output, STDERR_FILENO) >= 0)
        execve(launch.path, launch.argv, environ);
    const int error = errno;
    [[maybe_unused]] const auto written = write(failure, &error, sizeof error);
    _exit(127);
}

pid_t forkProgram(const Launch& launch) {
    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t pid = fork();
    if (pid == 0)
        becomeProgram(launch, failure[1]);
    const int forkError = errno;
    close(failure[1]);
    int error = 0;
    ssize_t got = 0;
    while (pid > 0 && (got = read(failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    const bool failed = got == sizeof error;
    close(failure[0]);
    if (pid < 0)
        throw std::system_error(forkError, std::generic_category(), "fork");
    if (failed) {
        waitpid(pid, nullptr, 0);
        throw std::system_error(error, std::generic_category(), launch.path);
    }
    return pid;
}

// A child gets its parent-death signal when the thread that forked it ends, not only the process. So every
// child is forked on this one thread, which lasts as long as the process does.
class Forker {
public:
    static pid_t run(const Launch& launch) {
        std::packaged_task<pid_t()> task([&] { return forkProgram(launch); });
        auto pid = task.get_future();
        ofThisProcess().add(std::move(task));
        return pid.get();
    }

private:
    Forker() {
        std::thread([this] { work(); }).detach();
    }

    // The child of a fork has none of its parent's threads, and makes a forker of its own.
    static Forker& ofThisProcess() {
        static std::mutex guard;
        static Forker* forker = nullptr;
        static pid_t owner = 0;
        const std::scoped_lock lock(guard);
        if (owner != getpid()) {
            // Never deleted: its thread may still wait on it while the process ends.
            forker = new Forker;
            owner = getpid();
        }
        return *forker;
    }

    void add(std::packaged_task<pid_t()> task) {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
        _added.notify_one();
    }

    [[noreturn]] void work() {
        for (;;) {
            std::unique_lock lock(_mutex);
            _added.wait(lock, [this] { return !_tasks.empty(); });
            auto task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            task();
        }
    }

    std::mutex _mutex;
    std::condition_variable _added;
    std::deque<std::packaged_task<pid_t()>> _tasks;
};

} // namespace

Program::Program(const std::string& path, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), path);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    try {
        _pid = Forker::run({.path = argv[0], .argv = argv.data(), .output = ends[1], .parent = getpid()});
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    close(ends[1]);
    _output = fdopen(ends[0], "r");
}

Program::~Program() {
    if (_pid != 0)
        finish(SIGKILL);
    std::fclose(_output);
}

std::string Program::readLine() {
    char line[1024];
    return std::fgets(line, sizeof line, _output) ? line : "";
}

std::string Program::readAll() {
    std::string output;
    for (std::string line; !(line = readLine()).empty();)
        output += line;
    return output;
}

double Program::cpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(_pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("cannot read the program's processor time");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double Program::memoryMiB(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

double Program::peakMemoryMiB() const {
    return memoryMiB("VmHWM:");
}

double Program::residentMemoryMiB() const {
    return memoryMiB("VmRSS:");
}

double Program::residentMemoryMiBWithoutSharedImages() const {
    return static_cast<double>(readMappings().ownKibibytes) / 1024;
}

int Program::sharedImages() const {
    return readMappings().sharedImages;
}

// /proc/PID/smaps: a line for each mapping, ending in the mapped file's name if any, then lines of its sizes.
Program::Mappings Program::readMappings() const {
    std::ifstream maps("/proc/" + std::to_string(_pid) + "/smaps");
    Mappings mappings;
    bool isImage = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.starts_with("Rss:")) {
            if (!isImage)
                mappings.ownKibibytes += std::stol(line.substr(line.find_first_not_of(' ', 4)));
        } else if (const auto space = line.find(' '); space != std::string::npos && line.find('-') < space) {
            // The name is what follows the first five fields.
            std::istringstream fields(line);
            std::string field;
            for (int count = 0; count < 5; ++count)
                fields >> field;
            std::string name;
            std::getline(fields >> std::ws, name);
            isImage = name.starts_with("/SYSV");
            mappings.sharedImages += isImage;
        }
    }
    return mappings;
}

int Program::finish(int signal) {
    kill(_pid, signal);
    int status = 0;
    waitpid(std::exchange(_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
