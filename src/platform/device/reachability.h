#pragma once

namespace engine {

// How the device reaches the internet, as the platform reports it.
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

}  // namespace engine
