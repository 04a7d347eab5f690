/*
 * Fills the box with one card's name, figure, rarity glow and skills, or strips the skills away
 * and asks for another pick. The two calls may alternate freely, as set_Infobox hides the prompt
 * that clear shows.
 */
#include "client/screens/team/player_info.h"

namespace client {

void TeamEditor_PlayerInfo::set_Infobox(const CardFace& face) const {
    infobox["Info_Hint"].hide();
    infobox["Info_Card"].show();
    infobox["31_Info_Name"].set_text(face.card().name);
    infobox["Info_Figure"].set_picture(bundles().player_body(face.card_id));
    infobox["Info_Glow"].set_color(rarity_color(face.card().rarity));
    // A card with passives alone still has something to list, so the notice needs both lists
    // empty.
    infobox["Info_NoSkills"].set_active(face.skills.empty() && face.passives.empty());
    infobox["Info_Pick"].hide();
    fill_skill_block(infobox, face, CostText::plain);
}

void TeamEditor_PlayerInfo::clear() const {
    for (const char* section :
         {"pnl_Player_PASSIV_Info", "pnl_Player_ATT_1_Info", "pnl_Player_ATT_2_Info", "pnl_Player_ATT_3_Info"}) {
        infobox[section].hide();
    }
    infobox["Info_NoSkills"].hide();
    // The last card's name stays; where its skills stood, the box says how to pick another.
    infobox["Info_Pick"].show();
}

ENGINE_COMPONENT(TeamEditor_PlayerInfo, infobox);

} // namespace client
