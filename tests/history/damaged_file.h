#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// History files damaged on purpose, page by page, as a failing disk or an interrupted copy
// leaves them.
namespace testing_support {

std::string contentsOf(const std::filesystem::path& file);

// One tree of pages of a history file: a table or an index, or the layout itself
// (sqlite_schema, on the first page).
struct PageTree {
    std::string name;
    std::uint32_t root = 0;
};

// Every table and index of the (undamaged) history, with the layout first.
std::vector<PageTree> pageTreesOf(const std::filesystem::path& file);

// A page holding rows of the tree: from the root down through the middle child of each page
// between, so that rows before and after it lie on other pages; the root when it is the only
// page.
std::uint32_t middleLeafOf(const std::filesystem::path& file, std::uint32_t root);

void zeroPage(const std::filesystem::path& file, std::uint32_t page);
// Flips every bit of the first bytes of the page's header: its kind, its free space and its
// count of rows.
void flipPageHeader(const std::filesystem::path& file, std::uint32_t page);
void cutShort(const std::filesystem::path& file, std::uintmax_t bytes);

// The damaged copies beside a history file (history.sqlite.damaged-...).
std::vector<std::filesystem::path> damagedCopiesBeside(const std::filesystem::path& file);

} // namespace testing_support
