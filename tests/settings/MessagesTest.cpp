// The message table: built-in texts, placeholder rules, the 255-character limit, the questions.
#include <gtest/gtest.h>

#include <string>

#include "core/Cp1250.h"
#include "settings/Messages.h"

namespace {

// Fixture that fills a fresh table with the built-in texts before each TEST_F body. Each test may
// overwrite entries with SetEntry without affecting the next test.
class MessagesTest : public ::testing::Test {
protected:
    // Tests declared with plain TEST get no fill, so they work on an unfilled MessageTable
    // instead.
    void SetUp() override { InitMessageTable(aMessages); }
    MessageTable aMessages;
};

// Builds texts of a known character count. Repeat("č", 3) gives "ččč": three characters but six
// UTF-8 bytes, which the cut tests depend on. For n <= 0 the loop never runs and the result is
// empty.
std::string Repeat(std::string_view piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

} // namespace

TEST_F(MessagesTest, BuiltInTextsFillEntriesUpTo31Only) {
    EXPECT_EQ(aMessages.Entry(1), "Ľutujem!\n\nTúto hru ste nezvládli.");
    EXPECT_EQ(aMessages.Entry(7), "Upozornenie!\n\nKonfiguračný súbor 'Mervolan.mcf'\nje narušený!"
                                  "\n\nNastavenie hry bude štandardné.");
    EXPECT_EQ(aMessages.Entry(12),
              "Upozornenie!\n\nNastavenie aplikácie Mervolan nie je možné uložiť!");
    EXPECT_EQ(aMessages.Entry(19), "Heslo je nekorektné!!!");
    EXPECT_EQ(aMessages.Entry(25), "Želáte si Mervolan ukončiť?  ");
    // Messages 14 and 15 have no built-in text; 32 is filled only when the board is built.
    EXPECT_EQ(aMessages.Entry(14), "");
    EXPECT_EQ(aMessages.Entry(15), "");
    EXPECT_EQ(aMessages.Entry(32), "");
    // Sweeps every index below kMessageCount and requires a built-in text everywhere except the
    // three indices checked just above, so a gap anywhere in the table fails, not only at the
    // sampled entries.
    for (int i = 0; i < kMessageCount; ++i) {
        if (i != 14 && i != 15 && i != 32) {
            EXPECT_FALSE(aMessages.Entry(i).empty()) << "entry " << i;
        }
    }
    // Entry 32 is filled by a separate call. It is empty before this point, which shows that
    // InitMessageTable leaves it alone.
    InitRecordHeadline(aMessages);
    EXPECT_EQ(aMessages.Entry(32), "V hre číslo %i bol dosiahnutý nový rekord %i bodov!");
}

// A default-constructed table holds no texts, so formatting, questions and reads outside the table
// all give empty strings. SetEntry reports through its result whether the index lay inside the
// table: 32 is accepted, while 33 and -1 are refused.
TEST(MessageTable, NeverFilledAndOutOfRangeEntriesAreEmpty) {
    MessageTable empty;
    EXPECT_EQ(FormatMessageText(empty, 7), "");
    EXPECT_EQ(FormatMessageText(empty, 0, 3), "");
    EXPECT_EQ(QuestionOf(empty, 0).sText, "");
    EXPECT_EQ(QuestionOf(empty, 0).sCaption, "");
    EXPECT_EQ(empty.Entry(-1), "");
    EXPECT_EQ(empty.Entry(33), "");
    EXPECT_FALSE(empty.SetEntry(33, "x"));
    EXPECT_FALSE(empty.SetEntry(-1, "x"));
    EXPECT_TRUE(empty.SetEntry(32, "x"));
    EXPECT_EQ(empty.Entry(32), "x");
}

// The row number fills message 0's number placeholder (7 gives "7. pokus"), and the file name
// fills message 6's text placeholder. The argument a message does not use is ignored, hence the 0
// passed for message 6.
TEST_F(MessagesTest, PlaceholdersOfMessagesZeroAndSix) {
    EXPECT_EQ(FormatMessageText(aMessages, kMsgSolvedOnRow, 7),
              "Blahoželám!\n\nTúto hru ste zvládli na 7. pokus.");
    EXPECT_EQ(FormatMessageText(aMessages, kMsgSolvedOnRow, 15),
              "Blahoželám!\n\nTúto hru ste zvládli na 15. pokus.");
    EXPECT_EQ(FormatMessageText(aMessages, kMsgInfoFileMissing, 0, "Merv_SK.rtf"),
              "Upozornenie!\n\nSúbor 'Merv_SK.rtf' sa nenachádza v koreňovom adresári!\n"
              "Informácie nie je možné zobraziť!");
}

// Each case overwrites an entry and formats it with row 4 and file "X.rtf". The expected string
// therefore shows exactly which placeholder was substituted and which stayed literal.
TEST_F(MessagesTest, PercentSignsInTranslatedTextsAreSafe) {
    struct Case {
        int index;
        const char* entry;
        const char* expected;
    };
    const Case cases[] = {
        // Texts without a placeholder are shown exactly as they stand.
        {11, "Nastavenia uložené na 100 %.", "Nastavenia uložené na 100 %."},
        {11, "100%% %i %s %n", "100%% %i %s %n"},
        {1, "%i", "%i"},
        // Message 0 fills its first "%i" only; the rest is literal, "%%" gives "%".
        {0, "Row %i of %i, %s %n 50%%", "Row 4 of %i, %s %n 50%"},
        {0, "no placeholder %", "no placeholder %"},
        {0, "%d%", "%d%"},
        // Message 6 fills its first "%s" only.
        {6, "%i '%s' '%s'", "%i 'X.rtf' '%s'"},
    };
    for (const Case& c : cases) {
        aMessages.SetEntry(c.index, c.entry);
        // The same two arguments go to every index. Messages other than 0 and 6 are not formatted
        // at all, which is why entry 11 keeps "%%" as two characters while entry 0 turns it into
        // one.
        EXPECT_EQ(FormatMessageText(aMessages, c.index, 4, "X.rtf"), c.expected) << c.entry;
    }
}

TEST_F(MessagesTest, LongTextsAreCutAt255CharactersOnCharacterBoundaries) {
    // 300 two-byte characters: 255 characters (510 bytes) remain, still valid UTF-8.
    aMessages.SetEntry(11, Repeat("č", 300));
    const std::string cut = FormatMessageText(aMessages, 11);
    EXPECT_EQ(cut, Repeat("č", 255));
    // Utf8Length counts characters, so the 510 bytes of two-byte "č" count as 255.
    EXPECT_EQ(Utf8Length(cut), 255u);
    // The conversion to CP1250 succeeds only if no UTF-8 sequence was cut in half, so this also
    // checks that the last "č" is whole.
    EXPECT_TRUE(ToCp1250(cut).has_value());

    // Exactly 255 characters stay whole; one more is cut.
    aMessages.SetEntry(11, Repeat("a", 254) + "č");
    // 254 single-byte "a" plus one "č" is exactly 255 characters (256 bytes) and stays whole.
    // Adding "ž" makes 256 characters, and only the "ž" is dropped.
    EXPECT_EQ(FormatMessageText(aMessages, 11), Repeat("a", 254) + "č");
    aMessages.SetEntry(11, Repeat("a", 254) + "čž");
    EXPECT_EQ(FormatMessageText(aMessages, 11), Repeat("a", 254) + "č");

    // The limit applies to the formatted text.
    aMessages.SetEntry(0, Repeat("a", 250) + "%i");
    // Worked example: 250 "a" plus the seven digits of 1234567 make 257 characters. The cut to 255
    // leaves only "12345" of the number, showing the limit is applied after substitution.
    EXPECT_EQ(FormatMessageText(aMessages, 0, 1234567), Repeat("a", 250) + "12345");

    // Question texts obey the same limit.
    aMessages.SetEntry(20, Repeat("ľ", 256));
    // Question 0's text lives in entry 20, so this entry's 256 "ľ" come back cut to 255.
    EXPECT_EQ(QuestionOf(aMessages, 0).sText, Repeat("ľ", 255));
}

// The limit is a character count, not a byte count: "ab€d" with limit 3 keeps the three-byte "€",
// five bytes in all. A character that would pass the limit is dropped whole, and a limit of 0
// yields an empty string.
TEST(CutToCharacters, NeverSplitsACharacter) {
    EXPECT_EQ(CutToCharacters("", 3), "");
    EXPECT_EQ(CutToCharacters("abc", 3), "abc");
    EXPECT_EQ(CutToCharacters("ab€d", 3), "ab€"); // three-byte character kept whole
    EXPECT_EQ(CutToCharacters("ab😀d", 2), "ab");  // four-byte character dropped whole
    EXPECT_EQ(CutToCharacters("ab😀d", 3), "ab😀");
    EXPECT_EQ(CutToCharacters("abc", 0), "");
}

TEST_F(MessagesTest, RecordHeadlineTakesGameAndScore) {
    // Before InitRecordHeadline, entry 32 is empty, so the headline formats to an empty string.
    EXPECT_EQ(FormatRecordHeadline(aMessages, 104, 9876), "");
    InitRecordHeadline(aMessages);
    EXPECT_EQ(FormatRecordHeadline(aMessages, 104, 9876),
              "V hre číslo 104 bol dosiahnutý nový rekord 9876 bodov!");
    // Entry 32 takes two "%i": the game number first, then the score. As with message 0, further
    // placeholders stay literal and "%%" becomes "%".
    aMessages.SetEntry(kRecordHeadlineEntry, "Game %i: %i points, %s 100%%, %i");
    EXPECT_EQ(FormatRecordHeadline(aMessages, 1, 2), "Game 1: 2 points, %s 100%, %i");
}

// Buttons, icon and preselected answer are fixed per question; only text and caption come from the
// table. Question 0's text is entry 20 and question 5's matches entry 25, while captions start at
// entry 26.
TEST_F(MessagesTest, QuestionTable) {
    struct Case {
        int i;
        QuestionButtons buttons;
        QuestionIcon icon;
        Answer preselected;
        const char* text;
        const char* caption;
    };
    using B = QuestionButtons;
    using I = QuestionIcon;
    const Case cases[] = {
        {0, B::YesNo, I::Question, Answer::No,
         "Tento proces ukončí rozohratú hru! Želáte si rozohratú hru ukončiť?  ", "  Upozornenie!"},
        {1, B::YesNoCancel, I::Question, Answer::Yes,
         "Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  ", "  Nový rekord hry!"},
        {2, B::Ok, I::Exclamation, Answer::Ok,
         "Rekord tejto hry bol prekonaný!\n\nAvšak hra nebola zadaná počítačom, ale hráčom.\n"
         "Z tohto dôvodu nie je možné nový rekord hry zapísať!  ",
         "  Nový rekord hry!"},
        {3, B::YesNoCancel, I::Question, Answer::No,
         "Tento proces nenávratne vymaže zvolený rekord! Želáte si pokračovať?  ",
         "  Upozornenie!"},
        {4, B::YesNoCancel, I::Question, Answer::No,
         "Tento proces nenávratne vymaže všetky rekordy! Želáte si pokračovať?  ",
         "  Upozornenie!"},
        {5, B::YesNo, I::Question, Answer::Yes, "Želáte si Mervolan ukončiť?  ", "  Upozornenie!"},
    };
    for (const Case& c : cases) {
        const QuestionBox q = QuestionOf(aMessages, c.i);
        EXPECT_EQ(q.buttons, c.buttons) << c.i;
        EXPECT_EQ(q.icon, c.icon) << c.i;
        EXPECT_EQ(q.preselected, c.preselected) << c.i;
        EXPECT_EQ(q.sText, c.text) << c.i;
        EXPECT_EQ(q.sCaption, c.caption) << c.i;
    }
    // A replaced entry is what the question shows.
    aMessages.SetEntry(26 + 3, "  Varování!");
    EXPECT_EQ(QuestionOf(aMessages, 3).sCaption, "  Varování!");
    // An index outside the table never yields a question that can answer Yes.
    EXPECT_EQ(QuestionOf(aMessages, 6).buttons, QuestionButtons::Ok);
    EXPECT_EQ(QuestionOf(aMessages, 6).sText, "");
    EXPECT_EQ(QuestionOf(aMessages, -1).buttons, QuestionButtons::Ok);
}

// Only Answer::Yes counts as consent; Cancel, Ok and Closed are treated like No.
TEST(AskQuestionResult, TrueOnlyForYes) {
    EXPECT_TRUE(AnsweredYes(Answer::Yes));
    for (Answer a : {Answer::No, Answer::Cancel, Answer::Ok, Answer::Closed})
        EXPECT_FALSE(AnsweredYes(a));
}
