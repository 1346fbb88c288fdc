#include "game/core/disk_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace tycorra {

namespace {

namespace fs = std::filesystem;

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_;
};

std::string MegabytesText(std::size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Waits its turn for the folder: a save is short, so a few seconds is far longer than any rival needs.
bool LockFolder(const Descriptor& folder) {
    using namespace std::chrono;
    const auto giveUp = steady_clock::now() + seconds(5);
    for (;;) {
        if (::flock(folder.get(), LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
}

bool SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.ok() && ::fsync(fd.get()) == 0;
}

// The longest file name the usual file systems take, in bytes.
constexpr std::size_t kLongestFileName = 255;
// What a temporary name adds after its prefix at most: ".<process>.<count>.tmp" with two 32-bit numbers.
constexpr std::size_t kLongestTempSuffix = 1 + 10 + 1 + 10 + 4;

// ".game.sav.<process>.<count>.tmp": hidden, unique between programs and between saves of one program. The
// target's name is cut short where the whole would pass the longest file name, so that every name a player
// may save under has a temporary name too.
std::string TempPrefix(const fs::path& target) {
    const std::string name = target.filename().string();
    return "." + name.substr(0, kLongestFileName - 2 - kLongestTempSuffix) + ".";
}

fs::path TempPath(const fs::path& target) {
    static std::atomic<unsigned> count{0};
    return target.parent_path() /
           (TempPrefix(target) + std::to_string(::getpid()) + "." + std::to_string(++count) + ".tmp");
}

// Temporary files of a save that crashed before its renames; only called while the folder is locked, so
// no running save can own them.
void RemoveStaleTemps(const fs::path& target) {
    const std::string prefix = TempPrefix(target);
    std::error_code ignored;
    for (fs::directory_iterator it(target.parent_path(), ignored), end; !ignored && it != end; it.increment(ignored)) {
        const std::string name = it->path().filename().string();
        if (name.size() > prefix.size() + 4 && name.rfind(prefix, 0) == 0 && name.ends_with(".tmp"))
            fs::remove(it->path(), ignored);
    }
}

// Why the target may not be replaced, if it may not. The owner's write permission is checked from the
// mode bits as well, because the superuser may write any file.
std::optional<std::string> RefusalToReplace(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return std::nullopt;  // a new file
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    if ((st.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0) return "the file is write-protected";
    return std::nullopt;
}

// Writes a temporary file beside the target with the target's permissions, flushed to the disk.
bool WriteTemp(const fs::path& temp, const fs::path& target, const std::string& bytes) {
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!fd.ok()) return false;
    if (exists && ::fchmod(fd.get(), st.st_mode & 07777) != 0) return false;
    return WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
}

}  // namespace

DiskRead ReadRegularFile(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.ok()) {
        const bool missing = errno == ENOENT;
        return {std::nullopt, missing ? "the file does not exist" : "the file cannot be read", missing};
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return {std::nullopt, "the file cannot be read"};
    if (!S_ISREG(st.st_mode)) return {std::nullopt, "it is not a regular file"};
    if (static_cast<unsigned long long>(st.st_size) > limit)
        return {std::nullopt, "the file is larger than " + MegabytesText(limit)};
    // The file may grow while it is read: never more than the limit is taken. The buffer starts at the size
    // the file has now, one byte more to see it grow, and doubles up to the limit only if it does.
    std::string bytes(std::min(static_cast<std::size_t>(st.st_size), limit) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > limit) break;
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {std::nullopt, "the file cannot be read"};
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > limit) return {std::nullopt, "the file is larger than " + MegabytesText(limit)};
    bytes.resize(done);
    return {std::move(bytes), ""};
}

std::string FollowLinks(const std::string& path) {
    fs::path p = path;
    std::error_code error;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, error)); ++hops) {
        fs::path target = fs::read_symlink(p, error);
        if (error) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p.string();
}

std::optional<ReplaceProblem> ReplaceFiles(const std::vector<FileToWrite>& files) {
    if (files.empty()) return std::nullopt;
    std::vector<fs::path> targets;
    for (std::size_t i = 0; i < files.size(); ++i) {
        fs::path target = FollowLinks(files[i].path);
        if (target.parent_path().empty()) target = fs::path(".") / target;
        if (auto refusal = RefusalToReplace(target)) return ReplaceProblem{i, *refusal};
        targets.push_back(std::move(target));
    }
    Descriptor folder(::open(targets.front().parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.ok()) return ReplaceProblem{0, "the folder cannot be opened"};
    if (!LockFolder(folder)) return ReplaceProblem{0, "another program is saving into the same folder"};
    for (const fs::path& target : targets) RemoveStaleTemps(target);

    std::vector<fs::path> temps;
    std::error_code ignored;
    auto abandon = [&](std::size_t file, const std::string& why) -> std::optional<ReplaceProblem> {
        for (const fs::path& temp : temps) fs::remove(temp, ignored);
        return ReplaceProblem{file, why};
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        temps.push_back(TempPath(targets[i]));
        if (!WriteTemp(temps.back(), targets[i], files[i].bytes)) return abandon(i, "the file cannot be written");
    }
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (!SyncFolder(targets[i].parent_path())) return abandon(i, "the folder cannot be written to");
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(temps[i].c_str(), targets[i].c_str()) != 0) return abandon(i, "the file cannot be replaced");
        temps[i].clear();
    }
    for (const fs::path& target : targets) SyncFolder(target.parent_path());
    return std::nullopt;  // the folder's lock ends with its descriptor
}

}  // namespace tycorra
