#include "history/read_transaction.h"

#include "history/damaged_history.h"
#include "history/schema.h"

#include <system_error>

namespace history {

bool readInOneTransaction(const std::filesystem::path& file, int firstSchemaVersion,
                          const std::function<void(Database&)>& read, std::string* toTell) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return true;
    try {
        Database database(file, readingModeFor(file));
        if (schemaVersion(database) < firstSchemaVersion)
            return true;
        database.execute("BEGIN");
        read(database);
        database.execute("COMMIT");
        return true;
    } catch (const DatabaseError& failure) {
        tellFailure(file, failure, toTell);
        return false;
    }
}

} // namespace history
