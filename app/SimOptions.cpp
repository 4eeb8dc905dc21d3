/*
 * Turns the command-line words into one SimOptions value, or into a sentence saying what is wrong
 * with them. A single pass over the arguments checks each option's own value with the small
 * parsers at the top, which accept a text only as a whole. Rules that join several options wait
 * until that pass is over, so options may come in any order. The first failure ends the parse with
 * an empty result and the reason in error.
 */
#include "app/SimOptions.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "weapons/WeaponTemplates.hpp"

namespace {
// Decimal only: no hexadecimal ("0x10"), no leading space or plus, no "inf".
bool ParseDouble(const std::string& s, double& out) {
    double v = 0.0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The number must use up the whole text, so "2.5s" fails although 2.5 was read from it.
    // from_chars itself accepts "inf" and "nan", which is why isfinite is asked as well. Since v
    // is copied only after these checks, a failure leaves out as it was.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}
bool ParseU64(const std::string& s, uint64_t& out) {
    // For an unsigned type from_chars takes no minus sign and reports a number too large instead
    // of wrapping it. Unlike ParseDouble it writes straight to out: "12x" stores 12 and still
    // returns false, so out must not be used after a failure.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
// True for a path that ends in kExt, in the same case, with a name in front: "a.png" passes,
// ".png" and "a.PNG" do not. The length test comes first because it also keeps the index of the
// character before the extension from wrapping below zero.
bool EndsWith(const std::string& path, std::string_view kExt) {
    // "x/.png" is a hidden file with no name, not a picture name.
    if (path.size() <= kExt.size() || path[path.size() - kExt.size() - 1] == '/') return false;
    return path.compare(path.size() - kExt.size(), kExt.size(), kExt) == 0;
}
// As a user would type it: "10000000", "2.5", not "1e+07" or "2.500000".
std::string Num(double s) {
    char buf[32];
    // Ten significant digits keep 10000000 in plain form; the default six of %g would print it as
    // 1e+07.
    std::snprintf(buf, sizeof buf, "%.10g", s);
    return buf;
}
// "KIND:DX:Y" or "KIND:DX:Y:V,V,...".
bool ParseSpawn(const std::string& s, SimSpawn& out) {
    std::vector<std::string> parts;
    size_t from = 0;
    // Each turn cuts off the text before a colon, and the rest after the last colon is added below
    // the loop. A trailing colon therefore gives an empty last part: "5:2:0:" has four parts, and
    // the empty value list is then refused.
    for (size_t colon; (colon = s.find(':', from)) != std::string::npos; from = colon + 1) {
        parts.push_back(s.substr(from, colon - from));
    }
    parts.push_back(s.substr(from));
    if (parts.size() < 3 || parts.size() > 4) return false;
    uint64_t kind = 0;
    // The range is checked on the 64-bit number, before the cast to int could change a huge one.
    if (!ParseU64(parts[0], kind) || kind > 122) return false;
    out.kind = static_cast<int>(kind);
    if (!ParseDouble(parts[1], out.dx) || !ParseDouble(parts[2], out.y)) return false;
    out.data.clear();
    if (parts.size() == 4) {
        size_t at = 0;
        const std::string& list = parts[3];
        // Reads at least one value and stops after the one with no comma behind it. In "1,2," the
        // last comma leaves at equal to the list's length, where substr still gives an empty text,
        // and ParseDouble refuses that.
        while (true) {
            size_t comma = list.find(',', at);
            double v = 0.0;
            if (!ParseDouble(list.substr(at, comma == std::string::npos ? std::string::npos : comma - at), v))
                return false;
            out.data.push_back(static_cast<float>(v));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
    }
    return true;
}
}  // namespace

const char* SimUsage() {
    // The limits in this text are typed by hand and repeat checks made in the parsers below, so a
    // changed range has to be changed in both places.
    return "usage: figgan-sim [--seconds S] [--seed N] [--stage NAME] [--autoplay] [--bot] [--weapon ID]\n"
           "                  [--png FILE.png --at SECONDS] [--wav FILE.wav] [--spawn KIND:DX:Y[:V,V,...]]...\n"
           "  --stage title[:G] | area:N[:hard] | hidden:N | boss:N[:A] | battleship | machines | groundcracks | "
           "bombdrone "
           "| tutorial[:charged] | result | reward | equip[:N[:P]] | upgrade | modes[:P]\n"
           "  --level N   an area stage starts at wave level N (1 to 13)\n"
           "  hidden:N is a hidden boss stage: 100 to 103 the equipment bosses, 104 to 110 the seven gem bosses,\n"
           "  200 the gem-boss challenge (the next gem boss of the cycle)\n"
           "  boss:N is area 1 (boss:N:A area A) without waves, against area boss N alone (50 to 66)\n"
           "  --first-play  an area stage starts as on a fresh installation, with the how-to cards\n"
           "  --bot  a seeded test player taps and swipes through the engine's input\n"
           "  --watch  reports the longest stretch of a live player on an empty field and the longest a\n"
           "           live enemy stayed out of view (a stuck wave or a lost enemy shows there)\n"
           "  --capes N  the save owns N capes (0 to 14) when the stage starts\n"
           "  --weapon ID  the player holds weapon ID (0 bare hands, 1 to 91, or 10000) in place of the\n"
           "               stored choice\n"
           "  --spawn  puts pool kind KIND (0 to 122) into play DX from the player at height Y (the ground\n"
           "           is 0) when the stage starts, with the spawn values V (a developer's look at one object)\n"
           "  the stage starts when the start-up reaches the title demo; --seconds (default 10, at most\n"
           "  10000000) and --at (within the run) count from there, the wall time from the start of the process\n"
           "  --size WxH  the screen is W x H pixels (320 to 7680 by 240 to 4320; default 1280x720), as in a\n"
           "              window of that size: the frame --png saves has it\n"
           "  --wav  writes the run's sound, mixed as the desktop mixes it, as 16-bit stereo at 48 kHz\n"
           "  --help, -h  this text\n";
}

// A repeated option overrides its earlier value, except --spawn, which adds one more object each
// time.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    bool sawAt = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--stage --bot" reads "--bot" as the
        // stage name. Moving i on keeps the loop from reading the value again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // The loop goes on after this, so a bad argument elsewhere on the line still gives an
            // error instead of the help.
            o.help = true;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.seconds) || o.seconds < 0) {
                error = "--seconds takes a number of seconds >= 0, not '" + v + "'";
                return std::nullopt;
            }
            if (o.seconds > SimOptions::kMaxSeconds) {
                error = "--seconds is at most " + Num(SimOptions::kMaxSeconds) + ", not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseU64(v, o.seed)) {
                error = "--seed takes a whole number >= 0, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--stage") {
            if (!value(o.stage)) return std::nullopt;
            // Parse is handed error to fill in, so no message is made here.
            auto spec = game::SimStage::Parse(o.stage, error);
            if (!spec) return std::nullopt;
            o.stageSpec = *spec;
        } else if (a == "--first-play") {
            o.firstPlay = true;
        } else if (a == "--level") {
            if (!value(v)) return std::nullopt;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.level);
            // A level of 0 means "not given" in the checks after the loop, so it cannot be
            // accepted as a value.
            if (v.empty() || ec != std::errc() || end != v.data() + v.size() || o.level < 1 || o.level > 13) {
                error = "--level takes a wave level from 1 to 13, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--spawn") {
            if (!value(v)) return std::nullopt;
            SimSpawn spawn;
            if (!ParseSpawn(v, spawn)) {
                error = "--spawn takes KIND:DX:Y or KIND:DX:Y:V,V,... with KIND 0 to 122, not '" + v + "'";
                return std::nullopt;
            }
            o.spawns.push_back(std::move(spawn));
        } else if (a == "--weapon") {
            if (!value(v)) return std::nullopt;
            constexpr auto kLast = static_cast<uint64_t>(WeaponTemplates::kLastWeaponID);
            constexpr auto kCustom = static_cast<uint64_t>(WeaponTemplates::kFirstCustomID);
            uint64_t id = 0;
            // The custom id lies apart from the normal range, so it is let through by name while
            // the ids between the two are refused.
            if (!ParseU64(v, id) || (id > kLast && id != kCustom)) {
                error = "--weapon takes a weapon id from 0 to " + std::to_string(WeaponTemplates::kLastWeaponID) +
                        " or " + std::to_string(WeaponTemplates::kFirstCustomID) + ", not '" + v + "'";
                return std::nullopt;
            }
            o.weapon = static_cast<int>(id);
        } else if (a == "--capes") {
            if (!value(v)) return std::nullopt;
            uint64_t n = 0;
            if (!ParseU64(v, n) || n > 14) {
                error = "--capes takes an unlocked-cape count from 0 to 14, not '" + v + "'";
                return std::nullopt;
            }
            o.capes = static_cast<int>(n);
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--wav") {
            if (!value(o.wav)) return std::nullopt;
            if (!EndsWith(o.wav, ".wav")) {
                error = "--wav takes a file name ending in .wav, not '" + o.wav + "'";
                return std::nullopt;
            }
        } else if (a == "--png") {
            if (!value(o.png)) return std::nullopt;
            if (!EndsWith(o.png, ".png")) {
                error = "--png takes a file name ending in .png, not '" + o.png + "'";
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            char end = 0;
            // The extra %c catches anything after the height: "1280x720" converts two items,
            // "1280x720p" three and "1280x" only one, so exactly two means a complete size.
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &end) != 2 || w < 320 || w > 7680 || h < 240 || h > 4320) {
                error = "--size takes WxH pixels (320 to 7680 by 240 to 4320), not '" + v + "'";
                return std::nullopt;
            }
            o.screenWidth = w;
            o.screenHeight = h;
        } else if (a == "--at") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.pngAt) || o.pngAt < 0) {
                error = "--at takes a number of seconds >= 0, not '" + v + "'";
                return std::nullopt;
            }
            // A flag is needed because 0 is a valid moment and so cannot mark --at as missing.
            sawAt = true;
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Help skips the joint checks below: "--help --level 3" succeeds without an area stage.
    if (o.help) return o;
    if (o.level != 0 && o.stageSpec.kind != game::SimStage::Kind::Area &&
        o.stageSpec.kind != game::SimStage::Kind::Boss) {
        error = "--level needs an area stage (--stage area:N or boss:N)";
        return std::nullopt;
    }
    if (o.firstPlay && o.stageSpec.kind != game::SimStage::Kind::Area) {
        error = "--first-play needs an area stage (--stage area:N)";
        return std::nullopt;
    }
    // These are copied only now because --stage replaces the whole stageSpec, which would drop a
    // level or weapon given before it.
    o.stageSpec.level = o.level != 0 ? o.level : 1;
    o.stageSpec.firstPlay = o.firstPlay;
    o.stageSpec.weapon = o.weapon;
    if (sawAt && o.png.empty()) {
        error = "--at says when to save a frame: give --png FILE.png with it";
        return std::nullopt;
    }
    if (!o.png.empty() && !sawAt) {
        error = "--png needs --at SECONDS: the moment of the run to save";
        return std::nullopt;
    }
    // The very end of the run is allowed. Without --seconds the default length counts, so with its
    // 10 seconds "--at 12" is refused.
    if (sawAt && o.pngAt > o.seconds) {
        error = "--at " + Num(o.pngAt) + " is after the end of the run (--seconds " + Num(o.seconds) + ")";
        return std::nullopt;
    }
    return o;
}
