// Stands in for a build of the main program: appends one line with its
// argument count and arguments to "<own path>.log", so a test sees which
// build was started, how often, and with what arguments.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

int main(int argc, char* argv[]) {
    std::string line = "argc=" + std::to_string(argc);
    for (int i = 1; i < argc; ++i) {
        line += ' ';
        line += argv[i];
    }
    line += '\n';
    std::error_code error;
    const std::string log = std::filesystem::read_symlink("/proc/self/exe", error).string() + ".log";
    if (error) return 1;
    // One write on an appending file: lines of concurrent instances do not mix.
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return 1;
    const bool written = ::write(fd, line.data(), line.size()) == ssize_t(line.size());
    ::close(fd);
    return written ? 0 : 1;
}
