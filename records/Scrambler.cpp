// Text scrambler: ScrambleText draws its choices from the random source in a fixed order, and
// UnscrambleText reverses and checks the layout described in Scrambler.h.
//
// Order of the draws of one ScrambleText call (each draw is one IRandom::Next()):
//   two draws r, r' for the table k = ((r mod 9 + L) * (r' mod 900 + 100)) mod 7;
//   then per pass one draw r for the element (r mod 3: band, check pair, decoy), followed by
//     the key code:      draws c until 137 + c mod 119 fits (first pass only),
//     the length pair:   one draw for the member of LengthMarks,
//     a high pair:       one draw for j,
//     a check pair:      one draw for the marker (mod 5),
//     a decoy:           one draw for the chance (mod 10 = 3), then draws as for the key code;
//   finally one draw for the member of EndMarks.
#include "records/Scrambler.h"

#include <algorithm>

namespace {

constexpr int kHighRangeSize = 256 - kHighRangeStart;
// Bounds that keep a degenerate random source from looping for ever.
constexpr int kMaxCodeDraws = 1000;
constexpr int kMaxPasses = 4000;

enum class Element { Band = 0, CheckPair = 1, Decoy = 2 };

template <std::size_t N> int IndexIn(const std::array<int, N>& set, int code) {
    const auto it = std::find(set.begin(), set.end(), code);
    return it == set.end() ? -1 : static_cast<int>(it - set.begin());
}

bool IsMarker(int code) {
    return IndexIn(HighMarks, code) >= 0 || IndexIn(LengthMarks, code) >= 0 ||
           IndexIn(EndMarks, code) >= 0;
}

// Offset of the band of a plain character 0..127 (0 below 32).
int BandOffsetOfChar(int c) {
    return c < 32 ? 0 : kBandOffsets[static_cast<std::size_t>((c - 32) / 16)];
}

// Offset of the band whose shifted range holds the code; 0 when none does.
int BandOffsetOfCode(int g) {
    for (std::size_t b = 0; b < kBandOffsets.size(); ++b) {
        const int low = 32 + 16 * static_cast<int>(b) + kBandOffsets[b];
        if (g >= low && g <= low + 15)
            return kBandOffsets[b];
    }
    return 0;
}

// 1-based position of the first occurrence of the first member of `set` found in the codes,
// trying the members in order; 0 when none occurs.
int FindMarker(std::string_view codes, const std::array<int, 4>& set) {
    for (int member : set) {
        const auto at = codes.find(static_cast<char>(member));
        if (at != std::string_view::npos)
            return static_cast<int>(at) + 1;
    }
    return 0;
}

} // namespace

int TextScrambler::DrawHighCode(int residue) {
    for (int attempt = 0; attempt < kMaxCodeDraws; ++attempt) {
        const int code = kHighRangeStart + static_cast<int>(random_.Next() % kHighRangeSize);
        if ((residue < 0 || code % 7 == residue) && !IsMarker(code))
            return code;
    }
    return -1;
}

std::string TextScrambler::ScrambleText(std::string_view text, int copy) {
    const int length = static_cast<int>(text.size());
    if (text.empty() || text.size() > kMaxScrambledLength ||
        text.find('\0') != std::string_view::npos)
        return {};

    // 1. The check table; copy 1 never uses the table of copy 0.
    const std::uint32_t r1 = random_.Next();
    const std::uint32_t r2 = random_.Next();
    int table =
        static_cast<int>(((r1 % 9 + static_cast<std::uint32_t>(length)) * (r2 % 900 + 100)) % 7);
    if (copy == 0)
        iCopy0Table_ = table;
    else if (table == iCopy0Table_)
        table = (table + 1) % 7;

    // 2. The length pair is due once the output reaches h - 1 codes.
    const int h = length / 2 == 0 ? 4 : length / 2 + 3;
    std::string out;
    const auto emit = [&out](int code) { out.push_back(static_cast<char>(code)); };
    std::size_t taken = 0;
    bool afterCheck = false;
    bool lengthDone = false;

    // 3. One element per pass while plain characters remain.
    for (int pass = 0; taken < text.size(); ++pass) {
        if (pass == kMaxPasses)
            return {};
        const std::uint32_t r = random_.Next();
        const int n = static_cast<int>(out.size());
        if (n == 0) {
            const int key = DrawHighCode(table);
            if (key < 0)
                return {};
            emit(key);
            continue;
        }
        const Element element = n == 1 ? Element::CheckPair : static_cast<Element>(r % 3);
        if (n >= h - 1 && !lengthDone) {
            emit(length + kLengthOffset);
            emit(LengthMarks[random_.Next() % 4]);
            lengthDone = true;
            continue;
        }
        const int c = static_cast<unsigned char>(text[taken]);
        // The check pair of the second code comes first even before a character of 128 or more:
        // a one-character text would otherwise end before its length pair.
        if (c >= 128 && n != 1) {
            const int j = static_cast<int>(random_.Next() % 4);
            const int d = c - kHighStep * (j + 1);
            if (IndexIn(LengthMarks, d) >= 0 || IndexIn(EndMarks, d) >= 0)
                continue;
            emit(HighMarks[static_cast<std::size_t>(j)]);
            emit(d);
            ++taken;
            continue;
        }
        switch (element) {
        case Element::Band:
            emit(c + BandOffsetOfChar(c) + (afterCheck ? 1 : 0));
            afterCheck = false;
            ++taken;
            break;
        case Element::CheckPair:
            if (!afterCheck) {
                const int marker = kCheckMarkers[random_.Next() % kCheckMarkers.size()];
                emit(marker);
                emit(kCheckTables[static_cast<std::size_t>(table)]
                                 [static_cast<std::size_t>(marker % 7)]);
                afterCheck = true;
            }
            break;
        case Element::Decoy:
            if (random_.Next() % 10 == 3) {
                const int decoy = DrawHighCode(-1);
                if (decoy < 0)
                    return {};
                emit(decoy);
            }
            break;
        }
    }

    // 4. The end pair: total length plus the table, then an end marker.
    emit(static_cast<int>(out.size() + 2 + static_cast<std::size_t>(table)) & 0xFF);
    emit(EndMarks[random_.Next() % 4]);
    // 5. Only the first codes are kept.
    if (out.size() > kMaxScrambledCodes)
        out.resize(kMaxScrambledCodes);
    return out;
}

std::optional<std::string> TryUnscrambleText(std::string_view codes) {
    const int total = static_cast<int>(codes.size());
    if (total == 0)
        return std::nullopt;
    const auto code = [codes](int position) { // 1-based
        return static_cast<int>(
            static_cast<unsigned char>(codes[static_cast<std::size_t>(position - 1)]));
    };
    // The key is a high-range code outside the marker sets, as the scrambler draws it.
    if (code(1) < kHighRangeStart || IsMarker(code(1)))
        return std::nullopt;
    const int table = code(1) % 7;

    // The length pair and the end pair. Besides the stated checks, the end pair must close the
    // codes and the length pair must lie between the key and the end pair, as every scrambled
    // text has them.
    const int lengthAt = FindMarker(codes, LengthMarks);
    const int endAt = FindMarker(codes, EndMarks);
    if (lengthAt < 2 || endAt < 2)
        return std::nullopt;
    if (code(endAt - 1) - table != total || endAt != total)
        return std::nullopt;
    if (lengthAt - 1 < 2 || lengthAt > total - 2)
        return std::nullopt;
    const int length = code(lengthAt - 1) - kLengthOffset;

    // The walk over positions 2 .. T-2 without the length pair. The second code of a pair must
    // follow inside the walked range.
    const auto walked = [&](int position) {
        return position >= 2 && position <= total - 2 && position != lengthAt - 1 &&
               position != lengthAt;
    };
    std::string text;
    bool afterCheck = false;
    for (int p = 2; p <= total - 2; ++p) {
        if (!walked(p))
            continue;
        int g = code(p);
        if (g < kHighRangeStart) {
            if (afterCheck) {
                g -= 1;
            } else if (IndexIn(kCheckMarkers, g) >= 0) {
                if (!walked(p + 1) || code(p + 1) != kCheckTables[static_cast<std::size_t>(table)]
                                                                 [static_cast<std::size_t>(g % 7)])
                    return std::nullopt;
                ++p;
                afterCheck = true;
                continue;
            }
            const int c = g - BandOffsetOfCode(g);
            if (c <= 0) // no text holds NUL
                return std::nullopt;
            text.push_back(static_cast<char>(c));
            afterCheck = false;
        } else if (const int j = IndexIn(HighMarks, g); j >= 0) {
            if (!walked(p + 1))
                return std::nullopt;
            const int c = code(p + 1) + kHighStep * (j + 1);
            if (c < 128 || c > 255)
                return std::nullopt;
            text.push_back(static_cast<char>(c));
            ++p;
        }
        // Any other high-range code is a decoy.
    }
    if (static_cast<int>(text.size()) != length)
        return std::nullopt;
    return text;
}

std::string UnscrambleText(std::string_view codes) {
    if (auto text = TryUnscrambleText(codes))
        return *std::move(text);
    return "0";
}
