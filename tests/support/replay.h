// Recorded company replays: a headless script with its seed and the digest of the game's state every thousand
// frames, so any later change to the step is held to the game it played when it was recorded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/session.h"

namespace qv::test {

inline constexpr long kDigestEvery = 1000;

struct Checkpoint {
    long step = 0;
    std::string digest;
    bool operator==(const Checkpoint&) const = default;
};

struct Replay {
    std::uint64_t seed = 0;
    std::vector<Checkpoint> checkpoints;  // in order of their steps
    std::string script;                   // the commands, as the headless runner reads them
};

// A replay file: comment lines `# seed N` and `# digest STEP HEX`, other comments and the script's commands.
// Empty, with the reason in `error`, when the file holds no seed or no digest.
Replay readReplay(const std::filesystem::path& file, std::string& error);
std::string formatReplay(const std::string& description, const Replay& replay);

// What the game's state says about the game played: the dump without what is only seen (the frame's draw
// list) and without the frame clock and the ledger, which add nothing to the game a script plays.
std::string stateDigest(const Game& game);

// Runs one command the way a replay runs them all: steps draw no frame, so no drawing can change the game.
void playUndrawn(Session& session, const ScriptCommand& c);

// Plays the script on a new game of the seed and takes a digest every kDigestEvery frames until `lastStep`.
std::vector<Checkpoint> replayDigests(std::uint64_t seed, const std::string& script, long lastStep);

}  // namespace qv::test
