// Records a replay of any script: reads a headless script whose comment lines give its seed (`# seed N`) and its
// description, plays it on a new game of that seed and writes the script with the digests its replay gives,
// every thousand frames up to the last whole thousand it plays. Run it once when a replay is added, on the game
// the replay is to hold later changes to; a change of the game never re-records one.
//   record_replay SCRIPT.txt OUT.txt
#include <fstream>
#include <iostream>
#include <sstream>

#include "support/replay.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: record_replay SCRIPT.txt OUT.txt\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "record_replay: cannot read " << argv[1] << "\n";
        return 1;
    }
    qv::test::Replay replay;
    std::string description;
    bool seeded = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string hash, what;
        words >> hash >> what;
        if (hash == "#" && what == "seed") {
            seeded = static_cast<bool>(words >> replay.seed);
        } else if (hash == "#" && what == "digest") {
            // Kept as a comment it would stand beside the new digests, and the replay would hold both.
            std::cerr << "record_replay: " << argv[1] << " holds digests already; a replay is recorded once, from "
                      << "its script without them\n";
            return 1;
        } else if (line.starts_with("# ")) {
            description += line.substr(2) + "\n";
        } else {
            replay.script += line + "\n";
        }
    }
    if (!seeded) {
        std::cerr << "record_replay: " << argv[1] << " names no seed (# seed N)\n";
        return 1;
    }
    const qv::ParsedScript parsed = qv::parseScript(replay.script);
    if (!parsed.errors.empty()) {
        std::cerr << "record_replay: " << argv[1] << ": " << parsed.errors.front().message << "\n";
        return 1;
    }
    long frames = 0;
    for (const qv::ScriptCommand& c : parsed.commands)
        if (c.kind == qv::ScriptCommand::Kind::Step) frames += c.count;
    const long last = frames / qv::test::kDigestEvery * qv::test::kDigestEvery;
    replay.checkpoints = qv::test::replayDigests(replay.seed, replay.script, last);
    if (replay.checkpoints.empty()) {
        std::cerr << "record_replay: the script plays fewer than " << qv::test::kDigestEvery << " frames\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    out << qv::test::formatReplay(description, replay);
    return out ? 0 : 1;
}
