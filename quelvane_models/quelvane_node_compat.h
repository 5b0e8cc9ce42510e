#pragma once

#include <string>

// The kind of node list asked for; travels by name as the node-list request's "type".
enum class QuelvaneNodeCompat { pu, master, holonode };

std::string toString(QuelvaneNodeCompat compat);
