/*
 * Shows one card with its texts, stars, values and skills, and steps through its levels. At the
 * start `cards().Show` decides between a card named by its id and a unit that the account owns;
 * `card_id_` is set from that once, and the other methods rely on it. Each change of level goes
 * through `show_level`, which redraws the values and remembers the level for the next step. The
 * figure follows later, after a download.
 */
#include "client/screens/collection/player_editor.h"

#include "client/core/net/file_downloader.h"

namespace client {

namespace {

constexpr Color background_tints[] = {Color::rgb(0xFFFFFF), Color::rgb(0x00FF00), Color::rgb(0x007AFF),
                                      Color::rgb(0xFF00FF), Color::rgb(0xFFFF00)};

// Only for an owned unit: both callers test `cards().Show` first.
const protocol::PlayerObj& edited_unit() {
    return cards().Dic_invenarPlayer.at(cards().Player_edit_key);
}

} // namespace

void PlayerEditor::on_start() {
    card_id_ = cards().Show ? cards().Player_show_key : edited_unit().card_id;
    const GameStart_Carddata_Info& card = cards().card(card_id_);
    _player_upgradeButton.set_active(!cards().Show);
    _player_name.set_text(card.name);
    _info.set_text(tr(card.desc));
    _type.set_picture(bundles().SkillIconsLoad(card.type + "W"));
    _race.set_picture(bundles().SkillIconsLoad(card.race));
    // A rarity that the game does not know keeps the scene's tint and lights no star.
    if (rules::is_rarity(card.rarity)) {
        // Rarity 3 takes the third tint and lights Star_1 to Star_3. The tints must cover each
        // rarity that `is_rarity` accepts.
        _player_background.set_color(background_tints[card.rarity - 1]);
        for (int star = 1; star <= card.rarity; ++star) {
            _rarity[fmt::format("Star_{}", star)]["Active"].show();
        }
    }
    show_own_level();
    run(load_player());
}

Routine PlayerEditor::load_player() {
    const bool downloaded = co_await downloader().download_Player(card_id_);
    if (!downloaded) {
        const Object message = show_message(download_failure_text());
        // The scene is left only once the message has closed; the return then skips the picture
        // and the wall.
        co_await wait_until([&] { return !message.active(); });
        scenes().Jump_To_Last_Scene();
        co_return;
    }
    _player.set_picture(bundles().LoadActiveTouchedPlayerCard(card_id_));
    _player.get<Animator>().play(bundles().LoadRuntimeAnimatorController(card_id_));
    // Comes last, so that the wall opens on a figure that already has its picture and animation.
    object().get<Common_SceneSwitchWall>().open_wall = true;
}

void PlayerEditor::show_own_level() {
    show_level(cards().Show ? 1 : edited_unit().card_lvl);
}

void PlayerEditor::show_step(const std::string& dir) {
    const int step = dir == "left" ? -1 : dir == "right" ? 1 : 0;
    // At level 1 "left" stays at 1, and at the top level "right" stays there; any other text
    // redraws the current level.
    show_level(std::clamp(_player_step_select + step, 1, cards().card(card_id_).top_level()));
}

void PlayerEditor::show_level(int level) {
    _player_step_select = level;
    const CardFace face = CardFace::of(card_id_, level);
    show_level_progress(_level, level, face.card().rarity, rules::ProgressStyle::Detail);
    _player_stats["Attack"]["Val"].set_text(face.attack);
    _player_stats["Health"]["Val"].set_text(face.health);
    _player_stats["Energy"]["Val"].set_text(face.energy);
    fill_skill_block(_player_skills, face, CostText::plain);
}

void PlayerEditor::tab_handler(const std::string& name) const {
    const bool info = name == "info";
    _tapmenue["Text_Info"]["Focus"].set_active(info);
    _player_skills.set_active(info);
    _tapmenue["Text_Artefakte"]["Focus"].set_active(!info);
    _player_artefakte.set_active(!info);
}

void PlayerEditor::play_player_sound() {
    constexpr const char* kinds[] = {"voice", "hit", "die"};
    // The presses run through voice, hit and die and then start over: the fourth has step 3, and 3
    // % 3 is 0.
    play_sound(bundles().LoadPlayerSoundFromBundle(card_id_, kinds[_player_voice_step++ % std::size(kinds)]));
}

void show_level_progress(const Object& display, int level, int rarity, rules::ProgressStyle style) {
    const std::optional<rules::LevelProgress> progress = rules::calcualte_cardlvl(level, rarity, style);
    display["Text_Level"].set_text(level);
    display["Text_Exp"].set_text(progress ? progress->text : "");
    // Without a progress the text is cleared, but the bar keeps its last maximum and value.
    if (progress) {
        Slider& bar = display["Bar"].get<Slider>();
        bar.set_max(static_cast<float>(progress->maximum));
        bar.set_value(static_cast<float>(progress->value));
    }
}

ENGINE_COMPONENT(PlayerEditor, _player, _player_name, _player_background, _rarity, _race, _type, _level,
                 _info, _player_stats, _player_skills, _player_artefakte, _tapmenue, _player_upgradeButton,
                 show_step, tab_handler, play_player_sound);

} // namespace client
