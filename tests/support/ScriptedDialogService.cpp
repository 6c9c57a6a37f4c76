// ScriptedDialogService: the queue of expected prompts and their answers.
#include "ScriptedDialogService.h"

#include <QDialog>
#include <QPrinter>
#include <gtest/gtest.h>

// A whole match is quoted as is. An empty partial match is shown as any text. Any other text is
// shown as a substring that must appear.
std::string TextMatch::Describe() const {
    if (whole_)
        return "\"" + text_.toStdString() + "\"";
    if (text_.isEmpty())
        return "any text";
    return "text containing \"" + text_.toStdString() + "\"";
}

// The switch has no default, so a value outside the enumerators falls through to the generic name.
const char* PromptKindName(PromptKind kind) {
    switch (kind) {
    case PromptKind::Message:
        return "message box";
    case PromptKind::Question:
        return "question";
    case PromptKind::Modal:
        return "modal dialog";
    case PromptKind::OpenFile:
        return "open dialog";
    case PromptKind::SaveFile:
        return "save dialog";
    case PromptKind::SavePicture:
        return "save-picture dialog";
    case PromptKind::Print:
        return "print dialog";
    case PromptKind::Document:
        return "document opened";
    }
    return "prompt";
}

ScriptedDialogService::~ScriptedDialogService() {
    VerifyAllUsed();
}

// The steps go to the back of the queue, so prompts must be shown in the same order as the Expect
// calls.
void ScriptedDialogService::ExpectMessage(const TextMatch& text) {
    script_.push_back({PromptKind::Message, text});
}

void ScriptedDialogService::ExpectQuestion(const TextMatch& text, DialogAnswer answer) {
    Step step{PromptKind::Question, text};
    step.answer = answer;
    script_.push_back(std::move(step));
}

// The step matches the dialog's object name or its window title, since RunModal offers both. The
// given act runs on the dialog before it is closed with result.
void ScriptedDialogService::ExpectModal(const TextMatch& nameOrTitle, int result,
                                        std::function<void(QDialog&)> act) {
    Step step{PromptKind::Modal, nameOrTitle};
    step.result = result;
    step.dialogAct = std::move(act);
    script_.push_back(std::move(step));
}

void ScriptedDialogService::ExpectOpenFile(const QString& path, const TextMatch& caption) {
    Step step{PromptKind::OpenFile, caption};
    step.path = path;
    script_.push_back(std::move(step));
}

void ScriptedDialogService::ExpectSaveFile(const QString& path, const TextMatch& caption) {
    Step step{PromptKind::SaveFile, caption};
    step.path = path;
    script_.push_back(std::move(step));
}

void ScriptedDialogService::ExpectSavePicture(const QString& path, const TextMatch& caption) {
    Step step{PromptKind::SavePicture, caption};
    step.path = path;
    script_.push_back(std::move(step));
}

// Print is always called with a null text, so the step matches any text. The flag is the value
// Print returns.
void ScriptedDialogService::ExpectPrint(bool accept, std::function<void(QPrinter&)> act) {
    Step step{PromptKind::Print, TextMatch::Any()};
    step.flag = accept;
    step.printerAct = std::move(act);
    script_.push_back(std::move(step));
}

// The flag is the result OpenDocument reports, and a step matches only when the URL string does.
void ScriptedDialogService::ExpectDocument(const TextMatch& url, bool opened) {
    Step step{PromptKind::Document, url};
    step.flag = opened;
    script_.push_back(std::move(step));
}

// There is one failure per leftover step. Clearing the queue afterwards means the destructor's
// call does not report the same steps again after an explicit call.
void ScriptedDialogService::VerifyAllUsed() {
    for (const Step& step : script_)
        ADD_FAILURE() << "Scripted " << PromptKindName(step.kind) << " with "
                      << step.match.Describe() << " was never shown";
    script_.clear();
}

// The step is an out parameter and is filled only when this returns true. Callers pre-build it
// with Any, so it stays unchanged on failure.
bool ScriptedDialogService::Take(PromptKind kind, const QString& text, const QString& alsoText,
                                 Step& step) {
    if (script_.empty()) {
        ADD_FAILURE() << "Unexpected " << PromptKindName(kind) << ": \"" << text.toStdString()
                      << "\" (nothing more was scripted)";
        return false;
    }
    const Step& next = script_.front();
    // The null alsoText means no second candidate. For example, RunModal passes the name and the
    // title, so a step naming either one matches.
    const bool matches =
        next.kind == kind &&
        (next.match.Matches(text) || (!alsoText.isNull() && next.match.Matches(alsoText)));
    if (!matches) {
        ADD_FAILURE() << "Unexpected " << PromptKindName(kind) << ": \"" << text.toStdString()
                      << "\"; the script expected a " << PromptKindName(next.kind) << " with "
                      << next.match.Describe();
        // The step is spent: the test has failed once for it already.
        script_.pop_front();
        return false;
    }
    // The step is moved out first, because the front is destroyed by the pop that follows.
    step = std::move(script_.front());
    script_.pop_front();
    return true;
}

void ScriptedDialogService::ShowMessage(const QString& text) {
    // Every prompt is logged in shown_ before matching, including unexpected ones, so a test can
    // inspect exactly what appeared.
    shown_.push_back({PromptKind::Message, text, {}, {}});
    Step step{PromptKind::Message, TextMatch::Any()};
    // The result is ignored because a message box carries no answer back.
    Take(PromptKind::Message, text, QString(), step);
}

DialogAnswer ScriptedDialogService::Ask(const Question& question) {
    shown_.push_back({PromptKind::Question, question.text, question, {}});
    Step step{PromptKind::Question, TextMatch::Any()};
    // A missing or wrong step is treated as the question being closed.
    if (!Take(PromptKind::Question, question.text, QString(), step))
        return DialogAnswer::Closed;
    return step.answer;
}

int ScriptedDialogService::RunModal(QDialog& dialog) {
    const QString name = dialog.objectName();
    const QString title = dialog.windowTitle();
    // The logged text is the bare title when there is no object name. Otherwise it is name and
    // title joined, for example "settings / Settings".
    shown_.push_back(
        {PromptKind::Modal, name.isEmpty() ? title : name + QStringLiteral(" / ") + title, {}, {}});
    Step step{PromptKind::Modal, TextMatch::Any()};
    if (!Take(PromptKind::Modal, name, title, step)) {
        // The dialog is closed as rejected even on failure, so the code under test sees it as
        // cancelled.
        dialog.done(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // The act runs before done, so the values it sets on the dialog are in place when the caller
    // reads the dialog back.
    if (step.dialogAct)
        step.dialogAct(dialog);
    dialog.done(step.result);
    return step.result;
}

QString ScriptedDialogService::OpenFile(const FileRequest& request) {
    shown_.push_back({PromptKind::OpenFile, request.caption, {}, request});
    Step step{PromptKind::OpenFile, TextMatch::Any()};
    // On failure a null QString is returned in place of a chosen path.
    return Take(PromptKind::OpenFile, request.caption, QString(), step) ? step.path : QString();
}

QString ScriptedDialogService::SaveFile(const FileRequest& request) {
    shown_.push_back({PromptKind::SaveFile, request.caption, {}, request});
    Step step{PromptKind::SaveFile, TextMatch::Any()};
    return Take(PromptKind::SaveFile, request.caption, QString(), step) ? step.path : QString();
}

QString ScriptedDialogService::SavePicture(const FileRequest& request) {
    shown_.push_back({PromptKind::SavePicture, request.caption, {}, request});
    Step step{PromptKind::SavePicture, TextMatch::Any()};
    return Take(PromptKind::SavePicture, request.caption, QString(), step) ? step.path : QString();
}

bool ScriptedDialogService::Print(QPrinter& printer) {
    // The print step carries no text, so it is logged and matched with a null string.
    shown_.push_back({PromptKind::Print, QString(), {}, {}});
    Step step{PromptKind::Print, TextMatch::Any()};
    if (!Take(PromptKind::Print, QString(), QString(), step))
        return false;
    if (step.printerAct)
        step.printerAct(printer);
    return step.flag;
}

bool ScriptedDialogService::OpenDocument(const QUrl& url) {
    const QString text = url.toString();
    shown_.push_back({PromptKind::Document, text, {}, {}});
    Step step{PromptKind::Document, TextMatch::Any()};
    // The && short-circuits, so the result is false both when the step fails to match and when it
    // was scripted as not opened.
    return Take(PromptKind::Document, text, QString(), step) && step.flag;
}
