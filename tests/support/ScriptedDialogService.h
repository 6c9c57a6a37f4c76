// ScriptedDialogService: a dialog service for widget tests. A test queues the prompts it expects
// (kind and text) with their answers; an unexpected prompt, and any answer still queued when
// the service is verified or destroyed, fails the running test.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/DialogService.h"

enum class PromptKind {
    Message,
    Question,
    Modal,
    OpenFile,
    SaveFile,
    SavePicture,
    Print,
    Document
};

// Matches a prompt's text as a whole (the default) or by a substring.
class TextMatch {
public:
    TextMatch(const char* text) : text_(QString::fromUtf8(text)) {}
    TextMatch(const QString& text) : text_(text) {}
    static TextMatch Containing(const QString& part) { return TextMatch(part, false); }
    static TextMatch Any() { return TextMatch(QString(), false); }

    bool Matches(const QString& text) const {
        return whole_ ? text == text_ : text.contains(text_);
    }
    std::string Describe() const;

private:
    TextMatch(const QString& text, bool whole) : text_(text), whole_(whole) {}
    QString text_;
    bool whole_ = true;
};

inline TextMatch Containing(const QString& part) {
    return TextMatch::Containing(part);
}
inline TextMatch Containing(const char* part) {
    return TextMatch::Containing(QString::fromUtf8(part));
}

// One prompt the program showed, with everything it asked for.
struct ShownPrompt {
    PromptKind kind = PromptKind::Message;
    // Message or question text; a modal dialog's object name and title; a file dialog's
    // caption; a document's address; empty for print dialogs.
    QString text;
    Question question; // for questions
    FileRequest file;  // for file dialogs
};

class ScriptedDialogService final : public IDialogService {
public:
    ScriptedDialogService() = default;
    ScriptedDialogService(const ScriptedDialogService&) = delete;
    ScriptedDialogService& operator=(const ScriptedDialogService&) = delete;
    ~ScriptedDialogService() override;

    void ExpectMessage(const TextMatch& text);
    void ExpectQuestion(const TextMatch& text, DialogAnswer answer);
    // A modal dialog matched by its object name or its window title. `act` may fill its
    // fields; then the dialog is closed with `result` (done(result)), so its accepted /
    // rejected / finished signals fire as after a real exec().
    void ExpectModal(const TextMatch& nameOrTitle, int result,
                     std::function<void(QDialog&)> act = {});
    // File dialogs, matched by caption (any caption by default); an empty path cancels.
    void ExpectOpenFile(const QString& path, const TextMatch& caption = TextMatch::Any());
    void ExpectSaveFile(const QString& path, const TextMatch& caption = TextMatch::Any());
    void ExpectSavePicture(const QString& path, const TextMatch& caption = TextMatch::Any());
    // A print dialog confirmed (true) or cancelled; `act` may set up the printer (for
    // example printing to a PDF file).
    void ExpectPrint(bool accept, std::function<void(QPrinter&)> act = {});
    void ExpectDocument(const TextMatch& url, bool opened = true);

    // Fails the running test once for every answer not used, then forgets them.
    void VerifyAllUsed();
    bool AllUsed() const { return script_.empty(); }
    // Every prompt shown so far, in order (expected or not).
    const std::vector<ShownPrompt>& Shown() const { return shown_; }
    void ClearShown() { shown_.clear(); }

    void ShowMessage(const QString& text) override;
    DialogAnswer Ask(const Question& question) override;
    int RunModal(QDialog& dialog) override;
    QString OpenFile(const FileRequest& request) override;
    QString SaveFile(const FileRequest& request) override;
    QString SavePicture(const FileRequest& request) override;
    bool Print(QPrinter& printer) override;
    bool OpenDocument(const QUrl& url) override;

private:
    struct Step {
        Step(PromptKind k, const TextMatch& m) : kind(k), match(m) {}
        PromptKind kind;
        TextMatch match;
        DialogAnswer answer = DialogAnswer::Closed;
        int result = 0;
        QString path;
        bool flag = false;
        std::function<void(QDialog&)> dialogAct;
        std::function<void(QPrinter&)> printerAct;
    };

    // Takes the next step when it expects this kind and text; otherwise fails the test and
    // drops the step and returns false (the caller answers as if the prompt was closed).
    bool Take(PromptKind kind, const QString& text, const QString& alsoText, Step& step);

    std::deque<Step> script_;
    std::vector<ShownPrompt> shown_;
};

// Name of a prompt kind for failure messages.
const char* PromptKindName(PromptKind kind);
