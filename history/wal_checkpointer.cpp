#include "history/wal_checkpointer.h"

#include "history/database.h"

#include <sqlite3.h>

#include <system_error>

namespace history {

WalCheckpointer::~WalCheckpointer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void WalCheckpointer::request() {
    {
        const std::lock_guard lock(mutex_);
        requested_ = true;
    }
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            return;
        }
    }
    wake_.notify_one();
}

void WalCheckpointer::run() {
    try {
        Database database(file_, OpenMode::readWriteCreate);
        // A connection copies the log back only once it has read the file and seen the log.
        database.execute("PRAGMA journal_mode = WAL");
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return requested_ || stopping_; });
                if (stopping_)
                    return;
                requested_ = false;
            }
            // A failure (the disk full, the file locked) leaves the log as it is; the writer
            // meets and reports any lasting one itself.
            sqlite3_wal_checkpoint_v2(database.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                      nullptr, nullptr);
        }
    } catch (const DatabaseError&) {
        // Without its own connection the log is copied back when the writer closes.
    }
}

} // namespace history
