// The main menu and the best-score pop-up as the language files address them: every position,
// separators and hidden items included, with names, captions, shortcuts and initial states.
#include <gtest/gtest.h>

#include <vector>

#include "shell/MenuTree.h"

namespace {

// Resolves a path of child positions from the main menu root. If the path leaves the tree, it
// records a failure and returns a default node, so the caller's checks keep running without a null
// dereference.
const MenuNode& At(std::vector<int> path) {
    const MenuNode* node = FindMenuPath(MainMenu(), path);
    if (node == nullptr) {
        ADD_FAILURE() << "no item at the path";
        // Static so that the returned reference stays valid after At returns.
        static const MenuNode none;
        return none;
    }
    return *node;
}

TEST(MenuTree, TopLevelMenusAndTheirItemCounts) {
    const MenuNode& root = MainMenu();
    // ASSERT rather than EXPECT, because the loop below indexes aItems[0..4] and must not run past
    // the vector.
    ASSERT_EQ(root.aItems.size(), 5u);
    struct Case {
        const char* name;
        const char* caption;
        std::size_t items;
    };
    const Case cases[] = {{"mm0Subor", "Súbor", 12},
                          {"mm0Ovladanie", "Ovládanie", 11},
                          {"mm0Zobrazenie", "Zobrazenie", 9},
                          {"mm0Nastavenie", "Nastavenie", 12},
                          {"mm0Pomoc", "Pomoc", 5}};
    // The item counts include separators and hidden items, since every entry takes a position.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(root.aItems[i].sName, cases[i].name);
        EXPECT_EQ(root.aItems[i].sCaption, cases[i].caption);
        EXPECT_EQ(root.aItems[i].aItems.size(), cases[i].items) << cases[i].name;
    }
}

// Every child counts as a position, separators included. {0, 1, 3} is the fourth entry of the
// first menu's second submenu, because {0, 1, 2} is a separator.
TEST(MenuTree, ItemsAtTheirAddresses) {
    struct Case {
        std::vector<int> path;
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const Case cases[] = {
        {{0, 0, 0}, "mm2Klasika", "Klasika", ""},
        {{0, 0, 1}, "mm2Trening", "Tréning", "F4"},
        {{0, 1, 0}, "mm2NovaP", "Počítač", "F2"},
        {{0, 1, 1}, "mm2NovaH", "Druhý hráč", "F3"},
        {{0, 1, 3}, "mm2NovaN", "Náhodná hra", "Ctrl+F2"},
        {{0, 3}, "mm1Otvorit", "Otvoriť...", "Ctrl+O"},
        {{0, 4}, "mm1Ulozit", "Uložiť ako...", ""},
        {{0, 7, 0}, "mm2Prostredie", "Prostredie...", "Ctrl+P"},
        {{0, 9}, "mm1Minimal", "Minimalizovať", "F12"},
        {{0, 11}, "mm1Koniec", "Koniec", "Esc"},
        {{1, 0}, "mm1RStart", "Rýchly štart", "Shift+F2"},
        {{1, 2}, "mm1Spat", "Späť", ""},
        {{1, 3}, "mm1Zrus", "Zrušiť riadok", "F5"},
        {{1, 4}, "mm1Test", "Otestovať riadok", ""},
        {{1, 5}, "mm1Zasahy", "Zadať zásahy", "F6"},
        {{1, 6}, "mm1Beton", "Betón - Btn", "F7"},
        {{1, 7}, "mm1Obnov", "Obnoviť všetko", "F9"},
        {{1, 8}, "mm1OK", "OK", "Space"},
        {{1, 10}, "mm1Vzdat", "Vzdať hru", "F10"},
        {{2, 0, 3}, "mm2Pozic8", "8 pozícií", ""},
        {{2, 1, 2}, "mm2Kocky25", "25 kociek", ""},
        {{2, 3, 2}, "mm2Foto1", "Foto - 1", ""},
        {{2, 4, 1}, "mm2Cas", "Čas", "Ctrl+T"},
        {{2, 6}, "mm1NajSkore", "Najlepšie skóre", "Ctrl+K"},
        {{2, 8, 3}, "mm2Hra4", "Hra č. 4", "Ctrl+4"},
        {{2, 8, 5}, "mm2ZrusOblub", "Zrušiť obľúbené hry", "Ctrl+0"},
        {{3, 0}, "mm1KCas", "Celkový čas aplikácie", "Ctrl+Q"},
        {{3, 2}, "mm1Nastav", "Nastaviť...", "F8"},
        {{3, 7}, "mm1UlozNastavenie", "Uložiť nastavenie", "Ctrl+S"},
        {{3, 8}, "mm1AutoUloz", "Automatické uloženie nastavenia", ""},
        {{3, 11, 2}, "mm2Ang", "Anglický", ""},
        {{4, 0}, "mm1Inform", "Informácie", "F1"},
        {{4, 4}, "mm1Oprograme", "O programe", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MenuNode& item = At(c.path);
        EXPECT_EQ(item.sName, c.name);
        EXPECT_EQ(item.sCaption, c.caption);
        EXPECT_EQ(item.sShortcut, c.shortcut);
        EXPECT_FALSE(item.bSeparator);
        // Path and name lookups must agree both ways. MenuPathOf returns the same path, and
        // FindMenuItem returns the very node found by path, compared by address.
        EXPECT_EQ(MenuPathOf(MainMenu(), c.name), c.path);
        EXPECT_EQ(FindMenuItem(MainMenu(), c.name), &item);
    }
}

TEST(MenuTree, SeparatorsAndHiddenItemsCountAsPositions) {
    // Each listed position must hold a separator. An item inserted or removed ahead of one of them
    // would shift it and fail here.
    for (const std::vector<int>& path : {std::vector<int>{0, 1, 2},
                                         {0, 2},
                                         {0, 6},
                                         {0, 8},
                                         {0, 10},
                                         {1, 1},
                                         {1, 9},
                                         {2, 2},
                                         {2, 5},
                                         {2, 7},
                                         {2, 8, 4},
                                         {3, 1},
                                         {3, 3},
                                         {3, 6},
                                         {3, 10},
                                         {4, 3}}) {
        EXPECT_TRUE(At(path).bSeparator) << path.size();
    }
    // Hidden entries still take their position: {0, 8} and {0, 9} are invisible, while the
    // separator at {0, 10} is visible.
    EXPECT_FALSE(At({0, 8}).bVisible) << "the separator before Minimalizovať is hidden";
    EXPECT_FALSE(At({0, 9}).bVisible);
    EXPECT_TRUE(At({0, 10}).bVisible);
}

TEST(MenuTree, InitialStates) {
    struct Case {
        const char* name;
        bool checked;
        bool enabled;
    };
    const Case cases[] = {
        {"mm2Klasika", true, true},        {"mm2Trening", false, true},
        {"mm1Ulozit", false, false},       {"mm1RStart", false, false},
        {"mm1Spat", false, false},         {"mm1Test", false, false},
        {"mm1Zrus", false, false},         {"mm1OK", false, false},
        {"mm1Vzdat", false, false},        {"mm2Pozic7", true, true},
        {"mm2Pozic5", false, true},        {"mm2Kocky19", true, true},
        {"mm2Foto1", true, true},          {"mm2Text1", false, true},
        {"mm2Info", true, true},           {"mm2Cas", true, true},
        {"mm2Skore", true, true},          {"mm1Oblubene", false, false},
        {"mm2Hra1", false, false},         {"mm1Synchro", false, false},
        {"mm1SynchroStart", false, false}, {"mm1AutoUloz", true, true},
        {"mm1UpozExit", false, true},      {"mm2Slo", true, true},
        {"mm2Ces", false, true},           {"mm1Koniec", false, true},
    };
    // Flags are looked up by name, so this check does not depend on where the items stand in the
    // tree.
    for (const Case& c : cases) {
        const MenuNode* item = FindMenuItem(MainMenu(), c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->bChecked, c.checked) << c.name;
        EXPECT_EQ(item->bEnabled, c.enabled) << c.name;
    }
    // bCheckable is separate from bChecked: Pozic5 starts unchecked yet can be checked, while
    // Koniec cannot be checked at all. sHandler names the click handler of an item.
    EXPECT_TRUE(FindMenuItem(MainMenu(), "mm2Pozic5")->bCheckable);
    EXPECT_FALSE(FindMenuItem(MainMenu(), "mm1Koniec")->bCheckable);
    EXPECT_EQ(FindMenuItem(MainMenu(), "mm2NovaP")->sHandler, "btnNovaPClick");
}

// FindMenuPath returns null for an empty path, a negative or too-large index at any level, and a
// step below an item that has no children. FindMenuItem returns null for an unknown or empty name.
TEST(MenuTree, PathsThatLeaveTheTree) {
    EXPECT_EQ(FindMenuPath(MainMenu(), std::vector<int>{}), nullptr);
    EXPECT_EQ(FindMenuPath(MainMenu(), std::vector<int>{5}), nullptr);
    EXPECT_EQ(FindMenuPath(MainMenu(), std::vector<int>{0, 12}), nullptr);
    EXPECT_EQ(FindMenuPath(MainMenu(), std::vector<int>{0, 3, 0}), nullptr) << "a plain item";
    EXPECT_EQ(FindMenuPath(MainMenu(), std::vector<int>{-1}), nullptr);
    EXPECT_EQ(FindMenuItem(MainMenu(), "mm9Nic"), nullptr);
    EXPECT_EQ(FindMenuItem(MainMenu(), ""), nullptr);
    // MenuPathOf searches only the tree it is given, so a pop-up item is not found in the main
    // menu and yields an empty path.
    EXPECT_TRUE(MenuPathOf(MainMenu(), "pm1Archiv").empty());
    // A one-element path stops at a top-level menu, so paths need not reach a leaf.
    EXPECT_EQ(At({0}).sName, "mm0Subor") << "a top-level menu by itself";
}

// The best-score pop-up is its own flat tree of nine positions, with separators at 1, 4 and 7.
TEST(MenuTree, BestScorePopUp) {
    const MenuNode& menu = ScoreMenu();
    ASSERT_EQ(menu.aItems.size(), 9u);
    struct Case {
        int position;
        const char* name;
        const char* caption;
        const char* shortcut;
        bool enabled;
    };
    const Case cases[] = {
        {0, "pm1NajSkore", "Najlepšie skóre", "Ctrl+K", true},
        {2, "pm1Aktivovat", "Aktivovať hru", "Enter", true},
        {3, "pm1Archiv", "Archív", "A", false},
        {5, "pm1Vymazat", "Vymazať rekord", "Del", false},
        {6, "pm1VymazatAll", "Vymazať všetky rekordy", "Ctrl+Del", true},
        {8, "pm1Synchro", "Synchronizovať...", "", false},
    };
    for (const Case& c : cases) {
        // Positions index aItems directly; the size ASSERT above keeps them in range.
        const MenuNode& item = menu.aItems[static_cast<std::size_t>(c.position)];
        EXPECT_EQ(item.sName, c.name);
        EXPECT_EQ(item.sCaption, c.caption);
        EXPECT_EQ(item.sShortcut, c.shortcut);
        EXPECT_EQ(item.bEnabled, c.enabled) << c.name;
    }
    for (const int separator : {1, 4, 7})
        EXPECT_TRUE(menu.aItems[static_cast<std::size_t>(separator)].bSeparator);
    // MenuPathOf works on any root; here it gives a pop-up item's one-element path.
    EXPECT_EQ(MenuPathOf(menu, "pm1Vymazat"), std::vector<int>({5}));
}

} // namespace
