// Windows-1250 conversion: Slovak and Czech letters survive, foreign characters never corrupt.
#include <gtest/gtest.h>

#include "core/Cp1250.h"

// Every character in the text takes one byte, so š, the ninth character, is byte 8. The round trip
// must give back the same text.
TEST(Cp1250, SlovakAndCzechLettersMapToTheirCodePageBytes) {
    const auto bytes = ToCp1250("Ľutujem ščťžýáíéúäôň ĚŘŮ");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0xBC); // Ľ
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[8]), 0x9A); // š
    EXPECT_EQ(FromCp1250(*bytes), "Ľutujem ščťžýáíéúäôň ĚŘŮ");
}

// ToCp1250 refuses the whole text if any character is missing from the code page, or if the UTF-8
// is broken. The lossy form puts '?' in its place, and the filter drops it.
TEST(Cp1250, UnrepresentableCharactersAreRefusedOrReplacedNeverMangled) {
    EXPECT_FALSE(ToCp1250("Gauß ✓").has_value());
    EXPECT_TRUE(ToCp1250("Gauß").has_value());
    EXPECT_FALSE(ToCp1250("✓").has_value());
    EXPECT_FALSE(ToCp1250("\xC3").has_value()); // truncated UTF-8
    EXPECT_EQ(ToCp1250Lossy("a✓b€"), std::string("a?b\x80"));
    EXPECT_EQ(FilterCp1250("Peter ✓ Šťastný 😀"), "Peter  Šťastný ");
}

// Bytes without a character in the code page read as '?', while an embedded zero byte passes
// through.
TEST(Cp1250, UnassignedBytesReadAsQuestionMarks) {
    EXPECT_EQ(FromCp1250(std::string("A\x81"
                                     "B\x98",
                                     4)),
              "A?B?");
    EXPECT_EQ(FromCp1250(std::string("\0x", 2)), std::string("\0x", 2));
}

// Utf8Length counts code points, so "Ľubomír" is 7 even though it has more bytes.
TEST(Cp1250, LengthCountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length("Ľubomír"), 7u);
    EXPECT_EQ(Utf8Length(""), 0u);
}
