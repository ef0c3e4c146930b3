#include "savedgames/textfile.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

constexpr char Quote = '"';
constexpr char Cr = '\r';
constexpr char Lf = '\n';
constexpr std::string_view Separators = ",\r\n";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// A failed call that left no error number behind still failed.
FileFailure failure(int error)
{
    return std::generic_category().message(error != 0 ? error : EIO);
}

// Where the field that starts at `from` ends: at its separator, or at the end of the bytes.
std::size_t fieldEnd(std::string_view bytes, std::size_t from)
{
    const std::size_t end = bytes.find_first_of(Separators, from);
    return end == std::string_view::npos ? bytes.size() : end;
}

// Past the separator at `at`, if there is one: a comma, CR LF, a lone CR or a lone LF.
std::size_t pastSeparator(std::string_view bytes, std::size_t at)
{
    if (at >= bytes.size())
        return at;
    if (bytes[at] == Cr && at + 1 < bytes.size() && bytes[at + 1] == Lf)
        return at + 2;
    return at + 1;
}

} // namespace

FileFailure appendQuotedLine(const std::filesystem::path& path, std::string_view text)
{
    std::string line;
    line.reserve(text.size() + 4);
    line += Quote;
    line += text;
    line += Quote;
    line += Cr;
    line += Lf;

    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return failure(errno);
    int error = 0;
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size())
        error = errno != 0 ? errno : EIO;
    // A full disk often shows only when the buffer goes out, at the flush or the close.
    if (std::fflush(file) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    if (std::fclose(file) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    if (error != 0)
        return failure(error);
    return std::nullopt;
}

FileFailure readWholeFile(const std::filesystem::path& path, std::size_t limit, std::string& bytes)
{
    bytes.clear();
    errno = 0;
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return failure(errno);
    std::string content;
    constexpr std::size_t ChunkSize = std::size_t{64} * 1024;
    auto chunk = std::make_unique<char[]>(ChunkSize);
    for (;;) {
        errno = 0;
        const std::size_t got = std::fread(chunk.get(), 1, ChunkSize, file.get());
        if (got > limit - content.size())
            return failure(EFBIG);
        content.append(chunk.get(), got);
        if (got < ChunkSize) {
            // A folder opens, but fails at the first read.
            if (std::ferror(file.get()))
                return failure(errno);
            break;
        }
    }
    bytes = std::move(content);
    return std::nullopt;
}

std::string joinFields(std::string_view bytes)
{
    std::string joined;
    joined.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes[at] == Quote) {
            const std::size_t close = bytes.find(Quote, at + 1);
            if (close == std::string_view::npos) {
                joined.append(bytes.substr(at + 1));
                break;
            }
            joined.append(bytes.substr(at + 1, close - at - 1));
            at = fieldEnd(bytes, close + 1);
        } else {
            const std::size_t end = fieldEnd(bytes, at);
            joined.append(bytes.substr(at, end - at));
            at = end;
        }
        at = pastSeparator(bytes, at);
    }
    return joined;
}
