#pragma once
// The game's content by stable name: the fish kinds, the decoration places,
// the decorations and the sounds, read from assets/catalog.json. A kind's position in
// its list is its index everywhere in the game (its slot of the fish counts,
// the value a place holds); its name is how files written later find it.
// New content is one entry at the end of a list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

struct CatalogFish {
    std::string name;          // "Clownfish"
    std::string templateName;  // the fish made in the tank, "FishClownfish"
    std::string picture;       // its button's icon, "fish/fish01_clownfish"
    int price = 0;             // coins; 0 is free from the first visit
};

struct CatalogDecoration {
    std::string name;     // "Seaweed"
    std::string picture;  // shown on its button and in its place
    std::string place;    // the place holder node it stands in, "PlaceHolder0"
    int price = 0;
};

// A sound the game plays by this name: its clip is sounds/<name>.ogg or .wav,
// played by a source of this name the sound manager makes, through the
// operations "Play_" + name and, for a held one, "Stop_" + name.
struct CatalogSound {
    std::string name;      // "ButtonClick"
    float volume = 1;      // 0 to 1
    bool loop = false;     // repeats until stopped (music and held sounds): has a stop
    bool music = false;    // under the music switch and level, else the effects'
    bool tracked = false;  // SoundManager::IsSoundPlaying answers for it
};

class Catalog {
  public:
    static constexpr const char* kFile = "catalog.json";

    std::vector<CatalogFish> fish;
    std::vector<std::string> places;  // place holder names, in slot order
    std::vector<CatalogDecoration> decorations;
    std::vector<CatalogSound> sounds;

    // The catalog of the current asset roots, read on first use (again when
    // the roots change). A missing or broken file gives an empty catalog and
    // a warning; `make check-assets` names the fault.
    static const Catalog& current();
    // Nullopt, with the first fault in `why`, unless `text` is a catalog
    // whose names are unique and whose decorations stand in places it lists.
    static std::optional<Catalog> parse(std::string_view text, std::string& why);

    // Positions by name; -1 when there is no such entry.
    int fishIndex(std::string_view name) const;
    int decorationIndex(std::string_view name) const;
    int placeIndex(std::string_view name) const;
    int soundIndex(std::string_view name) const;
    // The place slot of decoration `d`, -1 for no such decoration.
    int placeOf(int d) const;
};

}  // namespace ff
