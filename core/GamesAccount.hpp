#pragma once
#include <optional>
#include <string>

/// The games service as core/'s run data knows it; the games-services front implements it and is
/// its current instance (engine::CurrentAs<GamesAccount>).
class GamesAccount {
public:
    virtual ~GamesAccount() = default;
    /// The signed-in player's id; empty when signed out.
    virtual std::optional<std::string> GetGPGSID() const = 0;
};
