// QtDialogService: the real message boxes, file dialogs and print dialog.
#include "ui/DialogService.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace {

// Maps an answer to its message-box button. Closed has no button and gives NoButton, which never
// passes the mask test in ConfigureQuestionBox, so no default button is set for it.
QMessageBox::StandardButton ButtonOf(DialogAnswer answer) {
    switch (answer) {
    case DialogAnswer::Ok:
        return QMessageBox::Ok;
    case DialogAnswer::Yes:
        return QMessageBox::Yes;
    case DialogAnswer::No:
        return QMessageBox::No;
    case DialogAnswer::Cancel:
        return QMessageBox::Cancel;
    case DialogAnswer::Closed:
        break;
    }
    return QMessageBox::NoButton;
}

// Appends the default extension when the chosen name has none.
QString WithDefaultExtension(const QString& path, const QString& extension) {
    // Adds the extension only when every part is present and the chosen name has no suffix: "game"
    // with "mvg" becomes "game.mvg", while "game.txt" and an empty path from a cancelled dialog
    // come back unchanged.
    if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}

// One dialog serves open and save. Open mode accepts only an existing file. Save mode accepts any
// name, and Qt's save mode asks before overwriting. The filter goes through QtFilter first, so
// both filter forms work. Cancelling or selecting nothing gives an empty string.
QString RunFileDialog(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.caption, request.folder,
                       QtDialogService::QtFilter(request.filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return {};
    // An opened file is returned as chosen. Only save paths get the extension check, which cannot
    // double a suffix the dialog already added.
    if (mode == QFileDialog::AcceptOpen)
        return files.first();
    return WithDefaultExtension(files.first(), request.defaultExtension);
}

} // namespace

// Plain text keeps a message containing '<' from being read as rich text.
void QtDialogService::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageCaption), text,
                    QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The switches cover every enum value. The preselected answer becomes the default only when its
// button is shown; for example, Cancel with YesNo sets no default here.
void QtDialogService::ConfigureQuestionBox(QMessageBox& box, const Question& question) {
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(question.caption);
    box.setText(question.text);
    switch (question.icon) {
    case DialogIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case DialogIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case DialogIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    switch (question.buttons) {
    case DialogButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case DialogButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case DialogButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const QMessageBox::StandardButton preselected = ButtonOf(question.preselected);
    if (box.standardButtons() & preselected)
        box.setDefaultButton(preselected);
}

// When the box was closed without a button, clickedButton is null and standardButton gives
// NoButton, which falls to Closed.
DialogAnswer QtDialogService::AnswerOf(const QMessageBox& box) {
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return DialogAnswer::Ok;
    case QMessageBox::Yes:
        return DialogAnswer::Yes;
    case QMessageBox::No:
        return DialogAnswer::No;
    case QMessageBox::Cancel:
        return DialogAnswer::Cancel;
    default:
        return DialogAnswer::Closed;
    }
}

DialogAnswer QtDialogService::Ask(const Question& question) {
    QMessageBox box(parent_);
    ConfigureQuestionBox(box, question);
    box.exec();
    return AnswerOf(box);
}

int QtDialogService::RunModal(QDialog& dialog) {
    return dialog.exec();
}

// A filter without '|' is returned untouched, so Qt filters pass through.
// "Map|*.mvg|Pictures|*.bmp;*.jpg" splits into four parts and becomes "Map (*.mvg);;Pictures
// (*.bmp *.jpg)".
QString QtDialogService::QtFilter(const QString& filter) {
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are read in description/pattern pairs; an unpaired last description is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "Name (*.mvg)" already names its patterns; Qt reads the last parentheses.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            out << description;
        else
            out << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString QtDialogService::OpenFile(const FileRequest& request) {
    return RunFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

QString QtDialogService::SaveFile(const FileRequest& request) {
    return RunFileDialog(parent_, request, QFileDialog::AcceptSave);
}

// Behaves like SaveFile; the request supplies the picture caption and filter.
QString QtDialogService::SavePicture(const FileRequest& request) {
    return RunFileDialog(parent_, request, QFileDialog::AcceptSave);
}

// The dialog writes the chosen settings into the caller's printer; the result tells whether to
// print at all.
bool QtDialogService::Print(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

// The result is QDesktopServices' own answer about whether the system took the address.
bool QtDialogService::OpenDocument(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
