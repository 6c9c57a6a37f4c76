// Text scrambler: the design constants keep every code unambiguous, scrambled texts are exactly
// the codes worked out by hand from those constants, and damaged codes read as "0".
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "records/Scrambler.h"

namespace {

std::string Codes(std::initializer_list<int> codes) {
    std::string out;
    for (int c : codes)
        out.push_back(static_cast<char>(c));
    return out;
}

std::vector<int> AsInts(const std::string& codes) {
    std::vector<int> out;
    for (char c : codes)
        out.push_back(static_cast<unsigned char>(c));
    return out;
}

bool IsMarker(int code) {
    const auto in = [code](const std::array<int, 4>& set) {
        return std::find(set.begin(), set.end(), code) != set.end();
    };
    return in(HighMarks) || in(LengthMarks) || in(EndMarks);
}

} // namespace

TEST(ScramblerConstants, BandsLeaveOneCheckMarkerBetweenNeighbours) {
    for (std::size_t b = 1; b < kBandOffsets.size(); ++b)
        EXPECT_EQ(kBandOffsets[b], kBandOffsets[b - 1] + 1);
    for (std::size_t b = 0; b + 1 < kBandOffsets.size(); ++b) {
        const int topOfBand = 47 + 16 * static_cast<int>(b) + kBandOffsets[b];
        const int bottomOfNext = 48 + 16 * static_cast<int>(b) + kBandOffsets[b + 1];
        EXPECT_EQ(kCheckMarkers[b], topOfBand + 1);
        EXPECT_EQ(bottomOfNext, topOfBand + 2);
    }
    EXPECT_GE(kBandOffsets[0], 1); // shifted band 0 stays clear of the unshifted codes 1..32
    EXPECT_EQ(kHighRangeStart, 127 + kBandOffsets[5] + 2);
}

TEST(ScramblerConstants, MarkerSetsAreDistinctHighCodesClearOfEndValuesAndHighPairs) {
    std::set<int> all;
    for (const auto* set : {&HighMarks, &LengthMarks, &EndMarks}) {
        for (int code : *set) {
            EXPECT_GE(code, kHighRangeStart);
            EXPECT_LE(code, 255);
            all.insert(code);
        }
    }
    EXPECT_EQ(all.size(), 12u);
    // The end value T + k of a readable result is at most 180 + 6.
    for (const auto* set : {&LengthMarks, &EndMarks})
        for (int code : *set)
            EXPECT_GT(code, static_cast<int>(kMaxScrambledCodes) + 6);
    // Every character 128..255 has a high-pair choice whose code is no length or end marker.
    for (int c = 128; c <= 255; ++c) {
        int usable = 0;
        for (int j = 0; j < 4; ++j) {
            const int d = c - kHighStep * (j + 1);
            EXPECT_GT(d, 0);
            const bool marker =
                std::find(LengthMarks.begin(), LengthMarks.end(), d) != LengthMarks.end() ||
                std::find(EndMarks.begin(), EndMarks.end(), d) != EndMarks.end();
            usable += marker ? 0 : 1;
        }
        EXPECT_GE(usable, 3) << c;
    }
}

TEST(ScramblerConstants, TablesLengthOffsetAndKeyCodesFitTheirRoles) {
    for (const auto& table : kCheckTables)
        for (int code : table) {
            EXPECT_GT(code, 0);
            EXPECT_LE(code, 255);
            EXPECT_FALSE(IsMarker(code)) << code;
        }
    EXPECT_LT(30 + kLengthOffset, kHighRangeStart);
    EXPECT_EQ(kMaxScrambledLength + kLengthOffset, static_cast<std::size_t>(kHighRangeStart - 1));
    EXPECT_GT(kHighStep, 0);
    for (int residue = 0; residue < 7; ++residue) {
        bool found = false;
        for (int code = kHighRangeStart; code <= 255 && !found; ++code)
            found = code % 7 == residue && !IsMarker(code);
        EXPECT_TRUE(found) << residue;
    }
}

// Golden 1: "A" as copy 0. Draws in order: r = 0, r' = 0 -> k = ((0 + 1) * 100) mod 7 = 2;
// pass 1: r = 7, key draws 0 (137, remainder 4: refused) and 5 (142, remainder 2);
// pass 2 (N = 1): r = 4, check pair, marker draw 1 -> 68, table 2 entry 68 mod 7 = 5 -> 37;
// pass 3 (N = 3 = h - 1): r = 9, length 1 + 23 = 24, member draw 2 -> 246;
// pass 4: r = 0 band: 'A' 65 + offset 5 + 1 (after the check pair) = 71;
// end: 6 + 2 + 2 = 10, member draw 3 -> 239.
TEST(Scrambler, ScramblesOneCharacterToTheCodesWorkedOutByHand) {
    ScriptedRandom random({0, 0, 7, 0, 5, 4, 1, 9, 2, 0, 3});
    TextScrambler scrambler(random);
    EXPECT_EQ(AsInts(scrambler.ScrambleText("A", 0)),
              (std::vector<int>{142, 68, 37, 24, 246, 71, 10, 239}));
    EXPECT_EQ(random.draws, 11);
    EXPECT_EQ(UnscrambleText(Codes({142, 68, 37, 24, 246, 71, 10, 239})), "A");
}

// Golden 2: copy 1 of "éa" (0xE9 0x61) after golden 1's copy 0 (table 2).
// r = 0, r' = 6 -> ((0 + 2) * 106) mod 7 = 2, the table of copy 0, so copy 1 uses 3;
// pass 1: r = 5, key draw 6 -> 143 (remainder 3);
// pass 2: r = 2, check pair forced at N = 1 although 'é' comes first: marker draw 3 -> 102,
//   table 3 entry 102 mod 7 = 4 -> 115;
// pass 3: r = 1, length 2 + 23 = 25, member draw 0 -> 232;
// pass 4: r = 2, 'é' >= 128: j draw 2 -> 233 - 15 = 218, an end marker: nothing this pass;
// pass 5: r = 1, j draw 0 -> HighMarks[0] 158 and 233 - 5 = 228;
// pass 6: r = 2 decoy: chance draw 13 (mod 10 = 3), code draws 21 (158, a marker: refused) and
//   22 -> 159;
// pass 7: r = 1 check pair, but right after one: nothing;
// pass 8: r = 0 band: 'a' 97 + offset 7 + 1 (still after the check pair) = 105;
// end: 9 + 2 + 3 = 14, member draw 1 -> 253.
TEST(Scrambler, SecondCopyAvoidsTheFirstCopysTableAndSendsHighCharactersAsPairs) {
    ScriptedRandom random({0, 0, 7, 0, 5, 4, 1, 9, 2, 0, 3});
    TextScrambler scrambler(random);
    scrambler.ScrambleText("A", 0);
    for (std::uint32_t v : {0, 6, 5, 6, 2, 3, 1, 0, 2, 2, 1, 0, 2, 13, 21, 22, 1, 0, 1})
        random.Push(v);
    const std::vector<int> expected{143, 102, 115, 25, 232, 158, 228, 159, 105, 14, 253};
    EXPECT_EQ(AsInts(scrambler.ScrambleText("\xE9"
                                            "a",
                                            1)),
              expected);
    EXPECT_EQ(UnscrambleText(Codes({143, 102, 115, 25, 232, 158, 228, 159, 105, 14, 253})), "\xE9"
                                                                                            "a");
}

// The table of copy 1 moves on by one, 6 wrapping to 0, only when it equals copy 0's.
// For "ab": k = ((r mod 9 + 2) * (r' mod 900 + 100)) mod 7.
TEST(Scrambler, CopyOneTableMovesOnlyWhenItMatchesCopyZero) {
    struct Case {
        std::uint32_t r0, r0b; // table draws of copy 0
        std::uint32_t r1, r1b; // table draws of copy 1
        int table0, table1;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 4, 5},    // 200 mod 7 = 4 both times: copy 1 takes 5
        {0, 1, 0, 1, 6, 0},    // 202 mod 7 = 6 both times: 7 wraps to 0
        {0, 0, 1, 0, 4, 6},    // 300 mod 7 = 6 differs from 4: kept
        {9, 900, 16, 0, 4, 5}, // 9 mod 9 = 0, 900 mod 900 = 0; (7 + 2) * 100 = 900 = 4 mod 7
    };
    // Key draw c gives the code 137 + c; the one of each remainder (141 is a marker).
    const std::uint32_t keyDraw[7] = {3, 11, 5, 6, 0, 1, 2};
    for (const Case& c : cases) {
        // After the key every draw is 0: check pair, length pair, two band codes, end pair.
        ScriptedRandom random({c.r0, c.r0b, 0, keyDraw[c.table0], 0});
        TextScrambler scrambler(random);
        const std::string copy0 = scrambler.ScrambleText("ab", 0);
        ASSERT_FALSE(copy0.empty());
        for (std::uint32_t v : {c.r1, c.r1b, 0u, keyDraw[c.table1], 0u})
            random.Push(v);
        const std::string copy1 = scrambler.ScrambleText("ab", 1);
        ASSERT_FALSE(copy1.empty());
        EXPECT_EQ(static_cast<unsigned char>(copy0[0]) % 7, c.table0);
        EXPECT_EQ(static_cast<unsigned char>(copy1[0]) % 7, c.table1);
        EXPECT_EQ(UnscrambleText(copy0), "ab");
        EXPECT_EQ(UnscrambleText(copy1), "ab");
    }
}

// Damaged codes, built by hand from golden 1 (142 68 37 24 246 71 10 239 reads "A").
TEST(Scrambler, DamagedCodesReadAsZero) {
    struct Case {
        const char* what;
        std::string codes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"wrong check entry", Codes({142, 68, 38, 24, 246, 71, 10, 239})},
        {"key of another table", Codes({143, 68, 37, 24, 246, 71, 11, 239})},
        {"wrong end value", Codes({142, 68, 37, 24, 246, 71, 11, 239})},
        {"no end marker", Codes({142, 68, 37, 24, 246, 71, 10, 240})},
        {"no length marker", Codes({142, 68, 37, 24, 247, 71, 10, 239})},
        {"length says two", Codes({142, 68, 37, 25, 246, 71, 10, 239})},
        {"extra character", Codes({142, 68, 37, 24, 246, 71, 66, 11, 239})},
        // Key 24 (table 3) doubling as the length code: the length pair must follow the key,
        // and the key must be a high-range code.
        {"length pair over the key", Codes({24, 246, 68, 38, 71, 10, 239})},
        {"key below the high range", Codes({135, 68, 37, 24, 246, 71, 10, 239})},
        {"key is a marker", Codes({209, 68, 234, 24, 246, 71, 14, 239})}, // LengthMarks[3], table 6
        {"end pair not last", Codes({142, 68, 37, 24, 246, 71, 11, 239, 150})},
        {"high mark without its code", Codes({142, 68, 37, 24, 246, 71, 158, 11, 239})},
        {"high pair above 255", Codes({142, 68, 37, 24, 246, 158, 252, 71, 12, 239})},
        {"NUL character", Codes({142, 68, 37, 24, 246, 1, 10, 239})},
        {"check pair cut by the length pair", Codes({142, 71, 68, 24, 246, 37, 10, 239})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnscrambleText(c.codes), "0") << c.what;
        EXPECT_FALSE(TryUnscrambleText(c.codes).has_value()) << c.what;
    }
}

// Hand-built codes that follow the layout read back, decoys ignored, whatever marker members
// were chosen.
TEST(Scrambler, ReadsHandBuiltCodesWithDecoysAndOtherMarkerMembers) {
    struct Case {
        std::string codes;
        std::string text;
    };
    const Case cases[] = {
        // Key 140 (table 0); "Hi!": check 51 + table 0 entry 2 = 193; length 3 + 23 = 26 with
        // LengthMarks[3]; 'H' 72 + 5 + 1 = 78, decoy 200, 'i' 105 + 7 = 112, '!' 33 + 3 = 36;
        // end 11 + 0 with EndMarks[2].
        {Codes({140, 51, 193, 26, 209, 78, 200, 112, 36, 11, 189}), "Hi!"},
        // Key 148 (table 1); "ž" (0x9E = 158): check 85 + table 1 entry 1 = 225; length 24 with
        // LengthMarks[1]; HighMarks[3] 166 with 158 - 20 = 138; end 9 + 1 with EndMarks[1].
        {Codes({148, 85, 225, 24, 197, 166, 138, 10, 253}), "\x9E"},
        // A control character (31 + 1 after the check pair = 32) and '~' 126 + 8 = 134.
        {Codes({140, 51, 193, 25, 232, 32, 134, 9, 218}), "\x1F~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnscrambleText(c.codes), c.text);
}

TEST(Scrambler, EveryByteRoundTripsInBothCopiesWithDifferentTablesAndNoZeroCode) {
    MtRandom random(7);
    TextScrambler scrambler(random);
    std::string all;
    for (int c = 1; c <= 255; ++c)
        all.push_back(static_cast<char>(c));
    for (std::size_t start = 0; start < all.size(); start += 17) {
        const std::string text = all.substr(start, 30);
        for (int round = 0; round < 20; ++round) {
            const std::string copy0 = scrambler.ScrambleText(text, 0);
            const std::string copy1 = scrambler.ScrambleText(text, 1);
            EXPECT_EQ(TryUnscrambleText(copy0), text);
            EXPECT_EQ(TryUnscrambleText(copy1), text);
            EXPECT_NE(static_cast<unsigned char>(copy0[0]) % 7,
                      static_cast<unsigned char>(copy1[0]) % 7);
            EXPECT_EQ(copy0.find('\0'), std::string::npos);
        }
    }
}

TEST(Scrambler, OneCharacterTextsOfEveryCodeRoundTrip) {
    MtRandom random(11);
    TextScrambler scrambler(random);
    for (int c = 1; c <= 255; ++c) {
        const std::string text(1, static_cast<char>(c));
        for (int round = 0; round < 8; ++round)
            EXPECT_EQ(TryUnscrambleText(scrambler.ScrambleText(text, round % 2)), text) << c;
    }
}

TEST(Scrambler, TheSameTextScramblesDifferentlyEachTime) {
    MtRandom random(3);
    TextScrambler scrambler(random);
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(scrambler.ScrambleText("104", 0));
    EXPECT_GT(seen.size(), 15u);
}

TEST(Scrambler, TextsThatCannotBeScrambledGiveNoCodes) {
    MtRandom random(5);
    TextScrambler scrambler(random);
    EXPECT_EQ(scrambler.ScrambleText("", 0), "");
    EXPECT_EQ(scrambler.ScrambleText(std::string("a\0b", 3), 0), "");
    EXPECT_EQ(scrambler.ScrambleText(std::string(kMaxScrambledLength + 1, 'x'), 0), "");
    // A random source that only ever repeats one value never yields a key of the table.
    ScriptedRandom stuck({0});
    TextScrambler stuckScrambler(stuck);
    EXPECT_EQ(stuckScrambler.ScrambleText("abc", 0), "");
}

TEST(Scrambler, LongResultsAreCutAndCannotBeReadBack) {
    MtRandom random(9);
    TextScrambler scrambler(random);
    const std::string text(kMaxScrambledLength, 'q');
    const std::string codes = scrambler.ScrambleText(text, 0);
    EXPECT_EQ(codes.size(), kMaxScrambledCodes);
    EXPECT_EQ(UnscrambleText(codes), "0");
}
