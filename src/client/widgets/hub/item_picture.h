#pragma once

#include "client/core/screen.h"

namespace client {

/// None for an item that the table lacks.
inline Picture item_picture(int item_id) {
    const tables::Item* item = content().items.find(item_id);
    return item ? bundles().Load_ShopAsset(item->name) : Picture();
}

} // namespace client
