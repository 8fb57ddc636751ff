// The commands of each language.
#pragma once

#include "frontend/dispatcher.h"

namespace vantor {

command_table command_table_for(interface_kind mode);

}  // namespace vantor
