#include "app/card_file.h"

#include "app/tell_user.h"
#include "progress/svg_canvas.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace {

enum class CardFormat { png, svg };

std::optional<CardFormat> formatOf(const std::filesystem::path& file) {
    std::u8string ending = file.extension().u8string();
    for (char8_t& c : ending)
        if (c >= u8'A' && c <= u8'Z')
            c = static_cast<char8_t>(c - u8'A' + u8'a');
    if (ending == u8".png")
        return CardFormat::png;
    if (ending == u8".svg")
        return CardFormat::svg;
    return std::nullopt;
}

std::string nameOf(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

// The reason the last file operation failed.
std::string lastReason(const char* otherwise) {
    return errno != 0 ? std::strerror(errno) : otherwise;
}

// Why the target cannot be written, found before the card is made; nothing when it may be.
std::string reasonBefore(const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::is_directory(target, error))
        return "it is a folder";
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        return "its folder does not exist";
    return {};
}

} // namespace

std::string cardSvg(const progress::Card& card) {
    namespace layout = progress::card;
    progress::SvgCanvas canvas(layout::pageSize, layout::pageWidthMm, layout::pageHeightMm);
    progress::paintCardPage(canvas, card);
    return canvas.document();
}

int writeCardFile(const std::filesystem::path& target, int cangjieVersion, const CardPng& png) {
    const auto fail = [&](const std::string& why) {
        tellUser("cannot write the card to " + nameOf(target) + ": " + why);
        return EXIT_FAILURE;
    };
    const std::optional<CardFormat> format = formatOf(target);
    if (!format)
        return fail("its name ends in neither .png nor .svg");
    if (const std::string why = reasonBefore(target); !why.empty())
        return fail(why);
    // The file beside the target is opened before the card is made, so that a target that
    // cannot be written is told before anything is painted.
    std::filesystem::path partial = target;
    partial += ".partial";
    errno = 0;
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out)
        return fail(lastReason("it cannot be opened"));
    const auto failAndRemove = [&](const std::string& why) {
        out.close();
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return fail(why);
    };

    const progress::Card card{cangjieVersion, {}};
    const std::optional<std::string> bytes =
        *format == CardFormat::svg ? std::optional<std::string>(cardSvg(card)) : png(card);
    if (!bytes)
        return failAndRemove("its image could not be made");
    errno = 0;
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    out.close();
    if (!out)
        return failAndRemove(lastReason("it cannot be written whole"));
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error)
        return failAndRemove(error.message());
    return EXIT_SUCCESS;
}
