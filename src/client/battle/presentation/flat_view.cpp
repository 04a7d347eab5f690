#include "client/battle/presentation/flat_view.h"

#include <numbers>
#include <variant>

#include "client/battle/playback/step_controller.h"
#include "client/battle/presentation/effect_catalogue.h"
#include "client/core/net/api.h"
#include "rules/names.h"

namespace client {

namespace {

using enum rules::SkillType;
using Do = Beat::Do;

/// Canvas units a second.
constexpr float walking_speed = 950;
constexpr float highest_popup = 560;
constexpr float stat_change_seconds = 0.7f;

constexpr Color red = Color::rgb(0xE8384F), green = Color::rgb(0x22B24C), blue = Color::rgb(0x2F6BFF);

/// Those that mark every square they hit; the others mark their target.
bool marks_each_hit(rules::SkillType type) {
    return type == Punch || type == Heal || type == Thunderforce || type == Bomb || type == Poisonshots ||
           type == Fireblast || type == Groupprotect;
}

/// Those that have not gone by themselves.
void destroy_all(std::vector<Object>& objects) {
    for (const Object& object : objects) {
        if (object) {
            object.destroy();
        }
    }
    objects.clear();
}

} // namespace

std::vector<std::pair<PieceId, Popup>> effect_popups(const Battle_FieldPlayers& board, const SkillCast& cast,
                                                     const std::string& effect) {
    std::vector<std::pair<PieceId, Popup>> popups;
    for (const SkillCast::Hit& hit : cast.hits) {
        for (const protocol::CARDEFFECTS& each : board.piece(hit.piece).CARD_EFFECTS) {
            if (each.effect_typ == effect) {
                popups.emplace_back(hit.piece, Popup{each.value, effect, effect, green, '-'});
            }
        }
    }
    return popups;
}

bool FlatView::quick() const {
    return animation_mode() == 2;
}

Routine FlatView::slide(Object object, Vec3 target) {
    const Vec3 start = object.position();
    const float seconds = object.shown() ? glm::distance(start, target) / walking_speed : 0;
    co_await tween(seconds, [&](float t) { object.set_position(start + (target - start) * t); });
}

Object FlatView::pop(const Popup& popup, Vec3 over, PopupEnd end) const {
    // From the top row it would rise out of the picture.
    over.y = std::min(over.y, highest_popup);
    return create_popup(popup, pnl_AnimationField, over, end);
}

bool FlatView::unpopped_later() const {
    for (size_t i = next_beat_; i < script_.beats.size(); ++i) {
        switch (script_.beats[i].what) {
        case Do::unpop:
            return true;
        case Do::damage:
        case Do::reduce:
        case Do::value:
            return false;
        default:
            break;
        }
    }
    return false;
}

void FlatView::play_king_sound(PieceId king, const char* clip) const {
    world().mixer.play(bundles().LoadPlayerSoundFromBundle(board().piece(king).card_id, clip), music_volume(),
                       false);
}

Routine FlatView::walk(Walk walk) {
    const Vec3 from = flat().position_of(walk.from), to = flat().position_of(walk.to);
    flat().panel(walk.piece).bring_to_front();
    co_await slide(flat().panel(walk.piece), walk.defender ? move_towards(to, from, 70) : to);
}

Routine FlatView::castle(Walk king, Walk rook) {
    co_await walk(king);
    co_await walk(rook);
}

Routine FlatView::end_attack(Walk attack, bool captured, rules::HitSteps) {
    co_await slide(flat().panel(attack.piece), flat().position_of(captured ? attack.to : attack.from));
}

Routine FlatView::fly(rules::SkillType type, Flight flight) {
    const Vec3 from = flat().position_of(flight.from), to = flat().position_of(flight.to);
    const Object missile = create_missile(look_of(type), Effects, from);
    // The icons point left.
    missile["Icon"].set_local_rotation(
        from_euler({0, 0, std::atan2(from.y - to.y, from.x - to.x) * 180 / std::numbers::pi}));
    co_await slide(missile, to);
    end_missile(missile);
}

void FlatView::launch(const SkillCast& cast) {
    std::vector<Flight> ways;
    const int home_row = cast.from.y, far_row = 9 - home_row;
    const bool wing_of_three = cast.from.x == 3;
    switch (script_.launch) {
    case Launch::single:
        ways.push_back({cast.from, cast.target});
        break;
    case Launch::up_to_three:
        for (size_t i = 0; i < std::min<size_t>(cast.hits.size(), 3); ++i) {
            ways.push_back({cast.from, cast.hits[i].square});
        }
        break;
    case Launch::volley:
        for (int column = wing_of_three ? 2 : 6, last = column + 2; column <= last; ++column) {
            Square to{far_row, column};
            // The last hit in its file is its target.
            for (const SkillCast::Hit& hit : cast.hits) {
                if (hit.square.x == column) {
                    to = hit.square;
                }
            }
            ways.push_back({{home_row, column}, to});
        }
        break;
    case Launch::ring:
        ways.push_back({cast.from, {far_row, wing_of_three ? 3 : 7}});
        break;
    case Launch::none:
        break;
    }
    const SkillLook& look = look_of(cast.type);
    const bool sounds_once = script_.launch != Launch::up_to_three;
    for (size_t i = 0; i < ways.size(); ++i) {
        const Vec3 from = flat().position_of(ways[i].from), to = flat().position_of(ways[i].to);
        const Object missile = missiles_.emplace_back(create_missile(look, Effects, from));
        missile["Icon"].set_local_rotation(
            from_euler({0, 0, std::atan2(from.y - to.y, from.x - to.x) * 180 / std::numbers::pi}));
        if (!sounds_once || i == 0) {
            play_battle_sound(script_.shot_sound);
        }
        flights_.push_back(run(slide(missile, to)));
    }
}

void FlatView::drop_missiles() {
    for (const Running& flight : flights_) {
        flight.stop();
    }
    for (const Object& missile : missiles_) {
        if (missile) {
            end_missile(missile);
        }
    }
    flights_.clear();
    missiles_.clear();
}

Routine FlatView::launch_skill(SkillCast cast) {
    overlays_ = !quick();
    next_beat_ = 0;
    script_ = flat_script(scene(), cast.type, rules::side_of(cast.caster), cast.from.x == 3);
    if (!cast.known() && overlays_) {
        // Nothing to show of it.
        script_.beats = {};
        co_return;
    }
    if (!overlays_) {
        // Only marks, with one short sound.
        const bool each_hit = cast.known() && marks_each_hit(cast.type);
        if (each_hit) {
            for (const SkillCast::Hit& hit : cast.hits) {
                flat().mark_with_skill(hit.square, name_of(cast));
                flat().mark_square(hit.square);
            }
        } else {
            flat().mark_with_skill(cast.target, name_of(cast));
        }
        flat().mark_square(cast.from);
        if (!each_hit) {
            flat().unmark_square(cast.target);
        }
        play_battle_sound("punch");
        co_await wait_seconds(0.75f);
        flat().clear_marks();
        co_return;
    }
    if (cast.type == Bomb && cast.hits.empty()) {
        // Nothing to throw at.
        script_.beats = {};
        co_return;
    }
    launch(cast);
    co_await play_beats(cast);
}

Routine FlatView::show_skill_values(SkillCast cast) {
    if (overlays_) {
        co_await play_beats(cast);
    }
}

Routine FlatView::play_beats(const SkillCast& cast) {
    while (next_beat_ < script_.beats.size()) {
        const Beat& beat = script_.beats[next_beat_++];
        if (beat.what == Do::health) {
            co_return;
        }
        co_await play(cast, beat);
    }
}

Routine FlatView::play(const SkillCast& cast, const Beat& beat) {
    const auto any_landed = [&] { return std::ranges::any_of(flights_, &Running::done); };
    switch (beat.what) {
    case Do::land:
        if (script_.launch == Launch::volley) {
            while (!any_landed()) {
                if (beat.seconds > 0) {
                    co_await wait_seconds(beat.seconds);
                }
                co_await next_frame();
            }
        } else if (script_.launch != Launch::up_to_three) {
            co_await wait_until([&] { return std::ranges::all_of(flights_, &Running::done); });
        } else if (!cast.hits.empty() && cast.hits.size() <= 3) {
            co_await wait_until(any_landed);
        }
        break;
    case Do::drop:
        drop_missiles();
        break;
    case Do::sound:
        play_battle_sound(beat.name);
        break;
    case Do::impact: {
        const std::string effect = *beat.name ? beat.name : name_of(cast);
        if (!beat.on_hits) {
            impacts_.push_back(create_effect(effect, Effects, flat().position_of(cast.target)));
            break;
        }
        const size_t count = script_.launch == Launch::up_to_three ? std::min<size_t>(cast.hits.size(), 3)
                                                                     : cast.hits.size();
        for (size_t i = 0; i < count; ++i) {
            impacts_.push_back(create_effect(effect, Effects, flat().position_of(cast.hits[i].square)));
        }
        break;
    }
    case Do::clear:
        destroy_all(impacts_);
        break;
    case Do::damage:
    case Do::reduce:
    case Do::value:
        co_await pass(cast, beat);
        break;
    case Do::blows:
        for (size_t i = 0; i < cast.hits.size(); ++i) {
            const SkillCast::Hit& hit = cast.hits[i];
            const bool bounces = *beat.name && hit.square != cast.target;
            if (bounces) {
                co_await fly(cast.type, {cast.target, hit.square});
                play_battle_sound(beat.name);
            }
            if (*beat.name) {
                flat().mark_with_skill(hit.square, "PunchHit");
            }
            co_await blow(cast, i, bounces);
            flat().unmark_skill(hit.square);
        }
        break;
    case Do::unpop:
        destroy_all(popups_);
        break;
    case Do::wait:
        co_await wait_seconds(beat.seconds);
        break;
    case Do::health:
        break;
    }
}

Routine FlatView::pass(const SkillCast& cast, const Beat& beat) {
    // Where each popup rises: over a hit piece, or on the target square of a skill of one missile.
    std::vector<std::pair<std::variant<PieceId, Square>, Popup>> popups;
    if (beat.what == Do::reduce) {
        for (const auto& [piece, popup] : effect_popups(board(), cast, beat.name)) {
            popups.emplace_back(piece, popup);
        }
    } else if (beat.what == Do::damage) {
        for (const SkillCast::Hit& hit : cast.hits) {
            popups.emplace_back(hit.piece, Popup{cast.value, "Health", beat.name, red, '-'});
        }
    } else {
        const SkillLook& look = look_of(cast.type);
        const Popup popup{cast.value, beat.name, beat.name,
                          rules::effect_named(beat.name) ? blue : look.sign < 0 ? red : green,
                          look.sign < 0 ? '-' : '+'};
        if (script_.launch == Launch::single) {
            popups.emplace_back(cast.target, popup);
        } else {
            for (const SkillCast::Hit& hit : cast.hits) {
                popups.emplace_back(hit.piece, popup);
            }
        }
    }
    const bool each = beat.pace == Beat::Pace::each ||
                      (beat.pace == Beat::Pace::each_on_opposing && rules::side_of(cast.caster) == Side::Enemy);
    const PopupEnd end = unpopped_later() ? PopupEnd::when_destroyed : PopupEnd::by_itself;
    destroy_all(popups_);
    for (const auto& [on, popup] : popups) {
        const Vec3 over = std::holds_alternative<PieceId>(on) ? flat().panel(std::get<PieceId>(on)).position()
                                                              : flat().position_of(std::get<Square>(on));
        const Object made = pop(popup, over, beat.stays > 0 ? PopupEnd::when_destroyed : end);
        if (end == PopupEnd::when_destroyed) {
            popups_.push_back(made);
        } else if (beat.stays > 0) {
            made.destroy_after(beat.stays);
        }
        if (each) {
            co_await wait_seconds(beat.seconds);
        }
    }
    if (!each && beat.seconds > 0) {
        co_await wait_seconds(beat.seconds);
    }
}

Routine FlatView::show_marks(Walk walk, std::optional<SkillCast> cast, float seconds) {
    if (!cast) {
        flat().mark_square(walk.from);
    } else if (cast->known() && marks_each_hit(cast->type)) {
        for (const SkillCast::Hit& hit : cast->hits) {
            flat().mark_with_skill(hit.square, name_of(*cast));
            flat().mark_square(hit.square);
        }
    } else {
        flat().mark_with_skill(cast->target, name_of(*cast));
        flat().mark_square(cast->target);
    }
    flat().mark_square(walk.to);
    co_await wait_seconds(seconds);
    flat().clear_marks();
}

Routine FlatView::announce_check(Check check) {
    const bool on_own_king = rules::side_of(check.king) == Side::Player;
    pnl_Chess["img_attacker"].set_picture(
        bundles().LoadPlayerTexture2D(board().piece(check.checkers.front()).card_id));
    pnl_Chess["img_king"].set_picture(bundles().LoadPlayerTexture2D(board().piece(check.king).card_id));
    const Color color = Color::rgb(on_own_king ? 0xFF5D6C : 0x2FD4C4);
    pnl_Chess["Band"].set_color(color);
    play_king_sound(check.king, "hit");
    pnl_Chess.show();
    co_await wait_seconds(2);
    pnl_Chess.hide();

    // The frames of a check on the own king are round, so that they read apart from the others without
    // their colour.
    check_frames_.clear();
    check.checkers.insert(check.checkers.begin(), check.king);
    for (const PieceId id : check.checkers) {
        const Object frame = check_frame.instantiate(ChessThunder, flat().panel(id).position());
        frame.set_color(color);
        frame["Ring"].set_active(on_own_king);
        frame["Ring"].set_color(color);
        if (id != check.king) {
            check_frames_.push_back(frame);
        } else {
            king_frame_ = frame;
        }
    }
    co_await wait_seconds(1);
    if (create_hit_effekt_on_Gameobj(flat().panel(check.king), Effects)) {
        co_await wait_seconds(1);
    }
}

Routine FlatView::strike_king(Check check, int) {
    // A king that falls takes its frame and the first checker's along; the others stay until it has gone.
    const bool falls = board().piece(check.king).CARD_HEALTH <= 0 &&
                       Api::GetInstance().getObject()->battledata.piece(check.king).CARD_HEALTH <= 0;
    if (falls && !check_frames_.empty()) {
        for (const Object& frame : {king_frame_, check_frames_.front()}) {
            if (frame) {
                frame.destroy();
            }
        }
        co_return;
    }
    check_frames_.clear();
    ChessThunder.destroy_children();
}

Routine FlatView::show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side) {
    if (animation_mode() != 1) {
        co_return;
    }
    for (const protocol::STATS_CHANGE& change : changes) {
        pop({change.value, change.typ, change.typ, red, '-'}, flat().panel(change.id).position());
    }
    co_await wait_seconds(stat_change_seconds);
}

Routine FlatView::bury(std::vector<PieceId> fallen, std::string) {
    for (const PieceId id : fallen) {
        const Object panel = flat().panel(id);
        panel.set_scale(Vec3(0.7f));
        co_await slide(panel,
                       (rules::side_of(id) == Side::Player ? graveyard_Player : graveyard_Enemy).position());
        panel.hide();
    }
    // What a fallen king's check left.
    check_frames_.clear();
    ChessThunder.destroy_children();
}

void FlatView::settle() {
    drop_missiles();
    impacts_.clear();
    destroy_all(popups_);
    script_.beats = {};
    pnl_Chess.hide();
    check_frames_.clear();
    ChessThunder.destroy_children();
    flat().clear_marks();
    flat().place_panels();
}

ENGINE_COMPONENT(FlatView, pnl_AnimationField, Effects, graveyard_Player, graveyard_Enemy, pnl_Chess,
                 ChessThunder, check_frame);

} // namespace client
