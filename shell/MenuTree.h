// The main menu mmnHlavne and the best-score pop-up menu pmnSkore as data: every item,
// separator and hidden item at its 0-based position, with its name, built-in Slovak caption,
// shortcut text, handler and initial state. The window builds its menus from these tables; the
// language files address items by their position path.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct MenuNode {
    std::string sName;     // "mm0Subor", "mm1Typ", "mm2Klasika", ...; empty for separators
    std::string sCaption;  // built-in Slovak caption; empty for separators
    std::string sShortcut; // shortcut text as the toolkit writes it ("F2", "Ctrl+F2", "Esc")
    std::string sHandler;  // the handler the item runs ("btnNovaPClick"); empty when none
    bool bSeparator = false;
    bool bCheckable = false;      // a check item
    bool bChecked = false;        // initial check mark
    bool bEnabled = true;         // initial enabled state
    bool bVisible = true;         // initial visibility
    std::vector<MenuNode> aItems; // sub-items in order; empty for a plain item
};

// The root of the main menu: its items are the five top-level menus "Súbor" .. "Pomoc".
const MenuNode& MainMenu();
// The root of the best-score pop-up menu: its items are pm1NajSkore .. pm1Synchro.
const MenuNode& ScoreMenu();

// The item at a path of 0-based positions below root (separators and hidden items count);
// nullptr when the path is empty or leaves the tree.
const MenuNode* FindMenuPath(const MenuNode& root, std::span<const int> path);
// The item with the given name anywhere below root; nullptr when there is none.
const MenuNode* FindMenuItem(const MenuNode& root, std::string_view name);
// The position path of the named item below root; empty when there is none.
std::vector<int> MenuPathOf(const MenuNode& root, std::string_view name);
