// Any codes given to the unscrambler give a text or "0"; a text read back scrambles again and
// reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/Scrambler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view codes(reinterpret_cast<const char*>(data), size);
    const auto text = TryUnscrambleText(codes);
    const std::string shown = UnscrambleText(codes);
    if (!text) {
        if (shown != "0")
            std::abort();
        return 0;
    }
    if (shown != *text || text->find('\0') != std::string::npos)
        std::abort();
    if (text->empty() || text->size() > 60)
        return 0;
    MtRandom random(static_cast<std::uint32_t>(size));
    TextScrambler scrambler(random);
    for (int copy = 0; copy < 2; ++copy) {
        // A result cut at 180 codes cannot be read back; anything else must be.
        const std::string again = scrambler.ScrambleText(*text, copy);
        if (again.size() < kMaxScrambledCodes && TryUnscrambleText(again) != *text)
            std::abort();
    }
    return 0;
}
