// Windows-1250 conversion through glibc's iconv, one character at a time where a text fails.
#include "core/Cp1250.h"

#include <cerrno>
#include <iconv.h>

namespace {

// An iconv descriptor reused by the thread that opened it.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts one piece; false on any failure (invalid or unconvertible input).
    bool Convert(std::string_view in, std::string& out) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string buffer(in.size() * 4 + 8, '\0');
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return false;
        if (iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return false;
        out.append(buffer.data(), buffer.size() - outLeft);
        return true;
    }

private:
    iconv_t cd_;
};

Converter& ToWin() {
    thread_local Converter c("WINDOWS-1250", "UTF-8");
    return c;
}

Converter& FromWin() {
    thread_local Converter c("UTF-8", "WINDOWS-1250");
    return c;
}

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Converts character by character; each one that fails is replaced (or dropped when empty).
std::string ConvertEach(std::string_view utf8, std::string_view replacement) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t len = SequenceLength(static_cast<unsigned char>(utf8[i]));
        if (i + len > utf8.size())
            len = utf8.size() - i;
        if (!ToWin().Convert(utf8.substr(i, len), out))
            out.append(replacement);
        i += len;
    }
    return out;
}

} // namespace

std::optional<std::string> ToCp1250(std::string_view utf8) {
    std::string out;
    if (!ToWin().Convert(utf8, out))
        return std::nullopt;
    return out;
}

std::string ToCp1250Lossy(std::string_view utf8) {
    if (auto whole = ToCp1250(utf8))
        return *whole;
    return ConvertEach(utf8, "?");
}

std::string FromCp1250(std::string_view bytes) {
    std::string out;
    if (FromWin().Convert(bytes, out))
        return out;
    out.clear();
    for (char c : bytes) {
        if (!FromWin().Convert(std::string_view(&c, 1), out))
            out.push_back('?');
    }
    return out;
}

std::string FilterCp1250(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t len = SequenceLength(static_cast<unsigned char>(utf8[i]));
        if (i + len > utf8.size())
            len = utf8.size() - i;
        const std::string_view ch = utf8.substr(i, len);
        std::string probe;
        if (ToWin().Convert(ch, probe))
            out.append(ch);
        i += len;
    }
    return out;
}

std::size_t Utf8Length(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    }
    return n;
}
