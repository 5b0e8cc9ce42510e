/*
 * The looks a button can take, kept apart so that other headers need not include the button.
 */
#pragma once

enum class QVButtonType { primary, secondary, select, link };
