#pragma once

namespace engine {

/// True when a network interface other than loopback is up and running with an address.
bool HasNonLoopbackInterfaceUp();

}  // namespace engine
