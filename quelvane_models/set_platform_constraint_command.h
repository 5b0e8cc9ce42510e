#pragma once

#include <string>

// What to do with a sent route definition; travels by name as "command" (`delete_` as "delete").
enum class SetPlatformConstraintCommand { add, delete_, deleteAll };

std::string toString(SetPlatformConstraintCommand command);
