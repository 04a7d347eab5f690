// The popups of the flat boards and the 3D board: a blow and what changes it, a skill's value, an antidote.

#include "client/battle/presentation/skill_looks.h"

#include "client/widgets/card_tile.h"
#include "engine/space/particle_emitter.h"
#include "rules/names.h"
#include "rules/skill_facts.h"

namespace client {

namespace {

using namespace popup_colors;

} // namespace

// Takes the size of the loss, not a negative number: 30 is stored as -30 and, as no `sign` is set,
// written "-30".
Popup loss_popup(int value, const std::string& icon) {
    return {-value, "Health", icon, red};
}

// Walks the steps in their own order, so the blow and its changes rise in the order in which they
// were worked out. A Base of 50 and a Shield of 10 give "-50" in red, then "-10" in green.
std::vector<Popup> damage_popups(const rules::HitSteps& steps, const std::string& icon) {
    using Type = rules::HitStep::Type;
    std::vector<Popup> popups;
    for (const rules::HitStep& step : steps) {
        if (step.type == Type::Base) {
            // The test below goes by the order of the enum: a type declared from Damage on gets no
            // popup here, so a new type's place decides whether it shows.
            popups.push_back(loss_popup(step.value, icon));
        } else if (step.type < Type::Damage) {
            // Shield and Bodyguard take their value off the blow.
            const bool takes_off = step.type == Type::Shield || step.type == Type::Bodyguard;
            popups.push_back({takes_off ? -step.value : step.value, "Health",
                              std::string(rules::name_of(step.type)),
                              step.type == Type::Cheer ? red : green});
        }
    }
    return popups;
}

std::vector<Popup> passive_popups(const rules::HitSteps& steps) {
    using Type = rules::HitStep::Type;
    std::vector<Popup> popups;
    for (const rules::HitStep& step : steps) {
        if (step.type == Type::Rage) {
            popups.push_back({step.value, "Attack", "Rage", blue});
        } else if (step.type == Type::Leech) {
            popups.push_back({step.value, "Health", "Leech", green});
        } else if (step.type == Type::Recoil) {
            popups.push_back(loss_popup(step.value, "Recoil"));
        }
    }
    return popups;
}

std::vector<Popup> skill_popups(const SkillCast& cast, const SkillCast::Hit& hit) {
    // A hit with steps is told step by step; what follows tells one with none by the cast's own
    // value.
    if (!hit.steps.empty()) {
        return damage_popups(hit.steps, name_of(cast));
    }
    const SkillLook& look = look_of(cast.type);
    const bool is_effect = rules::effect_named(look.status).has_value();
    // An effect's popup has the same icon and status, which makes `create_popup` leave the second
    // picture blank.
    std::vector<Popup> popups{{look.sign * cast.value, look.status, is_effect ? look.status : name_of(cast),
                               is_effect       ? blue
                               : look.sign < 0 ? red
                                               : green}};
    if (rules::facts_of(cast.type).effect == rules::SkillEffect::protection) {
        popups.push_back({cast.value, "Statusheal", "Statusheal", blue});
    }
    return popups;
}

std::vector<Popup> antidote_popups(const protocol::Player& piece) {
    std::vector<Popup> popups;
    for (const auto& effect : piece.CARD_EFFECTS) {
        if (effect.effect_typ == "Statusheal") {
            popups.push_back({effect.value, "Poison", "Statusheal", blue});
        }
    }
    return popups;
}

Object create_popup(const Popup& popup, const Object& parent, Vec3 position, PopupEnd end, float seconds) {
    const Object made = world().assets.prefab("value_popup").instantiate(parent, position);
    Animator& rise = made.get<Animator>();
    if (end == PopupEnd::by_itself) {
        if (seconds > 0 && seconds != rise.state_length()) {
            // A rise of 1 second shown in 0.5 runs at speed 2, so it ends just as the object is
            // destroyed.
            rise.speed = rise.state_length() / seconds;
        }
        made.destroy_after(seconds > 0 ? seconds : rise.state_length());
    } else {
        // Here `seconds` plays no part and no end is set: the caller has to keep the returned
        // object and destroy it.
        rise.play(world().assets.controller("rise_and_stay"));
    }
    // With a sign the value must not be negative, or two signs would be written. Without one, 12
    // gives "+12", 0 gives "0", and -12 brings its own minus.
    made["Text"].set_text(popup.sign ? fmt::format("{}{}", popup.sign, popup.value)
                                     : fmt::format("{}{}", popup.value > 0 ? "+" : "", popup.value));
    made["Plate"].set_color(popup.color);
    made["Image"].set_picture(skill_icon(popup.icon));
    made["Status"].set_picture(popup.status == popup.icon ? Picture() : skill_icon(popup.status));
    return made;
}

} // namespace client
