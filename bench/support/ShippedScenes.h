// The scenes the game ships and the developers' showcases, by name, as the world set-up lists
// them (those whose file exists): benchmarks run every one, so a scene added to the lists is
// measured with the rest.
#pragma once

#include <string>
#include <vector>

namespace bench {

std::vector<std::string> ShippedScenes();

}  // namespace bench
