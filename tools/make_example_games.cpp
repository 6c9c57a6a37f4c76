// make_example_games [folder]: writes the four example games delivered in the program folder's
// "Data" subfolder (default: assets/Data of the source tree). A fixed seed makes the files the
// same on every run. What each game holds is listed in assets/Data/README.md.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Random.h"
#include "records/SavedGame.h"

namespace {

struct ExampleGame {
    const char* sFileName;
    SavedGame game;
};

// Distinct labels 1..999 for the stored cubes of a random tray, drawn as a new tray draws them.
void DrawTrayLabels(SavedGame& game, IRandom& random) {
    std::vector<int> drawn;
    for (int n = 1; n <= game.iCubes; n += game.iColourMode == 2 ? 2 : 1) {
        int label = 0;
        do {
            label = static_cast<int>(random.Next() % 999) + 1;
        } while (std::find(drawn.begin(), drawn.end(), label) != drawn.end());
        drawn.push_back(label);
        game.aCubeLabel[static_cast<std::size_t>(n)] = label;
    }
}

SavedGame MakeGame(int number, int positions, int cubes, bool randomTray, int colourMode,
                   CubeRow secret, const char* password, const char* authText) {
    SavedGame game;
    game.iGameNumber = number;
    game.iPositions = positions;
    game.iCubes = cubes;
    game.bRandomTray = randomTray;
    game.iColourMode = colourMode;
    game.bTimeOn = true;
    game.aSecret = secret;
    game.sPassword = password;
    game.sAuthText = authText;
    return game;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : MERVOLAN_EXAMPLE_GAMES_DIR;
    MtRandom random(20240517);

    std::vector<ExampleGame> games = {
        // Game 1 "511_AknB" (EASY), coloured cubes, no password and no text.
        {"First_game.mvg", MakeGame(1, 5, 11, false, 1, {3, 7, 1, 9, 5}, "", "")},
        // Game 104 "719_aknB", grey numbered cubes, no password and no text.
        {"Prva_hra.mvg", MakeGame(104, 7, 19, false, 0, {12, 4, 17, 8, 1, 15, 6}, "", "")},
        // Game 128 "719_akNB", mixed cubes on a random tray, Slovak text.
        {"Majstrovstva_Slovenska_v_hre_MASTER_MIND.mvg",
         MakeGame(128, 7, 19, true, 2, {14, 3, 19, 7, 11, 2, 16}, "majster",
                  "Blahoželáme, ste majster!")},
        // Game 192 "825_aKNb" (GOLD), numbered cubes on a random tray, cubes may repeat,
        // English text.
        {"World_MASTER_MIND_Championship.mvg",
         MakeGame(192, 8, 25, true, 0, {4, 17, 4, 23, 9, 1, 17, 12}, "world",
                  "Well done, world champion!")},
    };

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (ExampleGame& example : games) {
        if (example.game.bRandomTray)
            DrawTrayLabels(example.game, random);
        const auto bytes = BuildSavedGame(example.game, random);
        const std::filesystem::path path = folder / example.sFileName;
        if (!bytes || !ReplaceFileAtomically(path, *bytes)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s (%zu bytes)\n", path.c_str(), bytes->size());
    }
    return 0;
}
