/*
 * Plays a headless script on a new game and condenses the game's state into short hashes at fixed
 * step counts, and reads and writes the text that keeps script, seed and hashes together. Two runs
 * can then be compared checkpoint by checkpoint. Playing goes through a Session that draws no
 * frames, and each hash is taken from the state dump with a few keys removed.
 */
#include "support/replay.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/dump.h"
#include "support/harness.h"

namespace qv::test {

namespace {

constexpr std::array<const char*, 5> kUnplayedKeys{"draws", "ledger", "speed", "paused", "simulation_steps"};

std::string fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    // The unsigned char keeps bytes above 127 from being sign-extended into the upper bits of the
    // hash; the multiplication wraps modulo 2^64 by design.
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen zero-padded digits and the terminating null; readReplay refuses a digest of any
    // other length.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

template <class T>
bool parseWhole(const std::string& text, T& out) {
    // The whole word must be a number: from_chars stops at the x of "12x", so end falls short and
    // the parse fails, as it does for an empty word.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::string stateDigest(const Game& game) {
    Json state = dumpState(game);
    for (const char* key : kUnplayedKeys) state.erase(key);
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return fnv1a(state.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void playUndrawn(Session& session, const ScriptCommand& c) {
    if (c.kind == ScriptCommand::Kind::Step)
        session.step(c.count, Session::Frames::None);
    else
        session.apply(c);
}

std::vector<Checkpoint> replayDigests(std::uint64_t seed, const std::string& script, long lastStep) {
    // Declared before the session, so the folder is removed only after the session that uses it is
    // gone.
    const TempDir dir;
    Session session({.seed = seed, .saveDir = dir.path()});
    std::vector<Checkpoint> out;
    const auto stepTo = [&](long until) {
        while (session.game().steps() < until && !session.game().ended()) {
            // The next multiple strictly above the current step: a Step of 1700 from 2500 stops at
            // 3000 and 4000 for digests, then at 4200 without one. Starting at exactly 3000 gives
            // 4000, so no checkpoint is taken twice.
            const long next = (session.game().steps() / kDigestEvery + 1) * kDigestEvery;
            const long to = std::min(until, next);
            session.step(static_cast<int>(to - session.game().steps()), Session::Frames::None);
            // A game that ends before the boundary leaves no digest for it; past lastStep the
            // script plays on, unrecorded.
            if (session.game().steps() == next && next <= lastStep)
                out.push_back({next, stateDigest(session.game())});
        }
    };
    for (const ScriptCommand& c : parseScript(script).commands) {
        if (c.kind == ScriptCommand::Kind::Step)
            stepTo(session.game().steps() + c.count);
        else
            playUndrawn(session, c);
    }
    return out;
}

Replay readReplay(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return {};
    }
    Replay r;
    bool seeded = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string hash, what, first, second;
        words >> hash >> what >> first >> second;
        if (hash == "#" && what == "seed") {
            seeded = parseWhole(first, r.seed);
            if (!seeded) error = file.string() + ":" + std::to_string(number) + ": a seed needs a whole number";
        } else if (hash == "#" && what == "digest") {
            Checkpoint c;
            if (!parseWhole(first, c.step) || second.size() != 16) {
                error = file.string() + ":" + std::to_string(number) + ": a digest needs a step and 16 hex digits";
                return {};
            }
            c.digest = second;
            r.checkpoints.push_back(c);
        } else {
            // Other comment lines stay in the script too.
            r.script += line + "\n";
        }
    }
    if (!seeded || r.checkpoints.empty()) {
        if (error.empty()) error = file.string() + " holds no seed or no digest";
        return {};
    }
    return r;
}

std::string formatReplay(const std::string& description, const Replay& replay) {
    std::string out;
    std::istringstream lines(description);
    for (std::string line; std::getline(lines, line);) out += "# " + line + "\n";
    out += "# seed " + std::to_string(replay.seed) + "\n";
    for (const Checkpoint& c : replay.checkpoints) out += "# digest " + std::to_string(c.step) + " " + c.digest + "\n";
    return out + replay.script;
}

}  // namespace qv::test
