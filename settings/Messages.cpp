// The built-in Slovak message texts and the formatting rules of message boxes and questions.
#include "settings/Messages.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace {

// Entries 0..31 as built in; "" where the program has no built-in text.
constexpr std::array<const char*, kRecordHeadlineEntry> kBuiltInTexts = {
    /*  0 */ "Blahoželám!\n\nTúto hru ste zvládli na %i. pokus.",
    /*  1 */ "Ľutujem!\n\nTúto hru ste nezvládli.",
    /*  2 */
    "Upozornenie!\n\nSúbor 'Mervolan.mdt' má atribút 'Len na čítanie'!\nRekord nie je možné "
    "zapísať!",
    /*  3 */
    "Upozornenie!\n\nSúbor 'Mervolan.mar' má atribút 'Len na čítanie'!\nZáznam hry nie je možné "
    "zapísať!",
    /*  4 */ "Upozornenie!\n\nSúbor 'Mervolan.mar' nie je korektný!",
    /*  5 */ "Upozornenie!\n\nSúbor 'Mervolan.mar' sa v aktuálnom adresári nenachádza!",
    /*  6 */
    "Upozornenie!\n\nSúbor '%s' sa nenachádza v koreňovom adresári!\nInformácie nie je možné "
    "zobraziť!",
    /*  7 */
    "Upozornenie!\n\nKonfiguračný súbor 'Mervolan.mcf'\nje narušený!\n\nNastavenie hry bude "
    "štandardné.",
    /*  8 */
    "Upozornenie!\n\nV hre č.192 (GOLD) nie je možné použiť farebné kocky!\nHra bude nastavená so "
    "sivými kockami!",
    /*  9 */
    "Upozornenie!\n\nSúbor 'Mervolan.mdt' má atribút 'Len na čítanie'!\nRekordy nie je možné "
    "mazať!",
    /* 10 */ "Blahoželám!\n\nTúto hru ste zvládli.",
    /* 11 */ "Nastavenie aplikácie Mervolan bolo úspešne uložené.",
    /* 12 */ "Upozornenie!\n\nNastavenie aplikácie Mervolan nie je možné uložiť!",
    /* 13 */ "Upozornenie!\n\nSúbor 'Merv_SK.pdf' sa v aktuálnom adresári nenachádza!",
    /* 14 */ "",
    /* 15 */ "",
    /* 16 */ "Upozornenie!\n\nHru nie je možné uložiť!",
    /* 17 */ "Upozornenie!\n\nHru nie je možné otvoriť!",
    /* 18 */ "Upozornenie!\n\nSúbor 'Quick_SK.txt' sa v aktuálnom adresári nenachádza!",
    /* 19 */ "Heslo je nekorektné!!!",
    /* 20 */ "Tento proces ukončí rozohratú hru! Želáte si rozohratú hru ukončiť?  ",
    /* 21 */ "Rekord tejto hry bol prekonaný! Želáte si nový rekord zapísať?  ",
    /* 22 */
    "Rekord tejto hry bol prekonaný!\n\nAvšak hra nebola zadaná počítačom, ale hráčom.\nZ tohto "
    "dôvodu nie je možné nový rekord hry zapísať!  ",
    /* 23 */ "Tento proces nenávratne vymaže zvolený rekord! Želáte si pokračovať?  ",
    /* 24 */ "Tento proces nenávratne vymaže všetky rekordy! Želáte si pokračovať?  ",
    /* 25 */ "Želáte si Mervolan ukončiť?  ",
    /* 26 */ "  Upozornenie!",
    /* 27 */ "  Nový rekord hry!",
    /* 28 */ "  Nový rekord hry!",
    /* 29 */ "  Upozornenie!",
    /* 30 */ "  Upozornenie!",
    /* 31 */ "  Upozornenie!",
};

// Entry returns a reference, so the empty result for an out-of-range index needs an object that
// lives as long as the program.
const std::string kEmpty;

// Replaces the first occurrence of placeholder (such as "%i") in order by values; "%%" gives "%".
// Any other "%" and any placeholder beyond the values stay as they are.
std::string SubstitutePlaceholders(std::string_view text, std::string_view placeholder,
                                   std::initializer_list<std::string_view> values) {
    // "%%" is tested before the placeholder, so "%%i" yields a literal "%i". For example, text "a
    // %i b %i" with values {"7", "30"} gives "a 7 b 30". With only {"7"}, the second "%i" stays.
    std::string out;
    out.reserve(text.size() + 16);
    auto next = values.begin();
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '%' && text.substr(i, 2) == "%%") {
            out += '%';
            i += 2;
        } else if (next != values.end() && text.substr(i, placeholder.size()) == placeholder) {
            out += *next++;
            i += placeholder.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace

// Indices outside 0..32 return the shared empty string rather than touching entries_.
const std::string& MessageTable::Entry(int i) const {
    if (i < 0 || i >= kMessageCount)
        return kEmpty;
    return entries_[static_cast<std::size_t>(i)];
}

bool MessageTable::SetEntry(int i, std::string text) {
    if (i < 0 || i >= kMessageCount)
        return false;
    entries_[static_cast<std::size_t>(i)] = std::move(text);
    return true;
}

// Entry 32 is left alone here; InitRecordHeadline fills it separately. Entries 14 and 15 are set
// to empty strings.
void InitMessageTable(MessageTable& aMessages) {
    for (int i = 0; i < kRecordHeadlineEntry; ++i)
        aMessages.SetEntry(i, kBuiltInTexts[static_cast<std::size_t>(i)]);
}

void InitRecordHeadline(MessageTable& aMessages) {
    aMessages.SetEntry(kRecordHeadlineEntry, kRecordHeadlineText);
}

// Every byte whose top two bits are not 10 starts a character and is counted. When the (maxChars +
// 1)-th start byte is met, the text is cut just before it. Example with maxChars 2 and "aéb": 'a'
// and the lead byte of 'é' count 2, and at 'b' the cut returns "aé". With maxChars 0 the first
// start byte cuts, giving an empty result.
std::string CutToCharacters(std::string_view utf8, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool lead = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
        if (lead && chars++ == maxChars)
            return std::string(utf8.substr(0, i));
    }
    return std::string(utf8);
}

// Only entries 0 and 6 are substituted. For any other entry, iRow and fileName are ignored and
// even "%%" is left as it stands.
std::string FormatMessageText(const MessageTable& aMessages, int i, int iRow,
                              std::string_view fileName) {
    const std::string& text = aMessages.Entry(i);
    if (i == kMsgSolvedOnRow) {
        const std::string row = std::to_string(iRow);
        // Substitution happens before the cut, so the 255-character limit applies to the final
        // text, including the inserted number.
        return CutToCharacters(SubstitutePlaceholders(text, "%i", {row}), kMaxMessageLength);
    }
    if (i == kMsgInfoFileMissing)
        return CutToCharacters(SubstitutePlaceholders(text, "%s", {fileName}), kMaxMessageLength);
    return CutToCharacters(text, kMaxMessageLength);
}

// The two "%i" are filled in order, game number first, then score. Game 12 with score 340 gives
// "...hre číslo 12 ... rekord 340 bodov!".
std::string FormatRecordHeadline(const MessageTable& aMessages, int iGameNumber, int iScore) {
    const std::string game = std::to_string(iGameNumber);
    const std::string score = std::to_string(iScore);
    return CutToCharacters(
        SubstitutePlaceholders(aMessages.Entry(kRecordHeadlineEntry), "%i", {game, score}),
        kMaxMessageLength);
}

// For an index outside 0..5, q keeps its defaults: empty text and caption, an OK button, the
// exclamation icon and Ok preselected.
QuestionBox QuestionOf(const MessageTable& aMessages, int i) {
    QuestionBox q;
    if (i < 0 || i >= kQuestionCount)
        return q;
    // Question 3, for example, takes its text from entry 23 and its caption from entry 29. Only
    // the text is cut to 255 characters; the caption is not.
    q.sText = CutToCharacters(aMessages.Entry(kQuestionTextBase + i), kMaxMessageLength);
    q.sCaption = aMessages.Entry(kQuestionCaptionBase + i);
    switch (i) {
    case kQuestionAbandon:
        q.buttons = QuestionButtons::YesNo;
        q.icon = QuestionIcon::Question;
        q.preselected = Answer::No;
        break;
    case kQuestionWriteRecord:
        q.buttons = QuestionButtons::YesNoCancel;
        q.icon = QuestionIcon::Question;
        q.preselected = Answer::Yes;
        break;
    case kQuestionRecordNotAllowed:
        q.buttons = QuestionButtons::Ok;
        q.icon = QuestionIcon::Exclamation;
        q.preselected = Answer::Ok;
        break;
    case kQuestionDeleteRecord:
    case kQuestionDeleteAllRecords:
        q.buttons = QuestionButtons::YesNoCancel;
        q.icon = QuestionIcon::Question;
        q.preselected = Answer::No;
        break;
    case kQuestionQuit:
        q.buttons = QuestionButtons::YesNo;
        q.icon = QuestionIcon::Question;
        q.preselected = Answer::Yes;
        break;
    default:
        break;
    }
    return q;
}
