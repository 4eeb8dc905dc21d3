#include "app/SimOptions.hpp"

#include <charconv>
#include <cmath>

namespace {
bool ParseDouble(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
bool ParseU64(const std::string& s, uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--seconds") {
            if (!value(v) || !ParseDouble(v, o.seconds) || o.seconds < 0) {
                if (error.empty()) error = "--seconds takes a number of seconds >= 0, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v) || !ParseU64(v, o.seed)) {
                if (error.empty()) error = "--seed takes a whole number >= 0, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--stage") {
            if (!value(o.stage)) return std::nullopt;
            auto spec = game::SimStage::Parse(o.stage, error);
            if (!spec) return std::nullopt;
            o.stageSpec = *spec;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--png") {
            if (!value(o.png)) return std::nullopt;
        } else if (a == "--at") {
            if (!value(v) || !ParseDouble(v, o.pngAt) || o.pngAt < 0) {
                if (error.empty()) error = "--at takes a number of seconds >= 0, not '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}
