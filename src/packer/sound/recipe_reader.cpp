/*
 * Builds a recipe from an XML element in three stages. The attributes of the element come first,
 * because the parts need the bar and loop lengths worked out from them. Each part then appends its
 * notes to one shared list and checks those it added. Transposition and speed are applied last, to
 * all notes at once, so the parts work in untransposed pitch and unscaled time. Any mistake ends
 * the reading through fail().
 */
#include "packer/sound/recipe_reader.h"

#include <cmath>
#include <map>

#include "packer/sound/recipe_attributes.h"
#include "support/text.h"

namespace packer::sound {
namespace {

const std::map<std::string, Wave> waves = {
    {"sine", Wave::sine},     {"triangle", Wave::triangle}, {"saw", Wave::saw},
    {"square", Wave::square}, {"noise", Wave::noise},
};

/// The first and second formant, in hertz.
const std::map<std::string, std::pair<double, double>> vowels = {
    {"a", {800, 1250}}, {"e", {520, 1900}}, {"i", {320, 2350}}, {"o", {500, 880}}, {"u", {330, 760}},
};

/// The share of its steps for which a note of a score sounds; the rest keeps equal notes apart.
constexpr double gate = 0.92;
// The level of an "o" in a score, as a share of that of an "x".
constexpr double soft_hit_level = 0.45;

template <class Table>
auto look_up(const Table& table, const std::string& word, const char* what,
             const RecipeAttributes& attributes) {
    // Asked first, so that an unknown word is reported with its element and not as a bare
    // std::out_of_range from at().
    if (!table.contains(word)) {
        attributes.fail("there is no " + std::string(what) + " \"" + word + "\"");
    }
    return table.at(word);
}

// Curves hold octaves, so adding here multiplies the frequency: 1 doubles it. An empty curve stays
// empty and thus unused.
void shift(Curve& curve, double octaves) {
    for (double& value : curve) {
        value += octaves;
    }
}

/// The attributes that <tone> and <notes> share: how a note sounds.
Note read_instrument(RecipeAttributes& attributes) {
    Note note;
    note.start = attributes.number("at", 0);
    note.length = attributes.number("length", 0);
    note.level = attributes.number("level", note.level);
    // Without a word the wave stays a sine; of several words the last one counts.
    for (const std::string& word : attributes.words("wave")) {
        note.wave = look_up(waves, word, "wave", attributes);
    }
    note.pitch = attributes.frequencies("pitch");
    std::tie(note.vibrato.per_second, note.vibrato.depth) = attributes.two_numbers("vibrato");
    note.detune = attributes.number("detune", 0);
    std::tie(note.fm_ratio, note.fm_depth) = attributes.two_numbers("fm");
    // An absent or shorter attack becomes the default 0.003 s. It must not reach 0, because the
    // envelope divides by it, as it does by the release below.
    note.attack = std::max(attributes.number("attack", 0), note.attack);
    note.decay = attributes.number("decay", 0);
    note.sustain = attributes.number("sustain", 0, 0, 1);
    note.release = attributes.number("release", note.release, 0.004, 10);
    std::tie(note.tremolo.per_second, note.tremolo.depth) = attributes.two_numbers("tremolo");
    note.lowpass = attributes.frequencies("lowpass");
    note.highpass = attributes.frequencies("highpass");
    note.bandpass = attributes.frequencies("bandpass");
    note.resonance = attributes.number("resonance", note.resonance, 0.5, 20);
    // Each vowel adds one point to both curves, so they are equally long and play() need only ask
    // whether the first is empty. "a i" glides the first formant from 800 down to 320 Hz.
    for (const std::string& word : attributes.words("vowels")) {
        const auto [first, second] = look_up(vowels, word, "vowel", attributes);
        note.first_formant.push_back(std::log2(first));
        note.second_formant.push_back(std::log2(second));
    }
    note.drive = attributes.number("drive", 0);
    note.pan = attributes.number("pan", 0, -1, 1);
    note.reverb = attributes.number("reverb", 0);
    note.echo = attributes.number("echo", 0);
    return note;
}

/// One note, or a run of them that may climb and fade.
void read_tone(RecipeAttributes& attributes, std::vector<Note>& notes) {
    Note note = read_instrument(attributes);
    if (note.length <= 0) {
        attributes.fail("<tone> needs a length");
    }
    // Without "every" the repeats follow each other with no gap, release aside.
    const double every = attributes.number("every", note.length);
    const double climb = attributes.number("climb", 0, -48, 48) / 12;
    const double fade = attributes.number("fade", 1);
    // The first copy is unchanged and each later one builds on the one before. With repeat 3,
    // climb 12 and fade 0.5 the levels are 1, 0.5 and 0.25 of the first, and the pitch rises by 0,
    // 1 and 2 octaves.
    for (double left = attributes.number("repeat", 1, 1); left > 0; --left) {
        notes.push_back(note);
        note.start += every;
        note.level *= fade;
        shift(note.pitch, climb);
    }
}

/// The notes that one word of a score starts: a drum hit, a rest, a note or a chord.
std::vector<Note> notes_of(const std::string& word, Note instrument, const RecipeAttributes& attributes) {
    if (word == ".") {
        return {};
    }
    // A hit keeps the pitch of the instrument. That may be empty, which read_part() accepts for
    // noise alone.
    if (word == "x" || word == "o") {
        instrument.level *= word == "x" ? 1 : soft_hit_level;
        return {instrument};
    }
    std::vector<Note> chord;
    // "C4+E4+G4" yields three notes that differ only in pitch. Each name replaces the whole pitch
    // curve of the instrument, so a note from a score does not glide.
    for (const std::string& name : support::split(word, '+')) {
        const auto pitch = parse_frequency(name);
        if (!pitch) {
            attributes.fail("\"" + name + "\" is no note");
        }
        instrument.pitch = {*pitch};
        chord.push_back(instrument);
    }
    return chord;
}

/// A score. Bars are parted by "|", and the words of a bar share its time equally.
void read_score(RecipeAttributes& attributes, const std::string& score, double music_bar,
                std::vector<Note>& notes) {
    // A length of 0 here means that the score decides how long its notes sound.
    const Note instrument = read_instrument(attributes);
    const double bar_length = attributes.number("bar", music_bar);
    if (bar_length <= 0) {
        attributes.fail("outside music, <notes> needs the length of a bar");
    }
    // Bars count from 1: with bars of 2 s, from 3 starts the score 4 s after "at".
    double time = instrument.start + (attributes.number("from", 1, 1) - 1) * bar_length;
    // Starts behind the notes of earlier parts, so that a "-" at the beginning cannot lengthen
    // those.
    std::size_t first_sounding = notes.size();
    for (double left = attributes.number("repeat", 1, 1); left > 0; --left) {
        for (const std::string& bar : support::split(score, '|')) {
            const std::vector<std::string> words = support::words(bar);
            for (const std::string& word : words) {
                // A "-" leaves first_sounding alone, so the last notes go on growing. A rest moves
                // it to the end of the list, so a "-" after a rest prolongs nothing.
                if (word != "-") {
                    first_sounding = notes.size();
                    for (const Note& note : notes_of(word, instrument, attributes)) {
                        notes.emplace_back(note).start = time;
                    }
                }
                // Each bar is divided by its own number of words. A bar without words never gets
                // here and takes no time.
                time += bar_length / static_cast<double>(words.size());
                // Worked out anew after every word. In a bar of 2 s, "C4 - E4 ." first gives C4
                // 0.46 s, then 0.92 s at the "-"; E4 gets 0.46 s and the rest changes nothing.
                for (std::size_t index = first_sounding; index < notes.size() && instrument.length == 0;
                     ++index) {
                    notes[index].length = (time - notes[index].start) * gate;
                }
            }
        }
    }
}

void read_part(const XmlFile& file, pugi::xml_node part, double music_bar, Recipe& recipe) {
    RecipeAttributes attributes(file, part);
    // Only the notes from here on belong to this part, so a complaint below names the right
    // element.
    const std::size_t first = recipe.notes.size();
    if (std::string_view(part.name()) == "tone") {
        read_tone(attributes, recipe.notes);
    } else if (std::string_view(part.name()) == "notes") {
        read_score(attributes, part.child_value(), music_bar, recipe.notes);
    } else {
        attributes.fail("expected <tone> or <notes>");
    }
    // Has to follow the branches above, which read the attributes that each kind of part knows.
    attributes.refuse_unread();
    for (std::size_t index = first; index < recipe.notes.size(); ++index) {
        const Note& note = recipe.notes[index];
        // play() looks up the pitch curve of every wave but noise, and frequency_at() needs at
        // least one point.
        if (note.pitch.empty() && note.wave != Wave::noise) {
            attributes.fail("every wave but noise needs a pitch");
        }
        // Only the start counts, as close_loop() folds what rings on back to the beginning. The
        // millisecond absorbs rounding in the summed times, so that a note meant for the very end
        // of the loop is caught too.
        if (recipe.loop_length > 0 && note.start > recipe.loop_length - 0.001) {
            attributes.fail("this part has more bars than the music");
        }
    }
}

/// Plays a note as a smaller or larger creature would: its mouth changes less than its pitch.
void adapt(Note& note, double octaves, double speed) {
    // Transposing by 12 semitones doubles the pitch but raises these filters by a third of an
    // octave, about 1.26 times. The highpass stays where it is.
    shift(note.pitch, octaves);
    for (Curve* filter : {&note.lowpass, &note.bandpass, &note.first_formant, &note.second_formant}) {
        shift(*filter, octaves / 3);
    }
    // Attack and release keep their times at any speed.
    for (double* time : {&note.start, &note.length, &note.decay}) {
        *time /= speed;
    }
}

} // namespace

Recipe read_recipe(const XmlFile& file, pugi::xml_node element) {
    RecipeAttributes attributes(file, element);
    // Their values are not used here; reading them keeps refuse_unread() from rejecting them.
    attributes.words("name");
    attributes.words("bundles");

    Recipe recipe;
    recipe.volume = attributes.number("volume", recipe.volume, 0.01, 4);
    recipe.room = attributes.number("room", recipe.room, 0.1, 4);
    recipe.echo_time = attributes.number("echo_time", recipe.echo_time, 0.01, 1);
    const double octaves = attributes.number("transpose", 0, -48, 48) / 12;
    double speed = 1;
    double music_bar = 0;
    if (std::string_view(element.name()) == "music") {
        // Four beats a bar: tempo 120 makes a bar of 2 s, and 8 bars a loop of 16 s. Outside music
        // both lengths stay 0, so a score must then give its own bar.
        music_bar = 4 * 60 / attributes.number("tempo", 120, 30, 300);
        recipe.loop_length = music_bar * attributes.number("bars", 1, 1, 64);
    } else {
        speed = attributes.number("speed", 1, 0.1, 10);
    }
    // As each branch reads only its own attributes, this refuses "speed" on music and "tempo" on a
    // sound.
    attributes.refuse_unread();

    for (const pugi::xml_node part : elements_of(element)) {
        read_part(file, part, music_bar, recipe);
    }
    // A score made up of rests gets here without a note.
    if (recipe.notes.empty()) {
        attributes.fail("this recipe is silent");
    }
    // Music always has speed 1, so the starts checked against the loop length still hold after
    // this.
    for (Note& note : recipe.notes) {
        adapt(note, octaves, speed);
    }
    return recipe;
}

} // namespace packer::sound
