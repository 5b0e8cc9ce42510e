/*
 * Tells five kinds of input apart in a scoped enum, so none converts silently to an int.
 */
#pragma once

enum class QVInputType { text, password, number, ipAddr, multiRoute };
