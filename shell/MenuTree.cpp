// The main menu and the best-score pop-up menu as data.
#include "shell/MenuTree.h"

#include <utility>

namespace {

// Builders that keep the tables below readable.
MenuNode Item(std::string name, std::string caption, std::string shortcut = {},
              std::string handler = {}) {
    // Item only fills the four strings; the wrappers below each take a node by value and return
    // the changed copy, so they nest as Disabled(Check(Item(...))) and every flag not set by a
    // wrapper keeps its default from MenuNode.
    MenuNode node;
    node.sName = std::move(name);
    node.sCaption = std::move(caption);
    node.sShortcut = std::move(shortcut);
    node.sHandler = std::move(handler);
    return node;
}

// A separator keeps empty name, caption, shortcut and handler, so it can never be found by name,
// yet it still takes a position: paths count separators, including invisible ones such as the one
// before mm1Minimal.
MenuNode Separator(bool visible = true) {
    MenuNode node;
    node.bSeparator = true;
    node.bVisible = visible;
    return node;
}

// A submenu gets no shortcut and no handler; the two roots are built with Sub and an empty
// caption.
MenuNode Sub(std::string name, std::string caption, std::vector<MenuNode> items) {
    MenuNode node = Item(std::move(name), std::move(caption));
    node.aItems = std::move(items);
    return node;
}

// Disabled and Hidden change only the initial state, so the item keeps its name, handler and
// position in every path.
MenuNode Disabled(MenuNode node) {
    node.bEnabled = false;
    return node;
}

MenuNode Hidden(MenuNode node) {
    node.bVisible = false;
    return node;
}

// Check marks an item checkable, unchecked unless told otherwise; any grouping of check items into
// a single choice is left to their handlers.
MenuNode Check(MenuNode node, bool checked = false) {
    node.bCheckable = true;
    node.bChecked = checked;
    return node;
}

// The order of every entry is part of the data, because language files address items by position
// path: adding or removing any entry, separators included, shifts the path of each later sibling
// and its subtree. Example: root item 0 is Súbor, and mm1Koniec is its item 11, so its path is {0,
// 11}.
MenuNode BuildMainMenu() {
    MenuNode subor = Sub(
        "mm0Subor", "Súbor",
        {Sub("mm1Typ", "Typ hry",
             {Check(Item("mm2Klasika", "Klasika", {}, "TypHry_xClick"), true),
              Check(Item("mm2Trening", "Tréning", "F4", "TypHry_xClick"))}),
         Sub("mm1Nova", "Nová hra",
             {Item("mm2NovaP", "Počítač", "F2", "btnNovaPClick"),
              Item("mm2NovaH", "Druhý hráč", "F3", "btnNovaHClick"), Separator(),
              Item("mm2NovaN", "Náhodná hra", "Ctrl+F2", "mm2NovaNClick")}),
         Separator(), Item("mm1Otvorit", "Otvoriť...", "Ctrl+O", "mm1OtvoritClick"),
         Disabled(Item("mm1Ulozit", "Uložiť ako...", {}, "mm1UlozitClick")),
         Item("mm1UlozAkoObr", "Uložiť ako obrázok...", {}, "mm1UlozAkoObrClick"), Separator(),
         Sub("mm1Tlac", "Tlač",
             {Item("mm2Prostredie", "Prostredie...", "Ctrl+P", "Tlac"),
              Item("mm2Informacie", "Informácie...", {}, "Tlac")}),
         Separator(false), Hidden(Item("mm1Minimal", "Minimalizovať", "F12", "mm1MinimalClick")),
         Separator(), Item("mm1Koniec", "Koniec", "Esc", "mm1KoniecClick")});

    // Every non-separator item of this menu starts disabled; mm1Spat and mm1Test carry neither a
    // shortcut nor a handler.
    MenuNode ovladanie =
        Sub("mm0Ovladanie", "Ovládanie",
            {Disabled(Item("mm1RStart", "Rýchly štart", "Shift+F2", "mm1RStartClick")), Separator(),
             Disabled(Item("mm1Spat", "Späť")),
             Disabled(Item("mm1Zrus", "Zrušiť riadok", "F5", "btnZrusitClick")),
             Disabled(Item("mm1Test", "Otestovať riadok")),
             Disabled(Item("mm1Zasahy", "Zadať zásahy", "F6", "btnZasahyClick")),
             Disabled(Item("mm1Beton", "Betón - Btn", "F7", "btnBetonClick")),
             Disabled(Item("mm1Obnov", "Obnoviť všetko", "F9", "mm1ObnovClick")),
             Disabled(Item("mm1OK", "OK", "Space", "btnOkClick")), Separator(),
             Disabled(Item("mm1Vzdat", "Vzdať hru", "F10", "btnVzdatClick"))});

    // In the position, cube and background groups exactly one item starts checked (7 positions, 19
    // cubes, Foto - 1), while all three status-bar items start checked. The favourites submenu
    // starts disabled along with its four game items, but mm2ZrusOblub inside it is not marked
    // disabled.
    MenuNode zobrazenie = Sub(
        "mm0Zobrazenie", "Zobrazenie",
        {Sub("mm1Pozicie", "Počet pozícií",
             {Check(Item("mm2Pozic5", "5 pozícií", {}, "ChangeVariant")),
              Check(Item("mm2Pozic6", "6 pozícií", {}, "ChangeVariant")),
              Check(Item("mm2Pozic7", "7 pozícií", {}, "ChangeVariant"), true),
              Check(Item("mm2Pozic8", "8 pozícií", {}, "ChangeVariant"))}),
         Sub("mm1Kocky", "Počet kociek",
             {Check(Item("mm2Kocky11", "11 kociek", {}, "ChangeVariant")),
              Check(Item("mm2Kocky19", "19 kociek", {}, "ChangeVariant"), true),
              Check(Item("mm2Kocky25", "25 kociek", {}, "ChangeVariant"))}),
         Separator(),
         Sub("mm1Prostredie", "Prostredie",
             {Check(Item("mm2Text1", "Textúra - 1", {}, "mm2Text1Click")),
              Check(Item("mm2Text2", "Textúra - 2", {}, "mm2Text2Click")),
              Check(Item("mm2Foto1", "Foto - 1", {}, "mm2Foto1Click"), true),
              Check(Item("mm2Foto2", "Foto - 2", {}, "mm2Foto2Click"))}),
         Sub("mm1StavRiad", "Stavový riadok",
             {Check(Item("mm2Info", "Info", {}, "mm2InfoClick"), true),
              Check(Item("mm2Cas", "Čas", "Ctrl+T", "mm2CasClick"), true),
              Check(Item("mm2Skore", "Skóre", {}, "mm2SkoreClick"), true)}),
         Separator(), Check(Item("mm1NajSkore", "Najlepšie skóre", "Ctrl+K", "mm1NajSkoreClick")),
         Separator(),
         Disabled(Sub(
             "mm1Oblubene", "Obľúbené hry",
             {Disabled(Check(Item("mm2Hra1", "Hra č. 1", "Ctrl+1", "mm2HraxClick"))),
              Disabled(Check(Item("mm2Hra2", "Hra č. 2", "Ctrl+2", "mm2HraxClick"))),
              Disabled(Check(Item("mm2Hra3", "Hra č. 3", "Ctrl+3", "mm2HraxClick"))),
              Disabled(Check(Item("mm2Hra4", "Hra č. 4", "Ctrl+4", "mm2HraxClick"))), Separator(),
              Item("mm2ZrusOblub", "Zrušiť obľúbené hry", "Ctrl+0", "mm2ZrusOblubClick")}))});

    // mm1AutoUloz and mm2Slo start checked; both synchronization items start disabled.
    MenuNode nastavenie = Sub(
        "mm0Nastavenie", "Nastavenie",
        {Check(Item("mm1KCas", "Celkový čas aplikácie", "Ctrl+Q", "mm1KCasClick")), Separator(),
         Item("mm1Nastav", "Nastaviť...", "F8", "btnNastavitClick"), Separator(),
         Disabled(Item("mm1Synchro", "Synchronizovať...", {}, "mm1SynchroClick")),
         Disabled(Check(
             Item("mm1SynchroStart", "Synchronizácia pri štarte", {}, "mm1SynchroStartClick"))),
         Separator(),
         Item("mm1UlozNastavenie", "Uložiť nastavenie", "Ctrl+S", "mm1UlozNastavenieClick"),
         Check(Item("mm1AutoUloz", "Automatické uloženie nastavenia", {}, "mm1AutoUlozClick"),
               true),
         Check(Item("mm1UpozExit", "Upozornenie - ukončenie aplikácie", {}, "mm1UpozExitClick")),
         Separator(),
         Sub("mm1Jazyk", "Jazyk",
             {Check(Item("mm2Slo", "Slovenský", {}, "mm2SloClick"), true),
              Check(Item("mm2Ces", "Český", {}, "mm2CesClick")),
              Check(Item("mm2Ang", "Anglický", {}, "mm2AngClick"))})});

    // mm1Inform is a check item, unlike the other help entries.
    MenuNode pomoc = Sub("mm0Pomoc", "Pomoc",
                         {Check(Item("mm1Inform", "Informácie", "F1", "mm1InformClick")),
                          Item("mm1Refer", "Referenčná príručka", {}, "mm1ReferClick"),
                          Item("mm1Strom", "Kombinácie hier", {}, "mm1StromClick"), Separator(),
                          Item("mm1Oprograme", "O programe", {}, "mm1OprogrameClick")});

    // The root has an empty caption; its five children sit at positions 0 to 4.
    return Sub("mmnHlavne", {},
               {std::move(subor), std::move(ovladanie), std::move(zobrazenie),
                std::move(nastavenie), std::move(pomoc)});
}

// pm1NajSkore uses the same handler and shortcut as mm1NajSkore, and pm1Synchro uses the same
// handler as mm1Synchro.
MenuNode BuildScoreMenu() {
    return Sub("pmnSkore", {},
               {Check(Item("pm1NajSkore", "Najlepšie skóre", "Ctrl+K", "mm1NajSkoreClick")),
                Separator(), Item("pm1Aktivovat", "Aktivovať hru", "Enter", "liveHSkoreDblClick"),
                Disabled(Item("pm1Archiv", "Archív", "A", "btnArchivClick")), Separator(),
                Disabled(Item("pm1Vymazat", "Vymazať rekord", "Del", "pm1VymazatClick")),
                Item("pm1VymazatAll", "Vymazať všetky rekordy", "Ctrl+Del", "pm1VymazatAllClick"),
                Separator(),
                Disabled(Item("pm1Synchro", "Synchronizovať...", {}, "mm1SynchroClick"))});
}

// Depth-first search that pushes the index at each level before testing, so on success path holds
// the indices from node's children down to the item. A node is compared before its children, so
// the first match in that order wins. On failure pop_back restores path for the next sibling. The
// root passed in is never compared, only its descendants.
bool FindPath(const MenuNode& node, std::string_view name, std::vector<int>& path) {
    for (int i = 0; i < static_cast<int>(node.aItems.size()); ++i) {
        const MenuNode& item = node.aItems[static_cast<std::size_t>(i)];
        path.push_back(i);
        if ((!item.bSeparator && item.sName == name) || FindPath(item, name, path))
            return true;
        path.pop_back();
    }
    return false;
}

} // namespace

// Function-local static: the tree is built once on the first call and the returned reference stays
// valid until the program exits.
const MenuNode& MainMenu() {
    static const MenuNode menu = BuildMainMenu();
    return menu;
}

const MenuNode& ScoreMenu() {
    static const MenuNode menu = BuildScoreMenu();
    return menu;
}

// One index per level from root downwards; any index outside the current node's items ends the
// walk with nullptr. An empty path also gives nullptr instead of root. Example: {0, 11} on
// MainMenu() reaches mm1Koniec.
const MenuNode* FindMenuPath(const MenuNode& root, std::span<const int> path) {
    if (path.empty())
        return nullptr;
    const MenuNode* node = &root;
    for (const int index : path) {
        if (index < 0 || index >= static_cast<int>(node->aItems.size()))
            return nullptr;
        node = &node->aItems[static_cast<std::size_t>(index)];
    }
    return node;
}

// An unknown name gives an empty path, which FindMenuPath turns into nullptr.
const MenuNode* FindMenuItem(const MenuNode& root, std::string_view name) {
    const std::vector<int> path = MenuPathOf(root, name);
    return FindMenuPath(root, path);
}

// An empty name is rejected before any search, and a failed search returns an empty path, the same
// result FindMenuPath treats as no item.
std::vector<int> MenuPathOf(const MenuNode& root, std::string_view name) {
    std::vector<int> path;
    if (name.empty() || !FindPath(root, name, path))
        path.clear();
    return path;
}
