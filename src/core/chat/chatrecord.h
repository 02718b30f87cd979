#pragma once

#include "platform/json.h"
#include "wire/hub/chat.h"

namespace core {

using Chat = wire::hub::ChatRecord<QString>;

} // namespace core
