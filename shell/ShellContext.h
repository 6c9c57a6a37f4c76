// ShellContext: what the main window takes from outside - the screen, the folders, the clock,
// the random source, the dialog service and the way the application ends. main() wires the real
// ones; tests pass fakes.
#pragma once

#include <QSize>
#include <filesystem>
#include <functional>
#include <string>

#include "records/Folders.h"

class IClock;
class IRandom;
class IDialogService;

struct ShellContext {
    // Size of the screen the window is shown on, in pixels.
    QSize screenSize{1024, 768};
    // The folder the program file is looked for in (the executable's folder), and the program
    // file's name there.
    std::filesystem::path startFolder;
    std::string programFileName;
    // The per-user and common application-data bases.
    FolderBases bases;
    IClock* clock = nullptr;
    IRandom* random = nullptr;
    IDialogService* dialogs = nullptr;
    // Ends the application (the quit command's last step).
    std::function<void()> terminate;
};
