/*
 * Gives the icon file names as compile-time constants, so that a mistyped icon name in code fails
 * to compile instead of failing when the icon is looked up. The values are plain char pointers,
 * which QVInput turns into a QString with fromLatin1() before handing them to a button. Being
 * inline, they can be included in many source files without duplicate definitions. Compare them as
 * strings, since == on two of them compares addresses.
 */
#pragma once

// Names of the embedded icons (":/assets/icons/<name>.svg"). Icons are drawn black and tinted
// when painted, so one file serves every colour.
namespace QVIcons {
// The constant and its file have different names here and on the next line, so search for the
// value when looking for the file.
inline constexpr const char *access = "icon_bulb";
inline constexpr const char *services = "icon_ghost";
inline constexpr const char *settings = "settings";
inline constexpr const char *logs = "logs";
inline constexpr const char *bug = "bug";
inline constexpr const char *status = "status";
inline constexpr const char *map = "map";
// Names of several words are camel case in code and use underscores in the file name.
inline constexpr const char *mapPin = "map_pin";
// QVInput's password toggle uses this pair: eyeOff while the characters are hidden, eye while they
// are shown.
inline constexpr const char *eye = "eye";
inline constexpr const char *eyeOff = "eye_off";
inline constexpr const char *chevronDown = "chevron_down";
inline constexpr const char *chevronUp = "chevron_up";
inline constexpr const char *chevronLeft = "chevron_left";
inline constexpr const char *chevronRight = "chevron_right";
inline constexpr const char *check = "check";
inline constexpr const char *checkCircle = "check_circle";
inline constexpr const char *close = "close";
inline constexpr const char *cancel = "cancel";
inline constexpr const char *user = "user";
inline constexpr const char *userCircle = "user_circle";
inline constexpr const char *sync = "sync";
inline constexpr const char *refresh = "refresh";
inline constexpr const char *arrowUp = "arrow_up";
inline constexpr const char *arrowDown = "arrow_down";
inline constexpr const char *arrowRight = "arrow_right";
inline constexpr const char *unfold = "unfold";
inline constexpr const char *externalLink = "external_link";
inline constexpr const char *language = "language";
inline constexpr const char *signOut = "sign_out";
inline constexpr const char *lock = "lock";
inline constexpr const char *key = "key";
inline constexpr const char *info = "info";
inline constexpr const char *error = "error";
inline constexpr const char *warning = "warning";
inline constexpr const char *power = "power";
inline constexpr const char *copy = "copy";
inline constexpr const char *send = "send";
inline constexpr const char *email = "email";
inline constexpr const char *calendar = "calendar";
inline constexpr const char *eventNote = "event_note";
inline constexpr const char *inbox = "inbox";
inline constexpr const char *swap = "swap";
inline constexpr const char *folder = "folder";
inline constexpr const char *more = "more";
inline constexpr const char *shield = "shield";
inline constexpr const char *plus = "plus";
inline constexpr const char *edit = "edit";
inline constexpr const char *trash = "trash";
inline constexpr const char *timeline = "timeline";
inline constexpr const char *route = "route";
inline constexpr const char *search = "search";
inline constexpr const char *play = "play";
inline constexpr const char *stop = "stop";
inline constexpr const char *link = "link";
} // namespace QVIcons
