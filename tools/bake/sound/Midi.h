#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

/// The General MIDI instruments in snake case, each at the index of its program.
std::vector<std::string> Instruments();

/// How long a standard MIDI file lasts as written, closing rests included and the instruments' ringing not.
double WrittenSeconds(std::string_view midi);

}  // namespace bake::sound
