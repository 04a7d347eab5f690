#pragma once

// All that a screen usually needs of the engine.

#include "engine/animation/animator.h"
#include "engine/core/component_type.h"
#include "engine/core/error.h"
#include "engine/core/world.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
