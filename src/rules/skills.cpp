/*
 * Carries out skills on the battle board. A cast and a castling passive take the same path: the
 * hits are gathered from the grid first, put into a SkillMove, and then landed together. What a
 * skill does is looked up through `facts_of`, whose area picks the squares and whose effect picks
 * the change to each piece. Whether a cast is allowed is not asked here; `check_turn` answers
 * that.
 */
#include "rules/skills.h"

#include <cstdlib>

#include "rules/combat.h"
#include "rules/patterns.h"
#include "rules/skill_facts.h"

namespace rules {
namespace {

using Hits = decltype(SkillMove::hits);

/// The target of Heal or Thunderforce and two more.
constexpr std::size_t chain_length = 3;

/// The squares within two of a square, nearest first.
constexpr Offset within_two[] = {{-1, 0}, {1, 0},   {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {1, 1},  {-1, 1},
                                 {-2, 0}, {2, 0},   {0, 2}, {0, -2}, {2, 1},   {2, -1}, {-2, 1}, {-2, -1},
                                 {1, -2}, {-1, -2}, {1, 2}, {-1, 2}, {-2, -2}, {2, -2}, {2, 2},  {-2, 2}};

/// Adds the piece on a square to the hits if it belongs to `side`.
bool add_hit(Hits& hits, const Grid& grid, Square square, Side side) {
    const PieceId id = grid.at(square);
    // The order matters: `side_of` is asked only about a real piece. Callers also pass squares
    // beyond the edge, so the grid has to answer `no_piece` for those.
    if (id == no_piece || side_of(id) != side) {
        return false;
    }
    hits.push_back({id, square});
    return true;
}

/// One step on from the target, away from the caster. A knight's leap goes on along its longer leg.
Offset step_behind(Square caster, Square target) {
    const int dy = target.y - caster.y;
    const int dx = target.x - caster.x;
    // Dividing by the longer distance leaves -1, 0 or 1 on each axis, as integer division drops
    // the rest. Three rows and three columns away gives {1, 1}; a leap of two rows and one column
    // gives {2 / 2, 1 / 2} = {1, 0}. Caster and target must stand on different squares, or this
    // divides by zero.
    const int longer = std::max(std::abs(dy), std::abs(dx));
    return {dy / longer, dx / longer};
}

// Collects the pieces that a cast reaches, the target first. The others must be on the target's
// side, whichever side the caster is on, so one function serves both helpful and harmful skills.
Hits hits_of_skill(const Battle& battle, PieceId caster, SkillType type, PieceId target) {
    const Square centre = battle.pieces[target].square;
    const Side side = side_of(target);
    Hits hits{{target, centre}};
    switch (facts_of(type).area) {
        case SkillArea::behind:
            add_hit(hits, battle.grid, centre + step_behind(battle.pieces[caster].square, centre), side);
            break;
        case SkillArea::around:
            for (const Offset step : king_steps) {
                add_hit(hits, battle.grid, centre + step, side);
            }
            break;
        case SkillArea::chain:
            for (const Offset step : within_two) {
                // The target counts towards the length, so at most two more join. Since
                // `within_two` runs from near to far, the nearest pieces take the free places.
                if (hits.size() < chain_length) {
                    add_hit(hits, battle.grid, centre + step, side);
                }
            }
            break;
        case SkillArea::wounded_chain:
            for (const Offset step : king_steps) {
                // The piece is looked up here for its health alone; `add_hit` still turns away a
                // wounded piece of the other side.
                const PieceId id = battle.grid.at(centre + step);
                const bool wounded =
                    id != no_piece && battle.pieces[id].health < battle.pieces[id].max_health;
                if (wounded && hits.size() < chain_length) {
                    add_hit(hits, battle.grid, centre + step, side);
                }
            }
            break;
        // Any other area hits the target alone, which is in the list already.
        default:
            break;
    }
    return hits;
}

// Collects the hits of a castling passive on the king's column and the two beside it, counted from
// where the king now stands. No target is chosen, so the list may be empty.
Hits hits_of_castling(const Grid& grid, Side side, SkillType type, int king_column) {
    const Side hit_side = facts_of(type).supportive ? side : other(side);
    Hits hits;
    for (int x = king_column - 1; x <= king_column + 1; ++x) {
        if (facts_of(type).area == SkillArea::wing_files) {
            Square square{home_row(side), x};
            // Walks from the caster's home row towards the opponent and stops at the first piece
            // of the side to hit. Pieces of the other side do not block the way. The board check
            // comes first and ends the walk on a file without a hit.
            while (square.on_board() && !add_hit(hits, grid, square, hit_side)) {
                square.y += forward(side);
            }
        } else {
            // Otherwise the two rows nearest the hit side's own edge are struck, at most six
            // pieces on three columns.
            add_hit(hits, grid, {home_row(hit_side), x}, hit_side);
            add_hit(hits, grid, {home_row(hit_side) + forward(hit_side), x}, hit_side);
        }
    }
    return hits;
}

// Finds the skill that a passive fires on castling. Empty for a passive that no entry of
// `skill_facts` names, which is how `fire_castling_passive` passes over the others.
std::optional<SkillType> castling_skill(PassiveType passive) {
    for (const SkillFacts& facts : skill_facts) {
        if (facts.castling == passive) {
            return facts.type;
        }
    }
    return std::nullopt;
}

/// Applies one hit. A piece that is left without health stays on the board for now.
void affect(Battle& battle, PieceId id, const SkillMove& skill, Side caster_side) {
    // An effect lasts for three turns of the caster's opponent. The second mover casts as the round ends,
    // so its effects outlast one more end of a round.
    const std::size_t lifetime = caster_side == Side::Player ? 2 : 3;
    Piece& piece = battle.pieces[id];
    switch (facts_of(skill.type).effect) {
        case SkillEffect::damage:
            piece.health -= damage_of(hit_steps({}, fighter(battle, id), {skill.type, skill.value}));
            break;
        case SkillEffect::heal:
            piece.health += skill.value;
            break;
        case SkillEffect::poison:
            // Adding lets effects with the same time left stack: 2 on top of 3 makes 5. The same
            // goes for the shield and statusheal slots.
            piece.poison[lifetime] += skill.value;
            break;
        case SkillEffect::shield:
            piece.shield[lifetime] += skill.value;
            break;
        case SkillEffect::statusheal:
            piece.statusheal[lifetime] += skill.value;
            break;
        case SkillEffect::protection:
            piece.shield[lifetime] += skill.value;
            piece.statusheal[lifetime] += skill.value;
            break;
        case SkillEffect::raise_attack:
            piece.attack += skill.value;
            break;
        case SkillEffect::lower_attack:
            // Attack stops at zero, as energy does below: 3 lowered by 5 leaves 0, not -2.
            piece.attack = std::max(piece.attack - skill.value, 0);
            break;
        case SkillEffect::raise_energy:
            piece.energy += skill.value;
            break;
        case SkillEffect::lower_energy:
            piece.energy = std::max(piece.energy - skill.value, 0);
            break;
    }
}

/// All hits land at once: a Bodyguard that falls to a skill still covers its neighbours against it.
void land(Battle& battle, SkillMove& skill, Side caster_side) {
    for (const SkillHit& hit : skill.hits) {
        affect(battle, hit.id, skill, caster_side);
    }
    for (SkillHit& hit : skill.hits) {
        // The flag is written into the caller's move, so the returned SkillMove tells which hits
        // killed.
        hit.kill = !battle.pieces[hit.id].alive();
        if (hit.kill) {
            battle.fell(hit.id);
        }
    }
}

} // namespace

// Expects a cast that has been checked already: the cost is taken without asking whether the
// caster can afford it. The target's square and all hits are noted before anything lands, so the
// move describes the board as the skill found it.
SkillMove cast_skill(Battle& battle, PieceId caster, const Skill& skill, PieceId target) {
    battle.pieces[caster].energy -= skill.energy;
    SkillMove move{skill.type, skill.value, skill.energy, battle.pieces[target].square,
                   hits_of_skill(battle, caster, skill.type, target)};
    land(battle, move, side_of(caster));
    return move;
}

// Tries the king's passives before the rook's and returns at the first that fires, so one castling
// sets off one skill at most. It must run after the king has moved, because the king's square
// decides both the rook and the columns.
std::optional<SkillMove> fire_castling_passive(Battle& battle, Side side) {
    const Square king_square = battle.pieces[king_of(side)].square;
    for (const PieceId carrier : {king_of(side), castling_rook(side, king_square).piece}) {
        for (const Passive& passive : battle.pieces[carrier].passives) {
            if (const std::optional<SkillType> type = castling_skill(passive.type)) {
                const Hits hits = hits_of_castling(battle.grid, side, *type, king_square.x);
                // A castling skill costs no energy. Without a hit the move is still returned and
                // points at the king's own square.
                SkillMove move{*type, passive.value, 0, hits.empty() ? king_square : hits[0].square, hits};
                land(battle, move, side);
                return move;
            }
        }
    }
    return std::nullopt;
}

} // namespace rules
