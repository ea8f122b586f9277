#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace app {

// Every picture and sound the content files name must be one the asset generator made: a
// misspelt "goblin_walk" would otherwise show nothing, or play nothing, with one log line in a
// game that looks fine to the check. Reads the JSON files of the content folder (and its layouts)
// again and returns one error per unknown name, naming the file and the field.
//   pictures: fields "picture", "off", "portrait" and "frames", and every field of "sprites" and
//             "visuals"; a unit's "animation" names the frames under unit/Tower/<name>/, of
//             which "<name>_idle" must exist
//   sounds:   the entries of every list whose name ends in "Clips" ("" is no sound)
//   music:    fields "music"
std::vector<std::string> CheckAssetNames(const std::string& contentDir, const engine::Resources& resources);

}  // namespace app
