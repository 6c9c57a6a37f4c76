// The message table: the indexed texts of every message box and question, and the rules for
// formatting them. The window layer shows the results through its dialog service.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr int kMessageCount = 33;              // entries 0..32
inline constexpr int kQuestionCount = 6;              // questions 0..5
inline constexpr int kQuestionTextBase = 20;          // text of question i is entry 20 + i
inline constexpr int kQuestionCaptionBase = 26;       // caption of question i is entry 26 + i
inline constexpr int kRecordHeadlineEntry = 32;       // headline of the new-record dialog
inline constexpr std::size_t kMaxMessageLength = 255; // characters (code points)

// Caption of every plain message box: the program's title.
inline constexpr const char* kMessageBoxCaption = "Mervolan";
// Built-in text of entry 32, stored when the board is built.
inline constexpr const char* kRecordHeadlineText =
    "V hre číslo %i bol dosiahnutý nový rekord %i bodov!";

// "No message to show", for operations whose outcome may need none.
inline constexpr int kNoMessage = -1;

// Message indices.
inline constexpr int kMsgSolvedOnRow = 0;
inline constexpr int kMsgGameLost = 1;
inline constexpr int kMsgRecordsReadOnly = 2;
inline constexpr int kMsgArchiveReadOnly = 3;
inline constexpr int kMsgArchiveInvalid = 4;
inline constexpr int kMsgArchiveMissing = 5;
inline constexpr int kMsgInfoFileMissing = 6;
inline constexpr int kMsgConfigDamaged = 7;
inline constexpr int kMsgGoldNoColours = 8;
inline constexpr int kMsgRecordsCannotDelete = 9;
inline constexpr int kMsgTrainingSolved = 10;
inline constexpr int kMsgSettingsSaved = 11;
inline constexpr int kMsgCannotSave = 12;
inline constexpr int kMsgManualMissing = 13;
inline constexpr int kMsgGameCannotSave = 16;
inline constexpr int kMsgGameCannotOpen = 17;
inline constexpr int kMsgQuickRefMissing = 18;
inline constexpr int kMsgWrongPassword = 19;

// Question indices (for QuestionOf).
inline constexpr int kQuestionAbandon = 0;
inline constexpr int kQuestionWriteRecord = 1;
inline constexpr int kQuestionRecordNotAllowed = 2;
inline constexpr int kQuestionDeleteRecord = 3;
inline constexpr int kQuestionDeleteAllRecords = 4;
inline constexpr int kQuestionQuit = 5;

// The texts, indexed 0..32: 0..19 messages, 20..25 question texts, 26..31 question captions,
// 32 the new-record headline. An entry never filled reads as an empty text.
class MessageTable {
public:
    // Entry i; empty when it was never filled or i is outside 0..32.
    const std::string& Entry(int i) const;
    // Replaces entry i (a language file, the built-in texts); false and no change when i is
    // outside 0..32.
    bool SetEntry(int i, std::string text);

private:
    std::array<std::string, kMessageCount> entries_{};
};

// Fills entries 0..31 with the built-in Slovak texts (14 and 15 have none and stay empty).
void InitMessageTable(MessageTable& aMessages);

// Stores the built-in new-record headline in entry 32 (done when the board is built).
void InitRecordHeadline(MessageTable& aMessages);

// The text of message i as the message box shows it: message 0 with its first "%i" replaced by
// iRow (the row the game was solved on), message 6 with its first "%s" replaced by fileName (the
// missing information file) (in these two "%%" gives "%";
// any other "%" stays as it is); every other entry exactly as it stands. At most 255 characters.
std::string FormatMessageText(const MessageTable& aMessages, int i, int iRow = 0,
                              std::string_view fileName = {});

// The new-record headline (entry 32) with its two "%i" replaced by the game number and the
// score; at most 255 characters.
std::string FormatRecordHeadline(const MessageTable& aMessages, int iGameNumber, int iScore);

// The first maxChars characters (code points) of a UTF-8 text. The cut falls before a lead byte,
// so a multi-byte character is never split.
std::string CutToCharacters(std::string_view utf8, std::size_t maxChars);

enum class QuestionButtons { YesNo, YesNoCancel, Ok };
enum class QuestionIcon { Question, Exclamation };
// What the player did with a question box; Closed is the box closed without a button.
enum class Answer { Yes, No, Cancel, Ok, Closed };

// Everything the window needs to ask a question.
struct QuestionBox {
    std::string sText; // at most 255 characters
    std::string sCaption;
    QuestionButtons buttons = QuestionButtons::Ok;
    QuestionIcon icon = QuestionIcon::Exclamation;
    Answer preselected = Answer::Ok;
};

// Question i (0..5): text (entry 20 + i), caption (entry 26 + i), buttons, icon and preselected
// button. An index outside 0..5 gives empty texts with only an OK button, which never answers Yes.
QuestionBox QuestionOf(const MessageTable& aMessages, int i);

// The result of AskQuestion: true only for Yes.
constexpr bool AnsweredYes(Answer answer) {
    return answer == Answer::Yes;
}
