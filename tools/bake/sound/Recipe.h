#pragma once

#include "bake/Stage.h"
#include "bake/sound/Recording.h"
#include "bake/sound/Studio.h"

/// Finished, levelled clips from what authors write. Every function throws ContentError for a mistake.
namespace bake::sound {

/// An entry of a table of sounds.
Recording MakeEffect(const Node& recipe);

/// `file` is where the tune's text came from, under the content folder.
Recording MakeTune(const std::string& abc, const std::string& file);

Recording MakeNarration(const std::string& text, const Voice& voice);

}  // namespace bake::sound
