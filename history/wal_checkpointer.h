#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace history {

// Copies the write-ahead log back into the history file on a thread of its own, with a
// connection of its own, whenever asked. A commit only appends to the log; the copy is what
// waits for the disk (it flushes the log and the file), so it is kept off the drill's thread.
// The copy is passive: it never blocks a writer, and a copy that cannot finish is done at the
// next request. The thread starts with the first request, so a history written little (a drill
// closed early) costs no thread; where none can be started, the log is copied back when the
// writer closes.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {}
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Returns at once; the copy follows on the thread.
    void request();

private:
    void run();

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace history
