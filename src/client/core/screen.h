#pragma once

// All that a screen usually needs.

#include "client/core/common/message_box.h"
#include "client/core/common/sounds.h"
#include "client/core/common/switch_scenes.h"
#include "client/core/game.h"
#include "client/core/net/api.h"
#include "client/core/state/asset_bundle_handler.h"
#include "client/core/state/battle_load.h"
#include "client/core/state/card_database.h"
#include "client/core/state/texts.h"
#include "client/core/state/user_state.h"
#include "platform/preferences.h"
#include "support/text.h"
