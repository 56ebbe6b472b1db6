#include "tools/temporary_folder/temporary_folder.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace scratch {

namespace {

constexpr int namesToTry = 100;

// kestrova-test- and six random letters and digits.
std::string randomName(std::mt19937_64& random) {
    static constexpr char characters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof characters - 2);
    std::string name = "kestrova-test-";
    for (int i = 0; i < 6; ++i)
        name.push_back(characters[pick(random)]);
    return name;
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::mt19937_64 random{std::random_device{}()};
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    // Making the folder fails when the name is taken, so no two folders are ever shared.
    for (int attempt = 0; attempt < namesToTry; ++attempt) {
        const std::filesystem::path candidate = parent / randomName(random);
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all, error);
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder in " + parent.string());
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A test may have made parts of the folder read-only; Windows removes no read-only file.
    const auto writable = [&](const std::filesystem::path& path) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    };
    writable(path_);
    for (auto entry = std::filesystem::recursive_directory_iterator(path_, ignored);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored))
        writable(entry->path());
    std::filesystem::remove_all(path_, ignored);
}

} // namespace scratch
