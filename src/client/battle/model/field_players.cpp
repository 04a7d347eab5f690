#include "client/battle/model/field_players.h"

#include "client/core/net/file_downloader.h"
#include "rules/auras.h"
#include "rules/names.h"

namespace client {

namespace {

/// Every passive that the card lists counts, a second Recoil too; only the names' own spelling does anything.
rules::PassiveList passives_of(const protocol::Player& piece) {
    rules::PassiveList passives;
    for (const protocol::CARDPASSIV& passive : piece.CARD_PASSIV) {
        if (const auto type = rules::passive_named(passive.PASSIV_TYPE)) {
            passives.push_back({*type, passive.PASSIV_VALUE});
        }
    }
    return passives;
}

/// The auras that a piece gives the squares round it, one entry for each name holding the sum of its values,
/// in the order in which the names first come: however many passives a card lists, each one counts.
rules::Passives auras_of(const protocol::Player& piece) {
    rules::Passives auras;
    for (const protocol::CARDPASSIV& passive : piece.CARD_PASSIV) {
        using enum rules::PassiveType;
        const auto type = rules::passive_named(passive.PASSIV_TYPE);
        if (type != Bodyguard && type != Cheer && type != Intimidate) {
            continue;
        }
        const auto same = std::ranges::find(auras, *type, &rules::Passive::type);
        if (same == auras.end()) {
            auras.push_back({*type, passive.PASSIV_VALUE});
        } else {
            same->value += passive.PASSIV_VALUE;
        }
    }
    return auras;
}

/// A board without a single piece is none.
bool holds_a_piece(const protocol::ChessField& rows) {
    return std::ranges::any_of(std::views::iota(1, 9), [&](int y) {
        return std::ranges::any_of(std::views::iota(1, 9),
                                   [&](int x) { return rules::is_piece_id(rows[y][x].Field_Player); });
    });
}

} // namespace

const std::array<PieceId, 2 * rules::army_size>& all_pieces() {
    static const auto ids = [] {
        std::array<PieceId, 2 * rules::army_size> both{};
        std::ranges::copy(rules::ids_of(Side::Enemy),
                          std::ranges::copy(rules::ids_of(Side::Player), both.begin()).out);
        return both;
    }();
    return ids;
}

Task<bool> Battle_FieldPlayers::F_loadPlayersFromAssetbundle(Reply reply) {
    const protocol::Battledata& battle = reply->battledata;
    // Of the avatars only the player's own is fetched and, in the arena, the rival's picture, before the
    // cards of the pieces in the order of the pieces; each card once.
    std::vector<int> cards{user().Player_profil};
    if (battle_load().gameTyp == "arena") {
        cards.push_back(battle_load().arena_target_pic_id);
    }
    for (const PieceId id : all_pieces()) {
        cards.push_back(battle.piece(id).card_id);
    }
    std::set<int> fetched{0};
    for (const int card_id : cards) {
        if (!fetched.insert(card_id).second) {
            continue;
        }
        const bool present = co_await downloader().download_Player(card_id);
        if (!present) {
            co_return false;
        }
    }
    // The board takes the army over as a whole, under the loading screen, so that no view draws half of it.
    bonuses_ = battle.eventbonus;
    for (const PieceId id : all_pieces()) {
        edit(id) = battle.piece(id);
    }
    fill_grid(battle.chess_field);
    entries_shown_ = battle.move_history.size();
    co_return true;
}

void Battle_FieldPlayers::take_over(const protocol::Battledata& battle) {
    // The card itself, its maximum health, its skills and its passives stay as the battle began.
    for (const PieceId id : all_pieces()) {
        const protocol::Player& slot = battle.piece(id);
        protocol::Player& piece = edit(id);
        piece.CARD_EFFECTS = slot.CARD_EFFECTS;
        piece.CARD_Possible_Moves = slot.CARD_Possible_Moves;
        piece.CARD_ENERGY = slot.CARD_ENERGY;
        piece.CARD_HEALTH = slot.CARD_HEALTH;
        piece.CARD_ATTACK = slot.CARD_ATTACK;
    }
    promote_pawns(battle, Side::Player);
    promote_pawns(battle, Side::Enemy);
    fill_grid(battle.chess_field);
    entries_shown_ = battle.move_history.size();
}

void Battle_FieldPlayers::restore(const Snapshot& snapshot) {
    pieces_ = snapshot.pieces;
    grid_ = snapshot.grid;
    ++revision_;
}

void Battle_FieldPlayers::promote_pawns(const protocol::Battledata& battle, Side side) {
    // The pawns are the ids 9 to 16 and 101 to 108; one that has become another kind never turns back.
    const PieceId first = side == Side::Player ? 9 : 101;
    for (PieceId id = first; id < first + 8; ++id) {
        if (const std::string& kind = battle.piece(id).CARD_TYPE; kind != "Pawns") {
            edit(id).CARD_TYPE = kind;
        }
    }
}

void Battle_FieldPlayers::take_board_between(const protocol::Battledata& battle) {
    // A board without a single piece is none: the pieces stay where they stand.
    if (!holds_a_piece(battle.chess_field_save)) {
        return;
    }
    fill_grid(battle.chess_field_save);
    ++revision_;
}

namespace {

void fill(rules::Grid& grid, const protocol::ChessField& field) {
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int id = field[y][x].Field_Player;
            grid.set({y, x}, rules::is_piece_id(id) ? id : rules::no_piece);
        }
    }
}

Square find(const rules::Grid& grid, PieceId id) {
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            if (grid.at({y, x}) == id) {
                return {y, x};
            }
        }
    }
    return {};
}

} // namespace

void Battle_FieldPlayers::fill_grid(const protocol::ChessField& field) { fill(grid_, field); }

Square Battle_FieldPlayers::square_of(PieceId id) const { return find(grid_, id); }

rules::Fighter Battle_FieldPlayers::fighter(PieceId id) const {
    const protocol::Player& card = piece(id);
    rules::Fighter fighter{card.CARD_ATTACK, card.CARD_HEALTH, card.CARD_MAX_HEALTH, {}, passives_of(card)};
    for (const protocol::CARDEFFECTS& effect : card.CARD_EFFECTS) {
        if (const auto type = rules::effect_named(effect.effect_typ)) {
            rules::editEffekt(fighter.effects, *type, effect.value);
        }
    }
    return fighter;
}

rules::Pieces Battle_FieldPlayers::carriers() const {
    rules::Pieces carriers;
    for (const PieceId other : all_pieces()) {
        carriers[other].passives = auras_of(pieces_[other]);
    }
    return carriers;
}

void Battle_FieldPlayers::recompute_auras(const protocol::ChessField* field) {
    rules::Grid grid = grid_;
    if (field && holds_a_piece(*field)) {
        fill(grid, *field);
        // A piece that the given board lacks, because it falls in this move, still counts where it stands,
        // unless a piece of that board has taken its square.
        for (const PieceId id : all_pieces()) {
            const Square here = square_of(id);
            if (here.on_board() && !find(grid, id).on_board() && grid.at(here) == rules::no_piece) {
                grid.set(here, id);
            }
        }
    }
    const rules::Pieces carriers = this->carriers();
    for (const PieceId id : all_pieces()) {
        std::vector<protocol::CARDEFFECTS>& effects = edit(id).CARD_EFFECTS;
        // Only the auras' own spelling goes: a "cheer" that a reply carries stays where it is.
        std::erase_if(effects, [](const protocol::CARDEFFECTS& effect) {
            const auto type = rules::effect_named(effect.effect_typ);
            return type && rules::is_aura(*type);
        });
        // Each aura name comes once, where its first carrier in the order of the grid reaches the piece.
        if (const Square square = find(grid, id); square.on_board()) {
            rules::Effects auras;
            rules::F_loadPassivStats(auras, grid, carriers, square);
            for (const rules::Effect& aura : auras) {
                effects.push_back({std::string(rules::name_of(aura.type)), aura.value});
            }
        }
    }
}

const protocol::Player& Battle_FieldPlayers::piece(PieceId id) const {
    static const protocol::Player nobody;
    return rules::is_piece_id(id) ? pieces_[id] : nobody;
}

protocol::Player& Battle_FieldPlayers::edit(PieceId id) {
    if (!rules::is_piece_id(id)) {
        return nobody_ = {};
    }
    ++revision_;
    return pieces_[id];
}

void Battle_FieldPlayers::place(PieceId id, Square square) {
    if (!rules::is_piece_id(id)) {
        return;
    }
    if (const Square left = square_of(id); left.on_board()) {
        grid_.set(left, rules::no_piece);
    }
    if (square.on_board()) {
        grid_.set(square, id);
    }
}

int Battle_FieldPlayers::skill_value(PieceId id, const std::string& skill) const {
    int value = 0;
    for (const protocol::CARDSkills& own : piece(id).CARD_Skills) {
        value = own.SKILL_TYP == skill ? own.SKILL_ATT : value;
    }
    return value;
}

void Battle_FieldPlayers::fell(PieceId id) {
    edit(id).CARD_HEALTH = 0;
    place(id, {});
}

void Battle_FieldPlayers::apply(const rules::HitStep& step, PieceId attacker, PieceId defender) {
    using enum rules::HitStep::Type;
    if (step.type == Damage || step.type == Leech || step.type == Recoil) {
        // Not limited: a health below 0 reads as a negative number, in red, until the reply's own values
        // come back after the playback.
        edit(step.type == Damage ? defender : attacker).CARD_HEALTH += step.change;
    } else if (step.type == Rage) {
        edit(attacker).CARD_ATTACK += step.change;
    }
}

void Battle_FieldPlayers::add_effect(PieceId id, rules::EffectType type, int value) {
    edit(id).CARD_EFFECTS.push_back({std::string(rules::name_of(type)), value});
}

Color life_color(const protocol::Player& piece) {
    const long long percent =
        piece.CARD_MAX_HEALTH == 0 ? 0 : piece.CARD_HEALTH * 100LL / piece.CARD_MAX_HEALTH;
    return Color::rgb(percent > 100   ? 0x00FF00
                      : percent > 50  ? 0xFFFFFF
                      : percent >= 20 ? 0xFFEB04
                                      : 0xFF0000);
}

ENGINE_COMPONENT(Battle_FieldPlayers);

} // namespace client
