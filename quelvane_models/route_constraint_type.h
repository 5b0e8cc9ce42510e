#pragma once

// Which of the two route constraints of a service route an editor is showing.
enum class RouteConstraintType { privacy, tunnel };
