// The secret row and the evaluation of guess rows.
#include "core/Evaluation.h"

#include "core/Variant.h"

namespace {

// Draws after which a position that keeps repeating an earlier cube takes the lowest free one,
// so that a broken generator cannot hang the program.
constexpr int kMaxRedraws = 10000;

bool UsedBefore(const CubeRow& row, int position, int cube) {
    for (int j = 0; j < position; ++j)
        if (row[static_cast<std::size_t>(j)] == cube)
            return true;
    return false;
}

int LowestFreeCube(const CubeRow& row, int position, int cubes) {
    for (int cube = 1; cube <= cubes; ++cube)
        if (!UsedBefore(row, position, cube))
            return cube;
    return 1;
}

} // namespace

bool DrawSecret(GameState& state, IRandom& random, std::int64_t calendarSeconds) {
    if (state.bSecondPlayer || state.bLoadedGame || !IsValidVariant(state))
        return false;
    random.Seed(static_cast<std::uint32_t>(calendarSeconds));
    const auto cubes = static_cast<std::uint32_t>(state.iCubes);
    for (int i = 0; i < state.iPositions; ++i) {
        int& cube = state.aSecret[static_cast<std::size_t>(i)];
        cube = static_cast<int>(random.Next() % cubes) + 1;
        for (int redraws = 0; state.bCubeOnce && UsedBefore(state.aSecret, i, cube); ++redraws) {
            if (redraws == kMaxRedraws) {
                cube = LowestFreeCube(state.aSecret, i, state.iCubes);
                break;
            }
            cube = static_cast<int>(random.Next() % cubes) + 1;
        }
    }
    return true;
}

bool IsSecretCube(const GameState& state, int position, int cube) {
    if (position < 0 || position >= kMaxPositions)
        return false;
    return state.aSecret[static_cast<std::size_t>(position)] == cube;
}

void ClearSecretRow(GameState& state) {
    for (int i = 0; i < state.iPositions && i < kMaxPositions; ++i)
        state.aSecret[static_cast<std::size_t>(i)] = 0;
}

RowEvaluation EvaluateRow(GameState& state, int row) {
    RowEvaluation result;
    const int positions = state.iPositions;
    if (row < 1 || row > kMaxRows || positions < 1 || positions > kMaxPositions)
        return result;
    result.bEvaluated = true;
    result.iRow = row;

    const auto r = static_cast<std::size_t>(row);
    CubeRow secret = state.aSecret; // S: secret cubes not yet matched
    CubeRow guess = state.aWorkRow; // G: guessed cubes not yet matched
    for (int i = 0; i < positions; ++i) {
        const auto p = static_cast<std::size_t>(i);
        state.aRowCubes[r][p] = state.aWorkRow[p];
        result.aCubes[p] = state.aWorkRow[p];
    }

    // Hits first, so that a hit never also counts as a miss.
    for (int i = 0; i < positions; ++i) {
        const auto p = static_cast<std::size_t>(i);
        if (state.aWorkRow[p] != secret[p])
            continue;
        ++result.iHits;
        secret[p] = 0;
        guess[p] = 0;
        if (state.bShowHits) {
            state.bHitRevealed = true;
            result.aRevealCube[p] = state.aWorkRow[p];
            result.bShowHitsButton = true;
        }
    }

    // Misses: each remaining guessed cube takes the first unused secret position holding it.
    for (int i = 0; i < positions; ++i) {
        const auto p = static_cast<std::size_t>(i);
        if (state.aWorkRow[p] == 0 || secret[p] == guess[p])
            continue;
        for (int j = 0; j < positions; ++j) {
            const auto q = static_cast<std::size_t>(j);
            if (secret[q] == state.aWorkRow[p]) {
                ++result.iMisses;
                secret[q] = 0;
                break;
            }
        }
    }

    // Blocking marks: every cube of the row is absent (1), or every cube that is not a visible
    // hit is absent (2).
    state.aRowBlock[r] = 0;
    if (state.bBlocking && result.iMisses == 0) {
        if (result.iHits == 0)
            state.aRowBlock[r] = 1;
        else if (state.bShowHits)
            state.aRowBlock[r] = 2;
        if (state.aRowBlock[r] != 0) {
            state.bBlockRowSeen = true;
            state.bBlockRowNew = true;
        }
    }
    result.iBlockMark = state.aRowBlock[r];

    for (int p = 0; p < kMaxPositions; ++p) {
        const auto k = static_cast<std::size_t>(p);
        int peg = 0;
        if (p < result.iHits)
            peg = 1;
        else if (p < result.iHits + result.iMisses)
            peg = -1;
        if (p < positions)
            state.aRowPegs[r][k] = peg;
        result.aPegs[k] = peg;
    }

    result.bSolved = result.iHits == positions;
    if (result.bSolved)
        state.bSolved = true;

    if (state.iRow >= kMaxRows || result.bSolved) {
        result.bEndGame = true;
    } else {
        ++state.iRow;
        result.iNextRow = state.iRow;
    }
    return result;
}
