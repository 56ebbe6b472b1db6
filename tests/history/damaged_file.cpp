#include "tests/history/damaged_file.h"

#include "history/database.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

namespace {

// The database header gives the page size at offset 16, big-endian, 1 standing for 65536; the
// first page's own header follows the database header's 100 bytes.
constexpr std::size_t databaseHeaderBytes = 100;
constexpr std::size_t pageSizeOffset = 16;
// A page's header: its kind first, its count of cells at 3, and on a page between others the
// right-most child at 8; its cell pointers follow at 12 (8 on a page of rows). A cell of a page
// between others starts with its left child.
constexpr unsigned char interiorIndexPage = 0x02;
constexpr unsigned char interiorTablePage = 0x05;
constexpr std::size_t cellCountOffset = 3;
constexpr std::size_t rightChildOffset = 8;
constexpr std::size_t interiorCellPointers = 12;
constexpr std::size_t flippedHeaderBytes = 8;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

std::size_t pageSizeOf(const std::string& bytes) {
    const std::uint32_t size = bigEndian(bytes, pageSizeOffset, 2);
    return size == 1 ? 65536 : size;
}

// Where the page starts in the file, and where its header starts.
std::size_t pageStart(std::size_t pageSize, std::uint32_t page) {
    return (page - 1) * pageSize;
}

std::size_t headerStart(std::size_t pageSize, std::uint32_t page) {
    return pageStart(pageSize, page) + (page == 1 ? databaseHeaderBytes : 0);
}

void overwrite(const std::filesystem::path& file, std::size_t at, const std::string& bytes) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(at));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot damage " + file.string());
}

} // namespace

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<PageTree> pageTreesOf(const std::filesystem::path& file) {
    std::vector<PageTree> trees{{"sqlite_schema", 1}};
    history::Database database(file, history::readingModeFor(file));
    history::Statement rows(database, "SELECT name, rootpage FROM sqlite_schema "
                                      "WHERE rootpage > 0 ORDER BY rootpage");
    while (rows.step())
        trees.push_back({rows.text(0), static_cast<std::uint32_t>(rows.number(1))});
    return trees;
}

std::uint32_t middleLeafOf(const std::filesystem::path& file, std::uint32_t root) {
    const std::string bytes = contentsOf(file);
    const std::size_t pageSize = pageSizeOf(bytes);
    std::uint32_t page = root;
    for (;;) {
        const std::size_t header = headerStart(pageSize, page);
        const auto kind = static_cast<unsigned char>(bytes.at(header));
        if (kind != interiorIndexPage && kind != interiorTablePage)
            return page;
        const std::uint32_t cells = bigEndian(bytes, header + cellCountOffset, 2);
        const std::uint32_t middle = cells / 2;
        if (middle == cells) {
            page = bigEndian(bytes, header + rightChildOffset, 4);
            continue;
        }
        const std::uint32_t cell = bigEndian(bytes, header + interiorCellPointers + 2 * middle, 2);
        page = bigEndian(bytes, pageStart(pageSize, page) + cell, 4);
    }
}

void zeroPage(const std::filesystem::path& file, std::uint32_t page) {
    const std::size_t pageSize = pageSizeOf(contentsOf(file));
    overwrite(file, pageStart(pageSize, page), std::string(pageSize, '\0'));
}

void flipPageHeader(const std::filesystem::path& file, std::uint32_t page) {
    const std::string bytes = contentsOf(file);
    const std::size_t header = headerStart(pageSizeOf(bytes), page);
    std::string flipped = bytes.substr(header, flippedHeaderBytes);
    for (char& byte : flipped)
        byte = static_cast<char>(~static_cast<unsigned char>(byte));
    overwrite(file, header, flipped);
}

void cutShort(const std::filesystem::path& file, std::uintmax_t bytes) {
    std::filesystem::resize_file(file, bytes);
}

std::vector<std::filesystem::path> damagedCopiesBeside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-"))
            copies.push_back(entry.path());
    return copies;
}

} // namespace testing_support
