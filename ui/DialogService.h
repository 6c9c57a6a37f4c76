// The dialog service: every message box, question, modal dialog, file dialog and print dialog
// of the program passes through IDialogService, so tests can script them. QtDialogService
// shows the real ones.
#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QDialog;
class QMessageBox;
class QPrinter;

enum class DialogButtons { Ok, YesNo, YesNoCancel };
enum class DialogIcon { None, Question, Exclamation };
// The button the player pressed; Closed when the box was closed without a button.
enum class DialogAnswer { Closed, Ok, Yes, No, Cancel };

// A question box: text, caption, buttons, icon and the preselected button.
struct Question {
    QString text;
    QString caption;
    DialogButtons buttons = DialogButtons::YesNo;
    DialogIcon icon = DialogIcon::Question;
    DialogAnswer preselected = DialogAnswer::Yes;
};

// An open, save or save-picture dialog.
struct FileRequest {
    QString caption;
    QString folder;   // initial folder; empty for the current folder
    QString fileName; // proposed file name (save dialogs)
    // Filter as "Description (*.ext)", several joined by ";;"; the classic form
    // "Description|*.ext|Other|*.a;*.b" is accepted too.
    QString filter;
    QString defaultExtension; // without the dot; appended when the name has none
};

class IDialogService {
public:
    virtual ~IDialogService() = default;

    // A plain message box with the caption "Mervolan", an OK button and no icon.
    virtual void ShowMessage(const QString& text) = 0;
    // A question box; returns the button pressed.
    virtual DialogAnswer Ask(const Question& question) = 0;
    // Runs the dialog modally; returns its result code (QDialog::Accepted / Rejected or the
    // code given to done()).
    virtual int RunModal(QDialog& dialog) = 0;
    // Open dialog for an existing file; the chosen path or empty when cancelled.
    virtual QString OpenFile(const FileRequest& request) = 0;
    // Save dialog that asks before overwriting; the chosen path or empty when cancelled.
    virtual QString SaveFile(const FileRequest& request) = 0;
    // Save-picture dialog (asks before overwriting); the chosen path or empty.
    virtual QString SavePicture(const FileRequest& request) = 0;
    // Print dialog for the printer (printing to a file offered); true when confirmed.
    virtual bool Print(QPrinter& printer) = 0;
    // Opens a document or web address with the system's default application; true when the
    // system accepted it.
    virtual bool OpenDocument(const QUrl& url) = 0;
};

// The caption of ShowMessage boxes.
inline constexpr const char* kMessageCaption = "Mervolan";

// The real dialogs, parented to the main window.
class QtDialogService final : public IDialogService {
public:
    explicit QtDialogService(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowMessage(const QString& text) override;
    DialogAnswer Ask(const Question& question) override;
    int RunModal(QDialog& dialog) override;
    QString OpenFile(const FileRequest& request) override;
    QString SaveFile(const FileRequest& request) override;
    QString SavePicture(const FileRequest& request) override;
    bool Print(QPrinter& printer) override;
    bool OpenDocument(const QUrl& url) override;

    // Sets up a message box for the question: plain text, caption, exactly the buttons, the
    // icon and the default button. Public so that the mapping can be checked.
    static void ConfigureQuestionBox(QMessageBox& box, const Question& question);
    // The answer for the button the box was closed with (nullptr: closed without one).
    static DialogAnswer AnswerOf(const QMessageBox& box);
    // "Description|*.a;*.b|..." -> "Description (*.a *.b);;..."; a Qt filter is kept as is.
    static QString QtFilter(const QString& filter);

private:
    QPointer<QWidget> parent_;
};
